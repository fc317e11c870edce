// Checking conversion cases, and their corpus lines.
#include "tests/differential/ConversionCase.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "calc/Exception.h"
#include "calc/NumberText.h"

namespace {

// The ten bytes that hold an extended value as the x87 stores it: the significand, then sign and
// exponent, little-endian.
constexpr std::size_t ExtendedBytes = 10;

std::string Hex(Extended value) {
  std::uint64_t fields[2] = {value.Significand(),
                             (value.IsNegative() ? 0x8000u : 0u) | value.ExponentField()};
  static const char digits[] = "0123456789abcdef";
  std::string text;
  for (std::size_t i = 0; i < ExtendedBytes; ++i) {
    const unsigned byte = static_cast<unsigned>(fields[i / 8] >> (8 * (i % 8))) & 0xFF;
    text += digits[byte >> 4];
    text += digits[byte & 15];
  }
  return text;
}

Extended FromHex(const std::string& text) {
  if (text.size() != 2 * ExtendedBytes) throw std::runtime_error("bad value in corpus: " + text);
  std::uint64_t fields[2] = {0, 0};
  for (std::size_t i = 0; i < ExtendedBytes; ++i) {
    const std::uint64_t byte = std::stoul(text.substr(2 * i, 2), nullptr, 16);
    fields[i / 8] |= byte << (8 * (i % 8));
  }
  return Extended::FromFields((fields[1] & 0x8000) != 0, fields[1] & 0x7FFF, fields[0]);
}

// Long texts are shown by their ends; the seed of the run reproduces them whole.
std::string Shown(const std::string& text) {
  if (text.size() <= 200) return "'" + text + "'";
  return "'" + text.substr(0, 100) + "…" + text.substr(text.size() - 100) + "' (" +
         std::to_string(text.size()) + " characters)";
}

std::string Describe(Extended value) {
  return NumberToDisplayText(value) + " [" + Hex(value) + "]";
}

// Splits a line into `count` tab-separated fields.
void SplitFields(const std::string& line, std::size_t count, std::string* fields) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t tab = i + 1 < count ? line.find('\t', start) : line.size();
    if (tab == std::string::npos) throw std::runtime_error("short corpus line: " + Shown(line));
    fields[i] = line.substr(start, tab - start);
    start = tab + 1;
  }
}

}  // namespace

std::string CheckReading(const ReadingCase& c) {
  try {
    const Extended value = DisplayTextToNumber(c.text);
    if (!c.expected)
      return "read " + Shown(c.text) + " as " + Describe(value) + "; expected a rejection";
    // The same bits, not only the same value: the x87 unit would take a pseudo-denormal for
    // the smallest normal value, but it is not the canonical form.
    if (Hex(value) != Hex(*c.expected)) {
      return "read " + Shown(c.text) + " as " + Describe(value) + "; expected " +
             Describe(*c.expected);
    }
  } catch (const EConvertError&) {
    if (c.expected) return "rejected " + Shown(c.text) + "; expected " + Describe(*c.expected);
  }
  return "";
}

std::string CheckWriting(const WritingCase& c) {
  const RoundedDigits rounded = RoundTo18Digits(c.value);
  const std::string got(rounded.digits, RoundedDigits::Count);
  const std::string expected(c.expected.digits, RoundedDigits::Count);
  if (got == expected && rounded.exponent == c.expected.exponent) return "";
  return "rounded " + Describe(c.value) + " to 0." + got + "E" + std::to_string(rounded.exponent) +
         "; expected 0." + expected + "E" + std::to_string(c.expected.exponent);
}

std::string CorpusLine(const ReadingCase& c) {
  return "R\t" + c.text + "\t" + (c.expected ? Hex(*c.expected) : "beyond");
}

std::string CorpusLine(const WritingCase& c) {
  return "W\t" + Hex(c.value) + "\t" + std::string(c.expected.digits, RoundedDigits::Count) + "\t" +
         std::to_string(c.expected.exponent);
}

std::variant<ReadingCase, WritingCase> ParseCorpusLine(const std::string& line) {
  std::string fields[4];
  if (line.rfind("R\t", 0) == 0) {
    SplitFields(line, 3, fields);
    ReadingCase c{fields[1], std::nullopt};
    if (fields[2] != "beyond") c.expected = FromHex(fields[2]);
    return c;
  }
  if (line.rfind("W\t", 0) == 0) {
    SplitFields(line, 4, fields);
    WritingCase c{FromHex(fields[1]), {}};
    if (fields[2].size() != RoundedDigits::Count) throw std::runtime_error("bad digits: " + line);
    std::memcpy(c.expected.digits, fields[2].data(), RoundedDigits::Count);
    c.expected.exponent = std::stoi(fields[3]);
    return c;
  }
  throw std::runtime_error("not a corpus line: " + Shown(line));
}
