// The full stop that the error box adds to a message whose last character is above ".".
#include <gtest/gtest.h>

#include <string>

#include "ui/ErrorBoxText.h"

namespace {

// Each row of a table pairs a message with the text expected from ErrorBoxText, and one
// parameterised test compares the two for every row.
struct BoxCase {
  std::string message;
  std::string text;
};

class ErrorBox : public testing::TestWithParam<BoxCase> {};

TEST_P(ErrorBox, AddsAFullStopAfterCodesAboveTheFullStop) {
  EXPECT_EQ(ErrorBoxText(GetParam().message), GetParam().text);
}

// The full stop is 0x2E, so "-" (0x2D) and ")" (0x29) gain nothing while "/" (0x2F) does. 0xB9
// gains one only if codes compare as unsigned; the empty message has no last character to test.
const BoxCase BoxCases[] = {
    {"Floating point overflow", "Floating point overflow."},
    {"'-' is not a valid floating point value", "'-' is not a valid floating point value."},
    {"List index out of bounds (3)", "List index out of bounds (3)"},
    {"Done.", "Done."},
    {"a,", "a,"},
    {"a-", "a-"},
    {"a ", "a "},
    {"a/", "a/."},
    {"1", "1."},
    {"Taka nazwa danych ju\xBF istnieje\xB9", "Taka nazwa danych ju\xBF istnieje\xB9."},
    {"", ""},
};
INSTANTIATE_TEST_SUITE_P(ErrorBoxText, ErrorBox, testing::ValuesIn(BoxCases));

}  // namespace
