// One game per browser: a second tab says that Wordwheel is already open in another tab, and starts,
// with the progress, once the first tab is closed.
import { phoneWithLevelOne, prefs, waitForText, waitReady } from '../harness/game.mjs';

export default {
  name: 'second-tab',
  async run(t) {
    const { browser, page: first } = await phoneWithLevelOne(t, 'second-tab');
    const second = await t.openGame(browser, t.phone);
    await waitForText(second, 'already open in another tab');
    t.check(true, 'a second tab says that Wordwheel is already open in another tab');
    await first.close();
    await waitReady(second);
    t.check((await prefs(second)).unlock === 2, 'the second tab starts once the first is closed, with "unlock" 2');
  },
};
