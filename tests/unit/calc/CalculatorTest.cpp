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

INSTANTIATE_TEST_SUITE_P(NumberEntry, KeySequence, testing::Values(
  SequenceCase{"5", "5", {}},
  SequenceCase{"0 5", "05", {}},
  SequenceCase{"0 0 0", "000", {}},
  SequenceCase{", 5", ",5", {}},
  SequenceCase{"1 , , 5", "1,5", {}},
  SequenceCase{"1 , 5 = ,", ",", {}},
  SequenceCase{"1234567890123456789012345678901234567890", "1234567890123456789012345678901234567890", {}},
  SequenceCase{"1 2 3 BS", "12", {}},
  SequenceCase{"7 BS", "0", {}},
  SequenceCase{"BS", "0", {}},
  SequenceCase{"0 , 5 BS", "0,", {}},
  SequenceCase{"5 +- BS", "-", {}},
  SequenceCase{"4 BS 3", "03", {}},
  SequenceCase{"2 + 3 = BS", "0", {}},
  SequenceCase{"2 + 3 = BS 7", "7", {}},
  SequenceCase{"5 + BS 3", "3", {}},
  SequenceCase{"2 + 3 C 4 =", "4", {}},
  SequenceCase{"C =", "0", {}},
  SequenceCase{"5 +- 3", "-53", {}},
  SequenceCase{"5 +- BS 3", "-3", {}}
));

INSTANTIATE_TEST_SUITE_P(Evaluation, KeySequence, testing::Values(
  SequenceCase{"12 + 3 =", "15", {}},
  SequenceCase{"7 / 2 =", "3,5", {}},
  SequenceCase{"2 - 5 =", "-3", {}},
  SequenceCase{"2 + 3 * 4 =", "20", {}},
  SequenceCase{"2 + 3 = + 1 =", "6", {}},
  SequenceCase{"2 + 3 = 4 =", "4", {}},
  SequenceCase{"2 + 3 = =", "5", {}},
  SequenceCase{"5 + =", "10", {}},
  SequenceCase{"2 + * 3 =", "12", {}},
  SequenceCase{"1 / 3 =", "0,333333333333333", {}},
  SequenceCase{"1 / 3 * 3 =", "1", {}},
  SequenceCase{"1 / 3 = * 3 =", "0,999999999999999", {}},
  SequenceCase{",1 + ,2 =", "0,3", {}},
  SequenceCase{"0 5 +", "5", {}},
  SequenceCase{"1" + Zeros(15) + " =", "1E15", {}},
  SequenceCase{"=", "0", {}},
  SequenceCase{"8 / 0 =", "0", {}},
  SequenceCase{"8 / 0 +", "0", {}},
  SequenceCase{"8 / 0 + 5 =", "5", {}},
  SequenceCase{"5 / , =", "0", {}},
  SequenceCase{"5 / 0,0 =", "0", {}},
  SequenceCase{"0 / 0 =", "0", {}},
  SequenceCase{"5 +-", "-5", {}},
  SequenceCase{"2 + 3 = +-", "-5", {}},
  SequenceCase{"2 + 3 = +- 7", "7", {}},
  SequenceCase{"0 +-", "0", {}},
  SequenceCase{"0 5 +-", "-5", {}},
  SequenceCase{", +-", "0", {}},
  SequenceCase{"1 , 5 0 +-", "-1,5", {}},
  SequenceCase{"2 + 3 +- =", "-1", {}},
  SequenceCase{"123456789012345678 =", "1,23456789012346E17", {}},
  SequenceCase{"123456789012345678 +-", "-1,23456789012346E17", {}},
  SequenceCase{"4,679823522778225 =", "4,67982352277823", {}},
  SequenceCase{"0," + Zeros(330) + "1 +", "0", {}}
));

INSTANTIATE_TEST_SUITE_P(Errors, KeySequence, testing::Values(
  SequenceCase{"5 +- BS +", "-", {NotANumber}},
  SequenceCase{"5 +- BS + 7", "7", {NotANumber}},
  SequenceCase{"5 +- BS +-", "-", {NotANumber}},
  SequenceCase{"2 + 5 +- BS =", "-", {NotANumber}},
  SequenceCase{"2 + 5 +- BS = 3 =", "5", {NotANumber}},
  SequenceCase{"1" + Zeros(200) + " *", "1E200", {}},
  SequenceCase{"1" + Zeros(200) + " * =", "1E200", {Overflow}},
  SequenceCase{"1" + Zeros(200) + " * = =", "1E200", {Overflow, Overflow}},
  SequenceCase{"1" + Zeros(200) + " * = = 2 =", "2E200", {Overflow, Overflow}},
  SequenceCase{"1" + Zeros(300) + " * *", "1E300", {Overflow}},
  SequenceCase{"1" + Zeros(309) + " +", "1" + Zeros(309), {Overflow}},
  SequenceCase{"5 / 0," + Zeros(320) + "1 =", "0," + Zeros(320) + "1", {Overflow}},
  SequenceCase{"99999999 * = * = * = * = * = * =", "9,99999680000046E255", {Overflow}},
  SequenceCase{"1" + Zeros(4933) + " =", "1" + Zeros(4933),
               {"'1" + Zeros(4933) + "' is not a valid floating point value"}}
));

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

INSTANTIATE_TEST_SUITE_P(Calculator, StateAfter, testing::Values(
  StateCase{"", OpNone, 1, 0.0, 0.0},
  StateCase{"1 2", OpNone, 0, 0.0, 0.0},
  StateCase{"1 2 +", OpAdd, 1, 1.0, 12.0},
  StateCase{"1 2 + 3", OpAdd, 0, 1.0, 12.0},
  StateCase{"2 + 3 =", OpAdd, 1, 0.0, 5.0},
  StateCase{"2 + 3 = =", OpAdd, 1, 0.0, 5.0},
  StateCase{"2 + 3 C", OpNone, 1, 0.0, 2.0},
  StateCase{"2 + 3 +-", OpAdd, 0, 1.0, 2.0},
  StateCase{"8 / 0 =", OpNone, 1, 0.0, 0.0},
  StateCase{"8 / 0 +", OpAdd, 1, 0.0, 0.0},
  StateCase{"5 +- BS +", OpNone, 1, 0.0, 0.0},
  StateCase{"2 + 5 +- BS =", OpAdd, 1, 1.0, 2.0},
  StateCase{"1" + Zeros(200) + " * =", OpMultiply, 1, 1.0, 1e200},
  StateCase{"1" + Zeros(300) + " * *", OpMultiply, 1, 1.0, 1e300},
  StateCase{"1" + Zeros(309) + " +", OpNone, 1, 0.0, 0.0},
  StateCase{"5 / 0," + Zeros(320) + "1 =", OpDivide, 1, 1.0, 5.0}
));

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
