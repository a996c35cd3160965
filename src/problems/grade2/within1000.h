#pragma once

#include "problems/common/registry.h"

namespace xingya::problems::grade2 {

// The seventeen addition and subtraction types within 1000 and 10000 of the 二年级 tab: whole
// hundreds, the six carry and borrow classes with a two-digit and with a three-digit second
// number and their two mixes, and whole hundreds and thousands without and with carrying. All
// bounds are fixed; none reads "除 '0'".
void register_within1000(Registry& registry);

}  // namespace xingya::problems::grade2
