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
const cases = [...pictureCases(source), ...scenarioCases(source), ...pictureCommandCases(),
               ...settingsCases(source), ...helpCases(), ...layoutCases(),
               ...touchCases(), ...paneCases(), ...accessCases(source)]
  .filter((c) => !filter || c.name.includes(filter));

const server = await serve(resolve(siteDir));
const browser = await launch();
// axe-core's incomplete results (what it could not decide), for the record.
const incomplete = new Set();
const context = { browser, site: server.url, siteDir: resolve(siteDir), source, snapshot: resolve(snapshot),
                  incomplete };
// What a case can make ready before it runs (the desktop's pictures).
for (const c of cases) if (c.prepare) c.prepare(context);
const failed = [];
let next = 0;
async function worker() {
  while (next < cases.length) {
    const c = cases[next++];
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
try {
  await Promise.all(Array.from({ length: 2 }, worker));
} finally {
  await browser.close();
  server.close();
}
if (incomplete.size > 0) console.log(`axe-core left undecided: ${[...incomplete].sort().join(', ')}`);
console.log(`${cases.length - failed.length} of ${cases.length} cases passed`);
process.exit(failed.length > 0 ? 1 : 0);
