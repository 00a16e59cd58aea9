// The game played through the page's own words alone, as a screen reader plays it (Chromium's
// accessibility tree, through puppeteer): level 1's letters read from the tree and typed on the
// layer, "FOR: found" heard from the live region, the complete dialog's NEXT LEVEL found as a
// button and pressed through the DOM, and level 2 starts. The pause dialog, the shop and the tip
// card in front of it are dialogs of buttons that take the focus and give it back (Escape on the
// layer pauses and resumes, as on the canvas); Tab on the layer walks the game's controls in the
// game's order, the focused one shown as a caption that stays readable at 200 % zoom, which the
// page allows, and above the page's notice at its foot. axe-core finds no violation on the main
// menu, a level, the complete dialog and the shop. With prefers-reduced-motion a found word's
// boxes look the same at once and 600 ms later; with motion they do not.
import path from 'node:path';
import { toPageRect } from '../GameLayout.mjs';
import { picture, prefs, sleep, waitReady, waitUntil } from '../harness/game.mjs';

// The accessibility tree as a screen reader gets it.
const tree = (page) => page.page.accessibility.snapshot({ interestingOnly: false });

function nodes(node, match, out = []) {
  if (!node) return out;
  if (match(node)) out.push(node);
  for (const child of node.children || []) nodes(child, match, out);
  return out;
}
const named = (role, name) => (n) => n.role === role && (name === undefined || n.name.toLowerCase() === name.toLowerCase());
const buttonsOf = (node) => nodes(node, named('button')).map((b) => b.name);

async function waitForNode(page, match, what, ms = 15000) {
  for (const end = Date.now() + ms; ;) {
    const found = nodes(await tree(page), match)[0];
    if (found) return found;
    if (Date.now() > end) throw new Error(`${what}: not in the accessibility tree within ${ms / 1000} s`);
    await sleep(100);
  }
}

// A layer button pressed as assistive technology presses it: a click on the DOM element.
async function activate(page, name) {
  const pressed = await page.evaluate((wanted) => {
    const button = [...document.querySelectorAll('#description button')]
      .find((b) => b.textContent.toLowerCase() === wanted.toLowerCase() && !b.closest('[inert]') && !b.disabled);
    if (button) button.click();
    return !!button;
  }, name);
  if (!pressed) throw new Error(`no button "${name}" to press on the layer`);
}

const focusedName = (page) => page.evaluate(() => (document.activeElement.closest('#description') ? document.activeElement.textContent : null));
const said = (page) => page.evaluate(() => [...document.querySelectorAll('#description [role=status] p')].map((p) => p.textContent));

async function type(page, word) {
  await page.page.keyboard.type(word, { delay: 60 });
  await sleep(200);
  await page.press('Enter');
}

async function axeViolations(t, page) {
  await page.page.addScriptTag({ path: path.join(t.work, 'node_modules/axe-core/axe.min.js') });
  const result = await page.evaluate(() => window.axe.run(document));
  return result.violations.map((v) => `${v.id} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`);
}

async function checkAxe(t, page, where) {
  const violations = await axeViolations(t, page);
  t.check(violations.length === 0, `axe-core finds no violation on ${where}${violations.length ? ': ' + violations.join('; ') : ''}`);
}

// The boxes' pixels in a screenshot, as one string to compare.
function boxesOf(shot, rect, scale) {
  const { width, pixels } = shot.image;
  let out = '';
  for (let y = Math.floor(rect.y * scale); y < Math.ceil((rect.y + rect.height) * scale); y++)
    for (let x = Math.floor(rect.x * scale); x < Math.ceil((rect.x + rect.width) * scale); x++) {
      const i = (y * width + x) * 4;
      out += String.fromCharCode(pixels[i], pixels[i + 1], pixels[i + 2]);
    }
  return out;
}

// The page as it shows at 200 % zoom: half the CSS pixels, each drawn twice as large.
const zoomIn = (t, page) => page.page.setViewport({ ...t.phone, width: t.phone.width / 2, height: t.phone.height / 2,
  deviceScaleFactor: t.phone.deviceScaleFactor * 2 });

// Where an element shows, and whether its text fits it (wrapped rather than cut).
const box = (page, selector) => page.evaluate((s) => {
  const e = s ? document.querySelector(s) : document.activeElement;
  const r = e.getBoundingClientRect();
  return { top: r.top, bottom: r.bottom, width: r.width, inside: r.left >= 0 && r.right <= innerWidth && r.bottom <= innerHeight,
    fits: e.scrollWidth <= e.clientWidth + 1 && e.scrollHeight <= e.clientHeight + 1 };
}, selector);

// With the browser's storage full from the first visit, the notice that progress cannot be saved
// shows at the page's foot: zoomed in, it and the focused control's caption both show whole, the
// caption above the notice.
async function theNoticeAndTheCaptionZoomedIn(t) {
  const browser = await t.browser('screen-reader-notice', { fresh: true });
  const page = await browser.newPage(t.phone);
  const devtools = await page.page.createCDPSession();
  await devtools.send('Storage.overrideQuotaForOrigin', { origin: new URL(t.url).origin, quotaSize: 1 });
  await page.goto(t.url);
  await waitReady(page);
  await activate(page, 'Play');
  await waitForNode(page, named('group', 'Letters'), 'the letters of level 1');
  for (const word of t.where.words) await type(page, word);  // progress the full storage refuses
  await waitUntil(page, () => !document.getElementById('saving').hidden, 15000, 'the notice that progress cannot be saved');
  await page.press('Tab');
  await zoomIn(t, page);
  await sleep(300);
  await picture(t, page, 'notice-and-caption-zoomed.png');
  const notice = await box(page, '#saving'), caption = await box(page, null);
  await browser.close();
  t.check(notice.inside && notice.fits && caption.width > 20 && caption.inside && caption.fits && caption.bottom <= notice.top,
    `at 200 % zoom the save notice (${notice.top.toFixed(0)}-${notice.bottom.toFixed(0)} px) and the focused control's caption above it ` +
    `(${caption.top.toFixed(0)}-${caption.bottom.toFixed(0)} px) both show whole`);
}

// Level 1's first word typed on the layer; the boxes just after it is found and 600 ms later.
async function boxesAfterTheFirstWord(t, reduced) {
  const browser = await t.browser(reduced ? 'screen-reader-still' : 'screen-reader-moving', { fresh: true });
  const page = await t.openGame(browser, t.phone);
  if (reduced) await page.page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
  await waitReady(page);
  await activate(page, 'Play');
  await waitForNode(page, named('group', 'Letters'), 'the letters');
  await type(page, t.where.words[0]);
  await waitUntil(page, (w) => [...document.querySelectorAll('#description [role=status] p')].some((p) => p.textContent === `${w}: found`),
    5000, `"${t.where.words[0]}: found"`, t.where.words[0]);
  const rect = toPageRect(t.where.boxes, t.phone);
  const scale = t.phone.deviceScaleFactor;
  const early = boxesOf(await picture(t, page), rect, scale);
  await sleep(600);
  const late = boxesOf(await picture(t, page), rect, scale);
  await browser.close();
  return early === late;
}

export default {
  name: 'screen-reader',
  engines: ['chromium'],
  async run(t) {
    const browser = await t.browser('screen-reader', { fresh: true });
    const page = await t.openGame(browser, t.phone);
    await waitReady(page);
    const viewport = await page.evaluate(() => document.querySelector('meta[name=viewport]').content);
    t.check(!/user-scalable\s*=\s*no|maximum-scale/.test(viewport), `the page may be zoomed (viewport "${viewport}")`);

    const menu = await waitForNode(page, named('group', 'Main menu'), 'the main menu');
    t.check(buttonsOf(menu).join(', ') === 'Play, Levels, Themes, Shop, Daily reward',
      `the main menu is a group of buttons: ${buttonsOf(menu).join(', ')}`);
    await checkAxe(t, page, 'the main menu');

    // A menu panel giving way to another: the focus goes to the first button of the new one.
    await page.evaluate(() => [...document.querySelectorAll('#description button')].find((b) => b.textContent === 'Levels').focus());
    await activate(page, 'Levels');
    const packs = await waitForNode(page, named('group', 'Choose a pack'), 'the packs');
    await sleep(200);
    t.check(await focusedName(page) === buttonsOf(packs)[0], `Levels opens the packs with the focus on the first: ${buttonsOf(packs)[0]}`);
    await activate(page, 'Back');
    await waitForNode(page, named('group', 'Main menu'), 'the main menu again');
    await sleep(200);
    t.check(await focusedName(page) === 'Play', 'Back goes back to the main menu with the focus on Play');

    // Level 1 through the layer alone.
    await activate(page, 'Play');
    const letters = await waitForNode(page, named('group', 'Letters'), 'the letters of level 1');
    const wheel = buttonsOf(letters);
    t.check(t.where.words.every((w) => [...w].every((c) => wheel.includes(c))),
      `the wheel's letters are read from the accessibility tree: ${wheel.join(' ')}`);
    t.check(await focusedName(page) !== null, 'the new screen has the focus on the layer, so the keys go to it');
    await checkAxe(t, page, 'a level');
    for (const word of t.where.words) {
      await type(page, word);
      await waitUntil(page, (w) => [...document.querySelectorAll('#description [role=status] p')].some((p) => p.textContent.startsWith(`${w}: found`)),
        5000, `"${word}: found" in the live region`, word);
    }
    const live = await waitForNode(page, (n) => n.role === 'status', 'the live region');
    t.check(nodes(live, (n) => /^FOR: found/.test(n.name || '')).length > 0,
      `typed on the layer, the words are found and the live region says so: "${(await said(page)).join('" "')}"`);
    await waitForNode(page, named('dialog', 'Level complete!'), 'the complete dialog');
    await waitForNode(page, (n) => named('button', 'Next level')(n) && !n.disabled, 'NEXT LEVEL as an accessible button');
    const complete = await waitForNode(page, named('dialog', 'Level complete!'), 'the complete dialog');
    t.check(buttonsOf(complete).includes('Next level') && (await focusedName(page)) === buttonsOf(complete)[0],
      `the complete dialog takes the focus and offers NEXT LEVEL as a button: ${buttonsOf(complete).join(', ')}`);
    await checkAxe(t, page, 'the complete dialog');
    await activate(page, 'Next level');
    await waitUntil(page, () => window.wordwheel.prefs().level === 1, 10000, 'level 2');
    await waitForNode(page, (n) => n.role === 'heading' && n.name.startsWith('Level 2'), 'the heading of level 2');
    t.check((await prefs(page)).level === 1, 'NEXT LEVEL pressed through the DOM starts level 2: "level" is 1');

    // The pause dialog.
    await activate(page, 'Pause');
    const paused = await waitForNode(page, named('dialog', 'Paused'), 'the pause dialog');
    const behind = nodes(await tree(page), named('button', 'Shuffle')).length;
    t.check(buttonsOf(paused).join(', ') === 'Resume, Main menu' && (await focusedName(page)) === 'Resume' && behind === 0,
      `the pause dialog is a group of buttons (${buttonsOf(paused).join(', ')}) with the focus, and the board behind it is out of reach`);
    await activate(page, 'Resume');
    await waitUntil(page, () => !document.querySelector('#description [role=dialog]:not([hidden])'), 5000, 'the pause dialog closing');
    t.check(await focusedName(page) === 'Pause', 'closed, it gives the focus back to Pause');
    // Escape on the layer goes back, as on the canvas: it pauses, and again resumes.
    await page.press('Escape');
    await waitForNode(page, named('dialog', 'Paused'), 'the pause dialog after Escape');
    await page.press('Escape');
    await waitUntil(page, () => !document.querySelector('#description [role=dialog]:not([hidden])'), 5000, 'Escape closing the pause dialog');
    t.check(await focusedName(page) === 'Pause', 'Escape on the layer pauses and resumes the game, and the focus is back on Pause');

    // The shop, and the tip card its free coins show in front of it.
    await activate(page, 'Shop');
    const shop = await waitForNode(page, named('dialog', 'Shop'), 'the shop');
    t.check(buttonsOf(shop).join(', ') === 'Free 200 coins, after a short tip, Buy 240 coins, Buy 720 coins, Buy 1340 coins, Buy 2940 coins, Buy 6240 coins, Close',
      `the shop is a group of buttons: ${buttonsOf(shop).join(', ')}`);
    await checkAxe(t, page, 'the shop');
    await activate(page, 'Free 200 coins, after a short tip');
    const card = await waitForNode(page, (n) => n.role === 'dialog' && n.name.startsWith('Tip: '), 'the tip card');
    t.check(buttonsOf(card).join() === 'Skip' && (await focusedName(page)) === 'Skip',
      `the tip card is a dialog ("${card.name}") with its Skip, which has the focus`);
    await activate(page, 'Skip');
    await waitForNode(page, named('dialog', 'Shop'), 'the shop again');
    t.check(await focusedName(page) === 'Free 200 coins, after a short tip', 'skipped, the card gives the focus back to the shop\'s free coins');
    await activate(page, 'Close');
    await waitUntil(page, () => !document.querySelector('#description [role=dialog]:not([hidden])'), 5000, 'the shop closing');
    t.check(await focusedName(page) === 'Shop', 'closed, the shop gives the focus back to Shop');

    // Tab on the layer: the game's controls in the game's order, the focused one seen.
    const order = [];
    for (let i = 0; i < 4; i++) {
      await page.press('Tab');
      await sleep(100);
      order.push(await focusedName(page));
    }
    t.check(order.join(', ') === 'Shuffle, Hint, 30 coins, Sound, Music',
      `Tab moves on from Shop through the controls in the game's order: ${order.join(', ')}`);
    await picture(t, page, 'focus-caption.png');
    const seen = await box(page, null);
    t.check(seen.width > 20 && seen.inside, `the focused control shows as a caption over the game (${seen.width.toFixed(0)} px wide)`);
    await zoomIn(t, page);
    await sleep(300);
    await picture(t, page, 'focus-caption-zoomed.png');
    const zoomed = await box(page, null);
    t.check(zoomed.inside && zoomed.fits, 'at 200 % zoom the caption still fits the page, wrapped rather than cut');
    await browser.close();
    await theNoticeAndTheCaptionZoomedIn(t);

    // Motion.
    t.check(await boxesAfterTheFirstWord(t, true), 'with prefers-reduced-motion the found word\'s boxes look the same at once and 600 ms later');
    t.check(!(await boxesAfterTheFirstWord(t, false)), 'with motion the letters are still flying into the boxes at first');
  },
};
