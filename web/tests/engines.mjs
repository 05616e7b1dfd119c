// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Firefox and WebKit, from Debian's packages, behind one small driver that
// the cases of engine-cases.mjs speak to: Firefox ESR through puppeteer-core
// over WebDriver BiDi, headless; WebKitGTK's MiniBrowser through its
// WebDriver (WebKitWebDriver) and selenium-webdriver, in a private Xvfb.
// Neither package downloads a browser. A page of either engine offers:
//   goto(path)            opens a page of the site, waits for dg.ready;
//   evaluate(fn, arg)     runs fn(arg) in the page, awaiting a promise;
//   run(actions)          the test hook's dg.run;
//   bitmap()              dg.bitmap() as {width, height, rgb};
//   click(css), fill(css, text), press(css, key)   real input on an element;
//   drag(css, dx, dy, {touch})   a press at the element's centre, a move by
//                         (dx, dy) in one step, a release: by mouse or finger;
//   faults                what the page may not do (console errors, page errors).
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const kEngines = ['firefox', 'webkit'];

const kFirefox = process.env.DG_FIREFOX || '/usr/bin/firefox-esr';
const kWebKitDriver = process.env.DG_WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver';
const kMiniBrowser = process.env.DG_MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// Base64 crosses from the page far faster than an array of numbers.
const readBitmap = () => {
  const picture = window.dg.bitmap();
  let text = '';
  for (let i = 0; i < picture.rgb.length; i += 0x8000)
    text += String.fromCharCode.apply(null, picture.rgb.subarray(i, i + 0x8000));
  return { width: picture.width, height: picture.height, rgb: btoa(text) };
};
const decodeBitmap = (b) =>
  ({ width: b.width, height: b.height, rgb: new Uint8Array(Buffer.from(b.rgb, 'base64')) });

// Records console errors and uncaught exceptions in the page itself, the
// same way in every engine: puppeteer's and selenium's log events differ.
const kWatch = `(() => {
  if (window.dgFaults) return;
  window.dgFaults = [];
  window.addEventListener('error', (e) => window.dgFaults.push('page error: ' + e.message));
  window.addEventListener('unhandledrejection', (e) =>
    window.dgFaults.push('page error: ' + (e.reason && e.reason.message || e.reason)));
  const error = console.error;
  console.error = function(...args) { window.dgFaults.push('console: ' + args.join(' ')); error.apply(console, args); };
})()`;

export async function launchEngine(name, site) {
  return name === 'firefox' ? launchFirefox(site) : launchWebKit(site);
}

// ---- Firefox ----------------------------------------------------------

async function launchFirefox(site) {
  const puppeteer = (await import('puppeteer-core')).default;
  const downloads = mkdtempSync(join(tmpdir(), 'dg-firefox-'));
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: kFirefox,
    headless: true,
    extraPrefsFirefox: {
      // A download goes to the folder without a question, as a user who
      // chose "save files to" has set it.
      'browser.download.folderList': 2,
      'browser.download.dir': downloads,
      'browser.download.useDownloadDir': true,
      'browser.download.always_ask_before_handling_new_types': false,
      'browser.helperApps.neverAsk.saveToDisk': 'application/json,image/png,image/svg+xml,application/pdf',
      'browser.download.start_downloads_in_tmp_dir': false,
    },
  });
  // One page for the run, navigated by each case in turn (a fresh one on
  // request): every new context compiles the module again.
  const kept = firefoxPage(await newFirefoxPage(browser, site), site);
  const turns = oneAtATime();
  return {
    name: 'firefox',
    downloads,
    async newPage({ fresh = false } = {}) {
      const release = await turns();
      if (!fresh) return { ...kept, close: () => leave(kept, release) };
      const page = firefoxPage(await newFirefoxPage(browser, site), site);
      return { ...page, close: async () => { await page.raw.browserContext().close(); release(); } };
    },
    async close() {
      await browser.close();
      rmSync(downloads, { recursive: true, force: true });
    },
  };
}

async function newFirefoxPage(browser, site) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 900 });
  await page.evaluateOnNewDocument(kWatch);
  return page;
}

// Cases take an engine's page in turn.
function oneAtATime() {
  let busy = Promise.resolve();
  return async () => {
    let release;
    const mine = new Promise((resolve) => { release = resolve; });
    const before = busy;
    busy = busy.then(() => mine);
    await before;
    return release;
  };
}

// Leaves a kept page blank with its storage cleared, for the next case.
async function leave(page, release) {
  try {
    await page.evaluate(() => { localStorage.clear(); sessionStorage.clear(); });
    await page.blank();
  } catch {}
  release();
}

function firefoxPage(page, site) {
  const self = {
    raw: page,
    async goto(path, { wait = true } = {}) {
      await page.goto(site + path);
      if (wait) await page.evaluate(() => window.dg.ready);
    },
    gotoUrl: (url) => page.goto(url),
    contextClick: (css) => page.click(css, { button: 'right' }),
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    run: (actions) => page.evaluate((a) => window.dg.run(a), actions),
    bitmap: async () => decodeBitmap(await page.evaluate(readBitmap)),
    click: (css) => page.click(css),
    async fill(css, text) {
      await page.click(css, { count: 3 });
      await page.keyboard.press('End');
      await page.keyboard.down('Shift');
      await page.keyboard.press('Home');
      await page.keyboard.up('Shift');
      await page.keyboard.press('Backspace');
      await page.keyboard.type(text);
    },
    async press(css, key) {
      if (css) await page.click(css);
      await page.keyboard.press(key);
    },
    async clickText(css, text) {
      for (const handle of await page.$$(css)) {
        const shown = await handle.evaluate((el) => el.offsetParent !== null && el.textContent.trim());
        if (shown === text) return handle.click();
      }
      throw new Error(`no ${css} says "${text}"`);
    },
    text: (css) => page.$eval(css, (el) => el.textContent),
    async waitFor(css, { gone = false, timeout = 10000 } = {}) {
      if (gone) await page.waitForFunction((c) => !document.querySelector(c), { timeout }, css);
      else await page.waitForSelector(css, { timeout });
    },
    // A file for the file picker that `open` makes the page show.
    async chooseFile(open, path) {
      const [chooser] = await Promise.all([page.waitForFileChooser(), open()]);
      await chooser.accept([path]);
    },
    async drag(css, dx, dy, { touch = false } = {}) {
      const box = await (await page.$(css)).boundingBox();
      const x = box.x + box.width / 2, y = box.y + box.height / 2;
      if (touch) {
        const finger = await page.touchscreen.touchStart(x, y);
        await finger.move(x + dx, y + dy);
        await finger.end();
      } else {
        await page.mouse.move(x, y);
        await page.mouse.down();
        await page.mouse.move(x + dx, y + dy);
        await page.mouse.up();
      }
    },
    // A mouse press at (x, y) of the element, moves by each offset in turn, a release.
    async mousePath(css, x, y, offsets) {
      const box = await (await page.$(css)).boundingBox();
      await page.mouse.move(box.x + x, box.y + y);
      await page.mouse.down();
      for (const [dx, dy] of offsets) await page.mouse.move(box.x + x + dx, box.y + y + dy);
      await page.mouse.up();
    },
    faults: () => page.evaluate(() => window.dgFaults || []),
    blank: () => page.goto('about:blank'),
  };
  return self;
}

// ---- WebKit -----------------------------------------------------------

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = createServer();
    probe.on('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// A private Xvfb on a display it chooses itself (-displayfd), gone with
// the tests.
function startXvfb() {
  return new Promise((resolve, reject) => {
    const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
                       { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
    let text = '';
    xvfb.on('error', reject);
    xvfb.stdio[3].on('data', (data) => {
      text += data;
      if (text.includes('\n')) resolve({ display: `:${text.trim()}`, stop: () => xvfb.kill() });
    });
  });
}

async function waitForDriver(port) {
  for (let i = 0; i < 100; i++) {
    try {
      const response = await fetch(`http://127.0.0.1:${port}/status`);
      if (response.ok) return;
    } catch {}
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error('WebKitWebDriver did not answer');
}

async function launchWebKit(site) {
  const { Builder, By, Key } = await import('selenium-webdriver');
  const xvfb = await startXvfb();
  const port = await freePort();
  // The MiniBrowser saves a download into its home folder without a
  // question: a folder of the run's.
  const downloads = mkdtempSync(join(tmpdir(), 'dg-webkit-'));
  const driverProcess = spawn(kWebKitDriver, [`--port=${port}`, '--host=127.0.0.1'],
                              { stdio: 'ignore', env: { ...process.env, DISPLAY: xvfb.display, HOME: downloads } });
  try {
    await waitForDriver(port);
  } catch (error) {
    driverProcess.kill();
    xvfb.stop();
    throw error;
  }
  // One MiniBrowser for the run: starting one costs about a second. Cases
  // leave it blank and its storage cleared.
  const driver = await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
    browserName: 'MiniBrowser',
    'webkitgtk:browserOptions': { binary: kMiniBrowser, args: ['--automation'] },
  }).build();
  await driver.manage().window().setRect({ width: 1280, height: 900 });
  const keys = { Enter: Key.ENTER, Escape: Key.ESCAPE, Tab: Key.TAB, F1: Key.F1, F10: Key.F10 };
  const turns = oneAtATime();
  return {
    name: 'webkit',
    downloads,
    // One MiniBrowser window: a fresh page is the same window with its
    // storage cleared.
    async newPage() {
      return webkitPage(driver, By, keys, site, await turns());
    },
    async close() {
      try {
        await driver.quit();
      } finally {
        driverProcess.kill();
        xvfb.stop();
        rmSync(downloads, { recursive: true, force: true });
      }
    },
  };
}

function webkitPage(driver, By, keys, site, release) {
  const script = (fn) => `return (${fn}).apply(null, arguments)`;
  const element = (css) => driver.findElement(By.css(css));
  const centre = async (css) => {
    const rect = await element(css).getRect();
    return { x: Math.round(rect.x + rect.width / 2), y: Math.round(rect.y + rect.height / 2) };
  };
  // A press at (x, y) of the page, moves by each offset in turn, a
  // release, as one WebDriver action of a mouse or a finger.
  const pointerPath = async (x, y, offsets, pointerType) => {
    const at = (dx, dy) => ({ type: 'pointerMove', duration: 0, x: Math.round(x + dx), y: Math.round(y + dy) });
    const pointer = { type: 'pointer', id: pointerType, parameters: { pointerType },
                      actions: [at(0, 0), { type: 'pointerDown', button: 0 },
                                ...offsets.map(([dx, dy]) => at(dx, dy)), { type: 'pointerUp', button: 0 }] };
    const { Command } = await import('selenium-webdriver/lib/command.js');
    await driver.execute(new Command('actions').setParameter('actions', [pointer]));
  };
  return {
    raw: driver,
    async goto(path, { wait = true } = {}) {
      await driver.get(site + path);
      await driver.executeScript(kWatch);
      if (wait) await driver.executeScript('return window.dg.ready.then(() => true)');
    },
    gotoUrl: async (url) => {
      await driver.get(url);
      await driver.executeScript(kWatch);
    },
    contextClick: async (css) => driver.actions({ async: true }).contextClick(await element(css)).perform(),
    evaluate: (fn, arg) => driver.executeScript(script(fn), arg),
    run: (actions) => driver.executeScript('return window.dg.run(arguments[0])', actions),
    bitmap: async () => decodeBitmap(await driver.executeScript(script(readBitmap))),
    click: (css) => element(css).click(),
    async fill(css, text) {
      const field = await element(css);
      await field.clear();
      await field.sendKeys(text);
    },
    async press(css, key) {
      const target = css ? await element(css) : await driver.switchTo().activeElement();
      await target.sendKeys(keys[key] || key);
    },
    async clickText(css, text) {
      for (const el of await driver.findElements(By.css(css))) {
        if ((await el.isDisplayed()) && (await el.getText()).trim() === text) return el.click();
      }
      throw new Error(`no ${css} says "${text}"`);
    },
    text: (css) => driver.executeScript('return document.querySelector(arguments[0]).textContent', css),
    async waitFor(css, { gone = false, timeout = 10000 } = {}) {
      const end = Date.now() + timeout;
      for (;;) {
        const there = await driver.executeScript('return !!document.querySelector(arguments[0])', css);
        if (there !== gone) return;
        if (Date.now() > end) throw new Error(`${css} ${gone ? 'stays' : 'does not come'}`);
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
    },
    // WebDriver gives a file to a picker through the input itself, which
    // the page keeps in the document while the picker is open.
    async chooseFile(open, path) {
      await open();
      const input = await driver.wait(async () => {
        const found = await driver.findElements(By.css('input[type=file]'));
        return found[0];
      }, 10000);
      await input.sendKeys(path);
    },
    async drag(css, dx, dy, { touch = false } = {}) {
      const { x, y } = await centre(css);
      await pointerPath(x, y, [[dx, dy]], touch ? 'touch' : 'mouse');
    },
    async mousePath(css, x, y, offsets) {
      const rect = await element(css).getRect();
      await pointerPath(rect.x + x, rect.y + y, offsets, 'mouse');
    },
    faults: () => driver.executeScript('return window.dgFaults || []'),
    async close() {
      try {
        await driver.executeScript('localStorage.clear(); sessionStorage.clear();');
        await driver.get('about:blank');
      } catch {}
      release();
    },
  };
}

// Waits for the file NAME that a download of the engine left in its
// folder, and takes it out: its bytes.
export async function takeDownload(engine, name, timeout = 10000) {
  const file = join(engine.downloads, name);
  for (const end = Date.now() + timeout; Date.now() < end;) {
    if (readdirSync(engine.downloads).includes(name)) {
      const bytes = readFileSync(file);
      // A download still written has no end yet: read it once more later.
      await new Promise((resolve) => setTimeout(resolve, 100));
      if (readFileSync(file).length === bytes.length && bytes.length > 0) {
        rmSync(file);
        return bytes;
      }
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error(`no download ${name} within ${timeout} ms: ${readdirSync(engine.downloads).join(', ')}`);
}
