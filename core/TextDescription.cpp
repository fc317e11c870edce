// Reading and writing the text form of a window description.
#include "core/TextDescription.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "core/BinaryDescription.h"

namespace {

bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNamePart(char c) { return IsNameStart(c) || IsDigit(c) || c == '.'; }

int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

class TextParser {
 public:
  TextParser(std::string_view text, const TextFileReader& readFile)
      : text_(text), readFile_(readFile) {}

  ObjectDescription Description() {
    ObjectDescription root = Object(1);
    SkipBlanks();
    if (position_ != text_.size()) Fail("text after the end of the root object");
    return root;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw ETextError("line " + std::to_string(line_) + ": " + what);
  }

  void SkipBlanks() {
    while (position_ < text_.size()) {
      const char c = text_[position_];
      if (c == '\n') {
        ++line_;
        ++position_;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        ++position_;
      } else if (text_.substr(position_, 2) == "//") {
        while (position_ < text_.size() && text_[position_] != '\n') ++position_;
      } else {
        return;
      }
    }
  }

  char Peek() {
    SkipBlanks();
    return position_ < text_.size() ? text_[position_] : '\0';
  }

  void Expect(char c) {
    if (Peek() != c) Fail(std::string("'") + c + "' expected");
    ++position_;
  }

  // A name: letters, digits, "_" and ".", not starting with a digit or a dot.
  std::string Name(const char* what) {
    if (!IsNameStart(Peek())) Fail(std::string(what) + " expected");
    const std::size_t start = position_;
    while (position_ < text_.size() && IsNamePart(text_[position_])) ++position_;
    return std::string(text_.substr(start, position_ - start));
  }

  bool NextIsWord(std::string_view word) {
    if (!IsNameStart(Peek())) return false;
    std::size_t end = position_;
    while (end < text_.size() && IsNamePart(text_[end])) ++end;
    return text_.substr(position_, end - position_) == word;
  }

  void Word(std::string_view word) {
    if (!NextIsWord(word)) Fail("'" + std::string(word) + "' expected");
    position_ += word.size();
  }

  ObjectDescription Object(int depth) {
    if (depth > MaxDescriptionDepth) Fail("objects nested deeper than 32 levels");
    Word("object");
    ObjectDescription object;
    std::string first = Name("object or class name");
    if (!IsIdentifier(first)) Fail("bad object or class name '" + first + "'");
    if (Peek() == ':') {
      ++position_;
      object.name = first;
      object.className = Name("class name");
    } else {
      object.className = first;
    }
    if (!IsIdentifier(object.className)) Fail("bad class name '" + object.className + "'");
    if (!object.name.empty() && !IsIdentifier(object.name))
      Fail("bad object name '" + object.name + "'");
    object.properties = Properties(depth);
    while (NextIsWord("object")) object.children.push_back(Object(depth + 1));
    Word("end");
    return object;
  }

  std::vector<PropertyEntry> Properties(int depth) {
    std::vector<PropertyEntry> properties;
    while (IsNameStart(Peek()) && !NextIsWord("object") && !NextIsWord("end")) {
      PropertyEntry entry;
      entry.name = Name("property name");
      if (!IsPropertyPath(entry.name)) Fail("bad property name '" + entry.name + "'");
      Expect('=');
      entry.value = PropertyValue(depth);
      properties.push_back(std::move(entry));
    }
    return properties;
  }

  Value PropertyValue(int depth) {
    const char c = Peek();
    if (c == '-' || IsDigit(c)) return Value::OfInteger(Integer());
    if (c == '\'' || c == '#') return Value::OfString(String());
    if (c == '[') return Value::OfSet(SetMembers());
    if (c == '{') return Value::OfBinary(HexBytes());
    if (c == '<') return Value::OfCollection(Items(depth));
    if (NextIsWord("file")) {
      position_ += 4;
      return Value::OfBinary(FileBytes(String()));
    }
    const std::string name = Name("value");
    if (!IsIdentifier(name)) Fail("bad identifier '" + name + "'");
    return Value::OfIdentifier(name);
  }

  std::int32_t Integer() {
    const bool negative = text_[position_] == '-';
    if (negative) ++position_;
    if (position_ >= text_.size() || !IsDigit(text_[position_])) Fail("digits expected");
    long long value = 0;
    while (position_ < text_.size() && IsDigit(text_[position_])) {
      value = value * 10 + (text_[position_++] - '0');
      if (value > 2147483648LL) Fail("integer beyond 32 bits");
    }
    if (negative) value = -value;
    if (value > 2147483647LL) Fail("integer beyond 32 bits");
    return static_cast<std::int32_t>(value);
  }

  // Quoted parts and #codes, side by side: 'Zy''x'#185.
  std::string String() {
    Peek();
    std::string text;
    bool any = false;
    while (position_ < text_.size() && (text_[position_] == '\'' || text_[position_] == '#')) {
      any = true;
      if (text_[position_] == '#') {
        ++position_;
        int code = 0;
        if (position_ >= text_.size() || !IsDigit(text_[position_]))
          Fail("character code expected");
        while (position_ < text_.size() && IsDigit(text_[position_])) {
          code = code * 10 + (text_[position_++] - '0');
          if (code > 255) Fail("character code above 255");
        }
        text += static_cast<char>(code);
        continue;
      }
      ++position_;
      while (true) {
        if (position_ >= text_.size() || text_[position_] == '\n') Fail("unterminated string");
        if (text_[position_] == '\'') {
          if (position_ + 1 < text_.size() && text_[position_ + 1] == '\'') {
            text += '\'';
            position_ += 2;
            continue;
          }
          ++position_;
          break;
        }
        text += text_[position_++];
      }
    }
    if (!any) Fail("string expected");
    return text;
  }

  std::vector<std::string> SetMembers() {
    Expect('[');
    std::vector<std::string> members;
    if (Peek() == ']') {
      ++position_;
      return members;
    }
    while (true) {
      const std::string member = Name("set member");
      if (!IsIdentifier(member)) Fail("bad set member '" + member + "'");
      members.push_back(member);
      if (Peek() == ']') break;
      Expect(',');
    }
    ++position_;
    return members;
  }

  std::string HexBytes() {
    Expect('{');
    std::string bytes;
    int high = -1;
    while (true) {
      SkipBlanks();
      if (position_ >= text_.size()) Fail("'}' expected");
      const char c = text_[position_++];
      if (c == '}') break;
      const int digit = HexDigit(c);
      if (digit < 0) Fail(std::string("hexadecimal digit expected, not '") + c + "'");
      if (high < 0) {
        high = digit;
      } else {
        bytes += static_cast<char>(high << 4 | digit);
        high = -1;
      }
    }
    if (high >= 0) Fail("odd number of hexadecimal digits");
    return bytes;
  }

  std::string FileBytes(const std::string& name) {
    std::optional<std::string> bytes = readFile_(name);
    if (!bytes) Fail("cannot read the file '" + name + "'");
    return std::move(*bytes);
  }

  std::vector<std::vector<PropertyEntry>> Items(int depth) {
    if (depth + 1 > MaxDescriptionDepth) Fail("nested deeper than 32 levels");
    Expect('<');
    std::vector<std::vector<PropertyEntry>> items;
    while (Peek() != '>') {
      Word("item");
      items.push_back(Properties(depth + 1));
      Word("end");
    }
    ++position_;
    return items;
  }

  std::string_view text_;
  const TextFileReader& readFile_;
  std::size_t position_ = 0;
  int line_ = 1;
};

std::string QuotedText(const std::string& text) {
  if (text.empty()) return "''";
  std::string out;
  bool quoted = false;
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= 32 && code <= 126) {
      if (!quoted) out += '\'';
      quoted = true;
      out += c == '\'' ? "''" : std::string(1, c);
    } else {
      if (quoted) out += '\'';
      quoted = false;
      out += '#' + std::to_string(code);
    }
  }
  if (quoted) out += '\'';
  return out;
}

class TextWriter {
 public:
  std::string Description(const ObjectDescription& root) {
    Object(root, 0);
    return out_;
  }

 private:
  static std::string Indent(int level) { return std::string(2 * level, ' '); }

  void Object(const ObjectDescription& object, int level) {
    out_ += Indent(level) + "object " +
            (object.name.empty() ? object.className : object.name + ": " + object.className) + "\n";
    Properties(object.properties, level + 1);
    for (const ObjectDescription& child : object.children) Object(child, level + 1);
    out_ += Indent(level) + "end\n";
  }

  void Properties(const std::vector<PropertyEntry>& properties, int level) {
    for (const PropertyEntry& entry : properties) {
      out_ += Indent(level) + entry.name + " = ";
      PropertyValue(entry.value, level);
      out_ += '\n';
    }
  }

  void PropertyValue(const Value& value, int level) {
    static const char hex[] = "0123456789ABCDEF";
    switch (value.kind) {
      case Value::Kind::Integer:
        out_ += std::to_string(value.integer);
        break;
      case Value::Kind::String:
        out_ += QuotedText(value.text);
        break;
      case Value::Kind::Identifier:
        out_ += value.text;
        break;
      case Value::Kind::Set:
        out_ += '[';
        for (std::size_t i = 0; i < value.members.size(); ++i) {
          out_ += (i > 0 ? ", " : "") + value.members[i];
        }
        out_ += ']';
        break;
      case Value::Kind::Binary:
        out_ += '{';
        for (std::size_t i = 0; i < value.text.size(); ++i) {
          if (i % 32 == 0) out_ += '\n' + Indent(level + 1);
          const auto byte = static_cast<unsigned char>(value.text[i]);
          out_ += hex[byte >> 4];
          out_ += hex[byte & 15];
        }
        out_ += (value.text.empty() ? "}" : "\n" + Indent(level) + "}");
        break;
      case Value::Kind::Collection:
        out_ += '<';
        for (const std::vector<PropertyEntry>& item : value.items) {
          out_ += '\n' + Indent(level + 1) + "item\n";
          Properties(item, level + 2);
          out_ += Indent(level + 1) + "end";
        }
        out_ += '>';
        break;
    }
  }

  std::string out_;
};

}  // namespace

ObjectDescription ParseTextDescription(std::string_view text, const TextFileReader& readFile) {
  return TextParser(text, readFile).Description();
}

ObjectDescription ParseTextDescription(std::string_view text,
                                       const std::filesystem::path& directory) {
  return ParseTextDescription(text, [&](const std::string& name) -> std::optional<std::string> {
    std::ifstream file(directory / name, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
  });
}

std::string TextOfDescription(const ObjectDescription& description) {
  return TextWriter().Description(description);
}
