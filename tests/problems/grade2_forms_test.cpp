/*
 * Pins the exact question and answer texts that each text mode writes for one remainder division
 * (13 ÷ 5 = 2 remainder 3) and one compact three-number chain (512 + 306 - 99 = 719). Each
 * FormCase gives a label, a mode, an operator difficulty, a count and indexed expected pairs.
 * check_pinned runs each case against a builder lambda that calls remainder_pair or
 * compact_chain_pair.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "form_cases.h"
#include "problems/common/forms.h"

namespace xingya::problems {
namespace {

using namespace test;

TEST(RemainderForms, TextsInEveryModeForBothPlainQuestions) {
  const std::string answer = "13÷5=2••••••3";
  const ProblemPair blank_b{"13÷(   )=2••••••3", "13÷( 5 )=2••••••3"};
  const ProblemPair blank_a{"(   )÷5=2••••••3", "( 13 )÷5=2••••••3"};
  // With both blanks open, the answer line does not fill either number and writes "(x)" in each
  // place instead.
  const ProblemPair blank_both{"(   )÷(   )=2••••••3", "(x)÷(x)=2••••••3"};
  // Removing the operator leaves two spaces between 13 and 5. The answer is the full line.
  const ProblemPair no_op{"13  5=2••••••3", answer};
  const auto low = OperatorDifficulty::Low, high = OperatorDifficulty::High;
  // Covers both remainder question styles: Marked leaves space for the quotient and the remainder
  // around the bullets, while Bare stops at "=".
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
      // The init-capture copies the loop's question style into the builder, so every case of one
      // pass draws with the same style.
      check_pinned(c, [plain = plain](const FormContext& f) {
        return remainder_pair(13, 5, 2, 3, plain, f);
      });
    }
  }
}

TEST(CompactChainForms, TextsInEveryMode) {
  const std::string answer = "512+306-99=719";
  const ProblemPair plain{"512 + 306 - 99 =", answer};
  const ProblemPair blank_c{"512+306-(   )=719", "512+306-( 99 )=719"};
  const ProblemPair blank_b{"512+(   )-99=719", "512+( 306 )-99=719"};
  const ProblemPair blank_a{"(   )+306-99=719", "( 512 )+306-99=719"};
  // Compact lines leave a single space where an operator was removed.
  const ProblemPair first_gone{"512 306-99=719", answer};
  const ProblemPair second_gone{"512+306 99=719", answer};
  const ProblemPair both_gone{"512 306 99=719", answer};
  for (const FormCase& c : three_operand_cases(
           {plain, blank_c, blank_b, blank_a, first_gone, second_gone, both_gone})) {
    check_pinned(c, [](const FormContext& f) {
      return compact_chain_pair(512, kPlus, 306, kMinus, 99, 719, f);
    });
  }
}

}  // namespace
}  // namespace xingya::problems
