#pragma once

#include "problems/common/registry.h"

namespace xingya::problems::grade3b {

// Every type of the 下册 tab, in button order: standard sheets, but 千米和吨的换算 writes a
// three-column sheet.
void register_grade3b(Registry& registry);

}  // namespace xingya::problems::grade3b
