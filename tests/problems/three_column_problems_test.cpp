/*
 * Tests the grade-one number-ordering and number-pattern items. read_ordering_range is checked
 * against typed range values. draw_ordering must give five distinct numbers per item, with an
 * answer that sorts them by value. draw_number_patterns must give runs with one or two blanks,
 * allowed steps, and set shares of each step and direction. split and numbers turn item text back
 * into terms for these checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "problems/grade1/number_patterns.h"
#include "problems/grade1/ordering.h"

namespace xingya::problems::grade1 {
namespace {

// Returns every piece, empty ones included: "a、" gives "a" and "", and text without the separator
// gives one piece. At npos, the substr length runs to the end of the text.
std::vector<std::string> split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const auto at = text.find(separator, start);
    parts.push_back(text.substr(start, at - start));
    if (at == std::string::npos) return parts;
    start = at + separator.size();
  }
}

std::vector<std::int64_t> numbers(const std::vector<std::string>& texts) {
  std::vector<std::int64_t> out;
  // std::stoll throws on a piece that is not a number, which fails the test with an uncaught
  // exception.
  for (const auto& t : texts) out.push_back(std::stoll(t));
  return out;
}

TEST(OrderingRange, AcceptsAndRefusesAsTyped) {
  struct Case {
    const char* a;
    const char* b;
    bool accepted;
  };
  // Ranges holding at least five values, such as "1" to "5", are accepted, while "1" to "4" and
  // "10" to "10" are refused. Reversed bounds and text that is not a plain integer are also
  // refused.
  const Case cases[] = {
      {"1", "100", true},  {"1", "5", true},    {"995", "999", true},  {" 7", "20 ", true},
      {"-5", "5", true},   {"1", "4", false},   {"1", "1000", false},  {"50", "10", false},
      {"", "100", false},  {"1", "", false},    {"a", "100", false},   {"1.5", "100", false},
      {"1", "1e2", false}, {"-", "100", false}, {"0010", "99", false}, {"１", "100", true},
      {"10", "10", false},
  };
  // Digits of any script read as every range value's do; the sign and the three characters stay
  // the entry's own rules.
  const Case other_digits[] = {
      {"-２", "２０", true}, {"+１", "\u3000９\u3000", true}, {"1", "１０００", false},
      {"１", "2.0", false},  {"1", "２\xff", false},          {"-", "２", false},
  };
  // Both tables go through the same check, so digits of other scripts must give the same verdicts.
  for (const auto& table : {std::span<const Case>(cases), std::span<const Case>(other_digits)}) {
    for (const Case& c : table) {
      EXPECT_EQ(read_ordering_range(c.a, c.b).has_value(), c.accepted) << c.a << " .. " << c.b;
    }
  }
  Options options;
  EXPECT_FALSE(read_ordering_range(options));  // both range values still empty
  options.ranges[std::string(kOrderingKeyA)] = "3";
  options.ranges[std::string(kOrderingKeyB)] = "30";
  const auto range = read_ordering_range(options);
  ASSERT_TRUE(range);
  EXPECT_EQ(range->low, 3);
  EXPECT_EQ(range->high, 30);
}

// Over many items: five distinct numbers of the range, the guide line, and an answer that
// lists the same numbers in ascending numeric order.
TEST(Ordering, ItemsHoldFiveDistinctNumbersAndSortedAnswers) {
  // The narrowest range, {1, 5}, forces every item to use all five values, and {-3, 2} covers
  // negative numbers.
  const OrderingRange ranges[] = {{1, 5}, {1, 100}, {-3, 2}, {990, 999}};
  for (const OrderingRange& range : ranges) {
    SCOPED_TRACE(range.low);
    std::set<std::int64_t> seen;
    Random random(11);
    for (const ProblemPair& item : draw_ordering(range, 2000, random)) {
      const auto question = split(item.question, "\n");
      const auto answer = split(item.answer, "\n");
      ASSERT_EQ(question.size(), 2u) << item.question;
      ASSERT_EQ(answer.size(), 2u) << item.answer;
      EXPECT_EQ(question[1], kOrderingGuide);
      // The answer's first line repeats the question's numbers; its second line lists them joined
      // by " < ".
      EXPECT_EQ(answer[0], question[0]);
      const auto drawn = numbers(split(question[0], "、"));
      ASSERT_EQ(drawn.size(), 5u);
      EXPECT_EQ(std::set<std::int64_t>(drawn.begin(), drawn.end()).size(), 5u) << item.question;
      for (auto n : drawn) ASSERT_TRUE(n >= range.low && n <= range.high) << n;
      auto sorted = drawn;
      std::sort(sorted.begin(), sorted.end());
      EXPECT_EQ(numbers(split(answer[1], " < ")), sorted) << item.answer;
      seen.insert(drawn.begin(), drawn.end());
    }
    // Over 2000 items, every value of the range must appear at least once.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(range.high - range.low + 1));
  }
}

// Numbers of one, two and three digits sort by value ("7 < 23 < 100"), never as text.
TEST(Ordering, SortsByValueAndRefusesAnUncheckedRange) {
  Random random(3);
  int mixed_widths = 0;
  for (const ProblemPair& item : draw_ordering({1, 100}, 500, random)) {
    const auto sorted = split(split(item.answer, "\n")[1], " < ");
    auto as_text = sorted;
    std::sort(as_text.begin(), as_text.end());
    // Text order differs from value order when widths mix, e.g. "100" sorts before "7" as text. At
    // least one such item must occur so that the numeric check is exercised.
    if (as_text != sorted) ++mixed_widths;
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(), [](auto& x, auto& y) {
      return std::stoll(x) < std::stoll(y);
    })) << item.answer;
  }
  EXPECT_GT(mixed_widths, 0);
  // A range of four values cannot yield five distinct numbers, so ordering_pair throws.
  EXPECT_THROW(ordering_pair({1, 4}, random), std::invalid_argument);
}

struct Pattern {
  std::vector<std::string> question;
  std::vector<std::string> answer;
};

// Every item: a run of 3 to 5 terms of one sequence, neighbours one step apart in one
// direction, within that sequence's terms; one blank for 3 terms, one or two for more; the
// answer fills exactly the blanks.
TEST(NumberPatterns, RunsBlanksAndAnswersFollowTheRules) {
  Random random(5);
  std::map<std::int64_t, int> steps;
  std::map<int, int> directions;
  bool single_blank_in_long_run = false;
  const int kItems = 20000;
  for (const ProblemPair& item : draw_number_patterns(kItems, random)) {
    // Question and answer must hold the same number of terms, separated by "、".
    const Pattern p{split(item.question, "、"), split(item.answer, "、")};
    ASSERT_EQ(p.question.size(), p.answer.size()) << item.question;
    const std::size_t length = p.answer.size();
    ASSERT_TRUE(length >= 3 && length <= 5) << item.answer;
    std::vector<std::int64_t> terms;
    std::size_t blanks = 0;
    for (std::size_t i = 0; i < length; ++i) {
      std::string term = p.answer[i];
      if (p.question[i] == "(   )") {
        ++blanks;
        // A blank's answer term is the number wrapped as "( n )", and the wrapper is stripped
        // before parsing.
        ASSERT_EQ(term.substr(0, 2), "( ") << item.answer;
        ASSERT_EQ(term.substr(term.size() - 2), " )") << item.answer;
        term = term.substr(2, term.size() - 4);
      } else {
        ASSERT_EQ(p.question[i], term) << item.question;
      }
      terms.push_back(std::stoll(term));
    }
    // A three-term run has exactly one blank; longer runs have one or two.
    ASSERT_EQ(blanks == 1 || (blanks == 2 && length > 3), true) << item.question;
    if (blanks == 1 && length > 3) single_blank_in_long_run = true;
    const auto step = terms[1] - terms[0];
    const auto size = step < 0 ? -step : step;
    ASSERT_TRUE(size == 1 || size == 2 || size == 5 || size == 10) << item.answer;
    for (std::size_t i = 1; i < length; ++i) ASSERT_EQ(terms[i] - terms[i - 1], step);
    // Terms are multiples of the step, from the step itself up to 100; step 5 allows 5, 10, ...,
    // 100.
    for (auto t : terms) ASSERT_TRUE(t % size == 0 && t >= size && t <= 100) << item.answer;
    // An ascending run stops before 100, a descending one before the sequence's first term.
    ASSERT_TRUE(step > 0 ? terms.back() < 100 : terms.back() > size) << item.answer;
    ++steps[size];
    ++directions[step > 0 ? 1 : -1];
  }
  EXPECT_TRUE(single_blank_in_long_run);
  const auto share = [&](std::int64_t s) { return 100.0 * steps[s] / kItems; };
  // Over 20,000 items, each step size must keep its target share within a few percentage points;
  // the four targets add to 100.
  EXPECT_NEAR(share(1), 36, 3);
  EXPECT_NEAR(share(2), 10, 2);
  EXPECT_NEAR(share(5), 22, 3);
  EXPECT_NEAR(share(10), 32, 3);
  // Ascending and descending runs must each take about half the items.
  EXPECT_NEAR(100.0 * directions[1] / kItems, 50, 2);
}

}  // namespace
}  // namespace xingya::problems::grade1
