#pragma once

// Reads problem lines back into numbers, so tests check what is printed, not how it was made.

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "problems/common/options.h"

namespace xingya::problems::testing {

// An answer line of + and - such as "( 3 ) + 4 - 2 = 5".
struct AnswerLine {
  std::vector<std::int64_t> operands;
  std::vector<std::string> operators;
  std::int64_t shown = 0;  // the number after "="
  bool well_formed = false;

  // The shown operations worked out from left to right.
  std::int64_t value() const {
    std::int64_t v = operands.at(0);
    for (std::size_t i = 0; i < operators.size(); ++i) {
      v = operators[i] == "+" ? v + operands.at(i + 1) : v - operands.at(i + 1);
    }
    return v;
  }
};

inline AnswerLine read_answer(std::string line) {
  for (char& ch : line) {
    if (ch == '(' || ch == ')') ch = ' ';
  }
  std::istringstream in(line);
  AnswerLine out;
  std::string token;
  bool expect_number = true, after_equals = false;
  while (in >> token) {
    if (expect_number) {
      if (token.find_first_not_of("0123456789") != std::string::npos) return out;
      (after_equals ? out.shown : out.operands.emplace_back()) = std::stoll(token);
      if (after_equals) {
        out.well_formed = !(in >> token);
        return out;
      }
      expect_number = false;
    } else if (token == "=") {
      after_equals = expect_number = true;
    } else if (token == "+" || token == "-") {
      out.operators.push_back(token);
      expect_number = true;
    } else {
      return out;
    }
  }
  return out;
}

inline std::string replaced(std::string text, const std::string& from, const std::string& to,
                            std::size_t at) {
  return text.replace(at, from.size(), to);
}

// Whether a question is its answer line put into the given text mode's form: the plain question
// ("... = " for two operands, "... =" for three), one blank where the answer has a filled
// bracket, or the answer with its operator(s) removed (two spaces in their place).
inline bool question_fits(const std::string& question, const std::string& answer, TextMode mode,
                          OperatorDifficulty difficulty) {
  const AnswerLine line = read_answer(answer);
  const std::string result = std::to_string(line.shown);
  const bool three = line.operands.size() == 3;
  const std::string plain = answer.substr(0, answer.size() - result.size() - (three ? 1 : 0));
  const bool is_plain = question == plain && answer.find('(') == std::string::npos;

  auto is_blank_form = [&] {
    const auto open = answer.find("( ");
    if (open == std::string::npos) return false;
    const auto close = answer.find(" )", open);
    return question == answer.substr(0, open) + "(   )" + answer.substr(close + 2);
  };
  auto is_operator_form = [&] {
    std::vector<std::size_t> at;
    for (auto p = answer.find(' ', 0); p != std::string::npos; p = answer.find(' ', p + 1)) {
      if (p + 2 < answer.size() && (answer[p + 1] == '+' || answer[p + 1] == '-') &&
          answer[p + 2] == ' ') {
        at.push_back(p);
      }
    }
    if (!three || difficulty == OperatorDifficulty::High) {
      std::string all = answer;
      for (auto it = at.rbegin(); it != at.rend(); ++it) all = replaced(all, " + ", "  ", *it);
      return question == all;
    }
    for (std::size_t p : at) {
      if (question == replaced(answer, " + ", "  ", p)) return true;
    }
    return false;
  };

  switch (mode) {
    case TextMode::Plain:
      return is_plain;
    case TextMode::Tiankong:
      return is_blank_form();
    case TextMode::SuanshiTiankong:
      return is_plain || is_blank_form();
    case TextMode::TianYunsuanfu:
      return answer.find('(') == std::string::npos && is_operator_form();
  }
  return false;
}

}  // namespace xingya::problems::testing
