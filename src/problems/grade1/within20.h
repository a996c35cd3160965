#pragma once

#include "problems/common/registry.h"

namespace xingya::problems::grade1 {

// The thirteen within-20 types of the 一年级 tab: addition and subtraction by carry and borrow
// class, free addition and subtraction within 20, and the three-number chains. Only the free
// types and the chains read "除 '0'"; the carry and borrow classes have fixed lower bounds.
void register_within20(Registry& registry);

}  // namespace xingya::problems::grade1
