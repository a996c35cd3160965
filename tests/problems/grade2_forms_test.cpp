#include <gtest/gtest.h>

#include <map>
#include <set>

#include "problems/common/forms.h"

namespace xingya::problems {
namespace {

using Pairs = std::map<int, ProblemPair>;  // by the form draw; 0 when the mode draws nothing
using Form = std::function<ProblemPair(const FormContext&)>;

struct FormCase {
  const char* name;
  TextMode mode;
  OperatorDifficulty difficulty;
  int draw_hi;  // the form's draw is uniform 1..draw_hi; 0: no draw
  Pairs expected;
};

// Pins the text of every draw of the form against a twin source of the same seed, and that the
// form draws exactly once (or not at all).
void check_pinned(const FormCase& c, const Form& form) {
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

TEST(RemainderForms, TextsInEveryModeForBothPlainQuestions) {
  const std::string answer = "13÷5=2••••••3";
  const ProblemPair blank_b{"13÷(   )=2••••••3", "13÷( 5 )=2••••••3"};
  const ProblemPair blank_a{"(   )÷5=2••••••3", "( 13 )÷5=2••••••3"};
  const ProblemPair blank_both{"(   )÷(   )=2••••••3", "(x)÷(x)=2••••••3"};
  const ProblemPair no_op{"13  5=2••••••3", answer};
  const auto low = OperatorDifficulty::Low, high = OperatorDifficulty::High;
  for (const auto& [plain, question] : {std::pair{RemainderQuestion::Marked, "13÷5=  ••••••  "},
                                        std::pair{RemainderQuestion::Bare, "13÷5="}}) {
    const ProblemPair shown{question, answer};
    const FormCase cases[] = {
        {"plain", TextMode::Plain, low, 0, {{0, shown}}},
        {"填空", TextMode::Tiankong, low, 3, {{1, blank_b}, {2, blank_a}, {3, blank_both}}},
        {"算式+填空",
         TextMode::SuanshiTiankong,
         low,
         4,
         {{1, blank_b}, {2, blank_a}, {3, blank_both}, {4, shown}}},
        {"填运算符", TextMode::TianYunsuanfu, low, 0, {{0, no_op}}},
        {"填运算符 高", TextMode::TianYunsuanfu, high, 0, {{0, no_op}}},
    };
    for (const FormCase& c : cases) {
      check_pinned(c,
                   [plain](const FormContext& f) { return remainder_pair(13, 5, 2, 3, plain, f); });
    }
  }
}

TEST(CompactChainForms, TextsInEveryMode) {
  const std::string answer = "512+306-99=719";
  const ProblemPair plain{"512 + 306 - 99 =", answer};
  const ProblemPair blank_c{"512+306-(   )=719", "512+306-( 99 )=719"};
  const ProblemPair blank_b{"512+(   )-99=719", "512+( 306 )-99=719"};
  const ProblemPair blank_a{"(   )+306-99=719", "( 512 )+306-99=719"};
  const ProblemPair first_gone{"512 306-99=719", answer};
  const ProblemPair second_gone{"512+306 99=719", answer};
  const ProblemPair both_gone{"512 306 99=719", answer};
  const auto low = OperatorDifficulty::Low, high = OperatorDifficulty::High;
  const FormCase cases[] = {
      {"plain", TextMode::Plain, low, 0, {{0, plain}}},
      {"填空", TextMode::Tiankong, low, 3, {{1, blank_c}, {2, blank_b}, {3, blank_a}}},
      {"算式+填空",
       TextMode::SuanshiTiankong,
       low,
       4,
       {{1, blank_c}, {2, blank_b}, {3, blank_a}, {4, plain}}},
      {"填运算符 低", TextMode::TianYunsuanfu, low, 2, {{1, first_gone}, {2, second_gone}}},
      // Drawn whatever the difficulty, so both difficulties use the source alike.
      {"填运算符 高", TextMode::TianYunsuanfu, high, 2, {{1, both_gone}, {2, both_gone}}},
  };
  for (const FormCase& c : cases) {
    check_pinned(c, [](const FormContext& f) {
      return compact_chain_pair(512, kPlus, 306, kMinus, 99, 719, f);
    });
  }
}

}  // namespace
}  // namespace xingya::problems
