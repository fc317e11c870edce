// The yardstick for the extended arithmetic: the x87 on the same operands, natively.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "tests/bench/Fastest.h"
#include "tests/bench/PairTiming.h"

namespace {

using Pairs = std::vector<std::pair<long double, long double>>;

// The same operands as the extended arithmetic's benchmarks, as x87 values.
const Pairs& Operands() {
  static const Pairs pairs = [] {
    auto x87 = [](const OperandFields& fields) {
      const auto signAndExponent =
          static_cast<std::uint16_t>(fields.exponentField | (fields.negative ? 0x8000 : 0));
      long double result = 0;
      std::memcpy(&result, &fields.significand, sizeof fields.significand);
      std::memcpy(reinterpret_cast<unsigned char*>(&result) + sizeof fields.significand,
                  &signAndExponent, sizeof signAndExponent);
      return result;
    };
    Pairs made;
    for (const auto& [a, b] : OperandFieldPairs()) made.emplace_back(x87(a), x87(b));
    return made;
  }();
  return pairs;
}

template <typename Operation>
void RunOverPairs(benchmark::State& state, Operation operation) {
  TimeOverPairs(state, Operands(), operation);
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
