// On a desktop with the mouse: level 1 dragged with the mouse is drawn whole and completes, and it
// is still saved after the browser is killed a second and a half later.
import { toPage } from '../GameLayout.mjs';
import { dragTheWords, drawnWhole, freshGame, picture, prefs, sleep, waitForUnlock, waitReady } from '../harness/game.mjs';

export default {
  name: 'desktop-killed',
  async run(t) {
    if (!t.engine.can.kill) return t.note('desktop-killed skipped: the browser process cannot be killed from here');
    let { browser, page } = await freshGame(t, 'desktop-killed', t.desktop);
    const desk = await picture(t, page);
    await page.tap(toPage(t.where.play, page.viewport), false);
    await sleep(1500);
    drawnWhole(t, await dragTheWords(t, page, false, 'desktop-after-first-word.png'), desk,
      'after a word dragged with the mouse');
    t.check(await waitForUnlock(page, 2) === 2, 'the same drag with the mouse completes level 1 on a desktop');
    await sleep(1500);
    browser.kill();
    await sleep(500);
    browser = await t.browser('desktop-killed');
    page = await t.openGame(browser, t.desktop);
    await waitReady(page);
    t.check((await prefs(page)).unlock === 2, 'the browser killed 1.5 s after the level was completed: "unlock" is still 2');
  },
};
