/*
 * Checks the supplementary fill-in problem types by drawing pages from the registry under fixed
 * seeds, then parsing each question and answer line with regexes and checking its arithmetic
 * against the range bound N. The balance type (a ± b = c ± d with one blank) is checked three
 * ways: per line, by brute-force counts of accepted draws compared with
 * `supplementary::balance_solutions`, and by a chi-square comparison of its draws against a slow
 * reference draw built from the same per-kind tests. Further tests cover range validation before
 * drawing, text modes leaving draws unchanged, and titles and file stems.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <set>

#include "problems/common/expression.h"
#include "problems/common/frames.h"
#include "problems/common/registry.h"
#include "problems/supplementary/fill_ins.h"

namespace xingya::problems {
namespace {

// The four text modes; each fill-in type drawn under any of them must give exactly the pairs of
// the plain draw.
constexpr std::array kModes = {TextMode::Plain, TextMode::Tiankong, TextMode::SuanshiTiankong,
                               TextMode::TianYunsuanfu};

// Throws instead of returning null, so a misspelled id stops the test with the id in the message.
const TypeEntry& type(const char* id) {
  const TypeEntry* entry = registry().find(id);
  if (!entry) throw std::runtime_error(std::string("missing type ") + id);
  return *entry;
}

// On a failed evaluation it records a nonfatal failure naming the text, then still returns the
// integer field.
std::int64_t value_of(const std::string& text) {
  const EvalResult result = evaluate_expression(text);
  EXPECT_TRUE(result.ok()) << text;
  return result.value().integer;
}

// `std::stoll` reads a leading decimal and throws when the text starts with no number, which
// errors the test out.
std::int64_t number(const std::string& text) { return std::stoll(text); }

// One range-bounded type: its id, the option key holding its upper bound N, and the least N it
// accepts.
struct Ranged {
  const char* id;
  const char* key;
  // For example the sum-below type needs 3, since x + shown < c with both addends at least 1 needs
  // c of at least 3.
  std::int64_t least;  // the smallest bound with which a page can be drawn
};

// The seven types with a numeric range option, shared by the text-mode and range-check tests.
const Ranged kRanged[] = {
    {"a_jiajian_b_dengyu_c_jiajian_d_tiankong", "number_a", 2},
    {"a_jiajian_b_bidaxiao_c", "number_a_jiajian_b_bidaxiao_c", 1},
    {"a_jia_b_xiaoyu_c_tianzuidashu", "number_a_jia_b_xiaoyu_c_tianzuidashu", 3},
    {"a_jia_b_dayu_c_tianzuixiaoshu", "number_a_jia_b_dayu_c_tianzuixiaoshu", 2},
    {"a_jian_b_dayu_c", "number_a_jian_b_dayu_c", 3},
    {"a_jian_b_xiaoyu_c", "number_a_jian_b_xiaoyu_c", 1},
    {"a_jiajian_b_bidaxiao_c_jiajian_d", "number_a_jiajian_b_bidaxiao_c_jiajian_d", 1},
};

// Options holding only this one range entry, so every other option keeps its default.
Options with_range(const char* key, const std::string& value) {
  Options options;
  options.ranges[key] = value;
  return options;
}

// Pairs of the type drawn under bound n over several seeds, in the plain mode.
std::vector<ProblemPair> pairs_of(const char* id, const char* key, std::int64_t n, int seeds = 10) {
  // Each seed contributes one 100-problem plain draw; the results are concatenated in seed order.
  std::vector<ProblemPair> all;
  // A null key means the type has no range, and `n` is then ignored.
  const Options options = key ? with_range(key, std::to_string(n)) : Options{};
  for (int seed = 1; seed <= seeds; ++seed) {
    // A fresh generator per seed makes any failure reproducible from the seed alone.
    Random random(seed);
    DrawOutcome out = draw(type(id), 100, TextMode::Plain, options, random);
    EXPECT_TRUE(out.ok()) << id << " N=" << n;
    all.insert(all.end(), out.pairs.begin(), out.pairs.end());
  }
  return all;
}

// Inclusive on both ends.
bool in(std::int64_t v, std::int64_t lo, std::int64_t hi) { return v >= lo && v <= hi; }

TEST(SupplementaryFillIns, BalanceSidesAreEqualWithinTheBoundAndOneNumberIsBlank) {
  // Four operands and two signs; the blank is first rewritten to "B" so one pattern matches both
  // question and answer.
  static const std::regex kQuestion(R"(^(\S+) ([+-]) (\S+) = (\S+) ([+-]) (\S+)$)");
  for (std::int64_t n : {2, 3, 4, 20, 60}) {
    std::set<std::string> kinds;
    for (const ProblemPair& p :
         pairs_of("a_jiajian_b_dengyu_c_jiajian_d_tiankong", "number_a", n)) {
      SCOPED_TRACE(p.answer);
      // The blank "(   )" holds spaces, which `\S+` cannot match, hence the rewrite.
      const std::string question = std::regex_replace(p.question, std::regex(R"(\(   \))"), "B");
      std::smatch q;
      ASSERT_TRUE(std::regex_match(question, q, kQuestion));
      // The answer is the question with the blank filled as "(k)", no blanks inside.
      std::smatch a;
      const std::string answer = p.answer;
      ASSERT_TRUE(std::regex_match(answer, a, kQuestion));
      int blanks = 0;
      std::array<std::int64_t, 4> numbers{};
      for (int i = 0; i < 4; ++i) {
        // Maps operand index to capture group: 0→1, 1→3, 2→4, 3→6, skipping the sign groups 2 and
        // 5.
        const int group = i < 2 ? 1 + 2 * i : 4 + 2 * (i - 2);
        std::string shown = a[group];
        // The blanked operand must come back as "(k)" with no inner spaces; the rest must match
        // the question exactly.
        if (q[group] == "B") {
          ++blanks;
          ASSERT_TRUE(std::regex_match(shown, std::regex(R"(\(\d+\))")));
          shown = shown.substr(1, shown.size() - 2);
        } else {
          ASSERT_EQ(q[group], shown);
        }
        numbers[i] = number(shown);
        EXPECT_TRUE(in(numbers[i], 1, n));
      }
      EXPECT_EQ(blanks, 1);
      const std::int64_t value = numbers[0] + (q[2] == "+" ? numbers[1] : -numbers[1]);
      EXPECT_EQ(value, numbers[2] + (q[5] == "+" ? numbers[3] : -numbers[3]));
      // A difference may be 0 but no side may exceed N.
      EXPECT_TRUE(in(value, 0, n));
      const std::string kind = q[2].str() + q[5].str();
      kinds.insert(kind);
      // The right side never repeats the left pair, nor (for differences) its first number.
      EXPECT_TRUE(kind != "++" || (numbers[0] != numbers[2] && numbers[0] != numbers[3]));
      EXPECT_TRUE(kind != "--" || numbers[0] != numbers[2]);
      // With N = 2 the only draws are 2 - 2 = 1 - 1 and 1 - 1 = 2 - 2: "++" needs a + b = 2 = c +
      // d with a ≠ c, impossible, and "+-" or "-+" would need a difference of 2.
      EXPECT_TRUE(n != 2 || (kind == "--" && value == 0));
    }
    // At N = 3 "++" cannot occur: sums of 2 or 3 admit only 1 + 2 = 2 + 1 or 2 + 1 = 1 + 2, and
    // both have a = d.
    if (n == 3) {
      EXPECT_EQ(kinds, (std::set<std::string>{"--", "+-", "-+"}));
    } else if (n >= 4) {
      EXPECT_EQ(kinds.size(), 4u) << n;
    }
  }
}

// The balance's kinds in pass order, each with its test as the type states it.
struct StatedKind {
  // Left and right operators of the kind, written into the reference answer line.
  char op1, op2;
  // Acceptance test on the drawn a, b, c, d under bound n.
  bool (*test)(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d, std::int64_t n);
};

// The order ++, --, +-, -+ matters: `stated_balance` tries the kinds in this order each pass, and
// `balance_solutions` is compared element by element in it.
const StatedKind kStatedKinds[] = {
    {'+', '+',
     [](auto a, auto b, auto c, auto d, auto n) {
       // a ≠ c rules out the same pair and a ≠ d the swapped pair on the right.
       return a + b == c + d && a != c && a != d && a + b <= n && c + d <= n;
     }},
    {'-', '-',
     [](auto a, auto b, auto c, auto d, auto n) {
       // Both differences lie in 0..N; only a ≠ c is required, because equal differences with a =
       // c force b = d.
       return a - b == c - d && in(a - b, 0, n) && in(c - d, 0, n) && a != c;
     }},
    {'+', '-',
     [](auto a, auto b, auto c, auto d, auto n) {
       return a + b == c - d && a + b <= n && in(c - d, 0, n);
     }},
    {'-', '+',
     [](auto a, auto b, auto c, auto d, auto n) {
       return a - b == c + d && in(a - b, 0, n) && c + d <= n;
     }},
};

// Every draw of four numbers in 1..N that each kind's test accepts.
TEST(SupplementaryFillIns, BalanceSolutionsAreTheDrawsEachKindAccepts) {
  // Brute force over all N^4 draws per N; N up to 12 keeps this to about 20,000 draws per N.
  for (std::int64_t n = 1; n <= 12; ++n) {
    std::array<std::int64_t, 4> accepted{};
    for (std::int64_t a = 1; a <= n; ++a) {
      for (std::int64_t b = 1; b <= n; ++b) {
        for (std::int64_t c = 1; c <= n; ++c) {
          for (std::int64_t d = 1; d <= n; ++d) {
            for (std::size_t i = 0; i < accepted.size(); ++i) {
              // Each bool counts 0 or 1; for N = 2 the totals are {0, 2, 0, 0}, from (1,1,2,2) and
              // (2,2,1,1) under "--".
              accepted[i] += kStatedKinds[i].test(a, b, c, d, n);
            }
          }
        }
      }
    }
    // The type's own table must hold exactly these acceptance counts for every N.
    EXPECT_EQ(supplementary::balance_solutions(n), accepted) << n;
  }
}

// The balance drawn as the type states it: passes of the four kinds in turn, each drawing a, b,
// c, d in 1..N and keeping the draw when its test holds, the blank drawn for a kept one. The
// answer lines of the first `count` problems.
std::vector<std::string> stated_balance(std::int64_t n, std::size_t count, Random& random) {
  // Reference draw by plain rejection: slow but plainly uniform over each kind's accepted draws.
  std::vector<std::string> answers;
  // Whole passes repeat until `count` lines are kept; a pass may keep zero lines.
  while (answers.size() < count) {
    for (const StatedKind& kind : kStatedKinds) {
      std::array<std::int64_t, 4> v{};
      for (auto& x : v) x = random.uniform(1, n);
      // The four numbers are drawn before the check, so even after the page is full the rest of
      // the pass still consumes its draws.
      if (!kind.test(v[0], v[1], v[2], v[3], n) || answers.size() == count) continue;
      // Blank position 0..3, drawn only for a kept line.
      const auto blank = static_cast<std::size_t>(random.uniform(1, 4) - 1);
      std::array<std::string, 4> t;
      for (std::size_t i = 0; i < 4; ++i) {
        // The filled blank is written "(k)" without spaces, the same form the type uses in its
        // answers.
        t[i] = i == blank ? "(" + std::to_string(v[i]) + ")" : std::to_string(v[i]);
      }
      answers.push_back(t[0] + " " + kind.op1 + " " + t[1] + " = " + t[2] + " " + kind.op2 + " " +
                        t[3]);
    }
  }
  return answers;
}

// Two-sample chi-square of equal-sized samples over the cells either holds: how far apart the
// two counts are, against the degrees of freedom.
struct ChiSquare {
  // Sum over cells of (a - b)² / (a + b).
  double statistic = 0;
  // Starts at -1 so it ends as the number of cells minus one.
  int freedom = -1;
};

// Counts of a cell missing from one map are taken as 0; every cell comes from at least one map
// with a positive count, so a + b is never zero.
ChiSquare chi_square(const std::map<std::string, int>& x, const std::map<std::string, int>& y) {
  std::set<std::string> cells;
  for (const auto& [cell, count] : x) cells.insert(cell);
  for (const auto& [cell, count] : y) cells.insert(cell);
  ChiSquare out;
  for (const std::string& cell : cells) {
    const double a = x.count(cell) ? x.at(cell) : 0, b = y.count(cell) ? y.at(cell) : 0;
    // Form for two samples of equal size; e.g. counts 60 and 40 add 400 / 100 = 4.
    out.statistic += (a - b) * (a - b) / (a + b);
    ++out.freedom;
  }
  return out;
}

// Which kind an answer line is: "+-" for a + b = c - d.
std::string kind_of(const std::string& answer) {
  // Captures only the two signs, ignoring whether an operand is blanked.
  static const std::regex kLine(R"(^\S+ ([+-]) \S+ = \S+ ([+-]) \S+$)");
  std::smatch m;
  EXPECT_TRUE(std::regex_match(answer, m, kLine)) << answer;
  // A line that does not match yields "" so counting continues after the recorded failure.
  return m.empty() ? "" : m[1].str() + m[2].str();
}

// The type draws faster than the stated draw but must give each problem, at each place on the
// page, the same chance: the answer at each of the first three places (kind, numbers and blank)
// and the run of kinds are counted over many short draws of both, and must not differ by more
// than chance allows.
TEST(SupplementaryFillIns, BalanceGivesEachProblemTheChanceOfTheStatedDraw) {
  // 20,000 three-problem draws per N from each source.
  constexpr int kSamples = 20'000;
  constexpr std::size_t kPlaces = 3;
  // Small bounds keep the cell count low enough that every cell gets many hits.
  for (std::int64_t n : {3, 4, 5}) {
    SCOPED_TRACE(n);
    const Options options = with_range("number_a", std::to_string(n));
    // Slots 0..2 count whole answer lines at each place; slot 3 counts the run of kinds, e.g. "--
    // +- ++ ".
    std::array<std::map<std::string, int>, kPlaces + 1> drawn, stated;
    auto count = [](std::array<std::map<std::string, int>, kPlaces + 1>& cells,
                    const std::vector<std::string>& answers) {
      std::string kinds;
      for (std::size_t i = 0; i < kPlaces; ++i) {
        ++cells[i][answers.at(i)];
        kinds += kind_of(answers.at(i)) + " ";
      }
      ++cells[kPlaces][kinds];
    };
    // Separate seeds keep the two samples independent.
    Random random(11), reference(12);
    for (int sample = 0; sample < kSamples; ++sample) {
      const DrawOutcome out = draw(type("a_jiajian_b_dengyu_c_jiajian_d_tiankong"), kPlaces,
                                   TextMode::Plain, options, random);
      ASSERT_TRUE(out.ok());
      std::vector<std::string> answers;
      for (const ProblemPair& p : out.pairs) answers.push_back(p.answer);
      count(drawn, answers);
      count(stated, stated_balance(n, kPlaces, reference));
    }
    for (std::size_t i = 0; i <= kPlaces; ++i) {
      const ChiSquare chi = chi_square(drawn[i], stated[i]);
      // Every cell the one draw gives, the other gives too.
      EXPECT_EQ(drawn[i].size(), stated[i].size()) << i;
      // A chi-square with k degrees of freedom has mean k and variance 2k, so this allows six
      // standard deviations; e.g. k = 8 gives a limit of 8 + 6·4 = 32.
      EXPECT_LT(chi.statistic, chi.freedom + 6 * std::sqrt(2.0 * chi.freedom))
          << (i < kPlaces ? "answers at place " + std::to_string(i + 1) : "runs of kinds");
    }
  }
}

TEST(SupplementaryFillIns, ComparisonSignsAreRightAndSidesStayWithinTheBound) {
  // The middle is either the placeholder 〇 in questions or the true sign in answers.
  static const std::regex kLine(R"(^(.+) (〇|<|>|=) (.+)$)");
  const std::vector<std::pair<const char*, const char*>> types = {
      {"a_jiajian_b_bidaxiao_c", "number_a_jiajian_b_bidaxiao_c"},
      {"a_jiajian_b_bidaxiao_c_jiajian_d", "number_a_jiajian_b_bidaxiao_c_jiajian_d"}};
  for (const auto& [id, key] : types) {
    for (std::int64_t n : {1, 5, 20}) {
      std::set<std::string> signs;
      for (const ProblemPair& p : pairs_of(id, key, n)) {
        SCOPED_TRACE(p.answer);
        std::smatch q, a;
        ASSERT_TRUE(std::regex_match(p.question, q, kLine));
        ASSERT_TRUE(std::regex_match(p.answer, a, kLine));
        EXPECT_EQ(q[2], "〇");
        // Both sides must be carried over unchanged; only the sign differs.
        EXPECT_EQ(q[1], a[1]);
        EXPECT_EQ(q[3], a[3]);
        // Each side is evaluated as an expression, so "13 + 4" and "19 - 4" both become numbers.
        const std::int64_t left = value_of(a[1]), right = value_of(a[3]);
        EXPECT_EQ(a[2], left > right ? ">" : (left < right ? "<" : "="));
        signs.insert(a[2]);
        // Side values lie in 0..N, so a difference such as 1 - 1 may be 0.
        EXPECT_TRUE(in(left, 0, n) && in(right, 0, n));
        // Every literal operand on either side must also be in 1..N.
        for (const std::string& side : {a[1].str(), a[3].str()}) {
          static const std::regex kNumber(R"(\d+)");
          for (std::sregex_iterator it(side.begin(), side.end(), kNumber), end; it != end; ++it) {
            EXPECT_TRUE(in(number(it->str()), 1, n));
          }
        }
      }
      // With N = 20 and 1,000 lines, all three signs are expected to appear.
      EXPECT_TRUE(n != 20 || signs.size() == 3u);
    }
  }
  // With N = 1 only a difference of ones can be drawn.
  EXPECT_EQ(pairs_of("a_jiajian_b_bidaxiao_c", "number_a_jiajian_b_bidaxiao_c", 1, 1).front(),
            (ProblemPair{"1 - 1 〇 1", "1 - 1 < 1"}));
  EXPECT_EQ(
      pairs_of("a_jiajian_b_bidaxiao_c_jiajian_d", "number_a_jiajian_b_bidaxiao_c_jiajian_d", 1, 1)
          .front(),
      (ProblemPair{"1 - 1 〇 1 - 1", "1 - 1 = 1 - 1"}));
}

// "(   ) x 5 < 32" and "a x (   ) > c": the filled number is truly the greatest (least).
TEST(SupplementaryFillIns, ProductBoundsAreFilledWithTheGreatestOrLeastNumber) {
  // The shown factor is a single digit and the bound any whole number.
  static const std::regex kQuestion(R"(^(\(   \)|\d) x (\(   \)|\d) ([<>]) (\d+)$)");
  for (const bool less : {true, false}) {
    const char* id = less ? "a_cheng_b_xiaoyu_c_tianzuidashu" : "a_cheng_b_dayu_c_tianzuixiaoshu";
    std::set<bool> blank_first;
    // These types have no range option, so there is no key and `n` is unused.
    for (const ProblemPair& p : pairs_of(id, nullptr, 0)) {
      SCOPED_TRACE(p.answer);
      std::smatch q;
      ASSERT_TRUE(std::regex_match(p.question, q, kQuestion));
      EXPECT_EQ(q[3], less ? "<" : ">");
      const bool first = q[1] == "(   )";
      // Exactly one of the two factors is blank.
      ASSERT_NE(first, q[2] == "(   )");
      blank_first.insert(first);
      const std::int64_t shown = number(first ? q[2] : q[1]);
      const std::int64_t bound = number(q[4]);
      EXPECT_TRUE(in(shown, 2, 9));
      // The bound lies within 5 of some product of the shown factor, never on it.
      bool near_product = false;
      for (std::int64_t f = 2; f <= 9; ++f) {
        near_product |= bound != shown * f && std::abs(bound - shown * f) <= 5;
      }
      EXPECT_TRUE(near_product);
      std::smatch filled;
      // Pulls the filled number out of "( i )", which the answer writes with inner spaces.
      ASSERT_TRUE(std::regex_match(p.answer, filled, std::regex(R"(^.*\( (\d+) \).*$)")));
      const std::int64_t i = number(filled[1]);
      // The answer is the question with only the blank filled.
      const std::string expected =
          first ? "( " + std::to_string(i) + " ) x " + q[2].str() + " " + q[3].str() + " " +
                      q[4].str()
                : q[1].str() + " x ( " + std::to_string(i) + " ) " + q[3].str() + " " + q[4].str();
      EXPECT_EQ(p.answer, expected);
      if (less) {
        // Greatest: e.g. "( ) x 5 < 32" takes 6, since 30 < 32 and 35 ≥ 32.
        EXPECT_TRUE(i * shown < bound && (i + 1) * shown >= bound);
      } else {
        // Least: e.g. "( ) x 8 > 45" takes 6, since 48 > 45 and 40 ≤ 45.
        EXPECT_TRUE(i * shown > bound && (i - 1) * shown <= bound);
      }
    }
    // Over ten pages the blank must appear in both positions.
    EXPECT_EQ(blank_first.size(), 2u);
  }
}

TEST(SupplementaryFillIns, SumBoundsAreFilledWithTheGreatestOrLeastNumber) {
  // Groups 2 and 4 capture a filled number; groups 1 and 3 the whole operand as written.
  static const std::regex kAnswer(R"(^(\( (\d+) \)|\d+) \+ (\( (\d+) \)|\d+) ([<>]) (\d+)$)");
  for (const bool less : {true, false}) {
    const char* id = less ? "a_jia_b_xiaoyu_c_tianzuidashu" : "a_jia_b_dayu_c_tianzuixiaoshu";
    const char* key =
        less ? "number_a_jia_b_xiaoyu_c_tianzuidashu" : "number_a_jia_b_dayu_c_tianzuixiaoshu";
    // Each type's least bound from `kRanged`, and 20.
    for (std::int64_t n : {less ? 3 : 2, 20}) {
      for (const ProblemPair& p : pairs_of(id, key, n)) {
        SCOPED_TRACE(p.answer);
        std::smatch a;
        ASSERT_TRUE(std::regex_match(p.answer, a, kAnswer));
        // Group 2 matched means the first operand was the blank.
        const bool first = a[2].matched;
        ASSERT_NE(first, a[4].matched);
        const std::int64_t x = number(first ? a[2] : a[4]);
        const std::int64_t shown = number(first ? a[3] : a[1]);
        const std::int64_t c = number(a[6]);
        EXPECT_EQ(p.question, first ? "(   ) + " + a[3].str() + " " + a[5].str() + " " + a[6].str()
                                    : a[1].str() + " + (   ) " + a[5].str() + " " + a[6].str());
        EXPECT_EQ(a[5], less ? "<" : ">");
        // The filled number is only required to be at least 1; it is not held to N.
        EXPECT_TRUE(in(shown, 1, n) && in(c, 1, n) && x >= 1);
        if (less) {
          // E.g. "10 + ( ) < 20" takes 9: 19 < 20 and 20 ≥ 20.
          EXPECT_TRUE(x + shown < c && x + 1 + shown >= c);
        } else {
          // E.g. "9 + ( ) > 17" takes 9: 18 > 17 and 17 ≤ 17.
          EXPECT_TRUE(x + shown > c && x - 1 + shown <= c);
        }
      }
    }
  }
  // With N = 3 the only line is 1 + 1 < 3, so every answer must be one of its two blank positions.
  Options options = with_range("number_a_jia_b_xiaoyu_c_tianzuidashu", "3");
  Random random(1);
  const auto only =
      draw(type("a_jia_b_xiaoyu_c_tianzuidashu"), 50, TextMode::Plain, options, random);
  for (const ProblemPair& p : only.pairs) {
    EXPECT_TRUE(p.answer == "( 1 ) + 1 < 3" || p.answer == "1 + ( 1 ) < 3") << p.answer;
  }
}

TEST(SupplementaryFillIns, OpenInequalitiesHoldForSomeNumberAndAreAnsweredNotUnique) {
  static const std::regex kQuestion(R"(^(\(   \)|\d+) - (\(   \)|\d+) ([<>]) (\d+)$)");
  for (const bool greater : {true, false}) {
    const char* id = greater ? "a_jian_b_dayu_c" : "a_jian_b_xiaoyu_c";
    const char* key = greater ? "number_a_jian_b_dayu_c" : "number_a_jian_b_xiaoyu_c";
    // Least bounds are 3 for a - b > c (1 ≤ c needs a ≥ b + 2) and 1 for a - b < c (1 - 1 < 1).
    for (std::int64_t n : {greater ? 3 : 1, 20}) {
      for (const ProblemPair& p : pairs_of(id, key, n)) {
        SCOPED_TRACE(p.question);
        std::smatch q;
        ASSERT_TRUE(std::regex_match(p.question, q, kQuestion));
        EXPECT_EQ(q[3], greater ? ">" : "<");
        const bool first = q[1] == "(   )";
        ASSERT_NE(first, q[2] == "(   )");
        // Such lines have no single answer, so the blank is filled with the text "(不唯一)" instead
        // of a number.
        EXPECT_EQ(p.answer, std::regex_replace(p.question, std::regex(R"(\(   \))"), "(不唯一)"));
        const std::int64_t shown = number(first ? q[2] : q[1]), c = number(q[4]);
        EXPECT_TRUE(in(shown, 1, n) && in(c, 1, n));
        // Some blank in 1..N makes the line true.
        bool solvable = false;
        for (std::int64_t v = 1; v <= n; ++v) {
          // The blank takes the first or second operand place, so the difference is computed in
          // that order.
          const std::int64_t d = first ? v - shown : shown - v;
          // For "<" the difference must also be non-negative; e.g. with N = 3, "( ) - 1 > 1" is
          // solved by v = 3.
          solvable |= greater ? d > c : (d >= 0 && d < c);
        }
        EXPECT_TRUE(solvable);
      }
    }
  }
}

TEST(SupplementaryFillIns, MoneyConversionsFillTheRightDigits) {
  struct Case {
    const char* id;
    std::regex answer;
    // Decides which regex groups hold the single amount and which the parts.
    bool split;  // an amount split into two units, else two units joined
  };
  const Case cases[] = {
      {"fen_dengyu_jiao_fen", std::regex(R"(^(\d+)分=\( (\d+) \)角\( (\d+) \)分$)"), true},
      {"jiao_dengyu_yuan_jiao", std::regex(R"(^(\d+)角=\( (\d+) \)元\( (\d+) \)角$)"), true},
      {"yuan_jiao_dengyu_jiao", std::regex(R"(^(\d+)元(\d+)角=\( (\d+) \)角$)"), false},
      {"jiao_fen_dengyu_fen", std::regex(R"(^(\d+)角(\d+)分=\( (\d+) \)分$)"), false},
  };
  for (const Case& c : cases) {
    std::set<std::int64_t> amounts;
    // 3,000 draws per type, enough to reach every possible amount.
    for (const ProblemPair& p : pairs_of(c.id, nullptr, 0, 30)) {
      SCOPED_TRACE(p.answer);
      std::smatch m;
      ASSERT_TRUE(std::regex_match(p.answer, m, c.answer));
      // The question is the answer with each "( n )" emptied back to "(   )".
      EXPECT_EQ(p.question, std::regex_replace(p.answer, std::regex(R"(\( \d+ \))"), "(   )"));
      if (c.split) {
        const std::int64_t a = number(m[1]);
        EXPECT_TRUE(in(a, 11, 99));
        // Split: e.g. 39分 must come back as ( 3 )角( 9 )分.
        EXPECT_EQ(number(m[2]) * 10 + number(m[3]), a);
        EXPECT_TRUE(in(number(m[3]), 0, 9));
        amounts.insert(a);
      } else {
        const std::int64_t big = number(m[1]), small = number(m[2]);
        // Joined: both units are 1..9, so 0 never appears in either place.
        EXPECT_TRUE(in(big, 1, 9) && in(small, 1, 9));
        EXPECT_EQ(number(m[3]), 10 * big + small);
        amounts.insert(number(m[3]));
      }
    }
    // Every amount can come up; whole tens only where an amount is split.
    EXPECT_EQ(amounts.size(), c.split ? 89u : 81u) << c.id;
  }
  // A single draw checks the question's blanks are written with three spaces.
  Random random(3);
  const auto pair = draw(type("fen_dengyu_jiao_fen"), 1, TextMode::Plain, Options{}, random);
  EXPECT_TRUE(
      std::regex_match(pair.pairs.at(0).question, std::regex(R"(^\d+分=\(   \)角\(   \)分$)")));
}

// The fill-ins have one form: every mode words the same draws alike.
TEST(SupplementaryFillIns, TextModesChangeNothing) {
  const char* ids[] = {"a_jiajian_b_dengyu_c_jiajian_d_tiankong",
                       "fen_dengyu_jiao_fen",
                       "jiao_dengyu_yuan_jiao",
                       "yuan_jiao_dengyu_jiao",
                       "jiao_fen_dengyu_fen",
                       "a_jiajian_b_bidaxiao_c",
                       "a_cheng_b_xiaoyu_c_tianzuidashu",
                       "a_cheng_b_dayu_c_tianzuixiaoshu",
                       "a_jia_b_xiaoyu_c_tianzuidashu",
                       "a_jia_b_dayu_c_tianzuixiaoshu",
                       "a_jian_b_dayu_c",
                       "a_jian_b_xiaoyu_c",
                       "a_jiajian_b_bidaxiao_c_jiajian_d"};
  Options options;
  // Every range-bounded type is bounded at 20; unbounded types ignore entries that are not theirs.
  for (const Ranged& r : kRanged) options.ranges[r.key] = "20";
  for (const char* id : ids) {
    Random plain_random(7);
    const auto plain = draw(type(id), 100, TextMode::Plain, options, plain_random);
    ASSERT_TRUE(plain.ok()) << id;
    for (TextMode mode : kModes) {
      // Same seed as the plain draw, so any difference can only come from the mode.
      Random random(7);
      EXPECT_EQ(draw(type(id), 100, mode, options, random).pairs, plain.pairs) << id;
    }
    EXPECT_EQ(type(id).variants, VariantForms::Single);
    // Even with one form, the Tiankong variant is named by the "super_" prefix.
    EXPECT_EQ(variant_name(type(id), TextMode::Tiankong), std::string("super_") + id);
  }
}

// A bound no draw can satisfy, or one that is no whole number, is refused at once (never a
// hang); the least usable bound and the largest one both fill a page.
TEST(SupplementaryFillIns, RangeValuesAreCheckedBeforeAnyDraw) {
  for (const Ranged& r : kRanged) {
    SCOPED_TRACE(r.id);
    for (std::string bad :
         {std::string(), std::string("abc"), std::string("0"), std::string("-3"),
          std::string("2.5"), std::string("10000"), std::to_string(r.least - 1)}) {
      const Options options = with_range(r.key, bad);
      // Both the standalone check and a draw must refuse with `kInputError`.
      EXPECT_EQ(check_ranges(type(r.id), options), kInputError) << '"' << bad << '"';
      Random random(1);
      EXPECT_EQ(draw_variant(type(r.id), TextMode::Plain, options, random).error, kInputError);
    }
    // The least accepted bound and the largest one must each fill a whole 100-problem page.
    for (std::int64_t good : {r.least, std::int64_t{9999}}) {
      const Options options = with_range(r.key, std::to_string(good));
      Random random(good);
      const auto page = draw_page(type(r.id), options, random);
      EXPECT_TRUE(page.ok()) << good;
      EXPECT_EQ(page.pairs.size(), 100u);
    }
    // The first range of each type is preset to "20".
    EXPECT_EQ(type(r.id).ranges.at(0).preset, "20");
  }
}

TEST(SupplementaryFillIns, TitlesFileStemsAndLogTitles) {
  struct Case {
    const char* id;
    const char* title;
    const char* stem;
  };
  // File stems write < and > as 《 and 》; lines without them keep the same title and stem.
  const Case cases[] = {
      {"a_jiajian_b_dengyu_c_jiajian_d_tiankong", "(   ) + 8 = 16 - 7 ", "(   ) + 8 = 16 - 7 "},
      {"fen_dengyu_jiao_fen", "39分=(   )角(   )分", "39分=(   )角(   )分"},
      {"jiao_fen_dengyu_fen", "5角6分=(   )分", "5角6分=(   )分"},
      {"a_jiajian_b_bidaxiao_c", "8 + 7 〇 16 ", "8 + 7 〇 16 "},
      {"a_cheng_b_xiaoyu_c_tianzuidashu", "(   ) x 5 < 32 填最大数 ", "(   ) x 5 《 32 填最大数 "},
      {"a_cheng_b_dayu_c_tianzuixiaoshu", "(   ) x 8 > 45 填最小数 ", "(   ) x 8 》 45 填最小数 "},
      {"a_jia_b_xiaoyu_c_tianzuidashu", "10 + (   ) < 20 填最大数 ", "10 + (   ) 《 20 填最大数 "},
      {"a_jia_b_dayu_c_tianzuixiaoshu", "9 + (   ) > 17 填最小数 ", "9 + (   ) 》 17 填最小数 "},
      {"a_jian_b_dayu_c", "18 - (   ) > 12 ", "18 - (   ) 》 12 "},
      {"a_jian_b_xiaoyu_c", "17 - (   ) < 6 ", "17 - (   ) 《 6 "},
      {"a_jiajian_b_bidaxiao_c_jiajian_d", "13 + 4 〇 19 - 4 ", "13 + 4 〇 19 - 4 "},
  };
  for (const Case& c : cases) {
    const TypeEntry& entry = type(c.id);
    EXPECT_EQ(entry.title(Options{}), c.title);
    EXPECT_EQ(entry.file_stem(Options{}), c.stem);
    // The logged title is the entry's label, not the sample title.
    EXPECT_EQ(logged_title(entry, Options{}), entry.label);
    // Types with a range log a range note; others log only the count.
    EXPECT_EQ(entry.list_log,
              entry.ranges.empty() ? ListLog::CountOnly : ListLog::CountWithRangeNote);
  }
  // Every < becomes 《 and every > becomes 》, wherever they occur.
  EXPECT_EQ(supplementary::relation_safe_stem("a<b<c>d"), "a《b《c》d");
}

}  // namespace
}  // namespace xingya::problems
