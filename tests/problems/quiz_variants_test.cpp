/*
 * Checks the quiz layer built on the registry. The quiz type list must have distinct labels and
 * variant names in a fixed order. Each registered variant, drawn through quiz_options, must give
 * only questions with whole, non-negative values. quiz_options replaces the round size and fills
 * unset ranges from the presets. Typed answers are read into whole numbers or refused, then judged
 * against the value the question text evaluates to. Accuracy becomes a whole percent. Every draw
 * uses its own seeded Random, so failures repeat.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "problems/common/expression.h"
#include "problems/common/registry.h"
#include "problems/practice/quiz.h"

namespace xingya::problems {
namespace {

// The sets drop repeats, so sizes equal to kQuizTypeCount mean no label and no variant name occurs
// twice; the three index checks pin the order of the list (first, 31st, last).
TEST(QuizTypes, EightyOneDistinctLabelsAndVariants) {
  std::set<std::string_view> labels, variants;
  for (const QuizType& type : quiz_types()) {
    labels.insert(type.label);
    variants.insert(type.variant);
  }
  EXPECT_EQ(labels.size(), kQuizTypeCount);
  EXPECT_EQ(variants.size(), kQuizTypeCount);
  EXPECT_EQ(quiz_types().front().label, "10以内-加法");
  EXPECT_EQ(quiz_types()[30].variant, "super_chenfa_intable_4_online");
  EXPECT_EQ(quiz_types().back().label, "2位数3位数 ÷ 1位数(整十、整百)");
}

// Every question a round can show has a whole, non-negative value: the child types whole
// numbers only. Types whose family is not registered yet are counted and skipped.
TEST(QuizTypes, EveryQuestionOfEveryVariantIsWholeAndNotNegative) {
  // A type whose variant is not found is only counted and printed, so an unregistered type never
  // fails this test.
  int missing = 0;
  for (const QuizType& type : quiz_types()) {
    const auto variant = registry().find_variant(type.variant);
    if (!variant) {
      ++missing;
      std::printf("quiz type not registered yet: %s\n", std::string(type.variant).c_str());
      continue;
    }
    // A plain variant words its problems plainly, whatever the text mode of the variant found.
    EXPECT_EQ(variant->mode, TextMode::Plain) << type.variant;
    // Three seeds times both chu0 settings give six rounds of 300 questions for each registered
    // variant.
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      Random random(seed);
      for (bool chu0 : {true, false}) {
        Options base;
        base.chu0 = chu0;
        // The 300 passed here becomes the round size whatever base holds, as the next test shows
        // with 7.
        const Options options = quiz_options(base, *variant->entry, 300);
        const DrawOutcome drawn = draw_variant(*variant, options, random);
        ASSERT_TRUE(drawn.ok()) << type.variant << ": " << drawn.error;
        ASSERT_EQ(drawn.pairs.size(), 300u) << type.variant;
        for (const ProblemPair& pair : drawn.pairs) {
          const EvalResult value = value_of_question_text(pair.question);
          ASSERT_TRUE(value.ok()) << type.variant << ": " << pair.question;
          const double v = value.value().as_double();
          // Truncating v and comparing with equals_whole rejects a fraction: 3.5 truncates to 3,
          // which is not equal; v >= 0 rejects negatives.
          ASSERT_TRUE(v >= 0 && value.value().equals_whole(static_cast<std::int64_t>(v)))
              << type.variant << ": " << pair.question << " gives " << v;
        }
      }
    }
  }
  std::printf("quiz types not registered yet: %d of %zu\n", missing, kQuizTypeCount);
}

TEST(QuizOptions, OwnCountAndPresetForAnEmptyRange) {
  const auto variant = registry().find_variant("super_in10_jia_4");
  ASSERT_TRUE(variant);
  Options base;
  base.per_type_count = 30;
  // The base count of 30 is replaced by 7, and the range key that base never set gets the preset
  // "10".
  Options options = quiz_options(base, *variant->entry, 7);
  EXPECT_EQ(options.per_type_count, 7);
  EXPECT_EQ(options.range("number_a_in10_jia"), "10");

  // Never opened any range dialog: sums stay within 10.
  Random random(5);
  options = quiz_options(base, *variant->entry, 500);
  const DrawOutcome drawn = draw_variant(*variant, options, random);
  ASSERT_TRUE(drawn.ok()) << drawn.error;
  for (const ProblemPair& pair : drawn.pairs) {
    EXPECT_LE(value_of_question_text(pair.question).value().integer, 10) << pair.question;
  }

  // A range already set in base is kept instead of the preset.
  base.ranges["number_a_in10_jia"] = "6";
  EXPECT_EQ(quiz_options(base, *variant->entry, 7).range("number_a_in10_jia"), "6");
}

TEST(QuizAnswers, TypedForms) {
  using Kind = TypedNumber::Kind;
  struct Case {
    const char* typed;
    Kind kind;
    std::int64_t value;
  };
  // INT64_MIN reads as whole while one past INT64_MAX is TooLarge, so the negative side reaches
  // one further; a sign must touch the digits, and any inner blank or decimal point is refused.
  const Case cases[] = {
      {"56", Kind::Whole, 56},
      {" +56 ", Kind::Whole, 56},
      {"\xEF\xBC\x95\xEF\xBC\x96", Kind::Whole, 56},  // ５６
      {"\xE3\x80\x80"
       "8\t",
       Kind::Whole, 8},  // ideographic space before
      {"-3", Kind::Whole, -3},
      {"007", Kind::Whole, 7},
      {"-9223372036854775808", Kind::Whole, INT64_MIN},
      {"9223372036854775808", Kind::TooLarge, 0},
      {"123456789012345678901234567890", Kind::TooLarge, 0},
      {"7.0", Kind::NotANumber, 0},
      {"abc", Kind::NotANumber, 0},
      {"", Kind::NotANumber, 0},
      {"   ", Kind::NotANumber, 0},
      {"+", Kind::NotANumber, 0},
      {"+ 56", Kind::NotANumber, 0},
      {"5 6", Kind::NotANumber, 0},
      {"56a", Kind::NotANumber, 0},
      {"\xEF\xBC\x8F", Kind::NotANumber, 0},  // ／, just before the full-width digits
  };
  for (const Case& c : cases) {
    const TypedNumber read = read_typed_number(c.typed);
    EXPECT_EQ(read.kind, c.kind) << c.typed;
    // Only Whole rows have their value checked; the 0 in the other rows is never compared.
    if (c.kind == Kind::Whole) {
      EXPECT_EQ(read.value, c.value) << c.typed;
    }
  }
}

TEST(QuizAnswers, JudgedAgainstTheQuestionsOwnValue) {
  // The answer is judged against the evaluated text, so "8" is right for 56 ÷ 7 and "7" is not.
  const Value quotient = value_of_question_text("56 ÷ 7 =").value();
  EXPECT_TRUE(is_right_answer(read_typed_number("8"), quotient));
  EXPECT_FALSE(is_right_answer(read_typed_number("7"), quotient));
  EXPECT_TRUE(
      is_right_answer(read_typed_number("11"), value_of_question_text("56 ÷ 7 + 3 =").value()));
  EXPECT_TRUE(
      is_right_answer(read_typed_number("0"), value_of_question_text("42 - 6 x 7 =").value()));
  // 7 ÷ 2 is 3.5, so no whole typed number matches it, and the truncated 3 is wrong.
  EXPECT_FALSE(is_right_answer(read_typed_number("3"), value_of_question_text("7 ÷ 2 =").value()));
  // An answer beyond 64 bits is wrong, never a wrapped number that might match.
  EXPECT_FALSE(is_right_answer(read_typed_number("18446744073709551672"),
                               value_of_question_text("7 x 8 =").value()));
}

TEST(QuizAccuracy, AgainstTheWholeCountHalvesToEven) {
  struct Case {
    int count, wrong, percent;
  };
  const Case cases[] = {{8, 0, 100}, {8, 1, 88}, {8, 3, 62}, {200, 1, 100}, {200, 3, 98},
                        {1, 0, 100}, {1, 1, 0},  {3, 1, 67}, {3, 2, 33},    {40, 1, 98}};
  for (const Case& c : cases) {
    EXPECT_EQ(accuracy_percent(c.count, c.wrong), c.percent) << c.count << " " << c.wrong;
  }
  EXPECT_EQ(accuracy_text(8, 1), "88%");
}

}  // namespace
}  // namespace xingya::problems
