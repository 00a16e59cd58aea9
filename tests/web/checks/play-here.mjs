// One game per browser, but never stuck: a second tab offers "Play here"; pressed, the first tab
// saves what the player just did, stops and says the game plays in another tab, and the second
// starts at once with all of it (a phone's browser never closes the first tab).
import { toPage } from '../GameLayout.mjs';
import { phoneWithLevelOne, prefs, sleep, waitForText, waitReady } from '../harness/game.mjs';

// The centre of the notice's button, in the page's pixels.
const buttonCentre = () => {
  const button = document.querySelector('#notice button');
  if (!button) return null;
  const r = button.getBoundingClientRect();
  return { x: r.left + r.width / 2, y: r.top + r.height / 2, label: button.textContent };
};

export default {
  name: 'play-here',
  async run(t) {
    const { browser, page: first } = await phoneWithLevelOne(t, 'play-here');
    const second = await t.openGame(browser, t.phone);
    await waitForText(second, 'already open in another tab');
    const button = await second.evaluate(buttonCentre);
    t.check(button?.label === 'Play here', `the second tab offers "${button?.label}"`);

    // The player's last change in the first tab, just before the second takes over: the theme Dusk.
    await first.show();
    await first.tap(toPage(t.where.themeButton, first.viewport), t.touch);
    await sleep(800);
    await first.tap(toPage(t.where.themes[2], first.viewport), t.touch);
    await sleep(300);
    await second.show();
    await second.tap(button, t.touch);
    await waitReady(second);
    const got = await prefs(second);
    t.check(got.unlock === 2 && got.thePrefs === 2,
      `"Play here" starts the game in the second tab at once, with "unlock" ${got.unlock} and the theme just chosen ("thePrefs" ${got.thePrefs})`);
    await waitForText(first, 'Wordwheel is playing in another tab');
    t.check(true, 'the first tab says that Wordwheel is playing in another tab');
    const stillFrames = await first.evaluate(() => new Promise((resolve) => {
      window.wordwheelBench = [];
      setTimeout(() => resolve(window.wordwheelBench.length), 1000);
    }));
    t.check(stillFrames === 0, `the first tab runs no more frames (${stillFrames} in a second)`);
  },
};
