// The browser's storage full from the first visit (Chromium's quota for the page's origin set to
// one byte through the DevTools protocol): level 1 is played, the page says progress cannot be saved
// (and asks, once, that the browser keep the save), and a screen reader hears it; the quota given
// back, the save is written by itself and the notice goes; played on and reloaded, the progress is
// all there.
import { toPage } from '../GameLayout.mjs';
import { picture, playLevelOne, prefs, sleep, waitForUnlock, waitReady, waitSavedInTheBrowser, waitUntil } from '../harness/game.mjs';

const notice = () => {
  const element = document.getElementById('saving');
  return element && !element.hidden && element.getAttribute('role') === 'status' ? element.textContent : '';
};

export default {
  name: 'storage-full',
  engines: ['chromium'],
  async run(t) {
    const browser = await t.browser('storage-full', { fresh: true });
    const page = await browser.newPage(t.phone);
    const lines = [];
    page.page.on('console', (message) => lines.push(message.text()));
    // Counts the asks to keep the save.
    await page.page.evaluateOnNewDocument(() => {
      window.wordwheelKeepAsks = 0;
      if (!navigator.storage || !navigator.storage.persist) return;
      const persist = navigator.storage.persist.bind(navigator.storage);
      navigator.storage.persist = () => {
        window.wordwheelKeepAsks += 1;
        return persist();
      };
    });
    // Everything the screen reader's live region says, from the start (it keeps only the last few).
    await page.page.evaluateOnNewDocument(() => {
      window.wordwheelSaid = [];
      new MutationObserver((changes) => {
        for (const change of changes)
          for (const node of change.addedNodes)
            if (node.parentElement?.matches('#description [role=status]')) window.wordwheelSaid.push(node.textContent);
      }).observe(document, { childList: true, subtree: true });
    });
    const devtools = await page.page.createCDPSession();
    const origin = new URL(t.url).origin;
    await devtools.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 1 });
    await page.goto(t.url);
    await waitReady(page);

    await playLevelOne(t, page, t.touch, false);
    t.check(await waitForUnlock(page, 2) === 2, 'level 1 is played and complete in the game, the storage full');
    const said = await waitUntil(page, notice, 15000, 'the page saying progress cannot be saved').catch(() => '');
    await picture(t, page, 'storage-full.png');
    t.check(said === "Your progress can't be saved right now", `the page says "${said}"`);
    const heard = await page.evaluate(() => window.wordwheelSaid);
    t.check(heard.includes(said), 'a screen reader hears it from the page\'s live region');
    t.check(lines.some((line) => line.includes("cannot save progress to the browser's storage (IndexedDB): the disk is full")),
      'the console has the line saying why');
    await sleep(1500);
    const asks = await page.evaluate(() => window.wordwheelKeepAsks);
    t.check(asks === 1, `after the first finished level the browser is asked once to keep the save (${asks})`);

    await devtools.send('Storage.overrideQuotaForOrigin', { origin });
    const gone = await waitUntil(page, () => !document.getElementById('saving').textContent && document.getElementById('saving').hidden,
      45000, 'the notice gone once the storage has room again').catch(() => false);
    t.check(gone, 'the quota given back, the save is written by itself and the notice goes');
    t.check(lines.some((line) => line.includes("saving works again: progress is saved to the browser's storage")),
      'the console says saving works again');

    await page.reload();
    await waitReady(page);
    const kept = await prefs(page);
    t.check(kept.unlock === 2, `reloaded, level 1 played while the storage was full is kept ("unlock" ${kept.unlock})`);
    await page.tap(toPage(t.where.play, page.viewport), t.touch);
    const played = (kept.PlayAdd ?? 0) + 1;
    await waitUntil(page, (n) => window.wordwheel.prefs().PlayAdd === n, 15000, 'play pressed', played);
    await waitSavedInTheBrowser(page);
    await page.reload();
    await waitReady(page);
    const after = await prefs(page);
    t.check(after.PlayAdd === played && after.unlock === 2,
      `played on and reloaded, the new progress is there ("PlayAdd" ${kept.PlayAdd ?? 0} then ${after.PlayAdd})`);
    t.check(await page.evaluate(notice) === '', 'and the page says nothing about saving');
  },
};
