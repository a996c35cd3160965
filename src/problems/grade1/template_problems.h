#pragma once

#include "problems/common/registry.h"

namespace xingya::problems::grade1 {

// The make-ten, break-ten and level-ten types (凑十法(A), 凑十法(B), 破十法, 平十法), in button
// order. Their pages are copies of a prepared sheet of a workbook in the asset folder; only the
// problems, the title and the header are written into it, so they word every problem plainly,
// whatever the text mode, and carry no answers and no mixed-sheet form. The additions are
// carrying sums of two one-digit numbers (11 to 18), the subtractions take a one-digit number
// from a teen number with a smaller units digit (2 to 9 left).
void register_template_problems(Registry& registry);

}  // namespace xingya::problems::grade1
