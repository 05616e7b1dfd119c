// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The web edition's speed in each engine, side by side in one run: for every
// program page, the warmed-up drawing of its default picture (the fastest of
// five drawings of a page that has drawn five times, less the test hook's
// round trip) and, for the views that turn, the frames shown per second
// while the picture is dragged 120 pixels, with all lines, hidden lines
// dashed and hidden lines removed. Chromium through playwright-core,
// Firefox and WebKit through web/tests/engines.mjs. Prints a table; asserts
// nothing.
//   node bench/web_engines_bench.mjs SITE_DIR SOURCE_DIR [ENGINE...]
import { readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { launch, openPage } from '../web/tests/browser.mjs';
import { kEngines, launchEngine } from '../web/tests/engines.mjs';
import { serve } from '../web/tests/server.mjs';

const [siteDir, sourceDir, ...asked] = process.argv.slice(2);
const engines = asked.length > 0 ? asked : ['chromium', ...kEngines];
const turning = new Set(['PerspectiveSheet', 'NormalSheet', 'PerspectiveRelief', 'NormalRelief',
  'NormalSphere', 'PerspectiveCuboid', 'GlobeCuboid', 'NormalCuboid', 'NormalCuboidAlt']);
// The View menu's choices, chosen by mouse.
const modes = ['All lines', 'Hidden lines dashed', 'Hidden lines removed'];
const programs = readFileSync(join(sourceDir, 'packaging/programs.txt'), 'utf8').split('\n')
  .filter((l) => l && !l.startsWith('#')).map((l) => {
    const [name, actions] = l.split('|');
    return { name, actions: actions.split(' ') };
  });

// Chromium's page in the engines' terms.
async function chromiumEngine(site) {
  const browser = await launch();
  return {
    async newPage() {
      let opened = null;
      return {
        async goto(path) { opened = await openPage(browser, site, path); },
        run: (actions) => opened.run(actions),
        evaluate: (fn, arg) => opened.page.evaluate(fn, arg),
        clickText: (css, text) => opened.page.locator(css, { hasText: text }).filter({ visible: true }).first().click(),
        async mousePath(css, x, y, offsets) {
          const box = await opened.page.locator(css).boundingBox();
          await opened.page.mouse.move(box.x + x, box.y + y);
          await opened.page.mouse.down();
          for (const [dx, dy] of offsets) await opened.page.mouse.move(box.x + x + dx, box.y + y + dy);
          await opened.page.mouse.up();
        },
        close: () => opened.close(),
      };
    },
    close: () => browser.close(),
  };
}

async function dragFps(page) {
  const size = await page.evaluate(() => {
    const r = document.querySelector('.dg-main canvas.dg-image').getBoundingClientRect();
    return { width: r.width, height: r.height };
  });
  const before = await page.evaluate(() => window.dg.shown());
  const started = Date.now();
  await page.mousePath('.dg-main canvas.dg-image', size.width / 2 - 60, size.height * 0.85,
                       Array.from({ length: 120 }, (_, i) => [i + 1, 0]));
  await page.run([]);
  const frames = (await page.evaluate(() => window.dg.shown())) - before;
  return (frames / ((Date.now() - started) / 1000)).toFixed(0);
}

const server = await serve(resolve(siteDir));
const rows = new Map(programs.map(({ name }) => [name, {}]));
for (const engine of engines) {
  const running = engine === 'chromium' ? await chromiumEngine(server.url) : await launchEngine(engine, server.url);
  try {
    for (const { name, actions } of programs) {
      const page = await running.newPage();
      try {
        await page.goto(`${name}.html`);
        const warm = [], trip = [];
        for (let n = 0; n < 10; n++) {
          const started = Date.now();
          const printed = await page.run(actions);
          if (printed.length > 0) throw new Error(`${name}: ${printed.join('; ')}`);
          if (n >= 5) warm.push(Date.now() - started);
        }
        for (let n = 0; n < 5; n++) {
          const started = Date.now();
          await page.run([]);
          trip.push(Date.now() - started);
        }
        const row = rows.get(name);
        row[engine] = { warm: Math.max(0, Math.min(...warm) - Math.min(...trip)), fps: {} };
        if (turning.has(name))
          for (const mode of modes) {
            await page.clickText('.dg-menubar .dg-menu-title', 'View');
            await page.clickText('.dg-menu:not([hidden]) > .dg-menu-item', mode);
            await page.run(actions);
            row[engine].fps[mode] = await dragFps(page);
          }
      } finally {
        await page.close();
      }
    }
  } finally {
    await running.close();
  }
}
server.close();
console.log(['program'.padEnd(20), ...engines.map((e) => `${e} warm ms / fps all, dashed, removed`.padStart(36))].join(' '));
for (const [name, row] of rows) {
  const cells = engines.map((e) => {
    const r = row[e];
    const fps = turning.has(name) ? modes.map((m) => r.fps[m]).join(', ') : '';
    return `${String(r.warm).padStart(4)} ms ${fps.padStart(14)}`.padStart(36);
  });
  console.log([name.padEnd(20), ...cells].join(' '));
}
