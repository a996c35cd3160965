#include "problems/grade3b/products.h"

#include <array>
#include <utility>

#include "problems/grade3b/compact_forms.h"
#include "problems/grade3b/family.h"

namespace xingya::problems::grade3b {
namespace {

// Tens of a times tens of b, tens by ones, ones by tens, ones by ones.
std::array<std::int64_t, 4> digit_products(std::int64_t a, std::int64_t b) {
  const std::int64_t at = a / 10, ao = a % 10, bt = b / 10, bo = b % 10;
  return {at * bt, at * bo, ao * bt, ao * bo};
}

// Of a two-digit number only the ones can be 0.
bool has_zero_digit(std::int64_t n) { return n % 10 == 0; }

int large_digit_products(std::int64_t a, std::int64_t b) {
  int large = 0;
  for (std::int64_t p : digit_products(a, b)) large += p >= 10 ? 1 : 0;
  return large;
}

// --- two-digit by two-digit -------------------------------------------------------------

Draw times_ten(BlockContext& c) {
  const auto n = kTwoDigit.pick(c.random);
  return two_operand(n, kTimes, 10, n * 10);
}

Draw ten_times(BlockContext& c) {
  const auto n = kTwoDigit.pick(c.random);
  return two_operand(10, kTimes, n, 10 * n);
}

Draw tens_by_tens(BlockContext& c) {
  const auto t = kWholeTens.pick(c.random);
  const auto u = kWholeTens.pick(c.random);
  return two_operand(t, kTimes, u, t * u);
}

// A two-digit number that is no whole ten by a whole ten from 20 to 90, in either order.
Block by_whole_ten(bool ten_first) {
  return [ten_first](BlockContext& c) -> Draw {
    const auto n = kTwoDigit.pick(c.random);
    const auto t = kWholeTens.pick(c.random);
    if (n == 10 || t == 10 || n % 10 + t % 10 == 0) return std::nullopt;
    return ten_first ? two_operand(t, kTimes, n, t * n) : two_operand(n, kTimes, t, n * t);
  };
}

template <bool (*Test)(std::int64_t, std::int64_t)>
Draw graded_product(BlockContext& c) {
  const auto a = kTwoDigit.pick(c.random);
  const auto b = kTwoDigit.pick(c.random);
  if (!Test(a, b)) return std::nullopt;
  return two_operand(a, kTimes, b, a * b);
}

// --- three factors ----------------------------------------------------------------------

constexpr CompactShape kFactors{
    .pattern = "NONON", .gap = " ", .spaced_plain = true, .operator_draw_always = true};
constexpr std::int64_t kFactorLimit = 10000;

// a x b x c below 10000, shown a, b, c or with the one-digit factor in the middle.
Block three_factors(bool one_digit_middle) {
  return [one_digit_middle](BlockContext& c) -> Draw {
    const auto a = kTwoDigit.pick(c.random);
    const auto b = kTwoDigit.pick(c.random);
    const auto d = kOneDigit.pick(c.random);
    const auto x = a * b * d;
    if (x >= kFactorLimit) return std::nullopt;
    const std::array shown = one_digit_middle ? std::array{a, d, b} : std::array{a, b, d};
    return compact(kFactors, {shown, {kTimes, kTimes}, x});
  };
}

// --- a product with an added or subtracted number -----------------------------------------

struct SumKind {
  bool product_first;  // a x b + c rather than c + a x b
  bool plus;
  bool swapped;  // the factors shown b x a
};

constexpr SumKind kProductPlus{true, true, false};
constexpr SumKind kSwappedPlus{true, true, true};
constexpr SumKind kPlusProduct{false, true, false};
constexpr SumKind kPlusSwapped{false, true, true};
constexpr SumKind kProductMinus{true, false, false};
constexpr SumKind kSwappedMinus{true, false, true};
constexpr SumKind kMinusProduct{false, false, false};
constexpr SumKind kMinusSwapped{false, false, true};

struct SumRanges {
  Span a, b, c;
};

// Draws a, b, c; a difference below 0 is rejected, 0 is kept.
Block with_sum(SumKind kind, SumRanges r) {
  return [=](BlockContext& ctx) -> Draw {
    const auto a = r.a.pick(ctx.random);
    const auto b = r.b.pick(ctx.random);
    const auto c = r.c.pick(ctx.random);
    const auto [f, g] = kind.swapped ? std::pair{b, a} : std::pair{a, b};
    const std::string_view op = kind.plus ? kPlus : kMinus;
    const std::int64_t product = a * b;
    if (kind.product_first) {
      const std::int64_t x = kind.plus ? product + c : product - c;
      if (x < 0) return std::nullopt;
      return three_operand(f, kTimes, g, op, c, x);
    }
    const std::int64_t x = kind.plus ? c + product : c - product;
    if (x < 0) return std::nullopt;
    return three_operand(c, op, f, kTimes, g, x);
  };
}

// The eight kinds of "2位数 x 1位数 +- ..." in pass order: a selector value of 1 runs the first
// six, any other value the last two.
std::vector<Block> one_digit_factor_kinds(Span c) {
  const SumRanges r{kTwoDigit, kOneDigit, c};
  std::vector<Block> kinds;
  for (SumKind kind : {kProductPlus, kSwappedPlus, kPlusProduct, kPlusSwapped, kProductMinus,
                       kSwappedMinus, kMinusProduct, kMinusSwapped}) {
    kinds.push_back(with_sum(kind, r));
  }
  return kinds;
}

Selector six_or_two(std::int64_t n) {
  return one_in(n, blocks({0, 1, 2, 3, 4, 5}), blocks({6, 7}));
}

}  // namespace

bool no_carry(std::int64_t a, std::int64_t b) {
  if (has_zero_digit(a) || has_zero_digit(b) || a == 11 || b == 11) return false;
  return large_digit_products(a, b) == 0;
}

bool carries(std::int64_t a, std::int64_t b) {
  if (has_zero_digit(a) || has_zero_digit(b)) return false;
  return large_digit_products(a, b) >= 2;
}

void register_products(Registry& registry) {
  const Block no_carry_block = graded_product<no_carry>;
  const Block carry_block = graded_product<carries>;
  const Block n_by_t = by_whole_ten(false), t_by_n = by_whole_ten(true);

  registry.add(fixed_type("chenfa_2_x_2_zhengshishu_A", "2位数 x 2位数 (整十数) (A)",
                          "2位数 x 2位数 (整十数) (A)", {times_ten, ten_times, tens_by_tens}));
  registry.add(fixed_type("chenfa_2_x_2_zhengshishu_B", "2位数 x 2位数 (整十数) (B)",
                          "2位数 x 2位数 (整十数) (B)", {n_by_t, t_by_n}));
  registry.add(fixed_type("chenfa_2_x_2_zhengshishu_AB_hunhe", "2位数 x 2位数 (整十数) (AB混合)",
                          "2位数 x 2位数 (整十数) (AB混合)",
                          {times_ten, ten_times, tens_by_tens, n_by_t, t_by_n}, {},
                          VariantForms::None));
  registry.add(fixed_type("chenfa_2_x_2_bujinwei", "2位数 x 2位数 (不进位)",
                          "2位数 x 2位数 (不进位)", {no_carry_block}));
  registry.add(fixed_type("chenfa_2_x_2_jinwei", "2位数 x 2位数 (进位)", "2位数 x 2位数 (进位)",
                          {carry_block}));
  // The selector favours the rare no-carry block 34 to 1.
  registry.add(fixed_type("chenfa_2_x_2_bujinwei_jinwei_hunhe", "2位数 x 2位数 (不进位进位混合)",
                          "2位数 x 2位数 (不进位进位混合)", {no_carry_block, carry_block},
                          one_in(35, blocks({1}), blocks({0})), VariantForms::None));

  registry.add(fixed_type("chenfa_2_x_2_x1", "2位数 x 2位数 x 1位数", "2位数 x 2位数 x 1位数",
                          {three_factors(false), three_factors(true)}));
  registry.add(fixed_type("chenfa_2_x_1_jiajian_2", "2位数 x 1位数 +- 2位数",
                          "2位数 x 1位数 +- 2位数", one_digit_factor_kinds(kTwoDigit),
                          six_or_two(15)));
  registry.add(fixed_type("chenfa_2_x_1_jiajian_3", "2位数 x 1位数 +- 3位数",
                          "2位数 x 1位数 +- 3位数", one_digit_factor_kinds(kThreeDigit),
                          six_or_two(2)));
  // a x b is at least 100 and c at most 99, so the difference never falls below 1.
  const SumRanges two_digits{kTwoDigit, kTwoDigit, kTwoDigit};
  registry.add(fixed_type("chenfa_2_x_2_jiajian_2", "2位数 x 2位数 +- 2位数",
                          "2位数 x 2位数 +- 2位数",
                          {with_sum(kProductPlus, two_digits), with_sum(kPlusProduct, two_digits),
                           with_sum(kProductMinus, two_digits)}));
}

}  // namespace xingya::problems::grade3b
