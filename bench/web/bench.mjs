// The browser build beside a bare SDL2 page (bench/web/BarePage.cpp), in one run of headless
// Chromium, both served the same way on 127.0.0.1 (bench/web/run builds both and runs this):
//   - first frame: from navigation to the first presented frame, each load in a fresh profile;
//   - dragging: frame times while a finger drags round the wheel of a six-row level (level 32),
//     the same finger path on the bare page: the time between frames and each frame's own work;
//   - the site's transfer size, gzip -9.
//   node bench/web/bench.mjs --site build/web --bare build/web-build/bare-site --game build/default/wordwheel
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { serve } from '../../scripts/lib/serve-web.mjs';
import { gameLayout, toPage } from '../../tests/web/GameLayout.mjs';

const args = Object.fromEntries(process.argv.slice(2).reduce((pairs, a, i, all) =>
  (a.startsWith('--') ? [...pairs, [a.slice(2), all[i + 1]]] : pairs), []));
const site = path.resolve(args.site || 'build/web');
const bareSite = path.resolve(args.bare || 'build/web-build/bare-site');
const game = path.resolve(args.game || 'build/default/wordwheel');
const work = path.resolve(args.work || 'build/web-test');
const rounds = Number(args.rounds || 7);
const dragSeconds = Number(args['drag-seconds'] || 5);
const sixRowLevel = 31;  // 0-based: level 32, seven words
const { default: puppeteer } = await import(path.join(work, 'node_modules/puppeteer-core/lib/esm/puppeteer/puppeteer-core.js'));
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

const quantile = (values, q) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
};
const median = (values) => quantile(values, 0.5);

// ---- the two sites ----------------------------------------------------------------------------
const gameServer = await serve(site);
const bareServer = await serve(bareSite);
const gameUrl = `http://127.0.0.1:${gameServer.address().port}/`;
const bareUrl = `http://127.0.0.1:${bareServer.address().port}/`;

const flags = ['--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--disable-quic', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
if (process.getuid?.() === 0) flags.push('--no-sandbox');
const browser = await puppeteer.launch({ executablePath: process.env.WORDWHEEL_CHROMIUM || '/usr/bin/chromium',
  headless: true, args: flags, userDataDir: fs.mkdtempSync(path.join(os.tmpdir(), 'wordwheel-bench-')) });

async function freshPage() {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(phone);
  return { context, page };
}

async function firstFrame(url) {
  const { context, page } = await freshPage();
  await page.goto(url);
  const at = await page.waitForFunction(() => performance.getEntriesByName('first-frame')[0]?.startTime,
    { timeout: 60000, polling: 'raf' });
  const ms = await at.jsonValue();
  await context.close();
  return ms;
}

// A prefs.sqlite with "level" at the six-row level, made by the desktop build, put where the page's
// IndexedDB copy of the saved files keeps it.
function sixRowStore() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'wordwheel-bench-store-'));
  execFileSync(game, ['--headless', '--data-dir', dir, '--script', '-'],
    { input: `set-pref int level ${sixRowLevel}\nset-pref int unlock ${sixRowLevel + 1}\n` });
  const bytes = fs.readFileSync(path.join(dir, 'prefs.sqlite'));
  fs.rmSync(dir, { recursive: true, force: true });
  return [...bytes];
}

async function putSavedStore(page, bytes) {
  await page.evaluate((data) => new Promise((resolve, reject) => {
    const open = indexedDB.open('/wordwheel');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const transaction = open.result.transaction(['FILE_DATA'], 'readwrite');
      transaction.objectStore('FILE_DATA').put({ timestamp: new Date(Date.now() + 60000), mode: 0o100600,
        contents: new Uint8Array(data) }, '/wordwheel/prefs.sqlite');
      transaction.oncomplete = () => resolve();
      transaction.onerror = () => reject(transaction.error);
    };
  }), bytes);
}

// Round and round the wheel's letters for a few seconds, one touch move per 16 ms.
function wheelPath(where, viewport) {
  const points = Object.values(where.letters).map((rect) => toPage(rect, viewport));
  const cx = points.reduce((s, p) => s + p.x, 0) / points.length;
  const cy = points.reduce((s, p) => s + p.y, 0) / points.length;
  const r = Math.hypot(points[0].x - cx, points[0].y - cy);
  const steps = Math.round(dragSeconds * 1000 / 16);
  return Array.from({ length: steps }, (_, i) => {
    const a = (i / 90) * 2 * Math.PI;
    return { x: cx + r * Math.cos(a), y: cy + r * Math.sin(a) };
  });
}

async function dragFrames(page, points) {
  await page.evaluate(() => { window.wordwheelBench = []; });
  await page.touchscreen.touchStart(points[0].x, points[0].y);
  for (const p of points.slice(1)) {
    await page.touchscreen.touchMove(p.x, p.y);
    await sleep(16);
  }
  await page.touchscreen.touchEnd();
  const frames = await page.evaluate(() => window.wordwheelBench);
  const intervals = frames.slice(1).map(([start], i) => start - frames[i][0]);
  const work = frames.map(([start, end]) => end - start);
  return { frames: frames.length, intervalP50: median(intervals), intervalP99: quantile(intervals, 0.99),
    workP50: median(work), workP99: quantile(work, 0.99) };
}

// ---- the measurements ----------------------------------------------------------------------
const gameFirst = [], bareFirst = [];
for (let i = 0; i < rounds; i++) {
  gameFirst.push(await firstFrame(gameUrl));
  bareFirst.push(await firstFrame(bareUrl));
}

const where = gameLayout(game, sixRowLevel);
const store = sixRowStore();

async function gameDragOn(viewport) {
  const { context, page } = await freshPage();
  await page.setViewport(viewport);
  await page.goto(gameUrl);
  await page.evaluate(() => window.wordwheel.ready);
  await sleep(1500);  // the first start's save has reached IndexedDB
  await putSavedStore(page, store);
  await page.reload();
  await page.evaluate(() => window.wordwheel.ready);
  const play = toPage(where.play, viewport);
  await page.touchscreen.tap(play.x, play.y);
  await sleep(2000);
  if ((await page.evaluate(() => window.wordwheel.prefs().level)) !== sixRowLevel) throw new Error('the six-row level did not load');
  await page.screenshot({ path: path.join(work, 'bench-six-row-level.png') });
  const result = await dragFrames(page, wheelPath(where, viewport));
  await context.close();
  return result;
}

async function bareDragOn(viewport) {
  const { context, page } = await freshPage();
  await page.setViewport(viewport);
  await page.goto(bareUrl);
  await page.waitForFunction(() => performance.getEntriesByName('first-frame').length > 0, { timeout: 60000 });
  await sleep(2000);
  const result = await dragFrames(page, wheelPath(where, viewport));
  await context.close();
  return result;
}

const gameDrag = await gameDragOn(phone);
const bareDrag = await bareDragOn(phone);
// The same at a pixel ratio of 1: how much of the frame is the software renderer filling pixels.
const phoneAt1x = { ...phone, deviceScaleFactor: 1 };
const gameDrag1x = await gameDragOn(phoneAt1x);
const bareDrag1x = await bareDragOn(phoneAt1x);
await browser.close();
gameServer.close();
bareServer.close();

const gzipSize = (dir) => fs.readdirSync(dir, { recursive: true }).map((f) => path.join(dir, f))
  .filter((f) => fs.statSync(f).isFile())
  .reduce((sum, f) => sum + zlib.gzipSync(fs.readFileSync(f), { level: 9 }).length, 0);
const siteGzip = gzipSize(site);

const ms = (v) => `${v.toFixed(1)} ms`;
const ratio = (a, b) => `${(a / b).toFixed(2)}x`;
const lines = [
  `first frame after navigation (median of ${rounds} fresh loads): game ${ms(median(gameFirst))}, bare ${ms(median(bareFirst))}: ${ratio(median(gameFirst), median(bareFirst))} (target 1.5x)`,
  `  game loads: ${gameFirst.map((v) => v.toFixed(0)).join(' ')} ms; bare loads: ${bareFirst.map((v) => v.toFixed(0)).join(' ')} ms`,
  `time between frames while dragging on the six-row level (${gameDrag.frames} frames): p50 ${ms(gameDrag.intervalP50)}, p99 ${ms(gameDrag.intervalP99)}; bare page (${bareDrag.frames} frames): p50 ${ms(bareDrag.intervalP50)}, p99 ${ms(bareDrag.intervalP99)}: p99 ${ratio(gameDrag.intervalP99, bareDrag.intervalP99)} (target 2x)`,
  `each frame's own work: game p50 ${ms(gameDrag.workP50)}, p99 ${ms(gameDrag.workP99)}; bare p50 ${ms(bareDrag.workP50)}, p99 ${ms(bareDrag.workP99)}`,
  `the same at a pixel ratio of 1: between frames game p50 ${ms(gameDrag1x.intervalP50)}, p99 ${ms(gameDrag1x.intervalP99)}; bare p50 ${ms(bareDrag1x.intervalP50)}, p99 ${ms(bareDrag1x.intervalP99)}: p99 ${ratio(gameDrag1x.intervalP99, bareDrag1x.intervalP99)}`,
  `site transfer size, gzip -9: ${(siteGzip / 1e6).toFixed(2)} MB (${siteGzip} bytes; target under 3 MB); bare page ${(gzipSize(bareSite) / 1e6).toFixed(2)} MB`,
];
for (const line of lines) console.log(`bench web: ${line}`);
