// Division followed by multiplication and division with + and − on the 下册 tab.

#include "grade3b_checks.h"

namespace xingya::problems::grade3b_test {
namespace {

// "One-digit" here runs from 2 to 9, so a divisor, quotient or factor of 0 or 1 fails every kind
// that uses this test.
bool one_digit(std::int64_t v) { return in(v, 2, 9); }

// a ÷ b x c with the dividend from the table (4 to 81) or any two-digit multiple of b.
const Kind kFromTable{"N÷NxN", [](const Numbers& n, auto) {
                        // The result argument is ignored. The quotient must also be 2 to 9, which
                        // keeps the dividend between 4 (2 x 2) and 81 (9 x 9). For example, 56÷7x3
                        // passes because 7 divides 56 and 8 is one digit.
                        return one_digit(n[1]) && n[0] % n[1] == 0 && one_digit(n[0] / n[1]) &&
                               one_digit(n[2]);
                      }};
const Kind kTwoDigitDividend{"N÷NxN", [](const Numbers& n, auto) {
                               // The quotient is not bounded here. So 98÷2x9 = 441 fits only this
                               // kind, while 56÷7x3 fits both kinds. A line fits only the table
                               // kind when its dividend is below 10, as in 6÷2x3.
                               return in(n[0], 10, 99) && one_digit(n[1]) && n[0] % n[1] == 0 &&
                                      one_digit(n[2]);
                             }};

const TypeSpec kDivideTimesA{"chuchen_2_chu_1_x1_zhengchu_A", Style::SpacedPlain, {kFromTable}};
const TypeSpec kDivideTimesB{
    "chuchen_2_chu_1_x1_zhengchu_B", Style::SpacedPlain, {kTwoDigitDividend}};
// A line fitting both kinds counts for neither in expect_pages_right's tally of kinds seen alone.
// So the mixture's pages must show both a dividend under 10 and a quotient of 10 or more.
const TypeSpec kDivideTimesAB{
    "chuchen_2_chu_1_x1_zhengchu_AB_hunhe", Style::SpacedPlain, {kFromTable, kTwoDigitDividend}};

struct Ranges {
  // An a_step of 10 keeps the dividend to whole tens, for example 100, 110, ... 990. c_lo and c_hi
  // bound the number added or subtracted.
  std::int64_t a_lo, a_hi, a_step, c_lo, c_hi;
};

// a ÷ b + c, c + a ÷ b, c - a ÷ b, a ÷ b - c in the table's order; b divides a.
std::vector<Kind> quotient_kinds(Ranges r) {
  auto fits = [r](std::int64_t a, std::int64_t b, std::int64_t c) {
    return in(a, r.a_lo, r.a_hi) && a % r.a_step == 0 && one_digit(b) && a % b == 0 &&
           in(c, r.c_lo, r.c_hi);
  };
  auto abc = [fits](const Numbers& n, auto) { return fits(n[0], n[1], n[2]); };
  // Numbers come in writing order, so when c is written first ("N+N÷N", "N-N÷N") the dividend and
  // divisor sit at n[1] and n[2]. For 45+72÷8 that gives c = 45, a = 72, b = 8.
  auto cab = [fits](const Numbers& n, auto) { return fits(n[1], n[2], n[0]); };
  // This order is the column order of each row in SelectorsWeighTheAttempts. The subtraction kinds
  // do not test the sign; expect_pages_right checks that separately through the result.
  return {{"N÷N+N", abc}, {"N+N÷N", cab}, {"N-N÷N", cab}, {"N÷N-N", abc}};
}

const TypeSpec kQuotients[] = {
    {"chufa_2_chu_1_jiajian_2_zhengchu", Style::ThreeOperand, quotient_kinds({10, 99, 1, 10, 99})},
    {"chufa_3_chu_1_jiajian_2_zhengshi_zhengchu", Style::ThreeOperand,
     quotient_kinds({100, 990, 10, 10, 99})},
    {"chufa_3_chu_1_jiajian_2_zhengchu", Style::ThreeOperand,
     quotient_kinds({100, 999, 1, 10, 99})},
    {"chufa_3_chu_1_jiajian_3_zhengshi_zhengchu", Style::ThreeOperand,
     quotient_kinds({100, 990, 10, 100, 999})},
    {"chufa_3_chu_1_jiajian_3_zhengchu", Style::ThreeOperand,
     quotient_kinds({100, 999, 1, 100, 999})},
};

TEST(Grade3bDivision, EveryPageIsRightInEveryMode) {
  for (const TypeSpec* spec : {&kDivideTimesA, &kDivideTimesB, &kDivideTimesAB}) {
    expect_pages_right(*spec);
  }
  for (const TypeSpec& spec : kQuotients) expect_pages_right(spec);
}

TEST(Grade3bDivision, VariantsDrawTheirCountInTheirOwnMode) {
  expect_variants_right(kDivideTimesA);
  expect_variants_right(kDivideTimesB);
  for (const TypeSpec& spec : kQuotients) expect_variants_right(spec);
  // The mixture has no variant forms, so expect_variants_right, which requires FourModes, is not
  // run on it.
  EXPECT_EQ(entry_of(kDivideTimesAB.id).variants, VariantForms::None);
}

TEST(Grade3bDivision, DivideThenMultiplyFormsAsWritten) {
  for (const char* id : {"chuchen_2_chu_1_x1_zhengchu_A", "chuchen_2_chu_1_x1_zhengchu_B"}) {
    // "abc" binds a, b and c to the numbers in writing order, and {x} is the result. Types A and B
    // must both produce exactly these forms: the 低 questions leave out one operator each, and the
    // 高 question leaves out both.
    expect_table_forms({id,
                        "N÷NxN",
                        "abc",
                        {"{a} ÷ {b} x {c} =", "{a}÷{b}x{c}={x}"},
                        {{{"{a}÷{b}x(   )={x}", "{a}÷{b}x( {c} )={x}"},
                          {"{a}÷(   )x{c}={x}", "{a}÷( {b} )x{c}={x}"},
                          {"(   )÷{b}x{c}={x}", "( {a} )÷{b}x{c}={x}"}}},
                        {"{a} {b}x{c}={x}", "{a}÷{b} {c}={x}"},
                        "{a} {b} {c}={x}"});
  }
}

TEST(Grade3bDivision, DividendsAndResults) {
  // (A): one-digit dividends occur, none above 81; (B): none below 10, results up to 441.
  Random random(8);
  std::int64_t least_a = 100, most_a = 0;
  for (const auto& pair :
       draw(entry_of("chuchen_2_chu_1_x1_zhengchu_A"), 3000, TextMode::Plain, {}, random).pairs) {
    least_a = std::min(least_a, read_line(pair.answer).numbers[0]);
    most_a = std::max(most_a, read_line(pair.answer).numbers[0]);
  }
  EXPECT_EQ(least_a, 4);
  EXPECT_EQ(most_a, 81);
  std::int64_t least_b = 100, most_x = 0;
  for (const auto& pair :
       draw(entry_of("chuchen_2_chu_1_x1_zhengchu_B"), 20000, TextMode::Plain, {}, random).pairs) {
    least_b = std::min(least_b, read_line(pair.answer).numbers[0]);
    most_x = std::max(most_x, read_line(pair.answer).result);
  }
  EXPECT_EQ(least_b, 10);
  // The largest quotient with a two-digit dividend and a divisor of at least 2 is 98÷2 = 49, and
  // 49 x 9 = 441. The bound above 300 shows that large quotients do turn up in 20000 draws.
  EXPECT_LE(most_x, 441);
  EXPECT_GT(most_x, 300);
}

// The selectors choose which kinds a pass tries, so rejections shape the mix: these are the
// long-run shares of kept problems (a selector picking kinds by their kept shares, or retrying,
// would give others).
TEST(Grade3bDivision, SelectorsWeighTheAttempts) {
  const std::vector<double> shares[] = {{0.268, 0.268, 0.245, 0.220},
                                        {0.241, 0.241, 0.317, 0.202},
                                        {0.240, 0.240, 0.318, 0.202},
                                        {0.178, 0.178, 0.327, 0.317},
                                        {0.175, 0.175, 0.319, 0.331}};
  // Each row follows quotient_kinds' order, and each problem must fit exactly one kind. Since the
  // four shapes differ, the shape alone decides the kind here.
  for (std::size_t i = 0; i < std::size(kQuotients); ++i) expect_shares(kQuotients[i], shares[i]);

  // The mixture tries the table block in one pass of eight: 38.5 % of its problems, of which
  // 6 in 64 have a one-digit dividend.
  Random random(12);
  const auto drawn =
      draw(entry_of("chuchen_2_chu_1_x1_zhengchu_AB_hunhe"), 20000, TextMode::Plain, {}, random);
  double one_digit_dividends = 0;
  for (const auto& pair : drawn.pairs)
    one_digit_dividends += read_line(pair.answer).numbers[0] < 10;
  // The 64 are the 8 x 8 divisor-quotient pairs kFromTable admits. The 6 with a product below 10
  // are 2x2, 2x3, 2x4, 3x2, 3x3 and 4x2, so the expected share is about 0.036.
  EXPECT_NEAR(one_digit_dividends / 20000, 0.3854 * 6 / 64, 0.006);
}

TEST(Grade3bDivision, TitlesAndLabelsDifferWhereTheButtonsDo) {
  struct Case {
    const char* id;
    const char* label;
    const char* title;
  };
  const Case cases[] = {
      {"chuchen_2_chu_1_x1_zhengchu_A", "2位数 ÷ 1位数 x1 位数 (整除) (A)",
       "2位数 ÷ 1位数 x 1位数 (整除) (A)"},
      {"chuchen_2_chu_1_x1_zhengchu_B", "2位数 ÷ 1位数 x1 位数 (整除) (B)",
       "2位数 ÷ 1位数 x 1位数 (整除) (B)"},
      {"chuchen_2_chu_1_x1_zhengchu_AB_hunhe", "2位数 ÷ 1位数 x1 位数(整除AB混合)",
       "2位数 ÷ 1位数 x 1位数 (整除) (AB混合)"},
      {"chufa_2_chu_1_jiajian_2_zhengchu", "2位数 ÷ 1位数 +- 2位数 (整除)",
       "2位数 ÷ 1位数 +- 2位数 (整除)"},
      {"chufa_3_chu_1_jiajian_2_zhengshi_zhengchu", "3位数 ÷ 1位数 +- 2位数(整十整除)",
       "3位数 ÷ 1位数 +- 2位数 (整十整除)"},
      {"chufa_3_chu_1_jiajian_2_zhengchu", "3位数 ÷ 1位数 +- 2位数(整除)",
       "3位数 ÷ 1位数 +- 2位数 (整除)"},
      {"chufa_3_chu_1_jiajian_3_zhengshi_zhengchu", "3位数 ÷ 1位数 +- 3位数(整十整除)",
       "3位数 ÷ 1位数 +- 3位数 (整十整除)"},
      {"chufa_3_chu_1_jiajian_3_zhengchu", "3位数 ÷ 1位数 +- 3位数(整除)",
       "3位数 ÷ 1位数 +- 3位数 (整除)"},
  };
  for (const Case& c : cases) {
    const TypeEntry& entry = entry_of(c.id);
    EXPECT_EQ(entry.label, c.label);
    // Labels and titles differ only in spacing and brackets, so each is compared character for
    // character. The title is taken with default Options.
    EXPECT_EQ(entry.title(Options{}), c.title);
  }
}

}  // namespace
}  // namespace xingya::problems::grade3b_test
