// The program's calls to its page (PageCalls.h), as an emscripten library: each hands its
// arguments, texts decoded, to the page object that made the module (page.js).
mergeInto(LibraryManager.library, {
  page_set_size: function (width, height) { Module['page'].setSize(width, height); },
  page_density: function () { return Module['page'].density(); },
  page_show: function () { Module['page'].show(); },
  page_invalidate: function () { Module['page'].invalidate(); },
  page_set_cursor: function (hand) { Module['page'].setCursor(hand !== 0); },
  page_start_move: function () { Module['page'].startMove(); },
  page_minimise: function () { Module['page'].minimise(); },
  page_destroy: function () { Module['page'].destroy(); },
  page_error_box: function (caption, text) {
    Module['page'].errorBox(UTF8ToString(caption), UTF8ToString(text));
  },
  page_open_address: function (address) { Module['page'].openAddress(UTF8ToString(address)); },
  page_quit: function (exitCode) { Module['page'].quit(exitCode); },
  page_display_text: function (text) { Module['page'].displayText(UTF8ToString(text)); },
  page_accessible_part: function (index, role, left, top, right, bottom, name) {
    Module['page'].accessiblePart(index, UTF8ToString(role), left, top, right, bottom,
                                  UTF8ToString(name));
  },

  canvas_begin: function () { Module['page'].canvas.begin(); },
  canvas_end: function () { Module['page'].canvas.end(); },
  canvas_clip: function (left, top, right, bottom) {
    Module['page'].canvas.clip(left, top, right, bottom);
  },
  canvas_fill: function (left, top, right, bottom, colour) {
    Module['page'].canvas.fill(left, top, right, bottom, colour);
  },
  canvas_clear: function (left, top, right, bottom) {
    Module['page'].canvas.clear(left, top, right, bottom);
  },
  canvas_has_picture: function (key) { return Module['page'].canvas.hasPicture(key) ? 1 : 0; },
  canvas_keep_picture: function (key, imageData, width, height) {
    Module['page'].canvas.keepPicture(
        key, new ImageData(new Uint8ClampedArray(HEAPU8.buffer, imageData, width * height * 4),
                           width, height));
  },
  canvas_draw_picture: function (key, x, y) { Module['page'].canvas.drawPicture(key, x, y); },
  canvas_text: function (text, places, count, baseline, height, bold, colour) {
    Module['page'].canvas.text(UTF8ToString(text),
                               Array.from(HEAP32.subarray(places >> 2, (places >> 2) + count)),
                               baseline, height, bold !== 0, colour);
  },
});
