/*
 * Checks the within-100 problem types against kinds written here as predicates on a parsed
 * AnswerLine. The checks cover each type's listing and button order, that each block draws its own
 * kind in pass order, page contents, variant counts, the range ends the two-number blocks reach,
 * and the page shares set by each block's acceptance. kTypes pairs each type id with its kinds in
 * block order, and the shared expect_ helpers run every check from that table.
 */
#include <gtest/gtest.h>

#include "type_properties.h"

namespace xingya::problems {
namespace {

using namespace testing;

// The blocks as printed. A carry is ones digits summing to 10 or more, a borrow a minuend with
// the smaller ones digit (0 for 100).
const Kind kCarryTwoDigitFirst = [](const AnswerLine& l, std::int64_t) {
  // A first number of 21..98 and a digit whose units sum reaches 10, with the sum at most 100: 91
  // + 9 = 100 is kept and 98 + 9 = 107 is not.
  const auto& v = l.operands;
  return ops(l, {"+"}) && in(v[0], 21, 98) && in(v[1], 2, 9) && ones(v[0]) + v[1] >= 10 &&
         l.shown <= 100;
};
// The mirror of the kind above with the digit first, so the same 316 of 624 pairs qualify.
const Kind kCarryOneDigitFirst = [](const AnswerLine& l, std::int64_t) {
  const auto& v = l.operands;
  return ops(l, {"+"}) && in(v[0], 2, 9) && in(v[1], 21, 98) && v[0] + ones(v[1]) >= 10 &&
         l.shown <= 100;
};
const Kind kBorrowOneDigit = [](const AnswerLine& l, std::int64_t) {
  const auto& v = l.operands;
  // 100 has units 0, so 100 minus any digit borrows. The 80 × 9 = 720 pairs hold 360 borrows,
  // because each units digit occurs 8 times among 21..100, giving 8 × (1 + ... + 9).
  return ops(l, {"-"}) && in(v[0], 21, 100) && in(v[1], 1, 9) && ones(v[0]) < v[1];
};
const Kind kCarryTwoDigits = [](const AnswerLine& l, std::int64_t) {
  const auto& v = l.operands;
  // Both addends are 11..89 with carrying units, so 11 + 89 = 100 is the largest sum allowed.
  return ops(l, {"+"}) && all_in(l, 11, 89) && ones(v[0]) + ones(v[1]) >= 10 && l.shown <= 100;
};
const Kind kBorrowTwoDigits = [](const AnswerLine& l, std::int64_t) {
  const auto& v = l.operands;
  // shown > 0 keeps out a zero difference. The ends are 20 - 19 = 1 and 100 - 11 = 89.
  return ops(l, {"-"}) && in(v[0], 20, 100) && in(v[1], 11, 99) && ones(v[0]) < ones(v[1]) &&
         l.shown > 0;
};
const Kind kAddition = [](const AnswerLine& l, std::int64_t) {
  // Of the 100 × 100 pairs from 1..100, 4950 have a sum within 100.
  return ops(l, {"+"}) && all_in(l, 1, 100) && l.shown <= 100;
};
const Kind kSubtraction = [](const AnswerLine& l, std::int64_t) {
  // A difference of 0 is allowed, so 5050 of the 10000 pairs (those with a ≥ b) qualify.
  return ops(l, {"-"}) && all_in(l, 1, 100) && l.shown >= 0;
};
const Kind kChainAddition = [](const AnswerLine& l, std::int64_t) {
  return ops(l, {"+", "+"}) && all_in(l, 10, 100) && l.shown <= 100;
};
// Both steps stay at 0 or above.
const Kind kChainSubtraction = [](const AnswerLine& l, std::int64_t) {
  const auto& v = l.operands;
  return ops(l, {"-", "-"}) && all_in(l, 10, 100) && v[0] - v[1] >= 0 && l.shown >= 0;
};
const Kind kAddThenSubtract = [](const AnswerLine& l, std::int64_t) {
  const auto& v = l.operands;
  // The partial sum must stay within 100 before the subtraction, and the final value within
  // 0..100.
  return ops(l, {"+", "-"}) && all_in(l, 10, 100) && v[0] + v[1] <= 100 && in(l.shown, 0, 100);
};
const Kind kSubtractThenAdd = [](const AnswerLine& l, std::int64_t) {
  const auto& v = l.operands;
  // The first step may not go below 0, and the final value must lie in 0..100.
  return ops(l, {"-", "+"}) && all_in(l, 10, 100) && v[0] >= v[1] && in(l.shown, 0, 100);
};

// Kinds are listed in block order; kTypes[4] runs all five two-number kinds in turn.
const TypeCase kTypes[] = {
    {"in100_2_jia_1_jinwei", {kCarryTwoDigitFirst, kCarryOneDigitFirst}},
    {"in100_2_jian_1_tuiwei", {kBorrowOneDigit}},
    {"in100_2_jia_2_jinwei", {kCarryTwoDigits}},
    {"in100_2_jian_2_tuiwei", {kBorrowTwoDigits}},
    {"in100_2_jiajian_1_2_jintuiwei_hunhe",
     {kCarryTwoDigitFirst, kCarryOneDigitFirst, kBorrowOneDigit, kCarryTwoDigits,
      kBorrowTwoDigits}},
    {"in100_jia_and_jian", {kAddition, kSubtraction}},
    {"in100_lianjia", {kChainAddition}},
    {"in100_lianjian", {kChainSubtraction}},
    {"in100_lianjia_and_lianjian", {kChainAddition, kChainSubtraction}},
    {"in100_lianjia_and_lianjian_ronghe", {kAddThenSubtract, kSubtractThenAdd}},
};

TEST(Within100, ListedUnderTheirLabelsAndTitlesInButtonOrder) {
  const std::vector<Listing> listings = {
      {"in100_2_jia_1_jinwei", "100以内 2位数+1位数(进位)", "100以内2位数+1位数(进位)", false},
      {"in100_2_jian_1_tuiwei", "100以内 2位数-1位数(退位)", "100以内2位数-1位数(退位)", false},
      {"in100_2_jia_2_jinwei", "100以内 2位数+2位数(进位)", "100以内2位数+2位数(进位)", false},
      {"in100_2_jian_2_tuiwei", "100以内 2位数-2位数(退位)", "100以内2位数-2位数(退位)", false},
      {"in100_2_jiajian_1_2_jintuiwei_hunhe", "2位数+-1位数2位数(进退位混合)",
       "2位数+-1位数2位数(进退位混合)", false},
      {"in100_jia_and_jian", "100以内-加法减法混合", "100以内加法减法混合", false},
      {"in100_lianjia", "100以内-连续加法", "100以内连续加法", false},
      {"in100_lianjian", "100以内-连续减法", "100以内连续减法", false},
      {"in100_lianjia_and_lianjian", "100以内-连续加法连续减法混合", "100以内连续加法连续减法混合",
       false},
      {"in100_lianjia_and_lianjian_ronghe", "100以内-连续加法连续减法融合",
       "100以内连续加法连续减法融合", false},
  };
  for (const Listing& l : listings) expect_listed(l);
  expect_button_order(listings);
}

TEST(Within100, EachBlockDrawsItsOwnKindInPassOrder) {
  for (const TypeCase& c : kTypes) expect_blocks_in_order(c);
}

TEST(Within100, EveryPageHoldsRightProblemsOfItsKinds) {
  for (const TypeCase& c : kTypes) expect_pages_hold_right_problems(c);
}

TEST(Within100, VariantsDrawTheirCountInTheirOwnMode) {
  for (const TypeCase& c : kTypes) expect_variants_draw_their_count(c);
}

// The ends each two-number block reaches: 100 - 7 and 20 - 19 occur, 98 + 9 and 100 as an
// addend do not. The chains' ends are too rare to be sure to show.
TEST(Within100, BlocksReachTheEndsOfTheirRanges) {
  // Addends reach only 1..99 in jia_and_jian block 0, because 100 plus any addend passes 100.
  const Reach reaches[] = {
      {"in100_2_jia_1_jinwei", 0, true, Span{21, 98}, Span{2, 9}, {30, 100}},
      {"in100_2_jia_1_jinwei", 1, true, Span{2, 9}, Span{21, 98}, {30, 100}},
      {"in100_2_jian_1_tuiwei", 0, true, Span{21, 100}, Span{1, 9}, {12, 99}},
      {"in100_2_jia_2_jinwei", 0, true, Span{11, 89}, Span{11, 89}, {30, 100}},
      {"in100_2_jian_2_tuiwei", 0, true, Span{20, 100}, Span{11, 99}, {1, 89}},
      {"in100_jia_and_jian", 0, true, Span{1, 99}, Span{1, 99}, {2, 100}},
      {"in100_jia_and_jian", 1, true, Span{1, 100}, Span{1, 100}, {0, 99}},
  };
  for (const Reach& r : reaches) expect_reach(r);
}

// Each pass tries every block once, in order, so the kinds share a page by the blocks'
// acceptance counts (316 of 624, ...), not evenly.
TEST(Within100, KindsSharePagesByTheirBlocksAcceptance) {
  // Each share is the pairs a block accepts over the pairs it draws from: 624 = 78 × 8 and 720 =
  // 80 × 9 are the first kinds' operand ranges.
  expect_pass_statistics(kTypes[4],
                         {316.0 / 624, 316.0 / 624, 360.0 / 720, 1332.0 / 8100, 1701.0 / 7209},
                         40'000, 0.015);
  expect_pass_statistics(kTypes[0], {316.0 / 624, 316.0 / 624}, 40'000, 0.015);
  expect_pass_statistics(kTypes[5], {4950.0 / 10000, 5050.0 / 10000}, 40'000, 0.015);
  expect_pass_statistics(kTypes[8], {62196.0 / 753571, 91881.0 / 753571}, 40'000, 0.015);
  expect_pass_statistics(kTypes[9], {213651.0 / 753571, 255346.0 / 753571}, 40'000, 0.015);
}

}  // namespace
}  // namespace xingya::problems
