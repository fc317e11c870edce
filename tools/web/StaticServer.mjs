// A static file server for the page's folder on 127.0.0.1, as the tests, the benchmark and
// scripts/run serve it: every answer says its type (the module is compiled as it streams in), and
// either that it may not be kept, so that only the service worker keeps anything (the tests' mode),
// or, as a good static host answers, compressed, with validators and a preload of the first frame's
// pictures (the host's mode).
import { createServer } from 'node:http';
import { createHash } from 'node:crypto';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.json': 'application/json',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.woff2': 'font/woff2',
};
// Pictures and fonts are compressed already.
const TEXTS = new Set(['.html', '.js', '.json', '.wasm', '.webmanifest']);
const PACKERS = {
  br: (bytes) => brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }),
  gzip: (bytes) => gzipSync(bytes, { level: 9 }),
};

// The first of `offered` (in the server's order of preference) that an Accept-Encoding allows.
export function chooseEncoding(acceptEncoding, offered) {
  const allowed = new Map();
  for (const part of (acceptEncoding ?? '').split(',')) {
    const [name, ...parameters] = part.trim().toLowerCase().split(';');
    if (name === '') continue;
    const q = parameters.map((p) => p.trim()).find((p) => p.startsWith('q='));
    allowed.set(name, q === undefined ? 1 : Number(q.slice(2)));
  }
  return offered.find((name) => (allowed.get(name) ?? allowed.get('*') ?? 0) > 0) ?? null;
}

// The page's own preloads of pictures, as a Link header: the host says them with the answer's
// first bytes, before the page is parsed.
function preloadLinks(html) {
  const links = [];
  for (const [tag] of html.matchAll(/<link\b[^>]*>/g)) {
    const href = /\bhref="([^"]+)"/.exec(tag);
    if (/\brel="preload"/.test(tag) && /\bas="image"/.test(tag) && href !== null) {
      links.push(`<${href[1]}>; rel=preload; as=image`);
    }
  }
  return links.join(', ');
}

// Serves `folder` on a free port of 127.0.0.1 (or `port`), and beside it the pages of `extra`, a
// map from a path to an HTML text; resolves to { url, close(), served, answers, hold(name) }:
// served lists the files of the folder answered in full, each its path once per answer; answers,
// every answer of the folder's files in order, { name, status, bytes } (bytes as sent). close()
// ends every open connection too, so that the page finds no server at all. hold(name) keeps the
// answers for that file of the folder waiting, as a slow network would, until the function it
// returns is called. `head`, where given, is put first in the head of each HTML file of the folder:
// a script that watches the page from its start, where a driver cannot.
// With { host: true } the server answers as a static host: text compressed (brotli, else gzip, or
// only those of `encodings`) where the request allows, Vary: Accept-Encoding; no name here changes
// with its content, so no file may be kept unasked: each is kept but revalidated (no-cache) by its
// ETag and Last-Modified, answered 304 when unchanged; and the page names its first frame's
// pictures in a Link preload header.
export async function serve(folder, port = 0, extra = {}, head = '', { host = false, encodings = ['br', 'gzip'] } = {}) {
  const served = [];
  const answers = [];
  const held = new Map();
  const packed = new Map();
  const root = resolve(folder);
  const sockets = new Set();
  function hostHeaders(request, name, body, modified) {
    const type = extname(name);
    const encoding = TEXTS.has(type) ? chooseEncoding(request.headers['accept-encoding'], encodings) : null;
    const tag = `"${createHash('sha256').update(body).digest('base64url').slice(0, 22)}${encoding ? '-' + encoding : ''}"`;
    const headers = { 'Cache-Control': 'no-cache', ETag: tag, 'Last-Modified': modified.toUTCString() };
    if (TEXTS.has(type)) headers.Vary = 'Accept-Encoding';
    if (type === '.html') {
      const links = preloadLinks(body.toString('utf8'));
      if (links !== '') headers.Link = links;
    }
    const since = request.headers['if-modified-since'];
    const unchanged = request.headers['if-none-match'] !== undefined
      ? request.headers['if-none-match'].split(',').some((t) => t.trim().replace(/^W\//, '') === tag)
      : since !== undefined && Math.floor(modified.getTime() / 1000) <= Date.parse(since) / 1000;
    if (unchanged) return { status: 304, headers, body: Buffer.alloc(0) };
    if (encoding === null) return { status: 200, headers, body };
    headers['Content-Encoding'] = encoding;
    const key = `${tag} ${name}`;
    if (!packed.has(key)) packed.set(key, PACKERS[encoding](body));
    return { status: 200, headers, body: packed.get(key) };
  }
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
    let read;
    let modified;
    try {
      read = await readFile(file);
      modified = (await stat(file)).mtime;
    } catch {
      response.writeHead(404).end();
      return;
    }
    const body = head !== '' && extname(file) === '.html'
      ? Buffer.from(read.toString('utf8').replace('<head>', () => `<head>${head}`)) : read;
    const answer = host
      ? hostHeaders(request, name, body, modified)
      : { status: 200, headers: { 'Cache-Control': 'no-store' }, body };
    if (answer.status === 200) served.push(name);
    answers.push({ name, status: answer.status, bytes: answer.body.length });
    response.writeHead(answer.status, {
      'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream', ...answer.headers,
    });
    response.end(request.method === 'HEAD' ? undefined : answer.body);
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    served,
    answers,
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
