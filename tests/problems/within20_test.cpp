/*
 * Checks the within-20 types through the helpers in type_properties.h. Each type is described by
 * Kind predicates for its printed blocks, listed in pass order, which take only the floor. The
 * tests run those descriptions through the listing and button order, block order, page contents,
 * variants, the ends each block reaches, and how often each block passes.
 */
#include <gtest/gtest.h>

#include "type_properties.h"

namespace xingya::problems {
namespace {

using namespace testing;

// The blocks as printed. Carry and borrow classes read the ones digits; the floor only bounds
// the free types and the chains.
const Kind kNoCarry = [](const AnswerLine& l, std::int64_t) {
  const auto& v = l.operands;
  // A teen plus a one-digit number with no carry in the ones: 13 + 6 = 19 passes, and 13 + 7
  // fails. The floor is not read.
  return ops(l, {"+"}) && in(v[0], 10, 18) && in(v[1], 1, 9) && ones(v[0]) + v[1] <= 9;
};
const Kind kNoCarryOneDigitFirst = [](const AnswerLine& l, std::int64_t) {
  const auto& v = l.operands;
  // The mirror of kNoCarry, with the one-digit operand first.
  return ops(l, {"+"}) && in(v[0], 1, 9) && in(v[1], 10, 18) && v[0] + ones(v[1]) <= 9;
};
const Kind kNoBorrow = [](const AnswerLine& l, std::int64_t) {
  const auto& v = l.operands;
  // 17 - 5 passes and 12 - 5 fails; 11 - 1 = 10 is allowed because the ones digit equals the
  // subtrahend.
  return ops(l, {"-"}) && in(v[0], 11, 19) && in(v[1], 1, 9) && ones(v[0]) >= v[1];
};
// 5 + 5 carries too but is left out: the sum is at least 11.
const Kind kCarry = [](const AnswerLine& l, std::int64_t) {
  const auto& v = l.operands;
  // Both operands run from 2 to 9, so 9 + 9 = 18 is the largest sum.
  return ops(l, {"+"}) && all_in(l, 2, 9) && v[0] + v[1] >= 10 && l.shown >= 11;
};
const Kind kBorrow = [](const AnswerLine& l, std::int64_t) {
  const auto& v = l.operands;
  // The minuend stops at 18, whose borrow partner is 9, and 13 - 5 is a typical case.
  return ops(l, {"-"}) && in(v[0], 11, 18) && in(v[1], 2, 9) && ones(v[0]) < v[1];
};
const Kind kAddition = [](const AnswerLine& l, std::int64_t f) {
  // The free kinds are the only blocks here, together with the chains, whose operands are bounded
  // below by the floor.
  return ops(l, {"+"}) && all_in(l, f, 20) && l.shown <= 20;
};
const Kind kSubtraction = [](const AnswerLine& l, std::int64_t f) {
  return ops(l, {"-"}) && all_in(l, f, 20) && l.shown >= 0;
};
const Kind kChainAddition = [](const AnswerLine& l, std::int64_t f) {
  return ops(l, {"+", "+"}) && all_in(l, f, 20) && l.shown <= 20;
};
// Both steps stay at 0 or above.
const Kind kChainSubtraction = [](const AnswerLine& l, std::int64_t f) {
  const auto& v = l.operands;
  return ops(l, {"-", "-"}) && all_in(l, f, 20) && v[0] - v[1] >= 0 && l.shown >= 0;
};
const Kind kAddThenSubtract = [](const AnswerLine& l, std::int64_t f) {
  const auto& v = l.operands;
  return ops(l, {"+", "-"}) && all_in(l, f, 20) && v[0] + v[1] <= 20 && in(l.shown, 0, 20);
};
const Kind kSubtractThenAdd = [](const AnswerLine& l, std::int64_t f) {
  const auto& v = l.operands;
  return ops(l, {"-", "+"}) && all_in(l, f, 20) && v[0] >= v[1] && in(l.shown, 0, 20);
};

// Each entry gives the id and its kinds in pass order, which the block-order and statistics
// helpers rely on.
const TypeCase kTypes[] = {
    {"in20_bujinweijia", {kNoCarry, kNoCarryOneDigitFirst}},
    {"in20_butuiweijian", {kNoBorrow}},
    {"in20_bujinweijia_and_butuiweijian", {kNoCarry, kNoCarryOneDigitFirst, kNoBorrow}},
    {"in20_jinweijia", {kCarry}},
    {"in20_tuiweijian", {kBorrow}},
    {"in20_jinweijia_and_tuiweijian", {kCarry, kBorrow}},
    {"in20_jia", {kAddition}},
    {"in20_jian", {kSubtraction}},
    {"in20_jia_and_jian", {kAddition, kSubtraction}},
    {"in20_lianjia", {kChainAddition}},
    {"in20_lianjian", {kChainSubtraction}},
    {"in20_lianjia_and_lianjian", {kChainAddition, kChainSubtraction}},
    {"in20_lianjia_and_lianjian_ronghe", {kAddThenSubtract, kSubtractThenAdd}},
};

TEST(Within20, ListedUnderTheirLabelsAndTitlesInButtonOrder) {
  // The last field is true for the free types and chains, the ones whose kinds read the floor.
  const std::vector<Listing> listings = {
      {"in20_bujinweijia", "20以内-不进位加法", "20以内不进位加法", false},
      {"in20_butuiweijian", "20以内-不退位减法", "20以内不退位减法", false},
      {"in20_bujinweijia_and_butuiweijian", "20以内-不进位加法不退位减法混合",
       "20以内不进位加法不退位减法混合", false},
      {"in20_jinweijia", "20以内-进位加法", "20以内进位加法", false},
      {"in20_tuiweijian", "20以内-退位减法", "20以内退位减法", false},
      {"in20_jinweijia_and_tuiweijian", "20以内-进位加法退位减法混合", "20以内进位加法退位减法混合",
       false},
      {"in20_jia", "20以内-加法", "20以内加法", true},
      {"in20_jian", "20以内-减法", "20以内减法", true},
      {"in20_jia_and_jian", "20以内-加法减法混合", "20以内加法减法混合", true},
      {"in20_lianjia", "20以内-连续加法", "20以内连续加法", true},
      {"in20_lianjian", "20以内-连续减法", "20以内连续减法", true},
      {"in20_lianjia_and_lianjian", "20以内-连续加法连续减法混合", "20以内连续加法连续减法混合",
       true},
      {"in20_lianjia_and_lianjian_ronghe", "20以内-连续加法连续减法融合",
       "20以内连续加法连续减法融合", true},
  };
  for (const Listing& l : listings) expect_listed(l);
  // The order of the listings is the expected button order.
  expect_button_order(listings);
}

TEST(Within20, EachBlockDrawsItsOwnKindInPassOrder) {
  for (const TypeCase& c : kTypes) expect_blocks_in_order(c);
}

TEST(Within20, EveryPageHoldsRightProblemsOfItsKinds) {
  for (const TypeCase& c : kTypes) expect_pages_hold_right_problems(c);
}

TEST(Within20, VariantsDrawTheirCountInTheirOwnMode) {
  for (const TypeCase& c : kTypes) expect_variants_draw_their_count(c);
}

// The ends each block reaches, under both floors where it reads one: catches a range drawn one
// too narrow as well as one too wide.
TEST(Within20, BlocksReachTheEndsOfTheirRanges) {
  // Each Reach gives the type, a block index, the floor tick, the spans of the first and second
  // operands, and the result span. For example, in20_lianjian with 0 excluded: the first operand
  // runs 2..20, the second 1..19, and the result 0..18, since 20 - 1 - 1 = 18.
  const Reach reaches[] = {
      {"in20_bujinweijia", 0, true, Span{10, 18}, Span{1, 9}, {11, 19}},
      {"in20_bujinweijia", 1, true, Span{1, 9}, Span{10, 18}, {11, 19}},
      {"in20_butuiweijian", 0, true, Span{11, 19}, Span{1, 9}, {10, 18}},
      {"in20_jinweijia", 0, true, Span{2, 9}, Span{2, 9}, {11, 18}},
      {"in20_tuiweijian", 0, true, Span{11, 18}, Span{2, 9}, {2, 9}},
      {"in20_jia", 0, true, Span{1, 19}, Span{1, 19}, {2, 20}},
      {"in20_jia", 0, false, Span{0, 20}, Span{0, 20}, {0, 20}},
      {"in20_jian", 0, true, Span{1, 20}, Span{1, 20}, {0, 19}},
      {"in20_jian", 0, false, Span{0, 20}, Span{0, 20}, {0, 20}},
      {"in20_lianjia", 0, true, Span{1, 18}, Span{1, 18}, {3, 20}},
      {"in20_lianjia", 0, false, Span{0, 20}, Span{0, 20}, {0, 20}},
      {"in20_lianjian", 0, true, Span{2, 20}, Span{1, 19}, {0, 18}},
      {"in20_lianjian", 0, false, Span{0, 20}, Span{0, 20}, {0, 20}},
      {"in20_lianjia_and_lianjian_ronghe", 0, true, Span{1, 19}, Span{1, 19}, {0, 19}},
      {"in20_lianjia_and_lianjian_ronghe", 0, false, Span{0, 20}, Span{0, 20}, {0, 20}},
      {"in20_lianjia_and_lianjian_ronghe", 1, true, Span{1, 20}, Span{1, 20}, {1, 20}},
      {"in20_lianjia_and_lianjian_ronghe", 1, false, Span{0, 20}, Span{0, 20}, {0, 20}},
  };
  for (const Reach& r : reaches) expect_reach(r);
}

// Three blocks accepting 45 of 81 draws each: a third each, in pass order.
TEST(Within20, MixedClassesShareTheirPagesByAcceptance) {
  // For kNoCarry, a ones digit of 0 leaves 9 second operands and a ones digit of 8 leaves 1, so 9
  // + 8 + … + 1 = 45 of the 9 × 9 pairs. The check runs 30,000 draws with a tolerance of 0.015.
  expect_pass_statistics(kTypes[2], {45.0 / 81, 45.0 / 81, 45.0 / 81}, 30'000, 0.015);
}

}  // namespace
}  // namespace xingya::problems
