#pragma once

#include <cstdint>
#include <string>

#include "problems/common/registry.h"

namespace xingya::problems::supplementary {

// The three one-decimal types below 10: comparison, sums and differences, and their mix.
// Numbers are held as whole tenths, so every test and result is exact.
void register_decimals(Registry& registry);

// "3.7" for 37 tenths; an operand always shows its decimal.
std::string tenths_text(std::int64_t tenths);
// A result: "6" for 60 tenths, "7.3" for 73.
std::string result_text(std::int64_t tenths);

}  // namespace xingya::problems::supplementary
