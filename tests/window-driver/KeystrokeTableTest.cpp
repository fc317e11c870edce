// The rows that the window clicks: each typing shows the row's display on the calculator, no row
// raises an error box, and the rows that the real window always checked are among them.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>

#include "calc/Calculator.h"
#include "calc/Exception.h"
#include "calc/FloatEnvironment.h"
#include "calc/Keys.h"
#include "calc/TextDisplay.h"
#include "tests/tables/KeySequenceTables.h"
#include "tests/window-driver/KeystrokeTable.h"

namespace {

// The display of a fresh calculator after the tokens; an error fails the test.
std::string Shown(const std::string& tokens) {
  CalculatorState state;
  TextDisplay display("0");
  Calculator calculator(state, display);
  calculator.Create();
  std::istringstream words(tokens);
  std::string word;
  while (words >> word) {
    const auto keys = KeysOfToken(word);
    if (!keys) throw std::invalid_argument("no key is named '" + word + "'");
    for (const Key key : *keys) EXPECT_NO_THROW(PressKey(calculator, key)) << tokens;
  }
  return display.Text();
}

TEST(KeystrokeTable, TypingsShowTheRowsDisplays) {
  SetArithmeticEnvironment();
  const auto rows = RowsToClick();
  for (const TTableRow& row : rows) {
    EXPECT_EQ(Shown(row.Typing), row.Display) << row.Typing;
    EXPECT_EQ(Shown(row.Sequence), row.Display) << row.Sequence;
  }
}

TEST(KeystrokeTable, TakesTheRowsWithoutErrorBoxesThatKeysCanType) {
  const auto rows = RowsToClick();
  EXPECT_EQ(rows.size(), 50u);
  const auto clicked = [&](const std::string& sequence) {
    return std::any_of(rows.begin(), rows.end(),
                       [&](const TTableRow& row) { return row.Sequence == sequence; });
  };
  for (const char* sequence :
       {"12 + 3 =", "2 + 3 * 4 =", "2 + 3 = + 1 =", "7 / 2 =", "5 +- 3", "4 BS 3", "8 / 0 ="}) {
    EXPECT_TRUE(clicked(sequence)) << sequence;
  }
  for (const SequenceCase& c : ErrorCases) {
    if (!c.errors.empty()) {
      EXPECT_FALSE(clicked(c.sequence)) << c.sequence;
    }
  }
  // An exponent form no key types.
  EXPECT_FALSE(clicked("123456789012345678 ="));
}

}  // namespace
