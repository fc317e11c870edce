// Benchmarks of reading and writing display texts: typical texts, and long texts read in full.
#include <benchmark/benchmark.h>

#include <string>

#include "calc/NumberText.h"
#include "tests/bench/LongTexts.h"

namespace {

void ReadText(benchmark::State& state, const std::string& text) {
  for (auto _ : state) benchmark::DoNotOptimize(DisplayTextToNumber(text));
}

void WriteText(benchmark::State& state, const std::string& text) {
  const Extended value = DisplayTextToNumber(text);
  for (auto _ : state) benchmark::DoNotOptimize(NumberToDisplayText(value));
}

// Texts of the kind the display shows: an integer, a full fraction, and both exponent forms.
const std::string Integer = "12";
const std::string Fraction = "0,333333333333333";
const std::string LargeExponent = "-1,23456789012346E17";
const std::string SmallExponent = "1,5E-7";

BENCHMARK_CAPTURE(ReadText, integer, Integer)->UseRealTime();
BENCHMARK_CAPTURE(ReadText, fraction, Fraction)->UseRealTime();
BENCHMARK_CAPTURE(ReadText, large_exponent, LargeExponent)->UseRealTime();
BENCHMARK_CAPTURE(ReadText, small_exponent, SmallExponent)->UseRealTime();
BENCHMARK_CAPTURE(WriteText, integer, Integer)->UseRealTime();
BENCHMARK_CAPTURE(WriteText, fraction, Fraction)->UseRealTime();
BENCHMARK_CAPTURE(WriteText, large_exponent, LargeExponent)->UseRealTime();
BENCHMARK_CAPTURE(WriteText, small_exponent, SmallExponent)->UseRealTime();

void ReadLongText(benchmark::State& state) {
  const std::string text = LongNumberText(state.range(0), DecimalSeparator);
  for (auto _ : state) benchmark::DoNotOptimize(DisplayTextToNumber(text));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ReadLongText)->Apply(LongTextRuns);

}  // namespace
