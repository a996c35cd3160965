#include "problems/grade1/within100.h"

#include <utility>

#include "problems/common/chains.h"
#include "problems/common/two_number_blocks.h"

namespace xingya::problems::grade1 {
namespace {

constexpr std::int64_t kLimit = 100;

// Chains draw three numbers and keep every step within the limit.
const ChainBounds kChains{10, kLimit};

}  // namespace

void register_within100(Registry& registry) {
  // The carry and borrow rules; the supplementary window draws them within 50. The second
  // carry_one block shows the one-digit number first.
  const std::vector<Block> carry_one = both_ways(carrying_sum({21, 98}, {2, 9}, kLimit));
  const Block borrow_one = two_number_block(borrowing_difference({21, 100}, {1, 9}));
  // 100 never carries: its ones digit is 0 and any sum with it passes the limit.
  const Block carry_two = two_number_block(carrying_sum({11, 100}, {11, 100}, kLimit));
  const Block borrow_two = two_number_block(borrowing_difference({20, 100}, {11, 99}));
  const Block addition = sum_within({1, kLimit}, kLimit);
  const Block subtraction = difference_within({1, kLimit}, kLimit);
  registry.add(fixed_type("in100_2_jia_1_jinwei", "100以内 2位数+1位数(进位)",
                          "100以内2位数+1位数(进位)", carry_one));
  registry.add(fixed_type("in100_2_jian_1_tuiwei", "100以内 2位数-1位数(退位)",
                          "100以内2位数-1位数(退位)", {borrow_one}));
  registry.add(fixed_type("in100_2_jia_2_jinwei", "100以内 2位数+2位数(进位)",
                          "100以内2位数+2位数(进位)", {carry_two}));
  registry.add(fixed_type("in100_2_jian_2_tuiwei", "100以内 2位数-2位数(退位)",
                          "100以内2位数-2位数(退位)", {borrow_two}));
  registry.add(fixed_type("in100_2_jiajian_1_2_jintuiwei_hunhe", "2位数+-1位数2位数(进退位混合)",
                          "2位数+-1位数2位数(进退位混合)",
                          joined({carry_one, {borrow_one, carry_two, borrow_two}})));
  registry.add(fixed_type("in100_jia_and_jian", "100以内-加法减法混合", "100以内加法减法混合",
                          {addition, subtraction}));
  registry.add(fixed_type("in100_lianjia", "100以内-连续加法", "100以内连续加法",
                          {chain_addition(kChains)}));
  registry.add(fixed_type("in100_lianjian", "100以内-连续减法", "100以内连续减法",
                          {chain_subtraction(kChains)}));
  registry.add(fixed_type("in100_lianjia_and_lianjian", "100以内-连续加法连续减法混合",
                          "100以内连续加法连续减法混合",
                          {chain_addition(kChains), chain_subtraction(kChains)}));
  registry.add(fixed_type("in100_lianjia_and_lianjian_ronghe", "100以内-连续加法连续减法融合",
                          "100以内连续加法连续减法融合",
                          {add_then_subtract(kChains), subtract_then_add(kChains)}));
}

}  // namespace xingya::problems::grade1
