// The keystroke tables as the page's tests type them: the components that a key token presses,
// the lines that the native key tool prints for a sequence, and the parts that a screen reader
// finds over the window, by role and Polish name, in the program's order.
import { execFileSync } from 'node:child_process';

// The components of a token, from the layout's token -> component map: a token of digits and
// commas is typed key by key.
export function keysOf(keys, token) {
  if (keys[token] !== undefined) return [keys[token]];
  return [...token].map((c) => keys[c]);
}

// What the native key tool prints for a sequence: one line per token, "! text" before an error's.
export function expectedLines(calcKeys, sequence) {
  return execFileSync(calcKeys, { input: sequence + '\n', encoding: 'utf8' }).split('\n').slice(0, -1);
}

// The parts over the window: { role, name, component }, the web link named by its address.
export function spokenParts(keys, address) {
  return [
    ['0', '0'], ['1', '1'], ['2', '2'], ['3', '3'], ['4', '4'], ['5', '5'], ['6', '6'], ['7', '7'],
    ['8', '8'], ['9', '9'], [',', 'przecinek'], ['BS', 'cofnij'], ['C', 'wyczyść'], ['*', 'razy'],
    ['/', 'podzielić'], ['-', 'minus'], ['+', 'plus'], ['=', 'równa się'], ['+-', 'zmiana znaku'],
  ].map(([token, name]) => ({ role: 'button', name, component: keys[token] }))
    .concat([{ role: 'button', name: 'minimalizuj', component: 'PkMini' },
             { role: 'button', name: 'zamknij', component: 'PkX' },
             { role: 'link', name: address, component: 'ImgLogo' }]);
}
