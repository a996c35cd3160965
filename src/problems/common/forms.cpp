/*
 * Turns an accepted draw into a question line and an answer line in the text mode a FormContext
 * asks for. Each public *_pair function switches on the mode: plain, 填空 (a number replaced by the
 * blank), 算式+填空 (either of these) or 填运算符 (operators removed). It draws from context.random only
 * to choose among forms. The lines are assembled from string pieces with cat. The Wording
 * factories capture the numbers by value and postpone that choice until a context is given.
 */
#include "problems/common/forms.h"

namespace xingya::problems {
namespace {

std::string num(std::int64_t n) { return std::to_string(n); }

std::string cat(std::initializer_list<std::string_view> pieces) {
  std::string out;
  for (auto piece : pieces) out.append(piece);
  return out;
}

// The question ends with a blank after "=", so the answer is simply the question with the result
// appended: "3 + 4 = 7".
ProblemPair two_plain(const std::string& a, std::string_view op, const std::string& b,
                      const std::string& x) {
  std::string question = cat({a, " ", op, " ", b, " = "});
  return {question, question + x};
}

// 填空 form k: 1 blanks B, 2 blanks A.
ProblemPair two_blank(int k, const std::string& a, std::string_view op, const std::string& b,
                      const std::string& x) {
  // Both lines already show the result; the answer puts the hidden number inside "( )". Any k
  // other than 1 blanks A.
  if (k == 1) {
    return {cat({a, " ", op, " ", kBlank, " = ", x}), cat({a, " ", op, " ( ", b, " ) = ", x})};
  }
  return {cat({kBlank, " ", op, " ", b, " = ", x}), cat({"( ", a, " ) ", op, " ", b, " = ", x})};
}

// The default three-operand lines put a blank around every operator and "="; the compact chain
// lines put none there. Where an operator is removed, `gap` stands in its place.
struct Spacing {
  std::string_view around;
  std::string_view gap;
};
// The two-space gap keeps one blank on each side of the removed operator: "12  5 + 3 = 20".
constexpr Spacing kSpaced{" ", "  "};
// Compact lines read "12 5+3=20" when the first operator is removed.
constexpr Spacing kCompact{"", " "};

// The plain question is spaced in both styles; the answer follows the style.
ProblemPair three_plain(const std::string& a, std::string_view op1, const std::string& b,
                        std::string_view op2, const std::string& c, const std::string& x,
                        Spacing s = kSpaced) {
  // The question uses single spaces and ends in " =" with no trailing blank, unlike two_plain. The
  // answer, such as compact "4+5-2=7", is therefore not the question plus x.
  const std::string_view w = s.around;
  return {cat({a, " ", op1, " ", b, " ", op2, " ", c, " ="}),
          cat({a, w, op1, w, b, w, op2, w, c, w, "=", w, x})};
}

// 填空 form k: 1 blanks C, 2 blanks B, 3 blanks A.
ProblemPair three_blank(int k, std::int64_t a, std::string_view op1, std::int64_t b,
                        std::string_view op2, std::int64_t c, const std::string& x,
                        Spacing s = kSpaced) {
  // Question and answer are the same line and differ only in the blanked slot. Any k outside 1..2
  // blanks A.
  const std::string as = num(a), bs = num(b), cs = num(c);
  const std::string blank(kBlank);
  const std::string_view w = s.around;
  auto line = [&](const std::string& first, const std::string& second, const std::string& third) {
    return cat({first, w, op1, w, second, w, op2, w, third, w, "=", w, x});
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

ProblemPair three_operand_spaced(std::int64_t a, std::string_view op1, std::int64_t b,
                                 std::string_view op2, std::int64_t c, std::int64_t x,
                                 const FormContext& context, Spacing s) {
  const std::string as = num(a), bs = num(b), cs = num(c), xs = num(x);
  switch (context.mode) {
    case TextMode::Tiankong:
      // The draw ranges match the switch cases: 1..3 picks the blanked number, and in 算式+填空 a 4
      // picks the plain question.
      return three_blank(static_cast<int>(context.random.uniform(1, 3)), a, op1, b, op2, c, xs, s);
    case TextMode::SuanshiTiankong: {
      const auto k = static_cast<int>(context.random.uniform(1, 4));
      if (k == 4) return three_plain(as, op1, bs, op2, cs, xs, s);
      return three_blank(k, a, op1, b, op2, c, xs, s);
    }
    case TextMode::TianYunsuanfu: {
      // k is drawn even at High difficulty, where it is unused. The random stream therefore
      // advances the same way at either difficulty.
      const auto k = context.random.uniform(1, 2);
      const std::string_view w = s.around, gap = s.gap;
      std::string question;
      if (context.difficulty == OperatorDifficulty::High) {
        question = cat({as, gap, bs, gap, cs, w, "=", w, xs});
      } else if (k == 1) {
        question = cat({as, gap, bs, w, op2, w, cs, w, "=", w, xs});
      } else {
        question = cat({as, w, op1, w, bs, gap, cs, w, "=", w, xs});
      }
      // The answer is the plain answer in the same spacing, so it shows both operators restored.
      return {question, three_plain(as, op1, bs, op2, cs, xs, s).answer};
    }
    case TextMode::Plain:
      break;
  }
  return three_plain(as, op1, bs, op2, cs, xs, s);
}

}  // namespace

std::string filled(std::int64_t n) { return "( " + num(n) + " )"; }

// The overloads narrow step by step to the string_view form: the result becomes text first, then
// the operands. One function builds every mode.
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
      // No draw here: the single operator is replaced by two spaces, as in "7  5 = 12".
      return {cat({as, "  ", bs, " = ", xs}), two_plain(as, op, bs, xs).answer};
    case TextMode::Plain:
      break;
  }
  return two_plain(as, op, bs, xs);
}

ProblemPair three_operand_pair(std::int64_t a, std::string_view op1, std::int64_t b,
                               std::string_view op2, std::int64_t c, std::int64_t x,
                               const FormContext& context) {
  return three_operand_spaced(a, op1, b, op2, c, x, context, kSpaced);
}

ProblemPair compact_chain_pair(std::int64_t a, std::string_view op1, std::int64_t b,
                               std::string_view op2, std::int64_t c, std::int64_t x,
                               const FormContext& context) {
  return three_operand_spaced(a, op1, b, op2, c, x, context, kCompact);
}

// q and r are not computed here; they appear exactly as the caller passes them.
ProblemPair remainder_pair(std::int64_t a, std::int64_t b, std::int64_t q, std::int64_t r,
                           RemainderQuestion plain_question, const FormContext& context) {
  const std::string as = num(a), bs = num(b);
  // tail is shared by the answer and every 填空 line, for example "=2••••••3" for 13÷5.
  const std::string tail = "=" + num(q) + std::string(kRemainderMark) + num(r);
  const std::string answer = cat({as, kDivide, bs, tail});
  const std::string question = plain_question == RemainderQuestion::Marked
                                   ? cat({as, kDivide, bs, "=  ", kRemainderMark, "  "})
                                   : cat({as, kDivide, bs, "="});
  auto blank = [&](int k) -> ProblemPair {
    switch (k) {
      case 1:
        return {cat({as, kDivide, kBlank, tail}), cat({as, kDivide, filled(b), tail})};
      case 2:
        return {cat({kBlank, kDivide, bs, tail}), cat({filled(a), kDivide, bs, tail})};
      default:
        // Both numbers blank: many pairs fit, so the answer names neither.
        return {cat({kBlank, kDivide, kBlank, tail}), cat({"(x)", kDivide, "(x)", tail})};
    }
  };
  switch (context.mode) {
    case TextMode::Tiankong:
      return blank(static_cast<int>(context.random.uniform(1, 3)));
    case TextMode::SuanshiTiankong: {
      const auto k = static_cast<int>(context.random.uniform(1, 4));
      // A 4 gives the plain question, Marked or Bare as the caller chose.
      if (k == 4) return {question, answer};
      return blank(k);
    }
    case TextMode::TianYunsuanfu:
      return {cat({as, "  ", bs, tail}), answer};
    case TextMode::Plain:
      break;
  }
  return {question, answer};
}

// The lambda copies the numbers and the operator view. The characters op points to must outlive
// the Wording, which holds for the kPlus..kDivide constants.
Wording two_operand(std::int64_t a, std::string_view op, std::int64_t b, std::int64_t x) {
  return [=](const FormContext& context) { return two_operand_pair(a, op, b, x, context); };
}

Wording three_operand(std::int64_t a, std::string_view op1, std::int64_t b, std::string_view op2,
                      std::int64_t c, std::int64_t x) {
  return
      [=](const FormContext& context) { return three_operand_pair(a, op1, b, op2, c, x, context); };
}

Wording compact_chain(std::int64_t a, std::string_view op1, std::int64_t b, std::string_view op2,
                      std::int64_t c, std::int64_t x) {
  return
      [=](const FormContext& context) { return compact_chain_pair(a, op1, b, op2, c, x, context); };
}

Wording bullet_remainder_division(std::int64_t a, std::int64_t b, std::int64_t q, std::int64_t r,
                                  RemainderQuestion plain_question) {
  return [=](const FormContext& context) {
    return remainder_pair(a, b, q, r, plain_question, context);
  };
}

}  // namespace xingya::problems
