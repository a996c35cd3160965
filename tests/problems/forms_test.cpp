/*
 * Pins the question and answer texts that two_operand_pair and three_operand_pair write in each
 * text mode. Each table goes through check_pinned, which replays seeds 1 to 60 and checks the
 * form's single random draw against a twin source, so both the wording and the draw's range are
 * fixed. Further tests check how often low difficulty removes each operator, the operator glyphs,
 * and that a deferred Wording words like the direct call.
 */
#include "problems/common/forms.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "form_cases.h"

namespace xingya::problems {
namespace {

using namespace test;

// Plain two-operand questions end in "= " with a trailing space; 填空 blanks b or a, and 算式+填空 adds
// the plain form as a third choice.
TEST(DefaultForms, TwoOperandTextsInEveryMode) {
  const ProblemPair plain{"7 + 3 = ", "7 + 3 = 10"};
  const ProblemPair blank_b{"7 + (   ) = 10", "7 + ( 3 ) = 10"};
  const ProblemPair blank_a{"(   ) + 3 = 10", "( 7 ) + 3 = 10"};
  const ProblemPair no_op{"7  3 = 10", "7 + 3 = 10"};
  const auto low = OperatorDifficulty::Low, high = OperatorDifficulty::High;
  const FormCase cases[] = {
      {"plain", TextMode::Plain, low, 0, {{0, plain}}},
      {"填空", TextMode::Tiankong, low, 2, {{1, blank_b}, {2, blank_a}}},
      {"算式+填空", TextMode::SuanshiTiankong, low, 3, {{1, blank_b}, {2, blank_a}, {3, plain}}},
      {"填运算符", TextMode::TianYunsuanfu, low, 0, {{0, no_op}}},
      // Two operands: the operator difficulty plays no part.
      {"填运算符 高", TextMode::TianYunsuanfu, high, 0, {{0, no_op}}},
  };
  for (const FormCase& c : cases) {
    check_pinned(c, [](const FormContext& f) { return two_operand_pair(7, kPlus, 3, 10, f); });
  }
}

TEST(DefaultForms, ThreeOperandTextsInEveryMode) {
  // The three-operand plain question ends in "=" with no trailing space, unlike the two-operand
  // one.
  const ProblemPair plain{"9 - 2 + 3 =", "9 - 2 + 3 = 10"};
  const ProblemPair blank_c{"9 - 2 + (   ) = 10", "9 - 2 + ( 3 ) = 10"};
  const ProblemPair blank_b{"9 - (   ) + 3 = 10", "9 - ( 2 ) + 3 = 10"};
  const ProblemPair blank_a{"(   ) - 2 + 3 = 10", "( 9 ) - 2 + 3 = 10"};
  const ProblemPair first_gone{"9  2 + 3 = 10", "9 - 2 + 3 = 10"};
  const ProblemPair second_gone{"9 - 2  3 = 10", "9 - 2 + 3 = 10"};
  const ProblemPair both_gone{"9  2  3 = 10", "9 - 2 + 3 = 10"};
  for (const FormCase& c : three_operand_cases(
           {plain, blank_c, blank_b, blank_a, first_gone, second_gone, both_gone})) {
    check_pinned(
        c, [](const FormContext& f) { return three_operand_pair(9, kMinus, 2, kPlus, 3, 10, f); });
  }
}

TEST(DefaultForms, LowDifficultyRemovesEachOperatorAboutHalfTheTime) {
  Random random(2024);
  int first_removed = 0;
  const int draws = 4000;
  for (int i = 0; i < draws; ++i) {
    const auto pair =
        three_operand_pair(4, kPlus, 5, kMinus, 6, 3,
                           FormContext{TextMode::TianYunsuanfu, OperatorDifficulty::Low, random});
    ASSERT_TRUE(pair.question == "4  5 - 6 = 3" || pair.question == "4 + 5  6 = 3")
        << pair.question;
    first_removed += pair.question == "4  5 - 6 = 3";
  }
  // 4000 draws allow 2000 ± 200 removals of the first operator.
  EXPECT_NEAR(first_removed, draws / 2, draws * 0.05);
}

TEST(DefaultForms, TimesAndDivideAndLargeNumbersKeepTheirCharacters) {
  Random random(1);
  const FormContext plain{TextMode::Plain, OperatorDifficulty::Low, random};
  // kTimes is written x and kDivide ÷ in both question and answer; zero operands and filled(0)
  // still print their 0.
  EXPECT_EQ(two_operand_pair(12, kTimes, 9, 108, plain).answer, "12 x 9 = 108");
  EXPECT_EQ(two_operand_pair(56, kDivide, 7, 8, plain).question, "56 ÷ 7 = ");
  EXPECT_EQ(three_operand_pair(100, kMinus, 0, kMinus, 0, 100, plain).question, "100 - 0 - 0 =");
  EXPECT_EQ(filled(0), "( 0 )");
}

TEST(DefaultForms, DeferredWordingMatchesTheDirectForm) {
  // Two sources of seed 77 advance in step, so each of the 20 rounds compares the same draw.
  Random a(77), b(77);
  const Wording wording = three_operand(1, kPlus, 2, kPlus, 3, 6);
  for (int i = 0; i < 20; ++i) {
    const FormContext fa{TextMode::SuanshiTiankong, OperatorDifficulty::Low, a};
    const FormContext fb{TextMode::SuanshiTiankong, OperatorDifficulty::Low, b};
    EXPECT_EQ(wording(fa), three_operand_pair(1, kPlus, 2, kPlus, 3, 6, fb));
  }
}

}  // namespace
}  // namespace xingya::problems
