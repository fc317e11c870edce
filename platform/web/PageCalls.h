// What the program asks of its page: the functions of page-calls.js, which hand each call to the
// page (page.js). Texts are UTF-8; colours 0x00RRGGBB; places and sizes in the canvas's pixels.
#pragma once

#include <cstdint>

extern "C" {
// The window. The page places it: it is told the canvas's size alone.
void page_set_size(int width, int height);
// The density that the page draws the window at: the canvas's pixels to one of the layout's.
double page_density();
void page_show();
void page_invalidate();
void page_set_cursor(int hand);
void page_start_move();
void page_minimise();
void page_destroy();
// The window's live region says this text.
void page_display_text(const char* text);
// A part of the window that a screen reader finds, by its number: its role ("text", "button" or
// "link"), its rectangle and its name.
void page_accessible_part(int index, const char* role, int left, int top, int right, int bottom,
                          const char* name);
// The system's services.
void page_error_box(const char* caption, const char* text);
void page_open_address(const char* address);
void page_quit(int exitCode);
// The canvas: one paint lies between canvas_begin and canvas_end.
void canvas_begin();
void canvas_end();
void canvas_clip(int left, int top, int right, int bottom);
void canvas_fill(int left, int top, int right, int bottom, std::uint32_t colour);
// Clears to transparent: the cut-out.
void canvas_clear(int left, int top, int right, int bottom);
// Whether the page keeps the picture of that key; the page keeps a few, and forgets the oldest.
int canvas_has_picture(double key);
// Keeps the picture under the key: image data as the browser's (rows from the top, each pixel's
// bytes red, green, blue and alpha).
void canvas_keep_picture(double key, const std::uint32_t* imageData, int width, int height);
void canvas_draw_picture(double key, int x, int y);
// The text in the page's own font at `height` pixels: its `count` characters, each with its origin
// at places[i] on the baseline.
void canvas_text(const char* text, const int* places, int count, int baseline, int height, int bold,
                 std::uint32_t colour);
}
