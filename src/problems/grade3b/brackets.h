#pragma once

#include "problems/common/registry.h"

namespace xingya::problems::grade3b {

// The seventeen bracketed types at the end of the 下册 tab: a sum or difference divided by a
// one-digit number and a number divided by a one-digit sum or difference, a sum or difference
// times a number, and a − (b ± c) and a ÷ (b x c). Their mixed-sheet variants are made from
// these same entries once they are switched on.
void register_brackets(Registry& registry);

}  // namespace xingya::problems::grade3b
