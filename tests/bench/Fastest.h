// The statistic that the benchmark tables use: the fastest repetition, since other work on the
// machine only ever adds time.
#pragma once

#include <algorithm>
#include <vector>

inline double Fastest(const std::vector<double>& times) {
  return *std::min_element(times.begin(), times.end());
}
