// A function and its arguments as one script text that any engine's driver runs in the page: the
// drivers differ in how they pass functions, but all take a text and await the promise it gives.
export function expression(fn, args) {
  return `(${fn})(...${JSON.stringify(args)})`;
}
