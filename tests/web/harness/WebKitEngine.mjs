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

const withTimeout = (promise, ms) => Promise.race([promise,
  new Promise((resolve, reject) => setTimeout(() => reject(new Error(`no answer in ${ms / 1000} s`)), ms).unref())]);

export class WebKitEngine {
  constructor({ work }) {
    this.name = 'webkit';
    this.work = work;
    // WebKitGTK's WebDriver has no touch and no pixel ratio to emulate; the automation session's
    // website data is its own (nothing is kept once it ends), so the checks that close or kill the
    // browser and start it again on the same profile are not for it.
    this.can = { touch: false, pixelRatio: false, offline: false, sound: true, holdRequests: false, kill: false, restart: false };
    const missing = [DRIVER, MINIBROWSER].find((file) => !fs.existsSync(file));
    this.unavailable = missing ? `${missing} is not installed` : null;
    this.seleniumPath = path.join(work, 'node_modules/selenium-webdriver/index.js');
    if (!this.unavailable && !fs.existsSync(this.seleniumPath)) this.unavailable = 'selenium-webdriver is not installed';
  }

  // A WebDriver session on a MiniBrowser of its own. MiniBrowser now and then never comes up (the
  // session request then hangs): after 30 s that driver is dropped and another started.
  async launch() {
    this.screen ??= await Xvfb.start();
    const { Builder } = await import(this.seleniumPath);
    for (let attempt = 1; ; attempt++) {
      const port = await freePort();
      // In a process group of its own, so that its MiniBrowser goes with it.
      const service = spawn(DRIVER, [`--port=${port}`, '--host=127.0.0.1'],
        { stdio: 'ignore', detached: true, env: { ...process.env, DISPLAY: this.screen.display } });
      const end = () => { try { process.kill(-service.pid, 'SIGKILL'); } catch { /* gone already */ } };
      // A test stopped from outside (a time limit) leaves no driver behind.
      process.once('exit', end);
      const driver = await withTimeout(this.session(Builder, port), 30000).catch((error) => {
        end();
        if (attempt >= 3) throw new Error(`WebKitWebDriver gave no session in ${attempt} tries: ${error.message}`);
        return null;
      });
      if (driver) return this.browserOn(driver, end);
    }
  }

  async session(Builder, port) {
    for (let i = 0; ; i++) {
      try {
        return await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
          browserName: 'MiniBrowser',
          'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation', '--autoplay-policy=allow'] },
        }).build();
      } catch (error) {
        if (i >= 50) throw error;
        await sleep(100);  // the driver is not listening yet
      }
    }
  }

  async browserOn(driver, end) {
    const session = { driver, current: await driver.getWindowHandle(), seleniumPath: this.seleniumPath, used: false };
    const close = async () => {
      await withTimeout(driver.quit(), 10000).catch(() => {});
      end();
    };
    return {
      newPage: async (viewport) => {
        if (session.used) {
          await driver.switchTo().newWindow('window');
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
