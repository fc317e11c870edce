// WebKitGTK behind the engines' common page (Engines.mjs): Debian's WebKitWebDriver (W3C
// WebDriver classic over HTTP, WebDriverClient.mjs) on a private Xvfb, since it has no headless
// mode; it starts `MiniBrowser --automation` for each session, a cold profile every time, so every
// page is a session of its own. Its window's toolbar takes height from the viewport, and the
// window is at least 447 pixels wide (measured): a page asks for its viewport's size and gets it
// or an error. Navigation waits for the page's load event: with the document merely parsed
// (`eager`), a navigation now and then returns before the new document is there, and the next
// script never returns (measured: about one in 40 reloads). Touch actions arrive as mouse events here, and nothing makes its pointer coarse:
// this engine has no touch.
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';
import { expression } from './PageScript.mjs';
import { startPrivateDisplay } from './PrivateDisplay.mjs';
import { WebDriverSession, command } from './WebDriverClient.mjs';

export const WEBKIT_DRIVER = '/usr/bin/WebKitWebDriver';
// How long the driver may take to answer at first, and a page to load, in milliseconds.
const WAIT = 30000;

async function freePort() {
  const probe = createServer();
  await new Promise((resolve) => probe.listen(0, '127.0.0.1', resolve));
  const { port } = probe.address();
  await new Promise((resolve) => probe.close(resolve));
  return port;
}

// Resolves once the driver at `base` answers, or rejects with what it said before it ended.
async function answering(base, driver, said) {
  const deadline = Date.now() + WAIT;
  for (;;) {
    if (driver.exitCode !== null) throw new Error(`${WEBKIT_DRIVER} ended with status ${driver.exitCode}: ${said()}`);
    try {
      await command(base, 'GET', '/status');
      return;
    } catch (error) {
      if (Date.now() >= deadline) throw new Error(`${WEBKIT_DRIVER} did not answer within ${WAIT / 1000} s: ${error.message}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

function pageOf(session) {
  const evaluate = (fn, ...args) => session.execute(`return ${expression(fn, args)};`);
  // The toolbar's size, found once the window has a size: the window is the viewport and it.
  let chrome = null;
  return {
    goto: (url) => session.navigate(url),
    reload: () => session.refresh(),
    evaluate,
    async resize(width, height) {
      if (chrome === null) {
        await session.setWindowSize(width, height);
        const [w, h] = await evaluate(() => [outerWidth - innerWidth, outerHeight - innerHeight]);
        chrome = { width: w, height: h };
      }
      await session.setWindowSize(width + chrome.width, height + chrome.height);
      // The page hears of its new size after the driver has answered, on a loaded machine later.
      const deadline = Date.now() + WAIT;
      for (;;) {
        const [w, h] = await evaluate(() => [innerWidth, innerHeight]);
        if (w === width && h === height) return;
        if (Date.now() >= deadline) {
          throw new Error(`WebKit's window gives a viewport of ${w} x ${h}, not ${width} x ${height}`);
        }
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
    },
    perform: (sources) => session.perform(sources),
    close: () => session.end(),
  };
}

export async function launchWebKitEngine() {
  const screen = await startPrivateDisplay();
  const port = await freePort();
  let said = '';
  const driver = spawn(WEBKIT_DRIVER, [`--port=${port}`], {
    env: { ...process.env, DISPLAY: screen.display },
    stdio: ['ignore', 'ignore', 'pipe'],
  });
  driver.stderr.on('data', (data) => { said += data; });
  const base = `http://127.0.0.1:${port}`;
  const stopDriver = () => {
    if (driver.exitCode !== null || driver.signalCode !== null) return Promise.resolve();
    const ended = new Promise((resolve) => driver.once('exit', resolve));
    process.kill(driver.pid, 'SIGTERM');
    return ended;
  };
  try {
    await answering(base, driver, () => said.trim());
  } catch (error) {
    await stopDriver();
    await screen.stop();
    throw error;
  }
  return {
    name: 'webkit',
    touch: false,
    async newPage({ width, height, touch = false }) {
      if (touch) throw new Error('WebKitWebDriver has no touch: its touch actions arrive as mouse events');
      const session = await WebDriverSession.create(base, {
        'webkitgtk:browserOptions': { args: ['--automation'] },
        timeouts: { pageLoad: WAIT, script: WAIT },
      });
      const page = pageOf(session);
      await page.resize(width, height);
      return page;
    },
    async close() {
      await stopDriver();
      await screen.stop();
    },
  };
}
