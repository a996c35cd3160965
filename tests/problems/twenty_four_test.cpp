#include "problems/supplementary/twenty_four.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>

#include "problems/common/expression.h"
#include "problems/common/frames.h"
#include "problems/common/registry.h"

namespace xingya::problems::supplementary {
namespace {

struct Fixture {
  Draw draw;
  const char* question;    // without its two line feeds
  const char* expression;  // as the answer shows it
};

// The first solution in search order decides; each line pins why it comes first.
TEST(TwentyFourSearch, FirstSolutionFollowsTheSearchOrder) {
  const Fixture fixtures[] = {
      // The chain 1 + 2 + 3 + 4 comes first but gives 10; "++*" form 1 follows.
      {{1, 2, 3, 4}, "1  2  3  4", "((1 + 2) + 3) x 4"},
      // "*++" comes before "***".
      {{4, 3, 2, 1}, "4  3  2  1", "4 x ((3 + 2) + 1)"},
      // Negative intermediate values count.
      {{1, 5, 1, 7}, "1  5  1  7", "(1 - 5) x (1 - 7)"},
      {{6, 1, 3, 4}, "6  1  3  4", "6 ÷ (1 - (3 ÷ 4))"},
      // The first solution stands in the last ordering; the question shows that ordering.
      {{1, 4, 5, 6}, "6  5  4  1", "6 ÷ ((5 ÷ 4) - 1)"},
      // "+++" is written as a chain, without brackets.
      {{6, 6, 6, 6}, "6  6  6  6", "6 + 6 + 6 + 6"},
  };
  for (const Fixture& f : fixtures) {
    const auto solution = first_solution(f.draw);
    ASSERT_TRUE(solution) << f.question;
    const ProblemPair pair = twenty_four_pair(*solution);
    const std::string question = std::string(f.question) + "\n\n";
    EXPECT_EQ(pair.question, question);
    EXPECT_EQ(pair.answer, question + f.expression);
  }
}

TEST(TwentyFourSearch, DrawsWithoutAnExactSolutionGiveNothing) {
  // 8 / (3 - 8 / 3) is 24 on paper but lands just below it in doubles.
  EXPECT_FALSE(first_solution({3, 3, 8, 8}));
  EXPECT_FALSE(first_solution({1, 1, 1, 1}));
  EXPECT_FALSE(first_solution({10, 10, 10, 10}));

  const Candidate near{{8, 3, 8, 3}, {'/', '-', '/'}, Grouping::RightRight};
  ASSERT_TRUE(value_of(near));
  EXPECT_NE(*value_of(near), 24.0);
  EXPECT_NEAR(*value_of(near), 24.0, 1e-12);
}

TEST(TwentyFourSearch, EveryDrawHas7488CandidatesInTheirOrder) {
  for (const Draw& draw : {Draw{1, 2, 3, 4}, Draw{5, 5, 5, 5}, Draw{10, 1, 10, 2}}) {
    std::size_t chains = 0;
    std::set<std::string> texts_of_first_ordering;
    std::vector<Candidate> seen;
    const std::size_t count = search(draw, [&](const Candidate& c) {
      seen.push_back(c);
      const bool uniform =
          c.ops[0] == c.ops[1] && c.ops[1] == c.ops[2] && (c.ops[0] == '+' || c.ops[0] == '*');
      EXPECT_EQ(c.grouping == Grouping::Chain, uniform) << text_of(c);
      if (c.grouping == Grouping::Chain) ++chains;
      return false;
    });
    EXPECT_EQ(count, 7488U);
    EXPECT_EQ(seen.size(), 7488U);
    EXPECT_EQ(chains, 48U);  // two per ordering
    // Each ordering is one block of 312: the orderings of the positions in lexicographic order.
    EXPECT_EQ(seen[0].numbers, draw);
    EXPECT_EQ(seen[312].numbers, (std::array{draw[0], draw[1], draw[3], draw[2]}));
    EXPECT_EQ(seen[7487].numbers, (std::array{draw[3], draw[2], draw[1], draw[0]}));
    // Within an ordering: "+++" chain, then "++-" in its five groupings.
    EXPECT_EQ(text_of(seen[0]), std::to_string(draw[0]) + " + " + std::to_string(draw[1]) + " + " +
                                    std::to_string(draw[2]) + " + " + std::to_string(draw[3]));
    EXPECT_EQ(seen[1].grouping, Grouping::LeftLeft);
    EXPECT_EQ(seen[5].grouping, Grouping::RightRight);
    EXPECT_EQ(seen[1].ops, (std::array{'+', '+', '-'}));
    EXPECT_EQ(seen[311].ops, (std::array{'/', '/', '/'}));
  }
  // The search stops at the visit that says so.
  EXPECT_EQ(search({1, 2, 3, 4}, [](const Candidate&) { return true; }), 1U);
}

TEST(TwentyFourSearch, ValuesAreComputedAsGroupedAndZeroDivisorsSkip) {
  struct Case {
    Candidate c;
    std::optional<double> value;
    const char* text;
  };
  const Case cases[] = {
      {{{8, 4, 2, 1}, {'-', '-', '-'}, Grouping::LeftLeft}, 1.0, "((8 - 4) - 2) - 1"},
      {{{8, 4, 2, 1}, {'-', '-', '-'}, Grouping::Pairs}, 3.0, "(8 - 4) - (2 - 1)"},
      {{{8, 4, 2, 1}, {'-', '-', '-'}, Grouping::InnerLeft}, 5.0, "(8 - (4 - 2)) - 1"},
      {{{8, 4, 2, 1}, {'-', '-', '-'}, Grouping::InnerRight}, 7.0, "8 - ((4 - 2) - 1)"},
      {{{8, 4, 2, 1}, {'-', '-', '-'}, Grouping::RightRight}, 5.0, "8 - (4 - (2 - 1))"},
      {{{2, 3, 4, 5}, {'*', '*', '*'}, Grouping::Chain}, 120.0, "2 * 3 * 4 * 5"},
      {{{1, 2, 2, 3}, {'/', '-', '*'}, Grouping::InnerLeft}, std::nullopt, "(1 / (2 - 2)) * 3"},
      {{{1, 1, 2, 2}, {'-', '/', '-'}, Grouping::Pairs}, std::nullopt, "(1 - 1) / (2 - 2)"},
      {{{3, 2, 1, 1}, {'/', '/', '-'}, Grouping::RightRight}, std::nullopt, "3 / (2 / (1 - 1))"},
      {{{1, 3, 2, 4}, {'/', '+', '*'}, Grouping::LeftLeft},
       (1.0 / 3.0 + 2.0) * 4.0,
       "((1 / 3) + 2) * 4"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text_of(c.c), c.text);
    EXPECT_EQ(value_of(c.c), c.value) << c.text;
  }
}

// Which sums a solvable draw can have decides whether a page of 24 distinct sums can fill.
TEST(TwentyFourSearch, SolvableDrawsHaveTheSumsNineToThirtySix) {
  std::set<int> sums;
  for (int a = 1; a <= 10; ++a)
    for (int b = a; b <= 10; ++b)
      for (int c = b; c <= 10; ++c)
        for (int d = c; d <= 10; ++d)
          if (first_solution({a, b, c, d})) sums.insert(a + b + c + d);
  std::set<int> expected;
  for (int k = 9; k <= 36; ++k) expected.insert(k);
  EXPECT_EQ(sums, expected);
}

int sum_of(const std::string& question) {
  std::istringstream in(question);
  int sum = 0;
  int n = 0;
  int count = 0;
  while (in >> n) {
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 10);
    sum += n;
    ++count;
  }
  EXPECT_EQ(count, 4) << question;
  return sum;
}

TEST(TwentyFourPages, PagesHold24SolvedSetsWithDistinctSums) {
  const TypeEntry* entry = registry().find("suan_24dian");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->per_page, 24U);
  EXPECT_EQ(entry->layout, SheetLayout::TwentyFour);
  EXPECT_EQ(entry->label, "算24点 (约16-30秒生成)");
  EXPECT_EQ(entry->title(Options{}), "算24点 ");
  EXPECT_EQ(variant_name(*entry, TextMode::Plain), "");

  Options options;
  options.pages = 3;
  options.fifty = true;  // changes nothing on this sheet
  for (std::uint64_t seed : {1U, 2U, 3U}) {
    Random random(seed);
    const PagesOutcome outcome = draw_pages(*entry, options, random);
    ASSERT_TRUE(outcome.ok()) << outcome.error;
    ASSERT_EQ(outcome.pages.size(), 3U);
    for (const auto& page : outcome.pages) {
      ASSERT_EQ(page.size(), 24U);
      std::set<int> sums;
      for (const ProblemPair& pair : page) {
        const int sum = sum_of(pair.question);
        EXPECT_GE(sum, 9);
        EXPECT_LE(sum, 36);
        sums.insert(sum);
        ASSERT_EQ(pair.question.substr(pair.question.size() - 2), "\n\n");
        ASSERT_EQ(pair.answer.rfind(pair.question, 0), 0U);
        const std::string expression = pair.answer.substr(pair.question.size());
        const EvalResult value = evaluate_expression(expression);
        ASSERT_TRUE(value.ok()) << expression;
        EXPECT_NEAR(value.value().as_double(), 24.0, 1e-9) << expression;
        // The expression uses the question's numbers in the question's order.
        std::string digits_of_expression;
        for (char ch : expression) {
          if ((ch >= '0' && ch <= '9') || ch == ' ') digits_of_expression += ch;
        }
        std::istringstream a(digits_of_expression);
        std::istringstream q(pair.question);
        int x = 0;
        int y = 0;
        while (q >> y) {
          ASSERT_TRUE(a >> x);
          EXPECT_EQ(x, y) << pair.answer;
        }
      }
      EXPECT_EQ(sums.size(), 24U);
    }
  }
}

// A set is searched only once its sum is free on the page. The search draws nothing, so the
// pages must be exactly those of searching every set first and testing its sum afterwards.
std::optional<Wording> search_then_sum_test(BlockContext& context) {
  Draw draw{};
  for (int& n : draw) n = static_cast<int>(context.random.uniform(1, 10));
  const auto solution = first_solution(draw);
  if (!solution) return std::nullopt;
  const int sum = draw[0] + draw[1] + draw[2] + draw[3];
  for (const ProblemPair& pair : *context.held) {
    if (sum_of(pair.question) == sum) return std::nullopt;
  }
  return [pair = twenty_four_pair(*solution)](const FormContext&) { return pair; };
}

TEST(TwentyFourPages, TestingTheSumFirstKeepsEveryPage) {
  const TypeEntry& entry = *registry().find("suan_24dian");
  TypeEntry searching_first = entry;
  searching_first.blocks = {search_then_sum_test};
  Options options;
  options.pages = 3;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Random random(seed);
    Random same(seed);
    const PagesOutcome pages = draw_pages(entry, options, random);
    ASSERT_TRUE(pages.ok()) << pages.error;
    EXPECT_EQ(pages.pages, draw_pages(searching_first, options, same).pages) << seed;
    // The random source stands at the same place afterwards too.
    EXPECT_EQ(random.uniform(0, 1'000'000), same.uniform(0, 1'000'000)) << seed;
  }
}

// Every mode words the set the same way: the sheet has no text modes.
TEST(TwentyFourPages, TextModesChangeNothing) {
  const TypeEntry* entry = registry().find("suan_24dian");
  ASSERT_NE(entry, nullptr);
  std::vector<std::vector<ProblemPair>> pages;
  for (TextMode mode : {TextMode::Plain, TextMode::Tiankong}) {
    Random random(7);
    pages.push_back(draw(*entry, 24, mode, Options{}, random).pairs);
  }
  EXPECT_EQ(pages[0], pages[1]);
}

}  // namespace
}  // namespace xingya::problems::supplementary
