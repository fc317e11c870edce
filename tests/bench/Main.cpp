// Runs the benchmarks in the floating-point setting that the program itself runs in.
#include <benchmark/benchmark.h>

#include "calc/FloatEnvironment.h"

int main(int argc, char** argv) {
  SetArithmeticEnvironment();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
