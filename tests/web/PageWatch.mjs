// What the page raised, as a script in the page sees it from its start: a driver of WebDriver
// classic has no log of its own. The tests' server puts WATCH first in the page's head.
export const WATCH = `<script>(() => {
  const raised = window.pageRaised = [];
  addEventListener('error', (event) => raised.push(String(event.message ?? event.type)));
  addEventListener('unhandledrejection', (event) => raised.push('unhandled rejection: ' + event.reason));
  const error = console.error;
  console.error = (...said) => { raised.push(said.join(' ')); error.apply(console, said); };
})();</script>`;

// The page's errors so far, or a line saying that the page has no watcher.
export function raisedIn(page) {
  return page.evaluate(() => window.pageRaised ?? ['the page was served without its watcher']);
}
