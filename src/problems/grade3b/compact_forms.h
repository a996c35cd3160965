#pragma once

// The compact problem lines of the 下册 tab: no blank around an operator, a bracket or "=",
// except inside a blank "(   )", around a filled-in number "( 7 )" and in the gap a left-out
// operator leaves. Brackets stay in every text mode, so a blank inside one nests.

#include <array>
#include <cstdint>
#include <string_view>

#include "problems/common/forms.h"

namespace xingya::problems::grade3b {

// Where a line's three numbers, two operators and brackets stand, and what its modes leave.
struct CompactShape {
  // 'N' the next number, 'O' the next operator, any other character as it stands: "(NON)ON"
  // is (a+b)÷c, "NO(NON)" is a÷(b+c).
  std::string_view pattern = "NONON";
  // What stands in the place of a left-out operator: one or two blanks.
  std::string_view gap = "  ";
  // The plain question spaced ("a ÷ b x c =") while every other line stays compact.
  bool spaced_plain = false;
  // 填运算符 draws which operator to leave out also under "运算符难度：高", where it picks nothing.
  bool operator_draw_always = false;
};

// One accepted problem: numbers and operators in writing order, and the result.
struct CompactLine {
  std::array<std::int64_t, 3> numbers{};
  std::array<std::string_view, 2> operators{};
  std::int64_t result = 0;
};

// The line in the context's text mode: plain question ending in "=", 填空 (draw 1..3 blanks the
// last, middle or first number written), 算式+填空 (draw 1..4, 4 the plain pair), 填运算符 (低
// leaves out the first or the second operator written, 高 both). The answer is the full line
// with its result, a filled blank shown as "( n )".
ProblemPair compact_pair(const CompactShape& shape, const CompactLine& line,
                         const FormContext& context);

// The same, deferred until the frame keeps the problem. The shape's pattern and the operators
// must outlive the wording (string literals and the operator constants do).
Wording compact(CompactShape shape, CompactLine line);

}  // namespace xingya::problems::grade3b
