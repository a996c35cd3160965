/*
 * Builds three-number chain blocks. Each block draws a, b and c independently from one range. It
 * refuses the draw unless every intermediate value and the result lie between 0 and the limit, and
 * words a kept chain with three_operand.
 */
#include "problems/grade1/chains.h"

namespace xingya::problems::grade1 {
namespace {

struct Three {
  std::int64_t a, b, c;
};

Three draw_three(BlockContext& context, const ChainBounds& bounds) {
  // An unset low falls back to the context floor, so the chain follows the "除 '0'" setting.
  const std::int64_t low = bounds.low.value_or(context.floor);
  const auto a = context.random.uniform(low, bounds.limit);
  const auto b = context.random.uniform(low, bounds.limit);
  const auto c = context.random.uniform(low, bounds.limit);
  return {a, b, c};
}

// within tests 0..limit, not low, so a result of 0 is kept even when the floor is 1.
bool within(std::int64_t x, const ChainBounds& bounds) { return x >= 0 && x <= bounds.limit; }

}  // namespace

Block chain_addition(ChainBounds bounds) {
  return [bounds](BlockContext& context) -> std::optional<Wording> {
    const auto [a, b, c] = draw_three(context, bounds);
    // Only the total is tested: with draws of 0 or more, the partial sum a + b cannot exceed a + b
    // + c.
    if (!within(a + b + c, bounds)) return std::nullopt;
    return three_operand(a, kPlus, b, kPlus, c, a + b + c);
  };
}

Block chain_subtraction(ChainBounds bounds) {
  return [bounds](BlockContext& context) -> std::optional<Wording> {
    const auto [a, b, c] = draw_three(context, bounds);
    // With c of 0 or more, a - b - c at or above 0 already implies a - b at or above 0.
    if (!within(a - b - c, bounds)) return std::nullopt;
    return three_operand(a, kMinus, b, kMinus, c, a - b - c);
  };
}

// 15 + 10 - 8 is refused within 20: the sum on the way is too big.
Block add_then_subtract(ChainBounds bounds) {
  return [bounds](BlockContext& context) -> std::optional<Wording> {
    const auto [a, b, c] = draw_three(context, bounds);
    // The partial sum is tested too: 15 + 10 - 8 = 17 fits within 20, but 15 + 10 = 25 does not.
    if (!within(a + b, bounds) || !within(a + b - c, bounds)) return std::nullopt;
    return three_operand(a, kPlus, b, kMinus, c, a + b - c);
  };
}

// No negative step: 3 - 5 + 9 is refused.
Block subtract_then_add(ChainBounds bounds) {
  return [bounds](BlockContext& context) -> std::optional<Wording> {
    const auto [a, b, c] = draw_three(context, bounds);
    // a - b is tested first, so 3 - 5 + 9 = 7 is refused for its negative step.
    if (!within(a - b, bounds) || !within(a - b + c, bounds)) return std::nullopt;
    return three_operand(a, kMinus, b, kPlus, c, a - b + c);
  };
}

}  // namespace xingya::problems::grade1
