/*
 * Checks the within-10 problem types in the registry by drawing pages and parsing every answer
 * line. Each line is tested against rule predicates that encode the bounds of the type's blocks.
 * Page cases are drawn under both zero settings, every text mode and both operator difficulties. A
 * rule takes the floor f (1 when chu0 is ticked, else 0) and the typed bound N, and a problem
 * passes if any rule of its type accepts it. Further tests cover the super_ variants, titles built
 * from the range text, refused range values with their error message, and the extreme ends of the
 * bounds.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>

#include "problem_lines.h"
#include "problems/common/registry.h"

namespace xingya::problems {
namespace {

using testing::AnswerLine;
using testing::question_fits;
using testing::read_answer;

// Throws std::runtime_error naming the id when the registry has no such type, so a mistyped id
// fails the test instead of dereferencing null.
const TypeEntry& type(const char* id) {
  const TypeEntry* entry = registry().find(id);
  if (!entry) throw std::runtime_error(std::string("missing type ") + id);
  return *entry;
}

// What every problem of a type must satisfy, given the operand floor f and the bound N.
using Rule = std::function<bool(const AnswerLine&, std::int64_t f, std::int64_t n)>;

// Both ends are inclusive.
bool in(std::int64_t v, std::int64_t lo, std::int64_t hi) { return v >= lo && v <= hi; }
// Returns true for an empty operand list.
bool all_in(const AnswerLine& l, std::int64_t lo, std::int64_t hi) {
  for (auto v : l.operands) {
    if (!in(v, lo, hi)) return false;
  }
  return true;
}
// Compares the operator sequence in order, so {"+", "-"} and {"-", "+"} are different kinds.
bool ops(const AnswerLine& l, std::vector<std::string> expected) { return l.operators == expected; }

// Operands never exceed 9 whatever N is, and only the sum is bounded by N: with N = 30 the largest
// problem is 9 + 9 = 18.
const Rule kAddition = [](const AnswerLine& l, std::int64_t f, std::int64_t n) {
  return ops(l, {"+"}) && all_in(l, f, 9) && l.shown <= n;
};
// Both operands are bounded by N but the difference must stay within 0..10: with N = 20, 20 - 10 =
// 10 passes and 20 - 9 = 11 fails.
const Rule kSubtraction = [](const AnswerLine& l, std::int64_t f, std::int64_t n) {
  return ops(l, {"-"}) && all_in(l, f, n) && in(l.shown, 0, 10);
};
// Chain rules ignore N, and the operands and the total all stay within 10.
const Rule kChainAddition = [](const AnswerLine& l, std::int64_t f, std::int64_t) {
  return ops(l, {"+", "+"}) && all_in(l, f, 10) && l.shown <= 10;
};
// Only the final result is checked against 0..10, not the value after the first step.
const Rule kChainSubtraction = [](const AnswerLine& l, std::int64_t f, std::int64_t) {
  return ops(l, {"-", "-"}) && all_in(l, f, 10) && in(l.shown, 0, 10);
};
// The partial sum must fit before subtracting: 6 + 4 - 3 passes, while 7 + 5 - 3 fails even though
// its result, 9, is in range.
const Rule kAddThenSubtract = [](const AnswerLine& l, std::int64_t f, std::int64_t) {
  return ops(l, {"+", "-"}) && all_in(l, f, 10) && l.operands[0] + l.operands[1] <= 10 &&
         in(l.shown, 0, 10);
};
// The first step must not go below zero, so the minuend is at least the first subtrahend.
const Rule kSubtractThenAdd = [](const AnswerLine& l, std::int64_t f, std::int64_t) {
  return ops(l, {"-", "+"}) && all_in(l, f, 10) && l.operands[0] >= l.operands[1] &&
         in(l.shown, 0, 10);
};

// One page case: a registry id, the range text written under every range key of the type, and the
// rules for its blocks.
struct TypeCase {
  const char* id;
  const char* range;  // typed bound, "" for the chains
  std::vector<Rule> kinds;
};

// Types listed twice are drawn under two bounds, such as in10_jia at 10 and at 30.
const TypeCase kTypes[] = {
    {"in10_jia", "10", {kAddition}},
    {"in10_jia", "30", {kAddition}},
    {"in10_jian", "10", {kSubtraction}},
    {"in10_jian", "20", {kSubtraction}},
    {"in10_jia_and_jian", "10", {kAddition, kSubtraction}},
    {"in10_jia_and_jian", "15", {kAddition, kSubtraction}},
    {"in10_lianjia", "", {kChainAddition}},
    {"in10_lianjian", "", {kChainSubtraction}},
    {"in10_lianjia_and_lianjian", "", {kChainAddition, kChainSubtraction}},
    {"in10_lianjia_and_lianjian_ronghe", "", {kAddThenSubtract, kSubtractThenAdd}},
};

// Writes the same range text under every key that the type's ranges list, so a type with several
// range fields gets one shared bound.
Options options_for(const TypeEntry& entry, const std::string& range, bool chu0) {
  Options options;
  options.chu0 = chu0;
  for (const auto& rule : entry.ranges) options.ranges[rule.key] = range;
  return options;
}

// Every answer right, every operand and result inside the type's bounds, the floor respected,
// the question the answer's form in the mode, exactly 100 per page, every block kind present.
TEST(Within10, EveryPageHoldsRightProblemsInsideTheTypesBounds) {
  constexpr std::array kModes = {TextMode::Plain, TextMode::Tiankong, TextMode::SuanshiTiankong,
                                 TextMode::TianYunsuanfu};
  for (const TypeCase& c : kTypes) {
    const TypeEntry& entry = type(c.id);
    for (bool chu0 : {true, false}) {
      for (TextMode mode : kModes) {
        for (auto difficulty : {OperatorDifficulty::Low, OperatorDifficulty::High}) {
          Options options = options_for(entry, c.range, chu0);
          // Plain leaves all three ticks false, and each other mode sets exactly its own tick.
          options.tiankong = mode == TextMode::Tiankong;
          options.suanshi_tiankong = mode == TextMode::SuanshiTiankong;
          options.tian_yunsuanfu = mode == TextMode::TianYunsuanfu;
          options.difficulty = difficulty;
          const std::int64_t f = chu0 ? 1 : 0;
          // Empty range text, which the chains use, gives N = 10; otherwise std::stoll reads it,
          // so "08" gives 8.
          const std::int64_t n = c.range[0] ? std::stoll(c.range) : 10;
          // Counts, per rule, how many problems it accepted over the six seeds.
          std::vector<int> kind_seen(c.kinds.size());
          bool zero_operand = false;
          for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            // The seed mixes in the mode, so each mode draws its own six sequences, which are then
            // repeated for every type and difficulty.
            Random random(seed * 1000 + static_cast<int>(mode));
            const DrawOutcome page = draw_page(entry, options, random);
            ASSERT_TRUE(page.ok()) << c.id;
            ASSERT_EQ(page.pairs.size(), 100u) << c.id;
            for (const ProblemPair& pair : page.pairs) {
              const AnswerLine line = read_answer(pair.answer);
              const std::string where = std::string(c.id) + " N=" + c.range +
                                        " chu0=" + std::to_string(chu0) + ": " + pair.answer;
              ASSERT_TRUE(line.well_formed) << where;
              // value() is the result computed from the operands and operators, and shown is the
              // result as printed.
              ASSERT_EQ(line.value(), line.shown) << where;
              ASSERT_TRUE(question_fits(pair.question, pair.answer, mode, difficulty))
                  << where << " / " << pair.question;
              bool fits = false;
              // Every accepting rule is counted, not only the first, so no break follows a match.
              for (std::size_t k = 0; k < c.kinds.size(); ++k) {
                if (c.kinds[k](line, f, n)) {
                  fits = true;
                  ++kind_seen[k];
                }
              }
              ASSERT_TRUE(fits) << where;
              // Collected over all 600 problems of this setting, and compared below with the chu0
              // tick.
              for (auto v : line.operands) zero_operand |= v == 0;
            }
          }
          // Each block of the type must contribute at least one problem.
          for (int seen : kind_seen) EXPECT_GT(seen, 0) << c.id << ": a block never appended";
          // Unticked, 0 is a possible operand of every type and shows up over 600 problems.
          EXPECT_EQ(zero_operand, !chu0) << c.id;
        }
      }
    }
  }
}

// For each type and modes 1 to 4, looks up "super_<id>_<mode>", checks that it points back to the
// same entry, then draws several counts and checks each problem's form in the variant's own mode.
TEST(Within10, VariantsDrawTheirCountInTheirOwnMode) {
  for (const TypeCase& c : kTypes) {
    const TypeEntry& entry = type(c.id);
    for (int mode = 1; mode <= 4; ++mode) {
      const auto variant =
          registry().find_variant("super_" + std::string(c.id) + "_" + std::to_string(mode));
      ASSERT_TRUE(variant && variant->entry == &entry) << c.id << mode;
      for (int count : {1, 5, 7, 30, 100}) {
        Options options = options_for(entry, c.range, true);
        options.per_type_count = count;
        options.tiankong = true;  // a variant reads no text-mode tick
        // A distinct seed for each count and mode pair.
        Random random(count * 10 + mode);
        const DrawOutcome drawn = draw_variant(*variant, options, random);
        ASSERT_TRUE(drawn.ok());
        ASSERT_EQ(drawn.pairs.size(), static_cast<std::size_t>(count)) << c.id;
        for (const auto& pair : drawn.pairs) {
          ASSERT_TRUE(question_fits(pair.question, pair.answer, variant->mode, options.difficulty))
              << c.id << " " << pair.question;
        }
      }
    }
  }
}

// The range text is kept as typed, leading zero included, while the chain titles carry no typed
// range.
TEST(Within10, TitlesUseTheRangeTextAsTyped) {
  struct Case {
    const char* id;
    const char* range;
    const char* title;
  };
  const Case cases[] = {
      {"in10_jia", "10", "10以内加法"},
      {"in10_jia", "08", "08以内加法"},
      {"in10_jian", "20", "20以内减法"},
      {"in10_jia_and_jian", "10", "10以内加法减法混合"},
      {"in10_lianjia", "", "10以内连续加法"},
      {"in10_lianjian", "", "10以内连续减法"},
      {"in10_lianjia_and_lianjian", "", "10以内连续加法连续减法混合"},
      {"in10_lianjia_and_lianjian_ronghe", "", "10以内连续加法连续减法融合"},
  };
  for (const Case& c : cases) {
    const TypeEntry& entry = type(c.id);
    EXPECT_EQ(entry.title(options_for(entry, c.range, true)), c.title);
  }
}

// Each case must agree across three paths: check_ranges, draw_page with its error text, and
// draw_variant. For example, "1" with 0 excluded is refused for addition (the smallest sum is 1 +
// 1 = 2) but accepted with 0 allowed; 9999 passes and 10000 is refused.
TEST(Within10, RangeValuesTheTypeCannotUseAreRefused) {
  struct Case {
    const char* id;
    const char* range;
    bool chu0;
    bool ok;
  };
  const Case cases[] = {
      {"in10_jia", "", true, false},           {"in10_jia", "abc", true, false},
      {"in10_jia", "-1", true, false},         {"in10_jia", "1", true, false},
      {"in10_jia", "2", true, true},           {"in10_jia", "1", false, true},
      {"in10_jia", "0", false, true},          {"in10_jia", "10000", true, false},
      {"in10_jia", "9999", true, true},        {"in10_jia", "1.5", true, false},
      {"in10_jian", "0", true, false},         {"in10_jian", "1", true, true},
      {"in10_jian", "0", false, true},         {"in10_jian", "10000", false, false},
      {"in10_jia_and_jian", "0", true, false}, {"in10_jia_and_jian", "1", true, true},
      {"in10_jia_and_jian", "", false, false},
  };
  for (const Case& c : cases) {
    const TypeEntry& entry = type(c.id);
    const Options options = options_for(entry, c.range, c.chu0);
    EXPECT_EQ(check_ranges(entry, options).empty(), c.ok) << c.id << " '" << c.range << "'";
    // The same Random feeds the page draw and the variant draw that follows it.
    Random random(1);
    const DrawOutcome page = draw_page(entry, options, random);
    EXPECT_EQ(page.ok(), c.ok) << c.id << " '" << c.range << "' chu0=" << c.chu0;
    if (!c.ok) {
      EXPECT_EQ(page.error, "输入错误，请重新输入！");
    }
    const DrawOutcome variant = draw_variant(entry, TextMode::Plain, options, random);
    EXPECT_EQ(variant.ok(), c.ok) << c.id << " variant '" << c.range << "'";
  }
}

TEST(Within10, EdgesOfTheBounds) {
  Random random(5);
  // Block 1 can never pass with N = 1 and no 0: every problem is 1 - 1.
  const TypeEntry& mix = type("in10_jia_and_jian");
  for (const auto& pair : draw_page(mix, options_for(mix, "1", true), random).pairs) {
    EXPECT_EQ(pair.answer, "1 - 1 = 0");
  }
  // N = 0 without the floor: only 0 + 0.
  const TypeEntry& add = type("in10_jia");
  for (const auto& pair : draw_page(add, options_for(add, "0", false), random).pairs) {
    EXPECT_EQ(pair.answer, "0 + 0 = 0");
  }
  // A leading zero reads as the number: 08 bounds sums by 8.
  std::set<std::int64_t> sums;
  // Five pages with N = "08" and floor 1: the smallest sum is 1 + 1 = 2 and the largest is 8.
  for (int i = 0; i < 5; ++i) {
    for (const auto& pair : draw_page(add, options_for(add, "08", true), random).pairs) {
      sums.insert(read_answer(pair.answer).shown);
    }
  }
  EXPECT_EQ(*sums.begin(), 2);
  EXPECT_EQ(*sums.rbegin(), 8);
  // Sums stop at 18 however large N is; minuends reach N while differences stay within 10.
  sums.clear();
  // Twenty pages make it very likely that 9 + 9 = 18 shows up, since operands are capped at 9 even
  // with N = 999.
  for (int i = 0; i < 20; ++i) {
    for (const auto& pair : draw_page(add, options_for(add, "999", true), random).pairs) {
      sums.insert(read_answer(pair.answer).shown);
    }
  }
  EXPECT_EQ(*sums.rbegin(), 18);
  const TypeEntry& sub = type("in10_jian");
  std::int64_t largest_minuend = 0;
  // With N = 20, a minuend of 20 is reachable, for example 20 - 10 = 10.
  for (int i = 0; i < 20; ++i) {
    for (const auto& pair : draw_page(sub, options_for(sub, "20", true), random).pairs) {
      largest_minuend = std::max(largest_minuend, read_answer(pair.answer).operands[0]);
    }
  }
  EXPECT_EQ(largest_minuend, 20);
}

// With 0 excluded, a - b - c with b, c at least 1 and a result of at least 0 needs a of at least
// 2, and the smallest first operand seen must reach exactly that.
TEST(Within10, ChainsWithoutZeroStartAtTwo) {
  Random random(8);
  const TypeEntry& chain = type("in10_lianjian");
  // Starts above any possible first operand, so the first draw always replaces it.
  std::int64_t smallest_first = 99;
  for (int i = 0; i < 10; ++i) {
    for (const auto& pair : draw_page(chain, options_for(chain, "", true), random).pairs) {
      smallest_first = std::min(smallest_first, read_answer(pair.answer).operands[0]);
    }
  }
  EXPECT_EQ(smallest_first, 2);
}

}  // namespace
}  // namespace xingya::problems
