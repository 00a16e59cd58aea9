// WebKitGTK (the engine of every iPhone browser) through Debian's WebKitWebDriver and its
// MiniBrowser, driven by selenium-webdriver, on an Xvfb display of its own.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import { SeleniumPage } from './SeleniumPage.mjs';
import { Xvfb } from './Xvfb.mjs';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
export const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const DRIVER = '/usr/bin/WebKitWebDriver';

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

export class WebKitEngine {
  constructor({ work }) {
    this.name = 'webkit';
    this.work = work;
    // WebKitGTK's WebDriver has no touch and no pixel ratio to emulate; the automation session's
    // website data is its own (nothing is kept once it ends), so the checks that close or kill the
    // browser and start it again on the same profile are not for it.
    this.can = { touch: false, pixelRatio: false, offline: false, kill: false, restart: false };
    const missing = [DRIVER, MINIBROWSER].find((file) => !fs.existsSync(file));
    this.unavailable = missing ? `${missing} is not installed` : null;
    this.seleniumPath = path.join(work, 'node_modules/selenium-webdriver/index.js');
    if (!this.unavailable && !fs.existsSync(this.seleniumPath)) this.unavailable = 'selenium-webdriver is not installed';
  }

  async launch() {
    this.screen ??= await Xvfb.start();
    const port = await freePort();
    const service = spawn(DRIVER, [`--port=${port}`, '--host=127.0.0.1'],
      { stdio: 'ignore', env: { ...process.env, DISPLAY: this.screen.display } });
    const { Builder } = await import(this.seleniumPath);
    let driver;
    for (let i = 0; !driver; i++) {
      try {
        driver = await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
          browserName: 'MiniBrowser',
          'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation', '--autoplay-policy=allow'] },
        }).build();
      } catch (error) {
        if (i >= 50) throw error;
        await sleep(100);
      }
    }
    const session = { driver, current: await driver.getWindowHandle(), seleniumPath: this.seleniumPath, used: false };
    const close = async () => {
      await driver.quit().catch(() => {});
      service.kill();
    };
    return {
      newPage: async (viewport) => {
        if (session.used) {
          await driver.switchTo().newWindow('tab');
          session.current = await driver.getWindowHandle();
        }
        session.used = true;
        const page = new SeleniumPage(session, session.current, this.can);
        await page.setViewport(viewport);
        return page;
      },
      close,
      kill: close,
    };
  }

  async stop() {
    this.screen?.stop();
    this.screen = null;
  }
}
