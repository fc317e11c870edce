// write-worker: writes the page's service worker with the program's first frame, one picture, in its
// list, taken from the recorded frame, so that the worker need not fetch the frame.
//   node write-worker.mjs WORKER_SOURCE FIRST_FRAME_JS OUTPUT
import { readFileSync, writeFileSync } from 'node:fs';
import { runInNewContext } from 'node:vm';

const [source, frameFile, output] = process.argv.slice(2);
if (output === undefined || process.argv.length !== 5) {
  console.error('usage: node write-worker.mjs WORKER_SOURCE FIRST_FRAME_JS OUTPUT');
  process.exit(2);
}
const PLACE = 'const FIRST_FRAME = [];';
const text = readFileSync(source, 'utf8');
if (text.split(PLACE).length !== 2) {
  console.error(`write-worker: ${source} does not mark the first frame's picture once with ${PLACE}`);
  process.exit(1);
}
const self = {};
runInNewContext(readFileSync(frameFile, 'utf8'), { self });
const pictures = self.firstFrame?.picture === undefined ? [] : [self.firstFrame.picture];
writeFileSync(output, text.replace(PLACE, () => `const FIRST_FRAME = ${JSON.stringify(pictures)};`));
