// The page server's two modes, by raw HTTP: the host's (compression as Accept-Encoding allows,
// validators and 304s, the page's picture preloads as a Link header) and the tests' (no-store,
// nothing compressed).
//   node static-server-test.mjs
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { serve } from '../../tools/web/StaticServer.mjs';

let failures = 0;
function check(ok, message) {
  if (!ok) {
    failures += 1;
    console.log(`FAIL: ${message}`);
  }
}

const PAGE = '<!DOCTYPE html><html><head><link rel="preload" href="a.png" as="image">' +
  '<link rel="preload" href="f.woff2" as="font" crossorigin="anonymous">' +
  '<link rel="preload" href="b.png" as="image"></head><body>' + 'x'.repeat(4000) + '</body></html>';
const MODULE = Buffer.alloc(20000, 7);
const PICTURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 1, 2, 3]);
const folder = mkdtempSync(join(tmpdir(), 'static-server-'));
writeFileSync(join(folder, 'index.html'), PAGE);
writeFileSync(join(folder, 'm.wasm'), MODULE);
writeFileSync(join(folder, 'a.png'), PICTURE);

function get(url, headers = {}) {
  return new Promise((resolve, reject) => {
    request(url, { headers }, (response) => {
      const parts = [];
      response.on('data', (part) => parts.push(part));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(parts) }));
    }).on('error', reject).end();
  });
}
const UNPACK = { br: brotliDecompressSync, gzip: gunzipSync, none: (bytes) => bytes };
// The body unpacked by its encoding, or empty where it does not unpack.
function unpacked(encoding, body) {
  try {
    return UNPACK[encoding](body);
  } catch {
    return Buffer.alloc(0);
  }
}

const host = await serve(folder, 0, {}, '', { host: true });
const tests = await serve(folder);
try {
  // file, Accept-Encoding, the encoding expected, the file's bytes
  const cases = [
    ['', undefined, 'none', PAGE],
    ['', 'gzip, deflate', 'gzip', PAGE],
    ['index.html', 'gzip, deflate, br, zstd', 'br', PAGE],
    ['m.wasm', 'br;q=0, gzip', 'gzip', MODULE],
    ['m.wasm', '*', 'br', MODULE],
    ['m.wasm', 'identity', 'none', MODULE],
    ['a.png', 'gzip, br', 'none', PICTURE],
  ];
  const tags = new Set();
  for (const [file, accept, expected, bytes] of cases) {
    const headers = accept === undefined ? {} : { 'Accept-Encoding': accept };
    const answer = await get(host.url + file, headers);
    const what = `the host's answer for '${file}' with Accept-Encoding ${accept}`;
    const encoding = answer.headers['content-encoding'] ?? 'none';
    check(answer.status === 200 && encoding === expected, `${what} is ${answer.status}, encoded ${encoding}`);
    check(unpacked(encoding, answer.body).equals(Buffer.from(bytes)), `${what} does not unpack to the file`);
    check((answer.headers.vary === 'Accept-Encoding') === !file.endsWith('.png'), `${what} says Vary: ${answer.headers.vary}`);
    check(answer.headers['cache-control'] === 'no-cache' && answer.headers['last-modified'] !== undefined,
          `${what} says Cache-Control: ${answer.headers['cache-control']}, Last-Modified: ${answer.headers['last-modified']}`);
    tags.add(`${file || 'index.html'} ${answer.headers.etag}`);
    const again = await get(host.url + file, { ...headers, 'If-None-Match': answer.headers.etag });
    check(again.status === 304 && again.body.length === 0, `${what} asked again by its ETag is ${again.status}`);
    const since = await get(host.url + file, { ...headers, 'If-Modified-Since': answer.headers['last-modified'] });
    check(since.status === 304, `${what} asked again by its Last-Modified is ${since.status}`);
    const other = await get(host.url + file, { ...headers, 'If-None-Match': '"another"' });
    check(other.status === 200, `${what} asked with another ETag is ${other.status}`);
  }
  // Each encoding of a file is its own representation, with its own tag.
  check(tags.size === 7, `the host gave ${tags.size} distinct ETags to 7 representations`);
  const page = await get(host.url);
  check(page.headers.link === '<a.png>; rel=preload; as=image, <b.png>; rel=preload; as=image',
        `the host's page says Link: ${page.headers.link}`);
  check((await get(host.url + 'm.wasm')).headers.link === undefined, 'the host sends a Link header with the module');
  check((await get(host.url + 'missing.js')).status === 404, 'the host answers a missing file other than 404');
  check(host.answers.every(({ status }) => status === 200 || status === 304) &&
        host.answers.filter(({ status }) => status === 304).length === 14,
        `the host recorded its answers as ${JSON.stringify(host.answers.map(({ status }) => status))}`);

  const plain = await get(tests.url + 'm.wasm', { 'Accept-Encoding': 'gzip, br' });
  check(plain.headers['cache-control'] === 'no-store' && plain.headers['content-encoding'] === undefined &&
        plain.body.equals(MODULE), `the tests' answer says ${JSON.stringify(plain.headers)}`);
  const plainAgain = await get(tests.url + 'm.wasm', { 'If-None-Match': plain.headers.etag ?? '*' });
  check(plainAgain.status === 200, `the tests' server answered a revalidation with ${plainAgain.status}`);
} finally {
  await host.close();
  await tests.close();
  rmSync(folder, { recursive: true });
}
console.log(`static server: ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
