// One tab of a puppeteer-driven browser, behind the calls every engine's page answers: open and
// reload, run a function in the page, a screenshot, a finger or the mouse, a key.
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export class PuppeteerPage {
  constructor(page, can) {
    this.page = page;
    this.can = can;
    page.on('pageerror', (error) => console.log(`browser: page error: ${error.message}`));
  }

  async setViewport(viewport) {
    await this.page.setViewport(viewport);
    this.viewport = viewport;
  }
  goto(url) { return this.page.goto(url); }
  async reload() { await this.page.reload(); }
  async goBack() { await this.page.goBack(); }
  url() { return this.page.url(); }
  close() { return this.page.close(); }
  evaluate(fn, ...args) { return this.page.evaluate(fn, ...args); }
  screenshot() { return this.page.screenshot({ type: 'png' }); }
  press(key) { return this.page.keyboard.press(key); }
  setOffline(offline) { return this.page.setOfflineMode(offline); }
  // Another tab brought to the front, so that this one is hidden; show() brings this one back.
  async hide() {
    this.cover ??= await this.page.browser().newPage();
    await this.cover.bringToFront();
  }
  async show() {
    await this.page.bringToFront();
  }

  // Resolves once the page is replaced by a new one (a reload the page does itself).
  navigated() { return this.page.waitForNavigation(); }

  // Down on the first point, through the others in small steps, up on the last.
  async drag(points, touch) {
    const input = touch ? this.page.touchscreen : this.page.mouse;
    const move = (p) => (touch ? input.touchMove(p.x, p.y) : input.move(p.x, p.y));
    if (touch) await input.touchStart(points[0].x, points[0].y);
    else await input.move(points[0].x, points[0].y).then(() => input.down());
    await sleep(80);
    for (let i = 1; i < points.length; i++) {
      for (let step = 1; step <= 6; step++) {
        const t = step / 6;
        await move({ x: points[i - 1].x + (points[i].x - points[i - 1].x) * t, y: points[i - 1].y + (points[i].y - points[i - 1].y) * t });
        await sleep(30);
      }
      await sleep(80);
    }
    await (touch ? input.touchEnd() : input.up());
  }

  tap(point, touch) {
    return touch ? this.page.touchscreen.tap(point.x, point.y) : this.page.mouse.click(point.x, point.y);
  }
}
