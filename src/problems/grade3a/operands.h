#pragma once

#include <cstdint>
#include <initializer_list>

#include "problems/common/type_entry.h"

namespace xingya::problems::grade3a {

// A many-digit operand's draw: lo, lo + step, ... up to hi, each equally likely.
struct NumberRange {
  std::int64_t lo;
  std::int64_t hi;
  std::int64_t step = 1;
};

inline constexpr NumberRange kTwoDigit{10, 99};
inline constexpr NumberRange kThreeDigit{100, 999};
inline constexpr NumberRange kWholeTens{10, 90, 10};
inline constexpr NumberRange kWholeHundreds{100, 900, 100};

std::int64_t draw_in(Random& random, NumberRange range);

// Every 1-digit factor and divisor: 0 and 1 never occur.
std::int64_t draw_one_digit(Random& random);

// A selector that runs one block per pass: it draws 1..n for each n in turn, and the draws,
// read as the digits of a mixed-radix number, give the block's index (for {2, 2}: the size draw
// picks the pair of blocks, the order draw the block within it).
Selector one_block_by(std::initializer_list<std::int64_t> draws);

}  // namespace xingya::problems::grade3a
