// A still screen costs nothing: on the main menu left alone for 2 s the game runs its frames but
// asks WebGL for next to no drawing, and a change (the levels menu opening) is drawn at once.
import { toPage } from '../GameLayout.mjs';
import { takeFrames, watchDrawing } from '../harness/drawing.mjs';
import { freshGame, sleep } from '../harness/game.mjs';

const total = (frames, kind) => frames.reduce((sum, frame) => sum + frame[kind], 0);

export default {
  name: 'still-menu',
  async run(t) {
    const { page } = await freshGame(t, 'still-menu', t.phone);
    await sleep(2000);
    await watchDrawing(page);
    await sleep(2000);
    const still = await takeFrames(page);
    const [draws, clears, uploads] = ['draws', 'clears', 'uploads'].map((kind) => total(still, kind));
    t.check(still.length >= 30 && draws <= 5 && clears <= 1 && uploads <= 5,
      `the main menu left alone for 2 s: ${still.length} frames run, ${draws} draw calls, ${clears} clears, ${uploads} uploads`);
    await page.tap(toPage(t.where.levels, page.viewport), t.touch);
    await sleep(300);
    const changed = total(await takeFrames(page), 'draws');
    t.check(changed > 20, `the levels menu opening is drawn (${changed} draw calls)`);
  },
};
