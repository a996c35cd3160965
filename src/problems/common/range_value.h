#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace xingya::problems {

// The refusal of a range value that cannot be used (and of a draw that cannot be finished);
// the caller shows it in an "错误提示" box before any workbook is opened.
inline constexpr std::string_view kInputError = "输入错误，请重新输入！";

// The largest bound a range dialog takes: its entry is three characters wide.
inline constexpr std::int64_t kRangeMaximum = 999;

// A typed range value read as a whole number: decimal digits only (leading zeros allowed, as
// in "08"), blanks around them ignored. Empty text, a sign, any other character, or a value
// above kRangeMaximum gives nothing.
std::optional<std::int64_t> parse_range_value(std::string_view text);

}  // namespace xingya::problems
