// Writing components as a window description: the root, its properties and its nested components.
#pragma once

#include <string>

#include "core/Component.h"
#include "core/Description.h"

// Each object's published properties in declaration order, those at their default (and empty
// collections) left out,
// then the binary properties it defines, then its nested components in order.
ObjectDescription DescribeComponent(const TComponent& root);
// The binary form of the same.
std::string WriteDescription(const TComponent& root);
