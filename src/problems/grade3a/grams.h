#pragma once

#include "problems/common/registry.h"

namespace xingya::problems::grade3a {

// Grams and kilograms on the three-column sheet: conversions (four forms, every draw kept),
// comparisons of one mass in each unit (four forms, kept only within 200 g of each other), and
// a mix whose passes are conversions one time in fifteen. No text mode, no mixed-sheet form.
void register_grams(Registry& registry);

}  // namespace xingya::problems::grade3a
