// One window of a WebDriver-driven browser (WebKitGTK's MiniBrowser through WebKitWebDriver),
// behind the same calls as PuppeteerPage. The driver has one current window: each call switches to
// this page's window first. WebKitGTK's WebDriver has no touch; drags and taps are the mouse's.
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export class SeleniumPage {
  constructor(session, handle, can) {
    Object.assign(this, { session, handle, can });
  }

  async use() {
    if (this.session.current !== this.handle) {
      await this.session.driver.switchTo().window(this.handle);
      this.session.current = this.handle;
    }
    return this.session.driver;
  }

  // The window's size made so that the page's viewport is the one asked for, as near as the
  // browser allows (MiniBrowser's window is at least 447 pixels wide); the size it got is kept.
  async setViewport(asked) {
    const driver = await this.use();
    const { width, height } = asked;
    for (let i = 0; i < 4; i++) {
      const inner = await driver.executeScript('return [innerWidth, innerHeight];');
      this.viewport = { ...asked, width: inner[0], height: inner[1] };
      if (inner[0] === width && inner[1] === height) return;
      const rect = await driver.manage().window().getRect();
      await driver.manage().window().setRect({ width: rect.width + width - inner[0], height: rect.height + height - inner[1] });
      await sleep(200);
    }
  }

  async goto(url) { await (await this.use()).get(url); }
  async reload() { await (await this.use()).navigate().refresh(); }
  async goBack() { await (await this.use()).navigate().back(); }
  async url() { return (await this.use()).getCurrentUrl(); }
  async close() {
    await (await this.use()).close();
    this.session.current = null;
  }

  // fn runs in the page with args; what it returns (or resolves to) comes back.
  async evaluate(fn, ...args) {
    const driver = await this.use();
    const result = await driver.executeAsyncScript(`const done = arguments[arguments.length - 1];
      const args = Array.prototype.slice.call(arguments, 0, -1);
      Promise.resolve().then(() => (${fn}).apply(null, args))
        .then((value) => done({ value: value === undefined ? null : value }), (e) => done({ error: String((e && e.message) || e) }));`, ...args);
    if (result.error) throw new Error(result.error);
    return result.value;
  }

  async screenshot() { return Buffer.from(await (await this.use()).takeScreenshot(), 'base64'); }

  async press(key) {
    const driver = await this.use();
    const { Key } = await import(this.session.seleniumPath);
    await driver.actions().sendKeys(Key[key.toUpperCase()] ?? key).perform();
  }

  // The window minimised, so that the page is hidden; show() restores it.
  async hide() {
    await (await this.use()).manage().window().minimize();
  }
  async show() {
    const driver = await this.use();
    await driver.manage().window().setRect({ width: this.viewport.width, height: this.viewport.height });
    await this.setViewport(this.viewport);
  }

  // Resolves once the page has been replaced by a new one (a reload the page does itself).
  navigated() {
    const marked = this.evaluate(() => { window.wordwheelTestOldPage = true; return true; });
    return marked.then(async () => {
      for (let i = 0; i < 300; i++) {
        if (!(await this.evaluate(() => window.wordwheelTestOldPage === true).catch(() => true))) return;
        await sleep(100);
      }
      throw new Error('the page did not reload within 30 s');
    });
  }

  // The mouse: down on the first point, through the others in small steps, up on the last.
  async drag(points) {
    const driver = await this.use();
    const at = (p) => ({ x: Math.round(p.x), y: Math.round(p.y), origin: 'viewport' });
    let actions = driver.actions().move(at(points[0])).press().pause(80);
    for (let i = 1; i < points.length; i++) {
      for (let step = 1; step <= 6; step++) {
        const t = step / 6;
        actions = actions.move(at({ x: points[i - 1].x + (points[i].x - points[i - 1].x) * t, y: points[i - 1].y + (points[i].y - points[i - 1].y) * t })).pause(30);
      }
      actions = actions.pause(80);
    }
    await actions.release().perform();
  }

  async tap(point) {
    const driver = await this.use();
    await driver.actions().move({ x: Math.round(point.x), y: Math.round(point.y), origin: 'viewport' }).press().release().perform();
  }
}
