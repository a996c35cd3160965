#include "problems/common/range_value.h"

namespace xingya::problems {

std::optional<std::int64_t> parse_range_value(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  const auto last = text.find_last_not_of(" \t");
  const std::string_view digits = text.substr(first, last - first + 1);
  std::int64_t value = 0;
  for (char ch : digits) {
    if (ch < '0' || ch > '9') return std::nullopt;
    value = value * 10 + (ch - '0');
    if (value > kRangeMaximum) return std::nullopt;  // also keeps long texts from overflowing
  }
  return value;
}

}  // namespace xingya::problems
