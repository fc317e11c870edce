// The web page in Debian's chromium, driven as a person would: real pointer events (mouse, and
// touch in a touch context) at the keys' centres as the window description places them, the
// display read from the live region and compared by pixels with the expected text typed alone,
// the error box, the round buttons' looks, drag, minimise, close and start again, the web link,
// the cut-out, how the display lays out long numbers, a small screen, the screen's density (the
// tables again at device scales 2 and 3, the canvas drawn for the screen's pixels, a change of
// density while it runs), a tablet, the first frame that the page paints while the module is held
// back (the program's own first paint is the same) and taps made meanwhile, no layout shift from it
// to the program's at every size, phones and tablets turned again and again while it loads and
// after, the page's description, what a screen reader finds and presses, and a reload with the
// server stopped, at device scales 1 and 3. Nothing leaves the machine: every request outside the
// test's own server is refused and recorded.
//   node web-test.mjs PAGE_FOLDER NODE_MODULES FORMC DESCRIPTION_TEXT KEY_SEQUENCES CALC_KEYS ADDRESS
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { launchChromium } from '../../tools/web/Browser.mjs';
import { expectedLines as keyToolLines, keysOf as componentsOf, spokenParts as namedParts } from './Keys.mjs';
import { canvasNow, pictureNow, pixelsDiffering } from './CanvasNow.mjs';
import { centreOf, readLayout } from './Layout.mjs';
import { readPng } from './Png.mjs';
import { serve } from '../../tools/web/StaticServer.mjs';

const [folder, modules, formc, description, sequencesProgram, calcKeys, address] =
  process.argv.slice(2);
const KEY_COLOUR = [221, 48, 134];
const BACKGROUND = [0xd9, 0xee, 0xf2];
const VIEWPORT = { width: 1000, height: 800 };
// How long a wait for a condition may last, in milliseconds: what a loaded two-core machine needs.
const WAIT = 30000;

let failures = 0;
let checks = 0;
let scenario = '';
function check(ok, message) {
  checks += 1;
  if (!ok) {
    failures += 1;
    console.log(`FAIL [${scenario}]: ${message}`);
  }
}

// Where the window description puts each component, and the component of each key token.
const { place, keys: KEYS } = readLayout(formc, description);
// The components of a token (Keys.mjs).
function keysOf(token) {
  return componentsOf(KEYS, token);
}
// A point of the background picture that no control covers: the giraffe's neck.
const NECK = { x: 70, y: 300 };

// What the native key tool prints for a sequence (Keys.mjs).
function expectedLines(sequence) {
  return keyToolLines(calcKeys, sequence);
}

// ---- the page ----
async function open(context, url) {
  const page = await context.newPage();
  page.on('pageerror', (error) => check(false, `the page raised ${error.message}`));
  await page.goto(url);
  await ready(page);
  return page;
}
async function ready(page) {
  await page.waitForFunction(() => window.rachmistrzyk && window.rachmistrzyk.painted);
}
async function box(page) {
  const found = await page.locator('#window').boundingBox();
  return { ...found, scale: found.width / 430 };
}
// The point on the page of a point of the window.
async function onPage(page, point) {
  const b = await box(page);
  return { x: b.x + (point.x + 0.5) * b.scale, y: b.y + (point.y + 0.5) * b.scale };
}
function centre(name) {
  return centreOf(place[name]);
}
async function click(page, point) {
  const at = await onPage(page, point);
  await page.mouse.click(at.x, at.y);
}
async function tap(page, point) {
  const at = await onPage(page, point);
  await page.touchscreen.tap(at.x, at.y);
}
async function moveTo(page, point) {
  const at = await onPage(page, point);
  await page.mouse.move(at.x, at.y);
}
// Once the browser has shown a frame since, everything handled so far is painted.
async function frame(page) {
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
}
async function display(page) {
  return page.locator('#display').textContent();
}
async function errorBox(page) {
  return page.evaluate(() => {
    const dialog = document.getElementById('error');
    return dialog.open ? document.getElementById('error-text').textContent : null;
  });
}
async function shot(page, name) {
  await frame(page);
  const b = await box(page);
  const p = place[name];
  return page.screenshot({
    clip: { x: b.x + p.left * b.scale, y: b.y + p.top * b.scale, width: p.width * b.scale,
            height: p.height * b.scale },
  });
}
async function press(page, tokens, how = click) {
  for (const token of tokens) for (const key of keysOf(token)) await how(page, centre(key));
}
// No pixel of the key colour on the page, and the page's background at the window's cut-out
// top-left corner.
async function checkCutOut(page, when) {
  await frame(page);
  const picture = readPng(await page.screenshot());
  let keyed = 0;
  for (let y = 0; y < picture.height; ++y) {
    for (let x = 0; x < picture.width; ++x) {
      const [r, g, b] = picture.at(x, y);
      if (r === KEY_COLOUR[0] && g === KEY_COLOUR[1] && b === KEY_COLOUR[2]) keyed += 1;
    }
  }
  check(keyed === 0, `${keyed} pixels of the key colour show ${when}`);
  const b = await box(page);
  const corner = picture.at(Math.round(b.x), Math.round(b.y));
  check(corner.slice(0, 3).every((v, i) => v === BACKGROUND[i]),
        `the cut-out corner shows ${corner} ${when}, not the page's background`);
}

// ---- the scenarios ----
// Clicks of the keys of a token, as the browser's own input: each a move to the key's centre, a
// press and a release, all sent at once and handled in order, so that thousands of digits take
// seconds.
async function clickToken(page, token) {
  const cdp = page.cdp ?? (page.cdp = await page.context().newCDPSession(page));
  const b = await box(page);
  const sent = [];
  for (const key of keysOf(token)) {
    const point = centre(key);
    const x = b.x + (point.x + 0.5) * b.scale;
    const y = b.y + (point.y + 0.5) * b.scale;
    sent.push(cdp.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y }));
    for (const type of ['mousePressed', 'mouseReleased']) {
      sent.push(cdp.send('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: 1 }));
    }
  }
  await Promise.all(sent);
}
async function tapToken(page, token) {
  await press(page, [token], tap);
}

// Every sequence of the keystroke tables on a fresh program: after each token the live region
// says what the key tool prints, and an error box says its text first and is closed with Enter.
// Where the result can be typed, the display looks as the result typed alone.
async function tables(page, sequences, typeToken) {
  for (const sequence of sequences) {
    await page.reload();
    await ready(page);
    const expected = expectedLines(sequence);
    const shown = [];
    for (const token of sequence.split(/\s+/).filter((t) => t !== '')) {
      await typeToken(page, token);
      const error = await errorBox(page);
      if (error !== null) {
        shown.push(`! ${error}`);
        await page.keyboard.press('Enter');
      }
      shown.push(await display(page));
    }
    const same = shown.length === expected.length && shown.every((line, i) => line === expected[i]);
    const first = shown.findIndex((line, i) => line !== expected[i]);
    check(same, `'${sequence.slice(0, 60)}': line ${first + 1} shows '${String(shown[first]).slice(0, 60)}', ` +
                `the key tool '${String(expected[first]).slice(0, 60)}'`);
    const result = expected[expected.length - 1];
    if (!/^[0-9]+(,[0-9]+)?$/.test(result) || result.length > 40) continue;
    await moveTo(page, NECK);
    const after = await shot(page, 'Calc');
    for (const token of ['C', result]) await typeToken(page, token);
    await moveTo(page, NECK);
    check(after.equals(await shot(page, 'Calc')),
          `the display after '${sequence.slice(0, 60)}' looks otherwise than ${result} typed alone`);
  }
}

// How the display lays out a long result, as the end-to-end test checks it on Windows: nothing of it
// cut at the display's edges (its outermost pixels are as with the short ‹0›), two lines of ink for
// a result too wide for one, and of a typed number longer than two lines its last two, which the
// same digits from the second line on, typed alone, make too.
// A skin picture, from its 24-bit bottom-up bitmap: its size, and [r, g, b] by x and y.
function readSkin(name) {
  const file = readFileSync(join(dirname(description), 'skin', name));
  const width = file.readInt32LE(18);
  const height = file.readInt32LE(22);
  const row = Math.ceil((width * 3) / 4) * 4;
  return {
    width,
    height,
    at(x, y) {
      const at = file.readUInt32LE(10) + (height - 1 - y) * row + x * 3;
      return [file[at + 2], file[at + 1], file[at]];
    },
  };
}
// The skin's picture under the display.
const SKIN = readSkin('okno.bmp');
function skinAt(x, y) {
  return SKIN.at(x, y);
}
// The display's outermost pixels, as one text.
function edgesOf(picture) {
  const ring = [];
  for (let x = 0; x < picture.width; ++x) ring.push(picture.at(x, 0), picture.at(x, picture.height - 1));
  for (let y = 0; y < picture.height; ++y) ring.push(picture.at(0, y), picture.at(picture.width - 1, y));
  return ring.map((pixel) => pixel.slice(0, 3).join(',')).join(' ');
}
// How many lines the display shows: bands of rows holding ink, pixels well away from the skin's.
function linesOf(picture) {
  const { left, top } = place.Calc;
  let lines = 0;
  let inkAbove = false;
  for (let y = 0; y < picture.height; ++y) {
    let ink = false;
    for (let x = 0; x < picture.width && !ink; ++x) {
      const under = skinAt(left + x, top + y);
      ink = picture.at(x, y).slice(0, 3).reduce((sum, v, i) => sum + Math.abs(v - under[i]), 0) > 48;
    }
    if (ink && !inkAbove) lines += 1;
    inkAbove = ink;
  }
  return lines;
}
async function longNumbers(page) {
  const displayAfter = async (tokens) => {
    await press(page, ['C', ...tokens]);
    await moveTo(page, NECK);
    return shot(page, 'Calc');
  };
  const zero = readPng(await displayAfter([]));
  check(linesOf(zero) === 1, `the display shows ‹0› on ${linesOf(zero)} lines, not 1`);
  const digits = '1234567891234567891234567891234567891234';
  const long = {
    '1 / 3 =': ['1', '/', '3', '='],
    '2 +- / 3 =': ['2', '+-', '/', '3', '='],
    '123456789012345 +- * 1234567 =': ['123456789012345', '+-', '*', '1234567', '='],
    [digits]: [digits],
  };
  for (const [name, tokens] of Object.entries(long)) {
    const picture = readPng(await displayAfter(tokens));
    check(edgesOf(picture) === edgesOf(zero), `the display after ${name} is cut at its edges`);
    check(linesOf(picture) === 2, `the display after ${name} shows ${linesOf(picture)} lines, not 2`);
  }
  const forty = await displayAfter([digits]);
  let lastTwo = false;
  for (let fit = 12; fit <= 20 && !lastTwo; ++fit) lastTwo = forty.equals(await displayAfter([digits.slice(fit)]));
  check(lastTwo, 'the display of 40 digits is not their last two lines');
}

async function releasedOutside(page) {
  await press(page, ['7']);
  for (const away of [NECK, { x: -40, y: -40 }]) {
    await moveTo(page, centre('Pk8'));
    await page.mouse.down();
    await moveTo(page, away);
    await page.mouse.up();
    check(await display(page) === '7', `a press on 8 released at ${JSON.stringify(away)} entered something`);
  }
  await press(page, ['9']);
  check(await display(page) === '79', 'the keys work after presses released outside');
}

async function errorBoxes(page) {
  check(await page.title() === 'Rachmistrzyk', `the page's title is '${await page.title()}'`);
  check(await page.getAttribute('#display', 'aria-live') !== null, 'the display has no live region');
  for (const close of ['Enter', 'Space', 'OK']) {
    await press(page, ['C', '5', '+-', 'BS', '=']);
    check(await errorBox(page) === "'-' is not a valid floating point value.",
          `the error box says '${await errorBox(page)}'`);
    const labels = await page.evaluate(() => {
      const dialog = document.getElementById('error');
      const by = (attribute) => document.getElementById(dialog.getAttribute(attribute))?.textContent;
      return { role: dialog.getAttribute('role'), caption: by('aria-labelledby'),
               text: by('aria-describedby'), focus: document.activeElement.id,
               stop: dialog.querySelector('svg') !== null };
    });
    check(labels.role === 'alertdialog' && labels.caption === 'Liczmanek' &&
          labels.text === "'-' is not a valid floating point value." && labels.stop,
          `the error box is labelled ${JSON.stringify(labels)}`);
    check(labels.focus === 'error-ok', `the focus is on '${labels.focus}', not on OK`);
    if (close === 'Enter') await checkCutOut(page, 'with the error box open');
    // Nothing else reacts meanwhile: neither a key, nor the close button, nor a drag.
    const before = await box(page);
    await press(page, ['7']);
    await click(page, centre('PkX'));
    await moveTo(page, NECK);
    await page.mouse.down();
    await page.mouse.move(before.x + 300, before.y + 300);
    await page.mouse.up();
    check(await display(page) === '-', `a key clicked behind the error box made '${await display(page)}'`);
    check(JSON.stringify(await box(page)) === JSON.stringify(before), 'the window moved behind the error box');
    check(await errorBox(page) !== null, 'the error box went without OK');
    if (close === 'OK') {
      const ok = await page.locator('#error-ok').boundingBox();
      await page.mouse.click(ok.x + ok.width / 2, ok.y + ok.height / 2);
    } else {
      await page.keyboard.press(close);
    }
    check(await errorBox(page) === null, `${close} did not close the error box`);
    await press(page, ['C', '4', '2']);
    check(await display(page) === '42', `after the box closed with ${close}, the keys show '${await display(page)}'`);
  }
  // A key clicked straight after OK counts. The browser hands input over before the dialog's close
  // event: a page kept busy as OK closes the box sees the click first. The click counts as made
  // then only when the page took it in before the busy time ended (its event's time stamp says
  // so); a machine too slow to send it in time tries again, busy for longer.
  const two = await onPage(page, centre('Pk2'));
  const cdp = await page.context().newCDPSession(page);
  let raced = false;
  for (let busy = 300; busy <= 4800 && !raced; busy *= 2) {
    await press(page, ['C', '5', '+-', 'BS', '=']);
    const [times] = await Promise.all([
      page.evaluate((busyFor) => {
        const times = { pressed: Infinity, busyEnded: 0 };
        addEventListener('pointerdown', (event) => { times.pressed = event.timeStamp; },
                         { capture: true, once: true });
        document.getElementById('error-ok').click();
        const busyUntil = performance.now() + busyFor;
        while (performance.now() < busyUntil);
        times.busyEnded = performance.now();
        return new Promise((done) => setTimeout(() => done(times), 0));
      }, busy),
      new Promise((done) => setTimeout(done, 100)).then(() => Promise.all(
        ['mousePressed', 'mouseReleased'].map((type) => cdp.send('Input.dispatchMouseEvent',
          { type, ...two, button: 'left', clickCount: 1 })))),
    ]);
    raced = times.pressed < times.busyEnded;
    if (raced) {
      check(await display(page) === '2', `a key clicked as the box closed made '${await display(page)}', not 2`);
    }
  }
  check(raced, 'no click reached the page while the error box was closing, even when busy for 4.8 s');
}

async function looks(page) {
  await moveTo(page, NECK);
  for (const button of ['PkX', 'PkMini']) {
    const resting = await shot(page, button);
    await moveTo(page, centre(button));
    check(!resting.equals(await shot(page, button)), `${button} does not light up under the pointer`);
    if (button === 'PkX') await checkCutOut(page, 'with the close button lit');
    // A corner of the button's rectangle is cut out: the pointer has left the window there.
    await moveTo(page, { x: place[button].left, y: place[button].top });
    check(resting.equals(await shot(page, button)), `${button} stays lit on its cut-out corner`);
  }
  const key = await shot(page, 'Pk7');
  await moveTo(page, centre('Pk7'));
  const hot = await shot(page, 'Pk7');
  check(!key.equals(hot), 'the key 7 has no look under the pointer');
  await page.mouse.down();
  const down = await shot(page, 'Pk7');
  check(!down.equals(hot) && !down.equals(key), 'the key 7 has no pressed look of its own');
  await page.mouse.up();
  await moveTo(page, NECK);
  check(key.equals(await shot(page, 'Pk7')), 'the key 7 keeps a look after the pointer left');
  // The menu of a right click and of a long press is not offered on the giraffe.
  await page.evaluate(() => {
    window.menuPrevented = null;
    addEventListener('contextmenu', (event) => { window.menuPrevented = event.defaultPrevented; }, { once: true });
  });
  const at = await onPage(page, centre('Pk5'));
  await page.mouse.click(at.x, at.y, { button: 'right' });
  check(await page.evaluate(() => window.menuPrevented) === true, 'a right click offers the page menu');
  const style = await page.evaluate(() => {
    const s = getComputedStyle(document.getElementById('window'));
    return `${s.touchAction} ${s.userSelect}`;
  });
  check(style === 'none none', `the canvas allows touch gestures or selection: ${style}`);
}

async function drag(page) {
  const start = await box(page);
  const from = await onPage(page, NECK);
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  await page.mouse.move(from.x + 120, from.y + 60, { steps: 5 });
  await page.mouse.up();
  const moved = await box(page);
  check(moved.x === start.x + 120 && moved.y === start.y + 60,
        `a drag by 120, 60 moved the window from ${start.x}, ${start.y} to ${moved.x}, ${moved.y}`);
  await page.mouse.move(from.x + 120, from.y + 60);
  await page.mouse.down();
  await page.mouse.move(from.x + 3000, from.y + 3000, { steps: 5 });
  await page.mouse.up();
  const kept = await box(page);
  check(kept.x >= 0 && kept.y >= 0 && kept.x + kept.width <= VIEWPORT.width &&
        kept.y + kept.height <= VIEWPORT.height,
        `a drag far away left the window at ${kept.x}, ${kept.y}, outside the viewport`);
  const key = await onPage(page, centre('Pk7'));
  await page.mouse.move(key.x, key.y);
  await page.mouse.down();
  await page.mouse.move(key.x - 100, key.y - 100, { steps: 3 });
  await page.mouse.up();
  check(JSON.stringify(await box(page)) === JSON.stringify(kept), 'a drag from a key moved the window');
  // A press on the cut-out reaches nothing: no move from the picture's cut-out corner, no close
  // from the close button's.
  const corner = await onPage(page, { x: 1, y: 1 });
  await page.mouse.move(corner.x, corner.y);
  await page.mouse.down();
  await page.mouse.move(corner.x - 100, corner.y - 100, { steps: 3 });
  await page.mouse.up();
  check(JSON.stringify(await box(page)) === JSON.stringify(kept), 'a drag from the cut-out moved the window');
  await click(page, { x: place.PkX.left, y: place.PkX.top });
  check(await page.locator('#window').isVisible(), "a click on the close button's cut-out corner closed it");
  await press(page, ['C', '1', '2', '+', '3', '=']);
  check(await display(page) === '15', `after the drags, 1 2 + 3 = shows '${await display(page)}'`);
}

// The icon of a button once it is shown: its picture, loaded only then, has come.
async function iconLoads(page, id) {
  const loaded = await page.waitForFunction((button) => {
    const image = document.querySelector(`#${button} img`);
    return image.complete && image.naturalWidth === 192;
  }, id, { timeout: WAIT }).then(() => true, () => false);
  check(loaded, `the icon of #${id} shown did not load its picture`);
}

async function minimise(page) {
  await press(page, ['7']);
  await moveTo(page, NECK);
  const resting = await shot(page, 'PkMini');
  const before = await box(page);
  await click(page, centre('PkMini'));
  check(await page.locator('#window').isHidden(), 'the minimise button left the window shown');
  const icon = await page.locator('#restore').boundingBox();
  check(icon !== null && icon.x < 100 && icon.y + icon.height > VIEWPORT.height - 100,
        `the icon is not in a corner of the page: ${JSON.stringify(icon)}`);
  await iconLoads(page, 'restore');
  await page.mouse.click(icon.x + icon.width / 2, icon.y + icon.height / 2);
  check(await page.locator('#window').isVisible(), 'a click on the icon did not restore the window');
  check(JSON.stringify(await box(page)) === JSON.stringify(before), 'the window came back elsewhere');
  await moveTo(page, NECK);
  check(resting.equals(await shot(page, 'PkMini')), 'the minimise button stays lit after restoring');
  await press(page, ['8']);
  check(await display(page) === '78', `after restoring, 8 makes '${await display(page)}', not 78`);
}

async function closeAndStartAgain(page) {
  // Starting again runs a new program in the module that the page made: nothing is fetched anew.
  let fetched = 0;
  page.on('request', (request) => { if (request.url().endsWith('.wasm')) fetched += 1; });
  await press(page, ['7', '+', '8']);
  await click(page, centre('PkX'));
  await page.locator('#restart').waitFor();
  check(await page.locator('#window').isHidden(), 'the close button left the window shown');
  check(await display(page) === '', 'the live region still speaks of a closed program');
  await iconLoads(page, 'restart');
  const icon = await page.locator('#restart').boundingBox();
  await page.mouse.click(icon.x + icon.width / 2, icon.y + icon.height / 2);
  await ready(page);
  await page.locator('#window').waitFor();
  check(await display(page) === '0', `the program started again shows '${await display(page)}'`);
  await press(page, ['=']);
  check(await display(page) === '0', `= on the program started again shows '${await display(page)}'`);
  await press(page, ['1', '2', '+', '3', '=']);
  check(await display(page) === '15', `the program started again makes 15 of 1 2 + 3 =: '${await display(page)}'`);
  check(fetched === 0, `starting again fetched the module ${fetched} times`);
}

async function webLink(page, context, refused) {
  const popups = [];
  context.on('page', (popup) => popups.push(popup));
  // Each tab the page opens, counted where it is opened: the clicks' handlers have run when the
  // browser's input returns, so the count is known then, and the tabs are awaited up to it.
  await page.evaluate(() => {
    const open = window.open;
    window.tabsOpened = 0;
    window.open = (...how) => {
      window.tabsOpened += 1;
      return open.apply(window, how);
    };
  });
  const tabsOpened = () => page.evaluate(() => window.tabsOpened);
  const wait = async (count) => {
    const deadline = Date.now() + WAIT;
    while ((popups.length < count || refused.length < count) && Date.now() < deadline) await page.waitForTimeout(100);
  };
  await click(page, centre('ImgLogo'));
  const first = await tabsOpened();
  await wait(first);
  check(first === 1 && popups.length === 1, `the web link opened ${first} tabs (${popups.length} came), not 1`);
  check(refused.length === 1 && refused[0].replace(/\/$/, '') === address.replace(/\/$/, ''),
        `the web link asked for ${JSON.stringify(refused)}, not ${address}`);
  if (popups.length === 1) {
    check(await popups[0].evaluate(() => window.opener) === null, 'the new tab can reach the page');
  }
  const logo = await onPage(page, centre('ImgLogo'));
  await page.mouse.dblclick(logo.x, logo.y);
  const opened = await tabsOpened();
  await wait(opened);
  check(opened === 2 && popups.length === 2,
        `a double-click on the web link opened ${opened - 1} tabs (${popups.length - 1} came), not 1`);
}

async function smallScreen(page) {
  const b = await box(page);
  check(b.x >= 0 && b.y >= 0 && b.x + b.width <= 320 + 0.5 && b.y + b.height <= 420 + 0.5 && b.scale < 1,
        `on a 320 x 420 screen the window is ${JSON.stringify(b)}`);
  await press(page, ['1', '2', '+', '3', '=']);
  check(await display(page) === '15', `on a small screen 1 2 + 3 = shows '${await display(page)}'`);
  await press(page, ['C', '4', '5'], tap);
  check(await display(page) === '45', `on a small screen taps on 4 5 show '${await display(page)}'`);
}

// On a tablet the window fills the screen with a margin, keeping its proportions, in the middle,
// and fills it again when the tablet turns; the taps land on the keys.
async function tablet(page) {
  for (const [width, height] of [[1024, 768], [768, 1024]]) {
    await page.setViewportSize({ width, height });
    await frame(page);
    const b = await box(page);
    const fit = Math.min((width - 32) / 430, (height - 32) / 561);
    const near = (a, e) => Math.abs(a - e) <= 1;
    check(near(b.width, 430 * fit) && near(b.height, 561 * fit) &&
          near(b.x, (width - b.width) / 2) && near(b.y, (height - b.height) / 2),
          `on a ${width} x ${height} tablet the window is ${JSON.stringify(b)}`);
    await press(page, ['C', '1', '2', '+', '3', '='], tap);
    check(await display(page) === '15', `on a ${width} x ${height} tablet taps on 1 2 + 3 = show '${await display(page)}'`);
  }
}

// What installing as an app takes: a manifest that the page names, with its name, start, display
// and the icons at 192 and 512 pixels, and a service worker that controls the page.
async function installable(page) {
  check(await page.getAttribute('link[rel=manifest]', 'href') === 'manifest.webmanifest',
        'the page names no manifest');
  const manifest = JSON.parse(readFileSync(join(folder, 'manifest.webmanifest'), 'utf8'));
  check(manifest.name === 'Rachmistrzyk' && manifest.start_url && manifest.display === 'standalone',
        `the manifest is ${JSON.stringify(manifest).slice(0, 120)}`);
  for (const size of [192, 512]) {
    const icon = manifest.icons.find((entry) => entry.sizes === `${size}x${size}`);
    const picture = icon && readPng(readFileSync(join(folder, icon.src)));
    check(picture && picture.width === size && picture.height === size,
          `the manifest has no icon of ${size} x ${size} pixels`);
  }
  const controlled = await page.waitForFunction(() => navigator.serviceWorker.controller !== null,
                                                null, { timeout: WAIT }).then(() => true, () => false);
  check(controlled, 'no service worker controls the page');
}

// What the service worker keeps of a first visit: the page, its module and manifest, the icon it
// shows, its font and its first frame.
const OFFLINE_FILES = ['./', 'liczmanek.js', 'liczmanek.wasm', 'manifest.webmanifest', 'icon-192.png',
                       'dejavu-sans.woff2', 'dejavu-sans-bold.woff2', 'first-frame.png'];
// Offline after one visit at the device's scale: the page's files kept, the pictures for twice the
// density among them only where they were drawn, and the reload with the server stopped draws what
// the visit drew, pixel for pixel: above 1 from those pictures, not from the ones for 1 resampled.
async function offline(browser, scale) {
  const server = await serve(folder);
  const context = await browser.newContext({ viewport: VIEWPORT, deviceScaleFactor: scale });
  const fetched = [];
  context.on('request', (request) => fetched.push(request.url()));
  const page = await open(context, server.url);
  // Above 1, until the pictures for twice the density are kept too.
  const kept = await page.evaluate(async ({ wait, twice, files }) => {
    await navigator.serviceWorker.ready;
    const deadline = Date.now() + wait;
    for (;;) {
      const urls = (await (await caches.open('rachmistrzyk')).keys()).map((request) => request.url);
      const done = files.every((file) => urls.includes(new URL(file, location.href).href)) &&
                   (!twice || urls.some((url) => url.endsWith('/grafika-2x.bin')));
      if (done || Date.now() >= deadline) return urls;
      await new Promise((wake) => setTimeout(wake, 50));
    }
  }, { wait: WAIT, twice: scale > 1, files: OFFLINE_FILES });
  const unkept = OFFLINE_FILES.filter((file) => !kept.includes(new URL(file, server.url).href));
  check(unkept.length === 0, `at device scale ${scale} the service worker did not keep ${unkept.join(', ')}`);
  const twiceKept = kept.some((url) => url.endsWith('/grafika-2x.bin'));
  const twiceFetched = fetched.filter((url) => url.endsWith('/grafika-2x.bin')).length;
  check(twiceKept === scale > 1, `at device scale ${scale} the pictures for twice the density were ${twiceKept ? '' : 'not '}kept`);
  check(twiceFetched === (scale > 1 ? 1 : 0),
        `at device scale ${scale} the pictures for twice the density were fetched ${twiceFetched} times`);
  await installable(page);
  await frame(page);
  const online = await canvasNow(page);
  await server.close();
  await page.reload();
  await ready(page);
  const offlineFrame = await canvasNow(page);
  const fontsOffline = await page.evaluate(() => [...document.fonts].filter((face) =>
    face.family.replace(/"/g, '') === 'Rachmistrzyk DejaVu Sans' && face.status === 'loaded').length);
  check(fontsOffline === 2, `offline at device scale ${scale} ${fontsOffline} of the page's own two cuts loaded`);
  const differing = picturesDiffer(online, offlineFrame);
  check(differing === 0, `at device scale ${scale} the canvas offline differs from the canvas online in ${differing} pixels`);
  console.log(`web: offline at device scale ${scale}, ${differing} pixels differ from the canvas online`);
  await press(page, ['1', '2', '+', '3', '=']);
  check(await display(page) === '15', `offline at device scale ${scale}, 1 2 + 3 = shows '${await display(page)}'`);
  // The worker keeps the page once, as ./; asked for by its name, it answers from that.
  const named = await page.evaluate(() => fetch('index.html').then((answer) => answer.text(), () => ''));
  check(named.includes('<canvas id="window"'), `offline at device scale ${scale} index.html is not the page`);
  await context.close();
}

// A cold first visit at the device's scale, served as a static host serves it: before the first
// painted calculator the page fetches only what its first bytes ask for (its preloads); its
// module (and above 1 the pictures for twice the density), the icon, the service worker and its
// files come after, and once the worker has kept them, no file was answered twice.
function watchFirstFrame() {
  window.firstFrameWatch = { registered: null };
  const register = navigator.serviceWorker.register.bind(navigator.serviceWorker);
  navigator.serviceWorker.register = (...values) => {
    window.firstFrameWatch.registered ??= performance.now();
    return register(...values);
  };
}
async function coldVisit(browser, scale) {
  const host = await serve(folder, 0, {}, '', { host: true });
  const context = await browser.newContext({ viewport: VIEWPORT, deviceScaleFactor: scale });
  try {
    const page = await context.newPage();
    await page.addInitScript(watchFirstFrame);
    await page.goto(host.url);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: WAIT });
    await page.evaluate(async ({ wait, files }) => {
      const deadline = Date.now() + wait;
      while ((await (await caches.open('rachmistrzyk')).keys()).length < files.length && Date.now() < deadline) {
        await new Promise((wake) => setTimeout(wake, 50));
      }
    }, { wait: WAIT, files: OFFLINE_FILES });
    const seen = await page.evaluate(async () => {
      const counted = await new Promise((done) => new PerformanceObserver((list, observer) => {
        observer.disconnect();
        done(list.getEntries().find((entry) => entry.element?.id === 'first-frame')?.startTime ?? null);
      }).observe({ type: 'largest-contentful-paint', buffered: true }));
      const module = ['liczmanek.js', 'liczmanek.wasm'].map((name) =>
        performance.getEntriesByName(new URL(name, location.href).href)[0]?.startTime ?? null);
      const painted = performance.getEntriesByName('calculator-painted')[0].startTime;
      const asked = [...document.querySelectorAll('link[rel=preload], script[src]')]
        .map((element) => new URL(element.href || element.src).pathname);
      return {
        painted,
        counted,
        module,
        registered: window.firstFrameWatch.registered,
        asked,
        before: performance.getEntriesByType('resource').filter((entry) => entry.startTime < painted)
          .map((entry) => new URL(entry.name).pathname),
      };
    });
    // On a slow line the module would share it with the picture that the page shows first; the
    // browser counts that picture as the page's largest paint.
    check(seen.module.every((start) => start !== null && start >= seen.painted),
          `at device scale ${scale} the module was asked for at ${seen.module.join(', ')} ms, ` +
          `before the first frame was painted at ${seen.painted.toFixed(1)} ms`);
    check(seen.counted !== null, `at device scale ${scale} the browser did not count the first frame's picture as painted`);
    const unasked = seen.before.filter((path) => !seen.asked.includes(path));
    check(unasked.length === 0, `at device scale ${scale} a cold visit fetched ${unasked.join(', ')} before its first frame`);
    check(seen.registered !== null && seen.registered > seen.painted,
          `at device scale ${scale} the service worker was registered at ${seen.registered} ms, its first frame painted at ${seen.painted.toFixed(1)} ms`);
    const answered = new Map();
    for (const { name } of host.answers) answered.set(name, (answered.get(name) ?? 0) + 1);
    const twice = [...answered].filter(([, count]) => count > 1).map(([name, count]) => `${name} ${count} times`);
    check(twice.length === 0, `at device scale ${scale} a cold visit fetched ${twice.join(', ')}`);
    // first-frame.js is in the page; the large icon is for a browser that installs the page.
    const unfetched = ['first-frame.js', 'icon-512.png'];
    for (const name of [...unfetched, 'icon-192.png', 'sw.js']) {
      const before = seen.before.includes('/' + name);
      check(unfetched.includes(name) ? !answered.has(name) : answered.has(name) && !before,
            `at device scale ${scale} ${name} was ${answered.has(name) ? '' : 'not '}fetched${before ? ' before the first frame' : ''}`);
    }
    console.log(`web: a cold visit at device scale ${scale}: ${seen.before.length} files before its first frame, ` +
                `${host.answers.length} answers in all`);
  } finally {
    await context.close();
    await host.close();
  }
}

// A browser that never says that it has counted the first frame's picture as painted (its
// Largest Contentful Paint observers hear nothing) still gets the program, a few seconds later.
async function neverCounted() {
  const context = await contextOf();
  try {
    const page = await context.newPage();
    await page.addInitScript(() => {
      const observe = PerformanceObserver.prototype.observe;
      PerformanceObserver.prototype.observe = function (options) {
        if (options?.type !== 'largest-contentful-paint') observe.call(this, options);
      };
    });
    await page.goto(server.url);
    await ready(page);
    await press(page, ['4', '2']);
    check(await display(page) === '42', `without the picture counted, 4 2 shows '${await display(page)}'`);
  } finally {
    await context.close();
  }
}

// The canvas as the page has it: its size and its pixels, [r, g, b, a] by x and y.
async function canvasPicture(page) {
  await frame(page);
  const { css, png } = await page.evaluate(() => {
    const canvas = document.getElementById('window');
    return { css: canvas.getBoundingClientRect().width, png: canvas.toDataURL('image/png') };
  });
  return { ...readPng(Buffer.from(png.slice(png.indexOf(',') + 1), 'base64')), css };
}
// How many pixels of the canvas differ from the skin drawn for twice the density, outside the
// rectangles where the texts are drawn; the cut-out transparent where the skin has the key colour.
const SKIN_TWICE = readSkin('okno_2x.bmp');
function differingFromTwice(picture) {
  const texts = ['Calc', 'Label1', 'Label2'].map((name) => place[name]);
  const inText = (x, y) => texts.some((p) => x >= 2 * p.left && x < 2 * (p.left + p.width) &&
                                             y >= 2 * p.top && y < 2 * (p.top + p.height));
  let differing = 0;
  for (let y = 0; y < SKIN_TWICE.height; ++y) {
    for (let x = 0; x < SKIN_TWICE.width; ++x) {
      if (inText(x, y)) continue;
      const skin = SKIN_TWICE.at(x, y);
      const shown = picture.at(x, y);
      const keyed = skin.every((v, i) => v === KEY_COLOUR[i]);
      differing += keyed ? shown[3] !== 0 : shown[3] !== 255 || skin.some((v, i) => v !== shown[i]);
    }
  }
  return differing;
}
// The canvas has the screen's pixels: its CSS size times the device's scale, the program drawing
// at that scale; the pictures for twice the density are fetched only where they are drawn, and at
// 2 the canvas is that skin wherever no text is drawn. The keys work.
async function density(page, scale, fetched) {
  const picture = await canvasPicture(page);
  check(picture.width === Math.round(430 * scale) && picture.height === Math.round(561 * scale) &&
        picture.css === 430,
        `at device scale ${scale} the canvas is ${picture.width} x ${picture.height} shown ${picture.css} wide`);
  const twice = fetched.filter((url) => url.endsWith('/grafika-2x.bin')).length;
  check(twice === (scale > 1 ? 1 : 0), `at device scale ${scale} the pictures for twice were fetched ${twice} times`);
  if (scale === 2) {
    const differing = differingFromTwice(picture);
    check(differing === 0, `at device scale 2 the canvas differs from the skin drawn for it in ${differing} pixels`);
  }
  if (scale === 3) await softEdge(page);
  await press(page, ['1', '2', '+', '3', '=']);
  check(await display(page) === '15', `at device scale ${scale} 1 2 + 3 = shows '${await display(page)}'`);
}
// Above 2 the cut-out's resampled edge is smooth: partly transparent pixels, which take input from
// half their coverage on, as the key colour's pixels would be cut out below it. Each is tried at
// the close button's edge, at the middle of a layout pixel (three canvas pixels a side).
async function softEdge(page) {
  const picture = await canvasPicture(page);
  let partly = 0;
  let faint = null;
  let strong = null;
  const p = place.PkX;
  for (let y = 0; y < picture.height; ++y) {
    for (let x = 0; x < picture.width; ++x) {
      const alpha = picture.at(x, y)[3];
      if (alpha === 0 || alpha === 255) continue;
      partly += 1;
      const inButton = x >= 3 * p.left && x < 3 * (p.left + p.width) && y >= 3 * p.top && y < 3 * (p.top + p.height);
      if (!inButton || x % 3 !== 1 || y % 3 !== 1) continue;
      if (alpha < 128) faint = faint ?? { x, y, alpha };
      else strong = strong ?? { x, y, alpha };
    }
  }
  check(partly > 0, 'at device scale 3 no pixel of the canvas is partly transparent');
  check(faint !== null && strong !== null,
        `at device scale 3 the close button's edge has no pixel below half (${JSON.stringify(faint)}) or above (${JSON.stringify(strong)})`);
  if (faint === null || strong === null) return;
  const b = await box(page);
  await moveTo(page, NECK);
  const resting = await shot(page, 'PkX');
  for (const [at, lights] of [[faint, false], [strong, true]]) {
    await moveTo(page, NECK);
    await page.mouse.move(b.x + (at.x + 0.5) / 3, b.y + (at.y + 0.5) / 3);
    check(!resting.equals(await shot(page, 'PkX')) === lights,
          `at device scale 3 the close button ${lights ? 'stays at rest' : 'lights up'} on its edge at alpha ${at.alpha}`);
  }
  await moveTo(page, NECK);
}
// Zoom or a move to another screen: the program draws again at the new density, and keeps its
// state.
async function densityChange(page) {
  await press(page, ['7']);
  const cdp = await page.context().newCDPSession(page);
  // Headless Chromium looks at the density again only when the viewport changes too.
  await cdp.send('Emulation.setDeviceMetricsOverride',
                 { width: VIEWPORT.width - 1, height: VIEWPORT.height, deviceScaleFactor: 2, mobile: false });
  const redrawn = await page.waitForFunction(() => document.getElementById('window').width === 860, null,
                                             { timeout: WAIT }).then(() => true, () => false);
  check(redrawn, `after the change to 2 the canvas is ${await page.evaluate(() => document.getElementById('window').width)} pixels wide, not 860`);
  await moveTo(page, NECK);
  const differing = differingFromTwice(await canvasPicture(page));
  check(differing === 0, `after the change to 2 the canvas differs from the skin drawn for it in ${differing} pixels`);
  await press(page, ['8']);
  check(await display(page) === '78', `after the change of density the display shows '${await display(page)}'`);
}

// ---- a screen reader ----
// What a screen reader finds, in the program's order: each key by its Polish name, the round
// buttons and the address, as Chromium's accessibility tree has them.
const SPOKEN = namedParts(KEYS, address);
async function spokenParts(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  return nodes.filter((node) => !node.ignored && ['button', 'link'].includes(node.role?.value))
    .map((node) => ({ role: node.role.value, name: node.name?.value }));
}
// Each part's element lies over its component as the program paints it, wherever and however large
// the window is: within a pixel of the canvas, where the program rounds each edge at its density.
async function partsInPlace(page, when) {
  const b = await box(page);
  const pixel = b.width / await page.evaluate(() => document.getElementById('window').width);
  const boxes = await page.locator('#parts > *').evaluateAll((parts) => parts.map((part) => {
    const { x, y, width, height } = part.getBoundingClientRect();
    return { x, y, width, height };
  }));
  check(boxes.length === SPOKEN.length, `${when}: ${boxes.length} parts over the window`);
  SPOKEN.forEach(({ name, component }, i) => {
    const p = place[component];
    const expected = { x: b.x + p.left * b.scale, y: b.y + p.top * b.scale, width: p.width * b.scale,
                       height: p.height * b.scale };
    const off = Object.keys(expected).some((k) => Math.abs(expected[k] - (boxes[i]?.[k] ?? NaN)) > pixel);
    check(!off, `${when}: the part '${name}' is at ${JSON.stringify(boxes[i])}, not over ${component}`);
  });
}
// Presses the keys of the tokens as assistive technology does: a click on the element, no pointer.
async function speakPress(page, tokens) {
  for (const token of tokens) {
    for (const key of keysOf(token)) {
      const index = SPOKEN.findIndex(({ component }) => component === key);
      await page.locator('#parts > *').nth(index).evaluate((part) => part.click());
    }
  }
}
async function screenReader(page) {
  const spoken = await spokenParts(page);
  const expected = SPOKEN.map(({ role, name }) => ({ role, name }));
  check(JSON.stringify(spoken) === JSON.stringify(expected),
        `a screen reader finds ${JSON.stringify(spoken)}`);
  check(await page.getAttribute('#window', 'aria-label') === 'Rachmistrzyk: kalkulator',
        'the canvas lost its label');
  await partsInPlace(page, 'at rest');
  const kept = await page.locator('#parts > *').evaluateAll((parts) => parts.every((part) =>
    part.tabIndex === -1 && getComputedStyle(part).pointerEvents === 'none' &&
    getComputedStyle(part).opacity === '0'));
  check(kept, 'a part is in the Tab order, takes the pointer or shows');

  await speakPress(page, ['1', '2', '+', '3', '=']);
  check(await display(page) === '15', `1 2 + 3 = pressed by a screen reader shows '${await display(page)}'`);
  // The pointer still reaches the canvas over a key, with its looks.
  const at = await onPage(page, centre('Pk7'));
  const under = await page.evaluate(({ x, y }) => document.elementFromPoint(x, y).id, at);
  check(under === 'window', `the pointer over the key 7 reaches '${under}'`);
  const resting = await shot(page, 'Pk7');
  await moveTo(page, centre('Pk7'));
  check(!resting.equals(await shot(page, 'Pk7')), 'the key 7 does not light up under the pointer');
  await press(page, ['C', '4']);
  check(await display(page) === '4', `keys clicked with the pointer show '${await display(page)}'`);

  // An error by the same route shows the error box; nothing is pressed behind it; after OK the
  // keys go on.
  await speakPress(page, ['C', '5', '+-', 'BS', '+']);
  check(await errorBox(page) === "'-' is not a valid floating point value.",
        `the error box says '${await errorBox(page)}'`);
  await speakPress(page, ['7']);
  check(await display(page) === '-', `a key pressed behind the error box made '${await display(page)}'`);
  await page.click('#error-ok');
  await speakPress(page, ['7', '+', '1', '=']);
  check(await display(page) === '8', `after OK 7 + 1 = shows '${await display(page)}'`);

  // Shrunk to a small screen the parts shrink with the window.
  await page.setViewportSize({ width: 320, height: 420 });
  await page.waitForFunction(() => document.getElementById('window').getBoundingClientRect().width < 430);
  await frame(page);
  await partsInPlace(page, 'on a small screen');
  await speakPress(page, ['C', '9']);
  check(await display(page) === '9', `on a small screen the key 9 pressed by a screen reader shows '${await display(page)}'`);
}

// ---- while the module loads ----
// How many pixels of two canvases as they stood differ; all of them when their sizes differ.
function picturesDiffer(one, other) {
  if (one.width !== other.width || one.height !== other.height) return Math.max(one.width * one.height, other.width * other.height);
  const a = Buffer.from(one.pixels, 'base64');
  const b = Buffer.from(other.pixels, 'base64');
  let differing = 0;
  for (let at = 0; at < a.length; at += 4) differing += a.compare(b, at, at + 4, at, at + 4) !== 0;
  return differing;
}
// A page whose module is held back until `work` has run on it: `work(page)` once the page has
// painted the first frame, before the program has painted anything.
async function whileLoading(options, work) {
  const release = server.hold('liczmanek.wasm');
  const context = await contextOf(options);
  try {
    const page = await context.newPage();
    page.on('pageerror', (error) => check(false, `the page raised ${error.message}`));
    await page.goto(server.url);
    await page.waitForFunction(() => window.rachmistrzyk && window.rachmistrzyk.firstFramePainted);
    check(!(await page.evaluate(() => window.rachmistrzyk.painted)), 'the program painted before the first frame');
    const after = await work(page);
    check(!(await page.evaluate(() => window.rachmistrzyk.painted)), 'the program came while it was held back');
    release();
    await ready(page);
    await after(page);
  } finally {
    release();
    await context.close();
  }
}
// The first frame's picture has no chunk that would make a browser convert its colours.
function plainPicture() {
  const bytes = readFileSync(join(folder, 'first-frame.png'));
  const chunks = [];
  for (let at = 8; at < bytes.length; at += 12 + bytes.readUInt32BE(at)) chunks.push(bytes.toString('latin1', at + 4, at + 8));
  check(chunks.join() === 'IHDR,IDAT,IEND', `first-frame.png has the chunks ${chunks.join()}`);
}
// The page shows the program's first frame before the module has come, as one picture where the
// window will stand under the canvas, empty until then, and the program's own first paint at
// scale 1 is that picture's every pixel; at
// device scale 2 the picture stands at the window's size until the program's own frame, at 2,
// replaces it and the picture goes.
async function firstFrames() {
  plainPicture();
  let programAtOne = null;
  for (const scale of [1, 2]) {
    let picture = null;
    let early = null;
    await whileLoading({ deviceScaleFactor: scale }, async (page) => {
      picture = await pictureNow(page);
      early = await canvasNow(page);
      return async () => {
        const own = await canvasNow(page);
        if (scale === 1) programAtOne = own;
        const painted = Buffer.from(early.pixels, 'base64').some((byte) => byte !== 0);
        check(early.box === own.box && !painted,
              `at device scale ${scale} the canvas over the first frame's picture stands at ${early.box} ` +
              `(the program's frame at ${own.box}) and is ${painted ? 'painted' : 'empty'} before the program has come`);
        check(picture.shown && picture.width === 430 && picture.height === 561 && picture.box === own.box,
              `at device scale ${scale} the first frame's picture (shown: ${picture.shown}) is ` +
              `${picture.width} x ${picture.height} at ${picture.box}, the program's frame at ${own.box}`);
        const differing = pixelsDiffering(picture, programAtOne);
        check(differing === 0,
              `at device scale ${scale} the first frame's picture differs from the program's first paint at 1 in ${differing} pixels`);
        const gone = await page.waitForFunction(() => document.getElementById('first-frame').hidden, null,
                                                { timeout: 30000 }).then(() => true, () => false);
        check(gone, `at device scale ${scale} the first frame's picture stays after the program has painted`);
        check(own.width === 430 * scale, `at device scale ${scale} the program paints ${own.width} pixels wide`);
      };
    });
  }
}
// A child who taps while the page loads: every tap is kept and given to the program in order, on
// a phone at device scale 3 too, where the program's first paint is prepared in steps.
async function tapsWhileLoading() {
  for (const options of [{ hasTouch: true }, { viewport: { width: 390, height: 844 }, ...PHONE }]) {
    const on = `at device scale ${options.deviceScaleFactor ?? 1}`;
    await whileLoading(options, async (page) => {
      await press(page, ['1', '2', '+', '3', '='], tap);
      return async () => {
        await frame(page);
        check(await display(page) === '15', `taps on 1 2 + 3 = while the page loaded show '${await display(page)}' ${on}`);
      };
    });
  }
}

// ---- phones and tablets (Chromium checks: they rely on its mobile emulation, where content that
// overflows the screen widens the layout viewport and zooms the page out) ----
const PHONE = { isMobile: true, hasTouch: true, deviceScaleFactor: 3 };
const PORTRAIT = { width: 390, height: 844 };
const LANDSCAPE = { width: 844, height: 390 };
// The page on a touch screen of that size: unzoomed, its layout viewport the screen, nothing wider or
// taller than it, and the window and the keys' layer filling it with a margin, keeping the window's
// proportions, in the middle.
async function fitted(page, screen, when) {
  await frame(page);
  const seen = await page.evaluate(() => {
    const root = document.documentElement;
    const rect = (id) => {
      const { x, y, width, height } = document.getElementById(id).getBoundingClientRect();
      return { x, y, width, height };
    };
    return { scale: visualViewport.scale, layout: [innerWidth, innerHeight, root.clientWidth, root.clientHeight],
             content: [root.scrollWidth, root.scrollHeight], window: rect('window'), parts: rect('parts') };
  });
  const { width, height } = screen;
  check(seen.scale === 1, `${when}: the page is zoomed to ${seen.scale}`);
  check(seen.layout.join() === [width, height, width, height].join(),
        `${when}: the layout viewport is ${seen.layout.join()} (inner, then the root's), not ${width} x ${height}`);
  check(seen.content[0] <= width && seen.content[1] <= height,
        `${when}: the page's content is ${seen.content.join(' x ')}, beyond the ${width} x ${height} screen`);
  const fit = Math.min((width - 32) / 430, (height - 32) / 561);
  const near = (a, e) => Math.abs(a - e) <= 1;
  for (const [name, b] of [['the window', seen.window], ["the keys' layer", seen.parts]]) {
    check(near(b.width, 430 * fit) && near(b.height, 561 * fit) &&
          near(b.x, (width - b.width) / 2) && near(b.y, (height - b.height) / 2),
          `${when}: ${name} is ${JSON.stringify(b)} on a ${width} x ${height} screen`);
  }
}
// A phone (either way up at first) or a tablet turned again and again, while the page loads and
// after: each time the page is as a fresh one at that size; then the keys are in place and taps work.
const TABLET = { isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
const TURNS = [
  ['phone', PHONE, PORTRAIT, LANDSCAPE], ['phone', PHONE, LANDSCAPE, PORTRAIT],
  ['tablet', TABLET, { width: 1024, height: 1366 }, { width: 1366, height: 1024 }],
];
async function turns() {
  for (const [device, options, first, other] of TURNS) {
    const turn = async (page, screens, when) => {
      for (const [i, screen] of screens.entries()) {
        await page.setViewportSize(screen);
        await fitted(page, screen, `${device} ${when}, turn ${i + 1} to ${screen.width} x ${screen.height}`);
      }
    };
    await whileLoading({ ...options, viewport: first }, async (page) => {
      await fitted(page, first, `${device} loading at ${first.width} x ${first.height}`);
      await turn(page, [other, first, other], 'loading');
      return async () => {
        await fitted(page, other, `${device} loaded after the turns`);
        await turn(page, [first, other, first], 'loaded');
        await partsInPlace(page, `${device} turned back to ${first.width} x ${first.height}`);
        await press(page, ['C', '1', '2', '+', '3', '='], tap);
        check(await display(page) === '15', `${device}: after the turns taps on 1 2 + 3 = show '${await display(page)}'`);
      };
    });
  }
}
// From the first frame to the program's first paint nothing moves, at every size the tests use:
// the window stands where it stood, and the layout shifts that Chromium itself records add up to 0.
// All of them: nothing is pressed meanwhile, and in the mobile emulation Chromium marks every shift
// as one after input.
const SIZES = [
  ['desktop', {}], ['desktop at device scale 2', { deviceScaleFactor: 2 }],
  ['desktop at device scale 3', { deviceScaleFactor: 3 }],
  ['small screen', { viewport: { width: 320, height: 420 }, hasTouch: true }],
  ['tablet', { viewport: { width: 1024, height: 768 }, hasTouch: true }],
  ['tablet at device scale 2', { ...TABLET, viewport: { width: 1024, height: 1366 } }],
  ['phone', { ...PHONE, viewport: PORTRAIT }], ['phone turned', { ...PHONE, viewport: LANDSCAPE }],
];
async function noShifts() {
  const standing = (page) => page.evaluate(() => {
    const { x, y, width, height } = document.getElementById('window').getBoundingClientRect();
    return [x, y, width, height].join();
  });
  for (const [name, options] of SIZES) {
    await whileLoading(options, async (page) => {
      const early = await standing(page);
      return async () => {
        // Until the program draws at the density of its place, the page is still starting.
        await page.waitForFunction(() => {
          const canvas = document.getElementById('window');
          return Math.abs(canvas.width - canvas.getBoundingClientRect().width * devicePixelRatio) < 1;
        }, null, { timeout: WAIT });
        await frame(page);
        const own = await standing(page);
        check(early === own, `${name}: the first frame stands at ${early}, the program's at ${own}`);
        const shifts = await page.evaluate(() => new Promise((done) => {
          const entries = [];
          const observer = new PerformanceObserver((list) => entries.push(...list.getEntries()));
          observer.observe({ type: 'layout-shift', buffered: true });
          requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(() => {
            entries.push(...observer.takeRecords());
            observer.disconnect();
            done(entries.map((entry) => [entry.value, entry.sources.map((source) => source.node?.id).join('+')]));
          }, 0)));
        }));
        const total = shifts.reduce((sum, [value]) => sum + value, 0);
        check(total === 0, `${name}: the layout shifts add up to ${total} (${JSON.stringify(shifts)})`);
      };
    });
  }
}
// What a search engine shows of the page beside its title: a short description in Polish.
async function described(page) {
  const text = await page.evaluate(() => document.querySelector('meta[name=description]')?.content ?? null);
  check(/kalkulator dla dzieci/.test(text ?? '') && text.length <= 160,
        `the page's description is ${JSON.stringify(text)}`);
}

// ---- the run ----
const sequences = execFileSync(sequencesProgram, { encoding: 'utf8' }).split('\n').filter((s) => s !== '');
const server = await serve(folder);
const browser = await launchChromium(modules);
const refused = [];
async function contextOf(options = {}) {
  const context = await browser.newContext({ viewport: VIEWPORT, ...options });
  await context.route('**/*', (route) => {
    if (route.request().url().startsWith(server.url)) return route.continue();
    refused.push(route.request().url());
    return route.abort();
  });
  return context;
}
async function run(name, options, work) {
  scenario = name;
  const started = Date.now();
  const context = await contextOf(options);
  try {
    const page = await open(context, server.url);
    await work(page, context);
  } catch (error) {
    check(false, `stopped: ${error.stack}`);
  }
  await context.close();
  console.log(`web: ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
}

try {
  check(sequences.length > 0, 'no key sequences');
  await run('tables by mouse', {}, (page) => tables(page, sequences, clickToken));
  // A few of the tables again, tapped in a touch context: after a tap, no key stays lit.
  await run('tables by touch', { hasTouch: true }, async (page) => {
    await tables(page, sequences.filter((s) => s.length < 30).slice(0, 12), tapToken);
    const resting = await shot(page, 'Pk7');
    await tap(page, centre('Pk7'));
    check(resting.equals(await shot(page, 'Pk7')), 'the key 7 stays lit after a tap');
  });
  await run('long numbers', {}, longNumbers);
  await run('released outside', {}, releasedOutside);
  await run('error box', {}, errorBoxes);
  await run('looks and the cut-out', {}, async (page) => {
    await checkCutOut(page, 'at rest');
    await looks(page);
  });
  await run('drag', {}, drag);
  await run('minimise and restore', {}, minimise);
  await run('close and start again', {}, closeAndStartAgain);
  refused.length = 0;
  await run('web link', {}, (page, context) => webLink(page, context, refused));
  await run('small screen', { viewport: { width: 320, height: 420 }, hasTouch: true }, smallScreen);
  await run('tablet', { viewport: { width: 1024, height: 768 }, hasTouch: true }, tablet);
  await run('description', {}, described);
  for (const [name, work] of [['the first frame', firstFrames], ['taps while it loads', tapsWhileLoading],
                              ['no layout shift', noShifts], ['phones and tablets turning', turns]]) {
    scenario = name;
    const started = Date.now();
    await work().catch((error) => check(false, `stopped: ${error.stack}`));
    console.log(`web: ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  }
  for (const scale of [1, 2, 3]) {
    const fetched = [];
    await run(`density ${scale}`, { deviceScaleFactor: scale }, async (page) => {
      page.on('request', (request) => fetched.push(request.url()));
      await page.reload();
      await ready(page);
      await density(page, scale, fetched);
    });
  }
  await run('density change', {}, densityChange);
  for (const scale of [1, 2]) {
    await run(`a screen reader at device scale ${scale}`, { deviceScaleFactor: scale }, screenReader);
  }
  for (const scale of [2, 3]) {
    await run(`tables by mouse at device scale ${scale}`, { deviceScaleFactor: scale },
              (page) => tables(page, sequences, clickToken));
    await run(`tables by touch at device scale ${scale}`, { deviceScaleFactor: scale, hasTouch: true },
              (page) => tables(page, sequences.filter((s) => s.length < 30).slice(0, 12), tapToken));
  }
  scenario = 'the picture never counted';
  await neverCounted().catch((error) => check(false, `stopped: ${error.stack}`));
  for (const scale of [1, 2]) {
    scenario = `a cold visit at device scale ${scale}`;
    await coldVisit(browser, scale).catch((error) => check(false, `stopped: ${error.stack}`));
  }
  for (const scale of [1, 3]) {
    scenario = `offline at device scale ${scale}`;
    await offline(browser, scale).catch((error) => check(false, `stopped: ${error.stack}`));
  }
} finally {
  await browser.close();
  await server.close();
}
console.log(`web: ${checks} checks, ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
