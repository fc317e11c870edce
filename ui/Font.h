// The font of a control's text: face, character height, style, colour and character set.
#pragma once

#include <cstdint>
#include <string>

#include "core/Persistent.h"
#include "ui/Canvas.h"

enum TFontStyle : std::uint32_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

class TFont : public TPersistent {
 public:
  static const ClassInfo& StaticClass();
  const ClassInfo& Class() const override { return StaticClass(); }

  std::string Name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  // The height of the characters, in pixels.
  std::int32_t Height() const { return height_; }
  void SetHeight(std::int32_t height) { height_ = height; }
  std::uint32_t Style() const { return style_; }
  void SetStyle(std::uint32_t style) { style_ = style; }
  // 0x00BBGGRR as the description holds colours; above 0x7FFFFFFF a system colour.
  std::int32_t Color() const { return color_; }
  void SetColor(std::int32_t color) { color_ = color; }
  std::int32_t Charset() const { return charset_; }
  void SetCharset(std::int32_t charset) { charset_ = charset; }

  TFontSpec Spec() const { return TFontSpec{name_, height_, (style_ & fsBold) != 0, charset_}; }

 private:
  std::string name_ = "Tahoma";
  std::int32_t height_ = 11;
  std::uint32_t style_ = 0;
  std::int32_t color_ = 0;
  std::int32_t charset_ = 1;
};
