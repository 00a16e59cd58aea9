// On a desktop with a keyboard: Escape pauses the game and Escape again resumes it; the browser's
// back gesture pauses it too and the page stays.
import { toPage } from '../GameLayout.mjs';
import { freshGame, picture, sleep } from '../harness/game.mjs';

// The pause card covers the middle of the screen: the dimmer shows over the top bar, above it.
function topBarBrightness(shot) {
  const { width, height, pixels } = shot.image;
  let sum = 0, samples = 0;
  for (let y = 0; y < Math.floor(height * 0.08); y += 2)
    for (let x = Math.floor(width * 0.4); x < Math.floor(width * 0.6); x += 2) {
      const i = (y * width + x) * 4;
      sum += 0.2126 * pixels[i] + 0.7152 * pixels[i + 1] + 0.0722 * pixels[i + 2];
      samples++;
    }
  return sum / samples;
}

export default {
  name: 'desktop-pause',
  async run(t) {
    const { page } = await freshGame(t, 'desktop-pause', t.desktop);
    const desk = await picture(t, page);
    t.check(desk.colours > 50, `the main menu is drawn on a desktop (${desk.colours} colours)`);
    await page.tap(toPage(t.where.play, page.viewport), false);
    await sleep(1500);
    const playing = await picture(t, page, 'web-desktop-level-1.png');
    await page.press('Escape');
    await sleep(800);
    const paused = await picture(t, page, 'web-desktop-paused.png');
    const [before, during] = [topBarBrightness(playing), topBarBrightness(paused)];
    t.check(during < before * 0.8, `Escape reaches the game and pauses it (the top bar's brightness ${before.toFixed(0)} -> ${during.toFixed(0)})`);
    await page.press('Escape');
    await sleep(800);
    const resumed = await picture(t, page, 'web-desktop-resumed.png');
    t.check(topBarBrightness(resumed) > during * 1.5, 'Escape again resumes');
    await page.goBack();
    await sleep(800);
    const back = await picture(t, page, 'web-desktop-back.png');
    t.check(topBarBrightness(back) < topBarBrightness(resumed) * 0.8 && await page.url() === t.url, 'the back gesture pauses the game and stays on the page');
  },
};
