// What a check module is given (one Harness per engine): the site's address, the game's layout,
// the phone and desktop viewports this engine can show, browsers on profiles of their own, the
// server to take down and bring back, and check() to report each finding.
//   export default { name: 'phone', engines: ['chromium'], async run(t) { ... t.check(ok, 'what') } };
import fs from 'node:fs';
import path from 'node:path';
import { serve } from '../../../scripts/lib/serve-web.mjs';

export class Harness {
  constructor({ engine, site, work, where, shotDirs, began }) {
    Object.assign(this, { engine, site, work, where, shotDirs, began });
    this.checks = 0;
    this.open = [];
    // A phone at 3x with touch and a desktop at 1x with a mouse; an engine that cannot emulate a
    // pixel ratio or touch shows the same sizes at 1x with the mouse.
    this.touch = engine.can.touch;
    this.phone = { width: 390, height: 844, deviceScaleFactor: engine.can.pixelRatio ? 3 : 1, isMobile: engine.can.touch, hasTouch: engine.can.touch };
    this.desktop = { width: 1280, height: 800, deviceScaleFactor: 1, isMobile: false, hasTouch: false };
  }

  check(condition, what) {
    if (!condition) throw new Error(`failed: ${what}`);
    this.checks += 1;
    console.log(`browser: ${this.engine.name}: ok ${what} (${((Date.now() - this.began) / 1000).toFixed(1)} s)`);
  }

  note(what) { console.log(`browser: ${this.engine.name}: ${what}`); }

  async startServer(port = 0) {
    this.server = await serve(this.site, port);
    this.url = `http://127.0.0.1:${this.server.address().port}/`;
  }

  // The server gone at once, open connections too (as a phone that lost its network sees it).
  stopServer() {
    return new Promise((resolve) => {
      this.server.close(resolve);
      this.server.closeAllConnections();
    });
  }

  restartServer() { return this.startServer(Number(new URL(this.url).port)); }

  profile(name) { return path.join(this.work, 'profiles', this.engine.name, name); }

  // A browser on the named profile (made fresh by the first launch of a module, kept by later ones).
  async browser(name, { fresh = false } = {}) {
    if (fresh) fs.rmSync(this.profile(name), { recursive: true, force: true });
    fs.mkdirSync(this.profile(name), { recursive: true });
    const browser = await this.engine.launch(this.profile(name));
    this.open.push(browser);
    return browser;
  }

  // A new tab at the viewport, on the game's page; page.viewport is the size it got.
  async openGame(browser, viewport, url = this.url) {
    const page = await browser.newPage(viewport);
    await page.goto(url);
    return page;
  }

  shotDirsFor(name) {
    // Every shot is kept in the work directory; Chromium's phone shots go to WORDWHEEL_WEB_SHOTS too.
    const own = path.join(this.work, 'screenshots', this.engine.name);
    return this.engine.name === 'chromium' && name.startsWith('web-phone') ? [own, ...this.shotDirs] : [own];
  }

  // After each module: whatever browser it left open.
  async closeBrowsers() {
    for (const browser of this.open) await browser.close().catch(() => {});
    this.open = [];
  }
}
