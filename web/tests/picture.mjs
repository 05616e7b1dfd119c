// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The view window's picture commands in the browser against the desktop's:
// the zoomed picture, turning through the test hook, the downloads, the
// print and the menu's captions.
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { inflateSync } from 'node:zlib';
import { desktopPicture } from './desktop.mjs';
import { differences, openPage } from './browser.mjs';
import { textBoxes } from './pictures.mjs';

const execute = promisify(execFile);

// An 8-bit RGB or RGBA PNG, not interlaced, as {width, height, rgb}.
export function decodePng(bytes) {
  let at = 8, width = 0, height = 0, channels = 0;
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at), type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0 || (body[9] !== 2 && body[9] !== 6))
        throw new Error(`a PNG of depth ${body[8]}, colour type ${body[9]}, interlace ${body[12]}`);
      channels = body[9] === 2 ? 3 : 4;
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const row = width * channels;
  const pixels = new Uint8Array(row * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (row + 1)];
    for (let x = 0; x < row; x++) {
      const byte = raw[y * (row + 1) + 1 + x];
      const a = x >= channels ? pixels[y * row + x - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * row + x] : 0;
      const c = x >= channels && y > 0 ? pixels[(y - 1) * row + x - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const predicted = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      pixels[y * row + x] = (byte + predicted) & 255;
    }
  }
  const rgb = new Uint8Array(width * height * 3);
  for (let i = 0, j = 0; j < rgb.length; i += channels, j += 3) rgb.set(pixels.subarray(i, i + 3), j);
  return { width, height, rgb };
}

// The desktop's view as shown (view:, in device pixels at the scale) and its
// bitmap at actual size after the actions.
async function desktopZoomed(snapshot, program, actions, scale) {
  const dir = await mkdtemp(join(tmpdir(), 'dg-web-'));
  try {
    const shown = join(dir, 'shown.png'), actual = join(dir, 'actual.ppm');
    await execute(snapshot, [program, ...actions, `view:${shown}`], {
      env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', QT_SCALE_FACTOR: String(scale),
             LANGUAGE: 'en', LANG: 'C.UTF-8' },
    });
    return decodePng(await readFile(shown));
  } finally {
    await rm(dir, { recursive: true, force: true });
  }
}

// The view's canvas as the page holds it, in device pixels.
export async function canvasPicture(page) {
  const b = await page.page.evaluate(() => {
    const canvas = document.querySelector('.dg-main canvas.dg-image');
    const rgba = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let i = 0; i < rgba.length; i += 4)
      text += String.fromCharCode(rgba[i], rgba[i + 1], rgba[i + 2]);
    return { width: canvas.width, height: canvas.height, rgb: btoa(text) };
  });
  return { width: b.width, height: b.height, rgb: new Uint8Array(Buffer.from(b.rgb, 'base64')) };
}

// The share of pixels that differ, in a picture of the same size.
function differingShare(expected, actual) {
  if (expected.width !== actual.width || expected.height !== actual.height)
    throw new Error(`size ${actual.width}x${actual.height}, expected ${expected.width}x${expected.height}`);
  return differences(expected, actual).length / (expected.width * expected.height);
}

// The browser paints the zoomed record as the desktop's QPainter does without
// antialiasing, but not through the same rasteriser: a pixel whose centre
// lies on a line's edge may go either way. A wrong scale, offset or pen width
// changes far more.
const kZoomedShare = 0.01;

// A zoom before the drawing (first) shows the picture growing at the zoom.
const zoomCases = [
  { program: 'NormalSphere', actions: ['press:Start_Button'], zoom: '2', scale: 1, first: true },
  { program: 'PerspectiveCuboid', actions: ['press:Start_Button'], zoom: '1.5', scale: 1 },
  { program: 'NormalCuboid', actions: ['press:Start_Button'], zoom: '2', scale: 2 },
  { program: 'TriangleTurn', actions: ['press:Start_Button'], zoom: '3', scale: 1 },
];

const turnCases = [
  { program: 'PerspectiveSheet', actions: ['press:Start_Button', 'drag:30,-12', 'wheel:1', 'key:PageUp'],
    fields: ['EditAlfa', 'EditBeta', 'EditD'] },
  { program: 'PerspectiveCuboid',
    actions: ['press:Start_Button', 'drag:shift:25,40', 'key:Right', 'key:shift:Up', 'wheel:-2'],
    fields: ['EditAlfa', 'EditBeta', 'EditD'] },
  { program: 'ObliqueCuboid', actions: ['press:Start_Button', 'drag:100,50', 'wheel:1', 'key:Left'],
    fields: [] },
];

// The Monge sheets with their check boxes set through the hook: the mapping
// that print:sheet names and the picture, the texts' boxes left out.
const sheetCases = [
  { program: 'MongeCuboid',
    actions: ['check:CheckSideView', 'uncheck:CheckOrdinals', 'check:CheckRightHanded', 'press:Start_Button'] },
  { program: 'MongeSheet', actions: ['check:CheckSideView', 'press:Start_Button'] },
  { program: 'MongeRelief', actions: ['check:CheckRightHanded', 'press:Start_Button'] },
];

// Opens the view window's menu by a right click on its picture.
async function openMenu(page) {
  await page.page.locator('.dg-main canvas.dg-image').click({ button: 'right', position: { x: 20, y: 20 } });
  return page.page.locator('.dg-popup');
}

async function download(page, command, submenu = 0) {
  const menu = await openMenu(page);
  await menu.locator(`[data-command="${submenu}"]`).click();
  const [file] = await Promise.all([page.page.waitForEvent('download'),
                                    menu.locator(`[data-command="${command}"]`).click()]);
  return { name: file.suggestedFilename(), bytes: await readFile(await file.path()) };
}

// A context's sources and translations in the desktop's catalogue.
function catalogue(source, context) {
  const ts = readFileSync(join(source, 'translations/descriptive-geometry_cs.ts'), 'utf8');
  const block = ts.split('<context>').find((c) => c.includes(`<name>${context}</name>`)) || '';
  const unescape = (t) => t.replace(/&quot;/g, '"').replace(/&lt;/g, '<').replace(/&gt;/g, '>')
    .replace(/&apos;/g, "'").replace(/&amp;/g, '&');
  return new Map([...block.matchAll(/<source>([^<]*)<\/source>\s*<translation>([^<]*)<\/translation>/g)]
    .map((m) => [unescape(m[1]), unescape(m[2])]));
}

// The polylines' points of an SVG in document order, as numbers.
function svgPoints(text) {
  return [...text.matchAll(/<polyline[^>]*\spoints="([^"]*)"/g)]
    .flatMap((m) => m[1].trim().split(/[\s,]+/).map(Number));
}

const cases = [
  ...zoomCases.map((c) => ({
    name: `${c.program} zoomed ${c.zoom}x ${c.first ? 'before' : 'after'} drawing at ${c.scale} device pixels a pixel: the desktop's view`,
    async run({ browser, site, snapshot }) {
      const page = await openPage(browser, site, `${c.program}.html`, { scale: c.scale, reuse: true });
      try {
        const zoomed = c.first ? [`zoom:${c.zoom}`, ...c.actions] : [...c.actions, `zoom:${c.zoom}`];
        await page.run(zoomed);
        const share = differingShare(await desktopZoomed(snapshot, c.program, zoomed, c.scale),
                                     await canvasPicture(page));
        if (share > kZoomedShare)
          throw new Error(`${(share * 100).toFixed(2)} % of the pixels differ from the desktop's`);
        // The picture at actual size stays the desktop's bitmap (but for the
        // texts, which the browser draws in its own font).
        const texts = textBoxes(await page.run(['texts:']));
        const found = differences(await desktopPicture(snapshot, c.program, c.actions), await page.bitmap(),
                                  texts);
        if (found.length > 0) throw new Error(`zoomed, the bitmap differs at ${found[0]}`);
      } finally {
        await page.close();
      }
    },
  })),
  ...turnCases.map((c) => ({
    name: `${c.program}: ${c.actions.slice(1).join(' ')} through the test hook as on the desktop`,
    async run({ browser, site, snapshot }) {
      const page = await openPage(browser, site, `${c.program}.html`);
      try {
        const prints = c.fields.map((f) => `print:${f}`);
        const shown = await page.run([...c.actions, ...prints]);
        const desktop = await desktopPicture(snapshot, c.program, [...c.actions, ...prints]);
        if (shown.join() !== desktop.lines.join())
          throw new Error(`the browser printed ${shown.join(', ')}, the desktop ${desktop.lines.join(', ')}`);
        const found = differences(desktop, await page.bitmap());
        if (found.length > 0) throw new Error(`${found.length} pixels differ, first at ${found[0]}`);
      } finally {
        await page.close();
      }
    },
  })),
  ...sheetCases.map((c) => ({
    name: `${c.program}: ${c.actions.join(' ')} and print:sheet through the test hook as on the desktop`,
    async run({ browser, site, snapshot }) {
      const page = await openPage(browser, site, `${c.program}.html`);
      try {
        const shown = await page.run([...c.actions, 'print:sheet']);
        const texts = await page.run(['texts:']);
        const desktop = await desktopPicture(snapshot, c.program, [...c.actions, 'print:sheet']);
        if (shown.join() !== desktop.lines.join() || !shown[0].startsWith('sheet: O='))
          throw new Error(`the browser printed ${shown.join(', ')}, the desktop ${desktop.lines.join(', ')}`);
        const found = differences(desktop, await page.bitmap(), textBoxes(texts));
        if (found.length > 0) throw new Error(`${found.length} pixels differ, first at ${found[0]}`);
      } finally {
        await page.close();
      }
    },
  })),
  {
    name: 'NormalSphere: the zoom of the test hook, the menu and the shortcuts keeps to 1x..4x in steps of 0.5',
    async run({ browser, site }) {
      const page = await openPage(browser, site, 'NormalSphere.html');
      try {
        await page.run(['press:Start_Button']);
        const size = () => page.page.evaluate(() => {
          const canvas = document.querySelector('.dg-main canvas.dg-image');
          return canvas.getBoundingClientRect().width;
        });
        const actual = await size();
        const steps = [[['zoom:9'], 4], [['zoom:1.3'], 1.5], [['zoom:0'], 1], [['zoom:x'], 1]];
        for (const [actions, zoom] of steps) {
          await page.run(actions);
          if (Math.abs(await size() - actual * zoom) > 1)
            throw new Error(`${actions} shows ${await size()} pixels wide, not ${actual * zoom}`);
        }
        for (const [command, zoom] of [[3, 1.5], [3, 2], [4, 1.5], [5, 1]]) {
          await (await openMenu(page)).locator(`[data-command="${command}"]`).click();
          await page.run([]);
          if (Math.abs(await size() - actual * zoom) > 1)
            throw new Error(`command ${command} shows ${await size()} pixels wide, not ${actual * zoom}`);
        }
        // The desktop's shortcuts in the view window.
        await page.page.locator('.dg-main canvas.dg-image').focus();
        for (const [key, zoom] of [['Control+Equal', 1.5], ['Control+Equal', 2], ['Control+Minus', 1.5],
                                   ['Control+Digit0', 1]]) {
          await page.page.keyboard.press(key);
          await page.run([]);
          if (Math.abs(await size() - actual * zoom) > 1)
            throw new Error(`${key} shows ${await size()} pixels wide, not ${actual * zoom}`);
        }
      } finally {
        await page.close();
      }
    },
  },
  {
    name: 'CuboidSpin: zooming in while the box turns leaves its drawing as the desktop\'s',
    async run({ browser, site, snapshot }) {
      const page = await openPage(browser, site, 'CuboidSpin.html');
      try {
        await page.run(['track:1']);
        const width = await page.page.evaluate(() =>
          document.querySelector('.dg-main canvas.dg-image').getBoundingClientRect().width);
        // Start by the panel's button, so that the turning runs outside the
        // test hook, then the menu's command meanwhile.
        await page.page.locator('section:has(#Start_Button) .dg-caption').click({ position: { x: 8, y: 8 } });
        await page.page.click('#Start_Button');
        await (await openMenu(page)).locator('[data-command="3"]').click();
        await page.run([]);
        const zoomed = await page.page.evaluate(() =>
          document.querySelector('.dg-main canvas.dg-image').getBoundingClientRect().width);
        if (Math.abs(zoomed - 1.5 * width) > 1) throw new Error(`the picture is ${zoomed} pixels wide, not ${1.5 * width}`);
        const found = differences(await desktopPicture(snapshot, 'CuboidSpin', ['track:1', 'press:Start_Button']),
                                  await page.bitmap());
        if (found.length > 0) throw new Error(`${found.length} pixels differ from the desktop's, first at ${found[0]}`);
      } finally {
        await page.close();
      }
    },
  },
  {
    name: 'NormalCuboid: "Save in black lines..." downloads black strokes, the PNG from the record at 2x and 4x',
    async run({ browser, site }) {
      const page = await openPage(browser, site, 'NormalCuboid.html');
      try {
        await page.run(['press:Start_Button']);
        const svg = (await download(page, 12, 8)).bytes.toString('utf8');
        const strokes = [...svg.matchAll(/stroke="([^"]*)"/g)].map((m) => m[1]);
        if (strokes.length === 0 || strokes.some((s) => s !== '#000000' && s !== 'none' && s !== '#000'))
          throw new Error(`the strokes are ${[...new Set(strokes)].join(', ')}`);
        for (const [command, scale] of [[10, 2], [11, 4]]) {
          const file = await download(page, command, 8);
          const png = decodePng(file.bytes);
          if (file.name !== 'NormalCuboid.png' || png.width !== 400 * scale || png.height !== 400 * scale)
            throw new Error(`${file.name} is ${png.width}x${png.height} at ${scale}x`);
          // Its lines are black: no red is left.
          for (let i = 0; i < png.rgb.length; i += 3)
            if (png.rgb[i] > png.rgb[i + 1] + 64) throw new Error(`a red pixel at ${i / 3} at ${scale}x`);
        }
      } finally {
        await page.close();
      }
    },
  },
  {
    name: 'NormalCuboid: "Save picture..." downloads the bitmap as PNG and the record as SVG',
    async run({ browser, site, snapshot }) {
      const page = await openPage(browser, site, 'NormalCuboid.html');
      try {
        await page.run(['press:Start_Button', 'zoom:2']);
        const png = await download(page, 6);
        const found = differences(await page.bitmap(), decodePng(png.bytes));
        if (png.name !== 'NormalCuboid.png' || found.length > 0)
          throw new Error(`${png.name} differs from the bitmap in ${found.length} pixels`);
        const svg = await download(page, 7);
        const text = svg.bytes.toString('utf8');
        const wellFormed = await page.page.evaluate((t) =>
          new DOMParser().parseFromString(t, 'image/svg+xml').getElementsByTagName('parsererror').length === 0, text);
        if (svg.name !== 'NormalCuboid.svg' || !wellFormed) throw new Error(`${svg.name} is not well-formed SVG`);
        // The desktop's SVG of the same record has the same polylines.
        const dir = await mkdtemp(join(tmpdir(), 'dg-web-'));
        try {
          await desktopPicture(snapshot, 'NormalCuboid', ['press:Start_Button', `save:${join(dir, 'p.svg')}`]);
          const expected = svgPoints(await readFile(join(dir, 'p.svg'), 'utf8'));
          const points = svgPoints(text);
          // The desktop writes six digits, this writer three decimals.
          const near = (a, i) => Math.abs(a - expected[i]) < 0.002;
          if (expected.length === 0 || points.length !== expected.length || !points.every(near))
            throw new Error(`the lines' points differ: ${points.length} numbers against the desktop's ${expected.length}`);
        } finally {
          await rm(dir, { recursive: true, force: true });
        }
      } finally {
        await page.close();
      }
    },
  },
  {
    name: 'NormalCuboid: "Copy picture" puts the bitmap on the clipboard as PNG',
    async run({ browser, site }) {
      const page = await openPage(browser, site, 'NormalCuboid.html');
      try {
        await page.page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
        await page.run(['press:Start_Button', 'zoom:2']);
        await (await openMenu(page)).locator('[data-command="1"]').click();
        await page.run([]);
        const copied = await page.page.evaluate(async () => {
          for (let tries = 0; tries < 50; tries++) {
            const items = await navigator.clipboard.read();
            if (items.length > 0 && items[0].types.includes('image/png')) {
              const bytes = new Uint8Array(await (await items[0].getType('image/png')).arrayBuffer());
              let text = '';
              for (const b of bytes) text += String.fromCharCode(b);
              return btoa(text);
            }
            await new Promise((resolve) => setTimeout(resolve, 100));
          }
          return '';
        });
        if (!copied) throw new Error('no PNG on the clipboard');
        const found = differences(await page.bitmap(), decodePng(Buffer.from(copied, 'base64')));
        if (found.length > 0) throw new Error(`the copy differs from the bitmap in ${found.length} pixels`);
      } finally {
        await page.close();
      }
    },
  },
  {
    name: 'NormalCuboid: "Print..." from the menu of a long press prints the picture alone, large',
    async run({ browser, site }) {
      const page = await openPage(browser, site, 'NormalCuboid.html');
      try {
        await page.run(['press:Start_Button']);
        await page.page.evaluate(() => { window.print = () => { window.dgPrinted = true; }; });
        // The menu by a long press of a finger, as on a touch screen.
        const box = await page.page.locator('.dg-main canvas.dg-image').boundingBox();
        const touch = await page.page.context().newCDPSession(page.page);
        await touch.send('Emulation.setTouchEmulationEnabled', { enabled: true });
        const finger = [{ x: box.x + 30, y: box.y + 30 }];
        await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: finger });
        await page.page.locator('.dg-popup').waitFor();
        await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        await page.page.locator('.dg-popup [data-command="2"]').click();
        await page.page.waitForFunction(() => window.dgPrinted === true);
        await page.page.emulateMedia({ media: 'print' });
        const shown = await page.page.evaluate(() => ({
          forms: [...document.querySelectorAll('.dg-form')].filter((f) => f.offsetParent !== null).length,
          width: document.querySelector('#dg-print img').getBoundingClientRect().width,
          page: document.documentElement.clientWidth,
        }));
        if (shown.forms !== 0 || shown.width < 0.9 * shown.page)
          throw new Error(`printed: ${shown.forms} windows, the picture ${shown.width} of ${shown.page} pixels`);
      } finally {
        await page.close();
      }
    },
  },
  ...['en', 'cs'].map((language) => ({
    name: `NormalSphere: the picture menu's captions in ${language} are the desktop's`,
    async run({ browser, site, source }) {
      const page = await openPage(browser, site, `NormalSphere.html?lang=${language}`);
      try {
        const menu = catalogue(source, 'PictureMenu'), formats = catalogue(source, 'PictureExport');
        const pick = (texts, map) => texts.map((t) => (language === 'en' ? t : map.get(t)));
        const expected = [
          ...pick(['Save picture...', 'Copy picture', 'Print...', 'Save in black lines...',
                   'Print in black lines...', 'Zoom in', 'Zoom out', 'Actual size'], menu),
          ...pick(['PNG image (*.png)', 'SVG picture (*.svg)'], formats),
          ...pick(['PNG image, twice the size (*.png)', 'PNG image, four times the size (*.png)',
                   'SVG picture (*.svg)'], formats)];
        let opened = await openMenu(page);
        const shown = await opened.locator('button').allTextContents();
        await opened.locator('[data-command="0"]').click();
        shown.push(...await opened.locator('button').allTextContents());
        // Escape goes back from the formats to the menu, and closes it there.
        await page.page.keyboard.press('Escape');
        await page.page.keyboard.press('Escape');
        await opened.waitFor({ state: 'detached' });
        opened = await openMenu(page);
        await opened.locator('[data-command="8"]').click();
        shown.push(...await opened.locator('button').allTextContents());
        if (shown.join('|') !== expected.join('|'))
          throw new Error(`the menu says ${shown.join('|')}, the desktop ${expected.join('|')}`);
      } finally {
        await page.close();
      }
    },
  })),
];

export function pictureCommandCases() {
  return cases;
}
