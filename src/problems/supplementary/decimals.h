#pragma once

#include <cstdint>
#include <string>

#include "problems/common/registry.h"

namespace xingya::problems::supplementary {

// The three one-decimal types below 10: comparison, sums and differences, and their mix.
// Numbers are held as whole tenths, so every sum and difference is exact.
void register_decimals(Registry& registry);

// Whether two operands may stand in one comparison: less than 1 apart as their one-decimal
// values subtract in doubles. So a few pairs exactly 1 apart pass (0.4 and 1.4, whose
// difference comes out a little under 1), most (4.5 and 5.5) do not.
bool close_for_comparison(std::int64_t a_tenths, std::int64_t b_tenths);

// "3.7" for 37 tenths; an operand always shows its decimal.
std::string tenths_text(std::int64_t tenths);
// A result: "6" for 60 tenths, "7.3" for 73.
std::string result_text(std::int64_t tenths);

}  // namespace xingya::problems::supplementary
