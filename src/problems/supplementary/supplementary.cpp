/*
 * Registers the supplementary window's six families into the given registry by calling each
 * family's register function in turn, so every family's entries are added after those of the
 * family called before it.
 */
#include "problems/supplementary/supplementary.h"

#include "problems/supplementary/decimals.h"
#include "problems/supplementary/fill_ins.h"
#include "problems/supplementary/lengths.h"
#include "problems/supplementary/money.h"
#include "problems/supplementary/twenty_four.h"
#include "problems/supplementary/two_digit.h"

namespace xingya::problems {

void register_supplementary(Registry& registry) {
  // One line per family of the window, in button order.
  supplementary::register_two_digit(registry);
  supplementary::register_fill_ins(registry);
  supplementary::register_decimals(registry);
  supplementary::register_twenty_four(registry);
  supplementary::register_lengths(registry);
  supplementary::register_money(registry);
}

}  // namespace xingya::problems
