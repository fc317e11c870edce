// Long number texts made from a fixed pseudo-random sequence, and the runs of their benchmarks.
#include "tests/bench/LongTexts.h"

#include "tests/bench/Fastest.h"

#include <random>
#include <vector>

std::string LongNumberText(std::size_t digitCount, char separator) {
  // minstd_rand's sequence is fixed by the C++ standard, so every build reads the same digits.
  std::minstd_rand generator(20240601);
  std::string text = "1";
  text += separator;
  text.reserve(digitCount + 1);
  for (std::size_t i = 1; i < digitCount; ++i) {
    text += static_cast<char>('0' + generator() % 10);
  }
  return text;
}

void LongTextRuns(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgName("digits")
      ->Arg(10)
      ->Arg(1'000)
      ->Arg(100'000)
      ->Arg(1'000'000)
      ->Complexity(benchmark::oN)
      ->ComputeStatistics("min", Fastest)
      ->UseRealTime();
}
