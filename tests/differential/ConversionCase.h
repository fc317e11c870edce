// A conversion case with its exact answer: checked against the program's conversions, and kept
// as one line of a corpus file so that a build without the exact arithmetic can check it too.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "calc/Extended.h"
#include "calc/RoundedDigits.h"

struct ReadingCase {
  std::string text;                  // a display text
  std::optional<Extended> expected;  // its correctly rounded value; none when beyond the range
};

struct WritingCase {
  Extended value;          // finite, at least the smallest normal extended value
  RoundedDigits expected;  // the exact rounding to 18 significant digits, ties to even
};

// Empty when the program's conversion gives the expected answer; otherwise what went wrong.
std::string CheckReading(const ReadingCase& c);
std::string CheckWriting(const WritingCase& c);

// Corpus lines: "R <text> <expected value's bytes in hex, or 'beyond'>" and
// "W <value's bytes in hex> <18 digits> <exponent>", fields separated by tabs.
std::string CorpusLine(const ReadingCase& c);
std::string CorpusLine(const WritingCase& c);
// Reads either kind of line; throws std::runtime_error for a line that is neither.
std::variant<ReadingCase, WritingCase> ParseCorpusLine(const std::string& line);
