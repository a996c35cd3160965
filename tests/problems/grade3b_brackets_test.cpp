// Bracketed division, bracketed multiplication, a - (b ± c) and a ÷ (b x c) on the 下册 tab.

#include "grade3b_checks.h"

namespace xingya::problems::grade3b_test {
namespace {

// A value belongs to the range when `in` accepts it against lo and hi and it is a multiple of
// step. With kTens, 350 passes and 355 fails.
struct Range {
  std::int64_t lo, hi, step = 1;
  bool has(std::int64_t v) const { return in(v, lo, hi) && v % step == 0; }
};

// (a ± b) ÷ c: c divides the bracket, a difference is above 0 (the result at least 1).
std::vector<Kind> bracket_divided(Range ab) {
  // The predicate receives the printed numbers and the result x. A bracket difference of 0 would
  // make x equal 0, and the x >= 1 test rejects it. The sum and difference kinds share this one
  // predicate.
  auto sum = [ab](const Numbers& n, std::int64_t x) {
    return ab.has(n[0]) && ab.has(n[1]) && in(n[2], 2, 9) && x >= 1;
  };
  return {{"(N+N)÷N", sum}, {"(N-N)÷N", sum}};
}

// a ÷ (b ± c): the divisor is 2 to 9.
std::vector<Kind> divided_by_bracket(Range a) {
  // Both terms in the bracket are single digits, and their sum must be 2 to 9: 1 + 1 passes, 5 + 5
  // = 10 fails.
  auto plus = [a](const Numbers& n, auto) {
    return a.has(n[0]) && in(n[1], 1, 9) && in(n[2], 1, 9) && in(n[1] + n[2], 2, 9);
  };
  // The difference can be at most 8, since b is at most 9 and c at least 1.
  auto minus = [a](const Numbers& n, auto) {
    return a.has(n[0]) && in(n[1], 1, 9) && in(n[2], 1, 9) && in(n[1] - n[2], 2, 8);
  };
  return {{"N÷(N+N)", plus}, {"N÷(N-N)", minus}};
}

// (a + b) x c, c x (a + b), (a - b) x c, c x (a - b); sums below `sum_below` (0: no bound),
// differences at least 2.
std::vector<Kind> bracket_times(Range ab, Range c, std::int64_t sum_below) {
  // The arguments are always the bracket terms followed by the factor. The Nx(...) kinds print the
  // factor first, so they pass n[1] and n[2] as the bracket and n[0] as the factor: "4x(12+30)" is
  // checked as fits(12, 30, 4, true).
  auto fits = [=](std::int64_t a, std::int64_t b, std::int64_t f, bool plus) {
    if (!ab.has(a) || !ab.has(b) || !c.has(f)) return false;
    return plus ? sum_below == 0 || a + b < sum_below : a - b >= 2;
  };
  return {{"(N+N)xN", [=](const Numbers& n, auto) { return fits(n[0], n[1], n[2], true); }},
          {"Nx(N+N)", [=](const Numbers& n, auto) { return fits(n[1], n[2], n[0], true); }},
          {"(N-N)xN", [=](const Numbers& n, auto) { return fits(n[0], n[1], n[2], false); }},
          {"Nx(N-N)", [=](const Numbers& n, auto) { return fits(n[1], n[2], n[0], false); }}};
}

std::vector<Kind> minus_bracket(Range r) {
  // The N-(N-N) kind also needs b - c to be at least 1. Neither kind compares a against the
  // bracket.
  auto all = [r](const Numbers& n) { return r.has(n[0]) && r.has(n[1]) && r.has(n[2]); };
  return {{"N-(N+N)", [all](const Numbers& n, auto) { return all(n); }},
          {"N-(N-N)", [all](const Numbers& n, auto) { return all(n) && n[1] - n[2] >= 1; }}};
}

// The bracket is one of 2x2, 2x3, 3x2, 2x4, 4x2, 3x3.
std::vector<Kind> divided_by_product(Range a) {
  // With both factors at least 2, keeping the product below 10 leaves only the six brackets that
  // the comment above lists.
  return {{"N÷(NxN)", [a](const Numbers& n, auto) {
             return a.has(n[0]) && in(n[1], 2, 9) && in(n[2], 2, 9) && n[1] * n[2] < 10;
           }}};
}

// kTens holds the multiples of 10 from 100 to 990, the whole-ten dividends.
const Range kTwo{10, 99}, kUpTo999{10, 999}, kThree{100, 999}, kTens{100, 990, 10}, kDigit{1, 9},
    kFactor{2, 9}, kUpTo99{1, 99};

// Each AB_hunhe type reuses the wider B range for its kinds. For multiplication it drops the sum
// bound that B sets.
const TypeSpec kTypes[] = {
    {"chufa_kuohao_jiajian_chu_1_zhengchu_A", Style::Compact2, bracket_divided(kTwo)},
    {"chufa_kuohao_jiajian_chu_1_zhengchu_B", Style::Compact2, bracket_divided(kUpTo999)},
    {"chufa_kuohao_jiajian_chu_1_zhengchu_AB_hunhe", Style::Compact2, bracket_divided(kUpTo999)},
    {"chufa_2_chu_kuohao_jiajian_zhengchu", Style::Compact2, divided_by_bracket(kTwo)},
    {"chufa_3_chu_kuohao_jiajian_zhengchu", Style::Compact2, divided_by_bracket(kThree)},
    {"chufa_23_chu_kuohao_jiajian_zhengchu", Style::Compact2, divided_by_bracket(kUpTo999)},
    {"chenfa_kuohao_jiajian_chen_1_A", Style::Compact2, bracket_times(kTwo, kFactor, 0)},
    {"chenfa_kuohao_jiajian_chen_1_B", Style::Compact2, bracket_times(kUpTo999, kFactor, 1000)},
    {"chenfa_kuohao_jiajian_chen_1_AB_hunhe", Style::Compact2, bracket_times(kUpTo999, kFactor, 0)},
    {"chenfa_kuohao_jiajian_chen_2_A", Style::Compact2, bracket_times(kDigit, kTwo, 0)},
    {"chenfa_kuohao_jiajian_chen_2_B", Style::Compact2, bracket_times(kUpTo99, kTwo, 100)},
    {"chenfa_kuohao_jiajian_chen_2_AB_hunhe", Style::Compact2, bracket_times(kUpTo99, kTwo, 0)},
    {"jiajian_2_jian_kuohao_2_jiajian", Style::Compact2, minus_bracket(kTwo)},
    {"jiajian_3_jian_kuohao_23_jiajian", Style::Compact2, minus_bracket(kUpTo999)},
    {"chuchen_2_chu_kuohao_1_x1_zhengchu", Style::Compact1, divided_by_product(kTwo)},
    {"chuchen_3_chu_kuohao_1_x1_zhengshi_zhengchu", Style::Compact1, divided_by_product(kTens)},
    {"chuchen_3_chu_kuohao_1_x1_zhengchu", Style::Compact1, divided_by_product(kThree)},
};

// An unknown id throws rather than returning a default spec.
const TypeSpec& spec(const std::string& id) {
  for (const TypeSpec& s : kTypes) {
    if (s.id == id) return s;
  }
  throw std::runtime_error("no spec " + id);
}

// Besides checking every page, requires each type's default title to be its label.
TEST(Grade3bBrackets, EveryPageIsRightInEveryMode) {
  for (const TypeSpec& s : kTypes) {
    expect_pages_right(s);
    const TypeEntry& entry = entry_of(s.id);
    EXPECT_EQ(entry.title(Options{}), entry.label) << s.id;
  }
}

TEST(Grade3bBrackets, VariantsDrawTheirCountInTheirOwnMode) {
  for (const TypeSpec& s : kTypes) {
    // The mixed AB types offer no variants, and every other type must draw its variants correctly.
    if (std::string_view(s.id).ends_with("_AB_hunhe")) {
      EXPECT_EQ(entry_of(s.id).variants, VariantForms::None) << s.id;
    } else {
      expect_variants_right(s);
    }
  }
}

TEST(Grade3bBrackets, FormsAsWrittenForEachFamily) {
  // In each row, the third field gives the letters in the order they are printed, so "cab" matches
  // the Nx(N+N) templates. After it come the plain pair, one blank per operand with the filled
  // answer, the two single-operator removals, and the question with both operators removed.
  const FormTable tables[] = {
      {"chufa_kuohao_jiajian_chu_1_zhengchu_A",
       "(N+N)÷N",
       "abc",
       {"({a}+{b})÷{c}=", "({a}+{b})÷{c}={x}"},
       {{{"({a}+{b})÷(   )={x}", "({a}+{b})÷( {c} )={x}"},
         {"({a}+(   ))÷{c}={x}", "({a}+( {b} ))÷{c}={x}"},
         {"((   )+{b})÷{c}={x}", "(( {a} )+{b})÷{c}={x}"}}},
       {"({a}  {b})÷{c}={x}", "({a}+{b})  {c}={x}"},
       "({a}  {b})  {c}={x}"},
      {"chufa_2_chu_kuohao_jiajian_zhengchu",
       "N÷(N-N)",
       "abc",
       {"{a}÷({b}-{c})=", "{a}÷({b}-{c})={x}"},
       {{{"{a}÷({b}-(   ))={x}", "{a}÷({b}-( {c} ))={x}"},
         {"{a}÷((   )-{c})={x}", "{a}÷(( {b} )-{c})={x}"},
         {"(   )÷({b}-{c})={x}", "( {a} )÷({b}-{c})={x}"}}},
       {"{a}  ({b}-{c})={x}", "{a}÷({b}  {c})={x}"},
       "{a}  ({b}  {c})={x}"},
      {"chenfa_kuohao_jiajian_chen_1_A",
       "Nx(N+N)",
       "cab",
       {"{c}x({a}+{b})=", "{c}x({a}+{b})={x}"},
       {{{"{c}x({a}+(   ))={x}", "{c}x({a}+( {b} ))={x}"},
         {"{c}x((   )+{b})={x}", "{c}x(( {a} )+{b})={x}"},
         {"(   )x({a}+{b})={x}", "( {c} )x({a}+{b})={x}"}}},
       {"{c}  ({a}+{b})={x}", "{c}x({a}  {b})={x}"},
       "{c}  ({a}  {b})={x}"},
      {"chenfa_kuohao_jiajian_chen_2_B",
       "(N-N)xN",
       "abc",
       {"({a}-{b})x{c}=", "({a}-{b})x{c}={x}"},
       {{{"({a}-{b})x(   )={x}", "({a}-{b})x( {c} )={x}"},
         {"({a}-(   ))x{c}={x}", "({a}-( {b} ))x{c}={x}"},
         {"((   )-{b})x{c}={x}", "(( {a} )-{b})x{c}={x}"}}},
       {"({a}  {b})x{c}={x}", "({a}-{b})  {c}={x}"},
       "({a}  {b})  {c}={x}"},
      {"jiajian_3_jian_kuohao_23_jiajian",
       "N-(N+N)",
       "abc",
       {"{a}-({b}+{c})=", "{a}-({b}+{c})={x}"},
       {{{"{a}-({b}+(   ))={x}", "{a}-({b}+( {c} ))={x}"},
         {"{a}-((   )+{c})={x}", "{a}-(( {b} )+{c})={x}"},
         {"(   )-({b}+{c})={x}", "( {a} )-({b}+{c})={x}"}}},
       {"{a}  ({b}+{c})={x}", "{a}-({b}  {c})={x}"},
       "{a}  ({b}  {c})={x}"},
      {"chuchen_3_chu_kuohao_1_x1_zhengshi_zhengchu",
       "N÷(NxN)",
       "abc",
       {"{a}÷({b}x{c})=", "{a}÷({b}x{c})={x}"},
       {{{"{a}÷({b}x(   ))={x}", "{a}÷({b}x( {c} ))={x}"},
         {"{a}÷((   )x{c})={x}", "{a}÷(( {b} )x{c})={x}"},
         {"(   )÷({b}x{c})={x}", "( {a} )÷({b}x{c})={x}"}}},
       {"{a} ({b}x{c})={x}", "{a}÷({b} {c})={x}"},
       "{a} ({b} {c})={x}"},
  };
  // The chuchen row is a Compact1 type, and its removed operators leave one space; the Compact2
  // rows leave two.
  for (const FormTable& t : tables) expect_table_forms(t);
}

TEST(Grade3bBrackets, ShareOfKinds) {
  // Shares are given in each spec's kind order. For bracket_times that means the two sum kinds
  // first, then the two difference kinds.
  expect_shares(spec("chufa_kuohao_jiajian_chu_1_zhengchu_A"), {0.512, 0.488});
  expect_shares(spec("chufa_kuohao_jiajian_chu_1_zhengchu_B"), {0.501, 0.499});
  expect_shares(spec("chufa_kuohao_jiajian_chu_1_zhengchu_AB_hunhe"),
                {0.253 + 0.253, 0.241 + 0.252});
  expect_shares(spec("chufa_2_chu_kuohao_jiajian_zhengchu"), {0.421, 0.579});
  expect_shares(spec("chufa_23_chu_kuohao_jiajian_zhengchu"), {0.421, 0.579});
  // Every block in every pass: the sums always, each difference by its own chance.
  expect_shares(spec("chenfa_kuohao_jiajian_chen_1_A"), {0.337, 0.337, 0.163, 0.163});
  expect_shares(spec("chenfa_kuohao_jiajian_chen_1_B"), {0.248, 0.248, 0.252, 0.252});
  expect_shares(spec("chenfa_kuohao_jiajian_chen_2_A"), {0.372, 0.372, 0.128, 0.128});
  expect_shares(spec("chenfa_kuohao_jiajian_chen_2_B"), {0.2525, 0.2525, 0.2475, 0.2475});
  expect_shares(spec("jiajian_2_jian_kuohao_2_jiajian"), {0.2435, 0.7565});
  expect_shares(spec("jiajian_3_jian_kuohao_23_jiajian"), {0.3243, 0.6757});
}

// 20000 plain draws must put each bracket near its share of the 84 problems, within 0.012. For
// example, 2 x 2 should come near 22 / 84, about 0.262.
TEST(Grade3bBrackets, EveryAcceptedProblemIsEquallyLikely) {
  // Of the 84 problems of "72 ÷ ( 2 x 3 ) = (整除)", 22 have the bracket 2 x 2, 15 each 2 x 3
  // and 3 x 2, 11 each 2 x 4 and 4 x 2, 10 have 3 x 3.
  Random random(31);
  const auto drawn =
      draw(entry_of("chuchen_2_chu_kuohao_1_x1_zhengchu"), 20000, TextMode::Plain, {}, random);
  std::map<std::pair<std::int64_t, std::int64_t>, double> brackets;
  for (const auto& pair : drawn.pairs) {
    const ReadLine line = read_line(pair.answer);
    ++brackets[{line.numbers[1], line.numbers[2]}];
  }
  const std::map<std::pair<std::int64_t, std::int64_t>, double> expected = {
      {{2, 2}, 22}, {{2, 3}, 15}, {{3, 2}, 15}, {{2, 4}, 11}, {{4, 2}, 11}, {{3, 3}, 10}};
  // The size check first rules out any bracket outside the six.
  ASSERT_EQ(brackets.size(), expected.size());
  for (const auto& [bracket, count] : expected) {
    EXPECT_NEAR(brackets[bracket] / 20000, count / 84, 0.012)
        << bracket.first << " x " << bracket.second;
  }
}

TEST(Grade3bBrackets, ReachOfTheRanges) {
  // The (A) sums of the one-digit family reach above 99; the (B) sums stay within 999; a
  // result of 0 shows in the subtractions; whole-ten dividends only.
  auto reach = [](const char* id, const std::string& shape, std::size_t count) {
    Random random(44);
    // least_x starts far above any result, so the first matching line always lowers it.
    std::int64_t most_sum = 0, least_x = 1 << 30;
    for (const auto& pair : draw(entry_of(id), count, TextMode::Plain, {}, random).pairs) {
      const ReadLine line = read_line(pair.answer);
      if (line.shape != shape) continue;
      least_x = std::min(least_x, line.result);
      // Only the (N+N)xN shape tracks sums. For other shapes most_sum stays 0 and only least_x
      // matters.
      if (shape == "(N+N)xN") most_sum = std::max(most_sum, line.numbers[0] + line.numbers[1]);
    }
    return std::pair{most_sum, least_x};
  };
  // Type A has no sum bound, so two two-digit terms can add up past 180.
  EXPECT_GT(reach("chenfa_kuohao_jiajian_chen_1_A", "(N+N)xN", 5000).first, 180);
  // Type B's bound of 1000 lets sums reach above 990 but not 1000.
  EXPECT_GT(reach("chenfa_kuohao_jiajian_chen_1_B", "(N+N)xN", 20000).first, 990);
  // In N-(N-N), b - c can use up a, so a result of 0 must actually appear.
  EXPECT_EQ(reach("jiajian_2_jian_kuohao_2_jiajian", "N-(N-N)", 20000).second, 0);
  // The smallest (N-N)÷N result must be 1, never 0.
  EXPECT_EQ(reach("chufa_kuohao_jiajian_chu_1_zhengchu_A", "(N-N)÷N", 20000).second, 1);
}

}  // namespace
}  // namespace xingya::problems::grade3b_test
