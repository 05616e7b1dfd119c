// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Help on a program page against the desktop's snapshot tool: the controls'
// tooltips in English and Czech, the formula language window (Help menu and
// F1, Escape and its close button), a worked example that fills the panel
// and draws the desktop's picture, and the language switch, which keeps the
// panel's fields and moves no window.
import { desktopPicture } from './desktop.mjs';
import { differences, openPage } from './browser.mjs';

function check(condition, message) {
  if (!condition) throw new Error(message);
}

async function samePicture(page, snapshot, program, actions) {
  const expected = await desktopPicture(snapshot, program, actions);
  const found = differences(expected, await page.bitmap());
  check(found.length === 0, `${found.length} pixels differ from the desktop's, first at ${found[0]}`);
}

// Every line of the desktop's "tips:" ("tip NAME LINE / LINE" or
// "untipped NAME") against the title of the page's control of that name.
async function sameTooltips(page, snapshot, program, language) {
  const { lines } = await desktopPicture(snapshot, program, ['tips:'], { language });
  check(lines.length > 0, 'the desktop lists no tooltips');
  const seen = {};
  for (const line of lines) {
    const [kind, name] = line.split(' ', 2);
    if (kind !== 'tip' && kind !== 'untipped') continue;
    const expected = kind === 'tip' ? line.slice(kind.length + name.length + 2) : '';
    const k = seen[name] = (seen[name] ?? -1) + 1;
    const shown = await page.page.evaluate(([id, n]) => {
      const el = document.querySelectorAll(`[id="${id}"]`)[n];
      return el ? el.title.replace(/\n/g, ' / ') : null;
    }, [name, k]);
    check(shown === expected, `${name}'s tooltip is "${shown}", the desktop's "${expected}"`);
  }
}

// The desktop's window: "help TITLE, shown, N examples: A, B, C".
async function desktopHelp(snapshot, program, language) {
  const { lines } = await desktopPicture(snapshot, program, ['help:'], { language });
  const match = /^help (.*), shown, \d+ examples: (.*)$/.exec(lines.find((l) => l.startsWith('help ')) ?? '');
  check(match, `the desktop's help: ${lines.join('; ')}`);
  return { title: match[1], examples: match[2].split(', ') };
}

const formulaWindow = (page) => page.page.locator('dialog.dg-formulas');

async function openByMenu(page) {
  await page.page.locator('.dg-menubar .dg-menu-title').last().click();
  await page.page.locator('.dg-menu:visible > .dg-menu-item').first().click();
  await formulaWindow(page).waitFor();
}

// The window as the desktop's: title, examples, and only the panel's kind
// of subsections ("####").
async function sameHelpWindow(page, snapshot, program, language, { own, other }) {
  const desktop = await desktopHelp(snapshot, program, language);
  const window = formulaWindow(page);
  const title = await window.locator('.dg-title').textContent();
  const examples = await window.locator('.dg-formula-examples button').allTextContents();
  check(title === desktop.title, `the window's title "${title}", the desktop's "${desktop.title}"`);
  check(examples.join() === desktop.examples.join(),
        `the examples ${examples.join(', ')}, the desktop's ${desktop.examples.join(', ')}`);
  const subsections = await window.locator('h4').allTextContents();
  check(subsections.includes(own) && !subsections.includes(other),
        `the subsections ${subsections.join(', ')}`);
  check(await window.locator('code', { hasText: 'SIN(X)^2' }).count() > 0, 'no code on the page');
}

const parametric = { own: 'Parametric programs', other: 'Graph programs' };
const graph = { own: 'Programy grafů funkcí', other: 'Parametrické programy' };

async function formulaWindowOpensAndCloses({ page, snapshot }) {
  await openByMenu(page);
  await sameHelpWindow(page, snapshot, 'NormalSheet', 'en', parametric);
  await page.page.keyboard.press('Escape');
  await formulaWindow(page).waitFor({ state: 'detached' });
  // F1 from a field of the panel, which keeps its text and the focus after.
  await page.page.fill('#EditRovZ', 's/2');
  await page.page.press('#EditRovZ', 'F1');
  await formulaWindow(page).waitFor();
  await formulaWindow(page).locator('.dg-close').click();
  await formulaWindow(page).waitFor({ state: 'detached' });
  const focus = await page.page.evaluate(() => document.activeElement.id);
  check(focus === 'EditRovZ', `the focus went to "${focus}"`);
  check(await page.page.inputValue('#EditRovZ') === 's/2', 'the field lost its text');
}

async function czechFormulaWindow({ page, snapshot }) {
  await openByMenu(page);
  await sameHelpWindow(page, snapshot, 'NormalRelief', 'cs', graph);
  const item = await page.page.locator('.dg-menu-item[aria-keyshortcuts="F1"]').count();
  check(item === 1, 'the menu does not show F1');
}

// A worked example clicked in the window fills the fields as the desktop's
// does, and "Start" draws the desktop's picture.
function exampleCase(program, language, n, fields) {
  return {
    name: `${program}: worked example ${n} in ${language} fills the panel as on the desktop`,
    page: `${program}.html?lang=${language}`,
    async run({ page, snapshot }) {
      await page.page.keyboard.press('F1');
      await formulaWindow(page).locator('.dg-formula-examples button').nth(n - 1).click();
      const prints = fields.map((f) => `print:${f}`);
      const shown = await page.run(prints);
      const desktop = await desktopPicture(snapshot, program, [`example:${n}`, ...prints], { language });
      check(shown.join() === desktop.lines.join(),
            `the fields say ${shown.join(', ')}, the desktop's ${desktop.lines.join(', ')}`);
      await page.page.keyboard.press('Escape');
      await page.run(['press:Start_Button']);
      await samePicture(page, snapshot, program, [`example:${n}`, 'press:Start_Button']);
    },
  };
}

// Where the windows' client areas are on the page.
const clientAreas = (page) => page.page.locator('.dg-client').evaluateAll(
  (els) => els.map((el) => { const r = el.getBoundingClientRect(); return [r.x, r.y, r.width, r.height].join(); }));

async function switchTo(page, language) {
  await Promise.all([page.page.waitForURL(new RegExp(`\\?lang=${language}#settings=`)),
                     page.page.click(`.dg-language a[data-lang="${language}"]`)]);
  await page.page.evaluate(() => window.dg.ready);
}

async function languageSwitchKeepsTheFields({ page, snapshot }) {
  const program = 'ObliqueSheet';
  const typed = ['EditRovZ=s/2', 'leave:EditRovZ', 'EditR2=3', 'leave:EditR2'];
  await page.run(typed);
  const areas = await clientAreas(page);
  const prints = ['print:EditRovZ', 'print:EditR2', 'print:EditY2'];
  const before = await page.run(prints);
  await switchTo(page, 'cs');
  check(!page.page.url().includes('&draw'), 'a link to draw where nothing was drawn');
  check(await page.page.evaluate(() => document.documentElement.lang) === 'cs', 'the page is not Czech');
  check(await page.page.evaluate(() => localStorage.getItem('dg-lang')) === 'cs', 'the choice is not kept');
  check((await page.run(prints)).join() === before.join(), 'the fields changed');
  check((await clientAreas(page)).join(';') === areas.join(';'), 'a window moved or changed its size');
  const current = await page.page.locator('.dg-language a[aria-current]').getAttribute('data-lang');
  check(current === 'cs', `the switch marks ${current}`);
  // Back in English with a picture shown: it is drawn again.
  await page.run(['press:Start_Button']);
  await switchTo(page, 'en');
  check(page.page.url().endsWith('&draw'), 'no draw in the link with a picture shown');
  check((await page.run(prints)).join() === before.join(), 'the fields changed');
  await samePicture(page, snapshot, program, [...typed, 'press:Start_Button']);
}

const cases = [
  { name: 'NormalSheet: the formula language window by menu and F1, closed by Escape and its button',
    page: 'NormalSheet.html', run: formulaWindowOpensAndCloses },
  { name: 'NormalRelief: the Czech formula language window is the desktop\'s',
    page: 'NormalRelief.html?lang=cs', run: czechFormulaWindow },
  exampleCase('NormalSheet', 'cs', 2, ['EditRovX', 'EditRovY', 'EditRovZ', 'EditR1', 'EditR2', 'EditS1', 'EditS2']),
  exampleCase('PerspectiveRelief', 'en', 3, ['EditRov', 'EditBoundX1', 'EditBoundX2', 'EditBoundY1', 'EditBoundY2']),
  { name: 'ObliqueSheet: the language switch keeps the fields and the windows',
    page: 'ObliqueSheet.html?lang=en', run: languageSwitchKeepsTheFields },
  ...[['NormalSheet', 'en'], ['CuboidSpin', 'cs'], ['TriangleTurn', 'cs'], ['hyperboloid', 'en'],
      ['ObliqueCuboidMotion', 'cs']].map(([program, language]) => ({
    name: `${program}: the tooltips in ${language} are the desktop's`,
    page: `${program}.html?lang=${language}`,
    run: ({ page, snapshot }) => sameTooltips(page, snapshot, program, language),
  })),
];

export function helpCases() {
  return cases.map((c) => ({
    name: c.name,
    run: async ({ browser, site, snapshot }) => {
      const page = await openPage(browser, site, c.page);
      try {
        await c.run({ page, snapshot });
      } finally {
        await page.close();
      }
    },
  }));
}
