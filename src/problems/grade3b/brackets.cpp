/*
 * Registers the bracket types. Each block draws a, b and c from its spans and returns nothing when
 * the bracket or the result breaks the type's bounds. Otherwise it hands the numbers, the two
 * operators and the result to compact, using a pattern in which N marks a number and O an
 * operator. The A and B variants differ in their spans, and for sums inside a product also in a
 * bound on the bracket. Each AB mix joins the A blocks before the B blocks.
 */
#include "problems/grade3b/brackets.h"

#include "problems/grade3b/compact_forms.h"
#include "problems/grade3b/family.h"

namespace xingya::problems::grade3b {
namespace {

constexpr CompactShape kBracketFirst{.pattern = "(NON)ON", .gap = "  "};  // (a+b)÷c
constexpr CompactShape kBracketLast{.pattern = "NO(NON)", .gap = "  "};   // a÷(b+c)
// a÷(bxc) leaves one blank for a left-out operator, not two.
constexpr CompactShape kProductDivisor{.pattern = "NO(NON)", .gap = " "};

std::string_view sign(bool plus) { return plus ? kPlus : kMinus; }

// The spans of a, b and c, drawn in that order.
struct Ranges {
  Span a, b, c;
};

// --- (a ± b) ÷ c and a ÷ (b ± c) ----------------------------------------------------------

// c divides a + b; a - b is above 0 and divisible by c.
Block bracket_divided(bool plus, Ranges r) {
  return [=](BlockContext& ctx) -> Draw {
    const auto a = r.a.pick(ctx.random);
    const auto b = r.b.pick(ctx.random);
    const auto c = r.c.pick(ctx.random);
    const std::int64_t inner = plus ? a + b : a - b;
    // A difference of 0 or less is dropped before the modulus. For (79 + 57) ÷ 4, inner is 136 and
    // 136 % 4 = 0, so the result is 34. With c = 3, 136 % 3 = 1 and the draw is dropped.
    if (inner <= 0 || inner % c != 0) return std::nullopt;
    return compact(kBracketFirst, {{a, b, c}, {sign(plus), kDivide}, inner / c});
  };
}

// The divisor b ± c is a one-digit number from 2 and divides a.
Block divided_by_bracket(bool plus, Ranges r) {
  return [=](BlockContext& ctx) -> Draw {
    const auto a = r.a.pick(ctx.random);
    const auto b = r.b.pick(ctx.random);
    const auto c = r.c.pick(ctx.random);
    const std::int64_t divisor = plus ? b + c : b - c;
    // b and c each reach 9, so the bracket ranges from 0 to 18, and only 2..9 is kept. 81 ÷ (5 +
    // 4) gives 9; 81 ÷ (9 + 3) is dropped.
    if (divisor < 2 || divisor >= 10 || a % divisor != 0) return std::nullopt;
    return compact(kBracketLast, {{a, b, c}, {kDivide, sign(plus)}, a / divisor});
  };
}

// s = 1 of 3 tries the sum, else the difference.
Selector sum_or_difference() { return one_in(3, blocks({0}), blocks({1})); }

// --- (a ± b) x c and c x (a ± b) ----------------------------------------------------------

struct ProductFamily {
  // c is the factor outside the bracket in both orders of writing.
  Ranges r;
  std::int64_t sum_below;  // 0: no bound on the bracket's sum
};

// Kinds 1 to 4: (a+b)xc, cx(a+b), (a-b)xc, cx(a-b). A difference is at least 2.
Block bracket_times(bool plus, bool factor_first, ProductFamily f) {
  return [=](BlockContext& ctx) -> Draw {
    const auto a = f.r.a.pick(ctx.random);
    const auto b = f.r.b.pick(ctx.random);
    const auto c = f.r.c.pick(ctx.random);
    const std::int64_t inner = plus ? a + b : a - b;
    // Only sums are bounded. With the B spans of 10..999, a sum_below of 1000 drops a draw such as
    // 650 + 400.
    if (plus && f.sum_below != 0 && inner >= f.sum_below) return std::nullopt;
    if (!plus && inner < 2) return std::nullopt;
    // With factor_first, the factor is written first and the bracket last, so the numbers are
    // passed as {c, a, b}: 4 x (70 + 60) = 520.
    if (factor_first) return compact(kBracketLast, {{c, a, b}, {kTimes, sign(plus)}, c * inner});
    return compact(kBracketFirst, {{a, b, c}, {sign(plus), kTimes}, inner * c});
  };
}

std::vector<Block> product_kinds(ProductFamily f) {
  // This order makes kinds 1 to 4 block indices 0 to 3.
  return {bracket_times(true, false, f), bracket_times(true, true, f),
          bracket_times(false, false, f), bracket_times(false, true, f)};
}

// --- a - (b ± c) and a ÷ (b x c) ----------------------------------------------------------

// No result below 0; the bracket's difference is at least 1.
Block minus_bracket(bool plus, Span span) {
  return [=](BlockContext& ctx) -> Draw {
    const auto a = span.pick(ctx.random);
    const auto b = span.pick(ctx.random);
    const auto c = span.pick(ctx.random);
    const std::int64_t inner = plus ? b + c : b - c;
    // For 95 - (24 + 50), inner is 74 and the result is 21. A bracket difference below 1, or a
    // bracket larger than a, is dropped.
    if (inner < 1 || a - inner < 0) return std::nullopt;
    return compact(kBracketLast, {{a, b, c}, {kMinus, sign(plus)}, a - inner});
  };
}

// The bracket's product is a one-digit number that divides a.
Block divided_by_product(Span a_span) {
  return [=](BlockContext& ctx) -> Draw {
    const auto a = a_span.pick(ctx.random);
    const auto b = kOneDigit.pick(ctx.random);
    const auto c = kOneDigit.pick(ctx.random);
    const std::int64_t divisor = b * c;
    // The divisor must stay one digit and divide a. 72 ÷ (2 x 3) keeps 6 and gives 12; 4 x 3 = 12
    // is dropped.
    if (divisor >= 10 || a % divisor != 0) return std::nullopt;
    return compact(kProductDivisor, {{a, b, c}, {kDivide, kTimes}, a / divisor});
  };
}

}  // namespace

void register_brackets(Registry& registry) {
  const Ranges sum_a{kTwoDigit, kTwoDigit, kOneDigit};
  // A draws two-digit a and b, B draws them from the span {10, 999}, and both take c from
  // kOneDigit.
  const Ranges sum_b{{10, 999}, {10, 999}, kOneDigit};
  const std::vector<Block> by_digit_a{bracket_divided(true, sum_a), bracket_divided(false, sum_a)};
  const std::vector<Block> by_digit_b{bracket_divided(true, sum_b), bracket_divided(false, sum_b)};
  registry.add(fixed_type("chufa_kuohao_jiajian_chu_1_zhengchu_A", "( 79 + 57 ) ÷ 4 = (整除) (A)",
                          "( 79 + 57 ) ÷ 4 = (整除) (A)", by_digit_a, sum_or_difference()));
  registry.add(fixed_type("chufa_kuohao_jiajian_chu_1_zhengchu_B", "( 79 + 57 ) ÷ 4 = (整除) (B)",
                          "( 79 + 57 ) ÷ 4 = (整除) (B)", by_digit_b, sum_or_difference()));
  // one_then_other receives by_digit_a.size(), which is 2, the index where the B blocks start in
  // the joined list, along with a sum-or-difference selector for each half. This mix also passes
  // VariantForms::None, where the A and B types keep fixed_type's default.
  registry.add(fixed_type(
      "chufa_kuohao_jiajian_chu_1_zhengchu_AB_hunhe", "( 79 + 57 ) ÷ 4 = (整除) (AB混合)",
      "( 79 + 57 ) ÷ 4 = (整除) (AB混合)", joined({by_digit_a, by_digit_b}),
      one_then_other(sum_or_difference(), by_digit_a.size(), sum_or_difference()),
      VariantForms::None));

  // b and c run 1..9 each, so divided_by_bracket still checks that their sum or difference lands
  // in 2..9.
  const Ranges two_digit{kTwoDigit, {1, 9}, {1, 9}};
  const Ranges three_digit{kThreeDigit, {1, 9}, {1, 9}};
  const std::vector<Block> into_two{divided_by_bracket(true, two_digit),
                                    divided_by_bracket(false, two_digit)};
  const std::vector<Block> into_three{divided_by_bracket(true, three_digit),
                                      divided_by_bracket(false, three_digit)};
  registry.add(fixed_type("chufa_2_chu_kuohao_jiajian_zhengchu", "81 ÷ ( 5 + 4 ) = (整除)",
                          "81 ÷ ( 5 + 4 ) = (整除)", into_two));
  registry.add(fixed_type("chufa_3_chu_kuohao_jiajian_zhengchu", "360 ÷ ( 5 + 4 ) = (整除)",
                          "360 ÷ ( 5 + 4 ) = (整除)", into_three));
  registry.add(fixed_type("chufa_23_chu_kuohao_jiajian_zhengchu", "23位数 ÷ ( 5 + 4 ) = (整除)",
                          "23位数 ÷ ( 5 + 4 ) = (整除)", joined({into_two, into_three})));

  // Family 1 puts a one-digit factor outside the bracket and family 2 a two-digit one. The B
  // families widen a and b and keep their sum below 1000 or 100; the A families set no bound.
  const std::vector<Block> one_a = product_kinds({{kTwoDigit, kTwoDigit, kOneDigit}, 0});
  const std::vector<Block> one_b = product_kinds({{{10, 999}, {10, 999}, kOneDigit}, 1000});
  const std::vector<Block> two_a = product_kinds({{{1, 9}, {1, 9}, kTwoDigit}, 0});
  const std::vector<Block> two_b = product_kinds({{{1, 99}, {1, 99}, kTwoDigit}, 100});
  registry.add(fixed_type("chenfa_kuohao_jiajian_chen_1_A", "( 70 + 60 ) x 4 = (A)",
                          "( 70 + 60 ) x 4 = (A)", one_a));
  registry.add(fixed_type("chenfa_kuohao_jiajian_chen_1_B", "( 70 + 60 ) x 4 = (B)",
                          "( 70 + 60 ) x 4 = (B)", one_b));
  registry.add(fixed_type("chenfa_kuohao_jiajian_chen_1_AB_hunhe", "( 70 + 60 ) x 4 = (AB混合)",
                          "( 70 + 60 ) x 4 = (AB混合)", joined({one_a, one_b}), {},
                          VariantForms::None));
  registry.add(fixed_type("chenfa_kuohao_jiajian_chen_2_A", "( 3 + 5 ) x 35 = (A)",
                          "( 3 + 5 ) x 35 = (A)", two_a));
  registry.add(fixed_type("chenfa_kuohao_jiajian_chen_2_B", "( 3 + 5 ) x 35 = (B)",
                          "( 3 + 5 ) x 35 = (B)", two_b));
  registry.add(fixed_type("chenfa_kuohao_jiajian_chen_2_AB_hunhe", "( 3 + 5 ) x 35 = (AB混合)",
                          "( 3 + 5 ) x 35 = (AB混合)", joined({two_a, two_b}), {},
                          VariantForms::None));

  // All three numbers of the 3-digit subtraction are drawn from this span.
  const Span up_to_999{10, 999};
  registry.add(fixed_type("jiajian_2_jian_kuohao_2_jiajian",
                          "95 - ( 24 + 50 ) =", "95 - ( 24 + 50 ) =",
                          {minus_bracket(true, kTwoDigit), minus_bracket(false, kTwoDigit)}));
  registry.add(fixed_type("jiajian_3_jian_kuohao_23_jiajian",
                          "450 - ( 50 + 150 ) =", "450 - ( 50 + 150 ) =",
                          {minus_bracket(true, up_to_999), minus_bracket(false, up_to_999)}));
  registry.add(fixed_type("chuchen_2_chu_kuohao_1_x1_zhengchu", "72 ÷ ( 2 x 3 ) = (整除)",
                          "72 ÷ ( 2 x 3 ) = (整除)", {divided_by_product(kTwoDigit)}));
  registry.add(fixed_type("chuchen_3_chu_kuohao_1_x1_zhengshi_zhengchu",
                          "280 ÷ ( 4 x 2 ) = (整十整除)", "280 ÷ ( 4 x 2 ) = (整十整除)",
                          {divided_by_product(kWholeTens3)}));
  registry.add(fixed_type("chuchen_3_chu_kuohao_1_x1_zhengchu", "276 ÷ ( 2 x 2 ) = (整除)",
                          "276 ÷ ( 2 x 2 ) = (整除)", {divided_by_product(kThreeDigit)}));
}

}  // namespace xingya::problems::grade3b
