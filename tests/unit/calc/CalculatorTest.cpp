// Key sequences on a fresh calculator: the display they leave, the errors they raise, the state.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "calc/Calculator.h"
#include "calc/Exception.h"
#include "calc/Keys.h"
#include "calc/TextDisplay.h"

namespace {

std::string Zeros(int count) { return std::string(count, '0'); }

// A calculator right after window creation, driven by key tokens separated by blanks.
struct Session {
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
      if (!keys) throw std::invalid_argument("bad token in test table: " + token);
      try {
        for (const Key key : *keys) PressKey(calculator, key);
      } catch (const Exception& error) {
        errors.push_back(error.Message());
      }
    }
  }
};

const std::string NotANumber = "'-' is not a valid floating point value";
const std::string Overflow = "Floating point overflow";

struct SequenceCase {
  std::string sequence;
  std::string display;
  std::vector<std::string> errors;
};

class KeySequence : public testing::TestWithParam<SequenceCase> {};

TEST_P(KeySequence, LeavesDisplayAndErrors) {
  const SequenceCase& c = GetParam();
  const Session session(c.sequence);
  EXPECT_EQ(session.display.Text(), c.display) << c.sequence;
  EXPECT_EQ(session.errors, c.errors) << c.sequence;
}

const SequenceCase NumberEntryCases[] = {
    {"5", "5", {}},
    {"0 5", "05", {}},
    {"0 0 0", "000", {}},
    {", 5", ",5", {}},
    {"1 , , 5", "1,5", {}},
    {"1 , 5 = ,", ",", {}},
    {"1234567890123456789012345678901234567890", "1234567890123456789012345678901234567890", {}},
    {"1 2 3 BS", "12", {}},
    {"7 BS", "0", {}},
    {"BS", "0", {}},
    {"0 , 5 BS", "0,", {}},
    {"5 +- BS", "-", {}},
    {"4 BS 3", "03", {}},
    {"2 + 3 = BS", "0", {}},
    {"2 + 3 = BS 7", "7", {}},
    {"5 + BS 3", "3", {}},
    {"2 + 3 C 4 =", "4", {}},
    {"C =", "0", {}},
    {"5 +- 3", "-53", {}},
    {"5 +- BS 3", "-3", {}},
};
INSTANTIATE_TEST_SUITE_P(NumberEntry, KeySequence, testing::ValuesIn(NumberEntryCases));

const SequenceCase EvaluationCases[] = {
    {"12 + 3 =", "15", {}},
    {"7 / 2 =", "3,5", {}},
    {"2 - 5 =", "-3", {}},
    {"2 + 3 * 4 =", "20", {}},
    {"2 + 3 = + 1 =", "6", {}},
    {"2 + 3 = 4 =", "4", {}},
    {"2 + 3 = =", "5", {}},
    {"5 + =", "10", {}},
    {"2 + * 3 =", "12", {}},
    {"1 / 3 =", "0,333333333333333", {}},
    {"1 / 3 * 3 =", "1", {}},
    {"1 / 3 = * 3 =", "0,999999999999999", {}},
    {",1 + ,2 =", "0,3", {}},
    {"0 5 +", "5", {}},
    {"1" + Zeros(15) + " =", "1E15", {}},
    {"=", "0", {}},
    {"8 / 0 =", "0", {}},
    {"8 / 0 +", "0", {}},
    {"8 / 0 + 5 =", "5", {}},
    {"5 / , =", "0", {}},
    {"5 / 0,0 =", "0", {}},
    {"0 / 0 =", "0", {}},
    {"5 +-", "-5", {}},
    {"2 + 3 = +-", "-5", {}},
    {"2 + 3 = +- 7", "7", {}},
    {"0 +-", "0", {}},
    {"0 5 +-", "-5", {}},
    {", +-", "0", {}},
    {"1 , 5 0 +-", "-1,5", {}},
    {"2 + 3 +- =", "-1", {}},
    {"123456789012345678 =", "1,23456789012346E17", {}},
    {"123456789012345678 +-", "-1,23456789012346E17", {}},
    {"4,679823522778225 =", "4,67982352277823", {}},
    {"0," + Zeros(330) + "1 +", "0", {}},
};
INSTANTIATE_TEST_SUITE_P(Evaluation, KeySequence, testing::ValuesIn(EvaluationCases));

const SequenceCase ErrorCases[] = {
    {"5 +- BS +", "-", {NotANumber}},
    {"5 +- BS + 7", "7", {NotANumber}},
    {"5 +- BS +-", "-", {NotANumber}},
    {"2 + 5 +- BS =", "-", {NotANumber}},
    {"2 + 5 +- BS = 3 =", "5", {NotANumber}},
    {"1" + Zeros(200) + " *", "1E200", {}},
    {"1" + Zeros(200) + " * =", "1E200", {Overflow}},
    {"1" + Zeros(200) + " * = =", "1E200", {Overflow, Overflow}},
    {"1" + Zeros(200) + " * = = 2 =", "2E200", {Overflow, Overflow}},
    {"1" + Zeros(300) + " * *", "1E300", {Overflow}},
    {"1" + Zeros(309) + " +", "1" + Zeros(309), {Overflow}},
    {"5 / 0," + Zeros(320) + "1 =", "0," + Zeros(320) + "1", {Overflow}},
    {"99999999 * = * = * = * = * = * =", "9,99999680000046E255", {Overflow}},
    {"1" + Zeros(4933) + " =",
     "1" + Zeros(4933),
     {"'1" + Zeros(4933) + "' is not a valid floating point value"}},
};
INSTANTIATE_TEST_SUITE_P(Errors, KeySequence, testing::ValuesIn(ErrorCases));

struct StateCase {
  std::string sequence;
  std::int32_t pendingOp;
  std::int32_t startNewNumber;
  double haveOperand;
  double accumulator;
};

class StateAfter : public testing::TestWithParam<StateCase> {};

TEST_P(StateAfter, KeySequence) {
  const StateCase& c = GetParam();
  const Session session(c.sequence);
  EXPECT_EQ(session.state.PendingOp, c.pendingOp) << c.sequence;
  EXPECT_EQ(session.state.StartNewNumber, c.startNewNumber) << c.sequence;
  EXPECT_EQ(session.state.HaveOperand, c.haveOperand) << c.sequence;
  EXPECT_EQ(session.state.Accumulator, c.accumulator) << c.sequence;
}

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
  EXPECT_EQ(session.state.EntryText, "1,");
  EXPECT_EQ(session.state.CommaPos, 2);
}

TEST(Calculator, BackspaceKeepsWhatItWrote) {
  EXPECT_EQ(Session("1 2 3 BS").state.EntryText, "12");
  EXPECT_EQ(Session("7 BS").state.EntryText, "0");
}

TEST(Calculator, EvaluateTurnsAnEmptyDisplayIntoZero) {
  CalculatorState state;
  TextDisplay display("");
  Calculator calculator(state, display);
  calculator.Create();
  calculator.Evaluate();
  EXPECT_EQ(display.Text(), "0");
  display.SetText("");
  calculator.ChangeSign();
  EXPECT_EQ(display.Text(), "0");
}

}  // namespace
