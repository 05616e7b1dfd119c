// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Debian's Chromium, headless, driven through playwright-core (which
// downloads no browser); a program page opened with what it may not do
// watched: no console error, no request outside the site.
import { chromium } from 'playwright-core';

export async function launch() {
  return chromium.launch({
    executablePath: process.env.DG_CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
}

// Opens PROGRAM.html (or another page of the site) and waits for its panel;
// `scale` device pixels to a pixel; contextOptions add to the browser
// context's (touch, permissions), and prepare(page) runs before the page is
// opened (routes, scripts). The site's service worker is blocked unless asked
// for: it would store the whole site for every case.
//
// With `reuse`, a page that an earlier case closed cleanly is navigated
// again instead of a new one being made: a new page costs Chromium about two
// processor seconds (a renderer, its compositor, the module compiled again),
// a navigation of a kept one about a third of that. Only cases that leave
// nothing behind reuse: no listeners, permissions, routes or emulation of
// their own; storage is cleared and the page left blank between them.
const kept = new WeakMap();  // browser -> scale -> pages ready for reuse

export async function openPage(browser, site, path,
                               { wait = true, scale = 1, serviceWorkers = false, contextOptions = {}, prepare,
                                 reuse = false } = {}) {
  const pool = reuse ? keptPages(browser, scale) : null;
  let opened = pool && pool.pop();
  if (!opened) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 900 }, deviceScaleFactor: scale,
                                               serviceWorkers: serviceWorkers ? 'allow' : 'block',
                                               ...contextOptions });
    const page = await context.newPage();
    if (prepare) await prepare(page);
    opened = { context, page, faults: [] };
    page.on('console', (m) => { if (m.type() === 'error') opened.faults.push(`console: ${m.text()}`); });
    page.on('pageerror', (e) => opened.faults.push(`page error: ${e.message}`));
    page.on('request', (r) => {
      const url = r.url();
      if (!url.startsWith(site) && !url.startsWith('data:') && url !== 'about:blank')
        opened.faults.push(`request outside the site: ${url}`);
    });
  }
  const { context, page, faults } = opened;
  await page.goto(site + path);
  if (wait) await page.evaluate(() => window.dg.ready);
  return {
    page,
    context,
    faults,
    run: (actions) => page.evaluate((a) => window.dg.run(a), actions),
    bitmap: async () => {
      // Base64 crosses to node far faster than an array of numbers.
      const b = await page.evaluate(() => {
        const picture = window.dg.bitmap();
        let text = '';
        for (let i = 0; i < picture.rgb.length; i += 0x8000)
          text += String.fromCharCode.apply(null, picture.rgb.subarray(i, i + 0x8000));
        return { width: picture.width, height: picture.height, rgb: btoa(text) };
      });
      return { width: b.width, height: b.height, rgb: new Uint8Array(Buffer.from(b.rgb, 'base64')) };
    },
    close: async () => {
      if (faults.length > 0) {
        await context.close();
        throw new Error(faults.join('; '));
      }
      if (!pool || !(await blank(page))) {
        await context.close();
        return;
      }
      pool.push(opened);
    },
  };
}

function keptPages(browser, scale) {
  if (!kept.has(browser)) kept.set(browser, new Map());
  const byScale = kept.get(browser);
  if (!byScale.has(scale)) byScale.set(scale, []);
  return byScale.get(scale);
}

// Clears what the page stored and leaves it blank, so that the next case's
// address loads afresh even where it differs only in its fragment; false
// when the page is no longer usable.
async function blank(page) {
  try {
    await page.evaluate(() => { localStorage.clear(); sessionStorage.clear(); });
    await page.goto('about:blank');
    return true;
  } catch {
    return false;
  }
}

// The pixels where two pictures differ, outside the boxes given: none when
// they are equal there. Each box is {x, y, width, height}.
export function differences(expected, actual, boxes = []) {
  if (expected.width !== actual.width || expected.height !== actual.height)
    return [`size ${actual.width}x${actual.height}, expected ${expected.width}x${expected.height}`];
  const found = [];
  for (let y = 0; y < expected.height; y++)
    for (let x = 0; x < expected.width; x++) {
      const i = (y * expected.width + x) * 3;
      if (expected.rgb[i] === actual.rgb[i] && expected.rgb[i + 1] === actual.rgb[i + 1] &&
          expected.rgb[i + 2] === actual.rgb[i + 2])
        continue;
      if (boxes.some((b) => x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height)) continue;
      found.push(`(${x}, ${y})`);
    }
  return found;
}
