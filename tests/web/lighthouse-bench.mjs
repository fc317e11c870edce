// Lighthouse's performance figures of the built page in Debian's chromium, as a static host serves it.
// The page's folder is served by the project's page server; each run is a cold visit in a fresh
// headless chromium, with Lighthouse's mobile preset (simulated slow 4G, 4x CPU slowdown) and its
// desktop preset, the presets alternating; the table gives the medians of the runs.
//   node lighthouse-bench.mjs PAGE_FOLDER NODE_MODULES RUNS
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { CHROMIUM } from '../../tools/web/Browser.mjs';
import { serve } from '../../tools/web/StaticServer.mjs';

const [folder, modules, runsText] = process.argv.slice(2);
const runs = Number(runsText);
if (process.argv.length !== 5 || !Number.isInteger(runs) || runs < 1) {
  console.error('usage: node lighthouse-bench.mjs PAGE_FOLDER NODE_MODULES RUNS');
  process.exit(2);
}
const load = (path) => import(pathToFileURL(join(modules, ...path)));
const { default: lighthouse } = await load(['lighthouse', 'core', 'index.js']);
const { default: desktop } = await load(['lighthouse', 'core', 'config', 'desktop-config.js']);
const { launch } = await load(['chrome-launcher', 'dist', 'index.js']);

// Lighthouse's default settings are its mobile preset.
const PRESETS = [['mobile', undefined], ['desktop', desktop]];
const AUDITS = [['first-contentful-paint', 'FCP', 'ms'], ['largest-contentful-paint', 'LCP', 'ms'],
  ['total-blocking-time', 'TBT', 'ms'], ['cumulative-layout-shift', 'CLS', ''],
  ['speed-index', 'Speed Index', 'ms']];

// One cold visit: the performance score (0-100) and the audits' values, or the error that
// Lighthouse gives instead of a score.
async function visit(url, config) {
  const chrome = await launch({ chromePath: CHROMIUM,
    chromeFlags: ['--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run'] });
  try {
    const { lhr } = await lighthouse(url, { port: chrome.port, onlyCategories: ['performance'],
      logLevel: 'error' }, config);
    if (lhr.runtimeError) throw new Error(`Lighthouse: ${lhr.runtimeError.code} ${lhr.runtimeError.message}`);
    const score = lhr.categories.performance.score;
    const values = AUDITS.map(([id]) => lhr.audits[id].numericValue);
    if (score === null || values.some((value) => typeof value !== 'number')) {
      const failed = AUDITS.map(([id]) => lhr.audits[id]).find((audit) => audit.errorMessage);
      throw new Error(`Lighthouse gives the page no performance score: ${failed?.errorMessage ?? 'no figures'}`);
    }
    return { score: score * 100, values };
  } finally {
    chrome.kill();
  }
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const server = await serve(folder, 0, {}, '', { host: true });
let status = 0;
try {
  const seen = new Map(PRESETS.map(([name]) => [name, []]));
  for (let run = 0; run < runs; ++run) {
    for (const [name, config] of PRESETS) seen.get(name).push(await visit(server.url, config));
  }
  console.log(`== Lighthouse's performance figures in Debian's chromium: medians of ${runs} cold visits`);
  const columns = ['preset', 'score', ...AUDITS.map(([, label]) => label)];
  console.log(columns.map((column, i) => column.padEnd(i === 0 ? 9 : 12)).join('').trimEnd());
  for (const [name] of PRESETS) {
    const results = seen.get(name);
    const cells = [median(results.map(({ score }) => score)).toFixed(0),
      ...AUDITS.map(([, , unit], i) => {
        const value = median(results.map(({ values }) => values[i]));
        return unit === 'ms' ? `${value.toFixed(0)} ms` : value.toFixed(3);
      })];
    console.log([name.padEnd(9), ...cells.map((cell) => cell.padEnd(12))].join('').trimEnd());
  }
  // Lighthouse simulates the slow line from one unslowed visit: what that visit fetched before its
  // largest paint counts, so the figures move from run to run.
  for (const [name] of PRESETS) {
    const results = seen.get(name);
    console.log(`${name} runs: scores ${results.map(({ score }) => score.toFixed(0)).join(', ')}; ` +
                `LCP ${results.map(({ values }) => values[1].toFixed(0)).join(', ')} ms`);
  }
  console.log();
} catch (error) {
  console.error(`lighthouse-bench: ${error.message}`);
  status = 1;
} finally {
  await server.close();
}
process.exit(status);
