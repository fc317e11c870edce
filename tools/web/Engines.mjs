// The three browser engines that the page is tested in, behind one small page of our own, so that
// the same scenarios run in each:
//   launchEngine(name, modules) -> { name, touch, newPage({ width, height, touch }), close() }
// where `touch` says whether the engine's driver gives touch pointer input and a touch screen's
// layout, and each page, fresh (nothing cached, no service worker from before), has
//   goto(url), reload()       navigate and resolve once the page has loaded
//   evaluate(fn, ...args)     run fn in the page with JSON arguments; its (awaited) JSON result
//   perform(sources)          W3C input action sources (pointer: mouse or touch; key)
//   resize(width, height)     the viewport's size in CSS pixels
//   close()
// `modules` is the folder of node_modules that scripts/bootstrap installs the drivers into.
import { launchChromiumEngine } from './ChromiumEngine.mjs';
import { launchFirefoxEngine } from './FirefoxEngine.mjs';
import { launchWebKitEngine } from './WebKitEngine.mjs';

export const ENGINES = ['chromium', 'firefox', 'webkit'];

export function launchEngine(name, modules) {
  switch (name) {
    case 'chromium': return launchChromiumEngine(modules);
    case 'firefox': return launchFirefoxEngine(modules);
    case 'webkit': return launchWebKitEngine();
    default: throw new Error(`no engine '${name}': the engines are ${ENGINES.join(', ')}`);
  }
}
