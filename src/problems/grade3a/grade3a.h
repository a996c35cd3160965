#pragma once

#include "problems/common/registry.h"

namespace xingya::problems::grade3a {

// The types of the 三年级上册 tab, in button order.
void register_grade3a(Registry& registry);

}  // namespace xingya::problems::grade3a
