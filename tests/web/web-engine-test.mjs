// The web page in one browser engine, through the engines' common page (tools/web/Engines.mjs),
// so that Firefox ESR and WebKitGTK are asked what Chromium is: the keystroke tables by pointer
// (and by touch where the engine's driver has touch), the unseen buttons pressed by
// element.click() under their Polish names, the error box, a reload with the server stopped (the
// service worker answers), the early frame while the test's server holds the module back, and a
// phone turned between portrait and landscape. What only Chromium's own protocol can do (its
// accessibility tree, device-metric overrides, request routing) is checked in Chromium alone, by
// web-test.mjs; where the display's texts stand, in every engine, by lines-test.mjs. The page's
// errors are read by a script that the server puts in it.
//   node web-engine-test.mjs ENGINE PAGE_FOLDER NODE_MODULES FORMC DESCRIPTION_TEXT KEY_SEQUENCES
//        CALC_KEYS ADDRESS
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { launchEngine } from '../../tools/web/Engines.mjs';
import { KEYS as KEY_VALUES, clickAll, frame, pressKey, tapAll, waitFor } from '../../tools/web/PageInput.mjs';
import { serve } from '../../tools/web/StaticServer.mjs';
import { expectedLines, keysOf, spokenParts } from './Keys.mjs';
import { canvasNow, pictureNow, pixelsDiffering } from './CanvasNow.mjs';
import { centreOf, readLayout } from './Layout.mjs';
import { WATCH, raisedIn } from './PageWatch.mjs';

const [engineName, folder, modules, formc, description, sequencesProgram, calcKeys, address] =
  process.argv.slice(2);
if (address === undefined) {
  console.error('usage: node web-engine-test.mjs ENGINE PAGE_FOLDER NODE_MODULES FORMC DESCRIPTION_TEXT ' +
                'KEY_SEQUENCES CALC_KEYS ADDRESS');
  process.exit(2);
}
const VIEWPORT = { width: 1000, height: 800 };

let failures = 0;
let checks = 0;
let scenario = '';
function check(ok, message) {
  checks += 1;
  if (ok) return true;
  failures += 1;
  console.log(`FAIL [${scenario}]: ${message}`);
  return false;
}

// ---- the window ----
const { place, keys: KEYS } = readLayout(formc, description);
const SPOKEN = spokenParts(KEYS, address);
// The window's size in its layout's pixels, as the page has it from its recorded frame.
const kept = readFileSync(join(folder, 'first-frame.js'), 'utf8');
const LAYOUT = JSON.parse(kept.slice(kept.indexOf('{'), kept.lastIndexOf('}') + 1));

function centre(name) {
  return centreOf(place[name]);
}
async function box(page) {
  const found = await page.evaluate(() => {
    const { x, y, width, height } = document.getElementById('window').getBoundingClientRect();
    return { x, y, width, height };
  });
  return { ...found, scale: found.width / LAYOUT.width };
}
// The point of the viewport at a point of the window placed at `b`.
function onPage(b, point) {
  return { x: b.x + (point.x + 0.5) * b.scale, y: b.y + (point.y + 0.5) * b.scale };
}
function pointsOf(b, tokens) {
  return tokens.flatMap((token) => keysOf(KEYS, token)).map((key) => onPage(b, centre(key)));
}
const byMouse = clickAll;
const byTouch = tapAll;
async function press(page, tokens, how = byMouse) {
  await how(page, pointsOf(await box(page), tokens));
}

// ---- the page ----
async function ready(page) {
  await waitFor(page, "the program's first paint", () => window.rachmistrzyk && window.rachmistrzyk.painted);
}
function display(page) {
  return page.evaluate(() => document.getElementById('display').textContent);
}
// The error box's text while it is open, and the display.
function shown(page) {
  return page.evaluate(() => ({
    error: document.getElementById('error').open ? document.getElementById('error-text').textContent : null,
    display: document.getElementById('display').textContent,
  }));
}
// A hash of the canvas's pixels over a component, at the canvas's density.
async function pixelsOf(page, name) {
  await frame(page);
  return page.evaluate((p, layoutWidth) => {
    const canvas = document.getElementById('window');
    const k = canvas.width / layoutWidth;
    const data = canvas.getContext('2d').getImageData(Math.round(p.left * k), Math.round(p.top * k),
                                                      Math.round(p.width * k), Math.round(p.height * k)).data;
    let hash = 2166136261;
    for (const value of data) hash = Math.imul(hash ^ value, 16777619);
    return hash >>> 0;
  }, place[name], LAYOUT.width);
}

// ---- the keystroke tables ----
// Every sequence on a fresh program: after each token the live region says what the key tool
// prints, and an error box says its text first and is closed with Enter. Where the result can be
// typed, the display looks as the result typed alone.
async function tables(page, sequences, how) {
  for (const sequence of sequences) {
    await page.reload();
    await ready(page);
    const b = await box(page);
    const expected = expectedLines(calcKeys, sequence);
    const lines = [];
    for (const token of sequence.split(/\s+/).filter((t) => t !== '')) {
      await how(page, pointsOf(b, [token]));
      let now = await shown(page);
      if (now.error !== null) {
        lines.push(`! ${now.error}`);
        await pressKey(page, KEY_VALUES.enter);
        now = await shown(page);
      }
      lines.push(now.display);
    }
    const first = lines.findIndex((line, i) => line !== expected[i]);
    check(first === -1 && lines.length === expected.length,
          `'${sequence.slice(0, 60)}': line ${first + 1} shows '${String(lines[first]).slice(0, 60)}', ` +
          `the key tool '${String(expected[first]).slice(0, 60)}'`);
    const result = expected[expected.length - 1];
    if (!/^[0-9]+(,[0-9]+)?$/.test(result) || result.length > 40) continue;
    const after = await pixelsOf(page, 'Calc');
    await how(page, pointsOf(b, ['C', result]));
    check(after === await pixelsOf(page, 'Calc'),
          `the display after '${sequence.slice(0, 60)}' looks otherwise than ${result} typed alone`);
  }
}
// By touch: the taps arrive as a finger's, and after a tap no key stays lit.
async function touchTables(page, sequences) {
  await tables(page, sequences, byTouch);
  await page.evaluate(() => {
    window.pointerTypes = [];
    addEventListener('pointerdown', (event) => window.pointerTypes.push(event.pointerType), true);
  });
  const resting = await pixelsOf(page, 'Pk7');
  await press(page, ['7'], byTouch);
  const types = await page.evaluate(() => window.pointerTypes);
  check(types.length === 1 && types[0] === 'touch', `a tap arrived as pointers ${JSON.stringify(types)}`);
  check(resting === await pixelsOf(page, 'Pk7'), 'the key 7 stays lit after a tap');
}

// ---- the unseen buttons ----
// The parts over the window, by role and Polish name in the program's order, each over its
// component within a canvas pixel, none in the Tab order, taking the pointer or shown.
async function partsOf(page) {
  return page.evaluate(() => [...document.querySelectorAll('#parts > *')].map((part) => {
    const { x, y, width, height } = part.getBoundingClientRect();
    const style = getComputedStyle(part);
    return { role: part.getAttribute('role') ?? part.localName, name: part.getAttribute('aria-label'),
             x, y, width, height,
             unseen: part.tabIndex === -1 && style.pointerEvents === 'none' && style.opacity === '0' };
  }));
}
// Presses the keys of the tokens as assistive technology does: element.click() on the part found
// by its name, no pointer.
async function speakPress(page, tokens) {
  const names = tokens.flatMap((token) => keysOf(KEYS, token))
    .map((key) => SPOKEN.find(({ component }) => component === key).name);
  const missing = await page.evaluate((wanted) => {
    const parts = [...document.querySelectorAll('#parts > *')];
    for (const name of wanted) {
      const part = parts.find((p) => p.getAttribute('aria-label') === name);
      if (part === undefined) return name;
      part.click();
    }
    return null;
  }, names);
  check(missing === null, `no part is named '${missing}'`);
}
async function unseenButtons(page) {
  const parts = await partsOf(page);
  const roles = parts.map(({ role, name }) => ({ role, name }));
  check(JSON.stringify(roles) === JSON.stringify(SPOKEN.map(({ role, name }) => ({ role, name }))),
        `the parts are ${JSON.stringify(roles)}`);
  check(parts.every(({ unseen }) => unseen), 'a part is in the Tab order, takes the pointer or shows');
  const b = await box(page);
  const pixel = b.width / await page.evaluate(() => document.getElementById('window').width);
  SPOKEN.forEach(({ name, component }, i) => {
    const p = place[component];
    const expected = { x: b.x + p.left * b.scale, y: b.y + p.top * b.scale, width: p.width * b.scale,
                       height: p.height * b.scale };
    const off = Object.keys(expected).some((k) => Math.abs(expected[k] - (parts[i]?.[k] ?? NaN)) > pixel);
    check(!off, `the part '${name}' is at ${JSON.stringify(parts[i])}, not over ${component}`);
  });
  await speakPress(page, ['1', '2', '+', '3', '=']);
  check(await display(page) === '15', `1 2 + 3 = pressed by their names shows '${await display(page)}'`);
  // An error by the same route shows the error box; nothing is pressed behind it; after OK the
  // keys go on.
  await speakPress(page, ['C', '5', '+-', 'BS', '+']);
  const now = await shown(page);
  check(now.error === "'-' is not a valid floating point value.", `the error box says '${now.error}'`);
  await speakPress(page, ['7']);
  check(await display(page) === '-', `a part pressed behind the error box made '${await display(page)}'`);
  await page.evaluate(() => document.getElementById('error-ok').click());
  await speakPress(page, ['7', '+', '1', '=']);
  check(await display(page) === '8', `after OK 7 + 1 = pressed by their names shows '${await display(page)}'`);
}

// ---- the error box ----
// Its text, labels and focus; nothing behind it reacts; Enter, Space and OK close it.
async function errorBoxes(page) {
  for (const close of ['Enter', 'Space', 'OK']) {
    await press(page, ['C', '5', '+-', 'BS', '=']);
    const labels = await page.evaluate(() => {
      const dialog = document.getElementById('error');
      const by = (attribute) => document.getElementById(dialog.getAttribute(attribute))?.textContent;
      return { open: dialog.open, role: dialog.getAttribute('role'), caption: by('aria-labelledby'),
               text: by('aria-describedby'), focus: document.activeElement.id,
               stop: dialog.querySelector('svg') !== null };
    });
    check(labels.open && labels.role === 'alertdialog' && labels.caption === 'Liczmanek' &&
          labels.text === "'-' is not a valid floating point value." && labels.stop,
          `the error box is ${JSON.stringify(labels)}`);
    check(labels.focus === 'error-ok', `the focus is on '${labels.focus}', not on OK`);
    await press(page, ['7']);
    check(await display(page) === '-', `a key clicked behind the error box made '${await display(page)}'`);
    if (close === 'OK') {
      const ok = await page.evaluate(() => {
        const { x, y, width, height } = document.getElementById('error-ok').getBoundingClientRect();
        return { x: x + width / 2, y: y + height / 2 };
      });
      await clickAll(page, [ok]);
    } else {
      await pressKey(page, KEY_VALUES[close.toLowerCase()]);
    }
    check((await shown(page)).error === null, `${close} did not close the error box`);
    await press(page, ['C', '4', '2']);
    check(await display(page) === '42', `after the box closed with ${close}, the keys show '${await display(page)}'`);
  }
}

// ---- offline ----
// A first visit, until the service worker has kept the page's files; then the server stops, and
// the page reloaded still works.
async function offline() {
  const own = await serve(folder, 0, {}, WATCH);
  const page = await engine.newPage(VIEWPORT);
  try {
    await page.goto(own.url);
    await ready(page);
    await waitFor(page, "the service worker keeping the page's 8 files", async () =>
      navigator.serviceWorker.controller !== null &&
      (await (await caches.open('rachmistrzyk')).keys()).length >= 8);
    await own.close();
    await page.reload();
    await ready(page);
    await press(page, ['1', '2', '+', '3', '=']);
    check(await display(page) === '15', `offline, 1 2 + 3 = shows '${await display(page)}'`);
    const raised = await raisedIn(page);
    check(raised.length === 0, `the page raised ${raised.join('; ')}`);
  } finally {
    await own.close();
    await page.close();
  }
}

// ---- while the module is held back ----
// A page whose WebAssembly module the server holds back (its script would hold back the page's
// load, which every driver waits for): `work(page)` once the early frame is painted; what it
// returns runs once the program has painted. Resolves to whether the early frame came.
async function whileHeld(work) {
  const release = server.hold('liczmanek.wasm');
  const page = await engine.newPage(VIEWPORT);
  try {
    await page.goto(server.url);
    const painted = await waitFor(page, 'the early frame', () => window.rachmistrzyk && window.rachmistrzyk.firstFramePainted)
      .then(() => true, () => false);
    check(painted, 'the page painted no early frame while its module was held back');
    if (!painted) return false;
    const programFirst = () => page.evaluate(() => window.rachmistrzyk.painted);
    check(!(await programFirst()), 'the program painted before the early frame');
    const after = await work(page);
    check(!(await programFirst()), 'the program came while it was held back');
    release();
    await ready(page);
    await after();
    const raised = await raisedIn(page);
    check(raised.length === 0, `the page raised ${raised.join('; ')}`);
    return true;
  } finally {
    release();
    await page.close();
  }
}
// Two frames of the window at density 1, with the pixels of its texts' rectangles made equal: the
// first frame's picture was recorded in Chromium, whose letters' edges another engine draws a
// little otherwise.
function withoutTexts(one, other) {
  const theirs = Buffer.from(other.pixels, 'base64');
  const ours = Buffer.from(one.pixels, 'base64');
  for (const { left, top, width, height } of ['Calc', 'Label1', 'Label2'].map((name) => place[name])) {
    for (let y = top; y < top + height; ++y) {
      const start = (y * LAYOUT.width + left) * 4;
      theirs.copy(ours, start, start, start + width * 4);
    }
  }
  return { ...one, pixels: ours.toString('base64') };
}
// The early frame, the first frame's picture, stands where the program's frame will, at its size,
// and the program's own first paint changes none of its pixels but its letters' edges; keys clicked
// on it count once the program has come.
async function earlyFrame() {
  const came = await whileHeld(async (page) => {
    const early = await pictureNow(page);
    return async () => {
      const own = await canvasNow(page);
      check(early.shown && early.width === LAYOUT.width && early.height === LAYOUT.height,
            `the early frame (shown: ${early.shown}) is ${early.width} x ${early.height}`);
      check(early.box === own.box, `the early frame stands at ${early.box}, the program's at ${own.box}`);
      const count = pixelsDiffering(withoutTexts(early, own), own);
      check(count === 0, `the program's first paint differs from the early frame in ${count} pixels outside its texts`);
      console.log(`web ${engineName}: the program's first paint differs from the early frame in ` +
                  `${pixelsDiffering(early, own)} pixels of its texts`);
    };
  });
  if (!came) {
    check(false, 'keys clicked while the module is held back were not tried: there is no early frame to click');
    return;
  }
  await whileHeld(async (page) => {
    await press(page, ['1', '2', '+', '3', '=']);
    return async () => {
      await frame(page);
      check(await display(page) === '15', `clicks on 1 2 + 3 = while the module was held back show '${await display(page)}'`);
    };
  });
}

// ---- a phone that turns ----
// Turned between portrait and landscape, the window stays fitted and centred, nothing outside the
// screen, the page unzoomed; where the engine has touch the page is a touch screen's (the window
// fills the screen with a margin), elsewhere a desktop's window fitted into the viewport. The
// program draws for the screen's pixels after each turn, and the keys work.
async function phoneTurns(page, [width, height], how) {
  const coarse = await page.evaluate(() => matchMedia('(pointer: coarse)').matches);
  check(coarse === engine.touch, `the page's pointer is ${coarse ? '' : 'not '}coarse`);
  for (const [w, h] of [[width, height], [height, width], [width, height], [height, width], [width, height]]) {
    await page.resize(w, h);
    await frame(page);
    const margin = coarse ? Math.min(16, w / 8, h / 8) : 0;
    const room = Math.min((w - 2 * margin) / LAYOUT.width, (h - 2 * margin) / LAYOUT.height);
    const fit = coarse ? room : Math.min(1, room);
    const b = await box(page);
    const near = (a, e) => Math.abs(a - e) <= 1;
    check(near(b.width, LAYOUT.width * fit) && near(b.height, LAYOUT.height * fit) &&
          near(b.x, (w - b.width) / 2) && near(b.y, (h - b.height) / 2),
          `turned to ${w} x ${h} the window is ${JSON.stringify(b)}, not fitted and centred`);
    const view = await page.evaluate(() => ({
      scale: visualViewport.scale, width: innerWidth, height: innerHeight,
      scrollWidth: document.documentElement.scrollWidth, scrollHeight: document.documentElement.scrollHeight }));
    check(view.scale === 1 && view.width === w && view.height === h && view.scrollWidth <= w && view.scrollHeight <= h,
          `turned to ${w} x ${h} the page is ${JSON.stringify(view)}`);
    const pixels = Math.round(LAYOUT.width * fit * await page.evaluate(() => devicePixelRatio));
    const drawn = await waitFor(page, `the canvas ${pixels} pixels wide`, (wanted) =>
      Math.abs(document.getElementById('window').width - wanted) <= 1, pixels).then(() => true, () => false);
    check(drawn, `turned to ${w} x ${h} the canvas is not drawn for the screen's ${pixels} pixels across`);
  }
  await press(page, ['C', '1', '2', '+', '3', '='], how);
  check(await display(page) === '15', `after the turns 1 2 + 3 = shows '${await display(page)}'`);
}

// ---- the run ----
const sequences = execFileSync(sequencesProgram, { encoding: 'utf8' }).split('\n').filter((s) => s !== '');
// The sequences clicked in each engine, and why some are left out: WebKit's driver plays a click in
// about 17 ms, so the one sequence of thousands of keys would take 90 s there; every other stays.
const LONGEST = { webkit: 1000 }[engineName] ?? Infinity;
const clicked = sequences.filter((s) => s.length <= LONGEST);
const server = await serve(folder, 0, {}, WATCH);
const engine = await launchEngine(engineName, modules);
async function run(name, options, work) {
  scenario = name;
  const started = Date.now();
  let page = null;
  try {
    page = await engine.newPage({ ...VIEWPORT, ...options });
    await page.goto(server.url);
    await ready(page);
    await work(page);
    const raised = await raisedIn(page);
    check(raised.length === 0, `the page raised ${raised.join('; ')}`);
  } catch (error) {
    check(false, `stopped: ${error.stack}`);
  } finally {
    await page?.close().catch((error) => check(false, `the page did not close: ${error.message}`));
  }
  console.log(`web ${engineName}: ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
}
async function runAlone(name, work) {
  scenario = name;
  const started = Date.now();
  await work().catch((error) => check(false, `stopped: ${error.stack}`));
  console.log(`web ${engineName}: ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
}

const started = Date.now();
try {
  check(sequences.length > 0, 'no key sequences');
  if (clicked.length < sequences.length) {
    console.log(`web ${engineName}: the tables by mouse leave out ${sequences.length - clicked.length} ` +
                `sequences longer than ${LONGEST} characters`);
  }
  await run('tables by mouse', {}, (page) => tables(page, clicked, byMouse));
  if (engine.touch) {
    await run('tables by touch', { touch: true }, (page) => touchTables(page, sequences.filter((s) => s.length < 30).slice(0, 12)));
  } else {
    // Said, and checked: should the driver's taps come as a finger's one day, the tables by touch
    // are to run here too.
    console.log(`web ${engineName}: no tables by touch: the engine's driver has no touch`);
    await run('no touch', {}, async (page) => {
      await page.evaluate(() => {
        window.pointerTypes = [];
        addEventListener('pointerdown', (event) => window.pointerTypes.push(event.pointerType), true);
      });
      await press(page, ['7'], byTouch);
      const types = await page.evaluate(() => window.pointerTypes);
      check(types.length === 1 && types[0] !== 'touch',
            `a tap arrived as pointers ${JSON.stringify(types)}: the driver has touch, and the tables by touch should run`);
    });
  }
  await run('unseen buttons', {}, unseenButtons);
  await run('error box', {}, errorBoxes);
  await runAlone('offline', offline);
  await runAlone('the early frame', earlyFrame);
  await run('phone turns', engine.touch ? { touch: true, width: 390, height: 844 } : { width: 480, height: 800 },
            (page) => phoneTurns(page, engine.touch ? [390, 844] : [480, 800], engine.touch ? byTouch : byMouse));
} finally {
  await engine.close();
  await server.close();
}
console.log(`web ${engineName}: ${checks} checks, ${failures} failed, in ${((Date.now() - started) / 1000).toFixed(1)} s`);
process.exit(failures === 0 ? 0 : 1);
