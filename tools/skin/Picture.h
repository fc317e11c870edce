// A picture as plain 8-bit red, green and blue pixels, top row first, with the skin's key colour.
#pragma once

#include <cstdint>
#include <vector>

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // width * height, row by row from the top

  Picture() = default;
  Picture(int pictureWidth, int pictureHeight)
      : width(pictureWidth),
        height(pictureHeight),
        pixels(static_cast<std::size_t>(pictureWidth) * pictureHeight) {}

  Rgb& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Rgb& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  friend bool operator==(const Picture&, const Picture&) = default;
};

// The part of a picture that starts at left, top and has the given size.
Picture Crop(const Picture& picture, int left, int top, int width, int height);
