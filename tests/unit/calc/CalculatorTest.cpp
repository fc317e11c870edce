// Key sequences on a fresh calculator: the display they leave, the errors they raise, the state.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calc/Calculator.h"
#include "calc/Exception.h"
#include "calc/Keys.h"
#include "calc/TextDisplay.h"
#include "tests/tables/KeySequenceTables.h"

namespace {

// A calculator right after window creation, driven by key tokens separated by blanks.
struct Session {
  // Members are built in this order, so the state and the display exist before the calculator that
  // is given both.
  CalculatorState state;
  TextDisplay display{"0"};
  Calculator calculator{state, display};
  std::vector<std::string> errors;  // messages, in the order the keys raised them

  explicit Session(const std::string& sequence) {
    calculator.Create();
    std::istringstream tokens(sequence);
    std::string token;
    while (tokens >> token) {
      const auto keys = KeysOfToken(token);
      // Thrown before the try block is entered, so a mistyped token in a table ends the test
      // instead of being counted as a calculator error.
      if (!keys) throw std::invalid_argument("bad token in test table: " + token);
      try {
        // An error skips only the keys left in the same token. The next token still reaches the
        // calculator, so a sequence can go on after an error and collect further messages.
        for (const Key key : *keys) PressKey(calculator, key);
      } catch (const Exception& error) {
        errors.push_back(error.Message());
      }
    }
  }
};

class KeySequence : public testing::TestWithParam<SequenceCase> {};

TEST_P(KeySequence, LeavesDisplayAndErrors) {
  const SequenceCase& c = GetParam();
  const Session session(c.sequence);
  EXPECT_EQ(session.display.Text(), c.display) << c.sequence;
  // A case with no messages also demands that no key raised an error.
  EXPECT_EQ(session.errors, c.errors) << c.sequence;
}

INSTANTIATE_TEST_SUITE_P(NumberEntry, KeySequence, testing::ValuesIn(NumberEntryCases));

INSTANTIATE_TEST_SUITE_P(Evaluation, KeySequence, testing::ValuesIn(EvaluationCases));

INSTANTIATE_TEST_SUITE_P(Errors, KeySequence, testing::ValuesIn(ErrorCases));

struct StateCase {
  std::string sequence;
  std::int32_t pendingOp;
  std::int32_t startNewNumber;
  // A flag kept in a double: the rows hold only 0.0 or 1.0.
  double haveOperand;
  double accumulator;
};

class StateAfter : public testing::TestWithParam<StateCase> {};

TEST_P(StateAfter, KeySequence) {
  const StateCase& c = GetParam();
  const Session session(c.sequence);
  EXPECT_EQ(session.state.PendingOp, c.pendingOp) << c.sequence;
  EXPECT_EQ(session.state.StartNewNumber, c.startNewNumber) << c.sequence;
  // This and the accumulator are compared exactly, without tolerance, so a row must give the very
  // double that the keys produce.
  EXPECT_EQ(session.state.HaveOperand, c.haveOperand) << c.sequence;
  EXPECT_EQ(session.state.Accumulator, c.accumulator) << c.sequence;
}

// Each row gives the pending operator, the new-number flag, the operand flag and the accumulator.
// In "2 + 3 =" the sum 5 is stored and the operand flag drops to 0, yet OpAdd stays pending.
// Dividing by zero with "=" clears the operator as well, while "8 / 0 +" ends with OpAdd pending.
// C drops the operator but leaves 2 in the accumulator.
const StateCase StateCases[] = {
    {"", OpNone, 1, 0.0, 0.0},
    {"1 2", OpNone, 0, 0.0, 0.0},
    {"1 2 +", OpAdd, 1, 1.0, 12.0},
    {"1 2 + 3", OpAdd, 0, 1.0, 12.0},
    {"2 + 3 =", OpAdd, 1, 0.0, 5.0},
    {"2 + 3 = =", OpAdd, 1, 0.0, 5.0},
    {"2 + 3 C", OpNone, 1, 0.0, 2.0},
    {"2 + 3 +-", OpAdd, 0, 1.0, 2.0},
    {"8 / 0 =", OpNone, 1, 0.0, 0.0},
    {"8 / 0 +", OpAdd, 1, 0.0, 0.0},
    {"5 +- BS +", OpNone, 1, 0.0, 0.0},
    {"2 + 5 +- BS =", OpAdd, 1, 1.0, 2.0},
    {"1" + Zeros(200) + " * =", OpMultiply, 1, 1.0, 1e200},
    {"1" + Zeros(300) + " * *", OpMultiply, 1, 1.0, 1e300},
    {"1" + Zeros(309) + " +", OpNone, 1, 0.0, 0.0},
    {"5 / 0," + Zeros(320) + "1 =", OpDivide, 1, 1.0, 5.0},
};
INSTANTIATE_TEST_SUITE_P(Calculator, StateAfter, testing::ValuesIn(StateCases));

TEST(Calculator, DigitKeysKeepTheirWorkingCopyOfTheDisplay) {
  const Session session("1 , 2");
  // The copy lags one key behind: after "1 , 2" it still lacks the 2. The comma's position counts
  // from 1, so as the second character it is at 2.
  EXPECT_EQ(session.state.EntryText, "1,");
  EXPECT_EQ(session.state.CommaPos, 2);
}

TEST(Calculator, BackspaceKeepsWhatItWrote) {
  EXPECT_EQ(Session("1 2 3 BS").state.EntryText, "12");
  // Deleting the only digit leaves "0", not an empty text.
  EXPECT_EQ(Session("7 BS").state.EntryText, "0");
}

TEST(Calculator, EvaluateTurnsAnEmptyDisplayIntoZero) {
  CalculatorState state;
  TextDisplay display("");
  Calculator calculator(state, display);
  calculator.Create();
  calculator.Evaluate();
  EXPECT_EQ(display.Text(), "0");
  // Emptied again because Evaluate has just written "0"; ChangeSign must meet an empty display of
  // its own.
  display.SetText("");
  calculator.ChangeSign();
  EXPECT_EQ(display.Text(), "0");
}

TEST(Keys, EachKeysTokenNamesItAloneAndOtherTokensNoKey) {
  // Relies on the key values running from 0 to KeyCount - 1 without gaps.
  for (int k = 0; k < KeyCount; ++k) {
    const Key key = static_cast<Key>(k);
    EXPECT_EQ(KeysOfToken(TokenOfKey(key)), std::vector<Key>{key}) << TokenOfKey(key);
  }
  // One token may stand for several keys, which lets the state table write a 1 and its 200 zeros
  // as a single token.
  EXPECT_EQ(KeysOfToken("12,5"),
            (std::vector<Key>{Key::Digit1, Key::Digit2, Key::Comma, Key::Digit5}));
  for (const char* token : {"", "x", "++", "bs", "1+", "-1"}) {
    EXPECT_EQ(KeysOfToken(token), std::nullopt) << token;
  }
}

// A screen reader, and whatever finds a key as one does, tells the keys apart by their names.
TEST(Keys, EachKeyHasANameOfItsOwn) {
  std::set<std::string_view> names;
  for (int k = 0; k < KeyCount; ++k) {
    const Key key = static_cast<Key>(k);
    EXPECT_FALSE(NameOfKey(key).empty()) << TokenOfKey(key);
    names.insert(NameOfKey(key));
  }
  // The set drops duplicates, so its size falls short of KeyCount as soon as two keys share a
  // name.
  EXPECT_EQ(names.size(), static_cast<std::size_t>(KeyCount));
  // Fixes the wording of some names, since the count above would still hold if two keys had
  // swapped theirs.
  const std::pair<Key, std::string_view> named[] = {
      {Key::Digit0, "0"},          {Key::Digit7, "7"},         {Key::Comma, "przecinek"},
      {Key::Clear, "wyczyść"},     {Key::Divide, "podzielić"}, {Key::Equals, "równa się"},
      {Key::Sign, "zmiana znaku"},
  };
  for (const auto& [key, name] : named) EXPECT_EQ(NameOfKey(key), name) << TokenOfKey(key);
}

}  // namespace
