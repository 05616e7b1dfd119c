// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every program page at the screens a class brings: each control of the
// desktop's panel is there and takes the clicks on it, nothing interactive
// overlaps, the page is as wide as the screen and not zoomed out, every
// target is at least 24 pixels square, and the canvas holds the picture at
// its size on the page times the device's pixel ratio.
import { readdirSync } from 'node:fs';
import { desktopPicture } from './desktop.mjs';
import { differences, openPage } from './browser.mjs';
import { canvasPicture } from './picture.mjs';

// Tablets and phones are touch screens at their pixel ratios; 640x450 is
// 1280x900 at 200 % text and page zoom. `whole`: the panel and the picture
// both on screen without scrolling; `fills`: the picture takes the width.
export const screens = [
  { name: 'a 1366x768 laptop', width: 1366, height: 768, scale: 1, whole: true },
  { name: 'a tablet upright', width: 810, height: 1080, scale: 2, touch: true, whole: true },
  { name: 'a tablet on its side', width: 1080, height: 810, scale: 2, touch: true, whole: true },
  { name: 'a phone upright', width: 390, height: 844, scale: 3, touch: true, fills: true },
  { name: 'a phone on its side', width: 844, height: 390, scale: 3, touch: true },
  { name: 'a small phone', width: 320, height: 568, scale: 2, touch: true, fills: true },
  { name: '1280x900 at 200 %', width: 640, height: 450, scale: 1 },
  { name: 'a phone upright, in Czech', width: 390, height: 844, scale: 3, touch: true, fills: true, language: 'cs' },
];

export function programs(site) {
  return readdirSync(site).filter((f) => f.endsWith('.html') && f !== 'index.html')
    .map((f) => f.slice(0, -'.html'.length)).sort();
}

// The desktop's controls of a program: [{kind, name}], the snapshot tool's list.
const controls = new Map();
function desktopControls(snapshot, program) {
  if (!controls.has(program)) {
    controls.set(program, desktopPicture(snapshot, program, ['list:']).then((listed) =>
      listed.lines.map((line) => line.split(' ')).filter(([kind]) => kind !== 'window')
        .map(([kind, name]) => ({ kind, name }))));
  }
  return controls.get(program);
}

// Waits until the page's layout has run (it runs at the next frame).
export async function laidOut(page) {
  await page.evaluate(() => new Promise((resolve) =>
    requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

// What is wrong with the page as laid out: one line per fault found.
export async function layoutFaults(page, screen, listed) {
  await laidOut(page);
  return page.evaluate(({ screen, listed }) => {
    const faults = [];
    const rect = (el) => el.getBoundingClientRect();
    const shown = (el) => {
      const r = rect(el);
      return r.width > 1 && r.height > 1 && getComputedStyle(el).visibility !== 'hidden';
    };
    window.scrollTo(0, 0);
    if (window.innerWidth !== screen.width) faults.push(`innerWidth ${window.innerWidth}`);
    const root = document.documentElement;
    if (root.scrollWidth > root.clientWidth) faults.push(`scrollWidth ${root.scrollWidth} > ${root.clientWidth}`);
    if (window.visualViewport.scale !== 1) faults.push(`visual viewport scale ${window.visualViewport.scale}`);
    const panes = [...document.querySelectorAll('section.dg-form')].filter(shown);
    if (panes.length !== 2) faults.push(`${panes.length} panes shown`);
    if (screen.whole) {
      for (const pane of panes) {
        const r = rect(pane);
        if (r.left < 0 || r.top < 0 || r.right > window.innerWidth || r.bottom > window.innerHeight)
          faults.push(`${pane.querySelector('.dg-title').textContent} lies at ${r.left},${r.top}..${r.right},${r.bottom}`);
      }
    }
    // The desktop's controls: each there, and its centre and four inner
    // points take the clicks on it.
    for (const { kind, name } of listed) {
      const el = document.getElementById(name);
      if (!el) {
        faults.push(`${name} is missing`);
        continue;
      }
      if (kind === 'label') continue;
      el.scrollIntoView({ block: 'nearest', inline: 'nearest' });
      const r = rect(el);
      const points = [[0.5, 0.5], [0.25, 0.25], [0.75, 0.25], [0.25, 0.75], [0.75, 0.75]];
      for (const [fx, fy] of points) {
        const x = r.left + fx * r.width, y = r.top + fy * r.height;
        const hit = document.elementFromPoint(x, y);
        if (!hit || !(hit === el || el.contains(hit))) {
          faults.push(`${name} at (${Math.round(x)}, ${Math.round(y)}) gives ${hit ? hit.id || hit.className || hit.tagName : 'nothing'}`);
          break;
        }
      }
    }
    window.scrollTo(0, 0);
    // Interactive elements and panes: no two overlap; targets 24x24.
    const interactive = [...document.querySelectorAll(
      'input, button, a[href], select, textarea, label.dg-radio, canvas.dg-image, [tabindex]:not([tabindex="-1"])')]
      .filter((el) => !el.closest('label.dg-radio') || el.matches('label.dg-radio'))
      .filter((el) => el.getAttribute('aria-hidden') !== 'true' && shown(el));
    const label = (el) => el.id || el.getAttribute('aria-label') || el.textContent.trim().slice(0, 20) || el.className;
    const overlap = (a, b) => {
      const p = rect(a), q = rect(b);
      return Math.min(p.right, q.right) - Math.max(p.left, q.left) > 0.5 &&
        Math.min(p.bottom, q.bottom) - Math.max(p.top, q.top) > 0.5;
    };
    for (const group of [interactive, panes])
      for (let i = 0; i < group.length; i++)
        for (let j = i + 1; j < group.length; j++)
          if (!group[i].contains(group[j]) && !group[j].contains(group[i]) && overlap(group[i], group[j]))
            faults.push(`${label(group[i])} overlaps ${label(group[j])}`);
    // A caption's text, however long its font and spacing make it, covers
    // no control.
    for (const caption of document.querySelectorAll('.dg-form .dg-label')) {
      if (!shown(caption.parentNode) || caption.style.display === 'none') continue;
      const text = document.createRange();
      text.selectNodeContents(caption);
      const t = text.getBoundingClientRect();
      if (t.width === 0) continue;
      for (const el of interactive) {
        const q = rect(el);
        if (Math.min(t.right, q.right) - Math.max(t.left, q.left) > 0.5 &&
            Math.min(t.bottom, q.bottom) - Math.max(t.top, q.top) > 0.5)
          faults.push(`the caption ${caption.id} covers ${label(el)}`);
      }
    }
    for (const el of interactive) {
      const r = rect(el);
      if (r.width < 24 - 0.01 || r.height < 24 - 0.01)
        faults.push(`${label(el)} measures ${r.width.toFixed(1)}x${r.height.toFixed(1)}`);
    }
    // A finger's targets: buttons and menu rows 44 pixels high; fields'
    // text 16 pixels (smaller makes the browser zoom in on a field), typed
    // as it stands.
    if (screen.touch) {
      for (const el of interactive.filter((e) => e.matches('button')))
        if (rect(el).height < 44 - 0.01) faults.push(`${label(el)} is ${rect(el).height} pixels high`);
      for (const el of document.querySelectorAll('input.dg-edit')) {
        const size = parseFloat(getComputedStyle(el).fontSize);
        const typed = [el.getAttribute('autocapitalize'), el.getAttribute('autocorrect'), el.spellcheck].join();
        if (size < 16 || typed !== 'none,off,false') faults.push(`${el.id}: text ${size} pixels, ${typed}`);
      }
    }
    // The canvas: its pixels are its size on the page times the ratio,
    // with the bitmap's aspect; on a phone the picture takes the width.
    const canvas = document.querySelector('.dg-main canvas.dg-image');
    const bitmap = window.dg.bitmap();
    const r = rect(canvas), ratio = window.devicePixelRatio;
    if (Math.abs(canvas.width - Math.round(r.width * ratio)) > 1 ||
        Math.abs(canvas.height - Math.round(r.height * ratio)) > 1)
      faults.push(`the canvas holds ${canvas.width}x${canvas.height} for ${r.width}x${r.height} at ${ratio}`);
    if (bitmap.width > 0 &&
        Math.abs(canvas.width * bitmap.height - canvas.height * bitmap.width) > Math.max(bitmap.width, bitmap.height) * ratio)
      faults.push(`the canvas is ${canvas.width}x${canvas.height}, the bitmap ${bitmap.width}x${bitmap.height}`);
    // The page's margins and, on a touch screen, the strip beside the
    // picture where a swipe scrolls.
    if (screen.fills && r.width < window.innerWidth - 64)
      faults.push(`the picture is ${r.width} pixels wide on a screen of ${window.innerWidth}`);
    // Each menu of the menu bar and its submenus, and the picture menu:
    // rows 24 pixels high at least (44 on a touch screen), within the screen.
    const rows = (menu, kind) => {
      const m = rect(menu);
      if (m.left < 0 || m.right > window.innerWidth || m.bottom > window.innerHeight)
        faults.push(`${kind} lies at ${m.left},${m.top}..${m.right},${m.bottom}`);
      for (const row of menu.querySelectorAll(':scope > button')) {
        const b = rect(row);
        if (b.height < (screen.touch ? 44 : 24) - 0.01 || b.width < 24)
          faults.push(`${kind}'s row ${row.textContent} measures ${b.width.toFixed(1)}x${b.height.toFixed(1)}`);
        // Shown, not clipped by what holds it (a row of a menu that
        // scrolls in itself may lie out of its sight).
        const hit = document.elementFromPoint(b.left + b.width / 2, b.top + b.height / 2);
        if (b.bottom <= m.bottom && !(hit && (hit === row || row.contains(hit))))
          faults.push(`${kind}'s row ${row.textContent} is covered by ${hit ? hit.id || hit.className : 'nothing'}`);
      }
    };
    for (const title of document.querySelectorAll('.dg-menubar .dg-menu-title')) {
      title.scrollIntoView({ block: 'nearest' });
      title.click();
      const menu = title.nextElementSibling;
      rows(menu, `the menu ${title.textContent}`);
      for (const item of menu.querySelectorAll(':scope > .dg-menu-item[aria-haspopup]')) {
        item.click();
        rows(item.dgSubmenu || item.nextElementSibling, `the submenu ${item.textContent}`);
      }
      title.click();
      if (!menu.hidden) title.click();
    }
    const button = document.querySelector('.dg-toolbar .dg-picture-button');
    button.scrollIntoView({ block: 'nearest' });
    button.click();
    const popup = document.querySelector('.dg-popup');
    if (!popup) faults.push('"Picture" opens no menu');
    else {
      rows(popup, 'the picture menu');
      popup.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true }));
    }
    window.scrollTo(0, 0);
    return faults;
  }, { screen, listed });
}

const cases = screens.map((screen) => ({
  name: `every program's page on ${screen.name} (${screen.width}x${screen.height}): its controls usable, nothing overlapping, the picture fitted`,
  prepare({ snapshot, siteDir }) {
    for (const program of programs(siteDir)) desktopControls(snapshot, program).catch(() => {});
  },
  async run({ browser, site, siteDir, snapshot }) {
    const names = programs(siteDir);
    const query = screen.language ? `?lang=${screen.language}` : '';
    const page = await openPage(browser, site, `${names[0]}.html${query}`, {
      scale: screen.scale,
      contextOptions: { viewport: { width: screen.width, height: screen.height },
                        isMobile: !!screen.touch, hasTouch: !!screen.touch },
    });
    const faults = [];
    try {
      for (const program of names) {
        if (program !== names[0]) {
          await page.page.goto(`${site}${program}.html${query}`);
          await page.page.evaluate(() => window.dg.ready);
        }
        const found = await layoutFaults(page.page, screen, await desktopControls(snapshot, program));
        faults.push(...found.map((f) => `${program}: ${f}`));
      }
    } finally {
      await page.close();
    }
    if (faults.length > 0) throw new Error(faults.slice(0, 12).join('; ') + (faults.length > 12 ? ` and ${faults.length - 12} more` : ''));
  },
}));

const phone = screens.find((s) => s.fills);

// How many 8-connected parts the picture's drawn (not white) pixels make.
function drawnParts({ width, height, rgb }) {
  const seen = new Uint8Array(width * height);
  const drawn = (i) => rgb[3 * i] !== 255 || rgb[3 * i + 1] !== 255 || rgb[3 * i + 2] !== 255;
  let parts = 0;
  for (let start = 0; start < width * height; start++) {
    if (seen[start] || !drawn(start)) continue;
    parts++;
    const stack = [start];
    seen[start] = 1;
    while (stack.length > 0) {
      const i = stack.pop(), x = i % width, y = (i - x) / width;
      for (let dy = -1; dy <= 1; dy++)
        for (let dx = -1; dx <= 1; dx++) {
          const nx = x + dx, ny = y + dy, j = ny * width + nx;
          if (nx < 0 || ny < 0 || nx >= width || ny >= height || seen[j] || !drawn(j)) continue;
          seen[j] = 1;
          stack.push(j);
        }
    }
  }
  return parts;
}

// The text spacing that a reader's style may set (line height 1.5, letters
// 0.12 em, words 0.16 em, paragraphs 2 em apart).
const textSpacing = '* { line-height: 1.5 !important; letter-spacing: 0.12em !important; ' +
  'word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }';
const drawn = ['press:Start_Button'];

cases.push(
  {
    name: 'every program\'s page on a 1366x768 laptop with a reader\'s wide text spacing: no caption covers a control, nothing overlaps',
    async run({ browser, site, siteDir, snapshot }) {
      const screen = screens[0];
      const page = await openPage(browser, site, 'index.html', {
        wait: false, contextOptions: { viewport: { width: screen.width, height: screen.height }, bypassCSP: true } });
      const faults = [];
      try {
        for (const program of programs(siteDir)) {
          await page.page.goto(`${site}${program}.html`);
          await page.page.evaluate(() => window.dg.ready);
          await page.page.addStyleTag({ content: textSpacing });
          // A style sheet added changes no size the page watches: a resize does.
          await page.page.evaluate(() => window.dispatchEvent(new Event('resize')));
          const found = await layoutFaults(page.page, { ...screen, whole: false }, await desktopControls(snapshot, program));
          faults.push(...found.map((f) => `${program}: ${f}`));
        }
      } finally {
        await page.close();
      }
      if (faults.length > 0) throw new Error(faults.slice(0, 12).join('; '));
    },
  },
  {
    name: 'PerspectiveCuboid fitted to a phone keeps the desktop\'s bitmap at actual size; at 1x and a fit of 1 the canvas holds that bitmap',
    async run({ browser, site, snapshot }) {
      const desktop = await desktopPicture(snapshot, 'PerspectiveCuboid', drawn);
      const small = await openPage(browser, site, 'PerspectiveCuboid.html', {
        scale: phone.scale, contextOptions: { viewport: { width: phone.width, height: phone.height },
                                              isMobile: true, hasTouch: true } });
      try {
        await small.run(drawn);
        const found = differences(desktop, await small.bitmap());
        if (found.length > 0) throw new Error(`fitted, the bitmap differs in ${found.length} pixels, first at ${found[0]}`);
        const fit = await small.page.evaluate(() =>
          document.querySelector('.dg-main canvas.dg-image').getBoundingClientRect().width / window.dg.bitmap().width);
        if (!(fit < 0.9)) throw new Error(`the picture on the phone is at ${fit} of its size`);
      } finally {
        await small.close();
      }
      const page = await openPage(browser, site, 'PerspectiveCuboid.html');
      try {
        await page.run(drawn);
        const found = differences(await page.bitmap(), await canvasPicture(page));
        if (found.length > 0) throw new Error(`the canvas differs from the bitmap at ${found[0]}`);
      } finally {
        await page.close();
      }
    },
  },
  {
    name: 'NormalCuboid at less than actual size on a narrow page at 1x: its lines stay unbroken',
    async run({ browser, site }) {
      const page = await openPage(browser, site, 'NormalCuboid.html',
                                  { contextOptions: { viewport: { width: 300, height: 700 } } });
      try {
        await page.run(drawn);
        await laidOut(page.page);
        const shown = await canvasPicture(page), actual = await page.bitmap();
        if (!(shown.width < 0.8 * actual.width)) throw new Error(`the picture is ${shown.width} pixels wide`);
        // Lines that pass between the pixels' centres fall into dots: many
        // more parts than the picture at actual size has.
        const parts = drawnParts(shown), whole = drawnParts(actual);
        if (parts > whole) throw new Error(`the fitted picture falls into ${parts} parts, at actual size ${whole}`);
      } finally {
        await page.close();
      }
    },
  },
  {
    name: 'NormalSheet turned from upright to its side and back while drawing keeps its fields, its picture and its layout',
    async run({ browser, site, snapshot }) {
      const typed = ['EditAlfa=25'];
      const page = await openPage(browser, site, 'NormalSheet.html', {
        scale: phone.scale, contextOptions: { viewport: { width: phone.width, height: phone.height },
                                              isMobile: true, hasTouch: true } });
      try {
        await page.page.fill('#EditAlfa', '25');
        const fields = () => page.page.evaluate(() =>
          [...document.querySelectorAll('input.dg-edit')].map((el) => `${el.id}=${el.value}`).join());
        const before = await fields();
        await page.page.click('#Start_Button');
        for (const [width, height] of [[phone.height, phone.width], [phone.width, phone.height]]) {
          await page.page.waitForTimeout(150);
          await page.page.setViewportSize({ width, height });
        }
        await page.run([]);
        if (await fields() !== before) throw new Error(`the fields hold ${await fields()}, before ${before}`);
        const desktop = await desktopPicture(snapshot, 'NormalSheet', [...typed, 'press:Start_Button']);
        const found = differences(desktop, await page.bitmap());
        if (found.length > 0) throw new Error(`the picture differs in ${found.length} pixels, first at ${found[0]}`);
        const listed = await desktopControls(snapshot, 'NormalSheet');
        const faults = await layoutFaults(page.page, phone, listed);
        if (faults.length > 0) throw new Error(faults.join('; '));
      } finally {
        await page.close();
      }
    },
  },
);

// The x, y, z headings over rows of coordinates: each stands on its field
// wherever the layout moves the field's block, and the same rows have them
// on every screen in a language (a longer caption may leave a row no
// room for them).
const headed = ['CuboidSpin', 'MongeCuboid', 'NormalCuboidMotion', 'ObliqueCuboidMotion', 'hyperboloid'];
cases.push({
  name: 'the x, y, z headings stand on their fields on every screen, over the same rows',
  async run({ browser, site }) {
    const faults = [], rows = new Map();
    for (const screen of screens) {
      const query = screen.language ? `?lang=${screen.language}` : '';
      const page = await openPage(browser, site, `${headed[0]}.html${query}`, {
        scale: screen.scale,
        contextOptions: { viewport: { width: screen.width, height: screen.height },
                          isMobile: !!screen.touch, hasTouch: !!screen.touch },
      });
      try {
        for (const program of headed) {
          if (program !== headed[0]) {
            await page.page.goto(`${site}${program}.html${query}`);
            await page.page.evaluate(() => window.dg.ready);
          }
          await laidOut(page.page);
          const found = await page.page.evaluate(() => {
            const fields = [...document.querySelectorAll('.dg-client input.dg-edit')];
            const lines = [], over = [];
            for (const heading of document.querySelectorAll('.dg-heading')) {
              const h = heading.getBoundingClientRect();
              const under = fields.filter((f) => {
                const r = f.getBoundingClientRect();
                return Math.abs(r.left - h.left) <= 1 && Math.abs(r.width - h.width) <= 1 &&
                  Math.abs(r.top - h.bottom) <= 1;
              });
              if (under.length !== 1 || getComputedStyle(heading).visibility === 'hidden')
                lines.push(`the heading ${heading.textContent} at ${h.left},${h.top} stands on ${under.length} fields`);
              else over.push(`${heading.textContent}:${under[0].id}`);
            }
            return { lines, over: over.sort().join() };
          });
          faults.push(...found.lines.map((f) => `${program} on ${screen.name}: ${f}`));
          if (!found.over && !screen.language) faults.push(`${program} on ${screen.name}: no headings`);
          const key = `${program}${query}`;
          if (!rows.has(key)) rows.set(key, { over: found.over, on: screen.name });
          else if (rows.get(key).over !== found.over)
            faults.push(`${program} on ${screen.name}: headings over ${found.over}, on ${rows.get(key).on} ${rows.get(key).over}`);
        }
      } finally {
        await page.close();
      }
    }
    if (faults.length > 0) throw new Error(faults.slice(0, 12).join('; '));
  },
});

export function layoutCases() {
  return cases;
}