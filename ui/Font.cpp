// The font's published properties, and colours as the canvas takes them.
#include "ui/Font.h"

#include "core/Publish.h"

const ClassInfo& TFont::StaticClass() {
  static const ClassInfo info = Publish<TFont>("TFont", TPersistent::StaticClass())
                                    .Integer("Charset", &TFont::Charset, &TFont::SetCharset, 1)
                                    .Integer("Color", &TFont::Color, &TFont::SetColor, 0)
                                    .Integer("Height", &TFont::Height, &TFont::SetHeight, 11)
                                    .String("Name", &TFont::Name, &TFont::SetName)
                                    .Set("Style", &TFont::Style, &TFont::SetStyle,
                                         {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"})
                                    .Info();
  return info;
}
