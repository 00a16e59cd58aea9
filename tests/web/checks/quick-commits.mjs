// Two commits in the same second: the theme chosen and, at once, chosen again. The page copies
// the save to IndexedDB after each commit the game tells it of; the second must not be taken for
// the first (the browser's file times count whole seconds), so the next start shows the theme
// chosen last.
import { toPage } from '../GameLayout.mjs';
import { freshGame, prefs, sleep, waitReady, waitSavedInTheBrowser, waitUntil } from '../harness/game.mjs';

export default {
  name: 'quick-commits',
  async run(t) {
    const { page } = await freshGame(t, 'quick-commits', t.phone);
    // A commit right at the start of a second and the next one within it.
    const choose = async (theme, atASecondsStart) => {
      await page.tap(toPage(t.where.themeButton, page.viewport), t.touch);
      await sleep(200);
      if (atASecondsStart) await sleep(1000 - (Date.now() % 1000));
      await page.tap(toPage(t.where.themes[theme], page.viewport), t.touch);
      await waitUntil(page, (n) => window.wordwheel.prefs().thePrefs === n, 15000, `theme ${theme} chosen`, theme);
    };
    await choose(1, true);
    const first = Date.now();
    await choose(2, false);
    const apart = Date.now() - first;
    await waitSavedInTheBrowser(page);
    await page.reload();
    await waitReady(page);
    const kept = (await prefs(page)).thePrefs;
    t.check(kept === 2, `two themes chosen ${apart} ms apart, then a reload: the second is kept ("thePrefs" ${kept})`);
  },
};
