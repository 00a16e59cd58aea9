// Quiet when hidden: the game's sound (SDL's audio context) is suspended while its tab is hidden and
// running again once it is shown.
import { freshGame, sleep, waitUntil } from '../harness/game.mjs';

const soundState = () => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none');

export default {
  name: 'hidden-tab',
  async run(t) {
    if (!t.engine.can.sound) return t.note('hidden-tab skipped: its sound does not start without a sound device');
    const { page } = await freshGame(t, 'hidden-tab', t.phone);
    // A touch starts the sound, as browsers want.
    await page.tap({ x: 5, y: 5 }, t.touch);
    await waitUntil(page, () => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state === 'running',
      10000, 'the sound running after a touch');
    t.check(true, 'the sound runs once the page is touched');
    await page.hide();
    await waitUntil(page, () => document.hidden, 5000, 'the tab hidden');
    await sleep(500);
    const hidden = await page.evaluate(soundState);
    t.check(hidden === 'suspended', `the tab hidden, the sound is ${hidden}`);
    await page.show();
    await waitUntil(page, () => !document.hidden, 5000, 'the tab shown again');
    await sleep(500);
    const shown = await page.evaluate(soundState);
    t.check(shown === 'running', `the tab shown again, the sound is ${shown}`);
  },
};
