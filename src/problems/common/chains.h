#pragma once

#include <cstdint>
#include <optional>

#include "problems/common/type_entry.h"

namespace xingya::problems {

// The chain blocks the within-10, within-20, within-100 and within-1000 families share: three
// numbers, each drawn from `low` (the operand floor of "除 '0'" when unset) up to `limit`, and
// every step of the chain between 0 and `limit`, not only its value.
struct ChainBounds {
  std::optional<std::int64_t> low;
  std::int64_t limit = 10;
};

// Where a family departs from that: operands up to `high` (`limit` when unset), and its own
// forms for the accepted chain.
struct ChainShape {
  std::optional<std::int64_t> high;
  Wording (*words)(std::int64_t, std::string_view, std::int64_t, std::string_view, std::int64_t,
                   std::int64_t) = three_operand;
};

Block chain_addition(ChainBounds bounds, ChainShape shape = {});     // a + b + c
Block chain_subtraction(ChainBounds bounds, ChainShape shape = {});  // a - b - c
Block add_then_subtract(ChainBounds bounds, ChainShape shape = {});  // a + b - c
Block subtract_then_add(ChainBounds bounds, ChainShape shape = {});  // a - b + c

}  // namespace xingya::problems
