/*
 * Registers the division types. Each block draws a dividend from its range and a divisor from
 * draw_one_digit. When the pair fails the type's test the block returns nothing; otherwise it
 * builds the wording from the quotient. A mixed type lists its 2-digit block before its 3-digit
 * block. Only the whole-tens type sets a selector, and the comparison types use the single form.
 */
#include "problems/grade3a/division.h"

#include <string>
#include <utility>

#include "problems/grade3a/operands.h"
#include "problems/grade3a/wordings.h"

namespace xingya::problems::grade3a {
namespace {

// Both ranges hold only whole tens, which whole_ten_quotient relies on: 240 can be drawn, 245
// never is.
constexpr NumberRange kTensOf2Digit{10, 90, 10};
constexpr NumberRange kTensOf3Digit{100, 990, 10};

using DivisionTest = bool (*)(std::int64_t dividend, std::int64_t divisor);

// b comes from draw_one_digit, which gives 2..9, so the modulus never divides by 0.
bool divides(std::int64_t a, std::int64_t b) { return a % b == 0; }

// The dividend's tens divided by b give 1 to 9: a whole-ten quotient from 10 to 90.
bool whole_ten_quotient(std::int64_t a, std::int64_t b) {
  // The dividend is a whole ten, so a / b is ten times tens / b. For 240 ÷ 3, tens is 24 and 24 /
  // 3 = 8, so the quotient is 80. For 480 ÷ 4, 48 / 4 = 12, which is above 9, so the draw is
  // dropped.
  const std::int64_t tens = a / 10;
  return tens % b == 0 && tens / b >= 1 && tens / b <= 9;
}

bool quotient_has_zero(std::int64_t a, std::int64_t b) {
  // The division must be exact first, then the quotient's digits are searched for a 0. 408 ÷ 4 =
  // 102 and 120 ÷ 3 = 40 are kept; 96 ÷ 4 = 24 is not.
  return divides(a, b) && std::to_string(a / b).find('0') != std::string::npos;
}

Block exact(NumberRange range, DivisionTest test) {
  return [=](BlockContext& context) -> std::optional<Wording> {
    const auto a = draw_in(context.random, range);
    const auto b = draw_one_digit(context.random);
    // A failed test returns nothing, so this attempt writes no problem.
    if (!test(a, b)) return std::nullopt;
    return two_operand(a, kDivide, b, a / b);
  };
}

Block with_remainder(NumberRange range) {
  return [=](BlockContext& context) -> std::optional<Wording> {
    const auto a = draw_in(context.random, range);
    const auto b = draw_one_digit(context.random);
    // Exact divisions are dropped, so a remainder from 1 to b - 1 is always shown: 47 ÷ 5 gives
    // 9...2.
    if (divides(a, b)) return std::nullopt;
    return ellipsis_remainder_division(a, b);
  };
}

// Both steps exact, and the first quotient greater than the second divisor, so the result is
// never 1.
Block chain(NumberRange range) {
  return [=](BlockContext& context) -> std::optional<Wording> {
    const auto a = draw_in(context.random, range);
    const auto b = draw_one_digit(context.random);
    const auto c = draw_one_digit(context.random);
    // a / b <= c is refused because the result would then be at most 1. 72 ÷ 8 ÷ 9 = 1 is dropped;
    // 72 ÷ 2 ÷ 4 = 9 is kept.
    if (!divides(a, b) || !divides(a / b, c) || a / b <= c) return std::nullopt;
    return compact_chain(a, kDivide, b, kDivide, c, a / b / c);
  };
}

// Two exact divisions of the same size.
Block comparison(NumberRange range) {
  return [=](BlockContext& context) -> std::optional<Wording> {
    const auto a = draw_in(context.random, range);
    const auto b = draw_one_digit(context.random);
    const auto c = draw_in(context.random, range);
    const auto d = draw_one_digit(context.random);
    // The two divisions are drawn independently, so the sign can come out >, < or =.
    if (!divides(a, b) || !divides(c, d)) return std::nullopt;
    return quotient_comparison(a, b, c, d);
  };
}

// A draw of 1..3 adds the 2-digit attempt to a pass only when it gives 1.
std::uint64_t one_in_three_with_two_digits(BlockContext& context) {
  // Bit 0 is the 2-digit block and bit 1 the 3-digit block. A draw of 1 gives 0b11 and both blocks
  // run; a 2 or 3 gives 0b10 and only the 3-digit block runs.
  return context.random.uniform(1, 3) == 1 ? 0b11U : 0b10U;
}

// The button label and the title are the same text.
TypeEntry entry(std::string id, const std::string& label, std::vector<Block> blocks,
                VariantForms variants = VariantForms::FourModes) {
  return fixed_type(std::move(id), label, label, std::move(blocks), {}, variants);
}

}  // namespace

void register_division(Registry& registry) {
  TypeEntry whole_tens =
      entry("chufa_23_chu_1_zhengshizhengbai", "2位数3位数 ÷ 1位数(整十、整百)",
            {exact(kTensOf2Digit, whole_ten_quotient), exact(kTensOf3Digit, whole_ten_quotient)});
  // The selector is set after entry(), because entry passes an empty selector to fixed_type.
  whole_tens.selector = one_in_three_with_two_digits;
  registry.add(std::move(whole_tens));
  registry.add(entry("chufa_2_chu_1_zhengchu", "2位数 ÷ 1位数(整除)", {exact(kTwoDigit, divides)}));
  registry.add(
      entry("chufa_3_chu_1_zhengchu", "3位数 ÷ 1位数(整除)", {exact(kThreeDigit, divides)}));
  registry.add(entry("chufa_23_chu_1_zhengchu", "2位数3位数 ÷ 1位数(整除)",
                     {exact(kTwoDigit, divides), exact(kThreeDigit, divides)}));
  registry.add(entry("shang_middle_have_0_or_end_have_0_zhengchu", "商中间或末尾有0的除法(整除)",
                     {exact(kTwoDigit, quotient_has_zero), exact(kThreeDigit, quotient_has_zero)}));

  registry.add(
      entry("chufa_2_chu_1_youyushu", "2位数 ÷ 1位数(有余数)", {with_remainder(kTwoDigit)}));
  registry.add(
      entry("chufa_3_chu_1_youyushu", "3位数 ÷ 1位数(有余数)", {with_remainder(kThreeDigit)}));
  registry.add(entry("chufa_23_chu_1_youyushu", "2位数3位数 ÷ 1位数(有余数)",
                     {with_remainder(kTwoDigit), with_remainder(kThreeDigit)}));

  registry.add(entry("chufa_2_chu_1_chu_1_lianchu_zhengchu", "2位数 ÷ 1位数 ÷ 1位数(整除)",
                     {chain(kTwoDigit)}));
  registry.add(entry("chufa_3_chu_1_chu_1_lianchu_zhengchu", "3位数 ÷ 1位数 ÷ 1位数(整除)",
                     {chain(kThreeDigit)}));
  registry.add(entry("chufa_23_chu_1_chu_1_lianchu_zhengchu", "2位数3位数 ÷ 1位数 ÷ 1位数(整除)",
                     {chain(kTwoDigit), chain(kThreeDigit)}));

  // The comparison reads no text mode: its single variant writes the one form.
  registry.add(entry("chufa_2_chu_1_bidaxiao_zhengchu", "2位数 ÷ 1位数(整除) 比大小",
                     {comparison(kTwoDigit)}, VariantForms::Single));
  registry.add(entry("chufa_3_chu_1_bidaxiao_zhengchu", "3位数 ÷ 1位数(整除) 比大小",
                     {comparison(kThreeDigit)}, VariantForms::Single));
  registry.add(entry("chufa_23_chu_1_bidaxiao_zhengchu", "2位数3位数 ÷ 1位数(整除) 比大小",
                     {comparison(kTwoDigit), comparison(kThreeDigit)}, VariantForms::Single));
}

}  // namespace xingya::problems::grade3a
