// The engines the browser test drives, each with the reason it cannot be had here, if any.
import fs from 'node:fs';
import { PuppeteerEngine } from './PuppeteerEngine.mjs';

const found = (file) => fs.existsSync(file) ? null : `${file} is not installed`;

export async function availableEngines(work) {
  const chromiumPath = process.env.WORDWHEEL_CHROMIUM || '/usr/bin/chromium';
  const chromium = new PuppeteerEngine({ name: 'chromium', executable: chromiumPath, work,
    touch: true, pixelRatio: true, offline: true, kill: true });
  chromium.unavailable = found(chromiumPath);
  return [chromium];
}
