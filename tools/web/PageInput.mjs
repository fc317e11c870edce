// Input and waits on an engine's page (Engines.mjs), as W3C action sources that every engine's
// driver takes: clicks of the mouse and taps of a finger at points of the viewport, each list sent
// at once and played in order, and key presses by their W3C key values.

// How long a wait for a condition in the page may last, in milliseconds: what a loaded two-core
// machine needs.
export const WAIT = 30000;
export const KEYS = { enter: '\uE007', space: '\uE00D' };

// Resolves to fn's result in the page once it is truthy; fails, saying `what`, after WAIT.
export async function waitFor(page, what, fn, ...args) {
  const deadline = Date.now() + WAIT;
  for (;;) {
    const result = await page.evaluate(fn, ...args);
    if (result) return result;
    if (Date.now() >= deadline) throw new Error(`${what} did not happen within ${WAIT / 1000} s`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// Once the page has shown two frames since, everything it handled so far is painted.
export function frame(page) {
  return page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
}

const move = ({ x, y }) => ({ type: 'pointerMove', x: Math.round(x), y: Math.round(y), duration: 0 });
const pointer = (pointerType, actions) => ({ type: 'pointer', id: pointerType, parameters: { pointerType }, actions });
const pressAndRelease = (point) => [move(point), { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }];

export function clickAll(page, points) {
  return page.perform([pointer('mouse', points.flatMap(pressAndRelease))]);
}
export function tapAll(page, points) {
  return page.perform([pointer('touch', points.flatMap(pressAndRelease))]);
}
export function moveMouse(page, point) {
  return page.perform([pointer('mouse', [move(point)])]);
}
export function pressKey(page, value) {
  return page.perform([{ type: 'key', id: 'keyboard',
                         actions: [{ type: 'keyDown', value }, { type: 'keyUp', value }] }]);
}
