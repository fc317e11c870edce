// The web page's weight and speed, as ratios to their goals (not a test: it fails only when it
// cannot measure):
//   - what a first visit really fetches, served as a static host serves it (gzip only here, so that
//     the figures are gzip's), at device scale 1 against 300 KB and at 2 against 450 KB: the page,
//     its module, and what its service worker keeps, each file gzipped once (the page's own count)
//     and every answer as the server sent it to the browser (the browser's count);
//   - from navigation to the first painted calculator (the page's first frame), against a blank
//     page with a canvas of the same size painted once, same browser and server, in alternating
//     runs, each in a fresh context (nothing cached, no service worker), at device scales 1 and 2;
//     beside it, when the program was ready and when it painted its own first frame;
//   - the longest task of the page's main thread from navigation until the program has painted,
//     on a 390 x 844 phone at device scale 3 with the processor slowed down 4 times (a mid-range
//     phone), against 200 ms, from the browser's own trace;
//   - a key click, from the release's event to the end of the display's repaint, at device
//     scales 1, 2 and 3, against a frame of 16 ms;
//   - the same marks in each engine side by side (Chromium, Firefox ESR, WebKitGTK, through the
//     engines' common page), at device scale 1, each run a fresh page: the first painted
//     calculator and how often the early frame painted it, the program ready, its own first paint.
//   node web-bench.mjs PAGE_FOLDER NODE_MODULES FORMC DESCRIPTION_TEXT [RUNS]
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchChromium } from '../../tools/web/Browser.mjs';
import { ENGINES, launchEngine } from '../../tools/web/Engines.mjs';
import { waitFor } from '../../tools/web/PageInput.mjs';
import { centreOf, readLayout } from './Layout.mjs';
import { serve } from '../../tools/web/StaticServer.mjs';

const [folder, modules, formc, description, runsText] = process.argv.slice(2);
const runs = Number(runsText ?? 20);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// A first visit at the device scale, to its first paint and the service worker's files kept: the
// answers that the server sent.
async function visit(browser, scale) {
  const server = await serve(folder, 0, {}, '', { host: true, encodings: ['gzip'] });
  const context = await browser.newContext({ viewport: { width: 1000, height: 800 }, deviceScaleFactor: scale });
  const page = await context.newPage();
  await page.goto(server.url);
  await page.waitForFunction(() => window.rachmistrzyk && window.rachmistrzyk.painted);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    await new Promise((done) => setTimeout(done, 500));
  });
  await context.close();
  await server.close();
  return server.answers;
}
async function weigh(browser, scale, goal) {
  const answers = await visit(browser, scale);
  const files = [...new Set(answers.map(({ name }) => name))].sort();
  console.log(`== page weight at device scale ${scale}: each file gzipped once (level 9), and every ` +
              `answer as sent, ${answers.length} answers in all`);
  console.log(`${'file'.padEnd(24)}${'bytes'.padStart(10)}${'gzipped'.padStart(10)}${'sent'.padStart(10)}`);
  let weight = 0;
  let sent = 0;
  for (const name of files) {
    const bytes = readFileSync(join(folder, name));
    const packed = gzipSync(bytes, { level: 9 }).length;
    const itsAnswers = answers.filter((answer) => answer.name === name).map((answer) => answer.bytes);
    weight += packed;
    sent += itsAnswers.reduce((sum, n) => sum + n, 0);
    console.log(`${name.padEnd(24)}${String(bytes.length).padStart(10)}${String(packed).padStart(10)}` +
                `${itsAnswers.join(' + ').padStart(10)}`);
  }
  const of = (total) => `${(total / 1024).toFixed(1)} KB, ${(total / (goal * 1024)).toFixed(2)} of the goal of ${goal} KB`;
  console.log(`${"the page's own count".padEnd(24)}${''.padStart(10)}${String(weight).padStart(10)}   ${of(weight)}`);
  console.log(`${"the browser's count".padEnd(24)}${''.padStart(20)}${String(sent).padStart(10)}   ${of(sent)}`);
  console.log();
}

const BLANK = `<!DOCTYPE html><html><head><meta charset="utf-8"><title>blank</title></head><body>
<canvas id="c" width="430" height="561"></canvas><script>
requestAnimationFrame(() => {
  const context = document.getElementById('c').getContext('2d');
  context.fillStyle = '#f0c020';
  context.fillRect(0, 0, 430, 561);
  performance.mark('calculator-painted');
});
</script></body></html>`;
const OURS = ['calculator-painted', 'program-ready', 'program-painted'];
// The page's marks in ms from navigation, and whether the early frame painted the calculator, in
// a fresh page of an engine.
async function engineMarks(engine, url) {
  const page = await engine.newPage({ width: 1000, height: 800 });
  try {
    await page.goto(url);
    await waitFor(page, "the page's marks", (wanted) =>
      wanted.every((name) => performance.getEntriesByName(name).length > 0), OURS);
    return await page.evaluate((wanted) => ({
      times: wanted.map((name) => performance.getEntriesByName(name)[0].startTime),
      early: window.rachmistrzyk.firstFramePainted,
    }), OURS);
  } finally {
    await page.close();
  }
}
async function engineTimes(url) {
  const columns = [];
  for (const name of ENGINES) {
    const engine = await launchEngine(name, modules);
    const measured = [];
    try {
      for (let run = 0; run < runs; ++run) measured.push(await engineMarks(engine, url));
    } finally {
      await engine.close();
    }
    columns.push({ name, times: OURS.map((_, i) => median(measured.map(({ times }) => times[i]))),
                   early: measured.filter(({ early }) => early).length });
  }
  const row = (label, cells) => console.log(label.padEnd(28) + cells.map((cell) => String(cell).padStart(10)).join(''));
  console.log();
  console.log(`== each engine's times from navigation at device scale 1: medians of ${runs} runs, each a fresh page`);
  row('', columns.map(({ name }) => name));
  row('first painted calculator', columns.map(({ times }) => `${times[0].toFixed(1)} ms`));
  row('  painted by the early frame', columns.map(({ early }) => `${early}/${runs}`));
  row('the program ready', columns.map(({ times }) => `${times[1].toFixed(1)} ms`));
  row("the program's own paint", columns.map(({ times }) => `${times[2].toFixed(1)} ms`));
}

// The page's tasks over one visit, from the browser's trace: [start from navigation, duration] in
// ms of each task of the page's main thread that ran before the program's first paint ended.
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
async function tasksOfVisit(url, slowdown) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  try {
    const session = await context.newCDPSession(page);
    await session.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
    await browser.startTracing(page, { categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'blink.user_timing'] });
    await page.goto(url);
    await page.waitForFunction(() => window.rachmistrzyk && window.rachmistrzyk.painted, null, { timeout: 30000 });
    const events = JSON.parse((await browser.stopTracing()).toString()).traceEvents;
    // The page's navigation names its renderer's main thread.
    const navigation = events.find((event) => event.name === 'navigationStart' &&
                                              event.args?.data?.documentLoaderURL === url);
    const painted = navigation && events.find((event) => event.name === 'program-painted' &&
                                                         event.pid === navigation.pid);
    if (!painted) throw new Error("the trace holds no navigation to the page and no program's paint");
    const { pid, tid } = navigation;
    const tasks = events.filter((event) => event.pid === pid && event.tid === tid && event.name === 'RunTask' &&
                                           event.ph === 'X' && event.ts >= navigation.ts && event.ts <= painted.ts);
    if (tasks.length === 0) throw new Error("the trace holds none of the page's tasks");
    return tasks.map((event) => [(event.ts - navigation.ts) / 1000, event.dur / 1000]);
  } finally {
    await context.close();
  }
}
// A tap on the phone, the processor slowed 4 times, on the key 7 of the first frame as soon as it
// is shown, before the program is ready: how long after the program was ready the display showed
// 7 and was painted.
async function tapWhileStarting(url, place, key) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  try {
    const session = await context.newCDPSession(page);
    await session.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    await page.goto(url, { waitUntil: 'commit' });
    await page.waitForFunction(() => window.rachmistrzyk && window.rachmistrzyk.firstFramePainted, null, { timeout: 30000 });
    const box = await page.evaluate(() => {
      const { x, y, width } = document.getElementById('window').getBoundingClientRect();
      new MutationObserver(() => {
        if (document.getElementById('display').textContent === '7') window.seven ??= performance.now();
      }).observe(document.getElementById('display'), { childList: true, characterData: true, subtree: true });
      return { x, y, fit: width / self.firstFrame.width };
    });
    const { x, y } = centreOf(place[key]);
    const tapped = await page.evaluate(() => performance.now());
    await page.touchscreen.tap(box.x + x * box.fit, box.y + y * box.fit);
    await page.waitForFunction(() => window.seven !== undefined && window.rachmistrzyk.lastPaint >= window.seven, null, { timeout: 30000 });
    return await page.evaluate((at) => {
      const ready = performance.getEntriesByName('program-ready')[0].startTime;
      return { before: ready - at, after: window.rachmistrzyk.lastPaint - ready };
    }, tapped);
  } finally {
    await context.close();
  }
}
async function tapsWhileStarting(url, place, key) {
  const visits = Math.min(runs, 5);
  const taps = [];
  for (let visit = 0; visit < visits; ++visit) taps.push(await tapWhileStarting(url, place, key));
  const after = taps.map((tap) => tap.after);
  console.log();
  console.log(`== a tap on the first frame while the program starts, at device scale 3 on a 390 x 844 phone,`);
  console.log(`   the processor slowed 4 x: from the program ready to the display painted with it, ${visits} visits` +
              ' (goal: within 200 ms)');
  console.log(`median ${median(after).toFixed(1)} ms, slowest ${Math.max(...after).toFixed(1)} ms   ` +
              `${(median(after) / 200).toFixed(2)} of the goal; tapped ${taps.map((tap) => tap.before.toFixed(0)).join(', ')} ms before it was ready`);
}
async function longestTasks(url) {
  const visits = Math.min(runs, 5);
  for (const slowdown of [4, 1]) {
    const longest = [];
    for (let visit = 0; visit < visits; ++visit) {
      longest.push((await tasksOfVisit(url, slowdown)).reduce((most, task) => (task[1] > most[1] ? task : most), [0, 0]));
    }
    const durations = longest.map(([, duration]) => duration);
    console.log();
    console.log(`== the longest task while the page starts, from navigation until the program has painted,`);
    console.log(`   at device scale 3 on a 390 x 844 phone, the processor slowed ${slowdown} x: ${visits} visits` +
                (slowdown === 4 ? ' (goal: under 200 ms)' : ''));
    console.log(`median ${median(durations).toFixed(1)} ms, longest ${Math.max(...durations).toFixed(1)} ms` +
                (slowdown === 4 ? `   ${(median(durations) / 200).toFixed(2)} of the goal` : '') +
                `; it began at ${longest.map(([start]) => start.toFixed(0)).join(', ')} ms`);
  }
}

const server = await serve(folder, 0, { '/blank.html': BLANK });
const browser = await launchChromium(modules);
try {
  await weigh(browser, 1, 300);
  await weigh(browser, 2, 450);
  // The times of the page's marks, in ms from navigation, once those named have been made: asked
  // for once, as the page commits, in a plain expression that waits for them. The driver's own
  // helpers, which its waits and evaluations put into the page, would run on its main thread
  // while the program starts.
  async function marks(url, scale, names) {
    const context = await browser.newContext({ viewport: { width: 1000, height: 800 }, deviceScaleFactor: scale });
    const page = await context.newPage();
    const session = await context.newCDPSession(page);
    await page.goto(url, { waitUntil: 'commit' });
    const expression = `new Promise((done) => {
      const wanted = ${JSON.stringify(names)};
      const times = () => wanted.map((name) => performance.getEntriesByName(name)[0]?.startTime);
      new PerformanceObserver((list, observer) => {
        if (times().includes(undefined)) return;
        observer.disconnect();
        done(times());
      }).observe({ type: 'mark', buffered: true });
    })`;
    let late;
    const deadline = new Promise((_, fail) => {
      late = setTimeout(() => fail(new Error(`the page's marks ${names.join(', ')} did not come within 30 s`)), 30000);
    });
    const { result, exceptionDetails } = await Promise.race([deadline, session.send('Runtime.evaluate',
      { expression, awaitPromise: true, returnByValue: true })]).finally(() => clearTimeout(late));
    if (exceptionDetails !== undefined) throw new Error(`the page's marks: ${exceptionDetails.text}`);
    await context.close();
    return result.value;
  }
  for (const scale of [1, 2]) {
    const blank = [];
    const ours = OURS.map(() => []);
    for (let run = 0; run < runs; ++run) {
      blank.push((await marks(server.url + 'blank.html', scale, ['calculator-painted']))[0]);
      (await marks(server.url, scale, OURS)).forEach((time, i) => ours[i].push(time));
    }
    const [first, ready, own] = ours.map(median);
    console.log();
    console.log(`== from navigation to the first painted calculator at device scale ${scale}: medians of`);
    console.log(`   ${runs} alternating runs (goal: at most 1.5 x the blank page)`);
    console.log(`blank page with a canvas ${median(blank).toFixed(1).padStart(8)} ms`);
    console.log(`Rachmistrzyk's first frame ${first.toFixed(1).padStart(6)} ms` +
                `   ${(first / median(blank)).toFixed(2)} x the blank page`);
    console.log(`  the program ready      ${ready.toFixed(1).padStart(8)} ms   ${(ready / median(blank)).toFixed(2)} x`);
    console.log(`  its own first paint    ${own.toFixed(1).padStart(8)} ms   ${(own / median(blank)).toFixed(2)} x`);
  }

  await longestTasks(server.url);

  const { place, keys } = readLayout(formc, description);
  await tapsWhileStarting(server.url, place, keys['7']);
  const clicked = ['2', '3', '+-', 'C'].map((token) => centreOf(place[keys[token]]));
  for (const scale of [1, 2, 3]) {
    const context = await browser.newContext({ viewport: { width: 1000, height: 800 }, deviceScaleFactor: scale });
    const page = await context.newPage();
    await page.goto(server.url);
    await page.waitForFunction(() => window.rachmistrzyk && window.rachmistrzyk.painted);
    await page.evaluate(() => {
      addEventListener('pointerup', (event) => { window.released = event.timeStamp; }, true);
    });
    const box = await page.locator('#window').boundingBox();
    const delays = [];
    for (let click = 0; click < 40; ++click) {
      const { x, y } = clicked[click % clicked.length];
      await page.mouse.click(box.x + x + 0.5, box.y + y + 0.5);
      delays.push(await page.evaluate(() => new Promise((done) => {
        const wait = () => (window.rachmistrzyk.lastPaint > window.released
          ? done(window.rachmistrzyk.lastPaint - window.released) : requestAnimationFrame(wait));
        wait();
      })));
    }
    await context.close();
    console.log();
    console.log(`== a key click to the repainted display at device scale ${scale}: from the release to the`);
    console.log(`   end of the paint, ${delays.length} clicks (goal: within one frame, 16 ms)`);
    console.log(`median ${median(delays).toFixed(1)} ms, slowest ${Math.max(...delays).toFixed(1)} ms` +
                `   ${(median(delays) / 16).toFixed(2)} of a frame`);
  }
  await engineTimes(server.url);
} finally {
  await browser.close();
  await server.close();
}
