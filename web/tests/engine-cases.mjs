// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a user does in Firefox and in WebKit where the engines differ most
// (typing, clicks and Enter, the menus, a file from the picker and one
// dropped, downloads, the clipboard, turning by mouse and by finger, Czech,
// the help window, the error box, hostile links and files, offline use),
// against the desktop's snapshot tool. The rest of the browser table runs in
// Chromium only.
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { differences } from './browser.mjs';
import { desktopPicture } from './desktop.mjs';
import { takeDownload } from './engines.mjs';
import { serve } from './server.mjs';

const check = (condition, message) => { if (!condition) throw new Error(message); };

async function samePicture(page, snapshot, program, actions, options) {
  const expected = await desktopPicture(snapshot, program, actions, options);
  const found = differences(expected, await page.bitmap());
  check(found.length === 0, `${found.length} pixels differ from the desktop's, first at ${found[0]}`);
  return expected;
}

const desktopErrors = (printed) => printed.lines.filter((l) => l.startsWith('error: ')).map((l) => l.slice(7));

// Waits until what the clicks started has ended: an empty run is taken
// only when the module is back in its message loop.
const settled = (page) => page.run([]);

// The error box's text, then OK.
async function errorBox(page) {
  await page.waitFor('dialog.dg-error');
  const text = await page.text('dialog.dg-error .dg-error-text');
  await page.click('dialog.dg-error button');
  await page.waitFor('dialog.dg-error', { gone: true });
  return text;
}

// A control of a panel that another window may lie over: its window is
// brought to the front by its caption bar first, where windows have one.
async function reveal(page, id) {
  const covered = await page.evaluate((control) => {
    const el = document.getElementById(control);
    el.scrollIntoView({ block: 'nearest' });
    const r = el.getBoundingClientRect();
    return document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2) !== el;
  }, id);
  if (covered) await page.click(`section.dg-form:has(#${id}) .dg-caption`);
}

async function press(page, id) {
  await reveal(page, id);
  await page.click(`#${id}`);
}

// A command of a menu of the menu bar, by mouse: the menu's title, then
// each level's caption.
async function menu(page, title, ...path) {
  await page.clickText('.dg-menubar .dg-menu-title', title);
  for (const caption of path) await page.clickText('.dg-menu:not([hidden]) > .dg-menu-item', caption);
}

// Records what the page wrote to the clipboard, in every engine: the
// engines' automation reads no clipboard back.
const recordClipboard = () => {
  window.dgCopied = [];
  const clipboard = navigator.clipboard;
  if (!clipboard) return;
  if (clipboard.writeText) {
    const writeText = clipboard.writeText.bind(clipboard);
    clipboard.writeText = (text) => writeText(text).then(() => { window.dgCopied.push(text); });
  }
  if (clipboard.write) {
    const write = clipboard.write.bind(clipboard);
    clipboard.write = (items) => write(items).then(() => { window.dgCopied.push('picture'); });
  }
};

const cases = [
  {
    name: 'typing and Start by click draw the desktop\'s picture',
    async run({ page, snapshot }) {
      await page.goto('NormalSphere.html');
      await page.fill('#EditAlfa', '45');
      await press(page, 'Start_Button');
      await settled(page);
      await samePicture(page, snapshot, 'NormalSphere', ['EditAlfa=45', 'press:Start_Button']);
    },
  },
  {
    name: 'Enter in a field draws the picture',
    async run({ page, snapshot }) {
      await page.goto('NormalCuboid.html');
      await page.fill('#EditAlfa', '40');
      await page.press('#EditAlfa', 'Enter');
      await settled(page);
      await samePicture(page, snapshot, 'NormalCuboid', ['EditAlfa=40', 'enter:EditAlfa']);
    },
  },
  {
    name: 'a bad number shows the error box with the desktop\'s text',
    async run({ page, snapshot }) {
      await page.goto('NormalSphere.html');
      await page.fill('#EditBeta', 'abc');
      await press(page, 'Start_Button');
      const shown = await errorBox(page);
      const expected = desktopErrors(await desktopPicture(snapshot, 'NormalSphere',
                                                          ['EditBeta=abc', 'press:Start_Button']));
      check(expected.length === 1 && shown === expected[0], `the box says "${shown}", the desktop "${expected}"`);
      await settled(page);
    },
  },
  ...['mouse', 'finger'].map((by) => ({
    name: `a drag by ${by} across the picture turns the view`,
    async run({ page, snapshot }) {
      await page.goto('NormalSheet.html');
      await page.run(['press:Start_Button']);
      await page.drag('.dg-main canvas.dg-image', 30, -12, { touch: by === 'finger' });
      await settled(page);
      const fields = ['print:EditAlfa', 'print:EditBeta'];
      const desktop = await samePicture(page, snapshot, 'NormalSheet',
                                        ['press:Start_Button', 'drag:30,-12', ...fields]);
      const shown = await page.run(fields);
      check(shown.join() === desktop.lines.join(), `the fields say ${shown}, the desktop ${desktop.lines}`);
    },
  })),
  {
    name: 'the View menu\'s choice draws hidden lines removed and carries the check mark',
    async run({ page, snapshot }) {
      await page.goto('NormalCuboid.html');
      await menu(page, 'View', 'Hidden lines removed');
      await page.run(['press:Start_Button']);
      await samePicture(page, snapshot, 'NormalCuboid', ['visibility:hidden', 'press:Start_Button']);
      const checked = await page.evaluate(() => Array.from(
        document.querySelectorAll('.dg-menu-item[aria-checked="true"]'), (el) => el.textContent));
      check(checked.join() === 'Hidden lines removed', `checked: ${checked}`);
    },
  },
  {
    name: 'the Czech interface has the desktop\'s captions and error texts',
    async run({ page, snapshot }) {
      await page.goto('NormalSphere.html?lang=cs');
      const listed = await desktopPicture(snapshot, 'NormalSphere', ['list:'], { language: 'cs' });
      for (const line of listed.lines) {
        const [kind, name, ...words] = line.split(' ');
        if (kind !== 'label' && kind !== 'button') continue;
        const shown = await page.text(`#${name}`);
        check(shown === words.join(' '), `${name} says "${shown}", the desktop "${words.join(' ')}"`);
      }
      await page.fill('#EditBeta', 'abc');
      await press(page, 'Start_Button');
      const shown = await errorBox(page);
      const expected = desktopErrors(await desktopPicture(snapshot, 'NormalSphere',
                                                          ['EditBeta=abc', 'press:Start_Button'],
                                                          { language: 'cs' }));
      check(shown === expected[0], `the box says "${shown}", the desktop "${expected}"`);
      await settled(page);
    },
  },
  {
    name: 'the formula help window opens by F1 and closes by Escape, the field keeping the focus',
    async run({ page }) {
      await page.goto('NormalSheet.html');
      await reveal(page, 'EditRovZ');
      await page.fill('#EditRovZ', 's/2');
      await page.press('#EditRovZ', 'F1');
      await page.waitFor('dialog.dg-formulas');
      await page.press(null, 'Escape');
      await page.waitFor('dialog.dg-formulas', { gone: true });
      const state = await page.evaluate(() =>
        ({ focus: document.activeElement.id, text: document.getElementById('EditRovZ').value }));
      check(state.focus === 'EditRovZ' && state.text === 's/2', `after the help: ${JSON.stringify(state)}`);
    },
  },
  {
    name: 'a settings file from the picker and one dropped onto the panel open as on the desktop',
    async run({ page, snapshot, source }) {
      const example = join(source, 'examples/NormalSphere');
      const dir = await mkdtemp(join(tmpdir(), 'dg-engine-'));
      try {
        await page.goto('NormalSphere.html');
        const file = join(dir, 'tilted.json');
        await writeFile(file, JSON.stringify({ program: 'NormalSphere', format: 1,
                                               fields: { EditAlfa: '70', EditBeta: '10' } }));
        await page.chooseFile(() => menu(page, 'File', 'Open settings...'), file);
        await settled(page);
        await page.run(['press:Start_Button']);
        await samePicture(page, snapshot, 'NormalSphere', [`open:${file}`, 'press:Start_Button']);
        // The same settings dropped, after the fields were changed.
        await page.run(['EditAlfa=1']);
        await page.evaluate((text) => {
          const transfer = new DataTransfer();
          transfer.items.add(new File([text], 'dropped.json', { type: 'application/json' }));
          const panel = document.querySelector('section.dg-form:has(#Start_Button)');
          for (const type of ['dragenter', 'dragover', 'drop'])
            panel.dispatchEvent(new DragEvent(type, { bubbles: true, cancelable: true, dataTransfer: transfer }));
        }, JSON.stringify({ program: 'NormalSphere', format: 1, fields: { EditAlfa: '70', EditBeta: '10' } }));
        await settled(page);
        const fields = await page.run(['print:EditAlfa', 'print:EditBeta']);
        check(fields.join() === 'EditAlfa=70,EditBeta=10', `after the drop: ${fields}`);
        void example;
      } finally {
        await rm(dir, { recursive: true, force: true });
      }
    },
  },
  {
    name: 'Save settings as and Save picture arrive as downloads',
    async run({ page, engine }) {
      await page.goto('NormalSphere.html');
      await page.run(['EditAlfa=35', 'press:Start_Button']);
      await menu(page, 'File', 'Save settings as...');
      const saved = JSON.parse((await takeDownload(engine, 'NormalSphere.json')).toString('utf8'));
      check(saved.program === 'NormalSphere' && saved.fields.EditAlfa === '35',
            `the saved settings: ${JSON.stringify(saved)}`);
      await page.contextClick('.dg-main canvas.dg-image');
      await page.click('.dg-popup [data-command="0"]');
      await page.click('.dg-popup [data-command="6"]');
      const png = await takeDownload(engine, 'NormalSphere.png');
      check(png.subarray(1, 4).toString('latin1') === 'PNG' && png.readUInt32BE(16) === 500 &&
            png.readUInt32BE(20) === 500, 'the picture saved is no 500x500 PNG');
    },
  },
  {
    name: 'Copy link gives the link, by the clipboard or in the box where it is refused',
    async run({ page, snapshot }) {
      await page.goto('NormalSphere.html');
      await page.evaluate(recordClipboard);
      await page.run(['EditAlfa=35', 'press:Start_Button']);
      await menu(page, 'File', 'Copy link');
      let link = null;
      for (let i = 0; i < 100 && !link; i++) {
        link = await page.evaluate(() => window.dgCopied[0] ||
          (document.querySelector('.dg-link input') || {}).value || null);
        if (!link) await new Promise((resolve) => setTimeout(resolve, 50));
      }
      check(link && link.includes('NormalSphere.html#settings='), `the link: ${link}`);
      // Away first: a new fragment alone would only reload the page.
      await page.gotoUrl('about:blank');
      await page.goto(`NormalSphere.html${link.slice(link.indexOf('#'))}`);
      await samePicture(page, snapshot, 'NormalSphere', ['EditAlfa=35', 'press:Start_Button']);
    },
  },
  {
    name: 'Copy picture copies it, or says why not, and the page goes on',
    async run({ page }) {
      await page.goto('NormalSphere.html');
      await page.evaluate(recordClipboard);
      await page.run(['press:Start_Button']);
      await page.contextClick('.dg-main canvas.dg-image');
      await page.click('.dg-popup [data-command="1"]');
      await settled(page);
      const fields = await page.run(['print:EditAlfa']);
      check(fields.join() === 'EditAlfa=30', `the page after the copy: ${fields}`);
    },
  },
  {
    name: 'where the clipboard and a script\'s download are refused, the page says so and offers them',
    async run({ page, engine }) {
      await page.goto('NormalSphere.html');
      // First, before any input: a download that a script starts with no
      // gesture of the user's, as one after an await, is offered as a link,
      // which a tap saves.
      const direct = await page.evaluate(() => {
        const item = Array.from(document.querySelectorAll('.dg-menu-item'))
          .find((el) => el.textContent === 'Save settings as...');
        // Firefox's WebDriver runs a script as the user's gesture, and
        // Firefox takes a late download anyway.
        const gesture = !navigator.userActivation || navigator.userActivation.isActive ||
          !/AppleWebKit/.test(navigator.userAgent);
        item.click();
        return gesture;
      });
      if (!direct) {
        await page.waitFor('.dg-offer a[download="NormalSphere.json"]');
        await page.click('.dg-offer a[download="NormalSphere.json"]');
        await page.waitFor('.dg-offer', { gone: true });
      }
      const saved = JSON.parse((await takeDownload(engine, 'NormalSphere.json')).toString('utf8'));
      check(saved.program === 'NormalSphere', `the file offered: ${JSON.stringify(saved)}`);
      await page.evaluate(() => {
        const refuse = () => Promise.reject(new DOMException('refused', 'NotAllowedError'));
        if (navigator.clipboard) {
          navigator.clipboard.writeText = refuse;
          navigator.clipboard.write = refuse;
        }
      });
      await page.run(['press:Start_Button']);
      await page.contextClick('.dg-main canvas.dg-image');
      await page.click('.dg-popup [data-command="1"]');
      await page.waitFor('.dg-offer');
      const said = await page.text('.dg-offer p');
      check(said.includes('Save picture...'), `after a refused copy of the picture: "${said}"`);
      await page.click('.dg-offer .dg-close');
      await menu(page, 'File', 'Copy link');
      await page.waitFor('.dg-link input');
      const link = await page.evaluate(() => document.querySelector('.dg-link input').value);
      check(link.includes('NormalSphere.html#settings='), `the link box holds "${link}"`);
      await page.click('.dg-link .dg-close');
    },
  },
  {
    name: 'a hostile link and a hostile file give error boxes and change nothing',
    async run({ page, snapshot }) {
      const dir = await mkdtemp(join(tmpdir(), 'dg-engine-'));
      try {
        await page.goto('NormalSphere.html#settings=e30*&draw', { wait: false });
        check(await errorBox(page) === 'The settings in the link are damaged.', 'the damaged link');
        await page.evaluate(() => window.dg.ready);
        const file = join(dir, 'bad-json.json');
        const text = '{"program": "NormalSphere", "format": 1, "fields": {';
        await writeFile(file, text);
        const expected = desktopErrors(await desktopPicture(snapshot, 'NormalSphere', [`open:${file}`]));
        await page.chooseFile(() => menu(page, 'File', 'Open settings...'), file);
        const shown = await errorBox(page);
        check(shown === expected[0], `the box says "${shown}", the desktop "${expected}"`);
        const fields = await page.run(['print:EditAlfa', 'print:EditBeta']);
        check(fields.join() === 'EditAlfa=30,EditBeta=20', `the fields after: ${fields}`);
      } finally {
        await rm(dir, { recursive: true, force: true });
      }
    },
  },
  {
    name: 'a program page opens and draws offline after a first visit',
    fresh: true,
    async run({ page, snapshot, siteDir, engine }) {
      // A server of its own, whose going offline the other cases do not see.
      const own = await serve(siteDir);
      try {
        await page.gotoUrl(own.url + 'index.html');
        const stored = await page.evaluate(() => Promise.race([
          navigator.serviceWorker.ready.then(() => true),
          new Promise((resolve) => setTimeout(() => resolve(false), 20000))]));
        check(stored, `no service worker in ${engine.name} within 20 s`);
        own.setOffline(true);
        await page.gotoUrl(own.url + 'NormalRelief.html?lang=cs');
        await page.evaluate(() => window.dg.ready);
        await page.run(['press:Start_Button']);
        await samePicture(page, snapshot, 'NormalRelief', ['press:Start_Button']);
      } finally {
        own.close();
      }
    },
  },
];

export function engineCases(engines) {
  return engines.flatMap((engine) => cases.map((c) => ({
    name: `[${engine}] ${c.name}`,
    engine,
    run: async (context) => {
      const running = context.engines[engine];
      const page = await running.newPage({ fresh: c.fresh });
      try {
        await c.run({ ...context, page, engine: running });
        const faults = await page.faults();
        check(faults.length === 0, faults.join('; '));
      } finally {
        await page.close();
      }
    },
  })));
}
