/*
 * Checks the eighteen supplementary two-digit addition and subtraction types against predicates
 * built here from each answer line. addition and subtraction turn an operand range, a
 * second-operand test and a keep rule into a Kind that accepts a parsed AnswerLine. kCases lists
 * each type in button order with its kinds (one per generation block, in block order), the exact
 * span its results must reach, and whether it has four-mode variants. check parses a drawn pair,
 * re-evaluates its answer, tests the question's form for the mode and returns the kinds it fits.
 * The tests use those kinds to count block coverage across registry listings, single-block draws,
 * full pages, result spans, variant draws and mix shares.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "problems/common/expression.h"
#include "type_properties.h"

namespace xingya::problems {
namespace {

using namespace testing;

// The digits as printed: the first and second character of a number's text.
std::int64_t tens_digit(std::int64_t v) { return std::to_string(v).at(0) - '0'; }
// Reads the second printed character, so a one-digit value is its own units digit: units_digit(47)
// is 7 and units_digit(5) is 5; likewise tens_digit(5) is 5, not 0.
std::int64_t units_digit(std::int64_t v) {
  const std::string text = std::to_string(v);
  return text.size() > 1 ? text[1] - '0' : v;
}
// True only for multiples of ten that in(v, 10, 90) accepts, so neither 0 nor 100 counts as a
// whole ten here.
bool whole_ten(std::int64_t v) { return v % 10 == 0 && in(v, 10, 90); }

// What each block prints. "first" and "second" are the operands as they stand on the line.
Kind addition(std::int64_t lo_a, std::int64_t hi_a, std::function<bool(std::int64_t)> b_ok,
              std::function<bool(std::int64_t, std::int64_t, std::int64_t)> keep, bool reversed) {
  // The Kind's second argument is ignored. A line whose operators ops does not match to {"+"} is
  // refused. With reversed, the second operand is tested as a and the first as b, so a reversed
  // kind reads "30 + 45" with 45 as a. keep sees both operands and the shown result.
  return [=](const AnswerLine& l, std::int64_t) {
    if (!ops(l, {"+"})) return false;
    const auto a = l.operands[reversed ? 1 : 0];
    const auto b = l.operands[reversed ? 0 : 1];
    return in(a, lo_a, hi_a) && b_ok(b) && keep(a, b, l.shown);
  };
}
Kind subtraction(std::int64_t lo_a, std::int64_t hi_a, std::function<bool(std::int64_t)> b_ok,
                 std::function<bool(std::int64_t, std::int64_t, std::int64_t)> keep) {
  // Same shape as addition, but the minuend is always the first operand, since no subtraction kind
  // here is reversed.
  return [=](const AnswerLine& l, std::int64_t) {
    if (!ops(l, {"-"})) return false;
    const auto a = l.operands[0];
    const auto b = l.operands[1];
    return in(a, lo_a, hi_a) && b_ok(b) && keep(a, b, l.shown);
  };
}
// Turns a span into an operand test, used as b_ok for the one- and two-digit second operands.
auto span_of(std::int64_t lo, std::int64_t hi) {
  return [=](std::int64_t v) { return in(v, lo, hi); };
}

// Within 100, whole tens.
const Kind kAddTens = addition(
    21, 98, whole_ten, [](auto, auto, auto x) { return x <= 100; }, false);
// The whole ten comes first, e.g. 30 + 45 = 75; the keep rule still caps the sum at 100.
const Kind kAddTensReversed = addition(
    21, 98, whole_ten, [](auto, auto, auto x) { return x <= 100; }, true);
// The keep rule asks only for a non-negative difference: 98 - 90 = 8 passes, while 21 - 30 is
// refused.
const Kind kSubtractTens =
    subtraction(21, 98, whole_ten, [](auto, auto, auto x) { return x >= 0; });

// Without carrying: the ones digits stay below ten (and the tens below the limit's tens).
auto no_carry_one = [](auto a, auto b, auto) { return units_digit(a) + b < 10; };
// The minuend's ones digit must cover the one-digit subtrahend: 47 - 5 passes because 7 >= 5,
// while 43 - 5 is refused.
auto no_borrow_one = [](auto a, auto b, auto) { return units_digit(a) >= b; };
// Keeps the ones column carry-free and the tens-digit sum below max_tens, so the sum stays under
// max_tens * 10. With max_tens 5, 23 + 14 passes (3 + 4 = 7, 2 + 1 = 3, sum 37), while 33 + 24 is
// refused because 3 + 2 = 5.
auto no_carry_two(std::int64_t max_tens) {
  return [=](auto a, auto b, auto) {
    return units_digit(a) + units_digit(b) < 10 && tens_digit(a) + tens_digit(b) < max_tens;
  };
}
// Each digit of the minuend must be at least the subtrahend's: 47 - 23 passes and 47 - 28 is
// refused. Equal operands give 0, the low end of both two-digit subtraction spans.
auto no_borrow_two = [](auto a, auto b, auto) {
  return units_digit(a) >= units_digit(b) && tens_digit(a) >= tens_digit(b);
};
// Within 100, one-digit kinds take a first operand from 21 to 98, or 99 for subtraction. Two-digit
// kinds take any 10 to 99 with no_carry_two(10), which only forbids a carry out of the tens.
const Kind kAdd1In100 = addition(21, 98, span_of(2, 9), no_carry_one, false);
const Kind kAdd1In100Reversed = addition(21, 98, span_of(2, 9), no_carry_one, true);
const Kind kSubtract1In100 = subtraction(21, 99, span_of(1, 9), no_borrow_one);
const Kind kAdd2In100 = addition(10, 99, span_of(10, 99), no_carry_two(10), false);
const Kind kSubtract2In100 = subtraction(10, 99, span_of(10, 99), no_borrow_two);
// Within 50, every first operand is 10 to 49, and no_carry_two(5) keeps two-digit sums below 50.
// For example, 24 + 25 = 49 passes, while 24 + 35 fails on 2 + 3 = 5.
const Kind kAdd1In50 = addition(10, 49, span_of(2, 9), no_carry_one, false);
const Kind kAdd1In50Reversed = addition(10, 49, span_of(2, 9), no_carry_one, true);
const Kind kSubtract1In50 = subtraction(10, 49, span_of(1, 9), no_borrow_one);
const Kind kAdd2In50 = addition(10, 49, span_of(10, 49), no_carry_two(5), false);
const Kind kSubtract2In50 = subtraction(10, 49, span_of(10, 49), no_borrow_two);

// With carrying or borrowing, within 50.
auto carry_one = [](auto a, auto b, auto x) { return units_digit(a) + b >= 10 && x <= 50; };
// A ones digit below the subtrahend forces a borrow, e.g. 43 - 5. With the minuend at least 10 and
// the subtrahend at most 9, the difference stays positive.
auto borrow_one = [](auto a, auto b, auto) { return units_digit(a) < b; };
// 27 + 15 carries (7 + 5 = 12) and totals 42, so it is kept; 37 + 25 = 62 is refused by the cap.
auto carry_two = [](auto a, auto b, auto x) {
  return units_digit(a) + units_digit(b) >= 10 && x <= 50;
};
// Always a borrow, and so the minuend's tens digit is the larger.
auto borrow_two = [](auto a, auto b, auto x) {
  // 42 - 17 passes: 2 < 7, 4 > 1, and the difference is 25.
  return units_digit(a) < units_digit(b) && x >= 0 && tens_digit(a) > tens_digit(b);
};
// These kinds reuse the within-50 operand spans; only their keep rules differ from the no-carry
// kinds.
const Kind kCarry1 = addition(10, 49, span_of(2, 9), carry_one, false);
const Kind kCarry1Reversed = addition(10, 49, span_of(2, 9), carry_one, true);
const Kind kBorrow1 = subtraction(10, 49, span_of(1, 9), borrow_one);
const Kind kCarry2 = addition(10, 49, span_of(10, 49), carry_two, false);
const Kind kBorrow2 = subtraction(10, 49, span_of(10, 49), borrow_two);

// One row per type: its id and kinds, the result span a large plain draw must reach exactly, and
// whether it is registered with four-mode variants.
struct Case {
  TypeCase type;
  Span results;  // over all kept problems, both ends reached
  // False for the three mixes; the listing test then requires that no super_ variant name resolves
  // for them.
  bool variants;
};

// Rows follow button order, which the listing test asserts by id, so kCases[i] matches
// listings[i]. The statistics test picks rows 2, 7, 12 and 17, the mixes.
const Case kCases[] = {
    {{"in100_2_jia_zhengshishu", {kAddTens, kAddTensReversed}}, {31, 100}, true},
    {{"in100_2_jian_zhengshishu", {kSubtractTens}}, {0, 88}, true},
    {{"in100_2_jia_jian_zhengshishu_hunhe", {kAddTens, kAddTensReversed, kSubtractTens}},
     {0, 100},
     false},
    {{"in100_2_jia_1_bujinwei", {kAdd1In100, kAdd1In100Reversed}}, {23, 99}, true},
    {{"in100_2_jian_1_butuiwei", {kSubtract1In100}}, {20, 98}, true},
    {{"in100_2_jia_2_bujinwei", {kAdd2In100}}, {20, 99}, true},
    {{"in100_2_jian_2_butuiwei", {kSubtract2In100}}, {0, 89}, true},
    {{"in100_2_jiajian_1_2_bujintuiwei_hunhe",
      {kAdd1In100, kAdd1In100Reversed, kSubtract1In100, kAdd2In100, kSubtract2In100}},
     {0, 99},
     false},
    {{"in50_2_jia_1_bujinwei", {kAdd1In50, kAdd1In50Reversed}}, {12, 49}, true},
    {{"in50_2_jian_1_butuiwei", {kSubtract1In50}}, {10, 48}, true},
    {{"in50_2_jia_2_bujinwei", {kAdd2In50}}, {20, 49}, true},
    {{"in50_2_jian_2_butuiwei", {kSubtract2In50}}, {0, 39}, true},
    {{"in50_2_jiajian_1_2_bujintuiwei_hunhe",
      {kAdd1In50, kAdd1In50Reversed, kSubtract1In50, kAdd2In50, kSubtract2In50}},
     {0, 49},
     false},
    {{"in50_2_jia_1_jinwei", {kCarry1, kCarry1Reversed}}, {20, 50}, true},
    {{"in50_2_jian_1_tuiwei", {kBorrow1}}, {1, 39}, true},
    {{"in50_2_jia_2_jinwei", {kCarry2}}, {30, 50}, true},
    {{"in50_2_jian_2_tuiwei", {kBorrow2}}, {1, 29}, true},
    {{"in50_2_jiajian_1_2_jintuiwei_hunhe",
      {kCarry1, kCarry1Reversed, kBorrow1, kCarry2, kBorrow2}},
     {1, 50},
     false},
};

// The kinds a line fits. Whole-ten sums fit both orders when both operands are whole tens
// (30 + 40), so a line may fit more than one kind here.
std::vector<std::size_t> kinds_of(const TypeCase& c, const AnswerLine& line) {
  // Every kind is tried, not just the first match, so a line fitting two kinds counts toward both
  // in the coverage tally.
  std::vector<std::size_t> found;
  for (std::size_t k = 0; k < c.kinds.size(); ++k) {
    if (c.kinds[k](line, 0)) found.push_back(k);
  }
  return found;
}

// The answer line's left side, worked out by the program's evaluator, is the number it shows.
void expect_evaluates(const std::string& answer) {
  // Splits at the first " = ". A missing separator fails fatally, which returns only from this
  // helper, so the caller carries on.
  const auto equals = answer.find(" = ");
  ASSERT_NE(equals, std::string::npos) << answer;
  const EvalResult value = evaluate_expression(answer.substr(0, equals));
  ASSERT_TRUE(value.ok()) << answer;
  // equals_whole compares the evaluated left side with the integer after " = ", so "45 + 3 = 48"
  // must evaluate to exactly 48.
  EXPECT_TRUE(value.value().equals_whole(std::stoll(answer.substr(equals + 3)))) << answer;
}

// A pair is right, in its mode's form, and of one of the type's kinds; returns those kinds.
std::vector<std::size_t> check(const TypeCase& c, const ProblemPair& pair, TextMode mode) {
  const AnswerLine line = read_answer(pair.answer);
  EXPECT_TRUE(line.well_formed) << c.id << ": " << pair.answer;
  // A malformed line returns no kinds here, so the evaluator and the kind predicates never see it.
  if (!line.well_formed) return {};
  expect_evaluates(pair.answer);
  // The question must match the answer in the given mode's form, judged at low operator
  // difficulty.
  EXPECT_TRUE(question_fits(pair.question, pair.answer, mode, OperatorDifficulty::Low))
      << c.id << ": " << pair.question << " / " << pair.answer;
  auto kinds = kinds_of(c, line);
  EXPECT_FALSE(kinds.empty()) << c.id << ": " << pair.answer;
  return kinds;
}

TEST(SupplementaryTwoDigit, ListedUnderTheirLabelsAndTitlesInButtonOrder) {
  // One row per button, in order: id, label, title, and a flag that is false in every row.
  const std::vector<Listing> listings = {
      {"in100_2_jia_zhengshishu", "100以内两位数加整十数", "100以内两位数加整十数", false},
      {"in100_2_jian_zhengshishu", "100以内两位数减整十数", "100以内两位数减整十数", false},
      {"in100_2_jia_jian_zhengshishu_hunhe", "100以内两位数加减整十数(混合)",
       "100以内两位数加减整十数(混合)", false},
      {"in100_2_jia_1_bujinwei", "100以内 2位数+1位数(不进位)", "100以内2位数+1位数(不进位)",
       false},
      {"in100_2_jian_1_butuiwei", "100以内 2位数-1位数(不退位)", "100以内2位数-1位数(不退位)",
       false},
      {"in100_2_jia_2_bujinwei", "100以内 2位数+2位数(不进位)", "100以内2位数+2位数(不进位)",
       false},
      {"in100_2_jian_2_butuiwei", "100以内 2位数-2位数(不退位)", "100以内2位数-2位数(不退位)",
       false},
      {"in100_2_jiajian_1_2_bujintuiwei_hunhe", "2位数+-1位数2位数(不进退位混合)",
       "2位数+-1位数2位数(不进退位混合)", false},
      {"in50_2_jia_1_bujinwei", "50以内 2位数+1位数(不进位)", "50以内2位数+1位数(不进位)", false},
      {"in50_2_jian_1_butuiwei", "50以内 2位数-1位数(不退位)", "50以内2位数-1位数(不退位)", false},
      {"in50_2_jia_2_bujinwei", "50以内 2位数+2位数(不进位)", "50以内2位数+2位数(不进位)", false},
      {"in50_2_jian_2_butuiwei", "50以内 2位数-2位数(不退位)", "50以内2位数-2位数(不退位)", false},
      {"in50_2_jiajian_1_2_bujintuiwei_hunhe", "50以内(不进位不退位混合)",
       "50以内(不进位不退位混合)", false},
      {"in50_2_jia_1_jinwei", "50以内 2位数+1位数(进位)", "50以内2位数+1位数(进位)", false},
      {"in50_2_jian_1_tuiwei", "50以内 2位数-1位数(退位)", "50以内2位数-1位数(退位)", false},
      {"in50_2_jia_2_jinwei", "50以内 2位数+2位数(进位)", "50以内2位数+2位数(进位)", false},
      {"in50_2_jian_2_tuiwei", "50以内 2位数-2位数(退位)", "50以内2位数-2位数(退位)", false},
      {"in50_2_jiajian_1_2_jintuiwei_hunhe", "50以内(进位退位混合)", "50以内(进位退位混合)", false},
  };
  for (std::size_t i = 0; i < listings.size(); ++i) {
    const Listing& l = listings[i];
    const TypeEntry& entry = type(l.id);
    EXPECT_EQ(entry.label, l.label);
    // Looking up the label must give back the very entry found by id.
    EXPECT_EQ(registry().find_by_label(l.label), &entry) << l.label;
    EXPECT_EQ(entry.title(Options{}), l.title);
    EXPECT_FALSE(entry.reads_chu0) << l.id;
    // Each of these types reads no range options, has no selector, uses the standard sheet and
    // prints 100 per page.
    EXPECT_TRUE(entry.ranges.empty()) << l.id;
    EXPECT_FALSE(entry.selector) << l.id;
    EXPECT_EQ(entry.layout, SheetLayout::Standard) << l.id;
    EXPECT_EQ(entry.per_page, 100u) << l.id;
    // Fatal if kCases falls out of step with button order, since the variant flag below is read by
    // the same index.
    ASSERT_EQ(std::string(kCases[i].type.id), l.id);
    EXPECT_EQ(entry.variants, kCases[i].variants ? VariantForms::FourModes : VariantForms::None)
        << l.id;
    // A type without variants must resolve none of the bare, _1 or _4 super_ names.
    if (!kCases[i].variants) {
      for (const char* suffix : {"", "_1", "_4"}) {
        EXPECT_FALSE(registry().find_variant("super_" + std::string(l.id) + suffix)) << l.id;
      }
    }
  }
  expect_button_order(listings);
}

// Each block, drawn on its own, words only its own kind, in pass order; a reversed block shows
// the one-digit or whole-ten addend first.
TEST(SupplementaryTwoDigit, EachBlockDrawsItsOwnKindInPassOrder) {
  for (const Case& c : kCases) {
    const TypeEntry& entry = type(c.type.id);
    // Block k is checked against kind k, so blocks and kinds must be equally many and in the same
    // order.
    ASSERT_EQ(entry.blocks.size(), c.type.kinds.size()) << c.type.id;
    Options options;
    Random random(17);
    // One context and one Random serve every block of the type, so each block draws from the
    // stream the previous blocks left; seed 17 makes the run repeatable.
    BlockContext context{random, options, 0, {}};
    const FormContext words{TextMode::Plain, OperatorDifficulty::Low, random};
    for (std::size_t k = 0; k < entry.blocks.size(); ++k) {
      int accepted = 0;
      // A block may return no wording for a refused candidate. The 100,000-attempt cap bounds the
      // loop, and the EXPECT below fails if fewer than 500 are accepted.
      for (int attempt = 0; attempt < 100'000 && accepted < 500; ++attempt) {
        const auto wording = entry.blocks[k](context);
        if (!wording) continue;
        ++accepted;
        // Rendered in plain text at low difficulty before the answer is parsed.
        const std::string answer = (*wording)(words).answer;
        ASSERT_TRUE(c.type.kinds[k](read_answer(answer), 0))
            << c.type.id << " block " << k << ": " << answer;
      }
      EXPECT_EQ(accepted, 500) << c.type.id << " block " << k;
    }
  }
}

// Every page in every mode: 100 right problems in the mode's form, every block's kind present,
// and in the fill-in modes every form of the mode present.
TEST(SupplementaryTwoDigit, EveryPageHoldsRightProblemsInEveryMode) {
  for (const Case& c : kCases) {
    for (ModeCase m : kModeCases) {
      if (m.difficulty == OperatorDifficulty::High) continue;  // two operands: not read
      const Options options = options_in(m, true);
      // Tallies how often each kind turns up across three seeded pages; every kind must appear at
      // least once.
      std::vector<int> seen(c.type.kinds.size());
      std::set<std::string> forms;  // where the blank stands, or "plain"
      for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        // Seeds 100, 200 and 300 are offset by the mode's numeric value, so each mode draws
        // different pages.
        Random random(seed * 100 + static_cast<int>(m.mode));
        const DrawOutcome page = draw_page(type(c.type.id), options, random);
        ASSERT_TRUE(page.ok()) << c.type.id;
        ASSERT_EQ(page.pairs.size(), 100u) << c.type.id;
        for (const ProblemPair& pair : page.pairs) {
          for (std::size_t k : check(c.type, pair, m.mode)) ++seen[k];
          // A blank "(   )" at the start means the first operand is missing, one elsewhere means a
          // later operand is missing, and no blank means a plain question.
          if (pair.question.starts_with("(   )")) {
            forms.insert("first blank");
          } else if (pair.question.find("(   )") != std::string::npos) {
            forms.insert("second blank");
          } else {
            forms.insert("no blank");
          }
        }
      }
      for (std::size_t k = 0; k < seen.size(); ++k) {
        EXPECT_GT(seen[k], 0) << c.type.id << ": block " << k << " never appended";
      }
      // Plain and TianYunsuanfu show no number blank, Tiankong shows both blank positions, and
      // SuanshiTiankong mixes those with plain questions.
      const std::map<TextMode, std::set<std::string>> expected = {
          {TextMode::Plain, {"no blank"}},
          {TextMode::Tiankong, {"first blank", "second blank"}},
          {TextMode::SuanshiTiankong, {"first blank", "second blank", "no blank"}},
          {TextMode::TianYunsuanfu, {"no blank"}},
      };
      EXPECT_EQ(forms, expected.at(m.mode)) << c.type.id;
    }
  }
}

TEST(SupplementaryTwoDigit, ResultsSpanTheirRanges) {
  for (const Case& c : kCases) {
    Random random(29);
    // 20,000 plain problems per type with seed 29, enough for both ends of every span to appear.
    const DrawOutcome drawn = draw(type(c.type.id), 20'000, TextMode::Plain, Options{}, random);
    ASSERT_TRUE(drawn.ok()) << c.type.id;
    // Starts above and below any possible result, so the first answer sets both ends.
    Span results{999, -1};
    for (const ProblemPair& pair : drawn.pairs) {
      const auto x = read_answer(pair.answer).shown;
      results = {std::min(results.lo, x), std::max(results.hi, x)};
      ASSERT_FALSE(pair.question.starts_with("100 ")) << c.type.id;  // 100 never passes
    }
    // Both ends must match exactly; for example, whole-ten sums reach 31 (21 + 10) and 100.
    EXPECT_EQ(results, c.results) << c.type.id;
  }
}

TEST(SupplementaryTwoDigit, VariantsDrawTheirCountInTheirOwnMode) {
  for (const Case& c : kCases) {
    if (!c.variants) continue;
    const TypeEntry& entry = type(c.type.id);
    // Variant names end in _1 to _4, and each must be bound to this type's entry and to the
    // TextMode with that number.
    for (int mode = 1; mode <= 4; ++mode) {
      const std::string name = "super_" + std::string(c.type.id) + "_" + std::to_string(mode);
      const auto variant = registry().find_variant(name);
      ASSERT_TRUE(variant) << name;
      ASSERT_EQ(variant->entry, &entry) << name;
      ASSERT_EQ(variant->mode, static_cast<TextMode>(mode)) << name;
      // Counts run from 1 up to a full page of 100, and each must come out exactly, checked in the
      // variant's own mode.
      for (int count : {1, 5, 7, 100}) {
        Options options = options_in(kModeCases[1], true);  // 填空 ticked: not read
        options.per_type_count = count;
        Random random(count * 10 + mode);
        const DrawOutcome drawn = draw_variant(*variant, options, random);
        ASSERT_TRUE(drawn.ok()) << name;
        ASSERT_EQ(drawn.pairs.size(), static_cast<std::size_t>(count)) << name;
        for (const ProblemPair& pair : drawn.pairs) check(c.type, pair, variant->mode);
      }
    }
  }
}

// Every pass tries every block once, in order, so a mix shares its page by its blocks'
// acceptance rates: (316 of 624, ...) within 100, (180 of 400, ...) within 50.
TEST(SupplementaryTwoDigit, MixesShareTheirPagesByTheirBlocksAcceptance) {
  // Each expected share is a block's kept candidates over its candidate space. The first addition
  // block has 78 first addends (21 to 98) times 8 second (2 to 9) = 624, of which 280 keep
  // units_digit(a) + b < 10.
  expect_pass_statistics(kCases[7].type,
                         {280.0 / 624, 280.0 / 624, 360.0 / 720, 1980.0 / 8100, 2475.0 / 8100},
                         40'000, 0.015);
  // Within 50, one-digit sums have 40 first addends times 8 = 320, one-digit subtractions 40 × 9 =
  // 360, and the two-digit kinds 40 × 40 = 1600.
  expect_pass_statistics(kCases[12].type,
                         {144.0 / 320, 144.0 / 320, 180.0 / 360, 330.0 / 1600, 550.0 / 1600},
                         40'000, 0.015);
  expect_pass_statistics(kCases[17].type,
                         {140.0 / 320, 140.0 / 320, 180.0 / 360, 162.0 / 1600, 270.0 / 1600},
                         40'000, 0.015);

  // The whole-ten sums of both orders against the subtractions.
  Random random(2024);
  const DrawOutcome drawn =
      draw(type(kCases[2].type.id), 40'000, TextMode::Plain, Options{}, random);
  ASSERT_TRUE(drawn.ok());
  int sums = 0;
  // The comparison adds 1 whenever the first operator is "+".
  for (const ProblemPair& pair : drawn.pairs) sums += read_answer(pair.answer).operators[0] == "+";
  // Each whole-ten sum block keeps 280 of 702 (78 first addends × 9 whole tens), and subtraction
  // keeps 429 of 702. With two sum blocks, sums should take 2·add / (2·add + subtract) of the
  // draws.
  const double add = 280.0 / 702, subtract = 429.0 / 702;
  EXPECT_NEAR(sums / 40'000.0, 2 * add / (2 * add + subtract), 0.015);
}

}  // namespace
}  // namespace xingya::problems
