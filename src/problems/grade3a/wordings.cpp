/*
 * Builds two wordings the shared forms lack: a division with remainder built on two_operand_pair,
 * and a comparison of two quotients. Each captures its numbers and renders the question and answer
 * when called with a form context.
 */
#include "problems/grade3a/wordings.h"

#include <string>

namespace xingya::problems::grade3a {
namespace {

std::string num(std::int64_t n) { return std::to_string(n); }

}  // namespace

Wording ellipsis_remainder_division(std::int64_t dividend, std::int64_t divisor) {
  return [=](const FormContext& context) {
    // 47 ÷ 5 gives "9...2".
    const std::string result = num(dividend / divisor) + "..." + num(dividend % divisor);
    ProblemPair pair = two_operand_pair(dividend, kDivide, divisor, result, context);
    // Only a plain question ends in the blank after "=".
    if (pair.question.ends_with(' ')) pair.question.pop_back();
    return pair;
  };
}

Wording quotient_comparison(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
  return [=](const FormContext&) {
    const std::string left = num(a) + std::string(kDivide) + num(b);
    const std::string right = num(c) + std::string(kDivide) + num(d);
    const std::int64_t first = a / b, second = c / d;
    // Integer division is enough here because the comparison blocks keep only exact divisions.
    const char* sign = first > second ? " > " : first < second ? " < " : " = ";
    return ProblemPair{left + " 〇 " + right, left + sign + right};
  };
}

}  // namespace xingya::problems::grade3a
