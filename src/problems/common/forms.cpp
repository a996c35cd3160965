#include "problems/common/forms.h"

namespace xingya::problems {
namespace {

std::string num(std::int64_t n) { return std::to_string(n); }

std::string cat(std::initializer_list<std::string_view> pieces) {
  std::string out;
  for (auto piece : pieces) out.append(piece);
  return out;
}

ProblemPair two_plain(const std::string& a, std::string_view op, const std::string& b,
                      const std::string& x) {
  std::string question = cat({a, " ", op, " ", b, " = "});
  return {question, question + x};
}

// 填空 form k: 1 blanks B, 2 blanks A.
ProblemPair two_blank(int k, const std::string& a, std::string_view op, const std::string& b,
                      const std::string& x) {
  if (k == 1) {
    return {cat({a, " ", op, " ", kBlank, " = ", x}), cat({a, " ", op, " ( ", b, " ) = ", x})};
  }
  return {cat({kBlank, " ", op, " ", b, " = ", x}), cat({"( ", a, " ) ", op, " ", b, " = ", x})};
}

ProblemPair three_plain(const std::string& a, std::string_view op1, const std::string& b,
                        std::string_view op2, const std::string& c, const std::string& x) {
  std::string shown = cat({a, " ", op1, " ", b, " ", op2, " ", c, " ="});
  return {shown, shown + " " + x};
}

// 填空 form k: 1 blanks C, 2 blanks B, 3 blanks A.
ProblemPair three_blank(int k, std::int64_t a, std::string_view op1, std::int64_t b,
                        std::string_view op2, std::int64_t c, const std::string& x) {
  const std::string as = num(a), bs = num(b), cs = num(c);
  const std::string blank(kBlank);
  auto line = [&](const std::string& first, const std::string& second, const std::string& third) {
    return cat({first, " ", op1, " ", second, " ", op2, " ", third, " = ", x});
  };
  switch (k) {
    case 1:
      return {line(as, bs, blank), line(as, bs, filled(c))};
    case 2:
      return {line(as, blank, cs), line(as, filled(b), cs)};
    default:
      return {line(blank, bs, cs), line(filled(a), bs, cs)};
  }
}

}  // namespace

std::string filled(std::int64_t n) { return "( " + num(n) + " )"; }

ProblemPair two_operand_pair(std::int64_t a, std::string_view op, std::int64_t b, std::int64_t x,
                             const FormContext& context) {
  return two_operand_pair(a, op, b, num(x), context);
}

ProblemPair two_operand_pair(std::int64_t a, std::string_view op, std::int64_t b,
                             std::string_view result, const FormContext& context) {
  const std::string as = num(a), bs = num(b);
  return two_operand_pair(std::string_view(as), op, std::string_view(bs), result, context);
}

ProblemPair two_operand_pair(std::string_view a, std::string_view op, std::string_view b,
                             std::string_view result, const FormContext& context) {
  const std::string as(a), bs(b), xs(result);
  switch (context.mode) {
    case TextMode::Tiankong:
      return two_blank(static_cast<int>(context.random.uniform(1, 2)), as, op, bs, xs);
    case TextMode::SuanshiTiankong: {
      const auto k = static_cast<int>(context.random.uniform(1, 3));
      if (k == 3) return two_plain(as, op, bs, xs);
      return two_blank(k, as, op, bs, xs);
    }
    case TextMode::TianYunsuanfu:
      return {cat({as, "  ", bs, " = ", xs}), two_plain(as, op, bs, xs).answer};
    case TextMode::Plain:
      break;
  }
  return two_plain(as, op, bs, xs);
}

ProblemPair three_operand_pair(std::int64_t a, std::string_view op1, std::int64_t b,
                               std::string_view op2, std::int64_t c, std::int64_t x,
                               const FormContext& context) {
  const std::string as = num(a), bs = num(b), cs = num(c), xs = num(x);
  switch (context.mode) {
    case TextMode::Tiankong:
      return three_blank(static_cast<int>(context.random.uniform(1, 3)), a, op1, b, op2, c, xs);
    case TextMode::SuanshiTiankong: {
      const auto k = static_cast<int>(context.random.uniform(1, 4));
      if (k == 4) return three_plain(as, op1, bs, op2, cs, xs);
      return three_blank(k, a, op1, b, op2, c, xs);
    }
    case TextMode::TianYunsuanfu: {
      const auto k = context.random.uniform(1, 2);
      std::string question;
      if (context.difficulty == OperatorDifficulty::High) {
        question = cat({as, "  ", bs, "  ", cs, " = ", xs});
      } else if (k == 1) {
        question = cat({as, "  ", bs, " ", op2, " ", cs, " = ", xs});
      } else {
        question = cat({as, " ", op1, " ", bs, "  ", cs, " = ", xs});
      }
      return {question, three_plain(as, op1, bs, op2, cs, xs).answer};
    }
    case TextMode::Plain:
      break;
  }
  return three_plain(as, op1, bs, op2, cs, xs);
}

Wording two_operand(std::int64_t a, std::string_view op, std::int64_t b, std::int64_t x) {
  return [=](const FormContext& context) { return two_operand_pair(a, op, b, x, context); };
}

Wording three_operand(std::int64_t a, std::string_view op1, std::int64_t b, std::string_view op2,
                      std::int64_t c, std::int64_t x) {
  return
      [=](const FormContext& context) { return three_operand_pair(a, op1, b, op2, c, x, context); };
}

}  // namespace xingya::problems
