#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace xingya::problems {

// The refusal of a range value that cannot be used (and of a draw that cannot be finished);
// the caller shows it in an "错误提示" box before any workbook is opened.
inline constexpr std::string_view kInputError = "输入错误，请重新输入！";

// The largest bound a range type takes unless its entry says otherwise: four digits, as wide
// as the supplementary entries, and every type draws a page at it at once. A type whose draws
// stay cheap and short beyond it sets its own.
inline constexpr std::int64_t kRangeMaximum = 9999;

// A typed range value read as a whole number: decimal digits of any script (the full-width
// "２０" a Chinese input method types reads as 20; leading zeros allowed, as in "08"), an
// optional "+" before them, white space around them ignored. Empty text, a "-", any other
// character, or a number far beyond every bound gives nothing.
std::optional<std::int64_t> parse_range_value(std::string_view text);

// The pieces it reads a value with, for a range type with rules of its own: a decimal digit's
// value (any script), and the white space that may stand around a value.
std::optional<int> decimal_digit_value(char32_t ch);
bool is_white_space(char32_t ch);

}  // namespace xingya::problems
