// The window as it stands, its canvas or the first frame's picture, read through any driver's page,
// and how many pixels two such readings differ in.

// Its size, its place on the page and its pixels (RGBA, base64).
export function canvasNow(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('window');
    const { x, y, width, height } = canvas.getBoundingClientRect();
    const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let i = 0; i < pixels.length; i += 8192) text += String.fromCharCode(...pixels.subarray(i, i + 8192));
    return { width: canvas.width, height: canvas.height, box: [x, y, width, height].join(), pixels: btoa(text) };
  });
}

// The first frame's picture as it stands: its size, its place, whether it is shown, and its
// pixels (RGBA, base64) drawn into a canvas of its own size.
export function pictureNow(page) {
  return page.evaluate(async () => {
    const picture = document.getElementById('first-frame');
    await picture.decode();
    const { x, y, width, height } = picture.getBoundingClientRect();
    const canvas = document.createElement('canvas');
    canvas.width = picture.naturalWidth;
    canvas.height = picture.naturalHeight;
    const context = canvas.getContext('2d');
    context.drawImage(picture, 0, 0);
    const pixels = context.getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let i = 0; i < pixels.length; i += 8192) text += String.fromCharCode(...pixels.subarray(i, i + 8192));
    return { width: canvas.width, height: canvas.height, box: [x, y, width, height].join(),
             shown: !picture.hidden, pixels: btoa(text) };
  });
}

// How many pixels of two readings differ, every pixel that only one of them has counted too.
export function pixelsDiffering(one, other) {
  const a = Buffer.from(one.pixels, 'base64');
  const b = Buffer.from(other.pixels, 'base64');
  let count = Math.abs(a.length - b.length) / 4;
  for (let at = 0; at + 4 <= Math.min(a.length, b.length); at += 4) count += a.compare(b, at, at + 4, at, at + 4) !== 0;
  return count;
}
