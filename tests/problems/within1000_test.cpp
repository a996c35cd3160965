/*
 * Checks the grade-two within-1000 problem types. It first tests the column carry classes in
 * in_carry_class against a count of carries and borrows made from digit sums, on hand-picked
 * boundary pairs and then on every pair of two operand families. It then checks each type's
 * listing, blocks, pages, variants, evaluator answers, range ends and page shares. Kinds here are
 * predicates on a parsed AnswerLine, one per block in block order. kTypes pairs each type id with
 * its kinds for the shared expect_ helpers.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <utility>

#include "problems/common/expression.h"
#include "problems/grade2/within1000_columns.h"
#include "type_properties.h"

namespace xingya::problems {
namespace {

using namespace testing;
using grade2::in_carry_class;
using grade2::kCarryClasses;

// Carries and borrows counted without columns: each carry turns ten units of the digit sums
// into one, so the digit sums of the operands and of the result differ by nine per carry.
std::int64_t digit_sum(std::int64_t n) {
  // Returns 0 for zero or any negative n, because the loop never runs.
  std::int64_t s = 0;
  for (; n > 0; n /= 10) s += n % 10;
  return s;
}
std::int64_t carries(std::int64_t a, std::int64_t b) {
  // Example: 105 + 15 = 120 gives (6 + 6 - 3) / 9 = 1 carry, and 899 + 99 = 998 gives (26 + 18 -
  // 26) / 9 = 2.
  return (digit_sum(a) + digit_sum(b) - digit_sum(a + b)) / 9;
}
std::int64_t borrows(std::int64_t a, std::int64_t b) {
  // Reads a - b as the sum b + (a - b) = a, so the carries of that sum are the borrows of a - b.
  // For example, 100 - 11 = 89 gives (2 + 17 - 1) / 9 = 2. A negative a - b has digit sum 0 here,
  // so expected_class rules it out before calling this.
  return (digit_sum(b) + digit_sum(a - b) - digit_sum(a)) / 9;
}

// The class (1..6) of a + b or a - b within 1000, or 0 for none: no carry; one, at the units;
// two (the units and the tens, as the result stays below 1000). Borrows the same way.
int expected_class(std::int64_t a, bool add, std::int64_t b) {
  const std::int64_t result = add ? a + b : a - b;
  // Results below 0 or of 1000 and up fall in no class, e.g. 199 - 200 and 901 + 99 = 1000.
  if (result < 0 || result >= 1000) return 0;
  // Decides whether the first carry or borrow is in the units column. A count of one without it is
  // class 0, e.g. 150 + 60 (carry only at the tens) or 100 - 10 (borrow only at the tens).
  const bool at_units = add ? a % 10 + b % 10 >= 10 : a % 10 < b % 10;
  const std::int64_t count = add ? carries(a, b) : borrows(a, b);
  const int base = add ? 0 : 3;
  if (count == 0) return base + 1;
  if (count == 1 && at_units) return base + 2;
  if (count == 2 && at_units) return base + 3;
  return 0;
}

// Classes 1..3 are additions and 4..6 subtractions, matching the base of 0 or 3 in expected_class.
bool adds(int klass) { return klass <= 3; }

// One hand-picked pair, the digit count of b handed to in_carry_class, and the one class of the
// pair's operation expected to accept it.
struct ColumnCase {
  std::int64_t a;
  const char* op;
  std::int64_t b;
  std::size_t tested;  // 2 for a two-digit b, 3 for a three-digit b
  int klass;           // 0: in no class of its operation
};

TEST(Within1000Columns, BoundaryPairsFallIntoTheirClassOnly) {
  const ColumnCase cases[] = {
      {989, "+", 10, 2, 1},  {105, "+", 15, 2, 2},  {899, "+", 99, 2, 3},  {901, "+", 99, 2, 0},
      {150, "+", 60, 2, 0},  {190, "+", 10, 2, 0},  {100, "-", 10, 2, 0},  {120, "-", 11, 2, 5},
      {100, "-", 11, 2, 6},  {100, "-", 99, 2, 6},  {999, "-", 99, 2, 4},  {100, "+", 100, 3, 1},
      {555, "+", 444, 3, 1}, {101, "+", 199, 3, 3}, {799, "+", 199, 3, 3}, {899, "+", 101, 3, 0},
      {450, "+", 460, 3, 0}, {510, "-", 120, 3, 0}, {523, "-", 523, 3, 4}, {120, "-", 111, 3, 5},
      {200, "-", 199, 3, 6}, {199, "-", 200, 3, 0}, {109, "+", 191, 3, 3}, {191, "+", 809, 3, 0},
  };
  for (const ColumnCase& c : cases) {
    const bool add = std::string(c.op) == "+";
    // Only the three classes of the case's own operation are tried: 1..3 for + and 4..6 for -. A
    // klass of 0 expects all three to reject the pair.
    for (int k = add ? 1 : 4; k <= (add ? 3 : 6); ++k) {
      EXPECT_EQ(in_carry_class(kCarryClasses[k - 1], c.a, c.b, c.tested), k == c.klass)
          << c.a << c.op << c.b << " class " << k;
    }
  }
}

// Every pair of both families against the count without columns, with the shares and the
// result ranges the classes are known by.
TEST(Within1000Columns, EveryPairIsClassedAsItsCarriesAndBorrowsCount) {
  // One operand family: every a of 100..999 with every b of b_low..b_high, the digit count handed
  // to in_carry_class, each class's expected share of all pairs, and each class's lowest and
  // highest result.
  struct Family {
    std::int64_t b_low, b_high;
    std::size_t tested;
    std::array<double, 6> share;  // of all pairs, in per cent
    double tolerance;
    std::array<Span, 6> results;
  };
  // The two-digit family has 900 × 90 = 81000 pairs, and its shares are expected exactly (27.5 %
  // is 22275 pairs), hence the 1e-9 tolerance. The three-digit family's 810000 pairs are held only
  // to shares rounded within 0.05 points.
  const Family families[] = {
      {10,
       99,
       2,
       {27.5, 18, 24, 27.5, 18, 27},
       1e-9,
       {{{110, 999}, {120, 998}, {200, 998}, {100, 989}, {101, 979}, {1, 899}}}},
      {100,
       999,
       3,
       {13.4, 9, 8.6, 16.8, 11.25, 11},
       0.05,
       {{{200, 999}, {210, 998}, {300, 998}, {0, 899}, {1, 889}, {1, 799}}}},
  };
  for (const Family& f : families) {
    std::array<std::int64_t, 6> count{};
    std::array<Span, 6> results;
    // Sentinels lie above and below any result, so the first accepted pair sets both ends. A class
    // that accepts nothing keeps the sentinels and fails its span check.
    results.fill(Span{99999, -1});
    std::int64_t pairs = 0;
    for (std::int64_t a = 100; a <= 999; ++a) {
      for (std::int64_t b = f.b_low; b <= f.b_high; ++b) {
        ++pairs;
        for (int k = 1; k <= 6; ++k) {
          const bool in = in_carry_class(kCarryClasses[k - 1], a, b, f.tested);
          // ASSERT stops at the first disagreeing pair instead of flooding the output with up to
          // millions of failures.
          ASSERT_EQ(in, expected_class(a, adds(k), b) == k) << a << " " << b << " class " << k;
          if (!in) continue;
          ++count[k - 1];
          // Each class is judged on its own operation, so the same (a, b) can count once among
          // 1..3 as a sum and once among 4..6 as a difference.
          const std::int64_t r = adds(k) ? a + b : a - b;
          results[k - 1].lo = std::min(results[k - 1].lo, r);
          results[k - 1].hi = std::max(results[k - 1].hi, r);
        }
      }
    }
    for (int k = 0; k < 6; ++k) {
      // Count over all pairs as a per cent, e.g. 22275 / 81000 × 100 = 27.5.
      EXPECT_NEAR(100.0 * count[k] / pairs, f.share[k], f.tolerance) << "class " << k + 1;
      EXPECT_EQ(results[k], f.results[k]) << "class " << k + 1;
    }
  }
}

// Whole hundreds: both numbers of a block from 100, 200, ... up to top.
bool whole_hundreds(const AnswerLine& l, std::int64_t top) {
  // Any operand off the hundreds, below 100 or past top rejects the line; top is 1000 or 10000 in
  // this file.
  for (auto v : l.operands) {
    if (v % 100 != 0 || !in(v, 100, top)) return false;
  }
  return true;
}

// An addition kind of whole hundreds whose shown sum stays at or under top. With no_carry, the
// digit-sum carry count must be zero, so 9900 + 100 = 10000 (two carries) is kept only when
// carries are allowed.
Kind sum_up_to(std::int64_t top, bool no_carry) {
  return [=](const AnswerLine& l, std::int64_t) {
    const auto& v = l.operands;
    return ops(l, {"+"}) && whole_hundreds(l, top) && l.shown <= top &&
           (!no_carry || carries(v[0], v[1]) == 0);
  };
}
// The subtraction counterpart: the shown difference may not be negative. With no_borrow, 10000 -
// 10000 passes (no borrow) but 10000 - 100 = 9900 fails (two borrows).
Kind difference_up_to(std::int64_t top, bool no_borrow) {
  return [=](const AnswerLine& l, std::int64_t) {
    const auto& v = l.operands;
    return ops(l, {"-"}) && whole_hundreds(l, top) && l.shown >= 0 &&
           (!no_borrow || borrows(v[0], v[1]) == 0);
  };
}

// A three-digit first number, a second of b_low..b_high, in exactly the class.
Kind carry_class(int klass, std::int64_t b_low, std::int64_t b_high) {
  // Judges the class by digit-sum counting through expected_class, not by in_carry_class, so drawn
  // problems are checked apart from the column code. Like every kind here, it ignores the second
  // argument.
  return [=](const AnswerLine& l, std::int64_t) {
    const auto& v = l.operands;
    return ops(l, {adds(klass) ? "+" : "-"}) && in(v[0], 100, 999) && in(v[1], b_low, b_high) &&
           expected_class(v[0], adds(klass), v[1]) == klass;
  };
}

// Builds one Kind per listed class in list order, so in the mixes the n-th kind is checked against
// the n-th block.
std::vector<Kind> classes(std::initializer_list<int> ks, std::int64_t b_low, std::int64_t b_high) {
  std::vector<Kind> kinds;
  for (int k : ks) kinds.push_back(carry_class(k, b_low, b_high));
  return kinds;
}

// Later tests pick entries by index: 0 is the whole-hundreds mix, 7 and 14 are the six-class
// mixes, and 15 and 16 are the hundreds-and-thousands types without and with carries. Reordering
// this table breaks those tests.
const TypeCase kTypes[] = {
    {"in1000_zhengbai_jiajian", {sum_up_to(1000, false), difference_up_to(1000, false)}},
    {"in1000_3jia2_bujinwei", classes({1}, 10, 99)},
    {"in1000_3jia2_jin_1_wei", classes({2}, 10, 99)},
    {"in1000_3jia2_jin_2_wei", classes({3}, 10, 99)},
    {"in1000_3jian2_butuiwei", classes({4}, 10, 99)},
    {"in1000_3jian2_tui_1_wei", classes({5}, 10, 99)},
    {"in1000_3jian2_tui_2_wei", classes({6}, 10, 99)},
    {"in1000_3jiajian2_hunhe", classes({1, 2, 3, 4, 5, 6}, 10, 99)},
    {"in1000_3jia3_bujinwei", classes({1}, 100, 999)},
    {"in1000_3jia3_jin_1_wei", classes({2}, 100, 999)},
    {"in1000_3jia3_jin_2_wei", classes({3}, 100, 999)},
    {"in1000_3jian3_butuiwei", classes({4}, 100, 999)},
    {"in1000_3jian3_tui_1_wei", classes({5}, 100, 999)},
    {"in1000_3jian3_tui_2_wei", classes({6}, 100, 999)},
    {"in1000_3jiajian3_hunhe", classes({1, 2, 3, 4, 5, 6}, 100, 999)},
    {"zhengbai_zhengqian_jia_jian_hunhe_wujintuiwei",
     {sum_up_to(10000, true), difference_up_to(10000, true)}},
    {"zhengbai_zhengqian_jia_jian_hunhe_hanjintuiwei",
     {sum_up_to(10000, false), difference_up_to(10000, false)}},
};

TEST(Within1000, ListedUnderTheirLabelsAndTitlesInButtonOrder) {
  // Each entry gives a type id, the label and title it must be listed under, and a flag that is
  // false throughout. The two mixed types' titles differ from their labels by a space before the
  // minus.
  const std::vector<Listing> within1000 = {
      {"in1000_zhengbai_jiajian", "1000以内 整百数加法减法混合", "1000以内 整百数加法减法混合",
       false},
      {"in1000_3jia2_bujinwei", "1000以内 3位数+2位数(不进位)", "1000以内 3位数+2位数(不进位)",
       false},
      {"in1000_3jia2_jin_1_wei", "1000以内 3位数+2位数(进1位)", "1000以内 3位数+2位数(进1位)",
       false},
      {"in1000_3jia2_jin_2_wei", "1000以内 3位数+2位数(进2位)", "1000以内 3位数+2位数(进2位)",
       false},
      {"in1000_3jian2_butuiwei", "1000以内 3位数-2位数(不退位)", "1000以内 3位数-2位数(不退位)",
       false},
      {"in1000_3jian2_tui_1_wei", "1000以内 3位数-2位数(退1位)", "1000以内 3位数-2位数(退1位)",
       false},
      {"in1000_3jian2_tui_2_wei", "1000以内 3位数-2位数(退2位)", "1000以内 3位数-2位数(退2位)",
       false},
      {"in1000_3jiajian2_hunhe", "1000以内 3位数+-2位数(混合)", "1000以内 3位数+ -2位数(混合)",
       false},
      {"in1000_3jia3_bujinwei", "1000以内 3位数+3位数(不进位)", "1000以内 3位数+3位数(不进位)",
       false},
      {"in1000_3jia3_jin_1_wei", "1000以内 3位数+3位数(进1位)", "1000以内 3位数+3位数(进1位)",
       false},
      {"in1000_3jia3_jin_2_wei", "1000以内 3位数+3位数(进2位)", "1000以内 3位数+3位数(进2位)",
       false},
      {"in1000_3jian3_butuiwei", "1000以内 3位数-3位数(不退位)", "1000以内 3位数-3位数(不退位)",
       false},
      {"in1000_3jian3_tui_1_wei", "1000以内 3位数-3位数(退1位)", "1000以内 3位数-3位数(退1位)",
       false},
      {"in1000_3jian3_tui_2_wei", "1000以内 3位数-3位数(退2位)", "1000以内 3位数-3位数(退2位)",
       false},
      {"in1000_3jiajian3_hunhe", "1000以内 3位数+-3位数(混合)", "1000以内 3位数+ -3位数(混合)",
       false},
  };
  const std::vector<Listing> thousands = {
      {"zhengbai_zhengqian_jia_jian_hunhe_wujintuiwei", "整百整千加法减法混合(无进退位)",
       "整百整千加法减法混合(无进退位)", false},
      {"zhengbai_zhengqian_jia_jian_hunhe_hanjintuiwei", "整百整千加法减法混合(含进退位)",
       "整百整千加法减法混合(含进退位)", false},
  };
  // Each group's button order is checked on its own, so the order between the two groups is not
  // tested.
  for (const auto* group : {&within1000, &thousands}) {
    for (const Listing& l : *group) expect_listed(l);
    expect_button_order(*group);
  }
}

TEST(Within1000, EachBlockDrawsItsOwnKindInPassOrder) {
  for (const TypeCase& c : kTypes) expect_blocks_in_order(c);
}

TEST(Within1000, EveryPageHoldsRightProblemsOfItsKinds) {
  for (const TypeCase& c : kTypes) expect_pages_hold_right_problems(c);
}

TEST(Within1000, VariantsDrawTheirCountInTheirOwnMode) {
  for (const TypeCase& c : kTypes) expect_variants_draw_their_count(c);
}

// The evaluator reads every answer line (brackets of a filled blank included) to its result,
// and every plain question to the same value.
TEST(Within1000, TheEvaluatorAgreesWithEveryAnswer) {
  for (const TypeCase& c : kTypes) {
    for (ModeCase m : kModeCases) {
      // A fixed seed for each type and mode makes every drawn page repeatable.
      Random random(7);
      const DrawOutcome page = draw_page(type(c.id), options_in(m, true), random);
      ASSERT_TRUE(page.ok()) << c.id;
      for (const ProblemPair& pair : page.pairs) {
        // The first " = " splits the answer line, and the text after its three characters must be
        // the left side's integer written out.
        const auto equals = pair.answer.find(" = ");
        ASSERT_NE(equals, std::string::npos) << pair.answer;
        const EvalResult left = evaluate_expression(pair.answer.substr(0, equals));
        ASSERT_TRUE(left.ok()) << pair.answer;
        EXPECT_EQ(std::to_string(left.value().integer), pair.answer.substr(equals + 3))
            << c.id << ": " << pair.answer;
        // Only plain-text questions are read back to a value here.
        if (m.mode == TextMode::Plain) {
          const EvalResult question = value_of_question_text(pair.question);
          ASSERT_TRUE(question.ok()) << pair.question;
          EXPECT_EQ(question.value().integer, left.value().integer) << pair.question;
        }
      }
    }
  }
}

// Whole hundreds and thousands reach the ends of their ranges; 10000 is an operand only as a
// minuend, and without carrying only in 10000 - 10000.
TEST(Within1000, WholeHundredsReachTheirEnds) {
  // Each entry gives the type, the block (0 sums, 1 differences), a flag, the first and second
  // operand spans, and the result span to reach. Without carries, sums stop at 9800 + 100 = 9900,
  // because 9900 + 100 carries twice; with carries they reach 10000.
  const Reach reaches[] = {
      {"in1000_zhengbai_jiajian", 0, true, Span{100, 900}, Span{100, 900}, {200, 1000}},
      {"in1000_zhengbai_jiajian", 1, true, Span{100, 1000}, Span{100, 1000}, {0, 900}},
      {"zhengbai_zhengqian_jia_jian_hunhe_wujintuiwei",
       0,
       true,
       Span{100, 9800},
       Span{100, 9800},
       {200, 9900}},
      {"zhengbai_zhengqian_jia_jian_hunhe_wujintuiwei",
       1,
       true,
       Span{100, 10000},
       Span{100, 10000},
       {0, 9800}},
      {"zhengbai_zhengqian_jia_jian_hunhe_hanjintuiwei",
       0,
       true,
       Span{100, 9900},
       Span{100, 9900},
       {200, 10000}},
      {"zhengbai_zhengqian_jia_jian_hunhe_hanjintuiwei",
       1,
       true,
       Span{100, 10000},
       Span{100, 10000},
       {0, 9900}},
  };
  for (const Reach& r : reaches) expect_reach(r);
}

// The whole-hundreds blocks have few enough pairs to see each one drawn many times: what a block
// keeps is exactly the pairs of its kind, so it neither lets a carry through nor drops a pair.
TEST(Within1000, WholeHundredsBlocksKeepExactlyTheirPairs) {
  using Pair = std::pair<std::int64_t, std::int64_t>;
  // Runs one block 400000 times from seed 41 and default options, collecting the (first, second)
  // operand pair of each answer. Attempts that yield no wording add nothing.
  auto kept_by = [](const char* id, std::size_t block) {
    Options options;
    Random random(41);
    BlockContext context{random, options, 0, {}};
    const FormContext words{TextMode::Plain, OperatorDifficulty::Low, random};
    std::set<Pair> kept;
    for (int attempt = 0; attempt < 400'000; ++attempt) {
      if (const auto wording = type(id).blocks.at(block)(context)) {
        const AnswerLine line = read_answer((*wording)(words).answer);
        kept.insert({line.operands.at(0), line.operands.at(1)});
      }
    }
    return kept;
  };
  // Covers the three whole-hundreds types: the in1000 type draws from 10 × 10 hundreds pairs, and
  // the thousands types from 100 × 100.
  for (const TypeCase& c : {kTypes[0], kTypes[15], kTypes[16]}) {
    const std::int64_t top = c.id == std::string("in1000_zhengbai_jiajian") ? 1000 : 10000;
    for (std::size_t block = 0; block < 2; ++block) {
      std::set<Pair> expected;
      for (std::int64_t a = 100; a <= top; a += 100) {
        for (std::int64_t b = 100; b <= top; b += 100) {
          // The shown value is the true result, so the kind judges each candidate pair as a
          // correct line would present it.
          AnswerLine line{{a, b}, {block == 0 ? "+" : "-"}, block == 0 ? a + b : a - b, true};
          if (c.kinds[block](line, 0)) expected.insert({a, b});
        }
      }
      // Equal sets mean the block draws no pair outside its kind and misses none inside it.
      EXPECT_EQ(kept_by(c.id, block), expected) << c.id << " block " << block;
    }
  }

  // The telling pairs, by what each type keeps.
  struct Case {
    std::int64_t a;
    bool add;
    std::int64_t b;
    bool without, with;  // kept by 无进退位, by 含进退位
  };
  // For example, 6000 + 4000 carries and 1000 - 300 borrows, so only 含进退位 keeps them. 10000 + 100
  // passes 10000 and 300 - 1000 goes below 0, so neither type keeps those.
  const Case cases[] = {
      {3000, true, 6000, true, true},    {6000, true, 4000, false, true},
      {600, true, 700, false, true},     {2200, true, 600, true, true},
      {2800, true, 600, false, true},    {2200, false, 2200, true, true},
      {10000, false, 10000, true, true}, {10000, false, 100, false, true},
      {1000, false, 300, false, true},   {10000, true, 100, false, false},
      {300, false, 1000, false, false},  {9800, true, 100, true, true},
  };
  const std::set<Pair> without[] = {kept_by("zhengbai_zhengqian_jia_jian_hunhe_wujintuiwei", 0),
                                    kept_by("zhengbai_zhengqian_jia_jian_hunhe_wujintuiwei", 1)};
  const std::set<Pair> with[] = {kept_by("zhengbai_zhengqian_jia_jian_hunhe_hanjintuiwei", 0),
                                 kept_by("zhengbai_zhengqian_jia_jian_hunhe_hanjintuiwei", 1)};
  for (const Case& c : cases) {
    // Block 0 draws the sums and block 1 the differences, so each case is looked up in its own
    // operation's set.
    const int block = c.add ? 0 : 1;
    EXPECT_EQ(without[block].count({c.a, c.b}) == 1, c.without) << c.a << " " << c.b;
    EXPECT_EQ(with[block].count({c.a, c.b}) == 1, c.with) << c.a << " " << c.b;
  }
}

// Each pass tries every block once, in order, so the kinds share a page by the blocks'
// acceptance shares of their pairs, not evenly.
TEST(Within1000, MixesRunTheirClassesInOrderEveryPass) {
  // The two mixes use the class shares from the pair-counting test above, written as fractions.
  expect_pass_statistics(kTypes[7], {0.275, 0.18, 0.24, 0.275, 0.18, 0.27}, 40'000, 0.015);
  expect_pass_statistics(kTypes[14], {0.134, 0.09, 0.086, 0.168, 0.1125, 0.11}, 40'000, 0.015);
  // Whole hundreds within 1000: of the 10 × 10 pairs, 45 have a + b ≤ 1000 (9 + 8 + ... + 1) and
  // 55 have a ≥ b. The thousands type with carries gives 4950 and 5050 of 100 × 100 the same way.
  expect_pass_statistics(kTypes[0], {0.45, 0.55}, 40'000, 0.015);
  expect_pass_statistics(kTypes[16], {0.495, 0.505}, 40'000, 0.015);
}

}  // namespace
}  // namespace xingya::problems
