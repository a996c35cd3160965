#include "problems/grade1/within100.h"

#include <utility>

#include "problems/grade1/chains.h"
#include "problems/grade1/two_number_blocks.h"

namespace xingya::problems::grade1 {
namespace {

using Draw = std::optional<Wording>;

constexpr std::int64_t kLimit = 100;

bool within100(std::int64_t x) { return x >= 0 && x <= kLimit; }

Draw addition(BlockContext& c) {
  const auto a = c.random.uniform(1, kLimit);
  const auto b = c.random.uniform(1, kLimit);
  if (a + b > kLimit) return std::nullopt;
  return two_operand(a, kPlus, b, a + b);
}

Draw subtraction(BlockContext& c) {
  const auto a = c.random.uniform(1, kLimit);
  const auto b = c.random.uniform(1, kLimit);
  if (!within100(a - b)) return std::nullopt;
  return two_operand(a, kMinus, b, a - b);
}

// Chains draw three numbers and keep every step within the limit.
const ChainBounds kChains{10, kLimit};

TypeEntry entry(std::string id, std::string label, std::string title, std::vector<Block> blocks) {
  TypeEntry e;
  e.id = std::move(id);
  e.label = std::move(label);
  e.title = fixed_title(std::move(title));
  e.blocks = std::move(blocks);
  return e;
}

}  // namespace

void register_within100(Registry& registry) {
  // The carry and borrow blocks; the supplementary window draws them within 50.
  const Block carry_first = two_number_block({21, 98}, {2, 9}, kPlus, carries_within(kLimit));
  // The same draw, shown with the one-digit number first.
  const Block carry_second =
      two_number_block({21, 98}, {2, 9}, kPlus, carries_within(kLimit), Shown::SecondFirst);
  const Block borrow_one = two_number_block({21, 100}, {1, 9}, kMinus, borrows);
  // 100 never carries: its ones digit is 0 and any sum with it passes the limit.
  const Block carry_two = two_number_block({11, 100}, {11, 100}, kPlus, carries_within(kLimit));
  const Block borrow_two = two_number_block({20, 100}, {11, 99}, kMinus, borrows);
  registry.add(entry("in100_2_jia_1_jinwei", "100以内 2位数+1位数(进位)",
                     "100以内2位数+1位数(进位)", {carry_first, carry_second}));
  registry.add(entry("in100_2_jian_1_tuiwei", "100以内 2位数-1位数(退位)",
                     "100以内2位数-1位数(退位)", {borrow_one}));
  registry.add(entry("in100_2_jia_2_jinwei", "100以内 2位数+2位数(进位)",
                     "100以内2位数+2位数(进位)", {carry_two}));
  registry.add(entry("in100_2_jian_2_tuiwei", "100以内 2位数-2位数(退位)",
                     "100以内2位数-2位数(退位)", {borrow_two}));
  registry.add(entry("in100_2_jiajian_1_2_jintuiwei_hunhe", "2位数+-1位数2位数(进退位混合)",
                     "2位数+-1位数2位数(进退位混合)",
                     {carry_first, carry_second, borrow_one, carry_two, borrow_two}));
  registry.add(entry("in100_jia_and_jian", "100以内-加法减法混合", "100以内加法减法混合",
                     {addition, subtraction}));
  registry.add(
      entry("in100_lianjia", "100以内-连续加法", "100以内连续加法", {chain_addition(kChains)}));
  registry.add(
      entry("in100_lianjian", "100以内-连续减法", "100以内连续减法", {chain_subtraction(kChains)}));
  registry.add(entry("in100_lianjia_and_lianjian", "100以内-连续加法连续减法混合",
                     "100以内连续加法连续减法混合",
                     {chain_addition(kChains), chain_subtraction(kChains)}));
  registry.add(entry("in100_lianjia_and_lianjian_ronghe", "100以内-连续加法连续减法融合",
                     "100以内连续加法连续减法融合",
                     {add_then_subtract(kChains), subtract_then_add(kChains)}));
}

}  // namespace xingya::problems::grade1
