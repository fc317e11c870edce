// What the benchmarks of the extended arithmetic and of the x87 share: the same operands, drawn as
// the fields of extended values, and the timing of one operation over all of them.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

// An extended value as its fields.
struct OperandFields {
  bool negative;
  std::uint16_t exponentField;
  std::uint64_t significand;  // the integer bit set
};

// 1024 pairs of random signs and significands, magnitudes from 2^-100 to 2^100; the same on every
// run and in both benchmarks.
inline std::vector<std::pair<OperandFields, OperandFields>> OperandFieldPairs() {
  std::mt19937_64 random(20261216);
  auto value = [&random] {
    const auto field = static_cast<std::uint16_t>(16383 - 100 + random() % 201);
    const bool negative = random() % 2 != 0;
    return OperandFields{negative, field, random() | std::uint64_t{1} << 63};
  };
  std::vector<std::pair<OperandFields, OperandFields>> pairs;
  for (int i = 0; i < 1024; ++i) {
    const OperandFields a = value();
    pairs.emplace_back(a, value());
  }
  return pairs;
}

// Times one operation over all pairs, again and again; the counter gives the nanoseconds per
// operation.
template <typename Value, typename Operation>
void TimeOverPairs(benchmark::State& state, const std::vector<std::pair<Value, Value>>& pairs,
                   Operation operation) {
  for (auto _ : state) {
    for (const auto& [a, b] : pairs) benchmark::DoNotOptimize(operation(a, b));
  }
  state.counters["ns_per_operation"] =
      benchmark::Counter(static_cast<double>(state.iterations() * pairs.size()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
