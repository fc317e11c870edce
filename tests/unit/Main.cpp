// Runs the unit tests in the floating-point setting that the program itself runs in.
#include <gtest/gtest.h>

#include "calc/FloatEnvironment.h"

int main(int argc, char** argv) {
  SetArithmeticEnvironment();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
