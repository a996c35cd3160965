#pragma once

#include "problems/common/registry.h"

namespace xingya::problems::grade3a {

// The fourteen division types of the 三年级上册 tab: exact division by a 1-digit number (whole
// tens and hundreds, 2-, 3- and mixed-digit dividends, quotients with a 0), division with
// remainder, chained exact division and the comparison of two quotients.
void register_division(Registry& registry);

}  // namespace xingya::problems::grade3a
