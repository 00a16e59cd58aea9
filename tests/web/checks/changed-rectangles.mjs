// The browser keeps the drawing buffer, so a changed frame redraws only its rectangles: while a word
// is dragged on level 1, no frame asks WebGL for half the drawing of a frame drawn whole (the board
// coming in, which changes all of it).
import { toPage } from '../GameLayout.mjs';
import { takeFrames, watchDrawing } from '../harness/drawing.mjs';
import { freshGame, sleep } from '../harness/game.mjs';

const draws = async (page) => (await takeFrames(page)).map((frame) => frame.draws);

export default {
  name: 'changed-rectangles',
  async run(t) {
    const { page } = await freshGame(t, 'changed-rectangles', t.phone);
    await sleep(1000);
    await watchDrawing(page);
    await page.tap(toPage(t.where.play, page.viewport), t.touch);
    await sleep(2000);
    const whole = Math.max(...await draws(page));
    const [o, r] = [t.where.letters.O, t.where.letters.R].map((rect) => toPage(rect, page.viewport));
    await page.drag([o, { x: (o.x + r.x) / 2, y: o.y }, r], t.touch);
    const dragged = (await draws(page)).filter((n) => n > 0);
    const largest = Math.max(...dragged);
    t.check(dragged.length >= 5 && largest < whole / 2,
      `a word dragged: ${dragged.length} frames drawn, the largest with ${largest} draw calls, against ${whole} for the board drawn whole`);
  },
};
