// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a user does on a program page, through its real controls (typing,
// clicks, Enter, the error box, a drag, a second Start, Exit), against what
// the desktop's snapshot tool shows for the same actions.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { desktopPicture } from './desktop.mjs';
import { differences, openPage } from './browser.mjs';
import { textBoxes } from './pictures.mjs';

async function samePicture(page, snapshot, program, actions, boxes = []) {
  const expected = await desktopPicture(snapshot, program, actions);
  const found = differences(expected, await page.bitmap(), boxes);
  if (found.length > 0)
    throw new Error(`${found.length} pixels differ from the desktop's, first at ${found[0]}`);
  return expected;
}

// Clicks a control of a panel, bringing the panel to the front first by
// its caption, as the view window may lie over its buttons.
async function clickControl(page, id) {
  await page.page.locator(`section:has(#${id}) .dg-caption`).click({ position: { x: 8, y: 8 } });
  await page.page.click(`#${id}`);
}

// Waits until the drawings started by the clicks have ended: an empty run
// is taken only when the module is back in its message loop.
const settled = (page) => page.run([]);

// The error box that the page shows, with the text of the desktop's for the
// same actions; OK closes it.
async function desktopsErrorBox(page, snapshot, program, actions) {
  const dialog = page.page.locator('dialog.dg-error');
  await dialog.waitFor();
  const desktop = await desktopPicture(snapshot, program, actions);
  const expected = desktop.lines.filter((l) => l.startsWith('error: ')).map((l) => l.slice(7));
  const shown = await dialog.locator('.dg-error-text').textContent();
  if (expected.length !== 1 || shown !== expected[0])
    throw new Error(`the box says "${shown}", the desktop "${expected.join('; ')}"`);
  await dialog.locator('button').click();
  await dialog.waitFor({ state: 'detached' });
}

const scenarios = [
  {
    name: 'Enter in a field draws the picture',
    program: 'NormalSphere',
    async run({ page, snapshot }) {
      await page.page.fill('#EditAlfa', '45');
      await page.page.press('#EditAlfa', 'Enter');
      await settled(page);
      await samePicture(page, snapshot, 'NormalSphere', ['EditAlfa=45', 'enter:EditAlfa']);
    },
  },
  {
    name: 'a bad number shows the error box with the desktop\'s text',
    program: 'NormalSphere',
    async run({ page, snapshot }) {
      await page.page.fill('#EditBeta', 'abc');
      await clickControl(page, 'Start_Button');
      await desktopsErrorBox(page, snapshot, 'NormalSphere', ['EditBeta=abc', 'press:Start_Button']);
      await settled(page);
    },
  },
  {
    name: 'a second Start during a drawing wins',
    program: 'PerspectiveSheet',
    async run({ page, snapshot }) {
      await clickControl(page, 'Start_Button');
      await page.page.click('#Start_Button');
      await settled(page);
      await samePicture(page, snapshot, 'PerspectiveSheet', ['press:Start_Button']);
    },
  },
  {
    name: 'a drag across the picture turns the view',
    program: 'NormalSheet',
    async run({ page, snapshot }) {
      await clickControl(page, 'Start_Button');
      await settled(page);
      const box = await page.page.locator('.dg-main canvas.dg-image').boundingBox();
      const x = box.x + 200, y = box.y + 200;
      await page.page.mouse.move(x, y);
      await page.page.mouse.down();
      await page.page.mouse.move(x + 30, y - 12, { steps: 1 });
      await page.page.mouse.up();
      await settled(page);
      const fields = ['print:EditAlfa', 'print:EditBeta'];
      const desktop = await samePicture(page, snapshot, 'NormalSheet',
                                        ['press:Start_Button', 'drag:30,-12', ...fields]);
      const shown = await page.run(fields);
      if (shown.join() !== desktop.lines.join())
        throw new Error(`the fields say ${shown.join(', ')}, the desktop ${desktop.lines.join(', ')}`);
    },
  },
  {
    name: 'the panel and the picture are panes of the page: a drag on a caption bar moves neither',
    program: 'NormalSheet',
    async run({ page }) {
      const panes = page.page.locator('section.dg-form');
      const before = await panes.evaluateAll((all) => all.map((f) => f.getBoundingClientRect().toJSON()));
      const bar = await page.page.locator('section.dg-form:has(#Start_Button) .dg-caption').boundingBox();
      await page.page.mouse.move(bar.x + 40, bar.y + 8);
      await page.page.mouse.down();
      await page.page.mouse.move(bar.x + 65, bar.y + 23, { steps: 3 });
      await page.page.mouse.up();
      const after = await panes.evaluateAll((all) => all.map((f) => f.getBoundingClientRect().toJSON()));
      if (JSON.stringify(after) !== JSON.stringify(before))
        throw new Error(`the panes moved from ${JSON.stringify(before)} to ${JSON.stringify(after)}`);
      const [a, b] = after;
      if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
        throw new Error(`the panes overlap: ${JSON.stringify(after)}`);
    },
  },
  {
    name: 'the Czech interface has the desktop\'s Czech captions and error texts',
    program: 'NormalSphere',
    page: 'NormalSphere.html?lang=cs',
    async run({ page, snapshot }) {
      const listed = await desktopPicture(snapshot, 'NormalSphere', ['list:'], { language: 'cs' });
      for (const line of listed.lines) {
        const [kind, name, ...words] = line.split(' ');
        if (kind !== 'label' && kind !== 'button') continue;
        const shown = await page.page.locator(`#${name}`).textContent();
        if (shown !== words.join(' '))
          throw new Error(`${name} says "${shown}", the desktop "${words.join(' ')}"`);
      }
      await page.page.fill('#EditBeta', 'abc');
      await clickControl(page, 'Start_Button');
      const dialog = page.page.locator('dialog.dg-error');
      await dialog.waitFor();
      const desktop = await desktopPicture(snapshot, 'NormalSphere', ['EditBeta=abc', 'press:Start_Button'],
                                           { language: 'cs' });
      const expected = desktop.lines.filter((l) => l.startsWith('error: ')).map((l) => l.slice(7));
      const shown = await dialog.locator('.dg-error-text').textContent();
      const caption = await dialog.locator('.dg-caption').textContent();
      if (shown !== expected[0] || caption !== 'Chyba')
        throw new Error(`the box "${caption}" says "${shown}", the desktop "${expected.join('; ')}"`);
      await dialog.locator('button').click();
      const footer = (await page.page.locator('.dg-footer p:visible').allTextContents()).join(' ');
      if (footer !== 'Licence: GNU GPL verze 3 nebo pozdější · Na tento program se nevztahuje žádná záruka.')
        throw new Error(`the page's footer says "${footer}"`);
    },
  },
  ...['en', 'cs'].map((language) => ({
    name: `a field left says in ${language} how it reads what was typed, as the desktop does`,
    program: 'NormalRelief',
    page: `NormalRelief.html?lang=${language}`,
    async run({ page, snapshot }) {
      const typed = [['EditBoundX1', '-1,5'], ['EditX1', '2.5 '], ['EditRov', 'sin(x)^2+t'],
                     ['EditBoundY2', '2'], ['EditRov', 'x²+y²']];
      for (const [field, text] of typed) {
        await page.page.fill(`#${field}`, text);
        await page.page.press(`#${field}`, 'Tab');
        await settled(page);
        const desktop = await desktopPicture(snapshot, 'NormalRelief',
                                             [`${field}=${text}`, `leave:${field}`, `hint:${field}`],
                                             { language });
        const expected = desktop.lines.find((l) => l.startsWith(`hint ${field}: `))
          .slice(`hint ${field}: `.length);
        // The hint is the field's description, in an element of its own.
        const shown = await page.page.locator(`#${field}`).evaluate((el) => {
          const ids = (el.getAttribute('aria-describedby') || '').split(' ').filter(Boolean);
          const hint = ids.map((id) => document.getElementById(id))
            .find((e) => e && e.classList.contains('dg-hint'));
          return { hint: hint ? hint.textContent : '', value: el.value };
        });
        if (shown.hint !== expected || shown.value !== text)
          throw new Error(`${field} "${text}" shows "${shown.hint}" and holds "${shown.value}", ` +
                          `the desktop "${expected}"`);
        if (text !== '2' && !expected) throw new Error(`no hint for ${field} "${text}"`);
      }
    },
  })),
  {
    name: 'after a formula\'s error box its field has the focus, the rejected character selected',
    program: 'PerspectiveSheet',
    async run({ page, snapshot }) {
      await page.page.fill('#EditRovY', '2\u00b7sin(s)');
      await page.page.press('#EditRovY', 'Tab');
      await clickControl(page, 'Start_Button');
      await desktopsErrorBox(page, snapshot, 'PerspectiveSheet',
                             ['EditRovY=2\u00b7sin(s)', 'press:Start_Button']);
      await settled(page);
      const focus = await page.page.evaluate(() => {
        const el = document.activeElement;
        const hint = document.getElementById(`dg-hint-${el.dgId}`);
        return { id: el.id, from: el.selectionStart, to: el.selectionEnd,
                 hint: hint && hint.style.visibility !== 'hidden' ? hint.textContent : '' };
      });
      // Beside it, its hint says what was found.
      if (focus.id !== 'EditRovY' || focus.from !== 1 || focus.to !== 2 ||
          focus.hint !== '"\u00b7" is not in the formula language: write *.')
        throw new Error(`the focus is on ${JSON.stringify(focus)}`);
    },
  },
  ...[['en', 'View', 'Fit to window'], ['cs', 'Zobrazení', 'Přizpůsobit oknu']].map(
    ([language, view, item]) => ({
      name: `the View menu's "${item}" types the desktop's scale fields and draws its picture`,
      program: 'NormalRelief',
      page: `NormalRelief.html?lang=${language}`,
      async run({ page, snapshot }) {
        await page.run(['EditRov=x^2+y^2', 'leave:EditRov', 'press:Start_Button']);
        await page.page.locator('.dg-menubar .dg-menu-title', { hasText: view }).click();
        await page.page.locator('.dg-menu:visible > .dg-menu-item', { hasText: item }).click();
        await settled(page);
        const fields = ['EditX1', 'EditX2', 'EditY1', 'EditY2'];
        const actions = ['EditRov=x^2+y^2', 'leave:EditRov', 'press:Start_Button', 'fit:',
                         ...fields.map((f) => `print:${f}`)];
        const desktop = await samePicture(page, snapshot, 'NormalRelief', actions);
        const printed = await page.run(fields.map((f) => `print:${f}`));
        const expected = desktop.lines.filter((l) => fields.some((f) => l.startsWith(`${f}=`)));
        if (JSON.stringify(printed) !== JSON.stringify(expected) || expected.length !== 4)
          throw new Error(`the fields hold ${JSON.stringify(printed)}, the desktop's ${JSON.stringify(expected)}`);
      },
    })),
  // Fit to window from the View menu by mouse, in a box and
  // a triangle program: the desktop's fields and picture.
  ...[['GlobeCuboid', []], ['TriangleTurn', ['option:Labels']]].map(([program, before]) => ({
    name: `"Fit to window" types the desktop's scale fields`,
    program,
    async run({ page, snapshot }) {
      if (before.length) {
        await page.page.locator('.dg-menubar .dg-menu-title', { hasText: 'View' }).click();
        await page.page.locator('.dg-menu:visible > .dg-menu-item', { hasText: 'Labels' }).click();
        await settled(page);
      }
      await page.run(['press:Start_Button']);
      await page.page.locator('.dg-menubar .dg-menu-title', { hasText: 'View' }).click();
      await page.page.locator('.dg-menu:visible > .dg-menu-item', { hasText: 'Fit to window' }).click();
      await settled(page);
      const fields = ['EditX1', 'EditX2', 'EditY1', 'EditY2'];
      const printed = await page.run([...fields.map((f) => `print:${f}`), 'texts:']);
      const desktop = await desktopPicture(snapshot, program, [...before, 'press:Start_Button', 'fit:',
                                                               ...fields.map((f) => `print:${f}`)]);
      const expected = desktop.lines.filter((l) => fields.some((f) => l.startsWith(`${f}=`)));
      const typed = printed.filter((l) => fields.some((f) => l.startsWith(`${f}=`)));
      if (JSON.stringify(typed) !== JSON.stringify(expected) || expected.length !== 4)
        throw new Error(`the fields hold ${JSON.stringify(typed)}, the desktop's ${JSON.stringify(expected)}`);
      const found = differences(desktop, await page.bitmap(), textBoxes(printed));
      if (found.length > 0)
        throw new Error(`${found.length} pixels differ from the desktop's, first at ${found[0]}`);
    },
  })),
  // A check item of the View menu, chosen by mouse: checked, and the picture
  // "Start" then draws has the desktop's lines and the texts named.
  ...[['NormalSheet', 'Axes', 'draws the desktop\'s axes under the surface', ['x', 'y', 'z']],
      ['NormalCuboid', 'Labels', 'letters the vertices as on the desktop',
       ['A', 'B', 'C', 'D', "A'", "B'", "C'", "D'"]],
      ['TriangleMirror', 'Labels', 'names the triangles and the axis as on the desktop',
       ['A', 'B', 'C', "A'", "B'", "C'", 'P', 'Q']]].map(([program, option, does, texts]) => ({
    name: `the View menu's "${option}" ${does}`,
    program,
    async run({ page, snapshot }) {
      const item = page.page.locator('.dg-menu-item', { hasText: option });
      await page.page.locator('.dg-menubar .dg-menu-title', { hasText: 'View' }).click();
      await page.page.locator('.dg-menu:visible > .dg-menu-item', { hasText: option }).click();
      await settled(page);
      if ((await item.getAttribute('role')) !== 'menuitemcheckbox' ||
          (await item.getAttribute('aria-checked')) !== 'true')
        throw new Error(`"${option}" is not checked`);
      const printed = await page.run(['press:Start_Button', 'texts:']);
      const shown = printed.filter((l) => l.startsWith('text ')).map((l) => l.split(' ').slice(3).join(' '));
      if (JSON.stringify(shown.slice(-texts.length)) !== JSON.stringify(texts))
        throw new Error(`the picture's texts: ${JSON.stringify(printed)}`);
      const expected = await desktopPicture(snapshot, program, [`option:${option}`, 'press:Start_Button']);
      const found = differences(expected, await page.bitmap(), textBoxes(printed));
      if (found.length > 0)
        throw new Error(`${found.length} pixels differ from the desktop's, first at ${found[0]}`);
    },
  })),
  {
    name: 'the test hook refuses what it cannot apply, and the page goes on',
    program: 'NormalCuboid',
    async run({ page, snapshot }) {
      for (const actions of [[{ open: 'x' }], [{ open: 'x', text: 1 }], [7], ['nonsense'],
                             ['press:NoSuchButton'], ['track:x']]) {
        const printed = await page.run(actions);
        if (printed.length !== 1 || !printed[0].startsWith('failed: '))
          throw new Error(`${JSON.stringify(actions)} printed ${JSON.stringify(printed)}`);
      }
      await page.run(['press:Start_Button']);
      await samePicture(page, snapshot, 'NormalCuboid', ['press:Start_Button']);
    },
  },
  {
    name: 'Exit goes back to the list of programs',
    program: 'NormalCuboid',
    async run({ page }) {
      await Promise.all([page.page.waitForURL(/index\.html$/), page.page.click('#Exit_Button')]);
    },
  },
];

// The list of programs: every program of the table, its picture and page
// there, and nothing outside the site asked for.
async function listOfPrograms({ browser, site, source }) {
  const page = await openPage(browser, site, 'index.html', { wait: false });
  try {
    const names = readFileSync(join(source, 'packaging/programs.txt'), 'utf8').split('\n')
      .filter((l) => l && !l.startsWith('#')).map((l) => l.split('|')[0]);
    for (const name of names) {
      const link = page.page.locator(`a[href="${name}.html"]`);
      if ((await link.count()) !== 1) throw new Error(`no link to ${name}.html`);
      const loaded = await link.locator('img').evaluate((img) => img.complete && img.naturalWidth > 0);
      if (!loaded) throw new Error(`${name}'s picture did not load`);
    }
    const footer = await page.page.locator('.dg-footer').textContent();
    for (const line of ['Licence: GNU GPL version 3 or later', 'This program comes with absolutely no warranty.',
                        'Licence: GNU GPL verze 3 nebo pozdější'])
      if (!footer.includes(line)) throw new Error(`the list's footer lacks "${line}"`);
  } finally {
    await page.close();
  }
}

// Offline use: after a first visit the service worker answers for the site,
// so a program page opens and draws without a network; every page names its
// manifest, whose icon is there too.
async function offlineUse({ browser, site, snapshot }) {
  const page = await openPage(browser, site, 'index.html', { wait: false, serviceWorkers: true });
  try {
    const stored = await page.page.evaluate(() => Promise.race([
      navigator.serviceWorker.ready.then(() => true),
      new Promise((resolve) => setTimeout(() => resolve(false), 20000))]));
    if (!stored) throw new Error('no service worker within 20 s');
    await page.context.setOffline(true);
    await page.page.goto(site + 'NormalRelief.html?lang=cs');
    await page.page.evaluate(() => window.dg.ready);
    await page.run(['press:Start_Button']);
    await samePicture(page, snapshot, 'NormalRelief', ['press:Start_Button']);
    const manifest = await page.page.evaluate(async () => {
      const address = document.querySelector('link[rel="manifest"]').href;
      const read = await (await fetch(address)).json();
      const icon = await fetch(new URL(read.icons[0].src, address));
      return { start: read.start_url, icon: icon.ok && icon.headers.get('content-type') };
    });
    if (manifest.start !== 'NormalRelief.html' || manifest.icon !== 'image/png')
      throw new Error(`the manifest offline: ${JSON.stringify(manifest)}`);
  } finally {
    await page.close();
  }
}

// "About" from the Help menu, by mouse: the desktop's About text, in the
// page's language, as text; OK closes it.
function aboutCase(language) {
  return {
    name: `NormalSphere: About in ${language} is the desktop's`,
    run: async ({ browser, site, snapshot }) => {
      const page = await openPage(browser, site, `NormalSphere.html?lang=${language}`);
      try {
        const desktop = await desktopPicture(snapshot, 'NormalSphere', ['about:'], { language });
        await page.page.locator('.dg-menubar .dg-menu-title').last().click();
        await page.page.locator('.dg-menu:visible > .dg-menu-item').first().click();
        const box = page.page.locator('dialog.dg-about');
        await box.waitFor();
        const shown = await box.locator('.dg-error-text').textContent();
        const caption = await box.locator('.dg-caption').textContent();
        const expected = desktop.lines.join('\n');
        const title = language === 'cs' ? 'O programu NormalSphere' : 'About NormalSphere';
        if (shown !== expected || caption !== title)
          throw new Error(`"${caption}" says "${shown}", the desktop "${expected}"`);
        await box.locator('button').click();
        await box.waitFor({ state: 'detached' });
        await page.run(['press:Start_Button']);
        await samePicture(page, snapshot, 'NormalSphere', ['press:Start_Button']);
      } finally {
        await page.close();
      }
    },
  };
}

// The View menu: a mode chosen by mouse draws the desktop's picture in
// that mode and carries the check mark.
async function viewMenu({ browser, site, snapshot }) {
  const page = await openPage(browser, site, 'NormalCuboid.html');
  try {
    const checked = () => page.page.locator('.dg-menu-item[aria-checked="true"]').allTextContents();
    if (JSON.stringify(await checked()) !== '["All lines"]')
      throw new Error(`checked at first: ${JSON.stringify(await checked())}`);
    await page.page.locator('.dg-menubar .dg-menu-title', { hasText: 'View' }).click();
    await page.page.locator('.dg-menu:visible > .dg-menu-item', { hasText: 'Hidden lines removed' }).click();
    await page.run(['press:Start_Button']);
    await samePicture(page, snapshot, 'NormalCuboid', ['visibility:hidden', 'press:Start_Button']);
    if (JSON.stringify(await checked()) !== '["Hidden lines removed"]')
      throw new Error(`checked after the choice: ${JSON.stringify(await checked())}`);
  } finally {
    await page.close();
  }
}

// Surfaces with hidden lines dashed or removed, chosen in the View menu,
// drawn and turned as on the desktop: the browser's projections run in
// pairs of doubles, and so do its hidden-line tests, with binary128 where
// the pairs cannot tell. With contour, "Contour" is checked too: its tracing
// runs in binary128 and pairs there, and must find the desktop's points.
const kHiddenPictures = [
  { program: 'PerspectiveSheet', item: 'Hidden lines dashed', mode: 'dashed', then: ['drag:30,10'] },
  { program: 'NormalSheet', item: 'Hidden lines removed', mode: 'hidden', then: ['drag:-40,-25'] },
  { program: 'PerspectiveRelief', item: 'Hidden lines dashed', mode: 'dashed', then: ['drag:25,-30'] },
  { program: 'NormalRelief', item: 'Hidden lines removed', mode: 'hidden', then: ['drag:-20,15'] },
  { program: 'NormalSphere', item: 'Hidden lines dashed', mode: 'dashed', then: [] },
  { program: 'PerspectiveCuboid', item: 'Hidden lines dashed', mode: 'dashed', then: ['drag:35,20'] },
  { program: 'GlobeCuboid', item: 'Hidden lines removed', mode: 'hidden', then: ['drag:-30,10'] },
  { program: 'NormalSheet', item: 'Hidden lines removed', mode: 'hidden', contour: true, then: ['drag:30,10'] },
  { program: 'PerspectiveSheet', item: 'Hidden lines dashed', mode: 'dashed', contour: true, then: [] },
  { program: 'ObliqueRelief', item: 'All lines', mode: 'all', contour: true, then: [] },
  { program: 'ObliqueSheet', item: 'Hidden lines removed', mode: 'hidden', contour: true, then: [] },
  { program: 'PerspectiveRelief', item: 'Hidden lines dashed', mode: 'dashed', contour: true, then: ['drag:25,-10'] },
  { program: 'NormalSphere', item: 'Hidden lines removed', mode: 'hidden', contour: true, then: ['drag:-20,15'] },
  // The Monge sheets with their check boxes set first through the hook; their
  // texts are the browser's font's, so their boxes are left out.
  { program: 'MongeSheet', item: 'Hidden lines removed', mode: 'hidden', contour: true,
    first: ['check:CheckSideView'], then: [] },
  { program: 'MongeRelief', item: 'Hidden lines dashed', mode: 'dashed', contour: true,
    first: ['check:CheckSideView', 'check:CheckRightHanded'], then: [] },
];

function hiddenPictureCase({ program, item, mode, contour, first = [], then }) {
  return {
    name: `${program}: ${item.toLowerCase()}${contour ? ' with the contour' : ''}` +
          `${first.length ? `, ${first.join(' ')}` : ''}, drawn${then.length ? ' and turned' : ''}`,
    run: async ({ browser, site, snapshot }) => {
      const page = await openPage(browser, site, `${program}.html`);
      try {
        const choose = async (entry) => {
          await page.page.locator('.dg-menubar .dg-menu-title', { hasText: 'View' }).click();
          await page.page.locator('.dg-menu:visible > .dg-menu-item', { hasText: entry }).click();
        };
        await choose(item);
        if (contour) await choose('Contour');
        await page.run([...first, 'press:Start_Button', ...then]);
        const contourActions = contour ? ['contour:on'] : [];
        const boxes = first.length ? textBoxes(await page.run(['texts:'])) : [];
        await samePicture(page, snapshot, program,
                          [`visibility:${mode}`, ...contourActions, ...first, 'press:Start_Button', ...then],
                          boxes);
        const checked = await page.page.locator('.dg-menu-item[aria-checked="true"]').allTextContents();
        const expected = [item, ...(contour ? ['Contour'] : [])];
        if (JSON.stringify(checked) !== JSON.stringify(expected))
          throw new Error(`checked: ${JSON.stringify(checked)}, not ${JSON.stringify(expected)}`);
      } finally {
        await page.close();
      }
    },
  };
}

export function scenarioCases() {
  const pages = scenarios.map((s) => ({
    name: `${s.program}: ${s.name}`,
    run: async ({ browser, site, snapshot }) => {
      const page = await openPage(browser, site, s.page || `${s.program}.html`, { reuse: true });
      try {
        await s.run({ page, snapshot });
      } finally {
        await page.close();
      }
    },
  }));
  return [{ name: 'the list of programs', run: listOfPrograms },
          { name: 'a program page offline after a first visit', run: offlineUse },
          aboutCase('en'), aboutCase('cs'),
          { name: 'NormalCuboid: the View menu\'s modes of hidden lines', run: viewMenu },
          ...kHiddenPictures.map(hiddenPictureCase), ...pages];
}
