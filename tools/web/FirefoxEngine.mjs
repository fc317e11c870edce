// Debian's firefox-esr, headless, driven over WebDriver BiDi by puppeteer-core (which downloads no
// browser), behind the engines' common page (Engines.mjs). Every page has a browser context of its
// own: nothing cached, no service worker from before. Touch input is the driver's own touch
// pointer; a touch screen's layout (`pointer: coarse`) takes a browser started with the
// preferences that make Firefox's pointer coarse, started the first time a page asks for it.
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { expression } from './PageScript.mjs';

export const FIREFOX = '/usr/bin/firefox-esr';
// Gecko's pointer capabilities: 1 is a coarse pointer that cannot hover, as a finger.
const TOUCH_SCREEN = { 'ui.primaryPointerCapabilities': 1, 'ui.allPointerCapabilities': 1 };

export async function launchFirefoxEngine(modules) {
  const puppeteer = (await import(pathToFileURL(
    join(modules, 'puppeteer-core', 'lib', 'esm', 'puppeteer', 'puppeteer-core.js')))).default;
  const launch = (prefs) => puppeteer.launch({ browser: 'firefox', executablePath: FIREFOX, headless: true,
                                              extraPrefsFirefox: prefs });
  const browsers = { mouse: await launch({}), touch: null };
  return {
    name: 'firefox',
    touch: true,
    async newPage({ width, height, touch = false }) {
      const browser = touch ? await (browsers.touch ??= launch(TOUCH_SCREEN)) : browsers.mouse;
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({ width, height });
      return {
        goto: (url) => page.goto(url),
        reload: () => page.reload(),
        evaluate: (fn, ...args) => page.evaluate(expression(fn, args)),
        resize: (w, h) => page.setViewport({ width: w, height: h }),
        // BiDi's input.performActions takes the same sources as WebDriver classic.
        perform: (sources) => page.mainFrame().browsingContext.performActions(sources),
        close: () => context.close(),
      };
    },
    async close() {
      await browsers.mouse.close();
      if (browsers.touch !== null) await (await browsers.touch).close();
    },
  };
}
