// Where the window description puts each component, and which component each key token names, as
// formc lists them: place: name -> { left, top, width, height }; keys: token -> name.
import { execFileSync } from 'node:child_process';

export function readLayout(formc, description) {
  const place = {};
  const keys = {};
  for (const line of execFileSync(formc, ['layout', description], { encoding: 'utf8' }).split('\n')) {
    const [name, left, top, width, height, token] = line.trim().split(/\s+/);
    if (height === undefined) continue;
    place[name] = { left: +left, top: +top, width: +width, height: +height };
    if (token !== undefined) keys[token] = name;
  }
  return { place, keys };
}

// The centre of a component, in the window's pixels.
export function centreOf(place) {
  return { x: place.left + Math.floor(place.width / 2), y: place.top + Math.floor(place.height / 2) };
}
