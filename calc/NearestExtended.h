// Exact rounding of a decimal number to the extended type.
#pragma once

#include <optional>
#include <string_view>

#include "calc/Extended.h"

// The extended value nearest to the integer that `digits` spells (no leading zero, not all zero)
// times 10^exponent, a tie going to the even value, denormals included; nothing when that value is
// beyond the largest finite extended value.
std::optional<Extended> NearestExtended(std::string_view digits, long long exponent);
