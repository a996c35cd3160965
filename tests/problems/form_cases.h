#pragma once

// Pinned text forms: a table of what each text mode writes for each of its draws, checked
// against a twin random source of the same seed, so a table pins both the text and the form's
// own draw (count and range).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "problems/common/forms.h"

namespace xingya::problems::test {

using Pairs = std::map<int, ProblemPair>;  // by the form draw; 0 when the mode draws nothing
using Form = std::function<ProblemPair(const FormContext&)>;

struct FormCase {
  const char* name;
  TextMode mode;
  OperatorDifficulty difficulty;
  int draw_hi;  // the form's draw is uniform 1..draw_hi; 0: no draw
  Pairs expected;
};

inline void check_pinned(const FormCase& c, const Form& form) {
  std::set<int> seen;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    Random random(seed), twin(seed);
    const int k = c.draw_hi ? static_cast<int>(twin.uniform(1, c.draw_hi)) : 0;
    const ProblemPair pair = form(FormContext{c.mode, c.difficulty, random});
    ASSERT_EQ(pair, c.expected.at(k)) << c.name << " draw " << k;
    ASSERT_EQ(random.next(), twin.next()) << c.name << ": the form drew more than once";
    seen.insert(k);
  }
  EXPECT_EQ(seen.size(), c.expected.size()) << c.name;
}

// The five modes of a three-operand form: a blank in place of c, b or a, and one or both
// operators gone (both whatever the difficulty, which is drawn all the same).
struct ThreeOperandTexts {
  ProblemPair plain, blank_c, blank_b, blank_a, first_gone, second_gone, both_gone;
};

inline std::vector<FormCase> three_operand_cases(const ThreeOperandTexts& t) {
  const auto low = OperatorDifficulty::Low, high = OperatorDifficulty::High;
  return {
      {"plain", TextMode::Plain, low, 0, {{0, t.plain}}},
      {"填空", TextMode::Tiankong, low, 3, {{1, t.blank_c}, {2, t.blank_b}, {3, t.blank_a}}},
      {"算式+填空",
       TextMode::SuanshiTiankong,
       low,
       4,
       {{1, t.blank_c}, {2, t.blank_b}, {3, t.blank_a}, {4, t.plain}}},
      {"填运算符 低", TextMode::TianYunsuanfu, low, 2, {{1, t.first_gone}, {2, t.second_gone}}},
      {"填运算符 高", TextMode::TianYunsuanfu, high, 2, {{1, t.both_gone}, {2, t.both_gone}}},
  };
}

}  // namespace xingya::problems::test
