// A private X display for a browser that has no headless mode: Xvfb picks a free display number
// and says it on a pipe (-displayfd); it is stopped by its own process id, never by name.
import { spawn } from 'node:child_process';

// How long Xvfb may take to start on a loaded two-core machine, in milliseconds.
const START = 30000;

// Resolves to { display: ':N', stop() } once the server has said its number; `size` is the
// screen's, WIDTHxHEIGHT.
export async function startPrivateDisplay(size = '1280x1024') {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', `${size}x24`, '-nolisten', 'tcp', '-noreset'],
                     { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  let said = '';
  xvfb.stderr.on('data', (data) => { said += data; });
  const number = await new Promise((resolve, reject) => {
    let text = '';
    const timer = setTimeout(() => reject(new Error(`Xvfb did not start within ${START / 1000} s`)), START);
    xvfb.stdio[3].on('data', (data) => {
      text += data;
      if (!text.includes('\n')) return;
      clearTimeout(timer);
      resolve(text.trim());
    });
    xvfb.on('exit', (code) => {
      clearTimeout(timer);
      reject(new Error(`Xvfb ended with status ${code} without starting: ${said.trim()}`));
    });
  });
  return {
    display: `:${number}`,
    stop() {
      if (xvfb.exitCode !== null || xvfb.signalCode !== null) return Promise.resolve();
      const ended = new Promise((resolve) => xvfb.once('exit', resolve));
      process.kill(xvfb.pid, 'SIGTERM');
      return ended;
    },
  };
}
