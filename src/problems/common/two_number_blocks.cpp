/*
 * Builds the two-operand addition and subtraction blocks. Each closure from two_number_block draws
 * a and b, with bounds resolved against the BlockContext on every draw, and computes a + b or a -
 * b. It refuses the pair unless the result lies within its bounds and the optional keep test
 * holds. The other builders only fill TwoNumbers with preset bounds or digit rules and hand it to
 * two_number_block.
 */
#include "problems/common/two_number_blocks.h"

#include <utility>

namespace xingya::problems {
namespace {

std::int64_t value_of(const OperandDraw& d, BlockContext& c) {
  // Bounds are resolved per draw, so a floor or typed range set in the context applies at once;
  // step 10 over 1..9 yields 10..90.
  return d.step * c.random.uniform(d.lo.in(c), d.hi.in(c));
}

}  // namespace

Block two_number_block(TwoNumbers n) {
  const bool plus = n.op == kPlus;
  // The operator string is compared once, when the block is built; any op other than kPlus
  // subtracts.
  return [n = std::move(n), plus](BlockContext& c) -> std::optional<Wording> {
    const auto a = value_of(n.a, c);
    const auto b = value_of(n.b, c);
    const auto x = plus ? a + b : a - b;
    if (x < n.result.low.in(c) || x > n.result.high.in(c)) return std::nullopt;
    if (n.keep && !n.keep(a, b)) return std::nullopt;
    // SecondFirst only changes the printed order; the result x is still computed from a and b as
    // drawn.
    if (n.shown == Shown::SecondFirst) return n.words(b, n.op, a, x);
    return n.words(a, n.op, b, x);
  };
}

std::vector<Block> both_ways(TwoNumbers numbers) {
  TwoNumbers reversed = numbers;
  reversed.shown = Shown::SecondFirst;
  // numbers is copied into reversed before either is moved, so both blocks share the same bounds
  // and keep test.
  return {two_number_block(std::move(numbers)), two_number_block(std::move(reversed))};
}

Block sum_within(OperandDraw each, Bound limit) {
  return two_number_block({.a = each, .b = each, .op = kPlus, .result = {.high = limit}});
}

Block difference_within(OperandDraw each, Bound limit) {
  // The low of 0 refuses any draw with b larger than a, e.g. 3 - 7.
  return two_number_block({.a = each, .b = each, .op = kMinus, .result = {0, limit}});
}

Block carrying_sum_of_two_digits(TwoNumberWords words) {
  // A sum of at least 11 refuses 5 + 5 = 10 but keeps 5 + 6 = 11.
  return two_number_block(
      {.a = {2, 9}, .b = {2, 9}, .op = kPlus, .result = {.low = 11}, .words = words});
}

Block borrowing_teen_difference(TwoNumberWords words) {
  // 13 - 5 = 8 is kept; 13 - 2 = 11 is refused by the high of 9.
  return two_number_block(
      {.a = {11, 18}, .b = {2, 9}, .op = kMinus, .result = {0, 9}, .words = words});
}

TwoNumbers carrying_sum(OperandDraw a, OperandDraw b, std::int64_t limit) {
  return {.a = a,
          .b = b,
          .op = kPlus,
          .result = {.high = limit},
          .keep = [](std::int64_t x, std::int64_t y) { return ones(x) + ones(y) >= 10; }};
}

TwoNumbers borrowing_difference(OperandDraw a, OperandDraw b) {
  return {.a = a,
          .b = b,
          .op = kMinus,
          .result = {.low = 1},
          .keep = [](std::int64_t x, std::int64_t y) { return ones(x) < ones(y); }};
}

std::int64_t ones(std::int64_t n) { return n % 10; }

std::int64_t tens(std::int64_t n) {
  while (n >= 10) n /= 10;
  return n;
}

}  // namespace xingya::problems
