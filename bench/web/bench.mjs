// The browser build beside a bare SDL2 page (bench/web/BarePage.cpp), in one run of headless
// Chromium, both served the same way on 127.0.0.1 (bench/web/run builds both and runs this):
//   - first frame: from navigation to the first presented frame, each load in a fresh profile;
//   - dragging: the time between frames while a finger drags round the wheel of a six-row level
//     (level 32), the same finger path on the bare page, at device pixel ratios 3 and 1;
//   - still: the CPU the whole browser (every process) uses per second on the main menu left alone,
//     beside the bare page and a static page;
//   - the site's download, gzip -9 and Brotli;
//   - Lighthouse 12.2.3 (mobile): the performance and accessibility scores of both pages.
//   node bench/web/bench.mjs --site build/web --bare build/web-build/bare-site --game build/default/wordwheel \
//        --work build/bench-web [--rounds 5] [--drag-seconds 5] [--still-seconds 5] [--lighthouse-runs 3]
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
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
const work = path.resolve(args.work || 'build/bench-web');
const rounds = Number(args.rounds || 5);
const dragSeconds = Number(args['drag-seconds'] || 5);
const stillSeconds = Number(args['still-seconds'] || 5);
const lighthouseRuns = Number(args['lighthouse-runs'] || 3);
const sixRowLevel = 31;  // 0-based: level 32, seven words
const modules = path.join(work, 'node_modules');
const { default: puppeteer } = await import(path.join(modules, 'puppeteer-core/lib/esm/puppeteer/puppeteer-core.js'));
const { default: lighthouse } = await import(path.join(modules, 'lighthouse/core/index.js'));
const chromium = process.env.WORDWHEEL_CHROMIUM || '/usr/bin/chromium';
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

const quantile = (values, q) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
};
const median = (values) => quantile(values, 0.5);

// ---- the two sites and the browsers ----------------------------------------------------------
const gameServer = await serve(site);
const bareServer = await serve(bareSite);
const gameUrl = `http://127.0.0.1:${gameServer.address().port}/`;
const bareUrl = `http://127.0.0.1:${bareServer.address().port}/`;

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// A browser of its own (a profile of its own, its own processes), with a port for Lighthouse.
async function launch(port) {
  const flags = ['--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-quic', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
  if (port) flags.push(`--remote-debugging-port=${port}`);
  if (process.getuid?.() === 0) flags.push('--no-sandbox');
  return puppeteer.launch({ executablePath: chromium, headless: true, args: flags,
    userDataDir: fs.mkdtempSync(path.join(os.tmpdir(), 'wordwheel-bench-')) });
}
const browser = await launch();

async function freshPage(viewport = phone) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  return { context, page };
}

const firstFrameMark = (page) => page.waitForFunction(() => performance.getEntriesByName('first-frame')[0]?.startTime,
  { timeout: 60000, polling: 'raf' }).then((handle) => handle.jsonValue());

async function firstFrame(url) {
  const { context, page } = await freshPage();
  await page.goto(url);
  const ms = await firstFrameMark(page);
  await context.close();
  return ms;
}

// ---- dragging -------------------------------------------------------------------------------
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
  return { frames: frames.length, p50: median(intervals), p99: quantile(intervals, 0.99) };
}

const where = gameLayout(game, sixRowLevel);
const store = sixRowStore();

async function gameDragOn(viewport) {
  const { context, page } = await freshPage(viewport);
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
  const result = await dragFrames(page, wheelPath(where, viewport));
  await context.close();
  return result;
}

// The bare page records its frames in window.wordwheelBench as the game does.
async function bareDragOn(viewport) {
  const { context, page } = await freshPage(viewport);
  await page.goto(bareUrl);
  await firstFrameMark(page);
  await sleep(2000);
  const result = await dragFrames(page, wheelPath(where, viewport));
  await context.close();
  return result;
}

// ---- a still screen ---------------------------------------------------------------------------
const ticks = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));

// The CPU seconds used so far by a process and all its descendants (every browser process).
function treeCpuSeconds(root) {
  const stats = new Map();
  for (const pid of fs.readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      const text = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = text.slice(text.lastIndexOf(')') + 2).split(' ');
      stats.set(Number(pid), { ppid: Number(fields[1]), cpu: Number(fields[11]) + Number(fields[12]) });
    } catch { /* gone meanwhile */ }
  }
  const tree = new Set([root]);
  for (let grew = true; grew;) {
    grew = false;
    for (const [pid, { ppid }] of stats) if (!tree.has(pid) && tree.has(ppid)) { tree.add(pid); grew = true; }
  }
  return [...tree].reduce((sum, pid) => sum + (stats.get(pid)?.cpu || 0), 0) / ticks;
}

// In a browser of its own: the page left alone for stillSeconds once it has settled.
async function cpuPerSecondStill(open) {
  const own = await launch();
  const page = await own.newPage();
  await page.setViewport(phone);
  await open(page);
  await sleep(3000);
  const pid = own.process().pid;
  const before = treeCpuSeconds(pid);
  await sleep(stillSeconds * 1000);
  const used = treeCpuSeconds(pid) - before;
  await own.close();
  return used / stillSeconds;
}

// ---- Lighthouse -------------------------------------------------------------------------------
async function lighthouseScores(url) {
  const results = [];
  for (let i = 0; i < lighthouseRuns; i++) {
    const port = await freePort();
    const own = await launch(port);
    const { lhr } = await lighthouse(url, { port, output: 'json', logLevel: 'error', onlyCategories: ['performance', 'accessibility'] });
    await own.close();
    const value = (id) => lhr.audits[id]?.numericValue;
    results.push({ performance: lhr.categories.performance.score, accessibility: lhr.categories.accessibility.score,
      lcp: value('largest-contentful-paint'), tbt: value('total-blocking-time'), fcp: value('first-contentful-paint') });
  }
  // The run of median performance, as Lighthouse's own advice for noisy machines has it.
  const sorted = [...results].sort((a, b) => (a.performance ?? -1) - (b.performance ?? -1));
  return { median: sorted[Math.floor(sorted.length / 2)], all: results };
}

// ---- the measurements -------------------------------------------------------------------------
const gameFirst = [], bareFirst = [];
for (let i = 0; i < rounds; i++) {
  gameFirst.push(await firstFrame(gameUrl));
  bareFirst.push(await firstFrame(bareUrl));
}
const drag = {};
for (const ratio of [3, 1]) {
  const viewport = { ...phone, deviceScaleFactor: ratio };
  drag[ratio] = { game: await gameDragOn(viewport), bare: await bareDragOn(viewport) };
}
await browser.close();

const still = {
  game: await cpuPerSecondStill(async (page) => { await page.goto(gameUrl); await page.evaluate(() => window.wordwheel.ready); }),
  bare: await cpuPerSecondStill(async (page) => { await page.goto(bareUrl); await firstFrameMark(page); }),
  staticPage: await cpuPerSecondStill((page) => page.setContent('<!doctype html><title>Still</title><h1>A still page</h1>')),
};
const scores = { game: await lighthouseScores(gameUrl), bare: await lighthouseScores(bareUrl) };
gameServer.close();
bareServer.close();

// The site as a browser downloads it: every file but the compressed copies beside them.
function siteSizes(dir) {
  const files = fs.readdirSync(dir, { recursive: true }).map((f) => path.join(dir, f))
    .filter((f) => fs.statSync(f).isFile() && !/\.(br|gz)$/.test(f));
  return files.reduce((sum, file) => {
    const bytes = fs.readFileSync(file);
    return { raw: sum.raw + bytes.length, gzip: sum.gzip + zlib.gzipSync(bytes, { level: 9 }).length,
      brotli: sum.brotli + zlib.brotliCompressSync(bytes, { params: {
        [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
        [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } }).length };
  }, { raw: 0, gzip: 0, brotli: 0 });
}
const gameSize = siteSizes(site), bareSize = siteSizes(bareSite);

const ms = (v) => `${v.toFixed(1)} ms`;
const ratio = (a, b) => `${(a / b).toFixed(2)}x`;
const mb = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;
const score = (s) => (s === null || s === undefined ? 'none' : String(Math.round(s * 100)));
const lhLine = (name, r) => `${name}: performance ${score(r.median.performance)}, accessibility ${score(r.median.accessibility)} ` +
  `(LCP ${(r.median.lcp / 1000).toFixed(1)} s, TBT ${Math.round(r.median.tbt)} ms; performance over ${r.all.length} runs: ${r.all.map((x) => score(x.performance)).join(' ')})`;
const lines = [
  `first frame after navigation (median of ${rounds} fresh loads): game ${ms(median(gameFirst))}, bare ${ms(median(bareFirst))}: ${ratio(median(gameFirst), median(bareFirst))} (target 1.5x)`,
  `  game loads: ${gameFirst.map((v) => v.toFixed(0)).join(' ')} ms; bare loads: ${bareFirst.map((v) => v.toFixed(0)).join(' ')} ms`,
  ...[3, 1].map((r) => `time between frames while dragging on the six-row level at a pixel ratio of ${r}: game p50 ${ms(drag[r].game.p50)}, ` +
    `p99 ${ms(drag[r].game.p99)} (${drag[r].game.frames} frames); bare p50 ${ms(drag[r].bare.p50)}, p99 ${ms(drag[r].bare.p99)}: ` +
    `p99 ${ratio(drag[r].game.p99, drag[r].bare.p99)} (target 1.2x)`),
  `CPU of the whole browser per second on a still screen (${stillSeconds} s): game's main menu ${still.game.toFixed(2)} s, ` +
    `bare page ${still.bare.toFixed(2)} s, static page ${still.staticPage.toFixed(2)} s: ${ratio(still.game, still.bare)} the bare page (target 1.1x)`,
  `site download: ${mb(gameSize.raw)} raw, ${mb(gameSize.gzip)} gzip -9 (${gameSize.gzip} bytes; target under 1.3 MB), ` +
    `${mb(gameSize.brotli)} Brotli; bare page ${mb(bareSize.raw)} raw, ${mb(bareSize.gzip)} gzip, ${mb(bareSize.brotli)} Brotli`,
  `Lighthouse 12.2.3 mobile, ${lhLine('game', scores.game)} (target 90)`,
  `Lighthouse 12.2.3 mobile, ${lhLine('bare page', scores.bare)}`,
];
for (const line of lines) console.log(`bench web: ${line}`);
