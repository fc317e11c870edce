// The conversions against exact arithmetic (MPFR), on thousands of fresh random cases a run.
#include <gtest/gtest.h>

#include <random>

#include "tests/differential/CaseGenerator.h"

namespace {

std::uint64_t FreshSeed() {
  std::random_device device;
  return (std::uint64_t{device()} << 32) | device();
}

TEST(Differential, ReadingRoundsCorrectly) {
  const std::uint64_t seed = FreshSeed();
  std::mt19937_64 random(seed);
  for (const ReadingCase& c : MakeReadingCases(random, 4000)) {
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
