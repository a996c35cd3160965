/*
 * Makes the four three-number chain blocks. Each block is a closure holding its bounds and shape
 * by value. When called, it draws three operands from the context's random source and tests the
 * chain's steps against the limit. It then returns either nullopt, rejecting the draw, or a
 * deferred Wording of the accepted chain. The Wording is built through shape.words.
 */
#include "problems/common/chains.h"

namespace xingya::problems {
namespace {

struct Three {
  std::int64_t a, b, c;
};

// low falls back to context.floor and high to bounds.limit. With bounds {unset, 20} and an empty
// shape, all three operands come from floor..20. Nothing here checks that low does not exceed
// high.
Three draw_three(BlockContext& context, const ChainBounds& bounds, const ChainShape& shape) {
  const std::int64_t low = bounds.low.value_or(context.floor);
  const std::int64_t high = shape.high.value_or(bounds.limit);
  const auto a = context.random.uniform(low, high);
  const auto b = context.random.uniform(low, high);
  const auto c = context.random.uniform(low, high);
  return {a, b, c};
}

// The lower test is 0, not `low`. A step below the operand floor is still accepted, so 9 - 4 - 5 =
// 0 passes even when low is 1.
bool within(std::int64_t x, const ChainBounds& bounds) { return x >= 0 && x <= bounds.limit; }

}  // namespace

// Only the final sum is tested. With non-negative operands, a + b never exceeds a + b + c. Within
// 20, 8 + 9 + 6 = 23 is refused.
Block chain_addition(ChainBounds bounds, ChainShape shape) {
  return [bounds, shape](BlockContext& context) -> std::optional<Wording> {
    const auto [a, b, c] = draw_three(context, bounds, shape);
    if (!within(a + b + c, bounds)) return std::nullopt;
    return shape.words(a, kPlus, b, kPlus, c, a + b + c);
  };
}

// Only the end is tested. With non-negative operands, a - b lies between a - b - c and a, so it is
// in range whenever both of those are. 9 - 3 - 4 = 2 passes; 5 - 3 - 4 = -2 is refused.
Block chain_subtraction(ChainBounds bounds, ChainShape shape) {
  return [bounds, shape](BlockContext& context) -> std::optional<Wording> {
    const auto [a, b, c] = draw_three(context, bounds, shape);
    if (!within(a - b - c, bounds)) return std::nullopt;
    return shape.words(a, kMinus, b, kMinus, c, a - b - c);
  };
}

// 15 + 10 - 8 is refused within 20: the sum on the way is too big.
Block add_then_subtract(ChainBounds bounds, ChainShape shape) {
  return [bounds, shape](BlockContext& context) -> std::optional<Wording> {
    const auto [a, b, c] = draw_three(context, bounds, shape);
    if (!within(a + b, bounds) || !within(a + b - c, bounds)) return std::nullopt;
    return shape.words(a, kPlus, b, kMinus, c, a + b - c);
  };
}

// No negative step: 3 - 5 + 9 is refused.
Block subtract_then_add(ChainBounds bounds, ChainShape shape) {
  return [bounds, shape](BlockContext& context) -> std::optional<Wording> {
    const auto [a, b, c] = draw_three(context, bounds, shape);
    if (!within(a - b, bounds) || !within(a - b + c, bounds)) return std::nullopt;
    return shape.words(a, kMinus, b, kPlus, c, a - b + c);
  };
}

}  // namespace xingya::problems
