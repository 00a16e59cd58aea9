// The picture keeps its shape at any size: in landscape, in a short window and below the smallest
// portrait size, and after the phone is turned, the drawing buffer has the canvas box's aspect, a
// round letter of the main menu's wheel is as wide as it is high on the screen, and the bars beside
// the game show the theme's backdrop rather than black.
import { toPage } from '../GameLayout.mjs';
import { picture, sleep, waitReady } from '../harness/game.mjs';

// The letter O's white disc on the main menu, measured in a screenshot from outside inwards (the
// letter in its middle is dark): its width and height in screen pixels.
function discSize(shot, middle, radius) {
  const centre = { x: Math.round(middle.x), y: Math.round(middle.y) };
  const { width, pixels } = shot.image;
  const white = (x, y) => {
    const i = (y * width + x) * 4;
    return pixels[i] > 225 && pixels[i + 1] > 225 && pixels[i + 2] > 225;
  };
  const edge = (from, step, at) => {
    for (let d = 0; d < radius * 2; d++) if (white(...at(from + d * step))) return from + d * step;
    return NaN;
  };
  const reach = Math.round(radius * 1.6);
  const left = edge(centre.x - reach, 1, (x) => [x, centre.y]), right = edge(centre.x + reach, -1, (x) => [x, centre.y]);
  const top = edge(centre.y - reach, 1, (y) => [centre.x, y]), bottom = edge(centre.y + reach, -1, (y) => [centre.x, y]);
  return { w: right - left + 1, h: bottom - top + 1 };
}

async function checkShape(t, page, what) {
  await sleep(1000);
  const box = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    return { bw: canvas.width, bh: canvas.height, cw: canvas.clientWidth, ch: canvas.clientHeight };
  });
  const bufferAspect = box.bw / box.bh, boxAspect = box.cw / box.ch;
  t.check(Math.abs(bufferAspect / boxAspect - 1) < 0.01,
    `${what}: the drawing buffer ${box.bw}x${box.bh} has the aspect of its ${box.cw}x${box.ch} box`);
  const { width, height } = page.viewport;
  const shot = await picture(t, page, width === 844 && height === 390 ? 'web-phone-landscape.png' : `shape-${width}x${height}.png`);
  const ratio = shot.image.width / page.viewport.width;
  const scale = Math.min(page.viewport.width / 540, page.viewport.height / 960);
  const [x, y, w, h] = t.where.letterO;
  const centre = toPage([x, y, w, h], page.viewport);
  const disc = discSize(shot, { x: centre.x * ratio, y: centre.y * ratio }, (w / 2) * scale * ratio);
  // Within a pixel's soft edge each side, or 6 %; squeezed, it was 40 % off.
  t.check(Math.abs(disc.w - disc.h) <= Math.max(2, 0.06 * disc.h),
    `${what}: a round letter is round on the screen (${disc.w} x ${disc.h} pixels)`);
  // The middle of the left bar, where the viewport is wider than the game.
  if (page.viewport.width / page.viewport.height > 540 / 960 + 0.05) {
    const { width, pixels } = shot.image;
    const i = (Math.round(shot.image.height / 2) * width + 2) * 4;
    const bar = [pixels[i], pixels[i + 1], pixels[i + 2]];
    t.check(Math.max(...bar) > 40, `${what}: the bar beside the game shows the backdrop (rgb ${bar.join(', ')}), not black`);
  }
}

export default {
  name: 'picture-shape',
  async run(t) {
    const browser = await t.browser('picture-shape', { fresh: true });
    const sizes = [
      { ...t.phone, width: 844, height: 390, what: 'a phone in landscape (844 x 390)' },
      { ...t.desktop, width: 700, height: 500, what: 'a short window (700 x 500)' },
      { ...t.desktop, width: 300, height: 400, what: 'a window below the smallest portrait size (300 x 400)' },
    ];
    const page = await t.openGame(browser, t.phone);
    for (const { what, ...viewport } of sizes) {
      await page.setViewport(viewport);
      await page.reload();
      await waitReady(page);
      await checkShape(t, page, what);
    }
    await page.setViewport(t.phone);
    await page.reload();
    await waitReady(page);
    await page.setViewport({ ...t.phone, width: t.phone.height, height: t.phone.width });
    await checkShape(t, page, 'a phone turned on its side after the game started');
  },
};
