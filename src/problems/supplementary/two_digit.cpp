#include "problems/supplementary/two_digit.h"

#include <array>
#include <utility>

#include "problems/common/two_number_blocks.h"

namespace xingya::problems::supplementary {
namespace {

// The blocks of one kind of problem, in pass order.
using Blocks = std::vector<Block>;

const OperandDraw kWholeTens{1, 9, 10};
const OperandDraw kOneDigitAddend{2, 9};
const OperandDraw kOneDigitSubtrahend{1, 9};
const OperandDraw kUpTo49{10, 49};

// The tests read the digits of two-digit numbers; a one-digit operand is its own ones digit.
bool ones_stay_below_ten(std::int64_t a, std::int64_t b) { return ones(a) + ones(b) < 10; }
bool ones_do_not_borrow(std::int64_t a, std::int64_t b) { return ones(a) >= ones(b); }
bool digits_do_not_borrow(std::int64_t a, std::int64_t b) {
  return ones(a) >= ones(b) && tens(a) >= tens(b);
}
// No carry out of the ones, and the tens together below max_tens (the sum below 10 x max_tens).
PairTest no_carry_tens_below(std::int64_t max_tens) {
  return [max_tens](std::int64_t a, std::int64_t b) {
    return ones_stay_below_ten(a, b) && tens(a) + tens(b) < max_tens;
  };
}

// Sums come both ways: the second block draws afresh and shows the one-digit or whole-ten
// addend first.
Blocks one_way(TwoNumbers numbers) { return {two_number_block(std::move(numbers))}; }

struct Names {
  const char* id;
  const char* label;
  const char* title;
};

TypeEntry entry(const Names& names, Blocks blocks, VariantForms variants) {
  return fixed_type(names.id, names.label, names.title, std::move(blocks), {}, variants);
}

// 2-digit + 1-digit, 2-digit - 1-digit, 2-digit + 2-digit, 2-digit - 2-digit, and their mix.
void add_family(Registry& registry, const std::array<Blocks, 4>& kinds,
                const std::array<Names, 5>& names) {
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    registry.add(entry(names[i], kinds[i], VariantForms::FourModes));
  }
  registry.add(
      entry(names[4], joined({kinds[0], kinds[1], kinds[2], kinds[3]}), VariantForms::None));
}

}  // namespace

void register_two_digit(Registry& registry) {
  const Blocks add_tens =
      both_ways({.a = {21, 98}, .b = kWholeTens, .op = kPlus, .result = {.high = 100}});
  const Blocks subtract_tens =
      one_way({.a = {21, 98}, .b = kWholeTens, .op = kMinus, .result = {.low = 0}});
  registry.add(entry({"in100_2_jia_zhengshishu", "100以内两位数加整十数", "100以内两位数加整十数"},
                     add_tens, VariantForms::FourModes));
  registry.add(entry({"in100_2_jian_zhengshishu", "100以内两位数减整十数", "100以内两位数减整十数"},
                     subtract_tens, VariantForms::FourModes));
  registry.add(entry({"in100_2_jia_jian_zhengshishu_hunhe", "100以内两位数加减整十数(混合)",
                      "100以内两位数加减整十数(混合)"},
                     joined({add_tens, subtract_tens}), VariantForms::None));

  // 100 is drawn as a minuend, but its ones digit 0 never covers the subtrahend.
  add_family(
      registry,
      {both_ways({.a = {21, 98}, .b = kOneDigitAddend, .keep = ones_stay_below_ten}),
       one_way(
           {.a = {21, 100}, .b = kOneDigitSubtrahend, .op = kMinus, .keep = ones_do_not_borrow}),
       one_way({.a = {10, 99}, .b = {10, 99}, .op = kPlus, .keep = no_carry_tens_below(10)}),
       one_way({.a = {10, 99}, .b = {10, 99}, .op = kMinus, .keep = digits_do_not_borrow})},
      {{{"in100_2_jia_1_bujinwei", "100以内 2位数+1位数(不进位)", "100以内2位数+1位数(不进位)"},
        {"in100_2_jian_1_butuiwei", "100以内 2位数-1位数(不退位)", "100以内2位数-1位数(不退位)"},
        {"in100_2_jia_2_bujinwei", "100以内 2位数+2位数(不进位)", "100以内2位数+2位数(不进位)"},
        {"in100_2_jian_2_butuiwei", "100以内 2位数-2位数(不退位)", "100以内2位数-2位数(不退位)"},
        {"in100_2_jiajian_1_2_bujintuiwei_hunhe", "2位数+-1位数2位数(不进退位混合)",
         "2位数+-1位数2位数(不进退位混合)"}}});

  add_family(
      registry,
      {both_ways({.a = kUpTo49, .b = kOneDigitAddend, .keep = ones_stay_below_ten}),
       one_way({.a = kUpTo49, .b = kOneDigitSubtrahend, .op = kMinus, .keep = ones_do_not_borrow}),
       one_way({.a = kUpTo49, .b = kUpTo49, .op = kPlus, .keep = no_carry_tens_below(5)}),
       one_way({.a = kUpTo49, .b = kUpTo49, .op = kMinus, .keep = digits_do_not_borrow})},
      {{{"in50_2_jia_1_bujinwei", "50以内 2位数+1位数(不进位)", "50以内2位数+1位数(不进位)"},
        {"in50_2_jian_1_butuiwei", "50以内 2位数-1位数(不退位)", "50以内2位数-1位数(不退位)"},
        {"in50_2_jia_2_bujinwei", "50以内 2位数+2位数(不进位)", "50以内2位数+2位数(不进位)"},
        {"in50_2_jian_2_butuiwei", "50以内 2位数-2位数(不退位)", "50以内2位数-2位数(不退位)"},
        {"in50_2_jiajian_1_2_bujintuiwei_hunhe", "50以内(不进位不退位混合)",
         "50以内(不进位不退位混合)"}}});

  // The 一年级 tab's carry and borrow blocks, within 50.
  add_family(
      registry,
      {both_ways(carrying_sum(kUpTo49, kOneDigitAddend, 50)),
       one_way(borrowing_difference(kUpTo49, kOneDigitSubtrahend)),
       one_way(carrying_sum(kUpTo49, kUpTo49, 50)),
       one_way(borrowing_difference(kUpTo49, kUpTo49))},
      {{{"in50_2_jia_1_jinwei", "50以内 2位数+1位数(进位)", "50以内2位数+1位数(进位)"},
        {"in50_2_jian_1_tuiwei", "50以内 2位数-1位数(退位)", "50以内2位数-1位数(退位)"},
        {"in50_2_jia_2_jinwei", "50以内 2位数+2位数(进位)", "50以内2位数+2位数(进位)"},
        {"in50_2_jian_2_tuiwei", "50以内 2位数-2位数(退位)", "50以内2位数-2位数(退位)"},
        {"in50_2_jiajian_1_2_jintuiwei_hunhe", "50以内(进位退位混合)", "50以内(进位退位混合)"}}});
}

}  // namespace xingya::problems::supplementary
