// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The web edition's figures, per program page: what it transfers
// (gzipped, the module included), the time from navigation to a usable
// panel served locally, its default picture's drawing time against the
// desktop's snapshot tool (the first drawing of a page, while the browser
// still compiles the module's code, the next ones, and the fastest of a page
// that has drawn a few times, once the engine runs its optimised code, less
// the test hook's round trip without actions), and, for the views
// that turn, the frames shown per second while the picture is dragged, with
// all lines, with hidden lines dashed and with them removed. Prints a table;
// asserts nothing. FILTER, a regular expression, keeps the programs it finds.
//   node bench/web_bench.mjs SITE_DIR SOURCE_DIR SNAPSHOT [FILTER]
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launch, openPage } from '../web/tests/browser.mjs';
import { serve } from '../web/tests/server.mjs';

const [siteDir, sourceDir, snapshot] = process.argv.slice(2, 5).map((a) => resolve(a));
const only = new RegExp(process.argv[5] || '');
const turning = new Set(['PerspectiveSheet', 'NormalSheet', 'PerspectiveRelief', 'NormalRelief',
  'NormalSphere', 'PerspectiveCuboid', 'GlobeCuboid',
  'NormalCuboid', 'NormalCuboidAlt']);
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];

function desktopMs(program, actions) {
  // The process drawing n times and not at all: the difference is n drawings
  // (enough of them that the start of a process, which varies by several
  // milliseconds, does not show).
  const env = { ...process.env, QT_QPA_PLATFORM: 'offscreen' };
  const time = (args) => {
    const started = process.hrtime.bigint();
    execFileSync(snapshot, [program, ...args], { env, stdio: 'ignore' });
    return Number(process.hrtime.bigint() - started) / 1e6;
  };
  const n = actions.length > 2 || program === 'CuboidSpin' || program === 'hyperboloid' ? 1 : 40;
  const repeated = Array.from({ length: n }, () => actions).flat();
  // The fastest of five runs each: the machine's other work only adds time.
  const fastest = (args) => Math.min(...[0, 1, 2, 3, 4].map(() => time(args)));
  return Math.max(0.1, (fastest(repeated) - fastest([])) / n);
}

const programs = readFileSync(join(sourceDir, 'packaging/programs.txt'), 'utf8').split('\n')
  .filter((l) => l && !l.startsWith('#')).map((l) => {
    const [name, actions] = l.split('|');
    return { name, actions: actions.split(' ') };
  }).filter(({ name }) => only.test(name));
const shared = ['dg.js', 'dg.wasm', 'hook.js', 'style.css']
  .reduce((sum, f) => sum + gzipSync(readFileSync(join(siteDir, f)), { level: 9 }).length, 0);

// Frames shown per second while the picture is dragged 120 pixels, from a
// point low in the picture that the panel does not cover.
async function dragFps(page) {
  const box = await page.page.locator('.dg-main canvas.dg-image').boundingBox();
  const x = box.x + box.width / 2 - 60, y = box.y + box.height * 0.85;
  const before = await page.page.evaluate(() => window.dg.shown());
  const t0 = Date.now();
  await page.page.mouse.move(x, y);
  await page.page.mouse.down();
  for (let step = 1; step <= 120; step++) await page.page.mouse.move(x + step, y);
  await page.page.mouse.up();
  await page.run([]);
  const frames = (await page.page.evaluate(() => window.dg.shown())) - before;
  return (frames / ((Date.now() - t0) / 1000)).toFixed(0);
}

const server = await serve(siteDir);
const browser = await launch();
console.log('program              KB gz  ready ms  first ms  draw ms  warm ms  hook ms' +
            '  desktop ms  ratio  warm ratio  drag fps  dashed fps  hidden fps');
for (const { name, actions } of programs) {
  const kb = (shared + gzipSync(readFileSync(join(siteDir, `${name}.html`))).length) / 1024;
  const ready = [], first = [], draw = [], warm = [], hook = [];
  let fps = '', dashedFps = '', hiddenFps = '';
  for (let i = 0; i < 3; i++) {
    const page = await openPage(browser, server.url, `${name}.html`);
    ready.push(await page.page.evaluate(() => performance.now()));
    let started = Date.now();
    await page.run(actions);
    first.push(Date.now() - started);
    started = Date.now();
    await page.run(actions);
    draw.push(Date.now() - started);
    if (i === 0) {
      for (let n = 0; n < 8; n++) {
        started = Date.now();
        await page.run(actions);
        if (n >= 3) warm.push(Date.now() - started);
      }
      for (let n = 0; n < 5; n++) {
        started = Date.now();
        await page.run([]);
        hook.push(Date.now() - started);
      }
    }
    if (i === 0 && turning.has(name)) {
      fps = await dragFps(page);
      // Again with hidden lines dashed, then removed, chosen in the View menu.
      const choose = async (item) => {
        await page.page.locator('.dg-menubar .dg-menu-title', { hasText: 'View' }).click();
        await page.page.locator('.dg-menu:visible > .dg-menu-item', { hasText: item }).click();
        await page.run(actions);
        return dragFps(page);
      };
      dashedFps = await choose('Hidden lines dashed');
      hiddenFps = await choose('Hidden lines removed');
    }
    await page.close();
  }
  const desktop = desktopMs(name, actions);
  const web = median(draw), warmed = Math.min(...warm), trip = Math.min(...hook);
  console.log(`${name.padEnd(20)} ${kb.toFixed(0).padStart(5)} ${median(ready).toFixed(0).padStart(9)}` +
              ` ${String(median(first)).padStart(9)} ${String(web).padStart(8)}` +
              ` ${String(warmed).padStart(8)} ${String(trip).padStart(8)} ${desktop.toFixed(1).padStart(11)}` +
              ` ${(web / desktop).toFixed(1).padStart(6)}` +
              ` ${(Math.max(0, warmed - trip) / desktop).toFixed(1).padStart(11)}` +
              ` ${fps.padStart(9)} ${dashedFps.padStart(11)} ${hiddenFps.padStart(11)}`);
}
await browser.close();
server.close();
