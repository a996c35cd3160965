#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "problems/common/options.h"
#include "problems/common/problem_pair.h"
#include "problems/common/random.h"

namespace xingya::problems {

// Operator characters of every problem text: ASCII "+", "-", lowercase "x", and U+00F7.
inline constexpr std::string_view kPlus = "+";
inline constexpr std::string_view kMinus = "-";
inline constexpr std::string_view kTimes = "x";
inline constexpr std::string_view kDivide = "÷";

// The blank of a fill-in question: brackets round three spaces.
inline constexpr std::string_view kBlank = "(   )";

// Joins a quotient to its remainder: six U+2022 bullets.
inline constexpr std::string_view kRemainderMark = "••••••";

// What wording a problem needs besides its numbers. A form may draw (which number is blank,
// which operator is removed), and draws only once the problem is sure to be kept.
struct FormContext {
  TextMode mode;
  OperatorDifficulty difficulty;
  Random& random;
};

// Puts one accepted draw into words in the context's text mode.
using Wording = std::function<ProblemPair(const FormContext&)>;

// "( 7 )": the answer's filled blank.
std::string filled(std::int64_t n);

// The default two-operand forms: plain "A op B = ", 填空 (draw 1..2), 算式+填空 (draw 1..3)
// and 填运算符 (no draw; the operator leaves two spaces).
ProblemPair two_operand_pair(std::int64_t a, std::string_view op, std::int64_t b, std::int64_t x,
                             const FormContext& context);
// The same forms with a result that is not one number, such as a quotient and remainder "3...2".
ProblemPair two_operand_pair(std::int64_t a, std::string_view op, std::int64_t b,
                             std::string_view result, const FormContext& context);
// The same forms with operands as text too, such as one-decimal numbers "3.7".
ProblemPair two_operand_pair(std::string_view a, std::string_view op, std::string_view b,
                             std::string_view result, const FormContext& context);

// The default three-operand forms: plain "A op1 B op2 C =", 填空 (draw 1..3), 算式+填空
// (draw 1..4) and 填运算符 (draw 1..2 whatever the difficulty; 低 removes the first operator
// on 1 and the second on 2, 高 removes both).
ProblemPair three_operand_pair(std::int64_t a, std::string_view op1, std::int64_t b,
                               std::string_view op2, std::int64_t c, std::int64_t x,
                               const FormContext& context);

// The compact chain forms: the default three-operand forms with the same draws, but only the
// plain question keeps its blanks around the operators and "="; every other line has none there
// ("123+456-(   )=100"), and a removed operator leaves one blank.
ProblemPair compact_chain_pair(std::int64_t a, std::string_view op1, std::int64_t b,
                               std::string_view op2, std::int64_t c, std::int64_t x,
                               const FormContext& context);

// The plain question of a remainder division: "13÷5=  ••••••  " shows where the quotient and
// remainder go, "13÷5=" leaves that to the child.
enum class RemainderQuestion { Marked, Bare };

// The remainder forms of a ÷ b = q remainder r, with no blank around "÷" or "=": answer
// "13÷5=2••••••3"; 填空 (draw 1..3) blanks b, a or both (whose answer reads "(x)÷(x)=..."),
// 算式+填空 (draw 1..4) gives the plain question on 4, 填运算符 "13  5=2••••••3".
ProblemPair remainder_pair(std::int64_t a, std::int64_t b, std::int64_t q, std::int64_t r,
                           RemainderQuestion plain_question, const FormContext& context);

// The same forms as deferred wordings, for a block to hand back once its test passes.
Wording two_operand(std::int64_t a, std::string_view op, std::int64_t b, std::int64_t x);
Wording three_operand(std::int64_t a, std::string_view op1, std::int64_t b, std::string_view op2,
                      std::int64_t c, std::int64_t x);
Wording compact_chain(std::int64_t a, std::string_view op1, std::int64_t b, std::string_view op2,
                      std::int64_t c, std::int64_t x);
Wording bullet_remainder_division(std::int64_t a, std::int64_t b, std::int64_t q, std::int64_t r,
                                  RemainderQuestion plain_question);

}  // namespace xingya::problems
