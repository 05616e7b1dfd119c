// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page around the panel and the picture: the buttons under the picture,
// "Copy link" saying that it copied, the View menu's mark after a link, and
// the boxes, menus and the formula help within a small phone's screen.
import { desktopPicture } from './desktop.mjs';
import { openPage } from './browser.mjs';
import { laidOut } from './layout.mjs';

const angles = ['print:EditAlfa', 'print:EditBeta'];

// Chooses a command of a menu bar's menu by mouse: the caption of each level.
async function menu(page, title, ...path) {
  await page.locator(`.dg-menubar .dg-menu-title:text-is("${title}")`).click();
  for (const caption of path)
    await page.locator(`.dg-menu:visible > .dg-menu-item:text-is("${caption}")`).click();
}

// The boxes of the selector's shown elements that stand out of the screen.
function outOfScreen(page, selector) {
  return page.evaluate((s) => [...document.querySelectorAll(s)].map((el) => el.getBoundingClientRect())
    .filter((r) => r.width > 0 && (r.left < 0 || r.top < 0 || r.right > innerWidth || r.bottom > innerHeight))
    .map((r) => `${s} at ${r.left},${r.top}..${r.right},${r.bottom}`), selector);
}

const copied = [
  { language: 'en', copy: 'Copy link', says: 'Link copied' },
  { language: 'cs', copy: 'Kopírovat odkaz', says: 'Odkaz zkopírován' },
];

const smallPhone = { viewport: { width: 320, height: 568 }, isMobile: true, hasTouch: true };

// The formula help opened from the Help menu: within the page's width and
// over none of the panel's formulas.
async function helpFaults(page, width) {
  await menu(page, 'Help', 'Formula language');
  await page.locator('dialog.dg-formulas').waitFor();
  await laidOut(page);
  const help = await page.evaluate(() => {
    const r = document.querySelector('dialog.dg-formulas').getBoundingClientRect();
    const covered = ['EditRovX', 'EditRovY', 'EditRovZ'].filter((id) => {
      const f = document.getElementById(id).getBoundingClientRect();
      return f.left < r.right && r.left < f.right && f.top < r.bottom && r.top < f.bottom;
    });
    return { covered, left: r.left, right: r.right };
  });
  const faults = [];
  if (help.covered.length > 0) faults.push(`the formula help covers ${help.covered.join(', ')}`);
  if (help.left < 0 || help.right > width) faults.push(`the formula help spans ${help.left}..${help.right}`);
  return faults;
}

const tablets = [
  { name: 'upright', viewport: { width: 810, height: 1080 } },
  { name: 'on its side', viewport: { width: 1080, height: 810 } },
];

const cases = [
  ...tablets.map((tablet) => ({
    name: `PerspectiveSheet on a tablet ${tablet.name}: the formula help covers none of the formulas`,
    async run({ browser, site }) {
      const page = await openPage(browser, site, 'PerspectiveSheet.html', {
        scale: 2, contextOptions: { viewport: tablet.viewport, isMobile: true, hasTouch: true } });
      try {
        const faults = await helpFaults(page.page, tablet.viewport.width);
        if (faults.length > 0) throw new Error(faults.join('; '));
      } finally {
        await page.close();
      }
    },
  })),
  {
    name: 'NormalSphere in forced colours: the focus ring and the marked menu row keep the system\'s colours',
    async run({ browser, site }) {
      const page = await openPage(browser, site, 'NormalSphere.html');
      try {
        await page.page.emulateMedia({ forcedColors: 'active' });
        await page.page.locator('#EditAlfa').click();
        await page.page.keyboard.press('Tab');
        const seen = await page.page.evaluate(() => {
          const probe = document.createElement('div');
          probe.style.cssText = 'background: Highlight; color: HighlightText';
          document.body.appendChild(probe);
          const system = getComputedStyle(probe);
          const highlight = { background: system.backgroundColor, color: system.color };
          probe.remove();
          const ring = getComputedStyle(document.activeElement);
          return { focused: document.activeElement.id, outline: `${ring.outlineStyle} ${ring.outlineWidth}`,
                   ringColour: ring.outlineColor, highlight };
        });
        if (!seen.focused || !seen.outline.startsWith('solid') || parseFloat(seen.outline.split(' ')[1]) < 2 ||
            seen.ringColour !== seen.highlight.background)
          throw new Error(`the focused ${seen.focused} shows ${seen.outline} in ${seen.ringColour}`);
        await page.page.locator('.dg-menubar .dg-menu-title').first().click();
        await page.page.locator('.dg-menu:visible > .dg-menu-item').first().hover();
        await page.page.keyboard.press('ArrowDown');
        const marked = await page.page.evaluate(() => {
          const row = document.querySelector('.dg-menu-item.dg-marked');
          if (!row) return null;
          const style = getComputedStyle(row);
          return { background: style.backgroundColor, color: style.color };
        });
        if (!marked || marked.background !== seen.highlight.background || marked.color !== seen.highlight.color)
          throw new Error(`the marked row shows ${JSON.stringify(marked)}, the system's highlight ${JSON.stringify(seen.highlight)}`);
      } finally {
        await page.close();
      }
    },
  },
  {
    name: 'PerspectiveCuboid: the buttons under the picture turn it as the arrow keys do, a key on the picture turns once, "Picture" opens its menu',
    async run({ browser, site, snapshot }) {
      const page = await openPage(browser, site, 'PerspectiveCuboid.html');
      try {
        await page.run(['press:Start_Button']);
        for (const turn of [1, 1, 3, 2, 4, 4]) await page.page.click(`.dg-toolbar [data-turn="${turn}"]`);
        // The arrow key on the focused picture: one step, not one for the
        // picture and another for the panel under it.
        await page.page.locator('.dg-main canvas.dg-image').focus();
        await page.page.keyboard.press('ArrowLeft');
        const shown = await page.run(angles);
        const keys = ['key:Left', 'key:Left', 'key:Up', 'key:Right', 'key:Down', 'key:Down', 'key:Left'];
        const desktop = await desktopPicture(snapshot, 'PerspectiveCuboid', ['press:Start_Button', ...keys, ...angles]);
        if (shown.join() !== desktop.lines.join())
          throw new Error(`the buttons turned to ${shown.join(', ')}, the desktop's keys to ${desktop.lines.join(', ')}`);
        await page.page.click('.dg-toolbar .dg-picture-button');
        const items = await page.page.locator('.dg-popup [data-command]').evaluateAll((all) =>
          all.map((el) => el.dataset.command));
        if (items.join() !== '0,1,2,8,9,3,4,5') throw new Error(`"Picture" opened the commands ${items.join()}`);
        await page.page.click('.dg-popup [data-command="3"]');
        await page.run([]);
        const zoom = await page.page.evaluate(() => {
          const canvas = document.querySelector('.dg-main canvas.dg-image');
          return canvas.getBoundingClientRect().width / window.dg.bitmap().width;
        });
        if (Math.abs(zoom - 1.5) > 0.01) throw new Error(`"Zoom in" shows the picture at ${zoom}`);
      } finally {
        await page.close();
      }
    },
  },
  {
    name: 'PerspectiveCuboid zoomed larger than its pane: the pane takes the focus and its arrow keys pan it, turning nothing',
    async run({ browser, site }) {
      const page = await openPage(browser, site, 'PerspectiveCuboid.html',
                                  { contextOptions: { viewport: { width: 1366, height: 768 } } });
      try {
        await page.run(['press:Start_Button']);
        await laidOut(page.page);
        const pane = page.page.locator('.dg-main .dg-client');
        if (await pane.getAttribute('tabindex') !== null) throw new Error('the pane of a picture that fits takes the focus');
        await page.run(['zoom:2']);
        await laidOut(page.page);
        if (await pane.getAttribute('tabindex') !== '0') throw new Error('the pane of the zoomed picture takes no focus');
        const before = await page.run(angles);
        await pane.focus();
        for (const key of ['ArrowDown', 'ArrowDown', 'ArrowRight', 'ArrowRight']) await page.page.keyboard.press(key);
        await page.page.waitForTimeout(500);  // the browser scrolls smoothly
        const scrolled = await pane.evaluate((el) => [el.scrollLeft, el.scrollTop]);
        const after = await page.run(angles);
        if (!(scrolled[0] > 0 && scrolled[1] > 0)) throw new Error(`the keys panned the picture to ${scrolled}`);
        if (after.join() !== before.join()) throw new Error(`the keys turned the view to ${after.join(', ')}`);
      } finally {
        await page.close();
      }
    },
  },
  ...copied.map(({ language, copy, says }) => ({
    name: `NormalSphere in ${language}: "Copy link" says "${says}" visibly and in the live region`,
    async run({ browser, site }) {
      const page = await openPage(browser, site, `NormalSphere.html?lang=${language}`,
                                  { contextOptions: { permissions: ['clipboard-read', 'clipboard-write'] } });
      try {
        const file = await page.page.locator('.dg-menubar .dg-menu-title').first().textContent();
        await menu(page.page, file, copy);
        await page.page.waitForFunction((text) => document.getElementById('dg-live').textContent === text, says);
        const toast = await page.page.locator('.dg-toast').textContent();
        if (toast !== says) throw new Error(`the page shows "${toast}"`);
        if (await page.page.locator('.dg-link').count() !== 0) throw new Error('the link box opened although the link was copied');
      } finally {
        await page.close();
      }
    },
  })),
  {
    name: 'NormalCuboid: a link made with hidden lines removed marks "Hidden lines removed" in the View menu',
    async run({ browser, site }) {
      const page = await openPage(browser, site, 'NormalCuboid.html',
                                  { contextOptions: { permissions: ['clipboard-read', 'clipboard-write'] } });
      let link;
      try {
        await page.run(['press:Start_Button']);
        await menu(page.page, 'View', 'Hidden lines removed');
        await page.run([]);
        await menu(page.page, 'File', 'Copy link');
        await page.page.waitForFunction(() => document.getElementById('dg-live').textContent !== '');
        link = await page.page.evaluate(() => navigator.clipboard.readText());
      } finally {
        await page.close();
      }
      const linked = await openPage(browser, site, link.slice(site.length));
      try {
        const marks = await linked.page.locator('.dg-menu-item[data-group="view"]').evaluateAll((all) =>
          all.map((el) => `${el.textContent}=${el.getAttribute('aria-checked')}`));
        const expected = ['All lines=false', 'Hidden lines dashed=false', 'Hidden lines removed=true'];
        if (marks.join() !== expected.join()) throw new Error(`the View menu marks ${marks.join(', ')}`);
      } finally {
        await linked.close();
      }
    },
  },
  {
    name: 'PerspectiveSheet on a small phone: the error box, the menus, the link box and the formula help lie within the screen, the help not over the formulas',
    async run({ browser, site }) {
      const page = await openPage(browser, site, 'PerspectiveSheet.html', {
        scale: 2, contextOptions: smallPhone,
        prepare: (p) => p.addInitScript(() => {
          navigator.clipboard.writeText = () => Promise.reject(new Error('refused'));
        }),
      });
      try {
        const faults = [];
        await page.page.fill('#EditAlfa', 'abc');
        await page.page.click('#Start_Button');
        await page.page.locator('dialog.dg-error').waitFor();
        faults.push(...await outOfScreen(page.page, 'dialog.dg-error'), ...await outOfScreen(page.page, 'dialog.dg-error .dg-ok'));
        await page.page.click('dialog.dg-error .dg-ok');
        await page.page.fill('#EditAlfa', '30');
        await page.page.locator('.dg-menubar .dg-menu-title').first().click();
        await page.page.locator('.dg-menu:visible > .dg-menu-item:text-is("Examples")').click();
        faults.push(...await outOfScreen(page.page, '.dg-menu:not([hidden])'));
        await page.page.keyboard.press('Escape');
        await menu(page.page, 'File', 'Copy link');
        await page.page.locator('.dg-link').waitFor();
        faults.push(...await outOfScreen(page.page, '.dg-link'));
        await page.page.click('.dg-link .dg-close');
        faults.push(...await helpFaults(page.page, 320));
        if (faults.length > 0) throw new Error(faults.join('; '));
      } finally {
        await page.close();
      }
    },
  },
];

export function paneCases() {
  return cases;
}
