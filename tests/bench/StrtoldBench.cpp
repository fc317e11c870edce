// The yardstick for reading long texts: glibc's strtold on the same digits, with a decimal point.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "tests/bench/LongTexts.h"

namespace {

void GlibcStrtoldLongText(benchmark::State& state) {
  const std::string text = LongNumberText(state.range(0), '.');
  for (auto _ : state) benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(GlibcStrtoldLongText)->Apply(LongTextRuns);

}  // namespace
