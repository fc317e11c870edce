// The window's canvas as it stands, read through a page of any driver that runs a function in it.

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
