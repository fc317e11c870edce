// A static file server for the page's folder on 127.0.0.1, as the tests, the benchmark and
// scripts/run serve it: every answer says its type (the module is compiled as it streams in) and
// that it may not be kept, so that only the service worker keeps anything.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.woff2': 'font/woff2',
};

// Serves `folder` on a free port of 127.0.0.1 (or `port`), and beside it the pages of `extra`, a
// map from a path to an HTML text; resolves to { url, close(), served, hold(name) }: served lists
// the files of the folder answered, each its path once per answer. close() ends every open
// connection too, so that the page finds no server at all. hold(name) keeps the answers for that
// file of the folder waiting, as a slow network would, until the function it returns is called.
// `head`, where given, is put first in the head of each HTML file of the folder: a script that
// watches the page from its start, where a driver cannot.
export async function serve(folder, port = 0, extra = {}, head = '') {
  const served = [];
  const held = new Map();
  const root = resolve(folder);
  const sockets = new Set();
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    if (extra[path] !== undefined) {
      response.writeHead(200, { 'Content-Type': TYPES['.html'], 'Cache-Control': 'no-store' });
      response.end(extra[path]);
      return;
    }
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    // Inside the folder only: not a sibling folder whose name begins with the folder's.
    if (!file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    const name = file.slice(root.length + 1);
    await held.get(name);
    try {
      const read = await readFile(file);
      const body = head !== '' && extname(file) === '.html'
        ? read.toString('utf8').replace('<head>', () => `<head>${head}`) : read;
      served.push(name);
      response.writeHead(200, {
        'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream',
        'Cache-Control': 'no-store',
      });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    served,
    hold(name) {
      let release;
      held.set(name, new Promise((resolve) => { release = resolve; }));
      return () => {
        held.delete(name);
        release();
      };
    },
    close: () => new Promise((resolve) => {
      server.close(resolve);
      for (const socket of sockets) socket.destroy();
    }),
  };
}
