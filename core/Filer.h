// What an object tells a window description reader or writer about the properties it stores in a
// form of its own, outside its published properties.
#pragma once

#include <functional>
#include <string>

class TStream;

class TFiler {
 public:
  virtual ~TFiler() = default;
  // A binary property: `read` gets a stream holding exactly the stored bytes, at its first byte;
  // `write` writes them. The property is written only when `hasData` says there is something.
  virtual void DefineBinaryProperty(const std::string& name, std::function<void(TStream&)> read,
                                    std::function<void(TStream&)> write, bool hasData) = 0;
};
