/*
 * Draws many-digit and one-digit operands and builds selectors that run one block per pass.
 */
#include "problems/grade3a/operands.h"

#include <vector>

namespace xingya::problems::grade3a {

std::int64_t draw_in(Random& random, NumberRange range) {
  // hi is inclusive but stepped's bound is not, so one is added. kWholeTens gives 10, 20, ..., 90.
  return random.stepped(range.lo, range.hi + 1, range.step);
}

std::int64_t draw_one_digit(Random& random) { return random.uniform(2, 9); }

Selector one_block_by(std::initializer_list<std::int64_t> draws) {
  return [counts = std::vector<std::int64_t>(draws)](BlockContext& context) {
    std::uint64_t index = 0;
    for (std::int64_t n : counts) {
      // For {2, 2}, draws of 2 then 1 give index 1 x 2 + 0 = 2, and the mask 0b100.
      index = index * static_cast<std::uint64_t>(n) +
              static_cast<std::uint64_t>(context.random.uniform(1, n) - 1);
    }
    return std::uint64_t{1} << index;
  };
}

}  // namespace xingya::problems::grade3a
