#include "problems/grade1/within100.h"

#include <utility>

#include "problems/grade1/chains.h"

namespace xingya::problems::grade1 {
namespace {

using Draw = std::optional<Wording>;

constexpr std::int64_t kLimit = 100;

bool within100(std::int64_t x) { return x >= 0 && x <= kLimit; }

std::int64_t ones(std::int64_t n) { return n % 10; }

// The first digit: the tens of a two-digit number, 1 for 100.
std::int64_t first_digit(std::int64_t n) {
  while (n >= 10) n /= 10;
  return n;
}

// Reaching the next ten above a's tens is exactly a carry out of the ones.
bool one_digit_carries(std::int64_t a, std::int64_t b) {
  return (first_digit(a) + 1) * 10 <= a + b && a + b <= kLimit;
}

Draw two_digit_first_carry(BlockContext& c) {
  const auto a = c.random.uniform(21, 98);
  const auto b = c.random.uniform(2, 9);
  if (!one_digit_carries(a, b)) return std::nullopt;
  return two_operand(a, kPlus, b, a + b);
}

// The same draw, shown with the one-digit number first.
Draw one_digit_first_carry(BlockContext& c) {
  const auto a = c.random.uniform(21, 98);
  const auto b = c.random.uniform(2, 9);
  if (!one_digit_carries(a, b)) return std::nullopt;
  return two_operand(b, kPlus, a, a + b);
}

Draw one_digit_borrow(BlockContext& c) {
  const auto a = c.random.uniform(21, 100);
  const auto b = c.random.uniform(1, 9);
  if (ones(a) >= b) return std::nullopt;
  return two_operand(a, kMinus, b, a - b);
}

// Passing the sum of both tens plus one ten is a carry out of the ones; 100 never passes.
Draw two_digit_carry(BlockContext& c) {
  const auto a = c.random.uniform(11, 100);
  const auto b = c.random.uniform(11, 100);
  const auto sum = a + b;
  if (sum < (first_digit(a) + first_digit(b) + 1) * 10 || sum > kLimit) return std::nullopt;
  return two_operand(a, kPlus, b, sum);
}

Draw two_digit_borrow(BlockContext& c) {
  const auto a = c.random.uniform(20, 100);
  const auto b = c.random.uniform(11, 99);
  if (ones(a) >= ones(b) || a - b <= 0) return std::nullopt;
  return two_operand(a, kMinus, b, a - b);
}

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
  registry.add(entry("in100_2_jia_1_jinwei", "100以内 2位数+1位数(进位)",
                     "100以内2位数+1位数(进位)", {two_digit_first_carry, one_digit_first_carry}));
  registry.add(entry("in100_2_jian_1_tuiwei", "100以内 2位数-1位数(退位)",
                     "100以内2位数-1位数(退位)", {one_digit_borrow}));
  registry.add(entry("in100_2_jia_2_jinwei", "100以内 2位数+2位数(进位)",
                     "100以内2位数+2位数(进位)", {two_digit_carry}));
  registry.add(entry("in100_2_jian_2_tuiwei", "100以内 2位数-2位数(退位)",
                     "100以内2位数-2位数(退位)", {two_digit_borrow}));
  registry.add(entry("in100_2_jiajian_1_2_jintuiwei_hunhe", "2位数+-1位数2位数(进退位混合)",
                     "2位数+-1位数2位数(进退位混合)",
                     {two_digit_first_carry, one_digit_first_carry, one_digit_borrow,
                      two_digit_carry, two_digit_borrow}));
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
