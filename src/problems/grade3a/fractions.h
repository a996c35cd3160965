#pragma once

#include <cstdint>
#include <string_view>

#include "problems/common/problem_pair.h"
#include "problems/common/registry.h"

namespace xingya::problems::grade3a {

// Fractions within 10 on the fraction sheet. A problem is one cell of three lines: the
// numerators, the bars with the sign, the denominators. Results are never reduced.

inline constexpr std::string_view kFractionBar = "——";

// a/c against b/d: the question shows "〇" between the bars, the answer the sign.
ProblemPair fraction_comparison_pair(std::int64_t a, std::int64_t b, std::int64_t c,
                                     std::int64_t d);
// a/c + b/c or a/c - b/c (op "+" or "-"), its answer x/c with x = a + b or a - b.
ProblemPair fraction_sum_pair(std::int64_t a, std::string_view op, std::int64_t b, std::int64_t c);

// The three fraction types, then the three gram and kilogram types, in button order.
void register_fractions_and_grams(Registry& registry);

}  // namespace xingya::problems::grade3a
