#pragma once

#include <cstdint>
#include <string_view>

#include "problems/common/forms.h"

namespace xingya::problems::grade3a {

// The compact chain "{a}op{b}op{c}={x}": only the plain question is spaced ("a op b op c =");
// 填空 blanks c, b or a (draw 1..3), 算式+填空 adds the plain form as 4, and 填运算符 draws 1..2
// (whatever the difficulty) and leaves one blank per removed operator: the first or the second
// under 低, both under 高.
ProblemPair compact_chain_pair(std::int64_t a, std::string_view op1, std::int64_t b,
                               std::string_view op2, std::int64_t c, std::int64_t x,
                               const FormContext& context);
Wording compact_chain(std::int64_t a, std::string_view op1, std::int64_t b, std::string_view op2,
                      std::int64_t c, std::int64_t x);

// A division with remainder in the default two-operand forms, the result written "3...2", and
// the plain question ending at "=".
Wording remainder_division(std::int64_t dividend, std::int64_t divisor);

// Two exact divisions compared: "a÷b 〇 c÷d", the answer with ">", "<" or "=" for the circle.
// No text mode changes it.
Wording quotient_comparison(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d);

}  // namespace xingya::problems::grade3a
