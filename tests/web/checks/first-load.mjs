// The first load: the game's files come compressed from a server that compresses (Content-Encoding,
// from the copies the build writes), the page paints before the game's files are fetched, while the
// game loads the page shows its title over the theme's backdrop rather than black, and a player's
// theme is the backdrop of the next load from its first paint.
import { toPage } from '../GameLayout.mjs';
import { freshGame, picture, sleep, waitReady } from '../harness/game.mjs';

const backdropTop = () => getComputedStyle(document.documentElement).getPropertyValue('--backdrop-top').trim();

export default {
  name: 'first-load',
  async run(t) {
    const { page } = await freshGame(t, 'first-load', t.phone);
    const sizes = await page.evaluate(() => Object.fromEntries(performance.getEntriesByType('resource')
      .filter((e) => /wordwheel\.wasm$|DejaVuSans\.ttf$/.test(e.name))
      .map((e) => [e.name.replace(/.*\//, ''), [e.encodedBodySize, e.decodedBodySize]])));
    for (const [file, [encoded, decoded]] of Object.entries(sizes))
      t.check(encoded > 0 && encoded < decoded * 0.6, `${file} came compressed: ${encoded} bytes for ${decoded}`);
    t.check(Object.keys(sizes).length === 2, `the wasm and the font were fetched (${Object.keys(sizes).join(', ')})`);
    // The title is painted before the game's files are asked for.
    const order = await page.evaluate(() => {
      const paint = performance.getEntriesByType('paint')[0];
      const first = performance.getEntriesByType('resource').filter((e) => /wordwheel\.(js|wasm)$|\.ttf$/.test(e.name))
        .reduce((earliest, e) => Math.min(earliest, e.startTime), Infinity);
      return paint ? { paint: paint.startTime, first } : null;
    });
    if (!order) t.note('no paint timing in this engine: the order of the first paint and the fetches is not checked');
    else t.check(order.first >= order.paint, `the page paints (${order.paint.toFixed(0)} ms) before the game's files are fetched (${order.first.toFixed(0)} ms)`);
    t.check(await page.evaluate(backdropTop) === '#185c8a', 'the page paints the first theme\'s backdrop before the game has run');

    // The theme Dusk chosen: the next load paints its backdrop at once.
    await page.tap(toPage(t.where.themeButton, page.viewport), t.touch);
    await sleep(800);
    await page.tap(toPage(t.where.themes[2], page.viewport), t.touch);
    await sleep(800);
    await page.reload();
    const next = await page.evaluate(backdropTop);
    t.check(next === '#704ca0', `after choosing Dusk, the next load paints its backdrop (${next})`);
    await waitReady(page);

    // While the game's code is still on its way: the title over the backdrop.
    if (!t.engine.can.holdRequests) return;
    await t.engine.slowRequests(page, /wordwheel\.wasm$/, 4000);
    await page.reload();
    await sleep(1500);
    const loading = await picture(t, page, 'web-phone-loading.png');
    const title = await page.evaluate(() => !document.getElementById('canvas').classList.contains('drawn') && document.getElementById('title').innerText);
    t.check(loading.lit > 0.95 && loading.colours > 3 && String(title).startsWith('Wordwheel'),
      `while the game loads the page shows "${String(title).split('\n')[0]}" over the backdrop (${(loading.lit * 100).toFixed(0)} % not black)`);
    await waitReady(page);
  },
};
