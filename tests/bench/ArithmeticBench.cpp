// Benchmarks of the extended arithmetic: each operation on a fixed set of operands of the sizes a
// calculator meets, and the x87 doing the same where there is one, as the yardstick.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "calc/ExtendedArithmetic.h"
#include "tests/bench/Fastest.h"

namespace {

constexpr std::size_t PairCount = 1024;

struct Pair {
  Extended a;
  Extended b;
};

// Random signs and significands, magnitudes from 2^-100 to 2^100; the same on every run.
const std::vector<Pair>& Pairs() {
  static const std::vector<Pair> pairs = [] {
    std::mt19937_64 random(20261216);
    auto value = [&random] {
      const auto field = static_cast<std::uint16_t>(Extended::ExponentBias - 100 + random() % 201);
      return Extended::FromFields(random() % 2 != 0, field, random() | Extended::IntegerBit);
    };
    std::vector<Pair> made;
    for (std::size_t i = 0; i < PairCount; ++i) made.push_back({value(), value()});
    return made;
  }();
  return pairs;
}

// Times one operation over all pairs; the counter gives the seconds per operation.
template <typename Operation>
void RunOverPairs(benchmark::State& state, Operation operation) {
  const std::vector<Pair>& pairs = Pairs();
  for (auto _ : state) {
    for (const Pair& pair : pairs) benchmark::DoNotOptimize(operation(pair.a, pair.b));
  }
  state.counters["ns_per_operation"] =
      benchmark::Counter(static_cast<double>(state.iterations() * pairs.size()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void ExtendedAdd(benchmark::State& state) { RunOverPairs(state, Add); }
void ExtendedSubtract(benchmark::State& state) { RunOverPairs(state, Subtract); }
void ExtendedMultiply(benchmark::State& state) { RunOverPairs(state, Multiply); }
void ExtendedDivide(benchmark::State& state) { RunOverPairs(state, Divide); }
// As the evaluation stores a result: the operation, then the rounding to double.
void ExtendedDivideToDouble(benchmark::State& state) {
  RunOverPairs(state, [](Extended a, Extended b) { return RoundToDouble(Divide(a, b).value); });
}
void ExtendedCompare(benchmark::State& state) {
  RunOverPairs(state, [](Extended a, Extended b) { return a < b; });
}

BENCHMARK(ExtendedAdd)->ComputeStatistics("min", Fastest)->UseRealTime();
BENCHMARK(ExtendedSubtract)->ComputeStatistics("min", Fastest)->UseRealTime();
BENCHMARK(ExtendedMultiply)->ComputeStatistics("min", Fastest)->UseRealTime();
BENCHMARK(ExtendedDivide)->ComputeStatistics("min", Fastest)->UseRealTime();
BENCHMARK(ExtendedDivideToDouble)->ComputeStatistics("min", Fastest)->UseRealTime();
BENCHMARK(ExtendedCompare)->ComputeStatistics("min", Fastest)->UseRealTime();

}  // namespace
