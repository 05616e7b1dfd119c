// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pages for keyboard and screen reader users: axe-core's WCAG 2.2 A
// and AA rules on the list and every program page in every state a user
// meets (no rule disabled, nothing excluded), in English and Czech; the
// whole of a panel driven by real keystrokes only; and the accessibility
// tree that Chromium gives a screen reader: the fields' names and
// descriptions, the picture's description and the live region.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { openPage } from './browser.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const tags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'];

function programNames(source) {
  return readFileSync(join(source, 'packaging', 'programs.txt'), 'utf8').split('\n')
    .filter((line) => line && !line.startsWith('#')).map((line) => line.split('|')[0]);
}

// The violations of the page as it stands, as lines; the incomplete
// results (what axe could not decide) are kept in `incomplete`.
async function audit(page, state, incomplete) {
  // Evaluated from outside the page: its policy allows no script from
  // elsewhere, and the test adds none to it.
  if (!(await page.evaluate(() => !!window.axe))) await page.evaluate(axeSource);
  const result = await page.evaluate(async ({ tags }) => {
    const r = await window.axe.run(document, { runOnly: { type: 'tag', values: tags } });
    const lines = (list) => list.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).slice(0, 4).join(', ')}`);
    return { violations: lines(r.violations), incomplete: r.incomplete.map((v) => v.id) };
  }, { tags });
  for (const id of result.incomplete) incomplete.add(id);
  return result.violations.map((v) => `${state}: ${v}`);
}

// Presses keys one after the other.
async function keys(page, ...list) {
  for (const key of list) await page.keyboard.press(key);
}

// What has the focus: its id, else (and for the menus) its text; and whether it shows (its
// centre hits it, nothing covers it).
function focused(page) {
  return page.evaluate(() => {
    const el = document.activeElement;
    if (!el || el === document.body) return { name: 'body', visible: false };
    const r = el.getBoundingClientRect();
    const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    const name = el.id && !el.id.startsWith('dg-menu') ? el.id : el.textContent.trim();
    return { name, visible: r.width > 0 && r.height > 0 && !!hit &&
             (hit === el || el.contains(hit)), role: el.getAttribute('role') };
  });
}

async function expectFocus(page, step, name) {
  const f = await focused(page);
  if (typeof name === 'string' ? f.name !== name : !name.test(f.name))
    throw new Error(`after ${step} the focus is on "${f.name}", expected "${name}"`);
  if (!f.visible) throw new Error(`after ${step} the focused "${f.name}" cannot be seen`);
  return f;
}

const waitForLive = (page, text) => page.waitForFunction(
  (t) => document.getElementById('dg-live').textContent.trim() === t, text);

// Every state of a program page that the checks go through, in order;
// each leaves the page as it found it.
function states(program) {
  return [
    ['loaded', async () => {}],
    ['drawn', async (page) => {
      // By its key: on the desktop's layout another window may cover it.
      await page.focus('#Start_Button');
      await keys(page, 'Enter');
      // Said once the drawing ends (an animation goes on: then not yet).
      await page.waitForFunction(() => document.getElementById('dg-live').textContent !== '', null,
                                 { timeout: 3000 }).catch(() => {});
    }],
    ['each menu and submenu open', async (page, check) => {
      const titles = await page.locator('.dg-menu-title').count();
      for (let n = 0; n < titles; n++) {
        await page.locator('.dg-menu-title').nth(n).click();
        await check(`menu ${n + 1} open`);
        const subs = page.locator('.dg-menu:visible > .dg-menu-item[aria-haspopup]:not([aria-disabled])');
        if (await subs.count() > 0) {
          await subs.first().click();
          await check(`menu ${n + 1}'s submenu open`);
        }
        await keys(page, 'Escape', 'Escape');
      }
    }],
    ['the picture menu', async (page, check) => {
      await page.locator('canvas.dg-image').first().focus();
      await keys(page, 'Shift+F10');
      await check('the picture menu open');
      await keys(page, 'Enter');
      await check('the picture menu\'s formats open');
      await keys(page, 'Escape', 'Escape');
    }],
    ['the formula help', async (page, check) => {
      if (await page.locator('.dg-menu-item[aria-keyshortcuts="F1"]').count() === 0) return;
      await page.locator('.dg-edit').first().focus();
      await keys(page, 'F1');
      await page.locator('dialog.dg-formulas').waitFor({ timeout: 5000 });
      await check('the formula help open');
      await keys(page, 'Escape');
    }],
    ['an error box', async (page, check) => {
      // A file that is no settings file: every panel's File menu opens one.
      await page.locator('.dg-menu-title').first().click();
      const [chooser] = await Promise.all([
        page.waitForEvent('filechooser'),
        page.locator('.dg-menu:visible > .dg-menu-item').first().click()]);
      await chooser.setFiles({ name: 'bad.json', mimeType: 'application/json', buffer: Buffer.from('{') });
      await page.locator('dialog.dg-error').waitFor({ timeout: 5000 });
      await check('an error box open');
      await page.locator('dialog.dg-error button').click();
    }],
    ['About', async (page, check) => {
      await page.locator('.dg-menu-title').last().click();
      await page.locator('.dg-menu:visible > .dg-menu-item').last().click();
      await page.locator('dialog.dg-about').waitFor({ timeout: 5000 });
      await check('About open');
      await keys(page, 'Escape');
    }],
    ['the link box', async (page, check) => {
      await page.locator('.dg-menu-title').first().click();
      await page.locator('.dg-menu:visible > .dg-menu-item[role="menuitem"]', { hasText: /link|odkaz/i }).click();
      await page.locator('.dg-link').waitFor({ timeout: 5000 });
      await check('the link box open');
      await keys(page, 'Escape');
    }],
    ['a zoomed picture', async (page, check) => {
      await page.locator('canvas.dg-image').first().focus();
      await keys(page, 'Control+=');
      await page.waitForTimeout(200);
      await check('a zoomed picture');
      await keys(page, 'Control+0');
    }],
  ];
}

const refuseClipboard = (p) => p.addInitScript(() => {
  navigator.clipboard.writeText = () => Promise.reject(new DOMException('refused', 'NotAllowedError'));
});

function axeCases(source) {
  const cases = [];
  for (const language of ['en', 'cs']) {
    cases.push({
      name: `the list of programs in ${language} breaks no WCAG 2.2 AA rule that axe-core checks`,
      run: async ({ browser, site, incomplete }) => {
        const page = await openPage(browser, site, `index.html?lang=${language}`, { wait: false, reuse: true });
        try {
          await page.page.waitForLoadState('load');
          const found = await audit(page.page, 'the list', incomplete);
          if (found.length) throw new Error(found.join('; '));
        } finally {
          await page.close();
        }
      },
    });
    for (const program of programNames(source))
      cases.push({
        name: `${program} in ${language}: no WCAG 2.2 AA violation in any state`,
        run: async ({ browser, site, incomplete }) => {
          const page = await openPage(browser, site, `${program}.html?lang=${language}`,
                                      { prepare: refuseClipboard });
          try {
            const found = [];
            const check = async (state) => found.push(...await audit(page.page, state, incomplete));
            for (const [state, reach] of states(program)) {
              try {
                await reach(page.page, check);
              } catch (error) {
                throw new Error(`${state}: ${error.message.split('\n')[0]}`);
              }
              if (state === 'loaded' || state === 'drawn') await check(state);
            }
            if (found.length) throw new Error(found.join('; '));
          } finally {
            await page.close();
          }
        },
      });
  }
  return cases;
}

// The panel by keys alone: the skip link, the menus (every item reached,
// submenus, View's choice, About), the picture's menu, turning, drawing and
// an error box; after each step the focus is where it belongs and shows.
function keyboardCase() {
  return {
    name: 'PerspectiveSheet: every menu item, the picture commands, turning, drawing and an error box by real keys',
    run: async ({ browser, site }) => {
      const opened = await openPage(browser, site, 'PerspectiveSheet.html', { prepare: refuseClipboard });
      const page = opened.page;
      try {
        await keys(page, 'Tab');
        await expectFocus(page, 'the first Tab', 'Skip to the picture');
        await keys(page, 'Enter');
        await expectFocus(page, 'the skip link', 'dg-picture');
        // Turning by keys changes the angle the panel shows.
        const before = await page.inputValue('#EditAlfa');
        await keys(page, 'ArrowLeft');
        await page.waitForFunction((a) => document.getElementById('EditAlfa').value !== a, before);
        await expectFocus(page, 'a turn', 'dg-picture');
        // The picture's menu: every command reached, its formats and back,
        // and the focus back on the picture after Escape and after a command.
        await keys(page, 'Shift+F10');
        const commands = await page.locator('.dg-popup-item').count();
        const reached = new Set();
        for (let i = 0; i < commands; i++) {
          reached.add((await expectFocus(page, 'Down in the picture menu', /./)).name);
          await keys(page, 'ArrowDown');
        }
        if (reached.size !== commands) throw new Error(`the picture menu's arrows reach ${[...reached]}`);
        await keys(page, 'Home', 'ArrowRight');
        await expectFocus(page, 'the formats of saving', 'PNG image (*.png)');
        await keys(page, 'Escape');
        await expectFocus(page, 'Escape in the formats', 'Save picture...');
        await keys(page, 'Escape');
        await expectFocus(page, 'Escape in the picture menu', 'dg-picture');
        await keys(page, 'ContextMenu', 'End', 'Enter');  // Actual size
        await expectFocus(page, 'a picture command', 'dg-picture');
        // Back to the panel: the fields in the desktop's order after the
        // menu bar's one stop.
        await keys(page, 'Shift+Tab');
        await page.locator('#EditAlfa').waitFor();
        await page.keyboard.down('Shift');
        for (let i = 0; i < 40 && (await focused(page)).name !== 'File'; i++) await keys(page, 'Tab');
        await page.keyboard.up('Shift');
        await expectFocus(page, 'Shift+Tab to the menu bar', 'File');
        await keys(page, 'Tab');
        await expectFocus(page, 'Tab after the menu bar', 'EditAlfa');
        // Every item of every menu by the arrows, Right moving along the bar.
        await keys(page, 'F10');
        const menus = await page.locator('.dg-menu-title').count();
        for (let m = 0; m < menus; m++) {
          const items = await page.locator('.dg-menu:visible > .dg-menu-item').allTextContents();
          const seen = [];
          for (let i = 0; i < items.length; i++) {
            seen.push((await expectFocus(page, `Down in menu ${m + 1}`, /./)).name);
            if (await page.evaluate(() => document.activeElement.getAttribute('aria-haspopup') === 'menu' &&
                                    document.activeElement.getAttribute('aria-disabled') !== 'true')) {
              await keys(page, 'ArrowRight');
              const inner = await page.locator('.dg-submenu:visible > .dg-menu-item').count();
              for (let k = 0; k < inner; k++) {
                await expectFocus(page, 'Down in a submenu', /./);
                await keys(page, 'ArrowDown');
              }
              await keys(page, 'Escape');
              await expectFocus(page, 'Escape in a submenu', items[i]);
            }
            await keys(page, 'ArrowDown');
          }
          if (seen.join('|') !== items.join('|'))
            throw new Error(`menu ${m + 1}'s arrows reach ${seen.join(', ')} of ${items.join(', ')}`);
          await keys(page, 'ArrowRight');
        }
        await keys(page, 'Escape');
        await expectFocus(page, 'Escape in a menu', 'EditAlfa');
        // A choice of the View menu by Alt+V: checked, the focus back.
        await keys(page, 'Alt+v', 'Home', 'ArrowDown', 'ArrowDown', 'Enter');
        await expectFocus(page, 'a View choice', 'EditAlfa');
        const checked = await page.locator('.dg-menu-item[aria-checked="true"]').allTextContents();
        if (checked.join() !== 'Hidden lines removed') throw new Error(`View checks ${checked}`);
        // About by Alt+H: a dialog with the focus on OK, then back.
        await keys(page, 'Alt+h', 'End', 'Enter');
        await expectFocus(page, 'About', 'OK');
        await keys(page, 'Enter');
        await expectFocus(page, 'closing About', 'EditAlfa');
        // A menu opened while a field is typed in does not leave it: the
        // scale's left edge sets the top edge when it is left, which waits
        // until Tab takes the focus on.
        await keys(page, 'Tab');
        await expectFocus(page, 'Tab', 'EditX1');
        const top = await page.inputValue('#EditY2');
        await keys(page, 'Control+a', '-', '9', 'F10', 'ArrowRight', 'Escape');
        await expectFocus(page, 'a menu over a field', 'EditX1');
        await keys(page, 'Alt+h', 'Escape', 'Shift+F10');
        if (await page.inputValue('#EditY2') !== top) throw new Error('opening a menu left the field');
        await keys(page, 'Tab');
        await expectFocus(page, 'Tab after the menus', 'EditX2');
        await page.waitForFunction((t) => document.getElementById('EditY2').value !== t, top);
        await keys(page, 'Enter');
        await waitForLive(page, 'PerspectiveSheet: the drawing is complete.');
        await expectFocus(page, 'drawing by Enter', 'EditX2');
        // An error box: OK has the focus; after it the field in error,
        // marked until it changes.
        for (let i = 0; i < 20 && (await focused(page)).name !== 'EditRovX'; i++) await keys(page, 'Tab');
        await expectFocus(page, 'Tab to the first formula', 'EditRovX');
        await keys(page, 'End', '(', 'Enter');
        await page.locator('dialog.dg-error').waitFor();
        await expectFocus(page, 'an error', 'OK');
        await keys(page, 'Enter');
        await expectFocus(page, 'the error box closed', 'EditRovX');
        if (await page.getAttribute('#EditRovX', 'aria-invalid') !== 'true')
          throw new Error('the field in error is not marked invalid');
        await keys(page, 'Backspace');
        if (await page.getAttribute('#EditRovX', 'aria-invalid') !== null)
          throw new Error('the field stays marked invalid after it changed');
      } finally {
        await opened.close();
      }
    },
  };
}

// A node of the accessibility tree: the element's role, name, description.
async function axNode(cdp, selector) {
  const { root } = await cdp.send('DOM.getDocument', { depth: 0 });
  const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector });
  if (!nodeId) throw new Error(`no ${selector}`);
  const { nodes } = await cdp.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: false });
  const node = nodes[0];
  return { role: node.role && node.role.value, name: node.name ? node.name.value : '',
           description: node.description ? node.description.value : '' };
}

// The names a screen reader hears for each field, as the captions read.
const fieldNames = [
  { program: 'PerspectiveSheet', fields: {
    EditAlfa: 'Horizont. angle', EditBeta: 'Vertical angle', EditD: 'Center Dist.',
    EditX1: 'Scale x = from', EditX2: 'Scale x = to', EditY1: 'Scale y = from', EditY2: 'Scale y = to',
    EditR1: 'Parameter limits r= from', EditR2: 'Parameter limits r= to',
    EditS1: 'Parameter limits s= from', EditS2: 'Parameter limits s= to',
    EditRovX: 'x(r,s)=', EditRovY: 'y(r,s)=', EditRovZ: 'z(r,s)=' } },
  { program: 'ObliqueCuboidMotion', fields: {
    EditA1: 'A = x', EditA2: 'A = y', EditA3: 'A = z', EditDc3: "D' = z",
    EditI1: "i' = x", EditI2: "i' = y", EditK2: "k' = y",
    EditX1: 'Scale x = from', EditY2: 'Scale y = to' } },
  { program: 'ObliqueRelief', fields: {
    EditI1: "i' = x", EditK2: "k' = y", EditBoundX1: 'Plane Boundary x = from', EditRov: 'f(x,y)=' } },
  { program: 'TriangleTurn', fields: {
    EditA2: 'A= y', EditX1: 'Scale x from', EditS1: 'S = x', EditS2: 'S = y', EditAlfa: 'α=' } },
  { program: 'CuboidSpin', fields: { EditP3: 'P= z', EditQ1: 'Q= x' } },
  { program: 'PerspectiveSheet', language: 'cs', fields: {
    EditAlfa: 'Vodor. úhel', EditX1: 'Měřítko x = od', EditR2: 'Meze parametrů r= do' } },
];

// Radio buttons and check boxes as a screen reader meets them: each named
// by its caption, in a group named by the title above them (radio buttons
// with none: as a choice).
const buttonGroups = [
  { program: 'MongeCuboid', group: 'group', name: 'Views', role: 'checkbox',
    buttons: { CheckSideView: 'Side elevation', CheckRightHanded: 'Right-handed axes', CheckOrdinals: 'Ordinals' } },
  { program: 'MongeSheet', language: 'cs', group: 'group', name: 'Průměty', role: 'checkbox',
    buttons: { CheckSideView: 'Bokorys', CheckRightHanded: 'Pravotočivé osy' } },
  { program: 'ObliqueCuboidMotion', group: 'radiogroup', name: 'Choice', role: 'radio',
    buttons: { Trans: 'Translation', RotX: 'Rotation around x', RotZ: 'Rotation around z' } },
];

function buttonGroupCases() {
  return buttonGroups.map(({ program, language = 'en', group, name, role, buttons }) => ({
    name: `${program} in ${language}: its ${role === 'radio' ? 'radio buttons' : 'check boxes'} named by their captions, in a group named "${name}"`,
    run: async ({ browser, site }) => {
      const page = await openPage(browser, site, `${program}.html?lang=${language}`);
      try {
        const cdp = await page.context.newCDPSession(page.page);
        await page.page.waitForFunction((g) => document.querySelector(`.dg-client [role="${g}"]`), group);
        const wrong = [];
        for (const [id, caption] of Object.entries(buttons)) {
          const button = await axNode(cdp, `#${id} input`);
          if (button.role !== role || button.name !== caption)
            wrong.push(`${id}: a "${button.role}" named "${button.name}"`);
          const holder = await axNode(cdp, `.dg-client [role="${group}"]:has(#${id})`);
          if (holder.name !== name) wrong.push(`${id} is in a group named "${holder.name}"`);
        }
        if (wrong.length) throw new Error(wrong.join('; '));
      } finally {
        await page.close();
      }
    },
  }));
}

function treeCases() {
  const cases = fieldNames.map(({ program, language = 'en', fields }) => ({
    name: `${program} in ${language}: each field is named by its caption and described by its tooltip`,
    run: async ({ browser, site }) => {
      const page = await openPage(browser, site, `${program}.html?lang=${language}`);
      try {
        const cdp = await page.context.newCDPSession(page.page);
        await page.page.waitForFunction(() => document.querySelector('input.dg-edit[aria-label]'));
        const wrong = [];
        for (const [id, name] of Object.entries(fields)) {
          const node = await axNode(cdp, `#${id}`);
          // The tooltip's lines, as a screen reader reads them: one text.
          const tip = (await page.page.getAttribute(`#${id}`, 'title')).replace(/\s+/g, ' ').trim();
          if (node.name !== name || node.description !== tip)
            wrong.push(`${id}: "${node.name}" / "${node.description.slice(0, 40)}", expected "${name}" / "${tip.slice(0, 40)}"`);
        }
        if (wrong.length) throw new Error(wrong.join('; '));
      } finally {
        await page.close();
      }
    },
  }));
  cases.push({
    name: 'PerspectiveSheet: the picture\'s name, its description after a drawing at new angles, and the live region',
    run: async ({ browser, site }) => {
      const page = await openPage(browser, site, 'PerspectiveSheet.html');
      try {
        const cdp = await page.context.newCDPSession(page.page);
        const live = () => page.page.textContent('#dg-live');
        if ((await live()) !== '') throw new Error(`the live region says "${await live()}" at load`);
        // Every text the live region takes, from here on.
        await page.page.evaluate(() => {
          window.said = [];
          new MutationObserver(() => window.said.push(document.getElementById('dg-live').textContent.trim()))
            .observe(document.getElementById('dg-live'), { childList: true, characterData: true, subtree: true });
        });
        await page.page.fill('#EditAlfa', '47');
        await page.page.fill('#EditBeta', '-12');
        await page.page.press('#EditBeta', 'Enter');
        await waitForLive(page.page, 'PerspectiveSheet: the drawing is complete.');
        const picture = await axNode(cdp, 'canvas.dg-image');
        if (picture.role !== 'image' || picture.name !== 'PerspectiveSheet picture')
          throw new Error(`the picture is a "${picture.role}" named "${picture.name}"`);
        for (const part of ['PerspectiveSheet: a parametric surface typed as three formulas, in central projection.',
                            'Horizont. angle 47', 'Vertical angle -12',
                            'x(r,s)= sin(r)*(4+2*cos(s))', 'Lines: All lines.', 'The drawing is complete.'])
          if (!picture.description.includes(part))
            throw new Error(`the picture's description "${picture.description}" lacks "${part}"`);
        // A drag turns the view in many frames, said once, when it ends.
        const box = await page.page.locator('canvas.dg-image').boundingBox();
        const x = box.x + box.width - 100, y = box.y + box.height / 2;
        await page.page.mouse.move(x, y);
        await page.page.mouse.down();
        for (let i = 1; i <= 8; i++) await page.page.mouse.move(x - 10 * i, y + 3 * i);
        await page.page.waitForTimeout(300);
        const during = await page.page.evaluate(() => window.said.length);
        await page.page.mouse.up();
        await page.page.waitForFunction((n) => window.said.length > n, during);
        await page.page.waitForTimeout(500);
        const said = await page.page.evaluate(() => window.said);
        if (said.join('|') !== 'PerspectiveSheet: the drawing is complete.|PerspectiveSheet: the drawing is complete.')
          throw new Error(`the live region said ${JSON.stringify(said)} for a drawing and a drag`);
        const turned = (await axNode(cdp, 'canvas.dg-image')).description;
        if (turned.includes('Horizont. angle 47;'))
          throw new Error(`after the drag the description still says "${turned}"`);
        // Shown on request.
        await page.page.click('.dg-describe');
        if (!(await page.page.isVisible('#dg-picture-description'))) throw new Error('the description stays hidden');
        // An error: said by the alert dialog alone, in its language.
        await page.page.fill('#EditRovZ', 'sin(');
        await page.page.press('#EditRovZ', 'Enter');
        await page.page.locator('dialog.dg-error').waitFor();
        const alert = await axNode(cdp, 'dialog.dg-error');
        const message = await page.page.textContent('.dg-error-text');
        if (alert.role !== 'alertdialog' || alert.name !== 'Error' || alert.description !== message.trim())
          throw new Error(`the error box is a "${alert.role}" named "${alert.name}" described "${alert.description}"`);
        if (await page.page.getAttribute('.dg-error-text', 'lang') !== 'cs')
          throw new Error(`the Czech message "${message}" is not marked Czech`);
        if ((await live()) !== '') throw new Error(`the live region says "${await live()}" after an error`);
        await page.page.keyboard.press('Enter');
        const failed = (await axNode(cdp, 'canvas.dg-image')).description;
        if (!failed.includes(`The drawing failed: ${message}`))
          throw new Error(`after the error the description says "${failed}"`);
      } finally {
        await page.close();
      }
    },
  });
  return cases;
}

// Alt and a menu's letter, in the page's language or English, open it
// with its first item focused; Escape gives the focus back.
const menuLetters = [
  { language: 'en', key: 'Alt+f', menu: 'File', item: 'Open settings...' },
  { language: 'en', key: 'Alt+v', menu: 'View', item: 'All lines' },
  { language: 'en', key: 'Alt+h', menu: 'Help', item: 'Formula languageF1' },
  { language: 'cs', key: 'Alt+s', menu: 'Soubor', item: 'Otevřít nastavení...' },
  { language: 'cs', key: 'Alt+z', menu: 'Zobrazení', item: 'Všechny čáry' },
  { language: 'cs', key: 'Alt+n', menu: 'Nápověda', item: 'Jazyk vzorcůF1' },
  { language: 'cs', key: 'Alt+v', menu: 'Zobrazení', item: 'Všechny čáry' },
];

function letterCases() {
  return ['en', 'cs'].map((language) => ({
    name: `NormalSheet in ${language}: Alt and each menu's letter open it by real keys`,
    run: async ({ browser, site }) => {
      const opened = await openPage(browser, site, `NormalSheet.html?lang=${language}`, { reuse: true });
      const page = opened.page;
      try {
        await keys(page, 'Tab', 'Tab', 'Tab');
        await expectFocus(page, 'three Tabs', 'EditAlfa');
        for (const c of menuLetters.filter((l) => l.language === language)) {
          await keys(page, c.key);
          await expectFocus(page, c.key, c.item);
          const open = await page.locator('.dg-menu-title[aria-expanded="true"]').allTextContents();
          if (open.join() !== c.menu) throw new Error(`${c.key} opens ${open}, expected ${c.menu}`);
          await keys(page, 'Escape');
          await expectFocus(page, `Escape after ${c.key}`, 'EditAlfa');
        }
      } finally {
        await opened.close();
      }
    },
  }));
}

// A field whose focus went elsewhere on the page is left, as on the
// desktop, when another control of its panel takes the focus, and not
// before.
function leaveCase() {
  return {
    name: 'PerspectiveSheet: a field left for the page runs its leave action when the panel\'s next control takes the focus',
    run: async ({ browser, site }) => {
      const opened = await openPage(browser, site, 'PerspectiveSheet.html');
      const page = opened.page;
      try {
        const top = await page.inputValue('#EditY2');
        await page.click('#EditX1');
        await page.keyboard.press('Control+a');
        await page.keyboard.type('-9');
        // The page's own button beside the windows takes the focus.
        await page.click('.dg-describe');
        await page.waitForTimeout(200);
        if (await page.inputValue('#EditY2') !== top) throw new Error('the field was left for the page\'s button');
        await page.click('#EditAlfa');
        await page.waitForFunction((t) => document.getElementById('EditY2').value !== t, top, { timeout: 5000 });
      } finally {
        await opened.close();
      }
    },
  };
}

export function accessCases(source) {
  return [keyboardCase(), ...letterCases(), leaveCase(), ...treeCases(), ...buttonGroupCases(), ...axeCases(source)];
}
