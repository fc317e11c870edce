// The readable text form of a window description, kept in the repository so that a change to a
// window is a readable diff:
//
//   object Zyrafkowo: TZyrafkowo          (an object: its name, which may be left out, and class)
//     Caption = 'Rachmistrzyk'            (strings in quotes, '' for a quote, #233 for any byte)
//     Left = 88                           (integers, 32-bit)
//     BorderStyle = bsNone                (identifiers: enumeration values, True and False)
//     Font.Style = [fsBold]               (sets; a dotted name sets a property of a sub-object)
//     StoredItem = { 0A0B0C }             (binary data as hexadecimal digits...
//     StoredItem = file 'menu.payload'    (...or the bytes of a file, beside the text's file)
//     StoredItems = <                     (collections: items with their properties)
//       item
//         Name = 'menu'
//       end>
//     object Pk7: TSpeedButton            (children, in creation order)
//     end
//   end
//
// "//" starts a comment that runs to the end of its line.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/Exception.h"
#include "core/Description.h"

// A text that is not a description: the message names the line and what is wrong there.
class ETextError : public Exception {
 public:
  using Exception::Exception;
};

// The bytes of a file that the text names with `file`; nothing when it cannot be read.
using TextFileReader = std::function<std::optional<std::string>(const std::string& name)>;

// Reads the text form, taking the bytes of the files named by `file` from the reader.
ObjectDescription ParseTextDescription(std::string_view text, const TextFileReader& readFile);

// Reads the text form; files named by `file` are read from `directory`.
ObjectDescription ParseTextDescription(std::string_view text,
                                       const std::filesystem::path& directory);

// Writes the text form, binary data as hexadecimal digits.
std::string TextOfDescription(const ObjectDescription& description);
