#pragma once

#include "problems/common/registry.h"

namespace xingya::problems::grade3b {

// The eight 下册 types of exact division by a one-digit number followed by a multiplication
// (a ÷ b x c) or combined with an addition or a subtraction (a ÷ b + c, c - a ÷ b, ...).
// Their mixed-sheet variants are made from these same entries once they are switched on.
void register_division(Registry& registry);

}  // namespace xingya::problems::grade3b
