#pragma once

#include "problems/common/registry.h"

namespace xingya::problems::grade1 {

// The first seven types of the 一年级 tab: addition, subtraction and their mix within a typed
// bound N, and the three-number chains within 10. All read "除 '0'".
void register_within10(Registry& registry);

}  // namespace xingya::problems::grade1
