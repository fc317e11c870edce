// Debian's chromium, headless, driven by playwright-core (which downloads no browser of its own):
// no sandbox (the tests run as root), no GPU, and nothing of its own on the network. Playwright
// gives every launch a fresh profile folder of its own.
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

export const CHROMIUM = '/usr/bin/chromium';
const FLAGS = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

// `modules`: the folder of node_modules that scripts/bootstrap installs playwright-core into.
export async function launchChromium(modules) {
  const { chromium } = await import(pathToFileURL(join(modules, 'playwright-core', 'index.mjs')));
  return chromium.launch({ executablePath: CHROMIUM, headless: true, args: FLAGS });
}
