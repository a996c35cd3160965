/*
 * Checks a written sum or difference column by column, units first, against a carry or borrow
 * pattern. in_carry_class adds the bound that the result lies in 0..999 and checks only the lowest
 * `tested` columns.
 */
#include "problems/grade2/within1000_columns.h"

namespace xingya::problems::grade2 {

bool columns_follow(std::int64_t a, Operation op, std::int64_t b, std::span<const Column> columns) {
  const bool add = op == Operation::Add;
  std::int64_t handed_on = 0;
  for (const Column expected : columns) {
    // For 47 + 38, the units give 7 + 8 = 15, which crosses, and the tens give 4 + 3 + 1 = 8,
    // which stays.
    const std::int64_t digits = add ? a % 10 + b % 10 + handed_on : a % 10 - b % 10 - handed_on;
    const bool crosses = add ? digits >= 10 : digits < 0;
    if (crosses != (expected == Column::Crosses)) return false;
    handed_on = crosses ? 1 : 0;
    a /= 10;
    b /= 10;
  }
  return true;
}

bool in_carry_class(const CarryClass& carry_class, std::int64_t a, std::int64_t b,
                    std::size_t tested) {
  constexpr std::int64_t kLimit = 1000;
  const std::int64_t result = carry_class.op == Operation::Add ? a + b : a - b;
  return result >= 0 && result < kLimit &&
         columns_follow(a, carry_class.op, b, std::span(carry_class.columns).first(tested));
}

}  // namespace xingya::problems::grade2
