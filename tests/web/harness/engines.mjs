// The engines the browser test drives, each with the reason it cannot be had here, if any:
// Chromium and Firefox ESR through puppeteer-core, WebKitGTK through selenium-webdriver.
import fs from 'node:fs';
import { PuppeteerEngine } from './PuppeteerEngine.mjs';
import { WebKitEngine } from './WebKitEngine.mjs';

const missing = (file) => (fs.existsSync(file) ? null : `${file} is not installed`);

export function availableEngines(work) {
  const chromiumPath = process.env.WORDWHEEL_CHROMIUM || '/usr/bin/chromium';
  const chromium = new PuppeteerEngine({ name: 'chromium', executable: chromiumPath, work,
    touch: true, pixelRatio: true, offline: true, sound: true });
  chromium.unavailable = missing(chromiumPath);
  const firefoxPath = process.env.WORDWHEEL_FIREFOX || '/usr/bin/firefox-esr';
  // Firefox's sound never starts where the machine has no sound device (its context stays suspended).
  const firefox = new PuppeteerEngine({ name: 'firefox', executable: firefoxPath, work,
    touch: true, pixelRatio: true, offline: false, sound: false });
  firefox.unavailable = missing(firefoxPath);
  return [chromium, firefox, new WebKitEngine({ work })];
}
