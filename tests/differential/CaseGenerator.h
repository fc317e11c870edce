// Random and adversarial conversion cases with their exactly computed answers (from MPFR).
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "tests/differential/ConversionCase.h"

// The seed of the cases when none is given: every run checks the same cases, and a failure
// reproduces without looking for it.
inline constexpr std::uint64_t DifferentialSeed = 20261214;

// Texts of every shape: short and long digit strings, exact midpoints between neighbouring
// extended values and texts just beside them, values at the edges of the range, denormals.
std::vector<ReadingCase> MakeReadingCases(std::mt19937_64& random, int count);

// Random extended values over the whole normal range, and random doubles.
std::vector<WritingCase> MakeWritingCases(std::mt19937_64& random, int count);
