// Offline after one visit: with the server gone (and the network off, where the engine can say
// so), a reload still starts the game with the progress kept, and a file the offline copy lacks is
// answered as unreachable.
import { phoneWithLevelOne, prefs, waitReady } from '../harness/game.mjs';

export default {
  name: 'offline',
  async run(t) {
    const { page } = await phoneWithLevelOne(t, 'offline');
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await t.stopServer();
    try {
      if (t.engine.can.offline) await page.setOffline(true);
      await page.reload();
      await waitReady(page);
      t.check((await prefs(page)).unlock === 2, 'offline, with the server gone, a reload still starts the game');
      // A file the offline copy lacks: the worker answers that it cannot be had.
      const missing = await page.evaluate(() => fetch('not-in-the-site.txt').then(
        (response) => `${response.status} ${response.headers.get('Content-Type')}`, (error) => `rejected: ${error}`));
      t.check(missing.startsWith('503 text/plain'), `offline, a file missing from the offline copy is answered 503 (${missing})`);
      if (t.engine.can.offline) await page.setOffline(false);
    } finally {
      await t.restartServer();
    }
  },
};
