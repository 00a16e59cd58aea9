// Where the game's controls are, learnt from the real scenes: the desktop build plays a headless
// script in its 540 x 960 window and prints every object's drawn rectangle (dump tree).
//   const where = gameLayout('build/default/wordwheel', 0);   // level 1
//   toPage(where.letters.O, { width: 390, height: 844 });     // { x, y } in the page's CSS pixels
//   toPageRect(where.boxes, { width: 390, height: 844 });     // { x, y, width, height } there
import { execFileSync } from 'node:child_process';

const rectangles = (text) => Object.fromEntries(text.split('\n').map((line) => line.trim().split('\t'))
  .filter(([, r]) => r && r !== '-').map(([name, r]) => [name, r.split(',').map(Number)]));

// The rectangle around every object whose name starts with `prefix` (the answer boxes: "Box0"...).
function around(text, prefix) {
  const rects = text.split('\n').map((line) => line.trim().split('\t'))
    .filter(([name, r]) => name.startsWith(prefix) && r && r !== '-').map(([, r]) => r.split(',').map(Number));
  const left = Math.min(...rects.map((r) => r[0])), top = Math.min(...rects.map((r) => r[1]));
  return [left, top, Math.max(...rects.map((r) => r[0] + r[2])) - left, Math.max(...rects.map((r) => r[1] + r[3])) - top];
}

// The main menu's "play", its levels and theme buttons and its title wheel's round O, the theme
// panel's four swatches, and the wheel's letters, the words and the answer boxes of the level
// (0-based) it opens.
export function gameLayout(game, level) {
  const run = (script) => execFileSync(game, ['--headless', '--script', '-'], { input: script, encoding: 'utf8' });
  const menu = rectangles(run('dump tree\n'));
  const themes = rectangles(run('tap theme\nwait 1\ndump tree\n'));
  const tree = run(`set-pref int level ${level}\ntap play\nwait 1\ndump tree\n`);
  const board = rectangles(tree);
  const record = execFileSync(game, ['--list-levels'], { encoding: 'utf8' }).split('\n')[level].split('\t');
  const letters = {};
  record[1].split(' ').forEach((letter, i) => { letters[letter] = board[`CTextBox${i + 1}`]; });
  return { play: menu.play, levels: menu.levelselection, letterO: menu.LetterO, themeButton: menu.theme,
    themes: [1, 2, 3, 4].map((n) => themes[n]), letters, words: record[3].split(' '), boxes: around(tree, 'Box') };
}

// The game letterboxes its portrait canvas into the page's canvas, as the desktop window does.
export function toPage(rect, viewport) {
  const scale = Math.min(viewport.width / 540, viewport.height / 960);
  const [x, y, w, h] = rect;
  return {
    x: (viewport.width - 540 * scale) / 2 + (x + w / 2) * scale,
    y: (viewport.height - 960 * scale) / 2 + (y + h / 2) * scale,
  };
}

export function toPageRect(rect, viewport) {
  const scale = Math.min(viewport.width / 540, viewport.height / 960);
  const [x, y, w, h] = rect;
  return { x: (viewport.width - 540 * scale) / 2 + x * scale, y: (viewport.height - 960 * scale) / 2 + y * scale,
    width: w * scale, height: h * scale };
}
