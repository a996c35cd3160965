#pragma once

#include <cstdint>
#include <string_view>

#include "problems/common/forms.h"

namespace xingya::problems::grade3a {

// The compact chain forms are the common compact_chain() (forms.h).

// A division with remainder in the default two-operand forms, the result written "3...2", and
// the plain question ending at "=".
Wording ellipsis_remainder_division(std::int64_t dividend, std::int64_t divisor);

// Two exact divisions compared: "a÷b 〇 c÷d", the answer with ">", "<" or "=" for the circle.
// No text mode changes it.
Wording quotient_comparison(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d);

}  // namespace xingya::problems::grade3a
