// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's pictures: the snapshot tool run offscreen in the interface
// language given, its bitmap read back from the PPM file it writes and the
// lines it prints.
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';

const run = promisify(execFile);

export async function desktopPicture(snapshot, program, actions, { language = 'en' } = {}) {
  const dir = await mkdtemp(join(tmpdir(), 'dg-web-'));
  try {
    const file = join(dir, 'picture.ppm');
    const { stdout } = await run(snapshot, [program, ...actions, `save:${file}`], {
      env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', LANGUAGE: language, LANG: 'C.UTF-8' },
    });
    return { ...readPicture(await readFile(file)), lines: stdout.split('\n').filter(Boolean) };
  } finally {
    await rm(dir, { recursive: true, force: true });
  }
}

function readPicture(ppm) {
  // "P6\nW H\n255\n" then the pixels.
  const header = ppm.subarray(0, 20).toString('latin1').split(/\s+/);
  const width = Number(header[1]), height = Number(header[2]);
  return { width, height, rgb: ppm.subarray(ppm.length - width * height * 3) };
}

// The pictures of several runs of one program in one process of the
// snapshot tool, the program started afresh between them (restart:): a
// process start is most of a small drawing's cost.
export async function desktopPictures(snapshot, program, runs) {
  const dir = await mkdtemp(join(tmpdir(), 'dg-web-'));
  try {
    const args = runs.flatMap((actions, i) =>
      [...(i > 0 ? ['restart:'] : []), ...actions, `save:${join(dir, `${i}.ppm`)}`]);
    await run(snapshot, [program, ...args], {
      env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', LANGUAGE: 'en', LANG: 'C.UTF-8' },
      maxBuffer: 1 << 24,
    });
    // Awaited here: the folder goes in `finally`, which must wait for the reads.
    return await Promise.all(
      runs.map(async (_, i) => readPicture(await readFile(join(dir, `${i}.ppm`)))));
  } finally {
    await rm(dir, { recursive: true, force: true });
  }
}
