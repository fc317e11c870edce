// The cost of a round button's hover change after the first: the main window built from the real
// compiled description on the platform double, the pointer going on and off the minimise button.
// The first change of each picture decodes it; every later one rewinds it and copies it into a
// new bitmap, which is what is timed.
#include <benchmark/benchmark.h>

#include "app/Zyrafkowo.h"
#include "calc/FloatEnvironment.h"
#include "tests/bench/Fastest.h"
#include "tests/unit/app/FakePlatform.h"
#include "ui/Application.h"

namespace {

void HoverChange(benchmark::State& state) {
  FakePlatform platform;
  TApplication application(platform);
  application.RestoreFloatingPoint = SetArithmeticEnvironment;
  application.CreateForm(Zyrafkowo);
  TWindowEvents& events = *platform.events;
  // The minimise button's centre, and a point on the picture beside the buttons.
  const int buttonX = Zyrafkowo->PkMini->Left() + Zyrafkowo->PkMini->Width() / 2;
  const int buttonY = Zyrafkowo->PkMini->Top() + Zyrafkowo->PkMini->Height() / 2;
  const int awayX = Zyrafkowo->PkMini->Left() - 20;
  events.MouseMove(buttonX, buttonY);
  events.MouseMove(awayX, buttonY);
  bool onButton = false;
  for (auto _ : state) {
    onButton = !onButton;
    events.MouseMove(onButton ? buttonX : awayX, buttonY);
  }
  if (!platform.errorBoxes.empty()) state.SkipWithError(platform.errorBoxes.front().c_str());
  Zyrafkowo = nullptr;
}
BENCHMARK(HoverChange)
    ->UseRealTime()
    ->ComputeStatistics("min", Fastest)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
