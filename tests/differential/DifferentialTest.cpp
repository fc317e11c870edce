// The conversions against exact arithmetic (MPFR), on thousands of fresh random cases a run.
//   differential_tests [READING_CASES]   4000 by default; fewer where the run is emulated
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "calc/FloatEnvironment.h"
#include "tests/differential/CaseGenerator.h"

namespace {

int readingCases = 4000;

std::uint64_t FreshSeed() {
  std::random_device device;
  return (std::uint64_t{device()} << 32) | device();
}

TEST(Differential, ReadingRoundsCorrectly) {
  const std::uint64_t seed = FreshSeed();
  std::mt19937_64 random(seed);
  for (const ReadingCase& c : MakeReadingCases(random, readingCases)) {
    const std::string fault = CheckReading(c);
    ASSERT_EQ(fault, "") << "seed " << seed;
  }
}

TEST(Differential, FirstRoundingTo18DigitsIsExact) {
  const std::uint64_t seed = FreshSeed();
  std::mt19937_64 random(seed);
  for (const WritingCase& c : MakeWritingCases(random, 20000)) {
    const std::string fault = CheckWriting(c);
    ASSERT_EQ(fault, "") << "seed " << seed;
  }
}

}  // namespace

int main(int argc, char** argv) {
  SetArithmeticEnvironment();
  testing::InitGoogleTest(&argc, argv);
  if (argc > 2 || (argc == 2 && (readingCases = std::atoi(argv[1])) <= 0)) {
    std::cerr << "usage: differential_tests [READING_CASES]\n";
    return 2;
  }
  return RUN_ALL_TESTS();
}
