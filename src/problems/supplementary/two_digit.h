#pragma once

#include "problems/common/registry.h"

namespace xingya::problems::supplementary {

// The eighteen two-digit types of the supplementary window: sums and differences with whole
// tens within 100, and 2-digit +/- 1- and 2-digit numbers without carrying or borrowing within
// 100 and 50, with carrying or borrowing within 50, each set with its mix. All bounds are fixed;
// none reads "除 '0'"; the mixes have no mixed-sheet form.
void register_two_digit(Registry& registry);

}  // namespace xingya::problems::supplementary
