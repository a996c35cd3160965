#include "problems/grade2/within1000.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "problems/common/two_number_blocks.h"
#include "problems/grade2/within1000_columns.h"

namespace xingya::problems::grade2 {
namespace {

std::string_view sign_of(Operation op) { return op == Operation::Add ? kPlus : kMinus; }

// The second number of a carry and borrow family, and how many columns its classes test.
struct SecondOperand {
  std::int64_t low;
  std::int64_t high;
  std::size_t columns;
};

constexpr SecondOperand kTwoDigit{10, 99, 2};
constexpr SecondOperand kThreeDigit{100, 999, 3};

// A three-digit a and a fresh b, kept when they fall into the class.
Block carry_class_block(const CarryClass& carry_class, SecondOperand second) {
  return two_number_block({.a = {100, 999},
                           .b = {second.low, second.high},
                           .op = sign_of(carry_class.op),
                           .keep = [&carry_class, second](std::int64_t a, std::int64_t b) {
                             return in_carry_class(carry_class, a, b, second.columns);
                           }});
}

// Whole hundreds up to 10000 have five columns; none may cross.
constexpr std::array<Column, 5> kNoColumnCrosses{};

// a op b of whole hundreds 100..top, the result within 0..top; with `no_crossing` also no
// carry or borrow in any column.
Block whole_hundreds_block(Operation op, std::int64_t top, bool no_crossing) {
  PairTest keep;
  if (no_crossing) {
    keep = [op](std::int64_t a, std::int64_t b) {
      return columns_follow(a, op, b, kNoColumnCrosses);
    };
  }
  return two_number_block({.a = {1, top / 100, 100},
                           .b = {1, top / 100, 100},
                           .op = sign_of(op),
                           .result = {0, top},
                           .keep = std::move(keep)});
}

std::vector<Block> whole_hundreds_blocks(std::int64_t top, bool no_crossing) {
  return {whole_hundreds_block(Operation::Add, top, no_crossing),
          whole_hundreds_block(Operation::Subtract, top, no_crossing)};
}

// The button label and the title are the same text.
TypeEntry entry(std::string id, const std::string& label, std::vector<Block> blocks) {
  return fixed_type(std::move(id), label, label, std::move(blocks));
}

// The types of one carry and borrow family: one per class, in class order, then their mix.
struct ClassTypes {
  std::array<const char*, 6> ids;  // the button label and the title are the same text
  std::array<const char*, 6> titles;
  const char* mix_id;
  const char* mix_label;
  const char* mix_title;  // with a blank between "+" and "-" that the button has not
  SecondOperand second;
};

const ClassTypes kTwoDigitTypes{
    {"in1000_3jia2_bujinwei", "in1000_3jia2_jin_1_wei", "in1000_3jia2_jin_2_wei",
     "in1000_3jian2_butuiwei", "in1000_3jian2_tui_1_wei", "in1000_3jian2_tui_2_wei"},
    {"1000以内 3位数+2位数(不进位)", "1000以内 3位数+2位数(进1位)", "1000以内 3位数+2位数(进2位)",
     "1000以内 3位数-2位数(不退位)", "1000以内 3位数-2位数(退1位)", "1000以内 3位数-2位数(退2位)"},
    "in1000_3jiajian2_hunhe",
    "1000以内 3位数+-2位数(混合)",
    "1000以内 3位数+ -2位数(混合)",
    kTwoDigit};

const ClassTypes kThreeDigitTypes{
    {"in1000_3jia3_bujinwei", "in1000_3jia3_jin_1_wei", "in1000_3jia3_jin_2_wei",
     "in1000_3jian3_butuiwei", "in1000_3jian3_tui_1_wei", "in1000_3jian3_tui_2_wei"},
    {"1000以内 3位数+3位数(不进位)", "1000以内 3位数+3位数(进1位)", "1000以内 3位数+3位数(进2位)",
     "1000以内 3位数-3位数(不退位)", "1000以内 3位数-3位数(退1位)", "1000以内 3位数-3位数(退2位)"},
    "in1000_3jiajian3_hunhe",
    "1000以内 3位数+-3位数(混合)",
    "1000以内 3位数+ -3位数(混合)",
    kThreeDigit};

// Each class type runs its one block; the mix runs the same six blocks in class order.
void register_carry_classes(Registry& registry, const ClassTypes& types) {
  std::vector<Block> mix;
  for (std::size_t k = 0; k < kCarryClasses.size(); ++k) {
    mix.push_back(carry_class_block(kCarryClasses[k], types.second));
    registry.add(entry(types.ids[k], types.titles[k], {mix.back()}));
  }
  registry.add(fixed_type(types.mix_id, types.mix_label, types.mix_title, std::move(mix)));
}

}  // namespace

void register_within1000(Registry& registry) {
  registry.add(entry("in1000_zhengbai_jiajian", "1000以内 整百数加法减法混合",
                     whole_hundreds_blocks(1000, false)));
  register_carry_classes(registry, kTwoDigitTypes);
  register_carry_classes(registry, kThreeDigitTypes);
  registry.add(entry("zhengbai_zhengqian_jia_jian_hunhe_wujintuiwei",
                     "整百整千加法减法混合(无进退位)", whole_hundreds_blocks(10000, true)));
  registry.add(entry("zhengbai_zhengqian_jia_jian_hunhe_hanjintuiwei",
                     "整百整千加法减法混合(含进退位)", whole_hundreds_blocks(10000, false)));
}

}  // namespace xingya::problems::grade2
