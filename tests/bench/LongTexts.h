// Long number texts, the same on every build and every run, and how their benchmarks run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

// "1" and the separator, then digitCount - 1 pseudo-random digits: a value in [1, 2) written with
// digitCount significant digits.
std::string LongNumberText(std::size_t digitCount, char separator);

// Runs a benchmark that reads a text of state.range(0) digits for 10, 1 000, 100 000 and
// 1 000 000 digits, in real time, with a linear fit and, besides the usual statistics of
// repetitions, the fastest one ("min"): other work on the machine only ever adds time.
void LongTextRuns(benchmark::internal::Benchmark* benchmark);
