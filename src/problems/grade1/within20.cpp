#include "problems/grade1/within20.h"

#include <utility>

#include "problems/common/chains.h"
#include "problems/common/two_number_blocks.h"

namespace xingya::problems::grade1 {
namespace {

constexpr std::int64_t kLimit = 20;

// Chains draw three numbers and keep every step within the limit.
const ChainBounds kChains{std::nullopt, kLimit};

// Free addition, subtraction and chains: every operand starts at the floor. The carry and
// borrow classes (fixed_type) have fixed lower bounds and do not read "除 '0'".
TypeEntry floored(std::string id, std::string label, std::string title, std::vector<Block> blocks) {
  TypeEntry e = fixed_type(std::move(id), std::move(label), std::move(title), std::move(blocks));
  e.reads_chu0 = true;
  return e;
}

}  // namespace

void register_within20(Registry& registry) {
  // 10..18 plus 1..9 below 20: the ones digits never carry. The second block shows the
  // one-digit number first.
  const std::vector<Block> no_carry_addition =
      both_ways({.a = {10, 18}, .b = {1, 9}, .op = kPlus, .result = {.high = kLimit - 1}});
  // A difference of 10 or more means the subtrahend fits in the minuend's ones digit.
  const Block no_borrow_subtraction =
      two_number_block({.a = {11, 19}, .b = {1, 9}, .op = kMinus, .result = {10, kLimit - 1}});
  const Block carry_addition = carrying_sum_of_two_digits();
  const Block borrow_subtraction = borrowing_teen_difference();
  const Block addition = sum_within({kFloor, kLimit}, kLimit);
  const Block subtraction = difference_within({kFloor, kLimit}, kLimit);

  registry.add(
      fixed_type("in20_bujinweijia", "20以内-不进位加法", "20以内不进位加法", no_carry_addition));
  registry.add(fixed_type("in20_butuiweijian", "20以内-不退位减法", "20以内不退位减法",
                          {no_borrow_subtraction}));
  registry.add(fixed_type("in20_bujinweijia_and_butuiweijian", "20以内-不进位加法不退位减法混合",
                          "20以内不进位加法不退位减法混合",
                          joined({no_carry_addition, {no_borrow_subtraction}})));
  registry.add(fixed_type("in20_jinweijia", "20以内-进位加法", "20以内进位加法", {carry_addition}));
  registry.add(
      fixed_type("in20_tuiweijian", "20以内-退位减法", "20以内退位减法", {borrow_subtraction}));
  registry.add(fixed_type("in20_jinweijia_and_tuiweijian", "20以内-进位加法退位减法混合",
                          "20以内进位加法退位减法混合", {carry_addition, borrow_subtraction}));
  registry.add(floored("in20_jia", "20以内-加法", "20以内加法", {addition}));
  registry.add(floored("in20_jian", "20以内-减法", "20以内减法", {subtraction}));
  registry.add(floored("in20_jia_and_jian", "20以内-加法减法混合", "20以内加法减法混合",
                       {addition, subtraction}));
  registry.add(
      floored("in20_lianjia", "20以内-连续加法", "20以内连续加法", {chain_addition(kChains)}));
  registry.add(
      floored("in20_lianjian", "20以内-连续减法", "20以内连续减法", {chain_subtraction(kChains)}));
  registry.add(floored("in20_lianjia_and_lianjian", "20以内-连续加法连续减法混合",
                       "20以内连续加法连续减法混合",
                       {chain_addition(kChains), chain_subtraction(kChains)}));
  registry.add(floored("in20_lianjia_and_lianjian_ronghe", "20以内-连续加法连续减法融合",
                       "20以内连续加法连续减法融合",
                       {add_then_subtract(kChains), subtract_then_add(kChains)}));
}

}  // namespace xingya::problems::grade1
