/*
 * Tests the free-setting sheet, whose inputs arrive as typed strings for up to five operand
 * ranges, four operators, a count and a result range. validate_free_setting checks them and names
 * the error kind; draw_free_setting draws operands through the supplied UniformInt, evaluates each
 * question with the expression module, keeps only results in range and writes the answer with
 * answer_number_text, giving up after a bounded number of attempts. draw_free_setting_pages
 * repeats this for a press of sheets, counting failed ones and obeying a stop request from
 * Progress.
 */
#include "problems/practice/free_setting.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "problems/common/expression.h"
#include "problems/common/number_text.h"

namespace xingya::problems {
namespace {

// The engine sits behind a shared_ptr so every copy of the callable draws from one sequence; each
// call builds an inclusive lo..hi distribution.
UniformInt seeded(std::uint64_t seed) {
  auto engine = std::make_shared<std::mt19937_64>(seed);
  return [engine](long long lo, long long hi) {
    return std::uniform_int_distribution<long long>(lo, hi)(*engine);
  };
}

// Fills slots from the first in order; slots not given keep their defaults.
FreeSettingInput make_input(std::vector<FreeSettingInput::Range> operands,
                            std::vector<std::string> operators, std::string count, std::string min,
                            std::string max) {
  FreeSettingInput in;
  for (std::size_t i = 0; i < operands.size(); ++i) in.operands[i] = operands[i];
  for (std::size_t i = 0; i < operators.size(); ++i) in.operators[i] = operators[i];
  in.count = std::move(count);
  in.result_min = std::move(min);
  in.result_max = std::move(max);
  return in;
}

// A display line split back into its operands and operators ("5x-3=" gives 5, -3 and "x").
struct Chain {
  std::vector<long long> operands;
  std::vector<std::string> operators;
};

// Reads an optional leading minus and the digits as one operand, then one operator of one byte, or
// two for the UTF-8 ÷, until '='. A minus right after an operator is read as the sign: "1--3="
// gives 1, "-" and -3. The final check demands that '=' is the last character.
Chain split_question(const std::string& q) {
  Chain chain;
  std::size_t pos = 0;
  while (true) {
    const std::size_t start = pos;
    if (q[pos] == '-') ++pos;
    while (std::isdigit(static_cast<unsigned char>(q[pos]))) ++pos;
    chain.operands.push_back(std::stoll(q.substr(start, pos - start)));
    if (q[pos] == '=') break;
    const std::size_t len = q.compare(pos, 2, "÷") == 0 ? 2 : 1;
    chain.operators.push_back(q.substr(pos, len));
    pos += len;
  }
  EXPECT_EQ(pos, q.size() - 1) << q;
  return chain;
}

// shown_operators are the glyphs the question uses: "*" is shown as x and "/" as ÷.
struct DrawCase {
  const char* name;
  FreeSettingInput input;
  std::vector<std::string> shown_operators;
  double min;
  double max;
};

TEST(FreeSetting, EveryDrawKeepsItsRangesOperatorsAndAnswers) {
  const DrawCase cases[] = {
      {"sum", make_input({{"1", "9"}, {"1", "9"}}, {"+"}, "20", "0", "10"), {"+"}, 0, 10},
      {"negative operands",
       make_input({{"-5", "5"}, {"0", "9"}, {"-3", "3"}}, {"-", "x"}, "100", "-20", "20"),
       {"-", "x"},
       -20,
       20},
      {"halves", make_input({{"1", "10"}, {"2", "2"}}, {"/"}, "30", "0", "10"), {"÷"}, 0, 10},
      {"five operands",
       make_input({{"1", "20"}, {"1", "9"}, {"1", "9"}, {"10", "30"}, {"1", "9"}},
                  {"+", "*", "-", "/"}, "100", "-50", "100"),
       {"+", "x", "-", "÷"},
       -50,
       100},
  };
  for (const auto& c : cases) {
    // Thirty seeds per case; every problem must keep each operand within its typed range, show the
    // expected operators, evaluate within the result range, and carry the question followed by its
    // formatted value as answer.
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
      const FreeSettingSheet sheet = draw_free_setting(c.input, seeded(seed));
      ASSERT_TRUE(sheet.ok()) << c.name << ": " << sheet.error->message;
      ASSERT_EQ(sheet.problems.size(), std::stoul(c.input.count)) << c.name;
      for (const ProblemPair& p : sheet.problems) {
        const Chain chain = split_question(p.question);
        EXPECT_EQ(chain.operators, c.shown_operators) << p.question;
        for (std::size_t i = 0; i < chain.operands.size(); ++i) {
          EXPECT_GE(chain.operands[i], std::stoll(c.input.operands[i].low)) << p.question;
          EXPECT_LE(chain.operands[i], std::stoll(c.input.operands[i].high)) << p.question;
        }
        const EvalResult value = value_of_question_text(p.question);
        ASSERT_TRUE(value.ok()) << p.question;
        EXPECT_GE(value.value().as_double(), c.min) << p.question;
        EXPECT_LE(value.value().as_double(), c.max) << p.question;
        EXPECT_EQ(p.answer, p.question + answer_number_text(value.value()));
      }
    }
  }
}

// a from 1 to 10 over 2 gives the ten halves 0.5 to 5; whole quotients such as 4 ÷ 2 are written
// 2, not 2.0. With seed 7 the 100 draws reach all ten.
TEST(FreeSetting, HalvesAreWrittenWithoutATrailingPointZero) {
  const auto in = make_input({{"1", "10"}, {"2", "2"}}, {"/"}, "100", "0", "10");
  std::set<std::string> answers;
  for (const ProblemPair& p : draw_free_setting(in, seeded(7)).problems) {
    // The answer text is the part after the question.
    answers.insert(p.answer.substr(p.question.size()));
  }
  const std::set<std::string> expected = {"0.5", "1",   "1.5", "2",   "2.5",
                                          "3",   "3.5", "4",   "4.5", "5"};
  EXPECT_EQ(answers, expected);
  // Fixed 7 ÷ 2: questions carry no spaces and 3.5 is written in full.
  EXPECT_EQ(
      draw_free_setting(make_input({{"7", "7"}, {"2", "2"}}, {"/"}, "1", "0", "10"), seeded(1))
          .problems.front(),
      (ProblemPair{"7÷2=", "7÷2=3.5"}));
}

TEST(FreeSetting, OperatorsAfterTheFirstUnchosenOneAndUnusedOperandsAreIgnored) {
  // The empty second operator ends the chain, so every question has two operands; the third
  // operator x and operands 3 to 5 are never used.
  auto in = make_input({{"1", "9"}, {"1", "9"}, {"1", "9"}, {"1", "9"}, {"5", "5"}}, {"+", "", "x"},
                       "50", "0", "100");
  const FreeSettingSheet sheet = draw_free_setting(in, seeded(3));
  ASSERT_TRUE(sheet.ok());
  for (const ProblemPair& p : sheet.problems) {
    EXPECT_EQ(split_question(p.question).operands.size(), 2u) << p.question;
  }

  // An unused operand with one entry left empty is never drawn, so it is no error...
  in.operands[4] = {"", "5"};
  EXPECT_TRUE(draw_free_setting(in, seeded(3)).ok());
  // ...but a filled one must still be drawable.
  in.operands[4] = {"9", "1"};
  EXPECT_EQ(draw_free_setting(in, seeded(3)).error->message, kSettingErrorMessage);
}

TEST(FreeSetting, WholeValuedOperandEntriesAreAccepted) {
  // "3.0", " 3 ", "+4" and "4e0" all name whole numbers, so the ranges are 3..3 and 4..4 and the
  // only problem is 3x4=12.
  const auto in = make_input({{"3.0", " 3 "}, {"+4", "4e0"}}, {"x"}, "1", "0", "20");
  const FreeSettingSheet sheet = draw_free_setting(in, seeded(1));
  ASSERT_TRUE(sheet.ok());
  EXPECT_EQ(sheet.problems.front(), (ProblemPair{"3x4=", "3x4=12"}));
}

TEST(FreeSetting, CountIsAWholeNumberFromOneToHundred) {
  // Of these, only 101 gets the too-large message; a number beyond any integer, zero, negatives,
  // blanks, text, decimals and a doubled sign all get the invalid one.
  const struct {
    const char* count;
    const char* message;  // nullptr: accepted
  } cases[] = {
      {"100", nullptr},
      {"1", nullptr},
      {" 20 ", nullptr},
      {"101", kCountTooLargeMessage},
      {"99999999999999999999", kCountInvalidMessage},
      {"0", kCountInvalidMessage},
      {"-3", kCountInvalidMessage},
      {"", kCountInvalidMessage},
      {"abc", kCountInvalidMessage},
      {"2.5", kCountInvalidMessage},
      {"+-5", kCountInvalidMessage},
  };
  for (const auto& c : cases) {
    const auto in = make_input({{"1", "9"}, {"1", "9"}}, {"+"}, c.count, "0", "18");
    const auto error = validate_free_setting(in);
    if (c.message == nullptr) {
      EXPECT_FALSE(error) << c.count;
      continue;
    }
    ASSERT_TRUE(error) << c.count;
    EXPECT_EQ(error->kind, FreeSettingErrorKind::Count) << c.count;
    EXPECT_EQ(error->message, c.message) << c.count;
    // A rejected count also stops the draw.
    EXPECT_FALSE(draw_free_setting(in, seeded(1)).ok()) << c.count;
  }
}

TEST(FreeSetting, SettingsThatCannotBeDrawnGiveTheSettingError) {
  const FreeSettingInput good = make_input({{"1", "9"}, {"1", "9"}}, {"+"}, "10", "0", "18");
  ASSERT_FALSE(validate_free_setting(good));
  const struct {
    const char* name;
    // Each spoiler breaks one entry of an input that passes; every one must give the Setting kind
    // and message and a draw with no problems.
    void (*spoil)(FreeSettingInput&);
  } cases[] = {
      {"operand not whole", [](FreeSettingInput& in) { in.operands[0].high = "9.5"; }},
      {"operand not a number", [](FreeSettingInput& in) { in.operands[1].low = "abc"; }},
      {"operand infinite", [](FreeSettingInput& in) { in.operands[1].high = "inf"; }},
      {"low above high",
       [](FreeSettingInput& in) {
         // Low above high is refused even though both entries are whole.
         in.operands[0] = {"9", "1"};
       }},
      {"operand in use empty",
       [](FreeSettingInput& in) {
         // The operand in use has an empty high entry, unlike the unused operand accepted earlier
         // with an empty low.
         in.operands[1] = {"1", ""};
       }},
      {"third operand in use empty", [](FreeSettingInput& in) { in.operators[1] = "-"; }},
      {"result maximum empty", [](FreeSettingInput& in) { in.result_max = ""; }},
      {"result minimum not whole", [](FreeSettingInput& in) { in.result_min = "0.5"; }},
      {"result minimum above maximum", [](FreeSettingInput& in) { in.result_min = "19"; }},
      {"no first operator", [](FreeSettingInput& in) { in.operators[0] = ""; }},
      {"unknown operator", [](FreeSettingInput& in) { in.operators[0] = "%"; }},
  };
  // Setting operators[1] brings a third operand into use whose range was never filled, which is
  // why that case fails too.
  for (const auto& c : cases) {
    FreeSettingInput in = good;
    c.spoil(in);
    const auto error = validate_free_setting(in);
    ASSERT_TRUE(error) << c.name;
    EXPECT_EQ(error->kind, FreeSettingErrorKind::Setting) << c.name;
    EXPECT_EQ(error->message, kSettingErrorMessage) << c.name;
    const FreeSettingSheet sheet = draw_free_setting(in, seeded(1));
    EXPECT_FALSE(sheet.ok()) << c.name;
    EXPECT_TRUE(sheet.problems.empty()) << c.name;
  }
}

TEST(FreeSetting, ADrawnZeroDivisorEndsTheSheet) {
  // Divisor range 0..1 passes validation; a drawn 0 ends the whole sheet with the setting error
  // and keeps none of the problems.
  const auto in = make_input({{"1", "9"}, {"0", "1"}}, {"/"}, "100", "0", "10");
  EXPECT_FALSE(validate_free_setting(in));
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    const FreeSettingSheet sheet = draw_free_setting(in, seeded(seed));
    ASSERT_FALSE(sheet.ok());
    EXPECT_EQ(sheet.error->message, kSettingErrorMessage);
    EXPECT_TRUE(sheet.problems.empty());
  }
}

TEST(FreeSetting, OverflowingDrawsAreDiscardedNotWrapped) {
  // 2^62 x 2 would wrap to the lowest 64-bit value, which lies inside the result range.
  const auto in = make_input({{"4611686018427387904", "4611686018427387904"}, {"1", "2"}}, {"x"},
                             "30", "-9223372036854775807", "9223372036854775807");
  // b = 2 gives 2^63, beyond int64, so such draws are dropped; every kept problem has b = 1.
  const FreeSettingSheet sheet = draw_free_setting(in, seeded(5));
  ASSERT_TRUE(sheet.ok());
  for (const ProblemPair& p : sheet.problems) {
    EXPECT_EQ(p.answer, "4611686018427387904x1=4611686018427387904");
  }

  // 3037000500 squared always overflows, so no draw is ever kept and the sheet fails with the
  // setting error.
  const auto always = make_input({{"3037000500", "3037000500"}, {"3037000500", "3037000500"}},
                                 {"*"}, "1", "0", "1");
  EXPECT_EQ(draw_free_setting(always, seeded(1)).error->message, kSettingErrorMessage);
}

TEST(FreeSetting, AResultRangeNoDrawReachesEndsWithTheSettingError) {
  // Sums of 1..9 and 1..9 lie in 2..18 and never reach 100..200; validation passes, the draw
  // fails.
  const auto in = make_input({{"1", "9"}, {"1", "9"}}, {"+"}, "10", "100", "200");
  EXPECT_FALSE(validate_free_setting(in));
  const FreeSettingSheet sheet = draw_free_setting(in, seeded(1));
  ASSERT_FALSE(sheet.ok());
  EXPECT_EQ(sheet.error->kind, FreeSettingErrorKind::Setting);
  EXPECT_EQ(sheet.error->message, kSettingErrorMessage);
}

// A hit does not renew the attempts: a sum met about once in 166,000 draws ends the sheet after a
// bounded number of draws instead of drawing for minutes, and says how many it had found.
TEST(FreeSetting, RareResultsEndTheSheetAfterABoundedNumberOfAttempts) {
  // Only 6 of the 998,001 pairs sum to 4 or less: 1+1, 1+2, 2+1, 1+3, 3+1 and 2+2, about one in
  // 166,000. 400,000 attempts expect about 2.4 hits, so the sheet stops short of 100 with a few
  // found.
  const auto in = make_input({{"1", "999"}, {"1", "999"}}, {"+"}, "100", "0", "4");
  long long draws = 0;
  const UniformInt draw = seeded(3);
  constexpr long long kAttempts = 400'000;
  const FreeSettingSheet sheet = draw_free_setting(
      in,
      [&](long long lo, long long hi) {
        ++draws;
        return draw(lo, hi);
      },
      kAttempts);
  ASSERT_FALSE(sheet.ok());
  EXPECT_TRUE(sheet.out_of_attempts);
  EXPECT_EQ(sheet.error->message, kSettingErrorMessage);
  // Each attempt draws a and b once, so the draw count is exactly twice the attempts.
  EXPECT_EQ(draws, 2 * kAttempts);
  EXPECT_GT(sheet.found, 0u);
  EXPECT_LT(sheet.found, 100u);
}

}  // namespace
}  // namespace xingya::problems

namespace xingya::problems {
namespace {

// a + b with a hit (a = 1) on every tenth draw of a: ten hits cost a hundred attempts.
struct EveryTenthHits {
  // b is fixed at 1 and the result range 0..2 admits only a = 1, sum 2; a = 2 makes 3, a miss.
  FreeSettingInput input = make_input({{"1", "2"}, {"1", "1"}}, {"+"}, "10", "0", "2");
  long long a_draws = 0;
  std::function<void()> on_draw;

  UniformInt uniform() {
    return [this](long long lo, long long hi) {
      // Draws over a one-value range, like b's 1..1, return at once and are not counted, so
      // a_draws counts draws of a only.
      if (lo == hi) return lo;
      if (on_draw) on_draw();
      return ++a_draws % 10 == 0 ? 1LL : 2LL;
    };
  }
};

// Sheets that each fill within their own attempts are never cut, however many attempts the
// press spends in all.
TEST(FreeSetting, APressOfSheetsThatEachFitTheirAttemptsRunsToTheEnd) {
  // Hits land on a-draws 10, 20 and so on, so each sheet's tenth hit comes exactly on its 100th
  // attempt; 100 sheets spend 10,000 draws of a and none runs out.
  EveryTenthHits hits;
  const FreeSettingPages run =
      draw_free_setting_pages(hits.input, 100, hits.uniform(), nullptr, /*sheet_attempts=*/100);
  EXPECT_EQ(run.pages.size(), 100u);
  EXPECT_EQ(run.failed, 0);
  EXPECT_EQ(hits.a_draws, 100 * 100);
  EXPECT_FALSE(run.stopped);
}

// A sheet out of attempts ends the press only when it found no problem at all: no draw reaches
// the ranges. One that found some was unlucky, so it is skipped and the next sheet tried, even
// when it is the press's first.
TEST(FreeSetting, ASheetOutOfAttemptsEndsThePressOnlyWhenItFoundNothing) {
  // By sheet: hits on every tenth attempt, on every tenth of its first thirty only, or never.
  enum Luck { Fills, Some, None };
  struct Case {
    std::vector<Luck> sheets;
    std::size_t pages;
    int failed;
  };
  constexpr int kSheetAttempts = 100;
  // Traced: a first None sheet ends the press with no pages; a Some sheet finds 3 hits in its
  // first 30 attempts, runs out, is counted failed and skipped, so Some, Fills, Some, Fills gives
  // 2 pages and 2 failures; Fills then None keeps 1 page before ending.
  for (const Case& c : {
           Case{{None, Fills, Fills, Fills}, 0, 1},
           Case{{Some, Fills, Some, Fills}, 2, 2},
           Case{{Fills, None, Fills, Fills}, 1, 1},
           Case{{Fills, Fills, Fills, Fills}, 4, 0},
       }) {
    const FreeSettingInput input = EveryTenthHits{}.input;
    // Sheet i draws its a's from draw i * kSheetAttempts on; a miss draws a 2.
    long long draws = 0;
    const UniformInt uniform = [&](long long lo, long long hi) -> long long {
      if (lo == hi) return lo;
      const long long at = draws++;
      // Each sheet owns the next 100 draws of a; a Fills sheet uses exactly 100, so sheets stay
      // aligned with their Luck.
      const auto sheet = static_cast<std::size_t>(at / kSheetAttempts);
      // Draws past the listed sheets are treated as misses.
      const Luck luck = sheet < c.sheets.size() ? c.sheets[sheet] : None;
      const bool hit =
          (at + 1) % 10 == 0 && (luck == Fills || (luck == Some && at % kSheetAttempts < 30));
      return hit ? 1 : 2;
    };
    const FreeSettingPages run = draw_free_setting_pages(input, static_cast<int>(c.sheets.size()),
                                                         uniform, nullptr, kSheetAttempts);
    EXPECT_EQ(run.pages.size(), c.pages);
    EXPECT_EQ(run.failed, c.failed);
  }
}

// A stop request ends even a sheet of rare hits between two attempts; the press keeps nothing
// to save.
TEST(FreeSetting, AStopRequestEndsThePressInsideASheet) {
  EveryTenthHits hits;
  Progress progress;
  hits.on_draw = [&] {
    // on_draw runs before the count rises, so the request comes during the 346th draw of a, in the
    // fourth sheet, after the first three filled by draw 300 and its hits came at 310 to 340.
    if (progress.done() == 3 && hits.a_draws == 345) progress.request_stop();
  };
  const FreeSettingPages run = draw_free_setting_pages(hits.input, 100, hits.uniform(), &progress);
  // The stopped run keeps the three finished sheets; the fourth is not saved and none counts as
  // failed.
  EXPECT_TRUE(run.stopped);
  EXPECT_EQ(run.pages.size(), 3u);
  EXPECT_EQ(run.failed, 0);
  EXPECT_EQ(hits.a_draws, 346) << "one attempt after the request at most";
  EXPECT_EQ(progress.done(), 3);
}

}  // namespace
}  // namespace xingya::problems
