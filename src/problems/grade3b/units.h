#pragma once

#include "problems/common/registry.h"

namespace xingya::problems::grade3b {

// 千米和吨的换算 on the three-column sheet: a fixed rotation of kilometres to metres, metres to
// kilometres, tonnes to kilograms and kilograms to tonnes, in whole thousands. No text mode, no
// mixed-sheet form.
void register_units(Registry& registry);

}  // namespace xingya::problems::grade3b
