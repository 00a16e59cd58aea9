// Offline after one visit: with the server gone (and the network off, where the engine can say
// so), a reload still starts the game with the progress kept.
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
      if (t.engine.can.offline) await page.setOffline(false);
    } finally {
      await t.restartServer();
    }
  },
};
