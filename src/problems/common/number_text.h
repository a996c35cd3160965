#pragma once

#include <string>

#include "problems/common/expression.h"

namespace xingya::problems {

// The shortest decimal text that reads back as the same double. Positional for decimal exponents
// from -4 to 15, with ".0" on whole values (2.0, 0.0001); exponent form with a sign and at least
// two exponent digits otherwise (1e-05, 1.5e+16). Non-finite values read inf, -inf, nan.
std::string shortest_real_text(double v);

// The answer text of a value. Whole-typed values are written as whole numbers. For a real, when
// its shortest text ends with the digit 0 the answer is its whole part (6÷3 gives 2); otherwise it
// is the value rounded to 8 decimal places in the shortest text (7÷2 gives 3.5, 1÷3 gives
// 0.33333333).
std::string answer_number_text(const Value& v);

}  // namespace xingya::problems
