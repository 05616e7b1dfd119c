// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A program page on a phone, by finger: taps, a long press, a drag that
// turns the view as the desktop's drag does, a swipe beside the picture
// that scrolls the page, and a cancelled touch that ends its drag.
import { desktopPicture } from './desktop.mjs';
import { openPage } from './browser.mjs';
import { laidOut } from './layout.mjs';

const phone = { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true };
const program = 'PerspectiveCuboid';
const angles = ['print:EditAlfa', 'print:EditBeta'];

// The page drawn on a phone, with a finger of the browser's touch input.
async function phonePage(browser, site) {
  const page = await openPage(browser, site, `${program}.html`, { scale: 3, contextOptions: phone });
  await page.run(['press:Start_Button']);
  await laidOut(page.page);
  const cdp = await page.context.newCDPSession(page.page);
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map(([x, y]) => ({ x, y, id: 1, radiusX: 0.5, radiusY: 0.5 })) });
  const wait = (ms) => page.page.waitForTimeout(ms);
  // A finger put down at `from`, moved by steps of (dx, dy), `hold` ms
  // still, then lifted (or cancelled).
  const stroke = async (from, steps, dx, dy, { hold = 0, end = 'touchEnd' } = {}) => {
    let [x, y] = from;
    await touch('touchStart', [[x, y]]);
    for (let i = 0; i < steps; i++) {
      x += dx;
      y += dy;
      await touch('touchMove', [[x, y]]);
      await wait(30);
    }
    if (hold > 0) await wait(hold);
    await touch(end, []);
  };
  const picture = async () => {
    const r = await page.page.locator('.dg-main canvas.dg-image').boundingBox();
    return { ...r, centre: [r.x + r.width / 2, r.y + r.height / 2] };
  };
  return { page, touch, stroke, picture, wait };
}

async function popupFaults(page) {
  return page.evaluate(() => {
    const menu = document.querySelector('.dg-popup');
    if (!menu) return ['no picture menu'];
    const r = menu.getBoundingClientRect();
    return r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight ? []
      : [`the picture menu lies at ${r.left},${r.top}..${r.right},${r.bottom}`];
  });
}

const cases = [
  {
    name: `${program} on a phone: a tap on "Start" draws, a tap on a field shows its tooltip within the screen`,
    async run({ browser, site }) {
      const page = await openPage(browser, site, `${program}.html`, { scale: 3, contextOptions: phone });
      try {
        const white = (b) => b.rgb.every((v) => v === 255);
        if (!white(await page.bitmap())) throw new Error('the picture is drawn before "Start"');
        const start = await page.page.locator('#Start_Button').boundingBox();
        await page.page.touchscreen.tap(start.x + start.width / 2, start.y + start.height / 2);
        await page.page.waitForFunction(() => window.dg.bitmap().rgb.some((v) => v !== 255));
        await page.run([]);
        const field = page.page.locator('#EditAlfa');
        await field.scrollIntoViewIfNeeded();
        const box = await field.boundingBox();
        await page.page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
        const hint = await page.page.evaluate(() => {
          const shown = document.querySelector('.dg-tip');
          if (!shown) return null;
          const r = shown.getBoundingClientRect();
          // The tooltip: the field's title, or the description it names.
          const field = document.activeElement, described = field.getAttribute('aria-describedby');
          const tip = field.title || (described ? document.getElementById(described.split(' ')[0]).textContent : '');
          return { text: shown.textContent, title: tip, id: field.id,
                   inside: r.left >= 0 && r.right <= innerWidth && r.top >= 0 && r.bottom <= innerHeight };
        });
        if (!hint || hint.id !== 'EditAlfa' || !hint.title || hint.text !== hint.title || !hint.inside)
          throw new Error(`after a tap on the field: ${JSON.stringify(hint)}`);
      } finally {
        await page.close();
      }
    },
  },
  {
    name: `${program} on a phone: a long press opens the picture menu within the screen, a long drag turns the view as the desktop's drag and opens none`,
    async run({ browser, site, snapshot }) {
      const { page, touch, stroke, picture, wait } = await phonePage(browser, site);
      try {
        const { centre } = await picture();
        await touch('touchStart', [centre]);
        await wait(800);
        const faults = await popupFaults(page.page);
        await touch('touchEnd', []);
        if (faults.length > 0) throw new Error(`a long press: ${faults.join('; ')}`);
        await page.page.keyboard.press('Escape');
        if (await page.page.locator('.dg-popup').count() !== 0) throw new Error('Escape left the picture menu open');
        // Six moves of 10 pixels, then the finger held still longer than a
        // long press.
        await stroke(centre, 6, 10, 0, { hold: 800 });
        await wait(200);
        const shown = await page.run(angles);
        const desktop = await desktopPicture(snapshot, program, ['press:Start_Button', 'drag:60,0', ...angles]);
        if (shown.join() !== desktop.lines.join())
          throw new Error(`the drag turned to ${shown.join(', ')}, the desktop's to ${desktop.lines.join(', ')}`);
        if (await page.page.locator('.dg-popup').count() !== 0) throw new Error('the drag opened the picture menu');
      } finally {
        await page.close();
      }
    },
  },
  {
    name: `${program} on a phone: a swipe beside the picture scrolls the page and turns nothing`,
    async run({ browser, site }) {
      const { page, stroke, picture, wait } = await phonePage(browser, site);
      try {
        const before = await page.run(angles);
        const { centre } = await picture();
        const room = await page.page.evaluate(() => document.documentElement.scrollHeight - innerHeight);
        if (room <= 0) throw new Error('the page is no higher than the screen');
        await stroke([390 - 6, centre[1]], 20, 0, -10);
        await wait(300);
        const scrolled = await page.page.evaluate(() => window.scrollY);
        const after = await page.run(angles);
        if (scrolled <= 0) throw new Error('the swipe did not scroll the page');
        if (after.join() !== before.join()) throw new Error(`the swipe turned the view to ${after.join(', ')}`);
      } finally {
        await page.close();
      }
    },
  },
  {
    name: `${program} zoomed on a phone: two fingers pan the picture in its pane and turn nothing`,
    async run({ browser, site }) {
      const { page, picture, wait } = await phonePage(browser, site);
      try {
        await page.run(['zoom:2']);
        await laidOut(page.page);
        const before = await page.run(angles);
        const box = await picture();
        const pane = page.page.locator('.dg-main .dg-client');
        const shown = await pane.boundingBox();
        const cdp = await page.context.newCDPSession(page.page);
        const fingers = (type, dx) => cdp.send('Input.dispatchTouchEvent', {
          type, touchPoints: type === 'touchEnd' ? [] : [
            { x: shown.x + 200 - dx, y: shown.y + 100, id: 1, radiusX: 0.5, radiusY: 0.5 },
            { x: shown.x + 200 - dx, y: shown.y + 160, id: 2, radiusX: 0.5, radiusY: 0.5 }] });
        await fingers('touchStart', 0);
        for (let dx = 10; dx <= 100; dx += 10) {
          await fingers('touchMove', dx);
          await wait(20);
        }
        await fingers('touchEnd', 0);
        await wait(200);
        const scrolled = await pane.evaluate((el) => el.scrollLeft);
        const after = await page.run(angles);
        if (!(box.width > shown.width)) throw new Error('the zoomed picture fits its pane');
        if (!(scrolled > 0)) throw new Error('two fingers did not pan the picture');
        if (after.join() !== before.join()) throw new Error(`two fingers turned the view to ${after.join(', ')}`);
      } finally {
        await page.close();
      }
    },
  },
  {
    name: `${program} on a phone: a cancelled touch ends its drag, and the pointer moving afterwards turns nothing`,
    async run({ browser, site }) {
      const { page, stroke, picture, wait } = await phonePage(browser, site);
      try {
        const before = await page.run(angles);
        const box = await picture();
        await stroke(box.centre, 3, 10, -5, { end: 'touchCancel' });
        await wait(200);
        const cancelled = await page.run(angles);
        if (cancelled.join() === before.join()) throw new Error('the drag before the cancel turned nothing');
        for (let i = 0; i < 5; i++) await page.page.mouse.move(box.x + 20 + 30 * i, box.y + 40 + 10 * i);
        await wait(200);
        const after = await page.run(angles);
        if (after.join() !== cancelled.join())
          throw new Error(`after the cancel the view turned from ${cancelled.join(', ')} to ${after.join(', ')}`);
      } finally {
        await page.close();
      }
    },
  },
];

export function touchCases() {
  return cases;
}
