// A small client of W3C WebDriver classic over HTTP (node's own fetch), for a driver that speaks
// nothing else, such as WebKitGTK's WebKitWebDriver: sessions, navigation, scripts, the window's
// size and input actions. An error answer becomes an exception with the driver's own message.

export class WebDriverError extends Error {}

// Sends one command to the driver at `base` (http://127.0.0.1:PORT) and resolves to its value.
export async function command(base, method, path, body) {
  const answer = await fetch(base + path, {
    method,
    headers: { 'Content-Type': 'application/json; charset=utf-8' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const text = await answer.text();
  let value;
  try {
    ({ value } = JSON.parse(text));
  } catch {
    throw new WebDriverError(`${method} ${path}: the driver answered ${answer.status} '${text.slice(0, 200)}'`);
  }
  if (!answer.ok) {
    throw new WebDriverError(`${method} ${path}: ${value?.error ?? answer.status}: ${value?.message ?? text.slice(0, 200)}`);
  }
  return value;
}

export class WebDriverSession {
  // A new session with the capabilities that every match must have.
  static async create(base, capabilities) {
    const { sessionId } = await command(base, 'POST', '/session', { capabilities: { alwaysMatch: capabilities } });
    return new WebDriverSession(base, sessionId);
  }

  constructor(base, id) {
    this.base = base;
    this.path = `/session/${id}`;
  }

  send(method, path, body) {
    return command(this.base, method, this.path + path, body);
  }

  // Navigates and resolves once the page has loaded.
  navigate(url) { return this.send('POST', '/url', { url }); }
  refresh() { return this.send('POST', '/refresh', {}); }
  // Runs `body`, a function's body, with `args` as its arguments; a promise it returns is awaited.
  execute(body, args = []) { return this.send('POST', '/execute/sync', { script: body, args }); }
  // The window's outer size, in CSS pixels.
  setWindowSize(width, height) { return this.send('POST', '/window/rect', { width, height }); }
  // Input action sources, each a list of ticks, as the standard has them.
  perform(sources) { return this.send('POST', '/actions', { actions: sources }); }

  end() { return this.send('DELETE', ''); }
}
