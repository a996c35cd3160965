#pragma once

#include <cstdint>
#include <optional>

#include "problems/common/type_entry.h"

namespace xingya::problems::grade1 {

// The chain blocks the within-10, within-20 and within-100 families share: three numbers, each
// drawn from `low` (the operand floor of "除 '0'" when unset) up to `limit`, and every step of
// the chain between 0 and `limit`, not only its value.
struct ChainBounds {
  std::optional<std::int64_t> low;
  std::int64_t limit = 10;
};

Block chain_addition(ChainBounds bounds);     // a + b + c
Block chain_subtraction(ChainBounds bounds);  // a - b - c
Block add_then_subtract(ChainBounds bounds);  // a + b - c
Block subtract_then_add(ChainBounds bounds);  // a - b + c

}  // namespace xingya::problems::grade1
