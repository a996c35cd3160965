#include "problems/grade3a/multiplication.h"

#include <utility>

#include "problems/grade3a/operands.h"
#include "problems/grade3a/wordings.h"

namespace xingya::problems::grade3a {
namespace {

// Which factor a problem shows first.
enum class Order { AFirst, BFirst };

using FactorTest = bool (*)(std::int64_t a, std::int64_t b);

bool any_factors(std::int64_t, std::int64_t) { return true; }

template <int kClass>
bool of_class(std::int64_t a, std::int64_t b) {
  return carry_class(a, b) == kClass;
}

// Exactly one of the tens and ones digits is 0.
bool one_lower_zero(std::int64_t a, std::int64_t) { return (a / 10 % 10 == 0) != (a % 10 == 0); }

// One attempt: a fresh many-digit factor from its range and a fresh 1-digit factor, kept when
// the test holds.
Block product(NumberRange range, FactorTest test, Order order) {
  return [=](BlockContext& context) -> std::optional<Wording> {
    const auto a = draw_in(context.random, range);
    const auto b = draw_one_digit(context.random);
    if (!test(a, b)) return std::nullopt;
    return order == Order::AFirst ? two_operand(a, kTimes, b, a * b)
                                  : two_operand(b, kTimes, a, a * b);
  };
}

// The kind's two blocks of a pass: order a-first, then order b-first.
std::vector<Block> both_orders(NumberRange range, FactorTest test) {
  return {product(range, test, Order::AFirst), product(range, test, Order::BFirst)};
}

Block chain(NumberRange range) {
  return [=](BlockContext& context) -> std::optional<Wording> {
    const auto a = draw_in(context.random, range);
    const auto b = draw_one_digit(context.random);
    const auto c = draw_one_digit(context.random);
    return compact_chain(a, kTimes, b, kTimes, c, a * b * c);
  };
}

// The button label and the title are the same text.
TypeEntry entry(std::string id, const std::string& label, std::vector<Block> blocks,
                Selector selector = {}) {
  return fixed_type(std::move(id), label, label, std::move(blocks), std::move(selector));
}

}  // namespace

int carry_class(std::int64_t a, std::int64_t b) {
  int carries = 0;
  for (; a > 0; a /= 10) carries += a % 10 * b >= 10 ? 1 : 0;
  return carries;
}

void register_multiplication(Registry& registry) {
  // 整十数 and 整百数 pick one order per pass, so each pass adds one problem.
  registry.add(entry("chenfa_2_x_1_zhengshishu", "2位数 x 1位数 (整十数)",
                     both_orders(kWholeTens, any_factors), one_block_by({2})));
  registry.add(entry("chenfa_2_x_1_bujinwei", "2位数 x 1位数 (不进位)",
                     both_orders(kTwoDigit, of_class<0>)));
  registry.add(entry("chenfa_2_x_1_jinwei_x1", "2位数 x 1位数 (1次进位)",
                     both_orders(kTwoDigit, of_class<1>)));
  registry.add(entry("chenfa_2_x_1_jinwei_x2", "2位数 x 1位数 (2次进位)",
                     both_orders(kTwoDigit, of_class<2>)));
  registry.add(
      entry("chenfa_2_x_1_zonghe", "2位数 x 1位数 (综合)",
            joined({both_orders(kWholeTens, any_factors), both_orders(kTwoDigit, of_class<0>),
                    both_orders(kTwoDigit, of_class<1>), both_orders(kTwoDigit, of_class<2>)})));

  registry.add(entry("chenfa_3_x_1_zhengbaishu", "3位数 x 1位数 (整百数)",
                     both_orders(kWholeHundreds, any_factors), one_block_by({2})));
  registry.add(entry("chenfa_3_x_1_bujinwei", "3位数 x 1位数 (不进位)",
                     both_orders(kThreeDigit, of_class<0>)));
  registry.add(entry("chenfa_3_x_1_jinwei_x1", "3位数 x 1位数 (1次进位)",
                     both_orders(kThreeDigit, of_class<1>)));
  registry.add(entry("chenfa_3_x_1_jinwei_x2", "3位数 x 1位数 (2次进位)",
                     both_orders(kThreeDigit, of_class<2>)));
  registry.add(entry("chenfa_3_x_1_jinwei_x3", "3位数 x 1位数 (3次进位)",
                     both_orders(kThreeDigit, of_class<3>)));
  registry.add(
      entry("chenfa_3_x_1_han_0", "3位数 x 1位数 (含0)", both_orders(kThreeDigit, one_lower_zero)));
  registry.add(entry(
      "chenfa_3_x_1_zonghe", "3位数 x 1位数 (综合)",
      joined({both_orders(kWholeHundreds, any_factors), both_orders(kThreeDigit, of_class<0>),
              both_orders(kThreeDigit, of_class<1>), both_orders(kThreeDigit, of_class<2>),
              both_orders(kThreeDigit, of_class<3>), both_orders(kThreeDigit, one_lower_zero)})));

  // A size draw, then an order draw, pick one of the four blocks; every draw is kept.
  registry.add(
      entry("chenfa_23_x_1_hunhe", "2位数3位数 x 1位数 (混合)",
            joined({both_orders(kTwoDigit, any_factors), both_orders(kThreeDigit, any_factors)}),
            one_block_by({2, 2})));
  registry.add(entry("chenfa_2_x_1_x_1", "2位数 x 1位数 x 1位数", {chain(kTwoDigit)}));
  registry.add(entry("chenfa_3_x_1_x_1", "3位数 x 1位数 x 1位数", {chain(kThreeDigit)}));
  registry.add(entry("chenfa_23_x_1_x_1_hunhe", "2位数3位数 x 1位数 x 1位数-混合",
                     {chain(kTwoDigit), chain(kThreeDigit)}, one_block_by({2})));
}

}  // namespace xingya::problems::grade3a
