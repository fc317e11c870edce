// The page's texts stand where the headless shell's stand, from the same font's figures: for every
// sequence of the keystroke tables, after each token, every text that the page's canvas draws
// (its characters, each letter's place, the baseline, the height, the cut and the colour) is the
// headless shell's, which FreeType measures. And the page draws them in its own font: both cuts
// loaded in document.fonts, every text drawn on the canvas in its family, every character drawn
// one that the font's subset holds. Without the font (its files missing) the page still paints,
// the same letters in the same places. In each engine (Engines.mjs), so that no engine's own
// measuring or rounding moves a letter.
//   node lines-test.mjs ENGINE PAGE_FOLDER NODE_MODULES HEADLESS KEY_SEQUENCES FORMC DESCRIPTION_TEXT CHARACTERS
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchEngine } from '../../tools/web/Engines.mjs';
import { waitFor } from '../../tools/web/PageInput.mjs';
import { serve } from '../../tools/web/StaticServer.mjs';
import { centreOf, readLayout } from './Layout.mjs';
import { WATCH, raisedIn } from './PageWatch.mjs';

const [engineName, folder, modules, headless, sequencesProgram, formc, description, charactersFile] =
  process.argv.slice(2);
const FAMILY = 'Rachmistrzyk DejaVu Sans';
const VIEWPORT = { width: 1000, height: 800 };

let failures = 0;
let checks = 0;
function check(ok, message) {
  checks += 1;
  if (!ok) {
    failures += 1;
    console.log(`FAIL: ${message}`);
  }
}

// The headless shell's texts after each token of a sequence: one block of lines per token.
const work = mkdtempSync(join(tmpdir(), 'lines-'));
function headlessTexts(sequence) {
  const file = join(work, 'texts');
  execFileSync(headless, ['--texts', file], { input: sequence + '\n', encoding: 'utf8' });
  return readFileSync(file, 'utf8').split('\n\n').slice(0, -1).map((block) => block.split('\n'));
}

// Where each key is: the centre of its component, in the window's pixels.
const { place, keys } = readLayout(formc, description);
function centresOf(token) {
  const names = keys[token] !== undefined ? [keys[token]] : [...token].map((c) => keys[c]);
  return names.map((name) => centreOf(place[name]));
}

// First in the page's head, before the page's script: each paint's text calls kept, the last finished paint's in
// window.paintedTexts, and the font of every text drawn on the window's canvas.
function watchTexts() {
  window.textFonts = new Set();
  const fill = CanvasRenderingContext2D.prototype.fillText;
  CanvasRenderingContext2D.prototype.fillText = function (...values) {
    if (this.canvas.id === 'window') window.textFonts.add(this.font);
    return fill.apply(this, values);
  };
  let page;
  Object.defineProperty(window, 'rachmistrzyk', {
    get: () => page,
    set(made) {
      page = made;
      const { canvas } = made;
      let painting = [];
      const { begin, end, text } = canvas;
      canvas.begin = () => {
        painting = [];
        begin();
      };
      canvas.text = (...values) => {
        const [letters, places, baseline, height, bold, colour] = values;
        painting.push([letters, baseline, height, bold ? 1 : 0, colour, places.join()].join('\t'));
        text(...values);
      };
      canvas.end = () => {
        end();
        window.paintedTexts = painting;
      };
    },
  });
}

// Presses the keys as the pointer does, in the page (pointer events at each key's centre); an error
// box that opens is closed as OK closes it. Resolves, once a frame has been painted, to the error's
// text or null and the last paint's texts.
function pressInPage(centres) {
  const canvas = document.getElementById('window');
  const dialog = document.getElementById('error');
  let error = null;
  for (const { x, y } of centres) {
    const rect = canvas.getBoundingClientRect();
    const at = { clientX: rect.left + (x + 0.5) * rect.width / canvas.width,
                 clientY: rect.top + (y + 0.5) * rect.height / canvas.height,
                 pointerId: 1, pointerType: 'mouse', button: 0, buttons: 1, bubbles: true };
    canvas.dispatchEvent(new PointerEvent('pointerdown', at));
    canvas.dispatchEvent(new PointerEvent('pointerup', { ...at, buttons: 0 }));
    if (dialog.open) {
      error = document.getElementById('error-text').textContent;
      dialog.close();
    }
  }
  return new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() =>
    done({ error, texts: window.paintedTexts }))));
}

async function ready(page) {
  await waitFor(page, "the program's first paint", () => window.rachmistrzyk && window.rachmistrzyk.painted);
}
// Each sequence is a fresh load from the server: no service worker answers between the loads, nor
// installs itself while the next one runs.
function withoutWorker() {
  delete Navigator.prototype.serviceWorker;
}
const HEAD = `${WATCH}<script>(${withoutWorker})();(${watchTexts})();</script>`;
async function raised(page) {
  for (const error of await raisedIn(page)) check(false, `the page raised ${error}`);
}

const subset = new Set([...readFileSync(charactersFile, 'utf8').trim()]);
const sequences = execFileSync(sequencesProgram, { encoding: 'utf8' }).split('\n').filter((s) => s !== '');
const server = await serve(folder, 0, {}, HEAD);
// The page's folder without its font's files, served as a page whose font does not come.
const bareFolder = join(work, 'page');
cpSync(folder, bareFolder, { recursive: true, filter: (file) => !file.endsWith('.woff2') });
const bareServer = await serve(bareFolder, 0, {}, HEAD);
const engine = await launchEngine(engineName, modules);
try {
  check(sequences.length > 0, 'no key sequences');
  const page = await engine.newPage(VIEWPORT);
  let drawn = 0;
  for (const [n, sequence] of sequences.entries()) {
    await page.goto(server.url).catch((error) => {
      throw new Error(`loading the page for sequence ${n + 1} of ${sequences.length}: ${error.message}`);
    });
    await ready(page);
    const expected = headlessTexts(sequence);
    const tokens = sequence.split(/\s+/).filter((t) => t !== '');
    check(expected.length === tokens.length, `'${sequence.slice(0, 60)}': the headless shell wrote ${expected.length} blocks`);
    for (const [i, token] of tokens.entries()) {
      const { texts } = await page.evaluate(pressInPage, centresOf(token));
      const same = texts.length === expected[i].length && texts.every((line, j) => line === expected[i][j]);
      if (!same) {
        const j = texts.findIndex((line, k) => line !== expected[i][k]);
        check(false, `'${sequence.slice(0, 60)}' after token ${i + 1}: the page drew '${String(texts[j]).slice(0, 120)}', ` +
                     `the headless shell '${String(expected[i][j]).slice(0, 120)}'`);
        break;
      }
      drawn += texts.length;
      for (const line of texts) {
        const missing = [...line.split('\t')[0]].filter((c) => !subset.has(c));
        check(missing.length === 0, `'${sequence.slice(0, 60)}': the page drew ${missing.join('')}, which its font lacks`);
      }
    }
    await raised(page);
  }
  check(drawn > sequences.length, `only ${drawn} texts compared`);
  const faces = await page.evaluate((family) => [...document.fonts]
    .filter((face) => face.family.replace(/"/g, '') === family && face.status === 'loaded')
    .map((face) => face.weight), FAMILY);
  check(faces.includes('700') || faces.includes('bold'), `the page's bold cut is not loaded (${faces})`);
  check(faces.includes('400') || faces.includes('normal'), `the page's regular cut is not loaded (${faces})`);
  const fonts = await page.evaluate(() => [...window.textFonts]);
  check(fonts.length > 0 && fonts.every((font) => new RegExp(`^(bold )?\\d+px "${FAMILY}"`).test(font)),
        `the canvas drew texts in ${fonts.join('; ')}`);
  await page.close();

  // Without the font: the page still paints the same texts, in the same places.
  const bare = await engine.newPage(VIEWPORT);
  await bare.goto(bareServer.url);
  await ready(bare);
  check(await bare.evaluate(() => !('serviceWorker' in navigator)), 'the page has a service worker still');
  const { texts } = await bare.evaluate(pressInPage, centresOf('7'));
  check(texts.join('\n') === headlessTexts('7')[0].join('\n'),
        `without its font the page drew ${JSON.stringify(texts)}`);
  await bare.close();
} finally {
  await engine.close();
  await server.close();
  await bareServer.close();
  rmSync(work, { recursive: true, force: true });
}
console.log(`web lines ${engineName}: ${checks} checks, ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
