#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "problems/common/options.h"
#include "problems/common/problem_pair.h"
#include "problems/common/random.h"
#include "problems/common/registry.h"

namespace xingya::problems::grade1 {

// 按大小排列: five numbers of a typed range, to be written in ascending order.
inline constexpr std::string_view kOrderingTitle = "按大小排列";
inline constexpr std::size_t kOrderingNumbers = 5;
inline constexpr std::string_view kOrderingKeyA = "number_a_andaxiaopailie";
inline constexpr std::string_view kOrderingKeyB = "number_b_andaxiaopailie";
inline constexpr std::string_view kOrderingPresetA = "1";
inline constexpr std::string_view kOrderingPresetB = "100";

// The line under the numbers, on which the child writes them in order.
inline constexpr std::string_view kOrderingGuide = "     <    <    <    <   ";

struct OrderingRange {
  std::int64_t low = 0;
  std::int64_t high = 0;
};

// One entry text as typed: at most three characters, a decimal integer with blanks around it
// and a sign allowed; its digits read as every range value's do (the full-width "２０" is 20).
std::optional<std::int64_t> read_ordering_value(std::string_view text);

// The two entry texts as typed. Accepted when each reads as read_ordering_value() says, and
// high - low >= 4, so the range holds five distinct numbers. Otherwise nothing: the caller
// refuses with kInputError.
std::optional<OrderingRange> read_ordering_range(std::string_view low_text,
                                                 std::string_view high_text);
// The same, from the range values of an option set.
std::optional<OrderingRange> read_ordering_range(const Options& options);

// One item: the five distinct numbers in drawing order joined by "、", a line feed and the
// guide line; the answer keeps the first line and lists them ascending, joined by " < ".
// Throws std::invalid_argument for a range that read_ordering_range() refuses.
ProblemPair ordering_pair(const OrderingRange& range, Random& random);

std::vector<ProblemPair> draw_ordering(const OrderingRange& range, std::size_t count,
                                       Random& random);

// The type 按大小排列 (andaxiaopailie) on the ordering form of the three-column sheet, with its
// two range values read as above; it reads no text mode and has no mixed-sheet form.
void register_ordering(Registry& registry);

}  // namespace xingya::problems::grade1
