// record-first-frame: runs the built page once in Debian's chromium, at device scale 1, and keeps
// the program's first frame for the page to show before the module has arrived: the window's size
// and the whole frame as it stood on the canvas once painted, as one PNG picture (first-frame.png)
// with no colour-space chunk, so that a browser decodes it unchanged. It writes the page,
// index.html, from its template: the frame in place of the comment that marks it, its picture
// preloaded, and the page's script in the page rather than fetched after it; and the same frame as
// first-frame.js, from which the build writes the picture into the service worker's list.
//   node record-first-frame.mjs TEMPLATE PAGE_SCRIPT PAGE_FOLDER NODE_MODULES
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { deflateSync } from 'node:zlib';
import { launchChromium } from './Browser.mjs';
import { serve } from './StaticServer.mjs';

const [template, pageScript, folder, modules] = process.argv.slice(2);
if (modules === undefined || process.argv.length !== 6) {
  console.error('usage: node record-first-frame.mjs TEMPLATE PAGE_SCRIPT PAGE_FOLDER NODE_MODULES');
  process.exit(2);
}
const WHOLE = 'first-frame.png';
const MARK = "<!-- the program's first frame -->";
const SCRIPT = '<script src="page.js"></script>';
const templateText = readFileSync(template, 'utf8');
const script = readFileSync(pageScript, 'utf8');
for (const [what, text] of [['the first frame\'s place', MARK], ['the page\'s script', SCRIPT]]) {
  if (templateText.split(text).length !== 2) {
    console.error(`record-first-frame: ${template} does not mark ${what} once with ${text}`);
    process.exit(1);
  }
}
if (script.includes('</script')) {
  console.error(`record-first-frame: ${pageScript} cannot stand in a page: it holds "</script"`);
  process.exit(1);
}
// The page with the frame in place of its mark and the script in.
const pageWith = (frame) =>
  templateText.replace(MARK, () => frame).replace(SCRIPT, () => `<script>\n${script}</script>`);

// Keeps the canvas as it stands at the end of the program's first paint.
function watchFirstPaint() {
  let page;
  Object.defineProperty(window, 'rachmistrzyk', {
    get: () => page,
    set(made) {
      page = made;
      const { canvas } = made;
      const end = canvas.end;
      canvas.end = () => {
        end();
        if (window.firstPaint !== undefined) return;
        const element = document.getElementById('window');
        const { data } = element.getContext('2d').getImageData(0, 0, element.width, element.height);
        let bytes = '';
        for (const byte of data) bytes += String.fromCharCode(byte);
        window.firstPaint = { width: element.width, height: element.height, whole: btoa(bytes) };
      };
    },
  });
}

// A PNG of 8-bit RGBA. The skin is mostly flat colour: its rows unfiltered pack smallest.
const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xFFFFFFFF;
  for (const byte of bytes) c = CRC_TABLE[(c ^ byte) & 0xFF] ^ (c >>> 8);
  return (c ^ 0xFFFFFFFF) >>> 0;
}
function chunk(type, body) {
  const out = Buffer.alloc(12 + body.length);
  out.writeUInt32BE(body.length, 0);
  out.write(type, 4, 'latin1');
  body.copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + body.length)), 8 + body.length);
  return out;
}
function png(width, height, rgba) {
  const stride = width * 4;
  const rows = [];
  for (let y = 0; y < height; ++y) rows.push(Buffer.from([0]), rgba.subarray(y * stride, (y + 1) * stride));
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 6, 0, 0, 0], 8);
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A]),
                        chunk('IHDR', header),
                        chunk('IDAT', deflateSync(Buffer.concat(rows), { level: 9 })),
                        chunk('IEND', Buffer.alloc(0))]);
}

// The frame is the program's: the page paints none of its own while it is recorded.
const unrecorded = pageWith('<script>self.firstFrame = null;</script>');
const server = await serve(folder, 0, { '/': unrecorded, '/index.html': unrecorded });
let browser = null;
let status = 0;
try {
  browser = await launchChromium(modules);
  const page = await browser.newPage({ viewport: { width: 1000, height: 800 }, deviceScaleFactor: 1 });
  await page.addInitScript(watchFirstPaint);
  await page.goto(server.url);
  await page.waitForFunction(() => window.firstPaint !== undefined, null, { timeout: 30000 });
  const seen = await page.evaluate(() => window.firstPaint);
  writeFileSync(join(folder, WHOLE), png(seen.width, seen.height, Buffer.from(seen.whole, 'base64')));
  const kept = `self.firstFrame = ${JSON.stringify({ width: seen.width, height: seen.height, picture: WHOLE })};`;
  writeFileSync(join(folder, 'first-frame.js'),
                `// The program's first frame, recorded from the built page by record-first-frame.\n${kept}\n`);
  const preload = `<link rel="preload" href="${WHOLE}" as="image" fetchpriority="high">\n`;
  writeFileSync(join(folder, 'index.html'), pageWith(`${preload}<script>${kept}</script>`));
} catch (error) {
  console.error(`record-first-frame: ${error.message}`);
  status = 1;
} finally {
  await browser?.close();
  await server.close();
}
process.exit(status);
