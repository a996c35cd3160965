#pragma once

// Reads the problem lines of the 二年级 table types back into numbers and builds, independently
// of the forms code, every question/answer pair a text mode may write for them.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "problems/common/expression.h"
#include "problems/common/options.h"
#include "problems/common/problem_pair.h"

namespace xingya::problems::testing {

inline const std::string kDiv = "÷";
inline const std::string kBullets = "••••••";

// An answer line: the operands and operators as printed, the result after "=", and for a
// remainder line the remainder after the bullets.
struct Line {
  std::vector<std::int64_t> operands;
  std::vector<std::string> operators;
  std::int64_t shown = 0;
  std::optional<std::int64_t> remainder;
  bool well_formed = false;
};

inline Line read_line(const std::string& text) {
  Line out;
  std::size_t i = 0;
  bool after_equals = false, expect_number = true;
  auto number = [&](std::int64_t& into) {
    std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == start || i - start > 9) return false;
    into = std::stoll(text.substr(start, i - start));
    return true;
  };
  while (i < text.size()) {
    const char ch = text[i];
    if (!after_equals && expect_number && text.compare(i, 3, "(x)") == 0) {
      out.operands.push_back(0);  // a blank the answer does not fill
      i += 3;
      expect_number = false;
    } else if (ch == ' ' || ch == '(' || ch == ')') {
      ++i;
    } else if (!after_equals && expect_number) {
      if (!number(out.operands.emplace_back())) return out;
      expect_number = false;
    } else if (after_equals) {
      if (!number(out.shown)) return out;
      if (text.compare(i, kBullets.size(), kBullets) == 0) {
        i += kBullets.size();
        if (!number(out.remainder.emplace())) return out;
      }
      out.well_formed = i == text.size();
      return out;
    } else if (ch == '=') {
      after_equals = true;
      ++i;
    } else {
      for (const std::string& op : {std::string("+"), std::string("-"), std::string("x"), kDiv}) {
        if (text.compare(i, op.size(), op) == 0) {
          out.operators.push_back(op);
          i += op.size();
          expect_number = true;
          break;
        }
      }
      if (!expect_number) return out;
    }
  }
  return out;
}

// The line's operations worked out by the program's evaluator equal its result.
inline bool adds_up(const Line& l) {
  std::string expression = std::to_string(l.operands.at(0));
  for (std::size_t k = 0; k < l.operators.size(); ++k) {
    expression += " " + l.operators[k] + " " + std::to_string(l.operands.at(k + 1));
  }
  const EvalResult value = evaluate_expression(expression);
  return value.ok() && value.value().equals_whole(l.shown);
}

// How a family spaces its lines: blanks around operators and "=" (default forms) or none
// (compact chain and remainder forms), and what a removed operator leaves.
struct Style {
  std::string around;
  std::string gap;
};
inline const Style kSpaced{" ", "  "};
inline const Style kCompact{"", " "};

using Pairs = std::set<std::pair<std::string, std::string>>;

// Every pair the mode may write for a two- or three-number line (not a remainder line).
inline Pairs expected_pairs(const Line& l, TextMode mode, OperatorDifficulty difficulty,
                            const Style& s) {
  std::vector<std::string> n;
  for (auto v : l.operands) n.push_back(std::to_string(v));
  const std::string x = std::to_string(l.shown);
  const std::string& w = s.around;
  auto line = [&](const std::vector<std::string>& shown) {
    std::string out = shown[0];
    for (std::size_t k = 0; k < l.operators.size(); ++k) {
      out += w + l.operators[k] + w + shown[k + 1];
    }
    return out + w + "=" + w + x;
  };
  const bool three = n.size() == 3;
  std::string plain_question = n[0];
  for (std::size_t k = 0; k < l.operators.size(); ++k) {
    plain_question += " " + l.operators[k] + " " + n[k + 1];
  }
  plain_question += three ? " =" : " = ";
  const std::string plain_answer = line(n);

  Pairs blanks;
  for (std::size_t k = 0; k < n.size(); ++k) {
    auto question = n, answer = n;
    question[k] = "(   )";
    answer[k] = "( " + n[k] + " )";
    blanks.insert({line(question), line(answer)});
  }
  Pairs removed;
  auto without = [&](std::vector<bool> gone) {
    std::string out = n[0];
    for (std::size_t k = 0; k < l.operators.size(); ++k) {
      out += gone[k] ? s.gap + n[k + 1] : w + l.operators[k] + w + n[k + 1];
    }
    return out + w + "=" + w + x;
  };
  if (!three || difficulty == OperatorDifficulty::High) {
    removed.insert({without({true, true}), plain_answer});
  } else {
    removed.insert({without({true, false}), plain_answer});
    removed.insert({without({false, true}), plain_answer});
  }

  switch (mode) {
    case TextMode::Plain:
      return {{plain_question, plain_answer}};
    case TextMode::Tiankong:
      return blanks;
    case TextMode::SuanshiTiankong:
      blanks.insert({plain_question, plain_answer});
      return blanks;
    case TextMode::TianYunsuanfu:
      return removed;
  }
  return {};
}

// Every pair the mode may write for a remainder line a ÷ b = q ...... r.
inline Pairs expected_remainder_pairs(const Line& l, TextMode mode, bool marked) {
  const std::string a = std::to_string(l.operands.at(0)), b = std::to_string(l.operands.at(1));
  const std::string tail = "=" + std::to_string(l.shown) + kBullets + std::to_string(*l.remainder);
  const std::string answer = a + kDiv + b + tail;
  const std::string question = a + kDiv + b + (marked ? "=  " + kBullets + "  " : "=");
  Pairs blanks = {{a + kDiv + "(   )" + tail, a + kDiv + "( " + b + " )" + tail},
                  {"(   )" + kDiv + b + tail, "( " + a + " )" + kDiv + b + tail},
                  {"(   )" + kDiv + "(   )" + tail, "(x)" + kDiv + "(x)" + tail}};
  switch (mode) {
    case TextMode::Plain:
      return {{question, answer}};
    case TextMode::Tiankong:
      return blanks;
    case TextMode::SuanshiTiankong:
      blanks.insert({question, answer});
      return blanks;
    case TextMode::TianYunsuanfu:
      return {{a + "  " + b + tail, answer}};
  }
  return {};
}

}  // namespace xingya::problems::testing
