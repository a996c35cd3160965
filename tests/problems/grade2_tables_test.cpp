/*
 * Checks the registered grade-two table types end to end: their listings, the pages and variants
 * they draw, the number ranges of each block, and how blocks share a page. Each TypeCase pairs a
 * registry id with one Kind predicate per block and a spacing style. check_pair parses an answer
 * with read_line, checks that it evaluates to its shown result and is one of the pairs
 * expected_pairs allows for the mode, and returns the single Kind it fits. The tests count these
 * kinds over seeded draws. Remainder types and typed bounds have separate tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "grade2_lines.h"
#include "problems/common/registry.h"

namespace xingya::problems {
namespace {

using namespace testing;

// Throwing, instead of returning a null pointer, makes an unknown id fail the test at once.
const TypeEntry& type(const std::string& id) {
  const TypeEntry* entry = registry().find(id);
  if (!entry) throw std::runtime_error("missing type " + id);
  return *entry;
}

// Both ends are inclusive.
bool in(std::int64_t v, std::int64_t lo, std::int64_t hi) { return v >= lo && v <= hi; }
// The operator sequence must match exactly and there must be one more operand than operators, so
// the Kinds below can index operands freely. Remainder lines never fit.
bool ops(const Line& l, const std::vector<std::string>& expected) {
  return l.operators == expected && l.operands.size() == expected.size() + 1 && !l.remainder;
}
// Exact division with a quotient of 1..9: (56, 8) gives 7 and passes, while (90, 9) gives 10 and
// fails. Every caller checks b >= 1 first through in(), which short-circuits before the modulo.
bool table_quotient(std::int64_t a, std::int64_t b) { return a % b == 0 && in(a / b, 1, 9); }

// What every problem of one block satisfies, as printed.
using Kind = std::function<bool(const Line&)>;

// Only the factors are bounded; the product is tied to them by adds_up in check_pair.
Kind product(std::int64_t n) {
  return [n](const Line& l) {
    return ops(l, {"x"}) && in(l.operands[0], 1, n) && in(l.operands[1], 1, n);
  };
}
// Divisor and quotient are bounded by n. The dividend follows from them because adds_up checks the
// line.
Kind quotient(std::int64_t n) {
  return
      [n](const Line& l) { return ops(l, {"÷"}) && in(l.operands[1], 1, n) && in(l.shown, 1, n); };
}

// The first product must stay at 9 or less: 2x4x7 passes (8), but 2x5x3 fails (10).
const Kind kMultiplicationChain = [](const Line& l) {
  const auto& v = l.operands;
  return ops(l, {"x", "x"}) && in(v[0], 2, 9) && in(v[1], 2, 9) && in(v[2], 2, 9) &&
         v[0] * v[1] <= 9;
};
// Both steps must be table facts: 72÷8÷3 gives 9, then 3, and passes.
const Kind kDivisionChain = [](const Line& l) {
  const auto& v = l.operands;
  return ops(l, {"÷", "÷"}) && in(v[0], 2, 81) && in(v[1], 2, 9) && in(v[2], 2, 9) &&
         table_quotient(v[0], v[1]) && table_quotient(v[0] / v[1], v[2]);
};
// Only the division must be a table fact; the final product is not bounded here.
const Kind kDivideThenMultiply = [](const Line& l) {
  const auto& v = l.operands;
  return ops(l, {"÷", "x"}) && in(v[0], 2, 81) && in(v[1], 2, 9) && in(v[2], 2, 9) &&
         table_quotient(v[0], v[1]);
};
// The product of the first two must divide by the third into 1..9: 6x8÷6 gives 48, then 8.
const Kind kMultiplyThenDivide = [](const Line& l) {
  const auto& v = l.operands;
  return ops(l, {"x", "÷"}) && in(v[0], 2, 9) && in(v[1], 2, 9) && in(v[2], 2, 9) &&
         table_quotient(v[0] * v[1], v[2]);
};

// The four orders of a table step s with c: s + c, c + s, s - c, c - s; results 0..100.
std::vector<Kind> step_forms(const std::string& op, std::int64_t c_high) {
  // A division step must be a table fact with a dividend of up to 81. A multiplication step only
  // needs both factors in 1..9.
  const bool division = op == "÷";
  auto step_ok = [division](std::int64_t a, std::int64_t b) {
    return division ? in(a, 1, 81) && in(b, 1, 9) && table_quotient(a, b)
                    : in(a, 1, 9) && in(b, 1, 9);
  };
  // With step_first, operands 0 and 1 form the table step and operand 2 is c. Otherwise c comes
  // first and the step is operands 1 and 2. For example, 40 + 6 x 7 = 82 fits the order {"+", op}
  // with c = 40.
  auto form = [=](std::vector<std::string> order, bool step_first) -> Kind {
    return [=](const Line& l) {
      // The result bound of 0..100 also excludes negative results such as 5 - 6 x 7.
      if (!ops(l, order) || !in(l.shown, 0, 100)) return false;
      const auto& v = l.operands;
      return step_first ? step_ok(v[0], v[1]) && in(v[2], 1, c_high)
                        : in(v[0], 1, c_high) && step_ok(v[1], v[2]);
    };
  };
  // This order fixes the block indices 0..3 (s + c, c + s, s - c, c - s) that the share and
  // opening tests count on.
  return {form({op, "+"}, true), form({"+", op}, false), form({op, "-"}, true),
          form({"-", op}, false)};
}

// a comes first, so in the joined multiplication and division types the kinds 0..3 are
// multiplication forms and 4..7 are division forms.
std::vector<Kind> joined(std::vector<Kind> a, const std::vector<Kind>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Three three-digit numbers, every step within 0..1000.
Kind chain1000(std::vector<std::string> order) {
  // The intermediate step is worked out from order[0]: a sum for "+", otherwise a difference.
  return [order](const Line& l) {
    if (!ops(l, order)) return false;
    const auto& v = l.operands;
    const std::int64_t step = order[0] == "+" ? v[0] + v[1] : v[0] - v[1];
    // Both the intermediate step and the final result must lie in 0..1000. For 512+306-99, the
    // step is 818 and the result is 719.
    return in(v[0], 100, 999) && in(v[1], 100, 999) && in(v[2], 100, 999) && in(step, 0, 1000) &&
           in(l.shown, 0, 1000);
  };
}

struct TypeCase {
  const char* id;
  std::vector<Kind> kinds;  // one per block, in pass order; no line fits two
  Style style;
  std::string range;  // the typed bound of a range type
};

// By default a case uses the spaced style and has no typed bound.
TypeCase of(const char* id, std::vector<Kind> kinds, Style style = kSpaced,
            std::string range = "") {
  return {id, std::move(kinds), std::move(style), std::move(range)};
}

// The list is built once, on first use. Three cases share chenfa_intable with different bounds,
// and the typed "012" must draw as a bound of 12. The opening test reads index 10 as
// chenfa_jia_jian_A, so reordering this list breaks it.
const std::vector<TypeCase>& type_cases() {
  static const std::vector<TypeCase> cases = {
      of("chenfa_intable", {product(9)}, kSpaced, "9"),
      of("chenfa_intable", {product(5)}, kSpaced, "5"),
      of("chenfa_intable", {product(12)}, kSpaced, "12"),
      of("chufa_intable", {quotient(9)}, kSpaced, "9"),
      of("chufa_intable", {quotient(12)}, kSpaced, "012"),
      of("chenfa_chufa_intable", {product(9), quotient(9)}),
      of("lianchenfa_intable", {kMultiplicationChain}),
      of("lianchufa_intable", {kDivisionChain}),
      of("lianchenfa_lianchufa_intable", {kMultiplicationChain, kDivisionChain}),
      of("lianchenfa_lianchufa_ronghe_intable", {kDivideThenMultiply, kMultiplyThenDivide}),
      of("chenfa_jia_jian_A", step_forms("x", 9)),
      of("chenfa_jia_jian_B", step_forms("x", 99)),
      of("chufa_jia_jian_A", step_forms("÷", 9)),
      of("chufa_jia_jian_B", step_forms("÷", 99)),
      of("chenfa_chufa_jia_jian_A", joined(step_forms("x", 9), step_forms("÷", 9))),
      of("chenfa_chufa_jia_jian_B", joined(step_forms("x", 99), step_forms("÷", 99))),
      of("in1000_3_jia_3_jia_3", {chain1000({"+", "+"})}, kCompact),
      of("in1000_3_jian_3_jian_3", {chain1000({"-", "-"})}, kCompact),
      of("in1000_3weishu_lianxu_jia_jian_hunhe", {chain1000({"+", "+"}), chain1000({"-", "-"})},
         kCompact),
      of("in1000_3weishu_lianxu_jia_jian_ronghe", {chain1000({"+", "-"}), chain1000({"-", "+"})},
         kCompact),
  };
  return cases;
}

struct ModeCase {
  TextMode mode;
  OperatorDifficulty difficulty;
};

// Difficulty only changes TianYunsuanfu: at High both operators of a three-number line are
// removed, at Low just one.
constexpr ModeCase kModeCases[] = {
    {TextMode::Plain, OperatorDifficulty::Low},
    {TextMode::Tiankong, OperatorDifficulty::Low},
    {TextMode::SuanshiTiankong, OperatorDifficulty::Low},
    {TextMode::TianYunsuanfu, OperatorDifficulty::Low},
    {TextMode::TianYunsuanfu, OperatorDifficulty::High},
};

// At most one tick is set, and Plain sets none. Every range rule of the type receives the same
// typed bound, and types without rules leave ranges empty.
Options options_for(const TypeEntry& entry, const std::string& range, ModeCase m) {
  Options options;
  options.tiankong = m.mode == TextMode::Tiankong;
  options.suanshi_tiankong = m.mode == TextMode::SuanshiTiankong;
  options.tian_yunsuanfu = m.mode == TextMode::TianYunsuanfu;
  options.difficulty = m.difficulty;
  for (const RangeRule& rule : entry.ranges) options.ranges[rule.key] = range;
  return options;
}

// The kind of a right pair in the mode's forms; nothing (and a failure) otherwise.
std::optional<std::size_t> check_pair(const TypeCase& c, const ProblemPair& pair, ModeCase m) {
  // Only the answer is parsed. The question is checked by its membership in the expected set.
  const Line line = read_line(pair.answer);
  EXPECT_TRUE(line.well_formed) << c.id << ": " << pair.answer;
  // Unreadable lines and remainder lines return no kind; remainder types are checked in their own
  // test.
  if (!line.well_formed || line.remainder) return std::nullopt;
  EXPECT_TRUE(adds_up(line)) << c.id << ": " << pair.answer;
  EXPECT_TRUE(
      expected_pairs(line, m.mode, m.difficulty, c.style).contains({pair.question, pair.answer}))
      << c.id << ": " << pair.question << " / " << pair.answer;
  // Every kind is tried, not just the first match, so that a line fitting two blocks is reported.
  std::optional<std::size_t> found;
  for (std::size_t k = 0; k < c.kinds.size(); ++k) {
    if (!c.kinds[k](line)) continue;
    EXPECT_FALSE(found) << c.id << ": two kinds fit " << pair.answer;
    found = k;
  }
  EXPECT_TRUE(found) << c.id << " " << c.range << ": no kind fits " << pair.answer;
  return found;
}

// For each listed id, the label lookup must return the same entry and the default title must
// match. All these types have no range rules, do not read chu0, and offer the four-mode variants.
TEST(Grade2Tables, ListedUnderTheirLabelsAndTitles) {
  struct Listing {
    const char* id;
    const char* label;
    const char* title;
  };
  const Listing listings[] = {
      {"chufa_yushu_intable", "表内-除法(余数)", "表内除法(余数)"},
      {"chufa_yushu_daanwufuzhu_intable", "表内-除法(余数，无辅助标点)",
       "表内除法(余数，无辅助标点)"},
      {"chenfa_chufa_intable", "表内-乘法除法混合", "表内乘法除法混合"},
      {"lianchenfa_intable", "表内-连续乘法", "表内连续乘法"},
      {"lianchufa_intable", "表内-连续除法", "表内连续除法"},
      {"lianchenfa_lianchufa_intable", "表内-连续乘法连续除法混合", "表内连续乘法连续除法混合"},
      {"lianchenfa_lianchufa_ronghe_intable", "表内-连续乘法连续除法融合",
       "表内连续乘法连续除法融合"},
      {"chenfa_jia_jian_A", "表内乘法与加法减法混合（A）", "表内乘法与加法减法混合（A）"},
      {"chenfa_jia_jian_B", "表内乘法与加法减法混合（B）", "表内乘法与加法减法混合（B）"},
      {"chufa_jia_jian_A", "表内除法与加法减法混合（A）", "表内除法与加法减法混合（A）"},
      {"chufa_jia_jian_B", "表内除法与加法减法混合（B）", "表内除法与加法减法混合（B）"},
      {"chenfa_chufa_jia_jian_A", "表内乘法除法与加法减法混合（A）",
       "表内乘法除法与加法减法混合(A)"},
      {"chenfa_chufa_jia_jian_B", "表内乘法除法与加法减法混合（B）",
       "表内乘法除法与加法减法混合(B)"},
      {"in1000_3_jia_3_jia_3", "1000以内 3位数+3位数+3位数", "1000以内 3位数+3位数+3位数"},
      {"in1000_3_jian_3_jian_3", "1000以内 3位数-3位数-3位数", "1000以内 3位数-3位数-3位数"},
      {"in1000_3weishu_lianxu_jia_jian_hunhe", "1000以内 3位数连续加法减法混合",
       "1000以内 3位数连续加法减法混合"},
      {"in1000_3weishu_lianxu_jia_jian_ronghe", "1000以内 3位数连续加法减法融合",
       "1000以内 3位数连续加法减法融合"},
  };
  for (const Listing& l : listings) {
    const TypeEntry& entry = type(l.id);
    EXPECT_EQ(registry().find_by_label(l.label), &entry) << l.label;
    EXPECT_EQ(entry.title(Options{}), l.title);
    // Only the type without answer punctuation logs a different title from the one on its sheet.
    EXPECT_EQ(logged_title(entry, Options{}), std::string(l.id).ends_with("daanwufuzhu_intable")
                                                  ? "表内除法(余数，答案无辅助标点)"
                                                  : l.title);
    EXPECT_FALSE(entry.reads_chu0) << l.id;
    EXPECT_TRUE(entry.ranges.empty()) << l.id;
    EXPECT_EQ(entry.variants, VariantForms::FourModes) << l.id;
  }
}

// Each case is drawn as 15 pages (5 mode cases × 3 seeds) of 100 problems, every pair is checked,
// and the kinds are counted. Each page is then redrawn from the same seed with chu0 flipped and
// must come out identical.
TEST(Grade2Tables, EveryPageHoldsRightProblemsOfItsKindsInEveryMode) {
  for (const TypeCase& c : type_cases()) {
    const TypeEntry& entry = type(c.id);
    std::vector<int> seen(c.kinds.size());
    for (ModeCase m : kModeCases) {
      Options options = options_for(entry, c.range, m);
      for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        // The seed mixes the mode in, so modes draw different sequences. The twin below reuses the
        // same value, so only chu0 differs.
        Random random(seed * 10 + static_cast<int>(m.mode));
        const DrawOutcome page = draw_page(entry, options, random);
        ASSERT_TRUE(page.ok()) << c.id;
        ASSERT_EQ(page.pairs.size(), 100u) << c.id;
        for (const ProblemPair& pair : page.pairs) {
          if (const auto kind = check_pair(c, pair, m)) ++seen[*kind];
        }
        // "除 '0'" plays no part.
        options.chu0 = !options.chu0;
        Random twin(seed * 10 + static_cast<int>(m.mode));
        EXPECT_EQ(draw_page(entry, options, twin).pairs, page.pairs) << c.id;
      }
    }
    // Every block must turn up at least once across the 15 pages.
    for (std::size_t k = 0; k < seen.size(); ++k) {
      EXPECT_GT(seen[k], 0) << c.id << ": block " << k << " never appended";
    }
  }
}

// Variants are named super_<id>_<1..4>. Each must point back to its entry and draw per_type_count
// pairs in its own mode, checked against that mode and not the ticked one.
TEST(Grade2Tables, VariantsDrawTheirCountInTheirOwnMode) {
  for (const TypeCase& c : type_cases()) {
    const TypeEntry& entry = type(c.id);
    for (int mode = 1; mode <= 4; ++mode) {
      const std::string name = "super_" + std::string(c.id) + "_" + std::to_string(mode);
      const auto variant = registry().find_variant(name);
      ASSERT_TRUE(variant) << name;
      ASSERT_EQ(variant->entry, &entry) << name;
      for (auto difficulty : {OperatorDifficulty::Low, OperatorDifficulty::High}) {
        // 填空 ticked: a variant does not read the ticks.
        Options options = options_for(entry, c.range, {TextMode::Tiankong, difficulty});
        options.per_type_count = 7;
        Random random(mode);
        const DrawOutcome drawn = draw_variant(*variant, options, random);
        ASSERT_TRUE(drawn.ok()) << name;
        ASSERT_EQ(drawn.pairs.size(), 7u) << name;
        for (const ProblemPair& pair : drawn.pairs) {
          check_pair(c, pair, {variant->mode, difficulty});
        }
      }
    }
  }
}

// 247 of the 729 draws (b, q, r) pass: r < b and r no multiple of q, so never a quotient or a
// divisor of 1 and never 14÷5=2••••••4; every passing triple shows up.
TEST(Grade2Tables, RemainderDivisionsAreExactlyThePassingTriples) {
  // The marked type keeps gaps around the bullets in its question. The other ends at "=".
  for (const auto& [id, marked] : {std::pair{"chufa_yushu_intable", true},
                                   std::pair{"chufa_yushu_daanwufuzhu_intable", false}}) {
    const TypeEntry& entry = type(id);
    // Distinct (b, q, r) are collected per type across all five mode cases, 20000 problems in all.
    std::set<std::tuple<std::int64_t, std::int64_t, std::int64_t>> triples;
    for (ModeCase m : kModeCases) {
      const Options options = options_for(entry, "", m);
      Random random(static_cast<int>(m.mode) + (marked ? 0 : 50));
      // draw takes a count and a mode directly, apart from the page size.
      const DrawOutcome drawn = draw(entry, 4000, m.mode, options, random);
      ASSERT_EQ(drawn.pairs.size(), 4000u);
      for (const ProblemPair& pair : drawn.pairs) {
        const Line l = read_line(pair.answer);
        ASSERT_TRUE(l.well_formed && l.remainder) << pair.answer;
        EXPECT_TRUE(
            expected_remainder_pairs(l, m.mode, marked).contains({pair.question, pair.answer}))
            << pair.question << " / " << pair.answer;
        if (pair.answer.starts_with("(x)")) continue;  // neither number shown
        const std::int64_t a = l.operands[0], b = l.operands[1], q = l.shown, r = *l.remainder;
        // For example, 13 = 5 × 2 + 3.
        EXPECT_EQ(a, b * q + r) << pair.answer;
        EXPECT_TRUE(in(b, 2, 9) && in(q, 2, 9) && in(r, 1, b - 1) && r % q != 0) << pair.answer;
        triples.insert({b, q, r});
      }
    }
    EXPECT_EQ(triples.size(), 247u) << id;
  }
}

// A five-problem variant must alternate x, ÷, x, ÷, x. A page drawn next from the same Random must
// also restart at multiplication for its first problem.
TEST(Grade2Tables, TableFactsAlternateMultiplicationFirst) {
  const TypeEntry& entry = type("chenfa_chufa_intable");
  Options options;
  options.per_type_count = 5;
  Random random(3);
  const DrawOutcome drawn = draw_variant(entry, TextMode::Plain, options, random);
  ASSERT_EQ(drawn.pairs.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(read_line(drawn.pairs[i].answer).operators,
              std::vector<std::string>{i % 2 ? "÷" : "x"})
        << drawn.pairs[i].answer;
  }
  const DrawOutcome page = draw_page(entry, options, random);
  for (std::size_t i = 0; i < page.pairs.size(); ++i) {
    EXPECT_EQ(read_line(page.pairs[i].answer).operators[0], i % 2 ? "÷" : "x");
  }
}

// The sheet decides by the value, the list log by the text.
TEST(Grade2Tables, RangeTitlesNameABoundOfNineTheWholeTable) {
  // A typed value that reads as 9 gives the whole-table title on the sheet. The logged title keeps
  // the typed text, so "09" and " 9" stay as typed.
  struct Case {
    const char* typed;
    const char* sheet;
    const char* logged;
  };
  const Case cases[] = {
      {"9", "表内乘法", "表内乘法"},       {"09", "表内乘法", "09以内的乘法"},
      {" 9", "表内乘法", " 9以内的乘法"},  {"12", "12以内的乘法", "12以内的乘法"},
      {"5", "5以内的乘法", "5以内的乘法"},
  };
  for (const Case& c : cases) {
    for (const char* id : {"chenfa_intable", "chufa_intable"}) {
      const TypeEntry& entry = type(id);
      Options options;
      options.ranges[entry.ranges.at(0).key] = c.typed;
      // The division type expects the same texts with its single "乘法" swapped for "除法".
      auto as_division = [&](std::string text) {
        if (std::string(id) == "chufa_intable") {
          text.replace(text.find("乘法"), std::string("乘法").size(), "除法");
        }
        return text;
      };
      EXPECT_EQ(entry.title(options), as_division(c.sheet)) << id << " " << c.typed;
      EXPECT_EQ(logged_title(entry, options), as_division(c.logged)) << id << " " << c.typed;
    }
  }
  // The range keys are fixed, and the multiplication type's bound defaults to "9".
  EXPECT_EQ(type("chenfa_intable").ranges.at(0).key, "number_a_biaoneichengfa");
  EXPECT_EQ(type("chufa_intable").ranges.at(0).key, "number_a_biaoneichufa");
  EXPECT_EQ(type("chenfa_intable").ranges.at(0).preset, "9");
}

// A bound no draw can use is refused before anything is drawn; 1 and 9999 are drawn (products
// of 9999 x 9999 stay exact).
TEST(Grade2Tables, TypedBoundsOutsideOneTo9999AreRefused) {
  for (const char* id : {"chenfa_intable", "chufa_intable"}) {
    const TypeEntry& entry = type(id);
    // Empty, zero, negative, non-numeric, too large, decimal and exponent inputs must each fail
    // with kInputError and no pairs. The same holds through a five-problem variant.
    for (const char* bad : {"", "0", "00", "-3", "abc", "10000", "9.5", "1e3"}) {
      Options options;
      options.ranges[entry.ranges.at(0).key] = bad;
      Random random(1);
      const DrawOutcome drawn = draw_page(entry, options, random);
      EXPECT_EQ(drawn.error, kInputError) << id << " '" << bad << "'";
      EXPECT_TRUE(drawn.pairs.empty());
      options.per_type_count = 5;
      EXPECT_FALSE(draw_variant(entry, TextMode::Plain, options, random).ok()) << id << bad;
    }
    Options options;
    // A bound of 1 leaves only 1 x 1 or 1 ÷ 1, written as spaced questions with a trailing space.
    options.ranges[entry.ranges.at(0).key] = "1";
    Random random(1);
    for (const ProblemPair& pair : draw_page(entry, options, random).pairs) {
      EXPECT_TRUE(pair.question == "1 x 1 = " || pair.question == "1 ÷ 1 = ") << pair.question;
    }
    // The Random carries on from the earlier draws. At 9999 every line must still evaluate to its
    // shown result.
    options.ranges[entry.ranges.at(0).key] = "9999";
    const DrawOutcome wide = draw_page(entry, options, random);
    ASSERT_TRUE(wide.ok());
    for (const ProblemPair& pair : wide.pairs) EXPECT_TRUE(adds_up(read_line(pair.answer)));
  }
}

// Quiz-only variants have no label and draw in Plain mode. They must ignore a bound of "5", an
// invalid "abc" and the Tiankong tick, and still cover the 9 table with its largest number
// reaching exactly 9.
TEST(Grade2Tables, QuizOnlyVariantsDrawTheWholeTableWhateverTheBound) {
  for (const auto& [name, op] : {std::pair{"super_chenfa_intable_4_online", "x"},
                                 std::pair{"super_chufa_intable_4_online", "÷"}}) {
    const auto variant = registry().find_variant(name);
    ASSERT_TRUE(variant) << name;
    EXPECT_EQ(variant->mode, TextMode::Plain);
    EXPECT_TRUE(variant->entry->label.empty());  // no button
    Options options;
    options.ranges["number_a_biaoneichengfa"] = "5";
    options.ranges["number_a_biaoneichufa"] = "abc";
    options.tiankong = true;
    options.per_type_count = 400;
    Random random(8);
    const DrawOutcome drawn = draw_variant(*variant, options, random);
    ASSERT_TRUE(drawn.ok()) << name;
    const TypeCase c = of(name, {std::string(op) == "x" ? product(9) : quotient(9)});
    std::int64_t largest = 0;
    for (const ProblemPair& pair : drawn.pairs) {
      check_pair(c, pair, {TextMode::Plain, OperatorDifficulty::Low});
      const Line l = read_line(pair.answer);
      // Factors, or divisor and quotient: the table's numbers.
      const std::int64_t first = std::string(op) == "x" ? l.operands[0] : l.shown;
      largest = std::max({largest, first, l.operands[1]});
    }
    EXPECT_EQ(largest, 9) << name;
  }
}

// Shares that tell a selector drawn per pass, and blocks tried once per pass, from other loops:
// a pass picks a block (or a whole pass of blocks) and the blocks keep their own acceptance.
TEST(Grade2Tables, KindsShareAPageByTheirPassesAndAcceptance) {
  struct Share {
    const char* id;
    std::vector<std::size_t> kinds;  // of the case's kinds, the ones counted together
    double expected;
  };
  // Each entry gives an expected share of 20000 Plain draws for the listed kind indices, with a
  // tolerance of 0.015. The indices follow the kind order in type_cases, so {4, 5, 6, 7} are the
  // division forms from joined.
  const Share shares[] = {
      {"lianchenfa_lianchufa_intable", {0}, 6.0 / 13},      // not 1 in 6
      {"lianchenfa_lianchufa_ronghe_intable", {0}, 0.267},  // 9/80 against 79/256
      {"chenfa_chufa_jia_jian_A", {4, 5, 6, 7}, 0.255},     // division passes 3 in 4
      {"chenfa_chufa_jia_jian_B", {4, 5, 6, 7}, 0.279},
      {"chufa_jia_jian_B", {2}, 0.0172},  // division form 3 is rare
      {"in1000_3weishu_lianxu_jia_jian_hunhe", {0}, 0.40},
      {"in1000_3weishu_lianxu_jia_jian_ronghe", {0}, 0.455},
  };
  for (const Share& s : shares) {
    // A TypeCase is found by its id. Each id listed here occurs only once in type_cases.
    const TypeCase* c = nullptr;
    for (const TypeCase& candidate : type_cases()) {
      if (std::string(candidate.id) == s.id) c = &candidate;
    }
    ASSERT_NE(c, nullptr);
    Random random(2024);
    const DrawOutcome drawn = draw(type(s.id), 20'000, TextMode::Plain, Options{}, random);
    ASSERT_EQ(drawn.pairs.size(), 20'000u);
    int counted = 0;
    for (const ProblemPair& pair : drawn.pairs) {
      const auto kind = check_pair(*c, pair, {TextMode::Plain, OperatorDifficulty::Low});
      if (kind && std::find(s.kinds.begin(), s.kinds.end(), *kind) != s.kinds.end()) ++counted;
    }
    EXPECT_NEAR(counted / 20'000.0, s.expected, 0.015) << s.id;
  }
}

// The first pass that adds anything decides the first problem: a division almost half the
// time, though only a quarter of a page are divisions. A multiplication pass (A) always opens
// with its first two forms.
TEST(Grade2Tables, APageOpensWithWhateverPassAddsFirst) {
  const TypeEntry& mixed = type("chenfa_chufa_jia_jian_A");
  Options options;
  options.per_type_count = 1;
  Random random(77);
  int divisions = 0;
  for (int run = 0; run < 4000; ++run) {
    const DrawOutcome drawn = draw_variant(mixed, TextMode::Plain, options, random);
    // A division can sit in either operator slot, because the step comes first in some forms and
    // second in others. The bool adds as 0 or 1.
    divisions += read_line(drawn.pairs.at(0).answer).operators.at(0) == "÷" ||
                 read_line(drawn.pairs.at(0).answer).operators.at(1) == "÷";
  }
  EXPECT_NEAR(divisions / 4000.0, 0.477, 0.03);

  // The assert guards this fixed index against a reordered case list.
  const TypeCase& a = type_cases()[10];
  ASSERT_STREQ(a.id, "chenfa_jia_jian_A");
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    Random page_random(seed);
    const DrawOutcome page = draw_page(type(a.id), Options{}, page_random);
    const ModeCase plain{TextMode::Plain, OperatorDifficulty::Low};
    // Every seeded page opens with forms 0 and 1: s + c, then c + s.
    EXPECT_EQ(check_pair(a, page.pairs.at(0), plain), 0u);
    EXPECT_EQ(check_pair(a, page.pairs.at(1), plain), 1u);
  }
}

}  // namespace
}  // namespace xingya::problems
