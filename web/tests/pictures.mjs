// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every program's default picture and every example, drawn in the browser
// and by the desktop's snapshot tool: the same bitmap, byte for byte. The
// browser draws its own glyphs, so where a picture has texts (the
// triangles' axis labels) their boxes are left out.
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { desktopPictures } from './desktop.mjs';
import { differences, openPage } from './browser.mjs';

function programs(source) {
  return readFileSync(join(source, 'packaging/programs.txt'), 'utf8')
    .split('\n')
    .filter((line) => line && !line.startsWith('#'))
    .map((line) => {
      const [name, actions] = line.split('|');
      return { name, actions: actions.split(' ').filter(Boolean) };
    });
}

// A text's box, as wide as any font of the two could draw it.
export function textBoxes(lines) {
  return lines
    .filter((line) => line.startsWith('text '))
    .map((line) => {
      const [, x, y, ...words] = line.split(' ');
      const text = words.join(' ');
      return { x: Number(x) - 2, y: Number(y) - 2, width: 9 * text.length + 6, height: 18 };
    });
}

// Every program's default picture and examples in Chromium (`browser`)
// and in each engine named, against one desktop picture per case: one
// snapshot process per program draws all of its cases; they all start at
// once, two processes at a time, ahead of the browser's cases.
export function pictureCases(source, engines = []) {
  const cases = [];
  for (const { name, actions } of programs(source)) {
    cases.push({ name: `${name} default picture`, program: name, actions });
    let files = [];
    try {
      files = readdirSync(join(source, 'examples', name)).filter((f) => f.endsWith('.json')).sort();
    } catch {}
    for (const file of files)
      cases.push({ name: `${name} example ${file}`, program: name, actions,
                   file: `examples/${name}/${file}` });
  }
  const batches = new Map();
  const lanes = [Promise.resolve(), Promise.resolve()];
  let lane = 0;
  const desktop = (c, root, snapshot) => {
    if (!batches.has(c.program)) {
      const mine = cases.filter((d) => d.program === c.program);
      const runs = mine.map((d) => [...(d.file ? [`open:${join(root, d.file)}`] : []), ...d.actions]);
      const turn = lanes[lane];
      const batch = turn.then(() => desktopPictures(snapshot, c.program, runs))
        .then((pictures) => new Map(mine.map((d, i) => [d, pictures[i]])));
      lanes[lane] = batch.catch(() => {});
      lane = (lane + 1) % lanes.length;
      batches.set(c.program, batch);
    }
    return batches.get(c.program).then((pictures) => pictures.get(c));
  };
  const compare = async (c, page, expected) => {
    const printed = await page.run([...(c.file ? [`open:${c.file}`] : []), ...c.actions, 'texts:']);
    const errors = printed.filter((line) => !line.startsWith('text '));
    if (errors.length > 0) throw new Error(`the browser printed ${errors.join('; ')}`);
    const found = differences(await expected, await page.bitmap(), textBoxes(printed));
    if (found.length > 0)
      throw new Error(`${found.length} pixels differ from the desktop's, first at ${found[0]}`);
  };
  const inChromium = cases.map((c) => ({
    name: c.name,
    prepare: ({ source: root, snapshot }) => { desktop(c, root, snapshot).catch(() => {}); },
    run: async ({ browser, site, source: root, snapshot }) => {
      const expected = desktop(c, root, snapshot);
      // Awaited below; a failure of the page before that must not leave its
      // rejection unhandled, which would end node.
      expected.catch(() => {});
      const page = await openPage(browser, site, `${c.program}.html`, { reuse: true });
      try {
        await compare(c, page, expected);
      } finally {
        await page.close();
      }
    },
  }));
  const inEngines = engines.flatMap((engine) => cases.map((c) => ({
    name: `[${engine}] ${c.name}`,
    engine,
    run: async ({ engines: running, source: root, snapshot }) => {
      const expected = desktop(c, root, snapshot);
      expected.catch(() => {});
      const page = await running[engine].newPage();
      try {
        await page.goto(`${c.program}.html`);
        await compare(c, page, expected);
        const faults = await page.faults();
        if (faults.length > 0) throw new Error(faults.join('; '));
      } finally {
        await page.close();
      }
    },
  })));
  return [...inChromium, ...inEngines];
}
