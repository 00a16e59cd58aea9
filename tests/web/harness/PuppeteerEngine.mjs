// Chromium (DevTools protocol) and Firefox (WebDriver BiDi) through puppeteer-core: a browser on a
// profile directory of its own, and pages that the checks drive through the harness's page calls.
import path from 'node:path';
import { PuppeteerPage } from './PuppeteerPage.mjs';

export class PuppeteerEngine {
  // name: 'chromium' or 'firefox'; executable: the browser to drive; work: where node_modules is.
  constructor({ name, executable, work, touch, pixelRatio, offline, kill }) {
    Object.assign(this, { name, executable, work });
    // What the engine can be asked for: real touch events, a device pixel ratio other than 1,
    // network emulation (offline), and a browser process the test can kill outright.
    this.can = { touch, pixelRatio, offline, kill };
  }

  async puppeteer() {
    this.module ??= (await import(path.join(this.work, 'node_modules/puppeteer-core/lib/esm/puppeteer/puppeteer-core.js'))).default;
    return this.module;
  }

  async launch(profile) {
    const puppeteer = await this.puppeteer();
    const browser = await puppeteer.launch(this.name === 'firefox' ? {
      browser: 'firefox', protocol: 'webDriverBiDi', executablePath: this.executable, headless: true,
      userDataDir: profile,
      extraPrefsFirefox: { 'media.autoplay.default': 0, 'media.autoplay.blocking_policy': 0 },
    } : {
      executablePath: this.executable, headless: true, userDataDir: profile, args: chromiumFlags(),
    });
    return {
      newPage: async (viewport) => {
        const page = await browser.newPage();
        await page.setViewport(viewport);
        return new PuppeteerPage(page, this.can);
      },
      close: () => browser.close(),
      kill: () => browser.process().kill('SIGKILL'),
    };
  }
}

function chromiumFlags() {
  const flags = ['--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-quic', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'];
  // Chromium will not start as root with its sandbox; a player's browser keeps it.
  if (process.getuid?.() === 0) flags.push('--no-sandbox');
  return flags;
}
