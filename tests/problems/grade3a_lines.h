#pragma once

// Reads the third-grade product and quotient lines back into numbers, so the tests check what
// is printed: every answer by the expression evaluator, every question as its answer put into
// the mode's form.

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>

#include "problems/common/expression.h"
#include "problems/common/options.h"
#include "problems/common/problem_pair.h"

namespace xingya::problems::testing::grade3a_lines {

inline const std::string kFilledNumber = R"((\( )?(\d+)( \))?)";

// One operand as printed, and whether the answer filled it into a blank.
struct Shown {
  std::int64_t value = 0;
  bool filled = false;
};

inline Shown shown(const std::smatch& m, int at) { return {std::stoll(m[at + 1]), m[at].matched}; }

// Both brackets of a filled blank, or neither.
inline bool balanced(const std::smatch& m, std::initializer_list<int> at) {
  for (int i : at) {
    if (m[i].matched != m[i + 2].matched) return false;
  }
  return true;
}

// A spaced two-operand answer "p op q = r": r is a number, or "q...r" for a remainder.
struct TwoOperandLine {
  Shown p, q;
  std::string op;
  std::string result;
};

inline std::optional<TwoOperandLine> read_two_operand(const std::string& answer) {
  static const std::regex kForm("^" + kFilledNumber + " (x|÷) " + kFilledNumber +
                                R"( = (\d+|\d+\.\.\.\d+)$)");
  std::smatch m;
  if (!std::regex_match(answer, m, kForm) || !balanced(m, {1, 5})) return std::nullopt;
  return TwoOperandLine{shown(m, 1), shown(m, 5), m[4], m[8]};
}

// A compact chain answer "a op b op c=x".
struct ChainLine {
  Shown a, b, c;
  std::string op;
  std::int64_t result = 0;
};

inline std::optional<ChainLine> read_chain(const std::string& answer) {
  static const std::regex kForm("^" + kFilledNumber + "(x|÷)" + kFilledNumber + "(x|÷)" +
                                kFilledNumber + R"(=(\d+)$)");
  std::smatch m;
  if (!std::regex_match(answer, m, kForm) || m[4] != m[8] || !balanced(m, {1, 5, 9})) {
    return std::nullopt;
  }
  return ChainLine{shown(m, 1), shown(m, 5), shown(m, 9), m[4], std::stoll(m[12])};
}

inline int filled_count(std::initializer_list<Shown> operands) {
  int n = 0;
  for (const Shown& s : operands) n += s.filled ? 1 : 0;
  return n;
}

// Whether a filled blank is what the mode asks for: 填空 always one, plain and 填运算符 none.
inline bool blanks_fit(int filled, TextMode mode) {
  switch (mode) {
    case TextMode::Tiankong:
      return filled == 1;
    case TextMode::SuanshiTiankong:
      return filled <= 1;
    default:
      return filled == 0;
  }
}

// The question a spaced two-operand answer has in its mode; the plain question of an exact
// product or quotient ends in a blank, that of a remainder at "=".
inline std::string two_operand_question(const TwoOperandLine& l, TextMode mode, bool plain_blank) {
  const std::string p = std::to_string(l.p.value), q = std::to_string(l.q.value);
  if (mode == TextMode::TianYunsuanfu) return p + "  " + q + " = " + l.result;
  if (l.p.filled) return "(   ) " + l.op + " " + q + " = " + l.result;
  if (l.q.filled) return p + " " + l.op + " (   ) = " + l.result;
  return p + " " + l.op + " " + q + (plain_blank ? " = " : " =");
}

// The questions a compact chain answer may have in its mode and difficulty.
inline std::vector<std::string> chain_questions(const ChainLine& l, TextMode mode,
                                                OperatorDifficulty difficulty) {
  const std::string a = std::to_string(l.a.value), b = std::to_string(l.b.value),
                    c = std::to_string(l.c.value), x = "=" + std::to_string(l.result);
  if (mode == TextMode::TianYunsuanfu) {
    if (difficulty == OperatorDifficulty::High) return {a + " " + b + " " + c + x};
    return {a + " " + b + l.op + c + x, a + l.op + b + " " + c + x};
  }
  auto shown_or_blank = [](const Shown& s) {
    return s.filled ? std::string("(   )") : std::to_string(s.value);
  };
  if (filled_count({l.a, l.b, l.c}) == 1) {
    return {shown_or_blank(l.a) + l.op + shown_or_blank(l.b) + l.op + shown_or_blank(l.c) + x};
  }
  return {a + " " + l.op + " " + b + " " + l.op + " " + c + " ="};
}

// The evaluator's value of "p op q" is exactly the whole number r.
inline bool evaluates_to(const std::string& expression, std::int64_t r) {
  const EvalResult value = evaluate_expression(expression);
  return value.ok() && value.value().equals_whole(r);
}

}  // namespace xingya::problems::testing::grade3a_lines
