// Serves the web page's folder on 127.0.0.1 as a static host does (compressed, revalidated, the
// first frame's pictures preloaded) and prints its address: until stopped, or, with --screenshot,
// until Debian's chromium, headless, has painted the page and saved its picture.
//   node serve-page.mjs PAGE_FOLDER [--screenshot FILE NODE_MODULES]
import { launchChromium } from './Browser.mjs';
import { serve } from './StaticServer.mjs';

const [folder, option, file, modules] = process.argv.slice(2);
const server = await serve(folder, 0, {}, '', { host: true });
console.log(`run: the web page is served at ${server.url}`);
if (option === '--screenshot') {
  const browser = await launchChromium(modules);
  try {
    const page = await browser.newPage({ viewport: { width: 800, height: 700 } });
    await page.goto(server.url);
    await page.waitForFunction(() => window.rachmistrzyk && window.rachmistrzyk.painted);
    await page.screenshot({ path: file });
  } finally {
    await browser.close();
    await server.close();
  }
}
