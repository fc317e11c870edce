// What the calculator needs of its display: the text it shows, read afresh and replaced whole.
#pragma once

#include <string>

class Display {
 public:
  virtual ~Display() = default;
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
};
