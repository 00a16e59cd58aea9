// On a phone in a fresh profile: the main menu is drawn; "play", then O-R, O-F, F-O-R dragged with
// a finger (the mouse where the engine has no touch) complete level 1 and store "unlock" 2, drawn
// whole after each word and under the complete dialog; it is still 2 after a reload and after the
// browser is closed and started again on the same profile (where the engine keeps one).
import { drawnWhole, freshGame, picture, playLevelOne, prefs, sleep, waitForUnlock, waitReady } from '../harness/game.mjs';

export default {
  name: 'phone-level-one',
  async run(t) {
    let { browser, page } = await freshGame(t, 'phone', t.phone);
    const menu = await picture(t, page, 'web-phone-main-menu.png');
    t.check(menu.colours > 50, `the main menu is drawn on a phone (${menu.colours} colours)`);
    const by = t.touch ? 'a finger' : 'the mouse';
    drawnWhole(t, await playLevelOne(t, page, t.touch, true), menu, `after a word dragged with ${by}`);
    t.check(await waitForUnlock(page, 2) === 2, `touching play and dragging O-R, O-F, F-O-R with ${by} completes level 1: "unlock" is 2`);
    await sleep(1000);
    drawnWhole(t, await picture(t, page, 'web-phone-complete.png'), menu, 'with the complete dialog shown');

    await page.reload();
    await waitReady(page);
    t.check((await prefs(page)).unlock === 2, 'after a reload "unlock" is still 2');

    if (!t.engine.can.restart) return;
    await browser.close();
    browser = await t.browser('phone');
    page = await t.openGame(browser, t.phone);
    await waitReady(page);
    t.check((await prefs(page)).unlock === 2, 'the browser closed and started again on the same profile: "unlock" is still 2');
  },
};
