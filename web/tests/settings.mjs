// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A panel's settings in the browser, through the page's real File menu:
// links and files saved and opened again keep every field and the picture,
// the examples draw the desktop's pictures, what cannot be used shows the
// desktop's error texts and changes nothing, and the menu speaks the
// desktop's Czech.
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { readdirSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { desktopPicture } from './desktop.mjs';
import { differences, openPage } from './browser.mjs';

// The largest settings file the reader takes (settings/core/Settings.h).
const maxFileBytes = 1024 * 1024;

// Every control's state on the page: field texts, radio buttons, track bars.
const panelState = (page) => page.page.evaluate(() => {
  const state = {};
  for (const el of document.querySelectorAll('.dg-form [id]')) {
    if (el.matches('input.dg-edit, input.dg-track')) state[el.id] = el.value;
    else if (el.matches('.dg-radio')) state[el.id] = el.querySelector('input').checked;
  }
  return state;
});

// Waits until the drawings and commands queued so far have run.
const settled = (page) => page.run([]);

function samePanel(expected, actual, what) {
  const a = JSON.stringify(expected), b = JSON.stringify(actual);
  if (a !== b) throw new Error(`${what}: the panel holds ${b}, expected ${a}`);
}

async function samePicture(expected, page, what) {
  const found = differences(expected, await page.bitmap());
  if (found.length > 0) throw new Error(`${what}: ${found.length} pixels differ, first at ${found[0]}`);
}

// Waits until the panel shows the state (a file is read and sent by the
// page before the module applies it).
async function awaitPanel(page, expected, what) {
  const until = Date.now() + 10000;
  for (;;) {
    await settled(page);
    const state = await panelState(page);
    if (Object.entries(expected).every(([id, value]) => state[id] === value)) return;
    if (Date.now() > until) samePanel(expected, state, what);
    await page.page.waitForTimeout(50);
  }
}

// Chooses a command of the File menu by mouse: the caption of each level.
async function menu(page, ...path) {
  await page.page.locator('.dg-menubar .dg-menu-title').first().click();
  for (const caption of path)
    await page.page.locator(`.dg-menu:visible > .dg-menu-item:text-is("${caption}")`).click();
}

// The View menu's items clicked in turn.
async function viewMenu(page, ...items) {
  for (const item of items) {
    await page.page.locator('.dg-menubar .dg-menu-title', { hasText: 'View' }).click();
    await page.page.locator(`.dg-menu:visible > .dg-menu-item:text-is("${item}")`).click();
  }
}

// "Open settings..." with a file: {name, buffer}.
async function openFile(page, file) {
  const [chooser] = await Promise.all([page.page.waitForEvent('filechooser'),
                                       menu(page, 'Open settings...')]);
  await chooser.setFiles({ name: file.name, mimeType: 'application/json', buffer: file.buffer });
}

async function saveFile(page) {
  const [download] = await Promise.all([page.page.waitForEvent('download'),
                                        menu(page, 'Save settings as...')]);
  return { name: download.suggestedFilename(), buffer: await readFile(await download.path()) };
}

// The link that "Copy link" wrote to the clipboard (the cases run side by
// side, and the browser's clipboard is one for them all).
async function copyLink(page) {
  await menu(page, 'Copy link');
  await page.page.waitForFunction(() => window.copiedLink !== undefined);
  return page.page.evaluate(() => window.copiedLink);
}

const clipboard = {
  contextOptions: { permissions: ['clipboard-read', 'clipboard-write'] },
  prepare: (page) => page.addInitScript(() => {
    const write = navigator.clipboard.writeText.bind(navigator.clipboard);
    navigator.clipboard.writeText = (text) => write(text).then(() => { window.copiedLink = text; });
  }),
};

// The error box: its text, after which OK closes it.
async function errorBox(page) {
  const dialog = page.page.locator('dialog.dg-error');
  await dialog.waitFor();
  const text = await dialog.locator('.dg-error-text').textContent();
  await dialog.locator('button').click();
  await dialog.waitFor({ state: 'detached' });
  return text;
}

// Programs of each family, each brought to a state of its own before the
// round trips: an example opened or a field typed, View menu items chosen
// (the link and the file keep them too), then drawn.
const roundTrips = [
  { program: 'NormalCuboid', example: '02-turned-slab.json' },
  { program: 'NormalRelief', example: '04-ripple.json', view: ['Hidden lines dashed', 'Contour'] },
  { program: 'ObliqueCuboid', example: '01-cavalier.json' },
  { program: 'TriangleTurn', typed: ['EditAlfa=35', 'leave:EditAlfa'] },
  // Its example chooses the contour and hidden lines removed.
  { program: 'MongeSheet', example: '04-turned-torus.json' },
];

function roundTripCases() {
  return roundTrips.map(({ program, example: file, typed = [], view = [] }) => ({
    name: `${program}: a link and a file keep the fields and the picture`,
    run: async ({ browser, site, source }) => {
      const first = await openPage(browser, site, `${program}.html`, clipboard);
      const example = file && JSON.parse(readFileSync(join(source, 'examples', program, file), 'utf8'));
      let link, saved, state, picture;
      try {
        if (example) {
          await menu(first, 'Examples', example.title);
          await awaitPanel(first, example.fields, 'the example');
        }
        await viewMenu(first, ...view);
        await first.run([...typed, 'press:Start_Button']);
        state = await panelState(first);
        picture = await first.bitmap();
        link = await copyLink(first);
        saved = await saveFile(first);
      } finally {
        await first.close();
      }
      if (!link.startsWith(`${site}${program}.html#settings=`) || !link.endsWith('&draw'))
        throw new Error(`the link is ${link.slice(0, 80)}...`);
      // The link fills a fresh page and draws before the page is ready.
      const linked = await openPage(browser, site, link.slice(site.length), { reuse: true });
      try {
        samePanel(state, await panelState(linked), 'the link');
        await samePicture(picture, linked, 'the link');
      } finally {
        await linked.close();
      }
      // The file opens in a fresh page, as the desktop writes it.
      const document = JSON.parse(saved.buffer.toString('utf8'));
      if (saved.name !== `${program}.json` || document.program !== program)
        throw new Error(`saved ${saved.name} for ${document.program}`);
      if (example && (document.title !== example.title || document.description !== example.description ||
                      document.title_cs !== example.title_cs ||
                      document.description_cs !== example.description_cs))
        throw new Error(`the saved title is "${document.title}" ("${document.title_cs}")`);
      if (view.includes('Contour') && document.choices?.Contour !== 1)
        throw new Error(`the saved choices are ${JSON.stringify(document.choices)}`);
      const opened = await openPage(browser, site, `${program}.html`, { reuse: true });
      try {
        await openFile(opened, saved);
        await awaitPanel(opened, state, 'the file');
        await opened.run(['press:Start_Button']);
        await samePicture(picture, opened, 'the file');
      } finally {
        await opened.close();
      }
    },
  }));
}

// An example chosen in the Examples menu by mouse, keys or touch: its
// fields, then the desktop's picture after the program's own actions.
const exampleCases = [
  { program: 'NormalSheet', file: '03-moebius-strip.json', by: 'mouse' },
  { program: 'NormalCuboid', file: '02-turned-slab.json', by: 'keys' },
  { program: 'GlobeCuboid', file: '03-far-away.json', by: 'touch' },
];

function programActions(source, program) {
  const line = readFileSync(join(source, 'packaging/programs.txt'), 'utf8').split('\n')
    .find((l) => l.startsWith(`${program}|`));
  return line.split('|')[1].split(' ').filter(Boolean);
}

function chooseExampleCases() {
  return exampleCases.map(({ program, file, by }) => ({
    name: `${program}: the Examples menu by ${by} draws the desktop's picture`,
    run: async ({ browser, site, source, snapshot }) => {
      const path = join(source, 'examples', program, file);
      const example = JSON.parse(readFileSync(path, 'utf8'));
      const actions = programActions(source, program);
      const expected = desktopPicture(snapshot, program, [`open:${path}`, ...actions]);
      const page = await openPage(browser, site, `${program}.html`,
                                  { contextOptions: by === 'touch' ? { hasTouch: true } : {} });
      try {
        if (by === 'mouse') {
          await menu(page, 'Examples', example.title);
        } else if (by === 'touch') {
          await page.page.tap('.dg-menubar .dg-menu-title >> nth=0');
          await page.page.tap('.dg-menu:visible > .dg-menu-item:text-is("Examples")');
          await page.page.tap(`.dg-menu:visible > .dg-menu-item:text-is("${example.title}")`);
        } else {
          // F10 marks the first command; the examples are third.
          const list = JSON.parse(await (await fetch(`${site}examples/${program}/index.json`)).text());
          const index = list.findIndex((e) => e.file === file);
          await page.page.focus('#EditAlfa');
          await page.page.keyboard.press('F10');
          await page.page.keyboard.press('ArrowDown');
          await page.page.keyboard.press('ArrowDown');
          await page.page.keyboard.press('ArrowRight');
          for (let i = 0; i < index; i++) await page.page.keyboard.press('ArrowDown');
          await page.page.keyboard.press('Enter');
        }
        await awaitPanel(page, example.fields, 'the example');
        await page.run(actions);
        const found = differences(await expected, await page.bitmap());
        if (found.length > 0)
          throw new Error(`${found.length} pixels differ from the desktop's, first at ${found[0]}`);
      } finally {
        await page.close();
      }
    },
  }));
}

// What cannot be used, as a file opened and as a link followed: the error
// box with the desktop's text, and the panel and picture as they were. The
// documents are NormalSphere's unless they say otherwise.
const hostile = [
  { name: 'too-large.json', text: ' '.repeat(maxFileBytes + 1) },
  { name: 'bad-json.json', text: '{"program": "NormalSphere", "format": 1, "fields": {' },
  { name: 'other-program.json', text: '{"program": "NormalCuboid", "format": 1}' },
  { name: 'format-99.json', text: '{"program": "NormalSphere", "format": 99}' },
  { name: 'deep.json',
    text: `{"program": "NormalSphere", "format": 1, "fields": ${'['.repeat(100000)}${']'.repeat(100000)}}` },
  { name: 'unknown-field.json', text: '{"program": "NormalSphere", "format": 1, "fields": {"NoSuchField": "1"}}' },
];

const base64url = (text) => Buffer.from(text, 'utf8').toString('base64url');

// The desktop's messages for the hostile files, opened by the snapshot tool.
async function desktopMessages(snapshot) {
  const dir = await mkdtemp(join(tmpdir(), 'dg-hostile-'));
  try {
    const messages = new Map();
    for (const file of hostile) {
      await writeFile(join(dir, file.name), file.text);
      const printed = await desktopPicture(snapshot, 'NormalSphere', [`open:${join(dir, file.name)}`]);
      messages.set(file.name, printed.lines.filter((l) => l.startsWith('error: ')).map((l) => l.slice(7)));
    }
    return messages;
  } finally {
    await rm(dir, { recursive: true, force: true });
  }
}

let messages = null;
const hostileMessages = (snapshot) => (messages ??= desktopMessages(snapshot));

function hostileFileCases() {
  return [
    {
      name: 'NormalSphere: files that cannot be used give the desktop\'s error texts and change nothing',
      prepare: ({ snapshot }) => { hostileMessages(snapshot).catch(() => {}); },
      run: async ({ browser, site, snapshot }) => {
        const expected = await hostileMessages(snapshot);
        const page = await openPage(browser, site, 'NormalSphere.html', { reuse: true });
        try {
          await page.run(['EditAlfa=40', 'press:Start_Button']);
          const state = await panelState(page);
          const picture = await page.bitmap();
          for (const file of hostile) {
            await openFile(page, { name: file.name, buffer: Buffer.from(file.text, 'utf8') });
            const text = await errorBox(page);
            const desktopText = expected.get(file.name);
            if (desktopText.length !== 1 || text !== desktopText[0])
              throw new Error(`${file.name}: the box says "${text}", the desktop "${desktopText.join('; ')}"`);
            await settled(page);
            samePanel(state, await panelState(page), file.name);
            await samePicture(picture, page, file.name);
          }
        } finally {
          await page.close();
        }
      },
    },
  ];
}

// The links of the hostile documents, and two that the link reader itself
// refuses; each opens a page of its own.
function hostileLinkCases() {
  const tooLong = 'settings=' + 'A'.repeat(Math.ceil(maxFileBytes * 4 / 3) + 6) + '&draw';
  const links = [
    ...hostile.filter((f) => f.name !== 'too-large.json').map((f) => ({
      name: f.name, fragment: `settings=${base64url(f.text)}&draw`, file: f.name })),
    { name: 'too long', fragment: tooLong,
      text: 'The link is too long: it holds more than the largest settings file (1 MiB).' },
    { name: 'not base64url', fragment: 'settings=e30*&draw', text: 'The settings in the link are damaged.' },
  ];
  let created = null;
  const asCreated = async (browser, site) => {
    const plain = await openPage(browser, site, 'NormalSphere.html', { reuse: true });
    try {
      return { state: await panelState(plain), picture: await plain.bitmap() };
    } finally {
      await plain.close();
    }
  };
  return links.map((link) => ({
    name: `NormalSphere: a link (${link.name}) gives an error box and leaves the panel as created`,
    prepare: ({ snapshot }) => { hostileMessages(snapshot).catch(() => {}); },
    run: async ({ browser, site, snapshot }) => {
      const expected = link.text ?? (await hostileMessages(snapshot)).get(link.file)[0];
      created ??= asCreated(browser, site);
      const { state, picture } = await created;
      // The fragment is put in place as the page starts: a navigation to an
      // address of a megabyte and more is slow to get through the browser.
      const page = await openPage(browser, site, 'NormalSphere.html', {
        wait: false,
        prepare: (p) => p.addInitScript((fragment) => window.history.replaceState(null, '', `#${fragment}`),
                                        link.fragment),
      });
      try {
        const text = await errorBox(page);
        if (text !== expected) throw new Error(`the box says "${text}", expected "${expected}"`);
        await page.page.evaluate(() => window.dg.ready);
        samePanel(state, await panelState(page), link.name);
        await samePicture(picture, page, link.name);
      } finally {
        await page.close();
      }
    },
  }));
}

function htmlCases() {
  return [
    {
      name: 'NormalSphere: titles with HTML from a link, a dropped file and the examples\' list stay text',
      run: async ({ browser, site }) => {
        const title = '<img src="x" onerror="window.injected = 1"><b>bold</b>';
        const document = JSON.stringify({ program: 'NormalSphere', format: 1, title, description: title,
                                          fields: { EditAlfa: '33' } });
        const list = [{ file: '01-from-above.json', title, description: title }];
        const page = await openPage(browser, site, `NormalSphere.html#settings=${base64url(document)}`, {
          prepare: (p) => p.route('**/examples/NormalSphere/index.json',
                                  (route) => route.fulfill({ json: list })),
        });
        try {
          const alfa = await page.page.inputValue('#EditAlfa');
          if (alfa !== '33') throw new Error(`the link's field is ${alfa}`);
          await page.page.locator('.dg-menubar .dg-menu-title').first().click();
          await page.page.locator('.dg-menu:visible > .dg-menu-item:text-is("Examples")').click();
          const shown = await page.page.locator('.dg-submenu .dg-menu-item').first().textContent();
          if (shown !== title) throw new Error(`the example's title is shown as "${shown}"`);
          await page.page.keyboard.press('Escape');
          // The file dropped onto the panel this time.
          await page.run(['reset:']);
          await page.page.evaluate((text) => {
            const data = new DataTransfer();
            data.items.add(new File([text], 'html.json', { type: 'application/json' }));
            const panel = document.querySelector('.dg-menubar').parentNode;
            for (const type of ['dragenter', 'dragover', 'drop'])
              panel.dispatchEvent(new DragEvent(type, { dataTransfer: data, bubbles: true, cancelable: true }));
          }, document);
          await awaitPanel(page, { EditAlfa: '33' }, 'the dropped file');
          const saved = await saveFile(page);
          if (JSON.parse(saved.buffer.toString('utf8')).title !== title)
            throw new Error('the title was not kept as it was');
          const injected = await page.page.evaluate(() =>
            [window.injected, document.querySelectorAll('.dg-form img, .dg-menubar img, .dg-menubar b').length]);
          if (injected[0] !== undefined || injected[1] !== 0) throw new Error('a title became HTML');
        } finally {
          await page.close();
        }
      },
    },
  ];
}

// The captions of a context in Czech: the desktop's, from its catalogue.
function czechCaptions(source, name = 'SettingsMenu') {
  const ts = readFileSync(join(source, 'translations/descriptive-geometry_cs.ts'), 'utf8');
  const context = ts.split('<context>').find((c) => c.includes(`<name>${name}</name>`));
  const entity = (s) => s.replace(/&amp;/g, '&').replace(/&apos;/g, "'").replace(/&quot;/g, '"');
  const czech = new Map();
  for (const [, from, to] of context.matchAll(/<source>(.*?)<\/source>\s*(?:<extracomment>.*?<\/extracomment>\s*)?<translation>(.*?)<\/translation>/g))
    czech.set(entity(from), entity(to).replace(/&/g, ''));
  return czech;
}

function otherCases() {
  return [
    {
      name: 'the File, View and Help menus speak the desktop\'s Czech',
      run: async ({ browser, site, source }) => {
        const czech = czechCaptions(source);
        const help = czechCaptions(source, 'Help');
        const view = czechCaptions(source, 'ViewMenu');
        const page = await openPage(browser, site, 'NormalSphere.html?lang=cs', { reuse: true });
        try {
          const shown = await page.page.evaluate(() => ({
            titles: [...document.querySelectorAll('.dg-menu-title')].map((e) => e.textContent),
            items: [...document.querySelectorAll('.dg-menubar > .dg-menu > .dg-menu-item')].map((e) => e.textContent),
          }));
          const expected = {
            titles: [czech.get('&File'), view.get('&View'), help.get('&Help')],
            items: [czech.get('&Open settings...'), czech.get('&Save settings as...'), czech.get('&Examples'),
                    czech.get('Copy link'), czech.get('Reset to &defaults'), czech.get('&Quit'),
                    view.get('All lines'), view.get('Hidden lines dashed'), view.get('Hidden lines removed'),
                    view.get('Contour'), view.get('Axes'), view.get('Fit to window'), help.get('&About')],
          };
          if (JSON.stringify(shown) !== JSON.stringify(expected))
            throw new Error(`the menu says ${JSON.stringify(shown)}, the desktop ${JSON.stringify(expected)}`);
        } finally {
          await page.close();
        }
      },
    },
    {
      name: 'TriangleMirror: where the clipboard is refused, the link is shown to copy from',
      run: async ({ browser, site }) => {
        const page = await openPage(browser, site, 'TriangleMirror.html', {
          prepare: (p) => p.addInitScript(() => {
            navigator.clipboard.writeText = () => Promise.reject(new DOMException('refused', 'NotAllowedError'));
          }),
        });
        try {
          await page.run(['EditA1=12', 'leave:EditA1']);
          await menu(page, 'Copy link');
          const link = await page.page.locator('.dg-link input').inputValue();
          const [address, fragment] = link.split('#settings=');
          const document = JSON.parse(Buffer.from(fragment, 'base64url').toString('utf8'));
          if (address !== `${site}TriangleMirror.html` || document.program !== 'TriangleMirror' ||
              document.fields.EditA1 !== '12')
            throw new Error(`the box shows ${link.slice(0, 100)}...`);
        } finally {
          await page.close();
        }
      },
    },
    {
      name: 'CuboidSpin: Reset to defaults during a drawing, then Quit back to the list',
      run: async ({ browser, site }) => {
        const page = await openPage(browser, site, 'CuboidSpin.html', { reuse: true });
        try {
          const state = await panelState(page);
          // The slowest speed, so that the drawing outlasts the menu's clicks
          // on a loaded machine; the reset brings the speed bar back too.
          await page.run([`open:examples/CuboidSpin/02-cube-about-diagonal.json`, 'track:10']);
          await page.page.locator('section:has(#Start_Button) .dg-caption').click({ position: { x: 8, y: 8 } });
          await page.page.click('#Start_Button');
          // An empty run ends only when the drawing has ended: the reset
          // shows in the panel before that.
          let ended = false;
          const drawing = settled(page).then(() => { ended = true; });
          await menu(page, 'Reset to defaults');
          await page.page.waitForFunction((fields) => Object.entries(fields).every(([id, value]) => {
            const el = document.getElementById(id);
            return typeof value === 'boolean' ? el.querySelector('input').checked === value : el.value === value;
          }), state);
          if (ended) throw new Error('the drawing had ended before the reset');
          await drawing;
          samePanel(state, await panelState(page), 'reset');
          await Promise.all([page.page.waitForURL(/index\.html$/), menu(page, 'Quit')]);
        } finally {
          await page.close();
        }
      },
    },
  ];
}

// The Czech page lists every program's examples by their Czech titles, with
// their Czech descriptions as tips, in the order of their files.
async function czechExamples({ browser, site, source }) {
  const programs = readdirSync(join(source, 'examples'), { withFileTypes: true })
    .filter((e) => e.isDirectory()).map((e) => e.name).sort();
  for (const program of programs) {
    const files = readdirSync(join(source, 'examples', program)).filter((f) => f.endsWith('.json')).sort();
    const expected = files.map((f) => {
      const example = JSON.parse(readFileSync(join(source, 'examples', program, f), 'utf8'));
      return { title: example.title_cs, tip: example.description_cs };
    });
    const page = await openPage(browser, site, `${program}.html?lang=cs`, { reuse: true });
    try {
      await page.page.locator('.dg-menubar .dg-menu-title').first().click();
      await page.page.locator('.dg-menu:visible > .dg-menu-item:text-is("Příklady")').click();
      const shown = await page.page.locator('.dg-menu:visible').last().locator(':scope > .dg-menu-item')
        .evaluateAll((items) => items.map((item) => ({ title: item.textContent, tip: item.title })));
      if (JSON.stringify(shown) !== JSON.stringify(expected))
        throw new Error(`${program} lists ${JSON.stringify(shown)}, expected ${JSON.stringify(expected)}`);
    } finally {
      await page.close();
    }
  }
}

export function settingsCases() {
  return [{ name: 'every example has its Czech title in the Czech menus', run: czechExamples },
          ...roundTripCases(), ...chooseExampleCases(), ...hostileFileCases(), ...hostileLinkCases(),
          ...htmlCases(), ...otherCases()];
}
