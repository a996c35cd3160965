#pragma once

#include "problems/common/registry.h"

namespace xingya::problems::grade1 {

// The ten within-100 types of the 一年级 tab: two-digit plus or minus one- and two-digit numbers
// with carrying and borrowing and their mix, free addition and subtraction, and the chains of
// numbers from 10 to 100. All bounds are fixed; none reads "除 '0'".
void register_within100(Registry& registry);

}  // namespace xingya::problems::grade1
