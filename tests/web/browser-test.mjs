// The browser build in Debian's chromium, driven by puppeteer-core (scripts/test runs it):
//   node tests/web/browser-test.mjs --site build/web --game build/default/wordwheel --work build/web-test
// On a phone (390 x 844 at 3x, touch): the main menu is drawn; "play", then O-R, O-F, F-O-R dragged
// with touches completes level 1 and stores "unlock" 2; it is still 2 after a reload, in a second
// tab (which first says the game is open in another tab, then takes over when the first closes),
// offline with the server gone, and after the browser is closed and started again on the same
// profile; a lost drawing context is reported, and the game starts again when it comes back.
// On a desktop (1280 x 800, mouse): Escape and the back gesture pause and resume; the same
// level played with the mouse is still saved after the browser is killed a second and a half later.
// Screenshots of the phone go to build/web-test/screenshots (WORDWHEEL_WEB_SHOTS=DIR: there too).
import fs from 'node:fs';
import path from 'node:path';
import { serve } from '../../scripts/lib/serve-web.mjs';
import { gameLayout, toPage } from './GameLayout.mjs';

const args = Object.fromEntries(process.argv.slice(2).reduce((pairs, a, i, all) =>
  (a.startsWith('--') ? [...pairs, [a.slice(2), all[i + 1]]] : pairs), []));
const site = path.resolve(args.site || 'build/web');
const game = path.resolve(args.game || 'build/default/wordwheel');
const work = path.resolve(args.work || 'build/web-test');
const shotDirs = [path.join(work, 'screenshots'), ...(process.env.WORDWHEEL_WEB_SHOTS ? [process.env.WORDWHEEL_WEB_SHOTS] : [])];
const chromium = process.env.WORDWHEEL_CHROMIUM || '/usr/bin/chromium';
const { default: puppeteer } = await import(path.join(work, 'node_modules/puppeteer-core/lib/esm/puppeteer/puppeteer-core.js'));

let checks = 0;
const began = Date.now();
function check(condition, what) {
  if (!condition) throw new Error(`failed: ${what}`);
  checks += 1;
  console.log(`browser: ok ${what} (${((Date.now() - began) / 1000).toFixed(1)} s)`);
}
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// ---- the browser -------------------------------------------------------------------------------
function launch(profile) {
  const flags = ['--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-quic', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'];
  // Chromium will not start as root with its sandbox; a player's browser keeps it.
  if (process.getuid?.() === 0) flags.push('--no-sandbox');
  return puppeteer.launch({ executablePath: chromium, headless: true, userDataDir: profile, args: flags });
}

async function open(browser, url, viewport) {
  const page = await browser.newPage();
  page.on('pageerror', (error) => console.log(`browser: page error: ${error.message}`));
  await page.setViewport(viewport);
  await page.goto(url);
  return page;
}

async function waitReady(page) {
  await page.waitForFunction(() => window.wordwheel, { timeout: 30000 });
  await page.evaluate(() => Promise.race([window.wordwheel.ready,
    new Promise((resolve, reject) => setTimeout(() => reject(new Error('no first frame in 30 s')), 30000))]));
}

const prefs = (page) => page.evaluate(() => window.wordwheel.prefs());

async function waitForUnlock(page, value) {
  for (let i = 0; i < 100 && (await prefs(page)).unlock !== value; i++) await sleep(100);
  return (await prefs(page)).unlock;
}

// Distinct colours, mean brightness and the share of pixels that are not black (the letterbox bars
// and the page around the game are black; the game's screens are not) of a screenshot, decoded by
// the page itself.
async function picture(page, name) {
  const png = await page.screenshot({ type: 'png' });
  // Every shot is kept in the work directory; the phone's go to WORDWHEEL_WEB_SHOTS too.
  for (const dir of name ? shotDirs.slice(0, name.startsWith('web-phone') ? undefined : 1) : []) {
    fs.mkdirSync(dir, { recursive: true });
    fs.writeFileSync(path.join(dir, name), png);
  }
  return page.evaluate(async (data) => {
    const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${data}`)).blob());
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const colours = new Set();
    let sum = 0, lit = 0;
    for (let i = 0; i < pixels.length; i += 16) {
      colours.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
      sum += 0.2126 * pixels[i] + 0.7152 * pixels[i + 1] + 0.0722 * pixels[i + 2];
      lit += Math.max(pixels[i], pixels[i + 1], pixels[i + 2]) > 12;
    }
    const samples = pixels.length / 16;
    return { colours: colours.size, brightness: sum / samples, lit: lit / samples };
  }, png.toString('base64'));
}

// A finger or the mouse: down on the first letter, through the others, up on the last.
async function drag(page, points, touch) {
  const input = touch ? page.touchscreen : page.mouse;
  const down = (p) => (touch ? input.touchStart(p.x, p.y) : input.move(p.x, p.y).then(() => input.down()));
  const move = (p) => (touch ? input.touchMove(p.x, p.y) : input.move(p.x, p.y));
  await down(points[0]);
  await sleep(80);
  for (let i = 1; i < points.length; i++) {
    for (let step = 1; step <= 6; step++) {
      const t = step / 6;
      await move({ x: points[i - 1].x + (points[i].x - points[i - 1].x) * t, y: points[i - 1].y + (points[i].y - points[i - 1].y) * t });
      await sleep(30);
    }
    await sleep(80);
  }
  await (touch ? input.touchEnd() : input.up());
}

async function tap(page, point, touch) {
  if (touch) await page.touchscreen.tap(point.x, point.y);
  else await page.mouse.click(point.x, point.y);
}

// Drags level 1's words; the picture after the first one is returned (kept as NAME).
async function dragTheWords(page, where, viewport, touch, name) {
  let afterFirstWord = null;
  for (const word of where.words) {
    await drag(page, [...word].map((letter) => toPage(where.letters[letter], viewport)), touch);
    await sleep(700);
    afterFirstWord ??= await picture(page, name);
  }
  return afterFirstWord;
}

async function playLevelOne(page, where, viewport, touch, shots) {
  await tap(page, toPage(where.play, viewport), touch);
  await sleep(1500);
  if (shots) await picture(page, 'web-phone-level-1.png');
  return dragTheWords(page, where, viewport, touch, 'phone-after-first-word.png');
}

// A frame drawn in part must land on what was on screen: the whole game still shows, not black
// with only the changed rectangles drawn (as far from black as the main menu).
function drawnWhole(shot, menu, what) {
  check(shot.lit > menu.lit * 0.9,
    `${what}, the whole screen is drawn (${(shot.lit * 100).toFixed(0)} % not black; the menu ${(menu.lit * 100).toFixed(0)} %)`);
}

// ---- the checks --------------------------------------------------------------------------------
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const desktop = { width: 1280, height: 800, deviceScaleFactor: 1, isMobile: false, hasTouch: false };
const where = gameLayout(game, 0);
fs.rmSync(path.join(work, 'profiles'), { recursive: true, force: true });
let server = await serve(site);
const port = server.address().port;
const url = `http://127.0.0.1:${port}/`;
const browsers = [];
const started = async (profile) => { const b = await launch(path.join(work, 'profiles', profile)); browsers.push(b); return b; };

try {
  // The phone, in a fresh profile.
  let browser = await started('phone');
  let page = await open(browser, url, phone);
  await waitReady(page);
  const menu = await picture(page, 'web-phone-main-menu.png');
  check(menu.colours > 50, `the main menu is drawn on a phone (${menu.colours} colours)`);
  drawnWhole(await playLevelOne(page, where, phone, true, true), menu, 'after a word dragged with a finger');
  check(await waitForUnlock(page, 2) === 2, 'touching play and dragging O-R, O-F, F-O-R completes level 1: "unlock" is 2');
  await sleep(1000);
  drawnWhole(await picture(page, 'web-phone-complete.png'), menu, 'with the complete dialog shown');

  await page.reload();
  await waitReady(page);
  check((await prefs(page)).unlock === 2, 'after a reload "unlock" is still 2');

  const second = await open(browser, url, phone);
  await second.waitForFunction(() => document.body.innerText.includes('already open in another tab'), { timeout: 15000 });
  check(true, 'a second tab says that Wordwheel is already open in another tab');
  await page.close();
  await waitReady(second);
  check((await prefs(second)).unlock === 2, 'the second tab starts once the first is closed, with "unlock" 2');
  page = second;

  await page.evaluate(() => navigator.serviceWorker.ready);
  await new Promise((resolve) => {
    server.close(resolve);
    server.closeAllConnections();
  });
  await page.setOfflineMode(true);
  await page.reload();
  await waitReady(page);
  check((await prefs(page)).unlock === 2, 'offline, with the server gone, a reload still starts the game');
  await page.setOfflineMode(false);
  server = await serve(site, port);

  await browser.close();
  browser = await started('phone');
  page = await open(browser, url, phone);
  await waitReady(page);
  check((await prefs(page)).unlock === 2, 'the browser closed and started again on the same profile: "unlock" is still 2');

  // The drawing context lost (as a phone does under memory pressure), then given back.
  const context = await page.evaluateHandle(() => document.getElementById('canvas').getContext('webgl').getExtension('WEBGL_lose_context'));
  await page.evaluate((lose) => lose.loseContext(), context);
  await page.waitForFunction(() => document.body.innerText.includes('lost its display'), { timeout: 10000 });
  check(true, 'a lost drawing context is reported on the page');
  const reloaded = page.waitForNavigation();
  await page.evaluate((lose) => lose.restoreContext(), context);
  await reloaded;
  await waitReady(page);
  check((await prefs(page)).unlock === 2, 'the context given back, the game starts again with "unlock" 2');
  await browser.close();

  // The desktop, with a mouse and a keyboard, in a fresh profile.
  browser = await started('desktop');
  page = await open(browser, url, desktop);
  await waitReady(page);
  const desk = await picture(page);
  check(desk.colours > 50, `the main menu is drawn on a desktop (${desk.colours} colours)`);
  await tap(page, toPage(where.play, desktop), false);
  await sleep(1500);
  const playing = await picture(page, 'web-desktop-level-1.png');
  // Pausing shows an advert first; the pause dialog is behind it until it has played.
  const advertSeconds = 6500;
  await page.keyboard.press('Escape');
  await sleep(800);
  const paused = await picture(page, 'web-desktop-paused.png');
  check(paused.brightness < playing.brightness * 0.9, `Escape reaches the game and pauses it (brightness ${playing.brightness.toFixed(0)} -> ${paused.brightness.toFixed(0)})`);
  await sleep(advertSeconds);
  await page.keyboard.press('Escape');
  await sleep(800);
  const resumed = await picture(page, 'web-desktop-resumed.png');
  check(resumed.brightness > paused.brightness * 1.5, 'Escape again resumes');
  await page.goBack();
  await sleep(800);
  const back = await picture(page, 'web-desktop-back.png');
  check(back.brightness < resumed.brightness * 0.9 && page.url() === url, 'the back gesture pauses the game and stays on the page');
  await sleep(advertSeconds);
  await page.keyboard.press('Escape');
  await sleep(800);
  drawnWhole(await dragTheWords(page, where, desktop, false, 'desktop-after-first-word.png'), desk,
    'after a word dragged with the mouse');
  check(await waitForUnlock(page, 2) === 2, 'the same drag with the mouse completes level 1 on a desktop');
  await sleep(1500);
  browser.process().kill('SIGKILL');
  await sleep(500);
  browser = await started('desktop');
  page = await open(browser, url, desktop);
  await waitReady(page);
  check((await prefs(page)).unlock === 2, 'the browser killed 1.5 s after the level was completed: "unlock" is still 2');
  await browser.close();
  console.log(`browser test: all ${checks} checks passed`);
} catch (error) {
  console.error(`browser test: ${error.message} (after ${checks} checks passed)`);
  process.exitCode = 1;
} finally {
  for (const b of browsers) await b.close().catch(() => {});
  server.close();
}
