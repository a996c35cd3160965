// The two-digit products, three factors and products with + and − of the 下册 tab, and their
// mixed-sheet variants.

#include <set>

#include "grade3b_checks.h"
#include "problems/grade3b/products.h"

namespace xingya::problems::grade3b_test {
namespace {

// Digit products counted here, apart from the generator.
int large_digit_products(std::int64_t a, std::int64_t b) {
  // Counts which of the four products of a digit of a with a digit of b reach 10. For 25 x 34 the
  // products are 6, 8, 15 and 20, giving 2; for 12 x 34 they are 3, 4, 6 and 8, giving 0.
  int large = 0;
  for (std::int64_t x : {a / 10, a % 10}) {
    for (std::int64_t y : {b / 10, b % 10}) large += x * y >= 10;
  }
  return large;
}
// True only when neither units digit is 0. That is why 20 x 34 and 35 x 40 fit neither carry kind.
bool digits_nonzero(std::int64_t a, std::int64_t b) { return a % 10 && b % 10; }
bool no_carry_pair(const Numbers& n) {
  // A no-carry pair needs every digit product below 10 and excludes 11 on either side. So 11 x 12,
  // whose digit products are 1, 2, 1 and 2, still fails.
  return in(n[0], 10, 99) && in(n[1], 10, 99) && digits_nonzero(n[0], n[1]) && n[0] != 11 &&
         n[1] != 11 && large_digit_products(n[0], n[1]) == 0;
}
bool carry_pair(const Numbers& n) {
  // A carry pair needs at least two large digit products, and 11 is allowed here. With exactly one
  // large product, as in 19 x 12 (9 x 1 = 9, 9 x 2 = 18), a pair fits neither kind.
  return in(n[0], 10, 99) && in(n[1], 10, 99) && digits_nonzero(n[0], n[1]) &&
         large_digit_products(n[0], n[1]) >= 2;
}

const Kind kTimesTen{"NxN", [](const Numbers& n, auto) { return in(n[0], 10, 99) && n[1] == 10; }};
// 10 x 10 fits this kind, kTimesTen and kTensByTens, so in type A that line never counts as a kind
// seen alone.
const Kind kTenTimes{"NxN", [](const Numbers& n, auto) { return n[0] == 10 && in(n[1], 10, 99); }};
const Kind kTensByTens{"NxN", [](const Numbers& n, auto) {
                         return whole_ten(n[0], 10, 90) && whole_ten(n[1], 10, 90);
                       }};
bool not_a_ten(std::int64_t v) { return in(v, 11, 99) && v % 10 != 0; }
const Kind kNByT{"NxN",
                 [](const Numbers& n, auto) { return not_a_ten(n[0]) && whole_ten(n[1], 20, 90); }};
const Kind kTByN{"NxN",
                 [](const Numbers& n, auto) { return whole_ten(n[0], 20, 90) && not_a_ten(n[1]); }};
const Kind kNoCarry{"NxN", [](const Numbers& n, auto) { return no_carry_pair(n); }};
const Kind kCarry{"NxN", [](const Numbers& n, auto) { return carry_pair(n); }};

const TypeSpec kA{
    "chenfa_2_x_2_zhengshishu_A", Style::TwoOperand, {kTimesTen, kTenTimes, kTensByTens}};
const TypeSpec kB{"chenfa_2_x_2_zhengshishu_B", Style::TwoOperand, {kNByT, kTByN}};
const TypeSpec kAB{"chenfa_2_x_2_zhengshishu_AB_hunhe",
                   Style::TwoOperand,
                   {kTimesTen, kTenTimes, kTensByTens, kNByT, kTByN}};
const TypeSpec kNoCarryType{"chenfa_2_x_2_bujinwei", Style::TwoOperand, {kNoCarry}};
const TypeSpec kCarryType{"chenfa_2_x_2_jinwei", Style::TwoOperand, {kCarry}};
const TypeSpec kCarryMix{
    "chenfa_2_x_2_bujinwei_jinwei_hunhe", Style::TwoOperand, {kNoCarry, kCarry}};

bool two_digit(std::int64_t v) { return in(v, 10, 99); }
// One-digit again means 2 to 9, so a factor of 1 never fits.
bool one_digit(std::int64_t v) { return in(v, 2, 9); }

const TypeSpec kThreeFactors{
    "chenfa_2_x_2_x1",
    Style::SpacedPlain,
    {{"NxNxN",
      [](const Numbers& n, std::int64_t x) {
        // The two kinds differ in where the one-digit factor sits, so no line fits both. Both cap
        // the result below 10000, which factors as large as 99 x 99 x 9 would pass.
        return two_digit(n[0]) && two_digit(n[1]) && one_digit(n[2]) && x < 10000;
      }},
     {"NxNxN", [](const Numbers& n, std::int64_t x) {
        return two_digit(n[0]) && one_digit(n[1]) && two_digit(n[2]) && x < 10000;
      }}}};

// The eight kinds of a product of a two-digit and a one-digit number with c in lo..hi.
std::vector<Kind> with_one_digit_factor(std::int64_t lo, std::int64_t hi) {
  auto c_in = [=](std::int64_t c) { return in(c, lo, hi); };
  std::vector<Kind> kinds;
  for (const char* shape : {"NxN+N", "N+NxN", "NxN-N", "N-NxN"}) {
    // Only the shapes that begin with a product have x as their second character. In the other
    // shapes c is written first.
    const bool product_first = shape[0] == 'N' && shape[1] == 'x';
    for (bool swapped : {false, true}) {
      kinds.push_back({shape, [=](const Numbers& n, auto) {
                         // f and g are the factors in writing order, and c is the number added or
                         // subtracted. So 45+7x12 reads f = 7, g = 12, c = 45 and fits the swapped
                         // "N+NxN" kind.
                         const std::int64_t f = product_first ? n[0] : n[1];
                         const std::int64_t g = product_first ? n[1] : n[2];
                         const std::int64_t c = product_first ? n[2] : n[0];
                         const bool order =
                             swapped ? one_digit(f) && two_digit(g) : two_digit(f) && one_digit(g);
                         return order && c_in(c);
                       }});
    }
  }
  return kinds;  // the table's order: a x b + c, b x a + c, c + a x b, ...
}

const TypeSpec kPlusTwoDigits{"chenfa_2_x_1_jiajian_2", Style::ThreeOperand,
                              with_one_digit_factor(10, 99)};
const TypeSpec kPlusThreeDigits{"chenfa_2_x_1_jiajian_3", Style::ThreeOperand,
                                with_one_digit_factor(100, 999)};
bool all_two_digit(const Numbers& n) {
  return two_digit(n[0]) && two_digit(n[1]) && two_digit(n[2]);
}
const TypeSpec kTwoByTwoPlus{
    "chenfa_2_x_2_jiajian_2",
    Style::ThreeOperand,
    {{"NxN+N", [](const Numbers& n, auto) { return all_two_digit(n); }},
     {"N+NxN", [](const Numbers& n, auto) { return all_two_digit(n); }},
     {"NxN-N", [](const Numbers& n, std::int64_t x) { return all_two_digit(n) && x >= 1; }}}};

const TypeSpec* const kAll[] = {&kA,
                                &kB,
                                &kAB,
                                &kNoCarryType,
                                &kCarryType,
                                &kCarryMix,
                                &kThreeFactors,
                                &kPlusTwoDigits,
                                &kPlusThreeDigits,
                                &kTwoByTwoPlus};

TEST(Grade3bProducts, EveryPageIsRightInEveryMode) {
  for (const TypeSpec* spec : kAll) expect_pages_right(*spec);
}

TEST(Grade3bProducts, DigitProductTests) {
  // The counts and the factors the Part gives, and its named pairs.
  std::set<std::int64_t> factors;
  int no_carry = 0, carry = 0;
  for (std::int64_t a = 10; a <= 99; ++a) {
    for (std::int64_t b = 10; b <= 99; ++b) {
      // The generator's predicates must agree with the local ones on all 8100 ordered pairs of
      // two-digit numbers.
      EXPECT_EQ(grade3b::no_carry(a, b), no_carry_pair({a, b})) << a << " x " << b;
      EXPECT_EQ(grade3b::carries(a, b), carry_pair({a, b})) << a << " x " << b;
      if (grade3b::no_carry(a, b)) {
        ++no_carry;
        factors.insert(a);
      }
      carry += grade3b::carries(a, b);
    }
  }
  EXPECT_EQ(no_carry, 106);
  // Every no-carry first factor has digits 1 to 4. A digit of 5 or more paired with any digit of 2
  // or more reaches 10, and the only other partner, 11, is excluded.
  EXPECT_EQ(factors,
            (std::set<std::int64_t>{12, 13, 14, 21, 22, 23, 24, 31, 32, 33, 34, 41, 42, 43, 44}));
  EXPECT_NEAR(carry / 8100.0, 0.71, 0.01);
  EXPECT_TRUE(grade3b::no_carry(12, 34));
  EXPECT_TRUE(grade3b::no_carry(21, 13));
  EXPECT_TRUE(grade3b::carries(25, 34));
  for (auto [a, b] : {std::pair{11, 12}, {19, 12}, {20, 34}, {35, 40}}) {
    EXPECT_FALSE(grade3b::no_carry(a, b)) << a << " x " << b;
    // Each of these pairs fails both tests: 11 x 12 through the 11, 19 x 12 through its single
    // large digit product, and the last two through a zero units digit.
    EXPECT_FALSE(grade3b::carries(a, b)) << a << " x " << b;
  }
}

// Types without a selector run every block in every pass, so where no block rejects, the page
// is a fixed rotation of kinds, answer sheet alike.
TEST(Grade3bProducts, TypesWithoutATestFollowTheirRotation) {
  for (const TypeSpec* spec : {&kA, &kTwoByTwoPlus}) {
    for (int seed = 1; seed <= 5; ++seed) {
      Random random(seed);
      const auto page = draw_page(entry_of(spec->id), options_in(kModeCases[0]), random);
      ASSERT_EQ(page.pairs.size(), 100u);
      for (std::size_t i = 0; i < page.pairs.size(); ++i) {
        const ReadLine line = read_line(page.pairs[i].answer);
        // Problem i should be kind i mod 3, since both types have three kinds. A page of 100
        // therefore starts and ends on the first kind.
        const Kind& kind = spec->kinds[i % spec->kinds.size()];
        EXPECT_TRUE(line.shape == kind.shape && kind.holds(line.numbers, line.result))
            << spec->id << " #" << i + 1 << ": " << page.pairs[i].answer;
      }
    }
  }
}

TEST(Grade3bProducts, SelectorsWeighTheAttempts) {
  // Shares follow each TypeSpec's kind order. In both eight-kind types the last four are the
  // subtraction kinds, and their shares fall below those of the additions.
  expect_shares(kCarryMix, {0.38, 0.62});
  expect_shares(kPlusTwoDigits, {0.135, 0.135, 0.135, 0.135, 0.128, 0.128, 0.103, 0.103});
  expect_shares(kPlusThreeDigits, {0.167, 0.167, 0.167, 0.167, 0.038, 0.038, 0.129, 0.129});
}

TEST(Grade3bProducts, Bounds) {
  // Three factors: at least 200, below 10000; c - a x b only with a product of at most 99.
  Random random(5);
  const auto drawn = draw(entry_of("chenfa_2_x_2_x1"), 5000, TextMode::Plain, {}, random);
  std::int64_t least = 1 << 30, most = 0;
  for (const auto& pair : drawn.pairs) {
    least = std::min(least, read_line(pair.answer).result);
    most = std::max(most, read_line(pair.answer).result);
  }
  // The least possible result is 10 x 10 x 2 = 200. The check above 9000 shows that the cap below
  // 10000 is actually approached.
  EXPECT_GE(least, 200);
  EXPECT_LT(most, 10000);
  EXPECT_GT(most, 9000);
  const auto sums = draw(entry_of("chenfa_2_x_1_jiajian_2"), 5000, TextMode::Plain, {}, random);
  for (const auto& pair : sums.pairs) {
    const ReadLine line = read_line(pair.answer);
    if (line.shape == "N-NxN") {
      // With c at most 99, the product can be at most 99, and 99 - 9 x 11 = 0 is the edge case.
      EXPECT_LE(line.numbers[1] * line.numbers[2], 99) << pair.answer;
    }
  }
}

TEST(Grade3bProducts, ExactFormsOfTheThreeFactorsWithTheOneDigitFactorInTheMiddle) {
  // Block 2 shows a, c, b; its forms in each mode, with one blank for a left-out operator.
  const TypeEntry& entry = entry_of("chenfa_2_x_2_x1");
  Options options;
  Random random(3);
  BlockContext context{random, options, 0, {}};
  std::optional<Wording> wording;
  while (!wording) wording = entry.blocks[1](context);
  const ReadLine line = read_line((*wording)({TextMode::Plain, {}, random}).answer);
  const auto a = std::to_string(line.numbers[0]), c = std::to_string(line.numbers[1]),
             b = std::to_string(line.numbers[2]), x = std::to_string(line.result);
  ASSERT_TRUE(one_digit(line.numbers[1]));
  const std::string full = a + "x" + c + "x" + b + "=" + x;
  struct Expected {
    ModeCase mode;
    std::set<Form> pairs;
  };
  auto p = [](std::string q, std::string ans) { return Form{std::move(q), std::move(ans)}; };
  const std::set<Form> blanks = {
      p(a + "x" + c + "x(   )=" + x, a + "x" + c + "x( " + b + " )=" + x),
      p(a + "x(   )x" + b + "=" + x, a + "x( " + c + " )x" + b + "=" + x),
      p("(   )x" + c + "x" + b + "=" + x, "( " + a + " )x" + c + "x" + b + "=" + x)};
  std::set<Form> mixed = blanks;
  // The SuanshiTiankong case accepts any of the three blank forms or the spaced plain question.
  mixed.insert(p(a + " x " + c + " x " + b + " =", full));
  // Under TianYunsuanfu 低 each operator is left out alone, leaving one blank in its place; under 高
  // both are left out. Every one of these forms keeps the full compact line as its answer.
  const Expected expected[] = {
      {kModeCases[0], {p(a + " x " + c + " x " + b + " =", full)}},
      {kModeCases[1], blanks},
      {kModeCases[2], mixed},
      {kModeCases[3],
       {p(a + " " + c + "x" + b + "=" + x, full), p(a + "x" + c + " " + b + "=" + x, full)}},
      {kModeCases[4], {p(a + " " + c + " " + b + "=" + x, full)}},
  };
  for (const Expected& e : expected) {
    std::set<Form> seen;
    for (int i = 0; i < 200; ++i)
      seen.insert(form_of((*wording)({e.mode.mode, e.mode.difficulty, random})));
    // After 200 renderings per mode, the forms seen must match the expected set exactly, with none
    // missing and none extra.
    EXPECT_EQ(seen, e.pairs) << static_cast<int>(e.mode.mode);
  }
}

TEST(Grade3bProducts, VariantsDrawTheirCountInTheirOwnMode) {
  for (const TypeSpec* spec : kAll) {
    // The mixed types have no variant forms, so only their registry entry is checked for them.
    if (spec == &kAB || spec == &kCarryMix) {
      EXPECT_EQ(entry_of(spec->id).variants, VariantForms::None) << spec->id;
    } else {
      expect_variants_right(*spec);
    }
  }
  // The (A) variant cut after five keeps the rotation.
  Options options;
  options.per_type_count = 5;
  Random random(9);
  const auto five =
      draw_variant(*registry().find_variant("super_chenfa_2_x_2_zhengshishu_A_4"), options, random);
  ASSERT_EQ(five.pairs.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    // Five problems stop partway through the second round of three kinds, yet they still follow
    // kinds 0, 1, 2, 0, 1.
    const Kind& kind = kA.kinds[i % 3];
    const ReadLine line = read_line(five.pairs[i].answer);
    EXPECT_TRUE(kind.holds(line.numbers, line.result)) << five.pairs[i].answer;
  }
}

}  // namespace
}  // namespace xingya::problems::grade3b_test
