// The browser's back gesture on the main menu, where the game has nothing to go back from, leaves
// the site at the first press (in a game it pauses: desktop-pause checks that).
import { sleep, waitReady } from '../harness/game.mjs';

export default {
  name: 'back-gesture',
  async run(t) {
    // The page the player came from (a browser's first page may have nothing before it).
    const browser = await t.browser('back-gesture', { fresh: true });
    const before = `${t.url}wordwheel.svg`;
    const page = await t.openGame(browser, t.desktop, before);
    await page.goto(t.url);
    await waitReady(page);
    // A touch beside the game (browsers only keep the page's history entry after one).
    await page.tap({ x: 5, y: 5 }, false);
    await sleep(500);
    await page.goBack();
    let url = await page.url();
    for (let i = 0; i < 50 && url === t.url; i++) {
      await sleep(100);
      url = await page.url();
    }
    t.check(url === before, `one back gesture on the main menu leaves the game for the page before (${url})`);
  },
};
