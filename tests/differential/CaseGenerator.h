// Random and adversarial conversion cases with their exactly computed answers (from MPFR).
#pragma once

#include <random>
#include <vector>

#include "tests/differential/ConversionCase.h"

// Texts of every shape: short and long digit strings, exact midpoints between neighbouring
// extended values and texts just beside them, values at the edges of the range, denormals.
std::vector<ReadingCase> MakeReadingCases(std::mt19937_64& random, int count);

// Random extended values over the whole normal range, and random doubles.
std::vector<WritingCase> MakeWritingCases(std::mt19937_64& random, int count);
