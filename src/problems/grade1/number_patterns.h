#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "problems/common/problem_pair.h"
#include "problems/common/random.h"
#include "problems/common/registry.h"

namespace xingya::problems::grade1 {

// 按规律填数字: a run of 3 to 5 neighbouring terms of one of four sequences up to 100 (steps 1,
// 2, 5 and 10), ascending or descending, with one or two terms left blank.
inline constexpr std::string_view kNumberPatternTitle = "按规律填数字(四种规律)";

// One item: the terms joined by "、", blanks shown as "(   )"; the answer fills them as "( n )".
// Every attempt draws the sequence and both ends anew, so the steps come out about 36 % 1,
// 10 % 2, 22 % 5 and 32 % 10.
ProblemPair number_pattern_pair(Random& random);

std::vector<ProblemPair> draw_number_patterns(std::size_t count, Random& random);

// The type 按规律填数字 (anguilvtianshuzi) on the three-column sheet; it reads no text mode and
// has no mixed-sheet form.
void register_number_patterns(Registry& registry);

}  // namespace xingya::problems::grade1
