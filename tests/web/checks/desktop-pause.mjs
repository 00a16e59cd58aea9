// On a desktop with a keyboard: Escape pauses the game and Escape again resumes it; the browser's
// back gesture pauses it too and the page stays.
import { toPage } from '../GameLayout.mjs';
import { picture, sleep, waitReady } from '../harness/game.mjs';

export default {
  name: 'desktop-pause',
  async run(t) {
    const browser = await t.browser('desktop-pause', { fresh: true });
    const page = await t.openGame(browser, t.desktop);
    await waitReady(page);
    const desk = await picture(t, page);
    t.check(desk.colours > 50, `the main menu is drawn on a desktop (${desk.colours} colours)`);
    await page.tap(toPage(t.where.play, page.viewport), false);
    await sleep(1500);
    const playing = await picture(t, page, 'web-desktop-level-1.png');
    await page.press('Escape');
    await sleep(800);
    const paused = await picture(t, page, 'web-desktop-paused.png');
    t.check(paused.brightness < playing.brightness * 0.9, `Escape reaches the game and pauses it (brightness ${playing.brightness.toFixed(0)} -> ${paused.brightness.toFixed(0)})`);
    await page.press('Escape');
    await sleep(800);
    const resumed = await picture(t, page, 'web-desktop-resumed.png');
    t.check(resumed.brightness > paused.brightness * 1.5, 'Escape again resumes');
    await page.goBack();
    await sleep(800);
    const back = await picture(t, page, 'web-desktop-back.png');
    t.check(back.brightness < resumed.brightness * 0.9 && await page.url() === t.url, 'the back gesture pauses the game and stays on the page');
  },
};
