// An X server for the engines that need a display (Firefox's WebGL, WebKitGTK's MiniBrowser),
// started with -displayfd: the server picks a free display and says which.
//   const screen = await Xvfb.start();  ...  { env: { ...process.env, DISPLAY: screen.display } }  ...  screen.stop();
import { spawn } from 'node:child_process';

export const Xvfb = {
  async start() {
    const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1920x1200x24', '-nolisten', 'tcp'],
      { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
    const display = await new Promise((resolve, reject) => {
      let text = '';
      xvfb.once('error', reject);
      xvfb.stdio[3].on('data', (chunk) => {
        text += chunk;
        if (text.includes('\n')) resolve(`:${text.trim()}`);
      });
      xvfb.once('exit', (code) => reject(new Error(`Xvfb exited (${code}) before it chose a display`)));
    });
    const stop = () => xvfb.kill();
    process.once('exit', stop);  // a test stopped from outside leaves no X server behind
    return { display, stop };
  },
};
