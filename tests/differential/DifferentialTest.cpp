// The conversions against exact arithmetic (MPFR), on thousands of random cases a run: the same
// cases every run, unless another seed is given.
//   differential_tests [READING_CASES [SEED]]   4000 cases by default; fewer where the run is
//                                                emulated
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "calc/FloatEnvironment.h"
#include "tests/differential/CaseGenerator.h"

namespace {

int readingCases = 4000;
std::uint64_t seed = DifferentialSeed;

TEST(Differential, ReadingRoundsCorrectly) {
  std::mt19937_64 random(seed);
  for (const ReadingCase& c : MakeReadingCases(random, readingCases)) {
    const std::string fault = CheckReading(c);
    ASSERT_EQ(fault, "") << "seed " << seed;
  }
}

TEST(Differential, FirstRoundingTo18DigitsIsExact) {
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
  if (argc > 3 || (argc >= 2 && (readingCases = std::atoi(argv[1])) <= 0)) {
    std::cerr << "usage: differential_tests [READING_CASES [SEED]]\n";
    return 2;
  }
  if (argc == 3) seed = std::strtoull(argv[2], nullptr, 10);
  return RUN_ALL_TESTS();
}
