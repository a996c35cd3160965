/*
 * Registers the vertical-calculation types: thirteen two-operand and fourteen three-operand types,
 * each a list of Blocks. A two-operand block draws a and b within its TwoOperandBlock spec. It
 * ends the pass on a failed range check, drops the attempt on a failed digit test, and otherwise
 * returns a wording that builds the cell through two_operand_cell. A three-operand block draws
 * three numbers from 10 to 99 and defers to check_chain, whose steps table gives each ChainKind
 * its two operators and the column class of each step. with_chance and either add a draw that
 * decides whether an attempt is made, or which one.
 */
#include "problems/vertical/vertical.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "problems/vertical/vertical_forms.h"

namespace xingya::problems::vertical {
namespace {

// Both helpers expect an operand from 0 to 99: tens(47) is 4 and ones(47) is 7.
std::int64_t tens(std::int64_t n) { return n / 10; }
std::int64_t ones(std::int64_t n) { return n % 10; }

// ---- two operands ----

enum class Operation { Plus, Minus };

struct TwoOperandBlock {
  // a_lo and a_hi are the inclusive bounds of a's uniform draw.
  std::int64_t a_lo, a_hi;
  bool b_whole_tens;  // b is 10, 20, ... 90
  // b_lo and b_hi are ignored when b_whole_tens is set.
  std::int64_t b_lo, b_hi;
  Operation operation;
  // Only for the blocks that have one: a sum of 100 or more, or a negative difference.
  bool range_check;
  // An empty test accepts every pair that passes the range check.
  std::function<bool(std::int64_t a, std::int64_t b)> test;
  bool reversed = false;              // written b + a
  bool skipped_by_shuangshu = false;  // runs only while 双数在上 is unticked
};

Block make_block(TwoOperandBlock spec) {
  return [spec = std::move(spec)](BlockContext& context) -> std::optional<Wording> {
    // This check comes before any draw, so a skipped block takes nothing from the random stream.
    if (spec.skipped_by_shuangshu && context.options.shuangshu_zaishang) return std::nullopt;
    const std::int64_t a = context.random.uniform(spec.a_lo, spec.a_hi);
    const std::int64_t b = spec.b_whole_tens ? context.random.stepped(10, 100, 10)
                                             : context.random.uniform(spec.b_lo, spec.b_hi);
    const bool plus = spec.operation == Operation::Plus;
    const std::int64_t result = plus ? a + b : a - b;
    // The range check comes before the digit test and ends the whole pass, while a failed test
    // only drops this attempt. For two_plus, 60 + 50 = 110 ends the pass, but 47 + 38 = 85 only
    // fails the test.
    if (spec.range_check && (result >= 100 || result < 0)) {
      context.end_pass = true;
      return std::nullopt;
    }
    if (spec.test && !spec.test(a, b)) return std::nullopt;
    // The mode is read when the block runs. The cell itself is built later by the returned
    // wording, which copies the values and draws any hidden digit from the form's own random.
    const VerticalMode mode = vertical_mode(context.options);
    const std::string_view op = plus ? "+" : "-";
    // Reversing only changes which operand is written on top; the result and both checks use a and
    // b as drawn, which addition allows.
    const std::int64_t top = spec.reversed ? b : a;
    const std::int64_t bottom = spec.reversed ? a : b;
    return [=](const FormContext& form) {
      return two_operand_cell(top, op, bottom, mode, form.random);
    };
  };
}

// A block whose attempt is made only when a draw from 1 to n gives 1, drawn first.
Block with_chance(std::int64_t n, Block block) {
  return [n, block = std::move(block)](BlockContext& context) -> std::optional<Wording> {
    // The draw is made even when it decides against the attempt; with n = 3 the block is attempted
    // on one draw in three.
    if (context.random.uniform(1, n) != 1) return std::nullopt;
    return block(context);
  };
}

TwoOperandBlock ten_plus(bool reversed) {
  // a runs from 21 to 98 and b is a whole ten. A sum such as 75 + 30 = 105 ends the pass, so kept
  // sums stay at or below 99.
  return {21, 98, true, 0, 0, Operation::Plus, true, nullptr, reversed};
}
// A negative difference such as 35 - 40 ends the pass.
TwoOperandBlock ten_minus() { return {21, 98, true, 0, 0, Operation::Minus, true, nullptr}; }

TwoOperandBlock one_plus(bool reversed) {
  // The ones digit of a must take b without passing 9: 43 + 5 (3 + 5 = 8) is kept, while 47 + 5 is
  // dropped. The reversed form, written b + a, is also the one dropped while 双数在上 is ticked.
  TwoOperandBlock block{21,    98,
                        false, 2,
                        9,     Operation::Plus,
                        true,  [](std::int64_t a, std::int64_t b) { return ones(a) + b < 10; }};
  block.reversed = block.skipped_by_shuangshu = reversed;
  return block;
}
TwoOperandBlock one_minus() {
  // No range check is needed here: a is at least 21 and b at most 9, so the difference is at least
  // 12.
  return {21,    99,
          false, 1,
          9,     Operation::Minus,
          false, [](std::int64_t a, std::int64_t b) { return ones(a) >= b; }};
}
TwoOperandBlock two_plus() {
  // Each column must sum below 10: 34 + 52 is kept, while 36 + 55 fails in the ones.
  return {10, 99, false, 10, 99, Operation::Plus, true, [](std::int64_t a, std::int64_t b) {
            return ones(a) + ones(b) < 10 && tens(a) + tens(b) < 10;
          }};
}
TwoOperandBlock two_minus() {
  return {10,
          99,
          false,
          10,
          99,
          Operation::Minus,
          true,
          [](std::int64_t a, std::int64_t b) {
            // Each digit of a must be at least the digit below it: 58 - 23 is kept, while 52 - 23
            // is dropped.
            return ones(a) >= ones(b) && tens(a) >= tens(b); }};
}
TwoOperandBlock one_plus_carry(bool reversed) {
  TwoOperandBlock block{21,
                        98,
                        false,
                        2,
                        9,
                        Operation::Plus,
                        true,
                        [](std::int64_t a, std::int64_t b) {
                          // The sum must reach the next whole ten above a, which is the carry: 47
                          // + 6 = 53 reaches 50 and is kept, while 41 + 6 = 47 does not.
                          return (tens(a) + 1) * 10 <= a + b && a + b < 100; }};
  block.reversed = block.skipped_by_shuangshu = reversed;
  return block;
}
TwoOperandBlock one_minus_borrow() {
  // A borrow happens when b exceeds a's ones digit, as in 52 - 7; the difference still stays at
  // least 21 - 9 = 12.
  return {21,    99,
          false, 1,
          9,     Operation::Minus,
          false, [](std::int64_t a, std::int64_t b) { return ones(a) < b; }};
}
TwoOperandBlock two_plus_carry() {
  return {11, 99, false, 11, 99, Operation::Plus, true, [](std::int64_t a, std::int64_t b) {
            // Reaching tens(a) + tens(b) + 1 whole tens means the ones digits carried: 38 + 45 =
            // 83 reaches 80 and is kept, while 32 + 45 = 77 does not.
            return (tens(a) + tens(b) + 1) * 10 <= a + b && a + b <= 99;
          }};
}
TwoOperandBlock two_minus_borrow() {
  // A borrow in the ones with a positive result, e.g. 52 - 27 = 25.
  return {20,    99,
          false, 11,
          99,    Operation::Minus,
          true,  [](std::int64_t a, std::int64_t b) { return ones(a) < ones(b) && a - b > 0; }};
}

// ---- three operands ----

enum class ColumnClass { NoCarry, Carry, NoBorrowFirst, NoBorrowSecond, Borrow };

struct KindSteps {
  bool first_plus, second_plus;
  ColumnClass first, second;
};

// Gives each kind its two operators and the column class of each step; MinusPlusBorrowCarry, like
// any value the switch does not list, gets the final return.
KindSteps steps(ChainKind kind) {
  using C = ColumnClass;
  switch (kind) {
    case ChainKind::PlusPlus:
      return {true, true, C::NoCarry, C::NoCarry};
    case ChainKind::MinusMinus:
      return {false, false, C::NoBorrowFirst, C::NoBorrowSecond};
    case ChainKind::PlusPlusCarry:
      return {true, true, C::Carry, C::Carry};
    case ChainKind::MinusMinusBorrow:
      return {false, false, C::Borrow, C::Borrow};
    case ChainKind::PlusMinus:
      return {true, false, C::NoCarry, C::NoBorrowSecond};
    case ChainKind::MinusPlus:
      return {false, true, C::NoBorrowFirst, C::NoCarry};
    case ChainKind::PlusMinusCarryBorrow:
      return {true, false, C::Carry, C::Borrow};
    case ChainKind::MinusPlusBorrowCarry:
      break;
  }
  return {false, true, C::Borrow, C::Carry};
}

// The digits of the two operands alone; a carry or borrow between the columns is not added in.
bool column_test(ColumnClass column, std::int64_t p, std::int64_t q) {
  switch (column) {
    case ColumnClass::NoCarry:
      return ones(p) + ones(q) < 10 && tens(p) + tens(q) < 10;
    case ColumnClass::Carry:
      // The carried one is not counted in the tens, so 58 + 45 passes this test. check_chain has
      // already ended the pass for it, because 103 is out of range.
      return ones(p) + ones(q) >= 10 && tens(p) + tens(q) < 10;
    case ColumnClass::NoBorrowFirst:
      // A strictly larger tens digit makes a first subtraction leave at least 10: 45 - 32 passes,
      // while 35 - 32 fails.
      return ones(p) >= ones(q) && tens(p) > tens(q);
    case ColumnClass::NoBorrowSecond:
      return ones(p) >= ones(q) && tens(p) >= tens(q);
    case ColumnClass::Borrow:
      break;
  }
  // Borrow also needs a larger tens digit, which keeps the difference positive, as in 52 - 27.
  return ones(p) < ones(q) && tens(p) > tens(q);
}

Block chain_block(ChainKind kind) {
  return [kind](BlockContext& context) -> std::optional<Wording> {
    // Three independent draws from 10 to 99. The Check result decides whether the attempt ends the
    // pass, is dropped or is worded.
    const std::int64_t a = context.random.uniform(10, 99);
    const std::int64_t b = context.random.uniform(10, 99);
    const std::int64_t c = context.random.uniform(10, 99);
    switch (check_chain(kind, a, b, c)) {
      case Check::RangeFailed:
        context.end_pass = true;
        return std::nullopt;
      case Check::TestFailed:
        return std::nullopt;
      case Check::Accepted:
        break;
    }
    const VerticalMode mode = vertical_mode(context.options);
    return [=](const FormContext& form) {
      return three_operand_cell(a, first_operator(kind), b, second_operator(kind), c, mode,
                                form.random);
    };
  };
}

// One draw from 1 to 2 picks the kind of the pass's only attempt.
Block either(ChainKind on_one, ChainKind otherwise) {
  // Both chain blocks are built once, when the type is made; only the chosen one draws its
  // numbers.
  return [first = chain_block(on_one), second = chain_block(otherwise)](BlockContext& context) {
    return context.random.uniform(1, 2) == 1 ? first(context) : second(context);
  };
}

// ---- the types ----

struct TypeSpec {
  const char* id;
  const char* title;
  std::vector<Block> blocks;
  Selector selector = nullptr;
};

// Every type gets a fixed title and no variant forms; the caller picks the layout.
void add(Registry& registry, TypeSpec spec, SheetLayout layout) {
  TypeEntry entry;
  entry.id = spec.id;
  entry.title = fixed_title(spec.title);
  entry.blocks = std::move(spec.blocks);
  entry.selector = std::move(spec.selector);
  entry.layout = layout;
  entry.variants = VariantForms::None;
  registry.add(std::move(entry));
}

}  // namespace

std::string_view first_operator(ChainKind kind) { return steps(kind).first_plus ? "+" : "-"; }
std::string_view second_operator(ChainKind kind) { return steps(kind).second_plus ? "+" : "-"; }

// Example: PlusMinus with a = 23, b = 14, c = 25 gives x = 37, inside 10 to 99, and y = 12, inside
// -9 to 99. 23 + 14 has no carry and 37 - 25 no borrow, so the result is Accepted.
Check check_chain(ChainKind kind, std::int64_t a, std::int64_t b, std::int64_t c) {
  const KindSteps s = steps(kind);
  const std::int64_t x = s.first_plus ? a + b : a - b;
  // Both range checks run before the column tests, so an out-of-range draw ends the pass even when
  // its digits would also fail.
  if (x < 10 || x > 99) return Check::RangeFailed;
  const std::int64_t y = s.second_plus ? x + c : x - c;
  if (y < -9 || y > 99) return Check::RangeFailed;
  if (!column_test(s.first, a, b) || !column_test(s.second, x, c)) return Check::TestFailed;
  return Check::Accepted;
}

void register_vertical(Registry& registry) {
  const auto two = [](TwoOperandBlock spec) { return make_block(std::move(spec)); };
  const TypeSpec two_operand[] = {
      {"in100_2_jia_zhengshishu_shushi",
       "100以内两位数加整十数",
       {two(ten_plus(false)), two(ten_plus(true))}},
      {"in100_2_jian_zhengshishu_shushi", "100以内两位数减整十数", {two(ten_minus())}},
      // The pass's first draw decides whether its two additions run; the subtraction always.
      {"in100_2_jiajian_zhengshishu_shushi_hunhe",
       "100以内两位数加减整十数(混合)",
       {two(ten_plus(false)), two(ten_plus(true)), two(ten_minus())},
       [](BlockContext& context) -> std::uint64_t {
         // Bit i of the mask stands for block i of the list, so 0b100 leaves only ten_minus.
         return context.random.uniform(1, 2) == 1 ? 0b111 : 0b100;
       }},
      {"in100_2_jia_1_bujinwei_shushi",
       "100以内2位数+1位数(不进位)",
       {two(one_plus(false)), two(one_plus(true))}},
      {"in100_2_jian_1_butuiwei_shushi", "100以内2位数-1位数(不退位)", {two(one_minus())}},
      {"in100_2_jia_2_bujinwei_shushi", "100以内2位数+2位数(不进位)", {two(two_plus())}},
      {"in100_2_jian_2_butuiwei_shushi", "100以内2位数-2位数(不退位)", {two(two_minus())}},
      {"in100_2_jiajian_1_2_bujintuiwei_hunhe_shushi",
       "2位数+-1位数2位数(不进退位混合)",
       {with_chance(3, two(one_plus(false))), with_chance(3, two(one_minus())), two(two_plus()),
        two(two_minus())}},
      {"in100_2_jia_1_jinwei_shushi",
       "100以内2位数+1位数(进位)",
       {two(one_plus_carry(false)), two(one_plus_carry(true))}},
      {"in100_2_jian_1_tuiwei_shushi", "100以内2位数-1位数(退位)", {two(one_minus_borrow())}},
      {"in100_2_jia_2_jinwei_shushi", "100以内2位数+2位数(进位)", {two(two_plus_carry())}},
      {"in100_2_jian_2_tuiwei_shushi", "100以内2位数-2位数(退位)", {two(two_minus_borrow())}},
      {"in100_2_jiajian_1_2_jintuiwei_hunhe_shushi",
       "2位数+-1位数2位数(进退位混合)",
       {with_chance(3, two(one_plus_carry(false))), with_chance(3, two(one_minus_borrow())),
        two(two_plus_carry()), two(two_minus_borrow())}},
  };
  // The two-operand types use the 35-cell layout.
  for (const TypeSpec& spec : two_operand) add(registry, spec, SheetLayout::Vertical35);

  using K = ChainKind;
  const auto one = [](K kind) { return chain_block(kind); };
  const auto chance = [](std::int64_t n, K kind) { return with_chance(n, chain_block(kind)); };
  // In the 综合 mixes the weights come from with_chance. In 连加连减(综合), only MinusMinusBorrow is
  // attempted on every pass; in 连续加减(综合), every kind is behind a chance draw.
  const TypeSpec three_operand[] = {
      {"in100_2_jia_2_jia_2_bujinwei_shushi",
       "100以内2位数+2位数+2位数(不进位)",
       {one(K::PlusPlus)}},
      {"in100_2_jian_2_jian_2_butuiwei_shushi",
       "100以内2位数-2位数-2位数(不退位)",
       {one(K::MinusMinus)}},
      {"in100_2_lianjia_lianjian_bujinbutui_hunhe_shushi",
       "100以内2位数连加连减(不进不退混合)",
       {either(K::PlusPlus, K::MinusMinus)}},
      {"in100_2_jia_2_jia_2_jinwei_shushi",
       "100以内2位数+2位数+2位数(进位)",
       {one(K::PlusPlusCarry)}},
      {"in100_2_jian_2_jian_2_tuiwei_shushi",
       "100以内2位数-2位数-2位数(退位)",
       {one(K::MinusMinusBorrow)}},
      {"in100_2_lianjia_lianjian_jintuiwei_hunhe_shushi",
       "100以内2位数连加连减(进退位混合)",
       {either(K::PlusPlusCarry, K::MinusMinusBorrow)}},
      {"in100_2_lianjia_lianjian_zonghe_shushi",
       "100以内2位数连加连减(综合)",
       {chance(6, K::PlusPlus), chance(6, K::MinusMinus), chance(2, K::PlusPlusCarry),
        one(K::MinusMinusBorrow)}},
      {"in100_2_jia_2_jian_2_bujintuiwei_shushi",
       "100以内2位数+2位数-2位数(不进退位)",
       {one(K::PlusMinus)}},
      {"in100_2_jian_2_jia_2_bujintuiwei_shushi",
       "100以内2位数-2位数+2位数(不进退位)",
       {one(K::MinusPlus)}},
      {"in100_2_lianxu_jiajian_bujintuiwei_hunhe_shushi",
       "100以内2位数连续加减(不进退位混合)",
       {chance(2, K::PlusMinus), one(K::MinusPlus)}},
      {"in100_2_jia_2_jian_2_jintuiwei_shushi",
       "100以内2位数+2位数-2位数(进退位)",
       {one(K::PlusMinusCarryBorrow)}},
      {"in100_2_jian_2_jia_2_jintuiwei_shushi",
       "100以内2位数-2位数+2位数(进退位)",
       {one(K::MinusPlusBorrowCarry)}},
      {"in100_2_lianxu_jiajian_jintuiwei_hunhe_shushi",
       "100以内2位数连续加减(进退位混合)",
       {chance(3, K::PlusMinusCarryBorrow), one(K::MinusPlusBorrowCarry)}},
      {"in100_2_lianxu_jiajian_zonghe_shushi",
       "100以内2位数连续加减(综合)",
       {chance(5, K::PlusMinus), chance(4, K::MinusPlus), chance(3, K::PlusMinusCarryBorrow),
        chance(2, K::MinusPlusBorrowCarry)}},
  };
  for (const TypeSpec& spec : three_operand) add(registry, spec, SheetLayout::Vertical30);
}

}  // namespace xingya::problems::vertical
