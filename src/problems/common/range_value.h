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

// The steps it reads a value with, for a range type with rules of its own: the text without the
// Unicode white space around it, and decimal digits of any script alone read as a whole number
// (nothing for no digits, any other character, or a number far beyond every bound).
std::u32string_view trim_white_space(std::u32string_view text);
std::optional<std::int64_t> read_digits(std::u32string_view digits);

}  // namespace xingya::problems
