// The yardstick for the extended arithmetic: the x87 on the same operands, natively.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "tests/bench/Fastest.h"

namespace {

constexpr std::size_t PairCount = 1024;

struct Pair {
  long double a;
  long double b;
};

// The same operands as the extended arithmetic's benchmarks, as x87 values.
const std::vector<Pair>& Pairs() {
  static const std::vector<Pair> pairs = [] {
    std::mt19937_64 random(20261216);
    auto value = [&random] {
      const auto field = static_cast<std::uint16_t>(16383 - 100 + random() % 201);
      const bool negative = random() % 2 != 0;
      const std::uint64_t significand = random() | std::uint64_t{1} << 63;
      const std::uint16_t signAndExponent =
          static_cast<std::uint16_t>(field | (negative ? 0x8000 : 0));
      long double result = 0;
      std::memcpy(&result, &significand, sizeof significand);
      std::memcpy(reinterpret_cast<unsigned char*>(&result) + sizeof significand, &signAndExponent,
                  sizeof signAndExponent);
      return result;
    };
    std::vector<Pair> made;
    for (std::size_t i = 0; i < PairCount; ++i) made.push_back({value(), value()});
    return made;
  }();
  return pairs;
}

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

void X87Add(benchmark::State& state) {
  RunOverPairs(state, [](long double a, long double b) { return a + b; });
}
void X87Subtract(benchmark::State& state) {
  RunOverPairs(state, [](long double a, long double b) { return a - b; });
}
void X87Multiply(benchmark::State& state) {
  RunOverPairs(state, [](long double a, long double b) { return a * b; });
}
void X87Divide(benchmark::State& state) {
  RunOverPairs(state, [](long double a, long double b) { return a / b; });
}
void X87DivideToDouble(benchmark::State& state) {
  RunOverPairs(state, [](long double a, long double b) {
    volatile double stored = static_cast<double>(a / b);
    return stored;
  });
}
void X87Compare(benchmark::State& state) {
  RunOverPairs(state, [](long double a, long double b) { return a < b; });
}

BENCHMARK(X87Add)->ComputeStatistics("min", Fastest)->UseRealTime();
BENCHMARK(X87Subtract)->ComputeStatistics("min", Fastest)->UseRealTime();
BENCHMARK(X87Multiply)->ComputeStatistics("min", Fastest)->UseRealTime();
BENCHMARK(X87Divide)->ComputeStatistics("min", Fastest)->UseRealTime();
BENCHMARK(X87DivideToDouble)->ComputeStatistics("min", Fastest)->UseRealTime();
BENCHMARK(X87Compare)->ComputeStatistics("min", Fastest)->UseRealTime();

}  // namespace
