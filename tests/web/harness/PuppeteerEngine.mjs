// Chromium (DevTools protocol) and Firefox (WebDriver BiDi) through puppeteer-core: a browser on a
// profile directory of its own, and pages that the checks drive through the harness's page calls.
import path from 'node:path';
import { PuppeteerPage } from './PuppeteerPage.mjs';
import { Xvfb } from './Xvfb.mjs';

export class PuppeteerEngine {
  // name: 'chromium' or 'firefox'; executable: the browser to drive; work: where node_modules is.
  constructor({ name, executable, work, touch, pixelRatio, offline, sound }) {
    Object.assign(this, { name, executable, work });
    // What the engine can be asked for: real touch events, a device pixel ratio other than 1,
    // network emulation (offline), sound that plays with no sound device on the machine, requests
    // held back (slowRequests), a browser process the test can kill outright, and a browser started
    // again on a profile kept from before.
    this.can = { touch, pixelRatio, offline, sound, holdRequests: name === 'chromium', kill: true, restart: true };
  }

  async puppeteer() {
    this.module ??= (await import(path.join(this.work, 'node_modules/puppeteer-core/lib/esm/puppeteer/puppeteer-core.js'))).default;
    return this.module;
  }

  async launch(profile) {
    const puppeteer = await this.puppeteer();
    // Headless Firefox has no WebGL (the game would fall back to SDL's software drawing), so it
    // runs in a window on an X server of its own.
    if (this.name === 'firefox') this.screen ??= await Xvfb.start();
    const browser = await puppeteer.launch(this.name === 'firefox' ? {
      browser: 'firefox', protocol: 'webDriverBiDi', executablePath: this.executable, headless: false,
      userDataDir: profile, env: { ...process.env, DISPLAY: this.screen.display },
      extraPrefsFirefox: { 'media.autoplay.default': 0, 'media.autoplay.blocking_policy': 0 },
    } : {
      executablePath: this.executable, headless: true, userDataDir: profile, args: chromiumFlags(),
    });
    return {
      newPage: async (viewport) => {
        const page = new PuppeteerPage(await browser.newPage(), this.can);
        await page.setViewport(viewport);
        return page;
      },
      close: () => browser.close(),
      kill: () => browser.process().kill('SIGKILL'),
    };
  }

  // Holds back the page's requests for URLs matching the pattern by ms (where can.holdRequests).
  async slowRequests(page, pattern, ms) {
    await page.page.setBypassServiceWorker(true);
    await page.page.setRequestInterception(true);
    page.page.on('request', (request) => {
      if (request.isInterceptResolutionHandled()) return;
      if (pattern.test(request.url())) setTimeout(() => request.continue().catch(() => {}), ms);
      else request.continue().catch(() => {});
    });
  }

  stop() {
    this.screen?.stop();
    this.screen = null;
  }
}

function chromiumFlags() {
  const flags = ['--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-quic', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'];
  // Chromium will not start as root with its sandbox; a player's browser keeps it.
  if (process.getuid?.() === 0) flags.push('--no-sandbox');
  return flags;
}
