// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A static server of the built site for the tests: 127.0.0.1 only, on a
// free port, closed by the runner when the tests end. Like any static
// server it names each file's time (Last-Modified) and answers a request
// for a file not changed since with 304, so that Chromium keeps the module
// and the code it compiled from it across the pages of a context.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
};

// setOffline(true) makes the server as good as gone: every connection is
// dropped, as when the network is down.
export async function serve(root) {
  let offline = false;
  const server = createServer(async (request, response) => {
    if (offline) {
      request.socket.destroy();
      return;
    }
    const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    if (file !== root && !file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const modified = (await stat(file)).mtime.toUTCString();
      const headers = { 'Last-Modified': modified, 'Cache-Control': 'no-cache' };
      if (request.headers['if-modified-since'] === modified) {
        response.writeHead(304, headers).end();
        return;
      }
      const body = await readFile(file);
      response.writeHead(200, { ...headers, 'Content-Type': types[extname(file)] || 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  server.on('connection', (socket) => { if (offline) socket.destroy(); });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    setOffline: (flag) => { offline = flag; },
    close: () => { server.closeAllConnections(); server.close(); },
  };
}
