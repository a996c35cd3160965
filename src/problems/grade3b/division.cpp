#include "problems/grade3b/division.h"

#include "problems/grade3b/compact_forms.h"
#include "problems/grade3b/family.h"

namespace xingya::problems::grade3b {
namespace {

// --- a ÷ b x c ----------------------------------------------------------------------------

constexpr CompactShape kDivideTimes{
    .pattern = "NONON", .gap = " ", .spaced_plain = true, .operator_draw_always = true};

Wording divide_times(std::int64_t a, std::int64_t b, std::int64_t c) {
  return compact(kDivideTimes, {{a, b, c}, {kDivide, kTimes}, a / b * c});
}

// The dividend from the table (4 to 81, one digit allowed): always exact.
Draw table_dividend(BlockContext& ctx) {
  const auto b = kOneDigit.pick(ctx.random);
  const auto q = kOneDigit.pick(ctx.random);
  const auto c = kOneDigit.pick(ctx.random);
  return divide_times(q * b, b, c);
}

Draw two_digit_dividend(BlockContext& ctx) {
  const auto a = kTwoDigit.pick(ctx.random);
  const auto b = kOneDigit.pick(ctx.random);
  const auto c = kOneDigit.pick(ctx.random);
  if (a % b != 0) return std::nullopt;
  return divide_times(a, b, c);
}

// --- a ÷ b with + and - -------------------------------------------------------------------

enum class QuotientKind { PlusAfter, PlusBefore, MinusBefore, MinusAfter };

// a ÷ b + c, c + a ÷ b, c - a ÷ b, a ÷ b - c: b divides a, and no difference below 0.
Block quotient_with(QuotientKind kind, Span a_span, Span c_span) {
  return [=](BlockContext& ctx) -> Draw {
    const auto a = a_span.pick(ctx.random);
    const auto b = kOneDigit.pick(ctx.random);
    const auto c = c_span.pick(ctx.random);
    if (a % b != 0) return std::nullopt;
    const std::int64_t q = a / b;
    switch (kind) {
      case QuotientKind::PlusAfter:
        return three_operand(a, kDivide, b, kPlus, c, q + c);
      case QuotientKind::PlusBefore:
        return three_operand(c, kPlus, a, kDivide, b, c + q);
      case QuotientKind::MinusBefore:
        if (c < q) return std::nullopt;
        return three_operand(c, kMinus, a, kDivide, b, c - q);
      case QuotientKind::MinusAfter:
        break;
    }
    if (q < c) return std::nullopt;
    return three_operand(a, kDivide, b, kMinus, c, q - c);
  };
}

// The four kinds in table order; the type's selector picks which of them a pass tries.
std::vector<Block> quotient_kinds(Span a, Span c) {
  return {quotient_with(QuotientKind::PlusAfter, a, c),
          quotient_with(QuotientKind::PlusBefore, a, c),
          quotient_with(QuotientKind::MinusBefore, a, c),
          quotient_with(QuotientKind::MinusAfter, a, c)};
}

constexpr int kPlusAfter = 0, kPlusBefore = 1, kMinusBefore = 2, kMinusAfter = 3;

// With a two-digit third number: s = 1 of 9 tries both sums and a ÷ b - c, else c - a ÷ b.
Selector three_digit_with_two_digit() {
  return one_in(9, blocks({kPlusAfter, kPlusBefore, kMinusAfter}), blocks({kMinusBefore}));
}

// With a three-digit third number: s = 1 of 25 both sums, 2 or 3 c - a ÷ b, else a ÷ b - c.
std::uint64_t three_digit_with_three_digit(BlockContext& ctx) {
  const auto s = ctx.random.uniform(1, 25);
  if (s == 1) return blocks({kPlusAfter, kPlusBefore});
  if (s <= 3) return blocks({kMinusBefore});
  return blocks({kMinusAfter});
}

}  // namespace

void register_division(Registry& registry) {
  registry.add(fixed_type("chuchen_2_chu_1_x1_zhengchu_A", "2位数 ÷ 1位数 x1 位数 (整除) (A)",
                          "2位数 ÷ 1位数 x 1位数 (整除) (A)", {table_dividend}));
  registry.add(fixed_type("chuchen_2_chu_1_x1_zhengchu_B", "2位数 ÷ 1位数 x1 位数 (整除) (B)",
                          "2位数 ÷ 1位数 x 1位数 (整除) (B)", {two_digit_dividend}));
  registry.add(
      fixed_type("chuchen_2_chu_1_x1_zhengchu_AB_hunhe", "2位数 ÷ 1位数 x1 位数(整除AB混合)",
                 "2位数 ÷ 1位数 x 1位数 (整除) (AB混合)", {table_dividend, two_digit_dividend},
                 one_in(8, blocks({0}), blocks({1})), VariantForms::None));

  registry.add(fixed_type(
      "chufa_2_chu_1_jiajian_2_zhengchu", "2位数 ÷ 1位数 +- 2位数 (整除)",
      "2位数 ÷ 1位数 +- 2位数 (整除)", quotient_kinds(kTwoDigit, kTwoDigit),
      one_in(10, blocks({kPlusAfter, kPlusBefore, kMinusBefore}), blocks({kMinusAfter}))));
  registry.add(fixed_type("chufa_3_chu_1_jiajian_2_zhengshi_zhengchu",
                          "3位数 ÷ 1位数 +- 2位数(整十整除)", "3位数 ÷ 1位数 +- 2位数 (整十整除)",
                          quotient_kinds(kWholeTens3, kTwoDigit), three_digit_with_two_digit()));
  registry.add(fixed_type("chufa_3_chu_1_jiajian_2_zhengchu", "3位数 ÷ 1位数 +- 2位数(整除)",
                          "3位数 ÷ 1位数 +- 2位数 (整除)", quotient_kinds(kThreeDigit, kTwoDigit),
                          three_digit_with_two_digit()));
  registry.add(fixed_type("chufa_3_chu_1_jiajian_3_zhengshi_zhengchu",
                          "3位数 ÷ 1位数 +- 3位数(整十整除)", "3位数 ÷ 1位数 +- 3位数 (整十整除)",
                          quotient_kinds(kWholeTens3, kThreeDigit), three_digit_with_three_digit));
  registry.add(fixed_type("chufa_3_chu_1_jiajian_3_zhengchu", "3位数 ÷ 1位数 +- 3位数(整除)",
                          "3位数 ÷ 1位数 +- 3位数 (整除)", quotient_kinds(kThreeDigit, kThreeDigit),
                          three_digit_with_three_digit));
}

}  // namespace xingya::problems::grade3b
