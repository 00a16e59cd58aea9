// A new build reaches a player who came before, even from a host that lets browsers keep its files
// (Cache-Control: max-age): the new service worker fetches the site afresh instead of caching the
// files the browser kept from the old one.
import fs from 'node:fs';
import path from 'node:path';
import { serve } from '../../../scripts/lib/serve-web.mjs';
import { waitReady, waitUntil } from '../harness/game.mjs';

const kMark = '\n// the next build\n';

export default {
  name: 'worker-update',
  async run(t) {
    const site = path.join(t.work, 'kept-site');
    fs.rmSync(site, { recursive: true, force: true });
    fs.cpSync(t.site, site, { recursive: true });
    const server = await serve(site, 0, { cacheControl: 'max-age=86400' });
    try {
      const browser = await t.browser('worker-update', { fresh: true });
      const page = await t.openGame(browser, t.desktop, `http://127.0.0.1:${server.address().port}/`);
      await waitReady(page);
      await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
      // The next build: a worker with a cache of its own, and a changed game.
      const worker = fs.readFileSync(path.join(site, 'sw.js'), 'utf8');
      const cache = /const CACHE = '([^']+)'/.exec(worker)[1];
      fs.writeFileSync(path.join(site, 'sw.js'), worker.replace(`'${cache}'`, `'${cache}-next'`));
      fs.appendFileSync(path.join(site, 'wordwheel.js'), kMark);
      await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
      const cached = await waitUntil(page, (name) => caches.has(name).then((has) => has &&
        caches.open(name).then((c) => c.match('wordwheel.js')).then((r) => r && r.text())), 30000,
      'the next build cached', `${cache}-next`);
      t.check(cached.endsWith(kMark), 'from a host that lets browsers keep files, a new build\'s worker caches the new game, not the kept one');
    } finally {
      await new Promise((resolve) => {
        server.close(resolve);
        server.closeAllConnections();
      });
    }
  },
};
