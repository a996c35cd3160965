#pragma once

// Pieces every 下册 type is built from: operand ranges and selectors that pick a pass's blocks.
// A mixture of two types has no variants (fixed_type's VariantForms::None).

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "problems/common/type_entry.h"

namespace xingya::problems::grade3b {

using Draw = std::optional<Wording>;

// A closed range of whole numbers, or of its multiples of step (the whole tens 100..990).
struct Span {
  std::int64_t lo = 0;
  std::int64_t hi = 0;
  std::int64_t step = 1;

  std::int64_t pick(Random& random) const {
    return step == 1 ? random.uniform(lo, hi) : random.stepped(lo, hi + 1, step);
  }
};

inline constexpr Span kOneDigit{2, 9};            // a one-digit factor or divisor
inline constexpr Span kTwoDigit{10, 99};          // any two-digit number
inline constexpr Span kThreeDigit{100, 999};      // any three-digit number
inline constexpr Span kWholeTens{10, 90, 10};     // 10, 20, ..., 90
inline constexpr Span kWholeTens3{100, 990, 10};  // 100, 110, ..., 990

// The selector bits that run the given blocks (by their place in the entry).
constexpr std::uint64_t blocks(std::initializer_list<int> places) {
  std::uint64_t mask = 0;
  for (int place : places) mask |= std::uint64_t{1} << place;
  return mask;
}

// Draws s from 1 to n at the start of a pass; s = 1 runs `first`, any other s runs `other`. The
// weights choose which blocks are tried, not which problems are kept.
Selector one_in(std::int64_t n, std::uint64_t first, std::uint64_t other);

// One pass of a type with `first_blocks` blocks chosen by `first`, then one of a type chosen by
// `second`, as a mixture runs them: each makes its own draw, and the second's blocks follow.
Selector one_then_other(Selector first, std::size_t first_blocks, Selector second);

}  // namespace xingya::problems::grade3b
