// The game's page as the checks see it, in any engine: its first frame, its stored values, what a
// screenshot shows, and level 1 played through the real pointer path.
import fs from 'node:fs';
import path from 'node:path';
import { decodePng } from './Png.mjs';
import { toPage } from '../GameLayout.mjs';

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Polls fn in the page every 100 ms until it returns something true; throws naming what after ms.
export async function waitUntil(page, fn, ms, what, ...args) {
  for (const end = Date.now() + ms; ;) {
    const value = await page.evaluate(fn, ...args).catch(() => undefined);
    if (value) return value;
    if (Date.now() > end) throw new Error(`${what}: not within ${ms / 1000} s`);
    await sleep(100);
  }
}

export const waitForText = (page, text, ms = 15000) =>
  waitUntil(page, (t) => document.body.innerText.includes(t), ms, `the page saying "${text}"`, text);

export async function waitReady(page) {
  await waitUntil(page, () => !!window.wordwheel, 30000, 'the page');
  await page.evaluate(() => Promise.race([window.wordwheel.ready.then(() => true),
    new Promise((resolve, reject) => setTimeout(() => reject(new Error('no first frame in 30 s')), 30000))]));
}

export const prefs = (page) => page.evaluate(() => window.wordwheel.prefs());

// Until the page's last write to IndexedDB has ended and nothing is left to write (the page writes
// within a second of a commit), however long a busy machine makes it take.
export const waitSavedInTheBrowser = (page) => waitUntil(page, () => {
  const saves = wordwheelSaves;
  return !saves.dirty && !saves.writing && saves.timer === null && saves.failures === 0;
}, 30000, 'the last commit written to IndexedDB');

export async function waitForUnlock(page, value) {
  for (let i = 0; i < 100 && (await prefs(page)).unlock !== value; i++) await sleep(100);
  return (await prefs(page)).unlock;
}

// Distinct colours, mean brightness and the share of pixels that are not black (the letterbox bars
// and the page around the game are black; the game's screens are not) of a screenshot, with the
// decoded pixels for checks that look closer. Kept as NAME when given.
export async function picture(t, page, name) {
  const png = await page.screenshot();
  for (const dir of name ? t.shotDirsFor(name) : []) {
    fs.mkdirSync(dir, { recursive: true });
    fs.writeFileSync(path.join(dir, name), png);
  }
  const image = decodePng(png);
  const { pixels } = image;
  const colours = new Set();
  let sum = 0, lit = 0;
  for (let i = 0; i < pixels.length; i += 16) {
    colours.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    sum += 0.2126 * pixels[i] + 0.7152 * pixels[i + 1] + 0.0722 * pixels[i + 2];
    lit += Math.max(pixels[i], pixels[i + 1], pixels[i + 2]) > 12;
  }
  const samples = pixels.length / 16;
  return { colours: colours.size, brightness: sum / samples, lit: lit / samples, image };
}

// A frame drawn in part must land on what was on screen: the whole game still shows, not black
// with only the changed rectangles drawn (as far from black as the main menu).
export function drawnWhole(t, shot, menu, what) {
  t.check(shot.lit > menu.lit * 0.9,
    `${what}, the whole screen is drawn (${(shot.lit * 100).toFixed(0)} % not black; the menu ${(menu.lit * 100).toFixed(0)} %)`);
}

// Drags level 1's words; the picture after the first one is returned (kept as NAME).
export async function dragTheWords(t, page, touch, name) {
  let afterFirstWord = null;
  for (const word of t.where.words) {
    await page.drag([...word].map((letter) => toPage(t.where.letters[letter], page.viewport)), touch);
    await sleep(700);
    afterFirstWord ??= await picture(t, page, name);
  }
  return afterFirstWord;
}

// "play" on the main menu, then the words; the picture after the first word is returned.
export async function playLevelOne(t, page, touch, shots) {
  await page.tap(toPage(t.where.play, page.viewport), touch);
  await sleep(1500);
  if (shots) await picture(t, page, 'web-phone-level-1.png');
  return dragTheWords(t, page, touch, shots ? 'phone-after-first-word.png' : undefined);
}

// Level 1 complete and saved ("unlock" 2) on the phone, for checks about keeping it. Where the
// engine keeps profiles, it is played once and the profile copied for each caller; elsewhere it is
// played in the caller's browser.
async function playedAndSaved(t, page) {
  await playLevelOne(t, page, t.touch, false);
  if (await waitForUnlock(page, 2) !== 2) throw new Error('level 1 played for a kept profile did not store "unlock" 2');
  await sleep(1500);  // written to IndexedDB within a second of the commit
}

async function profileWithLevelOne(t, name) {
  const template = t.profile('level-one-done');
  if (!t.levelOneDone) {
    const browser = await t.browser('level-one-done', { fresh: true });
    const page = await t.openGame(browser, t.phone);
    await waitReady(page);
    await playedAndSaved(t, page);
    await browser.close();
    t.levelOneDone = true;
  }
  fs.rmSync(t.profile(name), { recursive: true, force: true });
  fs.cpSync(template, t.profile(name), { recursive: true });
}

// A browser with the game open on the phone, drawn, level 1 done.
export async function phoneWithLevelOne(t, name) {
  if (t.engine.can.restart) await profileWithLevelOne(t, name);
  const browser = await t.browser(name, { fresh: !t.engine.can.restart });
  const page = await t.openGame(browser, t.phone);
  await waitReady(page);
  if (!t.engine.can.restart) {
    await playedAndSaved(t, page);
    await page.reload();
    await waitReady(page);
  }
  return { browser, page };
}

// A browser on a fresh profile with the game open at the viewport and drawn.
export async function freshGame(t, name, viewport) {
  const browser = await t.browser(name, { fresh: true });
  const page = await t.openGame(browser, viewport);
  await waitReady(page);
  return { browser, page };
}
