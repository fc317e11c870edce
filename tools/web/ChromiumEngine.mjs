// Debian's chromium (playwright-core) behind the engines' common page (Engines.mjs), for what every
// engine is asked alike; what only Chromium's own protocol does stays in the tests that drive it
// through playwright directly.
import { launchChromium } from './Browser.mjs';
import { expression } from './PageScript.mjs';

// W3C key values of the keys the tests press, as playwright names them.
const KEY_NAMES = { '\uE007': 'Enter', '\uE00D': 'Space' };
const BUTTONS = ['left', 'middle', 'right'];

// Action sources played one after another through playwright's own input; a touch press and its
// release are a tap where the touch last moved to (its touchscreen does nothing else).
async function perform(page, sources) {
  for (const source of sources) {
    const touch = source.parameters?.pointerType === 'touch';
    let at = null;
    for (const action of source.actions) {
      if (action.type === 'pause') {
        await page.waitForTimeout(action.duration ?? 0);
      } else if (action.type === 'keyDown' || action.type === 'keyUp') {
        const key = KEY_NAMES[action.value] ?? action.value;
        await (action.type === 'keyDown' ? page.keyboard.down(key) : page.keyboard.up(key));
      } else if (action.type === 'pointerMove') {
        at = { x: action.x, y: action.y };
        if (!touch) await page.mouse.move(at.x, at.y);
      } else if (touch) {
        if (action.type === 'pointerUp') await page.touchscreen.tap(at.x, at.y);
      } else {
        const how = { button: BUTTONS[action.button ?? 0] };
        await (action.type === 'pointerDown' ? page.mouse.down(how) : page.mouse.up(how));
      }
    }
  }
}

export async function launchChromiumEngine(modules) {
  const browser = await launchChromium(modules);
  return {
    name: 'chromium',
    touch: true,
    async newPage({ width, height, touch = false }) {
      const context = await browser.newContext({ viewport: { width, height }, hasTouch: touch });
      const page = await context.newPage();
      return {
        goto: (url) => page.goto(url),
        reload: () => page.reload(),
        evaluate: (fn, ...args) => page.evaluate(expression(fn, args)),
        resize: (w, h) => page.setViewportSize({ width: w, height: h }),
        perform: (sources) => perform(page, sources),
        close: () => context.close(),
      };
    },
    close: () => browser.close(),
  };
}
