// The calculator's errors, their messages, and which error an operation's report raises.
#include <gtest/gtest.h>

#include <string>

#include "calc/Exception.h"

namespace {

TEST(Errors, CarryTheirMessages) {
  EXPECT_EQ(EOverflow().Message(), "Floating point overflow");
  EXPECT_STREQ(EOverflow().what(), "Floating point overflow");
  EXPECT_EQ(EInvalidOp().Message(), "Invalid floating point operation");
  EXPECT_EQ(EZeroDivide().Message(), "Floating point division by zero");
  EXPECT_EQ(EConvertError("x").Message(), "x");
}

struct RaiseCase {
  FloatErrors errors;
  std::string message;  // empty: nothing is raised
};

class Raised : public testing::TestWithParam<RaiseCase> {};

TEST_P(Raised, IsTheErrorOfTheReport) {
  try {
    RaiseFloatErrors(GetParam().errors);
    EXPECT_EQ(GetParam().message, "") << "nothing raised";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), GetParam().message);
  }
}

const RaiseCase RaiseCases[] = {
    {0, ""},
    {FloatOverflow, "Floating point overflow"},
    {InvalidOperation, "Invalid floating point operation"},
    {DivisionByZero, "Floating point division by zero"},
    {InvalidOperation | FloatOverflow, "Invalid floating point operation"},
    {DivisionByZero | FloatOverflow, "Floating point division by zero"},
};
INSTANTIATE_TEST_SUITE_P(Errors, Raised, testing::ValuesIn(RaiseCases));

// The operations report these for their operands, and the calculator raises them as errors.
TEST(Errors, ComeFromTheOperations) {
  EXPECT_THROW(RaiseFloatErrors(Divide(0.0, 0.0).errors), EInvalidOp);
  EXPECT_THROW(RaiseFloatErrors(Divide(1.0, -0.0).errors), EZeroDivide);
  EXPECT_THROW(RaiseFloatErrors(Multiply(LargestExtended, 2.0).errors), EOverflow);
  EXPECT_THROW(RaiseFloatErrors(RoundToDouble(Multiply(1e300, 1e300).value).errors), EOverflow);
}

}  // namespace
