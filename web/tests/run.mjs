// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The web edition's tests: node run.mjs SITE_DIR SOURCE_DIR SNAPSHOT [FILTER]
// serves the built site on 127.0.0.1, drives its pages in Debian's
// Chromium, compares them with the desktop's snapshot tool, and ends with
// status 1 when a case fails. Two cases run at a time: a case mostly
// waits, on the browser, the snapshot tool or an animation, yet Chromium
// works for every page at once. On two processors four at a time took
// longer than two (194 s against 164 s) and a quarter more processor time
// (377 against 305 s), and one at a time 185 s and 275 s.
import { resolve } from 'node:path';
import { accessCases } from './access.mjs';
import { launch } from './browser.mjs';
import { engineCases } from './engine-cases.mjs';
import { kEngines, launchEngine } from './engines.mjs';
import { helpCases } from './help.mjs';
import { layoutCases } from './layout.mjs';
import { paneCases } from './pane.mjs';
import { pictureCommandCases } from './picture.mjs';
import { pictureCases } from './pictures.mjs';
import { scenarioCases } from './scenarios.mjs';
import { serve } from './server.mjs';
import { settingsCases } from './settings.mjs';
import { touchCases } from './touch.mjs';

const [siteDir, sourceDir, snapshot, filter] = process.argv.slice(2);
if (!snapshot) {
  console.error('usage: node run.mjs SITE_DIR SOURCE_DIR SNAPSHOT [FILTER]');
  process.exit(2);
}
const source = resolve(sourceDir);
// DG_ENGINES names the engines beside Chromium (all by default, "none").
const engines = (process.env.DG_ENGINES ?? kEngines.join(' ')).split(/[ ,]+/).filter((e) => kEngines.includes(e));
const cases = [...pictureCases(source, engines), ...scenarioCases(source), ...pictureCommandCases(),
               ...settingsCases(source), ...helpCases(), ...layoutCases(),
               ...touchCases(), ...paneCases(), ...accessCases(source), ...engineCases(engines)]
  .filter((c) => !filter || c.name.includes(filter));

const server = await serve(resolve(siteDir));
const browser = await launch();
// axe-core's incomplete results (what it could not decide), for the record.
const incomplete = new Set();
const running = {};
for (const engine of engines)
  if (cases.some((c) => c.engine === engine)) running[engine] = await launchEngine(engine, server.url);
const context = { browser, engines: running, site: server.url, siteDir: resolve(siteDir), source,
                  snapshot: resolve(snapshot), incomplete };
// What a case can make ready before it runs (the desktop's pictures).
for (const c of cases) if (c.prepare) c.prepare(context);
const failed = [];
// Chromium's cases two at a time; each other engine's in a lane of its own,
// one page at a time, beside them.
async function worker(queue) {
  while (queue.length > 0) {
    const c = queue.shift();
    const started = Date.now();
    try {
      await c.run(context);
      console.log(`ok ${c.name} (${Date.now() - started} ms)`);
    } catch (error) {
      failed.push(c.name);
      console.log(`FAIL ${c.name}: ${error.message}`);
    }
  }
}
const chromiumCases = cases.filter((c) => !c.engine);
try {
  await Promise.all([...Array.from({ length: 2 }, () => worker(chromiumCases)),
                     ...Object.keys(running).map((e) => worker(cases.filter((c) => c.engine === e)))]);
} finally {
  await browser.close();
  for (const engine of Object.values(running)) await engine.close();
  server.close();
}
if (incomplete.size > 0) console.log(`axe-core left undecided: ${[...incomplete].sort().join(', ')}`);
console.log(`${cases.length - failed.length} of ${cases.length} cases passed`);
process.exit(failed.length > 0 ? 1 : 0);
