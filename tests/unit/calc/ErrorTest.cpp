// The calculator's errors and their messages.
#include <gtest/gtest.h>

#include <string>

#include "calc/Exception.h"

namespace {

TEST(Errors, CarryTheirMessages) {
  EXPECT_EQ(EOverflow().Message(), "Floating point overflow");
  EXPECT_STREQ(EOverflow().what(), "Floating point overflow");
  EXPECT_EQ(EConvertError("x").Message(), "x");
}

}  // namespace
