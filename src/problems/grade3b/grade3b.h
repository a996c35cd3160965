#pragma once

#include "problems/common/registry.h"

namespace xingya::problems::grade3b {

// Every type of the 下册 tab that writes standard sheets, in button order.
void register_grade3b(Registry& registry);

}  // namespace xingya::problems::grade3b
