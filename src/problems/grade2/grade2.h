#pragma once

#include "problems/common/registry.h"

namespace xingya::problems::grade2 {

// The 二年级 tab: the multiplication table (facts, remainders, chains, with addition and
// subtraction), the three-number chains within 1000, and the two quiz-only table variants.
void register_grade2(Registry& registry);

}  // namespace xingya::problems::grade2
