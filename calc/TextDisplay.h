// A display that is only its text: for the key tool and the tests, where no window shows it.
#pragma once

#include <string>
#include <utility>

#include "calc/Display.h"

class TextDisplay : public Display {
 public:
  explicit TextDisplay(std::string text) : text_(std::move(text)) {}
  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override { text_ = text; }

 private:
  std::string text_;
};
