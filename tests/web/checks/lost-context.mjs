// The drawing context lost (as a phone does under memory pressure): the page says so, and the game
// starts again with the progress once the context is given back.
import { phoneWithLevelOne, prefs, waitForText, waitReady } from '../harness/game.mjs';

export default {
  name: 'lost-context',
  async run(t) {
    const { page } = await phoneWithLevelOne(t, 'lost-context');
    await page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      // Whichever WebGL the game made: asking for the other one gives nothing.
      const gl = canvas.getContext('webgl2') || canvas.getContext('webgl');
      window.wordwheelTestLose = gl.getExtension('WEBGL_lose_context');
      window.wordwheelTestLose.loseContext();
    });
    await waitForText(page, 'lost its display', 10000);
    t.check(true, 'a lost drawing context is reported on the page');
    const reloaded = page.navigated();
    await page.evaluate(() => window.wordwheelTestLose.restoreContext());
    await reloaded;
    await waitReady(page);
    t.check((await prefs(page)).unlock === 2, 'the context given back, the game starts again with "unlock" 2');
  },
};
