#include "problems/common/range_value.h"

#include <algorithm>
#include <array>

#include "problems/common/utf8.h"

namespace xingya::problems {
namespace {

// The zero of every run of ten decimal digits (Unicode 14, category Nd); a digit's value is
// its distance from the zero of its run.
constexpr std::array<char32_t, 66> kDigitZeros = {
    0x30,    0x660,   0x6F0,   0x7C0,   0x966,   0x9E6,   0xA66,   0xAE6,   0xB66,   0xBE6,
    0xC66,   0xCE6,   0xD66,   0xDE6,   0xE50,   0xED0,   0xF20,   0x1040,  0x1090,  0x17E0,
    0x1810,  0x1946,  0x19D0,  0x1A80,  0x1A90,  0x1B50,  0x1BB0,  0x1C40,  0x1C50,  0xA620,
    0xA8D0,  0xA900,  0xA9D0,  0xA9F0,  0xAA50,  0xABF0,  0xFF10,  0x104A0, 0x10D30, 0x11066,
    0x110F0, 0x11136, 0x111D0, 0x112F0, 0x11450, 0x114D0, 0x11650, 0x116C0, 0x11730, 0x118E0,
    0x11950, 0x11C50, 0x11D50, 0x11DA0, 0x16A60, 0x16AC0, 0x16B50, 0x1D7CE, 0x1D7D8, 0x1D7E2,
    0x1D7EC, 0x1D7F6, 0x1E140, 0x1E2F0, 0x1E950, 0x1FBF0};

// Unicode white space, the ideographic space of a Chinese input method among it.
constexpr std::array<char32_t, 29> kWhiteSpace = {
    0x9,    0xA,    0xB,    0xC,    0xD,    0x1C,   0x1D,   0x1E,   0x1F,   0x20,
    0x85,   0xA0,   0x1680, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006,
    0x2007, 0x2008, 0x2009, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};

// No bound comes near it; stopping here keeps a long run of digits from overflowing.
constexpr std::int64_t kReadLimit = 1'000'000'000'000;

std::optional<int> digit_value(char32_t ch) {
  const auto after = std::upper_bound(kDigitZeros.begin(), kDigitZeros.end(), ch);
  if (after == kDigitZeros.begin()) return std::nullopt;
  const char32_t offset = ch - *(after - 1);
  if (offset > 9) return std::nullopt;
  return static_cast<int>(offset);
}

bool is_white_space(char32_t ch) {
  return std::find(kWhiteSpace.begin(), kWhiteSpace.end(), ch) != kWhiteSpace.end();
}

}  // namespace

std::u32string_view trim_white_space(std::u32string_view text) {
  while (!text.empty() && is_white_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_white_space(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<std::int64_t> read_digits(std::u32string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (const char32_t ch : digits) {
    const auto digit = digit_value(ch);
    if (!digit) return std::nullopt;
    value = value * 10 + *digit;
    if (value > kReadLimit) return std::nullopt;
  }
  return value;
}

std::optional<std::int64_t> parse_range_value(std::string_view text) {
  const auto decoded = decode_utf8(text);
  if (!decoded) return std::nullopt;
  std::u32string_view value = trim_white_space({decoded->data(), decoded->size()});
  if (value.starts_with(U'+')) value.remove_prefix(1);
  return read_digits(value);
}

}  // namespace xingya::problems
