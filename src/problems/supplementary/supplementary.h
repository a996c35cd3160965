#pragma once

#include "problems/common/registry.h"

namespace xingya::problems {

// Every type of the supplementary window (补充练习), in button order.
void register_supplementary(Registry& registry);

}  // namespace xingya::problems
