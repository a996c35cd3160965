#include "problems/grade3a/wordings.h"

#include <string>

namespace xingya::problems::grade3a {
namespace {

std::string num(std::int64_t n) { return std::to_string(n); }

std::string compact(const std::string& a, std::string_view op1, const std::string& b,
                    std::string_view op2, const std::string& c, const std::string& x) {
  std::string line = a;
  line.append(op1).append(b).append(op2).append(c).append("=").append(x);
  return line;
}

// 填空 form k: 1 blanks c, 2 blanks b, 3 blanks a.
ProblemPair chain_blank(int k, std::int64_t a, std::string_view op1, std::int64_t b,
                        std::string_view op2, std::int64_t c, const std::string& x) {
  const std::string blank(kBlank);
  switch (k) {
    case 1:
      return {compact(num(a), op1, num(b), op2, blank, x),
              compact(num(a), op1, num(b), op2, filled(c), x)};
    case 2:
      return {compact(num(a), op1, blank, op2, num(c), x),
              compact(num(a), op1, filled(b), op2, num(c), x)};
    default:
      return {compact(blank, op1, num(b), op2, num(c), x),
              compact(filled(a), op1, num(b), op2, num(c), x)};
  }
}

}  // namespace

ProblemPair compact_chain_pair(std::int64_t a, std::string_view op1, std::int64_t b,
                               std::string_view op2, std::int64_t c, std::int64_t x,
                               const FormContext& context) {
  const std::string as = num(a), bs = num(b), cs = num(c), xs = num(x);
  const std::string answer = compact(as, op1, bs, op2, cs, xs);
  std::string plain = as;
  plain.append(" ").append(op1).append(" ").append(bs).append(" ").append(op2);
  plain.append(" ").append(cs).append(" =");
  switch (context.mode) {
    case TextMode::Tiankong:
      return chain_blank(static_cast<int>(context.random.uniform(1, 3)), a, op1, b, op2, c, xs);
    case TextMode::SuanshiTiankong: {
      const auto k = static_cast<int>(context.random.uniform(1, 4));
      if (k == 4) return {plain, answer};
      return chain_blank(k, a, op1, b, op2, c, xs);
    }
    case TextMode::TianYunsuanfu: {
      const auto k = context.random.uniform(1, 2);
      if (context.difficulty == OperatorDifficulty::High) {
        return {compact(as, " ", bs, " ", cs, xs), answer};
      }
      return {k == 1 ? compact(as, " ", bs, op2, cs, xs) : compact(as, op1, bs, " ", cs, xs),
              answer};
    }
    case TextMode::Plain:
      break;
  }
  return {plain, answer};
}

Wording compact_chain(std::int64_t a, std::string_view op1, std::int64_t b, std::string_view op2,
                      std::int64_t c, std::int64_t x) {
  return
      [=](const FormContext& context) { return compact_chain_pair(a, op1, b, op2, c, x, context); };
}

Wording remainder_division(std::int64_t dividend, std::int64_t divisor) {
  return [=](const FormContext& context) {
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
    const char* sign = first > second ? " > " : first < second ? " < " : " = ";
    return ProblemPair{left + " 〇 " + right, left + sign + right};
  };
}

}  // namespace xingya::problems::grade3a
