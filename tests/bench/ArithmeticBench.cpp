// Benchmarks of the extended arithmetic: each operation on a fixed set of operands of the sizes a
// calculator meets, and the x87 doing the same where there is one, as the yardstick.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "calc/ExtendedArithmetic.h"
#include "tests/bench/Fastest.h"
#include "tests/bench/PairTiming.h"

namespace {

using Pairs = std::vector<std::pair<Extended, Extended>>;

const Pairs& Operands() {
  static const Pairs pairs = [] {
    auto extended = [](const OperandFields& fields) {
      return Extended::FromFields(fields.negative, fields.exponentField, fields.significand);
    };
    Pairs made;
    for (const auto& [a, b] : OperandFieldPairs()) made.emplace_back(extended(a), extended(b));
    return made;
  }();
  return pairs;
}

template <typename Operation>
void RunOverPairs(benchmark::State& state, Operation operation) {
  TimeOverPairs(state, Operands(), operation);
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
