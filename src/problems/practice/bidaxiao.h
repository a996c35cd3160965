#pragma once

#include "problems/common/registry.h"

namespace xingya::problems {

// 比大小, the toolbar's number comparison: two whole numbers from 1 to the typed range
// (number_a_bidaxiao) with a circle between them; the answer puts >, < or = in its place. One
// form in every text mode, no tab button, and the single variant super_bidaxiao.
void register_bidaxiao(Registry& registry);

}  // namespace xingya::problems
