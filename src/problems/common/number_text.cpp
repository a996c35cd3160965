/*
 * Writes doubles as text. shortest_real_text takes the shortest round-trip digits from scientific
 * to_chars and lays them out either positionally or in exponent form. answer_number_text chooses
 * among whole-number text, a real's whole part, and an 8-place rounding for answer lines.
 */
#include "problems/common/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace xingya::problems {

namespace {

// Positional text is kept for decimal exponents in [kMinPositional, kMaxPositional).
constexpr int kMinPositional = -4;
constexpr int kMaxPositional = 16;
constexpr int kAnswerPlaces = 8;

// Large enough for any double in fixed notation with 8 places (309 digits before the point).
constexpr std::size_t kBufferSize = 400;

std::string non_finite_text(double v) {
  if (std::isnan(v)) return "nan";
  return v < 0 ? "-inf" : "inf";
}

std::string exponent_text(int exponent) {
  std::string digits = std::to_string(std::abs(exponent));
  // Pads to two exponent digits: 5 gives "+05", and -12 gives "-12".
  if (digits.size() < 2) digits.insert(0, "0");
  return (exponent < 0 ? "-" : "+") + digits;
}

// digits holds the significant digits without point or sign. For example, "125" with exponent 1
// gives whole_len 2 and "12.5"; with exponent -3 it gives "0.00125"; and "2" with exponent 0 pads
// to "2.0".
std::string positional_text(const std::string& digits, int exponent) {
  if (exponent < 0) return "0." + std::string(-exponent - 1, '0') + digits;
  const std::size_t whole_len = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= whole_len)
    return digits + std::string(whole_len - digits.size(), '0') + ".0";
  return digits.substr(0, whole_len) + "." + digits.substr(whole_len);
}

// Exact decimal text of a double with a fixed number of places, rounded from its binary value.
std::string fixed_text(double v, int places) {
  char buf[kBufferSize];
  const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, places);
  return std::string(buf, res.ptr);
}

double round_to_places(double v, int places) {
  const std::string text = fixed_text(v, places);
  double out = 0.0;
  // Reading the rounded text back gives the double nearest to it, so 1.0/3 becomes the double
  // nearest 0.33333333.
  std::from_chars(text.data(), text.data() + text.size(), out);
  return out;
}

std::string whole_part_text(double v) {
  const double whole = std::trunc(v);
  if (whole == 0.0) return "0";  // no "-0"
  return fixed_text(whole, 0);
}

}  // namespace

std::string shortest_real_text(double v) {
  if (!std::isfinite(v)) return non_finite_text(v);
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  const std::string_view sci(buf, res.ptr);  // e.g. -1.25e+16

  const std::size_t e_pos = sci.find('e');
  const bool negative = sci.front() == '-';
  std::string digits;
  for (char c : sci.substr(negative ? 1 : 0, e_pos - (negative ? 1 : 0))) {
    if (c != '.') digits.push_back(c);
  }
  int exponent = 0;
  std::string_view exp_text = sci.substr(e_pos + 1);
  // from_chars for int accepts a leading '-' but not '+', so the plus is dropped first.
  if (exp_text.front() == '+') exp_text.remove_prefix(1);
  std::from_chars(exp_text.data(), exp_text.data() + exp_text.size(), exponent);

  std::string body;
  if (exponent < kMinPositional || exponent >= kMaxPositional) {
    body = digits.substr(0, 1);
    if (digits.size() > 1) body += "." + digits.substr(1);
    body += "e" + exponent_text(exponent);
  } else {
    body = positional_text(digits, exponent);
  }
  return negative ? "-" + body : body;
}

std::string answer_number_text(const Value& v) {
  if (!v.is_real) return std::to_string(v.integer);
  if (!std::isfinite(v.real)) return non_finite_text(v.real);
  const std::string text = shortest_real_text(v.real);
  // A trailing 0 comes from a positional whole value such as "2.0", or from an exponent ending in
  // 0, as in 1e-10, whose whole part is "0".
  if (text.back() == '0') return whole_part_text(v.real);
  return shortest_real_text(round_to_places(v.real, kAnswerPlaces));
}

}  // namespace xingya::problems
