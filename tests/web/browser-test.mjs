// The browser build played as a player would, in each engine that can be had here (scripts/test
// runs it):
//   node tests/web/browser-test.mjs --site build/web --game build/default/wordwheel --work build/web-test
//        [--engines chromium,firefox,webkit] [--checks phone-level-one,offline]
// The checks are modules in tests/web/checks/, listed in checks/index.mjs; each is given a harness
// (harness/Harness.mjs) for one engine and drives the game through harness/game.mjs. An engine that
// cannot be had is skipped with one line. Screenshots go to build/web-test/screenshots/ENGINE
// (Chromium's phone shots to WORDWHEEL_WEB_SHOTS=DIR too).
import fs from 'node:fs';
import path from 'node:path';
import { gameLayout } from './GameLayout.mjs';
import { Harness } from './harness/Harness.mjs';
import { availableEngines } from './harness/engines.mjs';
import checkFiles from './checks/index.mjs';

const args = Object.fromEntries(process.argv.slice(2).reduce((pairs, a, i, all) =>
  (a.startsWith('--') ? [...pairs, [a.slice(2), all[i + 1]]] : pairs), []));
const site = path.resolve(args.site || 'build/web');
const game = path.resolve(args.game || 'build/default/wordwheel');
const work = path.resolve(args.work || 'build/web-test');
const shotDirs = process.env.WORDWHEEL_WEB_SHOTS ? [process.env.WORDWHEEL_WEB_SHOTS] : [];
const wanted = (list) => (list ? new Set(list.split(',')) : null);
const onlyEngines = wanted(args.engines), onlyChecks = wanted(args.checks);

// Stopped from outside, the test ends as at its close, so the browsers' exit handlers run.
for (const signal of ['SIGTERM', 'SIGINT']) process.once(signal, () => process.exit(1));
// A module that hangs (a browser that stops answering) fails and the others go on.
const moduleMinutes = 4;
const modules = [];
for (const file of checkFiles) modules.push((await import(`./checks/${file}`)).default);
const where = gameLayout(game, 0);
fs.rmSync(path.join(work, 'profiles'), { recursive: true, force: true });
const began = Date.now();
let passed = 0;
const failures = [];

for (const engine of availableEngines(work)) {
  if (onlyEngines && !onlyEngines.has(engine.name)) continue;
  if (engine.unavailable) {
    console.log(`browser test: ${engine.name} skipped: ${engine.unavailable}`);
    continue;
  }
  const t = new Harness({ engine, site, work, where, shotDirs, began });
  await t.startServer();
  try {
    for (const module of modules) {
      if (onlyChecks && !onlyChecks.has(module.name)) continue;
      if (module.engines && !module.engines.includes(engine.name)) continue;
      try {
        await Promise.race([module.run(t), new Promise((resolve, reject) =>
          setTimeout(() => reject(new Error(`not done in ${moduleMinutes} minutes`)), moduleMinutes * 60000).unref())]);
      } catch (error) {
        failures.push(`${engine.name} ${module.name}: ${error.message}`);
        console.error(`browser: ${engine.name}: ${module.name}: ${error.message}`);
      } finally {
        await t.closeBrowsers();
      }
    }
  } finally {
    await t.stopServer();
    await engine.stop?.();
    passed += t.checks;
  }
}

if (failures.length) {
  console.error(`browser test: ${failures.length} module(s) failed (${passed} checks passed):\n  ${failures.join('\n  ')}`);
  process.exitCode = 1;
} else {
  console.log(`browser test: all ${passed} checks passed`);
}
