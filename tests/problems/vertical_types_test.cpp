/*
 * Draws whole pages of every vertical two- and three-operand type in each display mode. Each
 * answer cell is parsed back into operands, operators and results, and the column layout, the
 * arithmetic and the fit to the type's carry or borrow kinds are checked. Fill-in questions are
 * compared with their answers line by line. Three-operand problems are also checked against an
 * independent column-by-column rule table. The last test traces how a failed range check ends a
 * pass of the draw loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "problems/common/frames.h"
#include "problems/common/registry.h"
#include "problems/vertical/vertical.h"
#include "problems/vertical/vertical_forms.h"

namespace xingya::problems::vertical {
namespace {

// getline yields no empty last line for a trailing line feed, so a cell with or without one gives
// the same count.
std::vector<std::string> lines_of(const std::string& cell) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(cell);
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

std::int64_t ones(std::int64_t n) { return n % 10; }
std::int64_t tens(std::int64_t n) { return n / 10; }
bool in(std::int64_t v, std::int64_t lo, std::int64_t hi) { return v >= lo && v <= hi; }
// Only 10, 20, ... 90 count; 0 and 100 do not.
bool whole_ten(std::int64_t v) { return in(v, 10, 90) && v % 10 == 0; }

// A column line: its sign in position 1, the tens digit (or a blank) in 4, the ones digit in 6.
bool column_shows(const std::string& line, char sign, std::int64_t n) {
  // Only values 0..99 print this way. 7 gives "     7" with a blank tens column, and 0 still shows
  // a 0 in the ones column.
  return line.size() == 6 && line[0] == sign && line.substr(1, 2) == "  " && line[4] == ' ' &&
         line[3] == (n >= 10 ? static_cast<char>('0' + n / 10) : ' ') &&
         line[5] == static_cast<char>('0' + n % 10);
}

// The question lines are the answer's column lines with `hidden` digits of the operand lines
// given as "_" and nothing else changed.
void expect_fill_in(const std::vector<std::string>& question,
                    const std::vector<std::string>& answer,
                    const std::vector<std::vector<std::size_t>>& groups) {
  // The fill-in question lacks the equation line, so question line i matches answer line i + 1;
  // this assertion guards that indexing.
  ASSERT_EQ(question.size() + 1, answer.size());
  // Each group of question lines hides exactly one digit between them, only in the tens (index 3)
  // or ones (index 5) column, where the answer has a digit. Every other character must match the
  // answer.
  for (const auto& group : groups) {
    int hidden = 0;
    for (std::size_t i : group) {
      for (std::size_t k = 0; k < question[i].size(); ++k) {
        if (question[i][k] == '_') {
          ++hidden;
          EXPECT_TRUE(k == 3 || k == 5);
          EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(answer[i + 1][k])));
        } else {
          EXPECT_EQ(question[i][k], answer[i + 1][k]);
        }
      }
    }
    EXPECT_EQ(hidden, 1);
  }
}

struct Two {
  std::int64_t top;
  char op;
  std::int64_t bottom;
};
using TwoKind = std::function<bool(const Two&)>;

// Either order is allowed, with the sum below 100: 36 + 20 and 20 + 36 fit, 90 + 21 does not
// (111).
const TwoKind kTenPlus = [](const Two& p) {
  return p.op == '+' && p.top + p.bottom < 100 &&
         ((in(p.top, 21, 98) && whole_ten(p.bottom)) || (whole_ten(p.top) && in(p.bottom, 21, 98)));
};
// Equal operands are allowed, so 30 - 30 = 0 fits.
const TwoKind kTenMinus = [](const Two& p) {
  return p.op == '-' && in(p.top, 21, 98) && whole_ten(p.bottom) && p.top >= p.bottom;
};
// The ones column must not carry, e.g. 43 + 5 fits (3 + 5 = 8) but 47 + 5 does not.
const TwoKind kOnePlus = [](const Two& p) {
  return p.op == '+' && in(p.top, 21, 98) && in(p.bottom, 2, 9) && ones(p.top) + p.bottom < 10;
};
const TwoKind kOneMinus = [](const Two& p) {
  return p.op == '-' && in(p.top, 21, 99) && in(p.bottom, 1, 9) && ones(p.top) >= p.bottom;
};
// Each column is tested on its own, so 36 + 20 fits both this kind and kTenPlus; two-operand
// checks accept any matching kind, so such overlaps do no harm.
const TwoKind kTwoPlus = [](const Two& p) {
  return p.op == '+' && in(p.top, 10, 99) && in(p.bottom, 10, 99) &&
         ones(p.top) + ones(p.bottom) < 10 && tens(p.top) + tens(p.bottom) < 10;
};
const TwoKind kTwoMinus = [](const Two& p) {
  return p.op == '-' && in(p.top, 10, 99) && in(p.bottom, 10, 99) &&
         ones(p.top) >= ones(p.bottom) && tens(p.top) >= tens(p.bottom);
};
// The ones column carries but the sum stays below 100, e.g. 47 + 5 = 52.
const TwoKind kOnePlusCarry = [](const Two& p) {
  return p.op == '+' && in(p.top, 21, 98) && in(p.bottom, 2, 9) && ones(p.top) + p.bottom >= 10 &&
         p.top + p.bottom < 100;
};
// The top's ones digit is smaller than the subtrahend, e.g. 42 - 7.
const TwoKind kOneMinusBorrow = [](const Two& p) {
  return p.op == '-' && in(p.top, 21, 99) && in(p.bottom, 1, 9) && ones(p.top) < p.bottom;
};
const TwoKind kTwoPlusCarry = [](const Two& p) {
  return p.op == '+' && in(p.top, 11, 99) && in(p.bottom, 11, 99) &&
         ones(p.top) + ones(p.bottom) >= 10 && p.top + p.bottom <= 99;
};
// A ones borrow with top strictly greater, e.g. 52 - 27 = 25 (2 < 7).
const TwoKind kTwoMinusBorrow = [](const Two& p) {
  return p.op == '-' && in(p.top, 20, 99) && in(p.bottom, 11, 99) && ones(p.top) < ones(p.bottom) &&
         p.top > p.bottom;
};

// A problem of the type passes when it fits any one of these kinds.
struct TwoCase {
  const char* id;
  std::vector<TwoKind> kinds;
};

const TwoCase kTwoCases[] = {
    {"in100_2_jia_zhengshishu_shushi", {kTenPlus}},
    {"in100_2_jian_zhengshishu_shushi", {kTenMinus}},
    {"in100_2_jiajian_zhengshishu_shushi_hunhe", {kTenPlus, kTenMinus}},
    {"in100_2_jia_1_bujinwei_shushi", {kOnePlus}},
    {"in100_2_jian_1_butuiwei_shushi", {kOneMinus}},
    {"in100_2_jia_2_bujinwei_shushi", {kTwoPlus}},
    {"in100_2_jian_2_butuiwei_shushi", {kTwoMinus}},
    {"in100_2_jiajian_1_2_bujintuiwei_hunhe_shushi", {kOnePlus, kOneMinus, kTwoPlus, kTwoMinus}},
    {"in100_2_jia_1_jinwei_shushi", {kOnePlusCarry}},
    {"in100_2_jian_1_tuiwei_shushi", {kOneMinusBorrow}},
    {"in100_2_jia_2_jinwei_shushi", {kTwoPlusCarry}},
    {"in100_2_jian_2_tuiwei_shushi", {kTwoMinusBorrow}},
    {"in100_2_jiajian_1_2_jintuiwei_hunhe_shushi",
     {kOnePlusCarry, kOneMinusBorrow, kTwoPlusCarry, kTwoMinusBorrow}},
};

const VerticalMode kModes[] = {VerticalMode::FillIn, VerticalMode::Both, VerticalMode::ColumnOnly,
                               VerticalMode::EquationOnly};

// Fill-in is chosen by tiankong alone. Other modes store the enum's integer value as shushi_moshi,
// so the test relies on VerticalMode numbering its modes as that option does.
Options options_for(VerticalMode mode) {
  Options options;
  options.answers = true;
  options.tiankong = mode == VerticalMode::FillIn;
  if (mode != VerticalMode::FillIn) options.shushi_moshi = static_cast<int>(mode);
  return options;
}

TEST(VerticalTypes, EveryTwoOperandPageIsRight) {
  // One source serves every type and mode, so each page depends on all the draws before it;
  // reordering kTwoCases changes which problems get checked.
  Random random(29);
  for (const TwoCase& c : kTwoCases) {
    const TypeEntry* entry = registry().find(c.id);
    ASSERT_NE(entry, nullptr) << c.id;
    EXPECT_EQ(entry->layout, SheetLayout::Vertical35);
    EXPECT_EQ(entry->variants, VariantForms::None);
    EXPECT_TRUE(entry->label.empty());
    for (VerticalMode mode : kModes) {
      const Options options = options_for(mode);
      for (int page = 0; page < 5; ++page) {
        const DrawOutcome drawn = draw_page(*entry, options, random);
        ASSERT_TRUE(drawn.ok());
        ASSERT_EQ(drawn.pairs.size(), 35U) << c.id;
        for (const ProblemPair& pair : drawn.pairs) {
          SCOPED_TRACE(pair.answer);
          // Both texts end with a line feed, which lines_of drops. The answer then parses to five
          // lines: equation, top, bottom, rule, result.
          ASSERT_EQ(pair.answer.back(), '\n');
          ASSERT_EQ(pair.question.back(), '\n');
          const auto answer = lines_of(pair.answer);
          ASSERT_EQ(answer.size(), 5U);
          Two p{};
          long long r = -1;
          long long top = 0, bottom = 0;
          // A space in the format matches any run of whitespace, so "36 + 20 = 56" yields four
          // fields. Values are read as long long to match %lld, then copied into the int64_t
          // fields.
          ASSERT_EQ(std::sscanf(answer[0].c_str(), "%lld %c %lld = %lld", &top, &p.op, &bottom, &r),
                    4);
          p.top = top;
          p.bottom = bottom;
          EXPECT_EQ(r, p.op == '+' ? p.top + p.bottom : p.top - p.bottom);
          // The operator sits in position 0 of the bottom row; the top and result rows have a
          // blank sign.
          EXPECT_TRUE(column_shows(answer[1], ' ', p.top));
          EXPECT_TRUE(column_shows(answer[2], p.op, p.bottom));
          EXPECT_EQ(answer[3], kRule);
          EXPECT_TRUE(column_shows(answer[4], ' ', r));
          bool fits = false;
          for (const TwoKind& kind : c.kinds) fits = fits || kind(p);
          EXPECT_TRUE(fits) << c.id;
          if (mode == VerticalMode::FillIn) {
            expect_fill_in(lines_of(pair.question), answer, {{0, 1}});
          }
        }
      }
    }
  }
}

TEST(VerticalTypes, ShuangshuZaishangDecidesWhetherTheOneDigitMayStandOnTop) {
  // In these two types a one-digit addend meets a two-digit number, and the option decides whether
  // the one-digit number may be written first.
  for (const char* id : {"in100_2_jia_1_bujinwei_shushi", "in100_2_jia_1_jinwei_shushi"}) {
    const TypeEntry& entry = *registry().find(id);
    for (bool ticked : {true, false}) {
      Options options;
      options.shuangshu_zaishang = ticked;
      // Each setting restarts from seed 7. Over ten pages an unticked option must give at least
      // one reversed problem and a ticked one none; the answer's second character is blank only
      // when the first operand has one digit.
      Random random(7);
      int reversed = 0;
      for (int page = 0; page < 10; ++page) {
        for (const ProblemPair& pair : draw_page(entry, options, random).pairs) {
          if (pair.answer[1] == ' ') ++reversed;  // "7 + 43 = 50"
        }
      }
      EXPECT_EQ(reversed > 0, !ticked) << id;
    }
  }
}

// ---- three operands ----

struct Chain {
  // Worked left to right: x = a op1 b, then y = x op2 c.
  std::int64_t a, b, c;
  char op1, op2;
};

// A step's carry or borrow as a child would work it out, column by column.
enum class Step { Plain, Carry, Borrow };
// Only ones digits decide the step. 23 + 48 carries (3 + 8 = 11), 45 - 21 is plain (5 >= 1), and
// 52 - 27 borrows (2 < 7).
Step step_of(std::int64_t p, char op, std::int64_t q) {
  if (op == '+') return ones(p) + ones(q) >= 10 ? Step::Carry : Step::Plain;
  return ones(p) < ones(q) ? Step::Borrow : Step::Plain;
}

struct KindRule {
  ChainKind kind;
  char op1, op2;
  Step first, second;
};
// One row per ChainKind, giving its two operators and the step each must take.
const KindRule kKindRules[] = {
    {ChainKind::PlusPlus, '+', '+', Step::Plain, Step::Plain},
    {ChainKind::MinusMinus, '-', '-', Step::Plain, Step::Plain},
    {ChainKind::PlusPlusCarry, '+', '+', Step::Carry, Step::Carry},
    {ChainKind::MinusMinusBorrow, '-', '-', Step::Borrow, Step::Borrow},
    {ChainKind::PlusMinus, '+', '-', Step::Plain, Step::Plain},
    {ChainKind::MinusPlus, '-', '+', Step::Plain, Step::Plain},
    {ChainKind::PlusMinusCarryBorrow, '+', '-', Step::Carry, Step::Borrow},
    {ChainKind::MinusPlusBorrowCarry, '-', '+', Step::Borrow, Step::Carry},
};

bool fits(ChainKind kind, const Chain& p) {
  for (const KindRule& rule : kKindRules) {
    if (rule.kind != kind) continue;
    const std::int64_t x = p.op1 == '+' ? p.a + p.b : p.a - p.b;
    const std::int64_t y = p.op2 == '+' ? x + p.c : x - p.c;
    return p.op1 == rule.op1 && p.op2 == rule.op2 && in(x, 10, 99) && in(y, 0, 99) &&
           step_of(p.a, p.op1, p.b) == rule.first && step_of(x, p.op2, p.c) == rule.second;
  }
  return false;
}

TEST(VerticalTypes, AcceptedTriplesPerKindOutOfAllOfThem) {
  // These are accepted counts among all 90 x 90 x 90 = 729,000 two-digit triples, per kind.
  // check_chain sees only the operand values; the kind supplies the operators.
  const std::map<ChainKind, int> expected = {{ChainKind::PlusPlus, 18'480},
                                             {ChainKind::MinusMinus, 26'400},
                                             {ChainKind::PlusPlusCarry, 4'200},
                                             {ChainKind::MinusMinusBorrow, 6'720},
                                             {ChainKind::PlusMinus, 92'400},
                                             {ChainKind::MinusPlus, 78'540},
                                             {ChainKind::PlusMinusCarryBorrow, 47'880},
                                             {ChainKind::MinusPlusBorrowCarry, 39'900}};
  // Every triple check_chain accepts must also satisfy the rule table. Together with the exact
  // counts, this pins down what it accepts.
  for (const auto& [kind, count] : expected) {
    int accepted = 0;
    for (std::int64_t a = 10; a <= 99; ++a) {
      for (std::int64_t b = 10; b <= 99; ++b) {
        for (std::int64_t c = 10; c <= 99; ++c) {
          if (check_chain(kind, a, b, c) != Check::Accepted) continue;
          ++accepted;
          const Chain p{a, b, c, first_operator(kind)[0], second_operator(kind)[0]};
          ASSERT_TRUE(fits(kind, p)) << a << " " << b << " " << c;
        }
      }
    }
    EXPECT_EQ(accepted, count) << static_cast<int>(kind);
  }
  // An intermediate result outside 10..99 ends the pass, whatever the column tests say.
  EXPECT_EQ(check_chain(ChainKind::MinusMinus, 95, 86, 10), Check::RangeFailed);
  // 95 - 86 = 9 and 64 + 36 = 100 leave the intermediate range. 23 + 48 = 71 stays inside it but
  // carries (3 + 8 = 11), so the plain PlusPlus test fails.
  EXPECT_EQ(check_chain(ChainKind::PlusPlus, 64, 36, 10), Check::RangeFailed);
  EXPECT_EQ(check_chain(ChainKind::PlusPlus, 23, 48, 10), Check::TestFailed);
}

struct ThreeCase {
  const char* id;
  std::vector<ChainKind> kinds;
};

const ThreeCase kThreeCases[] = {
    {"in100_2_jia_2_jia_2_bujinwei_shushi", {ChainKind::PlusPlus}},
    {"in100_2_jian_2_jian_2_butuiwei_shushi", {ChainKind::MinusMinus}},
    {"in100_2_lianjia_lianjian_bujinbutui_hunhe_shushi",
     {ChainKind::PlusPlus, ChainKind::MinusMinus}},
    {"in100_2_jia_2_jia_2_jinwei_shushi", {ChainKind::PlusPlusCarry}},
    {"in100_2_jian_2_jian_2_tuiwei_shushi", {ChainKind::MinusMinusBorrow}},
    {"in100_2_lianjia_lianjian_jintuiwei_hunhe_shushi",
     {ChainKind::PlusPlusCarry, ChainKind::MinusMinusBorrow}},
    {"in100_2_lianjia_lianjian_zonghe_shushi",
     {ChainKind::PlusPlus, ChainKind::MinusMinus, ChainKind::PlusPlusCarry,
      ChainKind::MinusMinusBorrow}},
    {"in100_2_jia_2_jian_2_bujintuiwei_shushi", {ChainKind::PlusMinus}},
    {"in100_2_jian_2_jia_2_bujintuiwei_shushi", {ChainKind::MinusPlus}},
    {"in100_2_lianxu_jiajian_bujintuiwei_hunhe_shushi",
     {ChainKind::PlusMinus, ChainKind::MinusPlus}},
    {"in100_2_jia_2_jian_2_jintuiwei_shushi", {ChainKind::PlusMinusCarryBorrow}},
    {"in100_2_jian_2_jia_2_jintuiwei_shushi", {ChainKind::MinusPlusBorrowCarry}},
    {"in100_2_lianxu_jiajian_jintuiwei_hunhe_shushi",
     {ChainKind::PlusMinusCarryBorrow, ChainKind::MinusPlusBorrowCarry}},
    {"in100_2_lianxu_jiajian_zonghe_shushi",
     {ChainKind::PlusMinus, ChainKind::MinusPlus, ChainKind::PlusMinusCarryBorrow,
      ChainKind::MinusPlusBorrowCarry}},
};

TEST(VerticalTypes, EveryThreeOperandPageIsRight) {
  // One shared source again, so every page depends on what was drawn before it.
  Random random(104);
  for (const ThreeCase& c : kThreeCases) {
    const TypeEntry* entry = registry().find(c.id);
    ASSERT_NE(entry, nullptr) << c.id;
    // Three-operand types fill a 30-cell page with no variants.
    EXPECT_EQ(entry->layout, SheetLayout::Vertical30);
    EXPECT_EQ(entry->variants, VariantForms::None);
    std::map<ChainKind, int> seen;
    for (VerticalMode mode : kModes) {
      const Options options = options_for(mode);
      for (int page = 0; page < 4; ++page) {
        const DrawOutcome drawn = draw_page(*entry, options, random);
        ASSERT_TRUE(drawn.ok());
        ASSERT_EQ(drawn.pairs.size(), 30U) << c.id;
        for (const ProblemPair& pair : drawn.pairs) {
          SCOPED_TRACE(pair.answer);
          // Unlike two-operand cells, these answers end without a line feed. They split into eight
          // lines: equation, A, B, rule, x, C, rule, y.
          ASSERT_NE(pair.answer.back(), '\n');
          const auto answer = lines_of(pair.answer);
          ASSERT_EQ(answer.size(), 8U);
          long long a = 0, b = 0, cc = 0, y = -1;
          Chain p{};
          // The format has no space after '=' because the total follows it directly; the next
          // assertion checks that no space appears there.
          ASSERT_EQ(std::sscanf(answer[0].c_str(), "%lld %c %lld %c %lld =%lld", &a, &p.op1, &b,
                                &p.op2, &cc, &y),
                    6);
          ASSERT_EQ(answer[0].find("= "), std::string::npos);
          p.a = a;
          p.b = b;
          p.c = cc;
          const std::int64_t x = p.op1 == '+' ? a + b : a - b;
          EXPECT_EQ(y, p.op2 == '+' ? x + cc : x - cc);
          EXPECT_TRUE(column_shows(answer[1], ' ', a));
          EXPECT_TRUE(column_shows(answer[2], p.op1, b));
          EXPECT_EQ(answer[3], kRule);
          EXPECT_TRUE(column_shows(answer[4], ' ', x));
          EXPECT_TRUE(column_shows(answer[5], p.op2, cc));
          EXPECT_EQ(answer[6], kRule);
          EXPECT_TRUE(column_shows(answer[7], ' ', y));
          // In a mixed type each problem must fit exactly one of its kinds, and seen records which
          // kinds turned up.
          int kinds = 0;
          for (ChainKind kind : c.kinds) {
            if (fits(kind, p)) {
              ++kinds;
              ++seen[kind];
            }
          }
          EXPECT_EQ(kinds, 1) << c.id;
          const std::size_t breaks = std::count(pair.question.begin(), pair.question.end(), '\n');
          // Fill-in drops the equation line and the final line feed (6), and the full form keeps
          // both (7). Column-only drops the equation (6), and equation-only keeps the text up to
          // '=' and adds seven line feeds.
          switch (mode) {
            case VerticalMode::FillIn:
              EXPECT_EQ(breaks, 6U);
              expect_fill_in(lines_of(pair.question), answer, {{0, 1}, {4}});
              break;
            case VerticalMode::Both:
              EXPECT_EQ(breaks, 7U);
              break;
            case VerticalMode::ColumnOnly:
              EXPECT_EQ(breaks, 6U);
              break;
            case VerticalMode::EquationOnly:
              EXPECT_EQ(pair.question,
                        answer[0].substr(0, answer[0].find('=') + 1) + std::string(7, '\n'));
              break;
          }
        }
      }
    }
    EXPECT_EQ(seen.size(), c.kinds.size()) << c.id;  // every kind of a mix turns up
  }
}

// A failed range check abandons the rest of its pass; a failed test only its own block.
TEST(VerticalTypes, ARangeCheckEndsThePassATestOnlyItsBlock) {
  int later = 0;
  int pass = 0;
  TypeEntry entry;
  entry.id = "probe";
  entry.title = fixed_title("probe");
  // The first block always rejects and raises end_pass on odd calls; the second always accepts, so
  // only even passes reach it.
  entry.blocks = {[&pass](BlockContext& context) -> std::optional<Wording> {
                    context.end_pass = ++pass % 2 == 1;  // odd passes fail their range check
                    return std::nullopt;
                  },
                  [&later](BlockContext&) -> std::optional<Wording> {
                    ++later;
                    return [](const FormContext&) { return ProblemPair{"q", "a"}; };
                  }};
  Random random(1);
  // Pass 1 ends at the first block, and pass 2 falls through to the second, which yields a
  // problem. Three problems therefore take six passes, and the second block runs three times.
  const DrawOutcome drawn = draw(entry, 3, TextMode::Plain, Options{}, random);
  EXPECT_EQ(drawn.pairs.size(), 3U);
  EXPECT_EQ(pass, 6);
  EXPECT_EQ(later, 3);
}

}  // namespace
}  // namespace xingya::problems::vertical
