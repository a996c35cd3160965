#pragma once

#include <cstdint>
#include <string_view>

#include "problems/common/type_entry.h"

namespace xingya::problems {

// A pair of units a thousand apart (千克 and 克, 千米 and 米, 吨 and 千克). Conversions write the
// number straight before its unit; the gap for a four-digit answer holds five blanks, the gap
// for a one-digit answer three.
struct UnitPair {
  std::string_view large;
  std::string_view small;
};

inline constexpr std::string_view kWideGap = "(     )";
inline constexpr std::string_view kNarrowGap = "(   )";

// The comparison circle the pupil writes the sign into (U+3007).
inline constexpr std::string_view kCompareCircle = "〇";

// A wording that is the same in every text mode: these sheets read none.
Wording fixed_wording(ProblemPair pair);

// "{a}千克 = (     )克", a from 1 to 9; every draw is kept.
Block large_to_small(UnitPair units);
// "{b}克 = (   )千克", b a whole thousand from 1000 to 9000; every draw is kept.
Block small_to_large(UnitPair units);

// ">", "<" or "=" by the true order of two amounts in the same unit.
std::string_view compare_sign(std::int64_t left, std::int64_t right);

}  // namespace xingya::problems
