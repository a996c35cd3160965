#pragma once

#include <cstdint>

#include "problems/common/registry.h"

namespace xingya::problems::grade3a {

// The carry count of a x b (a many-digit, b one digit): the digit products of 10 or more, each
// taken alone, so no carry coming in from the right is added. 25 x 4 is of class 1.
int carry_class(std::int64_t a, std::int64_t b);

// The sixteen product types of the 三年级上册 tab: 2- and 3-digit numbers times a 1-digit number
// by carry class, whole tens and hundreds, a 0 in the lower digits, their mixes, and the chains
// with two 1-digit factors.
void register_multiplication(Registry& registry);

}  // namespace xingya::problems::grade3a
