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
export async function openPage(browser, site, path,
                               { wait = true, scale = 1, serviceWorkers = false, contextOptions = {}, prepare } = {}) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 }, deviceScaleFactor: scale,
                                             serviceWorkers: serviceWorkers ? 'allow' : 'block', ...contextOptions });
  const page = await context.newPage();
  if (prepare) await prepare(page);
  const faults = [];
  page.on('console', (m) => { if (m.type() === 'error') faults.push(`console: ${m.text()}`); });
  page.on('pageerror', (e) => faults.push(`page error: ${e.message}`));
  page.on('request', (r) => {
    if (!r.url().startsWith(site) && !r.url().startsWith('data:')) faults.push(`request outside the site: ${r.url()}`);
  });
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
      await context.close();
      if (faults.length > 0) throw new Error(faults.join('; '));
    },
  };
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
