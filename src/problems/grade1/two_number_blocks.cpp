/*
 * Builds two-number blocks from operand draws and a keep test, along with the digit helpers that
 * serve as keep tests.
 */
#include "problems/grade1/two_number_blocks.h"

#include <utility>

namespace xingya::problems::grade1 {
namespace {

std::int64_t value_of(const OperandDraw& d, Random& random) {
  return d.step * random.uniform(d.lo, d.hi);
}

}  // namespace

Block two_number_block(OperandDraw a_draw, OperandDraw b_draw, std::string_view op, PairTest keep,
                       Shown shown) {
  const bool plus = op == kPlus;
  return [=, keep = std::move(keep)](BlockContext& c) -> std::optional<Wording> {
    const auto a = value_of(a_draw, c.random);
    const auto b = value_of(b_draw, c.random);
    // A pair that fails `keep` yields nullopt; each call draws only once.
    if (!keep(a, b)) return std::nullopt;
    const auto x = plus ? a + b : a - b;
    // x is computed in drawn order, so for addition showing b first keeps the sum: 45 + 3 is shown
    // as 3 + 45 = 48.
    if (shown == Shown::SecondFirst) return two_operand(b, op, a, x);
    return two_operand(a, op, b, x);
  };
}

std::int64_t ones(std::int64_t n) { return n % 10; }

// Drops the last digit until one remains: 47 gives 4, 100 gives 10 and then 1.
std::int64_t tens(std::int64_t n) {
  while (n >= 10) n /= 10;
  return n;
}

PairTest carries_within(std::int64_t limit) {
  return
      [limit](std::int64_t a, std::int64_t b) { return ones(a) + ones(b) >= 10 && a + b <= limit; };
}

// Example: 23 - 7 borrows because 3 < 7 and 16 > 0.
bool borrows(std::int64_t a, std::int64_t b) { return ones(a) < ones(b) && a - b > 0; }

}  // namespace xingya::problems::grade1
