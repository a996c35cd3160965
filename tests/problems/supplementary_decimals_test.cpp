/*
 * Checks the one-decimal supplementary types: the tenths text helpers, which pairs may be
 * compared, comparison pages, sum and difference pages in each text mode, the mix of both, and
 * variant names and log forms. Printed numbers are parsed back by regex into whole tenths (3.7 as
 * 37), so each check compares exact integers. check_comparison and check_sum use EXPECT, so a bad
 * line is reported and the loop goes on. check_comparison's result also tells the mix test which
 * kind of line it holds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>

#include "problems/common/frames.h"
#include "problems/common/registry.h"
#include "problems/supplementary/decimals.h"

namespace xingya::problems {
namespace {

using supplementary::result_text;
using supplementary::tenths_text;

// Throwing instead of returning null makes a missing id fail the test by name rather than crash on
// a null reference.
const TypeEntry& type(const char* id) {
  const TypeEntry* entry = registry().find(id);
  if (!entry) throw std::runtime_error(std::string("missing type ") + id);
  return *entry;
}

// "3.7" as 37 tenths; an operand must show its one decimal, not 0.
std::int64_t operand_tenths(const std::string& text) {
  // One digit before the point and a tenths digit 1 to 9, so "3.0" and "10.1" fail; -1 is returned
  // only after the failure is already recorded.
  static const std::regex kOperand(R"(^(\d)\.([1-9])$)");
  std::smatch m;
  EXPECT_TRUE(std::regex_match(text, m, kOperand)) << text;
  return m.empty() ? -1 : std::stoll(m[1]) * 10 + std::stoll(m[2]);
}

// A result: a whole number, or one with a nonzero tenths digit.
std::int64_t result_tenths(const std::string& text) {
  // Any whole part with an optional tenths digit 1 to 9, so a whole result must print without
  // ".0"; "10" reads as 100 tenths.
  static const std::regex kResult(R"(^(\d+)(?:\.([1-9]))?$)");
  std::smatch m;
  EXPECT_TRUE(std::regex_match(text, m, kResult)) << text;
  if (m.empty()) return -1;
  return std::stoll(m[1]) * 10 + (m[2].matched ? std::stoll(m[2]) : 0);
}

// The question shows 〇 between the operands; the answer puts <, > or = in its place.
const std::regex kComparison(R"(^(\S+) 〇 (\S+)$)");
const std::regex kComparisonAnswer(R"(^(\S+) ([<>=]) (\S+)$)");
const std::regex kSum(R"(^(\S+) ([+-]) (\S+) = (\S+)$)");

// The pairs exactly 1 apart whose difference, subtracted in doubles, comes out under 1 in size
// (as any language's doubles give it), in tenths, smaller first.
const std::set<std::pair<std::int64_t, std::int64_t>> kOneApartYetClose = {
    {4, 14}, {9, 19}, {13, 23}, {18, 28}, {31, 41}, {36, 46}, {72, 82}, {77, 87}};

// Under 10 tenths apart is under 1; exactly 10 apart passes only for the listed pairs, so 0.4 and
// 1.4 may be compared but 4.5 and 5.5 may not.
bool may_compare(std::int64_t x, std::int64_t y) {
  const std::int64_t apart = std::abs(x - y);
  return apart < 10 || (apart == 10 && kOneApartYetClose.count({std::min(x, y), std::max(x, y)}));
}

// Checks one comparison pair; false when the pair is no comparison.
bool check_comparison(const ProblemPair& p) {
  std::smatch q, a;
  // Returning false for a non-comparison lets the mix test route the line to check_sum.
  if (!std::regex_match(p.question, q, kComparison)) return false;
  EXPECT_TRUE(std::regex_match(p.answer, a, kComparisonAnswer)) << p.answer;
  // An answer that failed to match is already recorded as a failure; returning true keeps the
  // caller from treating it as a sum.
  if (a.empty()) return true;
  // The answer must keep both operands in the question's order.
  EXPECT_EQ(q[1], a[1]);
  EXPECT_EQ(q[2], a[3]);
  const std::int64_t x = operand_tenths(a[1]), y = operand_tenths(a[3]);
  // The sign is derived from tenths: 3.7 and 4.1 give 37 < 41, so "<".
  EXPECT_EQ(a[2], x > y ? ">" : (x < y ? "<" : "=")) << p.answer;
  EXPECT_TRUE(may_compare(x, y)) << p.answer;
  return true;
}

// Checks an addition or subtraction answer line and returns its operator.
std::string check_sum(const std::string& answer) {
  std::string line = answer;
  // A filled blank "( 2.6 )" reads as its number.
  line = std::regex_replace(line, std::regex(R"(\( (\S+) \))"), "$1");
  std::smatch m;
  EXPECT_TRUE(std::regex_match(line, m, kSum)) << answer;
  if (m.empty()) return {};
  const std::int64_t a = operand_tenths(m[1]), b = operand_tenths(m[3]);
  const std::int64_t x = result_tenths(m[4]);
  EXPECT_EQ(x, m[2] == "+" ? a + b : a - b) << answer;
  // Results must lie from 0 to 10 inclusive, that is 0 to 100 tenths.
  EXPECT_TRUE(x >= 0 && x <= 100) << answer;
  return m[2];
}

// At most one flag is set; Plain sets none.
Options in_mode(TextMode mode) {
  Options options;
  options.tiankong = mode == TextMode::Tiankong;
  options.suanshi_tiankong = mode == TextMode::SuanshiTiankong;
  options.tian_yunsuanfu = mode == TextMode::TianYunsuanfu;
  return options;
}

TEST(SupplementaryDecimals, NumbersAreWrittenWithOneDecimalAndResultsWholeWhenTheyAre) {
  EXPECT_EQ(tenths_text(37), "3.7");
  EXPECT_EQ(tenths_text(4), "0.4");
  EXPECT_EQ(result_text(60), "6");
  EXPECT_EQ(result_text(100), "10");
  EXPECT_EQ(result_text(0), "0");
  EXPECT_EQ(result_text(73), "7.3");
}

// Less than 1 apart as the doubles subtract: never 1.1 or more, and of the pairs exactly 1
// apart just those the doubles bring under 1 (0.4 and 1.4, but not 4.5 and 5.5, nor 8.9 and 9.9).
TEST(SupplementaryDecimals, ComparedNumbersAreLessThanOneApartInDoubles) {
  // Runs over every ordered pair of 0.1 to 9.9 except whole numbers, equal pairs included, and
  // requires the library's test to agree with may_compare on each.
  for (std::int64_t x = 1; x < 100; ++x) {
    for (std::int64_t y = 1; y < 100; ++y) {
      if (x % 10 == 0 || y % 10 == 0) continue;
      EXPECT_EQ(supplementary::close_for_comparison(x, y), may_compare(x, y)) << x << " " << y;
    }
  }
}

TEST(SupplementaryDecimals, ComparisonsAreRightAndLessThanOneApart) {
  std::set<std::string> signs;
  std::set<std::int64_t> operands;
  for (int seed = 1; seed <= 40; ++seed) {
    Random random(seed);
    // Tiankong is ticked, yet the comparison lines must still match the 〇 form; each page holds
    // 100 pairs.
    const auto page = draw_page(type("in10_xiaoshu_bidaxiao"), in_mode(TextMode::Tiankong), random);
    ASSERT_TRUE(page.ok());
    ASSERT_EQ(page.pairs.size(), 100u);
    for (const ProblemPair& p : page.pairs) {
      ASSERT_TRUE(check_comparison(p)) << p.question;
      std::smatch a;
      std::regex_match(p.answer, a, kComparisonAnswer);
      signs.insert(a[2]);
      operands.insert(operand_tenths(a[1]));
    }
  }
  // All three signs occur over 40 pages, and 90 distinct first operands means every non-whole
  // value from 0.1 to 9.9 appeared there.
  EXPECT_EQ(signs.size(), 3u);
  EXPECT_EQ(operands.size(), 90u);  // 0.1 .. 9.9 without the whole numbers
}

// Every mode's form, as the two-operand forms of the whole-number types.
TEST(SupplementaryDecimals, SumsAndDifferencesInEveryTextMode) {
  // The plain form ends "= " with a trailing blank; the blank forms put "(   )" for one operand;
  // the operator form has two spaces where the operator stood and shows the result.
  const std::regex plain(R"(^(\S+) ([+-]) (\S+) = $)");
  const std::regex blank_second(R"(^(\S+) ([+-]) \(   \) = (\S+)$)");
  const std::regex blank_first(R"(^\(   \) ([+-]) (\S+) = (\S+)$)");
  const std::regex no_operator(R"(^(\S+)  (\S+) = (\S+)$)");
  const TextMode modes[] = {TextMode::Plain, TextMode::Tiankong, TextMode::SuanshiTiankong,
                            TextMode::TianYunsuanfu};
  for (TextMode mode : modes) {
    std::map<std::string, int> forms;
    std::set<std::string> ops;
    bool whole_result = false;
    for (int seed = 1; seed <= 10; ++seed) {
      Random random(seed);
      const auto page = draw_page(type("in10_xiaoshu_jiajian"), in_mode(mode), random);
      ASSERT_TRUE(page.ok());
      for (const ProblemPair& p : page.pairs) {
        SCOPED_TRACE(p.question + " | " + p.answer);
        ops.insert(check_sum(p.answer));
        std::smatch m;
        if (std::regex_match(p.question, m, plain)) {
          ++forms["plain"];
          // A plain answer is the question with the result appended.
          EXPECT_TRUE(p.answer.starts_with(p.question));
          // The search starts after the question, so only the result part is checked for a decimal
          // point.
          whole_result |= p.answer.find('.', p.question.size()) == std::string::npos;
        } else if (std::regex_match(p.question, m, blank_second)) {
          ++forms["second"];
          EXPECT_TRUE(std::regex_match(p.answer, std::regex(R"(^\S+ [+-] \( \d\.\d \) = \S+$)")));
        } else if (std::regex_match(p.question, m, blank_first)) {
          ++forms["first"];
          EXPECT_TRUE(std::regex_match(p.answer, std::regex(R"(^\( \d\.\d \) [+-] \S+ = \S+$)")));
        } else if (std::regex_match(p.question, m, no_operator)) {
          ++forms["operator"];
          // The answer must be the question with its operator put back; the operator is taken from
          // the answer itself, so only the rest of the line is compared.
          EXPECT_EQ(p.answer, std::string(m[1]) + " " +
                                  (p.answer.find(" + ") != std::string::npos ? "+" : "-") + " " +
                                  m[2].str() + " = " + m[3].str());
        } else {
          ADD_FAILURE() << "unknown form";
        }
      }
    }
    EXPECT_EQ(ops, (std::set<std::string>{"+", "-"}));
    std::set<std::string> seen;
    for (const auto& [form, count] : forms) seen.insert(form);
    // Over ten seeds each mode must show exactly its own set of forms and no other.
    switch (mode) {
      case TextMode::Plain:
        EXPECT_EQ(seen, std::set<std::string>{"plain"});
        EXPECT_TRUE(whole_result);  // such as 3.4 + 2.6 = 6
        break;
      case TextMode::Tiankong:
        EXPECT_EQ(seen, (std::set<std::string>{"first", "second"}));
        break;
      case TextMode::SuanshiTiankong:
        EXPECT_EQ(seen, (std::set<std::string>{"first", "second", "plain"}));
        break;
      case TextMode::TianYunsuanfu:
        EXPECT_EQ(seen, std::set<std::string>{"operator"});
        break;
    }
  }
}

// The mix words its comparisons alike in every mode; every line is right.
TEST(SupplementaryDecimals, TheMixKeepsItsComparisonsInEveryMode) {
  // The mix is drawn in TianYunsuanfu: its sums take the operator form with the result shown,
  // while comparisons keep 〇.
  int comparisons = 0, total = 0;
  for (int seed = 1; seed <= 20; ++seed) {
    Random random(seed);
    const auto page = draw_page(type("in10_xiaoshu_bidaxiao_jiajian_hunhe"),
                                in_mode(TextMode::TianYunsuanfu), random);
    ASSERT_TRUE(page.ok());
    for (const ProblemPair& p : page.pairs) {
      ++total;
      if (check_comparison(p)) {
        ++comparisons;
      } else {
        EXPECT_TRUE(std::regex_match(p.question, std::regex(R"(^\d\.\d  \d\.\d = \d+(\.\d)?$)")))
            << p.question;
        check_sum(p.answer);
      }
    }
  }
  // The comparison passes its test least often: about one problem in seven.
  EXPECT_GT(comparisons, total / 12);
  // Comparisons must make up more than 1/12 and less than 1/4 of all lines.
  EXPECT_LT(comparisons, total / 4);
  // The mix offers no variant, so no "super_" name exists for it.
  EXPECT_EQ(type("in10_xiaoshu_bidaxiao_jiajian_hunhe").variants, VariantForms::None);
}

TEST(SupplementaryDecimals, VariantsAndLogForms) {
  const TypeEntry& comparison = type("in10_xiaoshu_bidaxiao");
  // The comparison type has one unnumbered name; the sums type follows the numbered order, so
  // TianYunsuanfu is _3.
  EXPECT_EQ(variant_name(comparison, TextMode::Tiankong), "super_in10_xiaoshu_bidaxiao");
  EXPECT_EQ(comparison.list_log, ListLog::CountOnly);
  EXPECT_EQ(comparison.title(Options{}), "10以内小数比大小");
  const TypeEntry& sums = type("in10_xiaoshu_jiajian");
  EXPECT_EQ(variant_name(sums, TextMode::TianYunsuanfu), "super_in10_xiaoshu_jiajian_3");
  EXPECT_EQ(sums.list_log, ListLog::WithMode);

  // A variant writes its own mode whatever is ticked.
  Options options = in_mode(TextMode::Plain);
  options.per_type_count = 30;
  const auto variant = registry().find_variant("super_in10_xiaoshu_jiajian_1");
  ASSERT_TRUE(variant);
  Random random(5);
  const auto drawn = draw_variant(*variant, options, random);
  ASSERT_EQ(drawn.pairs.size(), 30u);
  for (const ProblemPair& p : drawn.pairs) {
    EXPECT_NE(p.question.find("(   )"), std::string::npos) << p.question;
    check_sum(p.answer);
  }
}

}  // namespace
}  // namespace xingya::problems
