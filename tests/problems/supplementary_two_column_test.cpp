/*
 * Checks the two-column length and money types: exact lines from `length_pair` and `money_pair`
 * under pinned draws, refusals for draws a form rejects, and whole pages drawn under many seeds.
 * Page lines are verified by `side_value`, which reads each side back into millimetres or fen so
 * equal sides and comparison signs can be checked numerically. `expect_equal_sides` and
 * `expect_right_sign` also rebuild each question from its answer, either by emptying filled
 * brackets or by replacing the sign with 〇.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "problems/common/frames.h"
#include "problems/common/registry.h"
#include "problems/supplementary/lengths.h"
#include "problems/supplementary/money.h"

namespace xingya::problems::supplementary {
namespace {

// Throws on an unknown id so the test names it instead of dereferencing null.
const TypeEntry& type(const char* id) {
  const TypeEntry* entry = registry().find(id);
  if (!entry) throw std::runtime_error(std::string("missing type ") + id);
  return *entry;
}

// Pages of the type under several seeds.
std::vector<ProblemPair> pages_of(const char* id, int seeds) {
  // One full page per seed; each page must have exactly the type's `per_page` lines.
  std::vector<ProblemPair> all;
  for (int seed = 1; seed <= seeds; ++seed) {
    Random random(seed);
    DrawOutcome out = draw_page(type(id), Options{}, random);
    EXPECT_TRUE(out.ok()) << id;
    EXPECT_EQ(out.pairs.size(), type(id).per_page) << id;
    all.insert(all.end(), out.pairs.begin(), out.pairs.end());
  }
  return all;
}

// --- Reading lines back into amounts of the smallest unit ------------------------------------

struct Unit {
  // Unit text as it appears in lines, Chinese or symbol.
  const char* name;
  // How many of the smallest unit (millimetres or fen) one of this unit holds.
  std::int64_t factor;
};

// Longer names first, so "毫米" is not read as "米" nor "mm" as "m".
const Unit kLengthUnits[] = {{"千米", 1'000'000}, {"分米", 100},     {"厘米", 10}, {"毫米", 1},
                             {"米", 1000},        {"km", 1'000'000}, {"dm", 100},  {"cm", 10},
                             {"mm", 1},           {"m", 1000}};
// 1元 is 100 fen and 1角 is 10 fen.
const Unit kMoneyUnits[] = {{"元", 100}, {"角", 10}, {"分", 1}};

// The value of one side ("3 km 200 m", "(1)m(5)dm", "2.50元", "1 m - 20 cm - 5 cm"), or -1 when
// it does not read as amounts with units.
template <std::size_t N>
std::int64_t side_value(const std::string& text, const Unit (&units)[N]) {
  // Running total in the smallest unit; starts at 0 and gains one signed term per amount read.
  std::int64_t total = 0;
  // A sign stays in force until the next one, so "1 m - 20 cm - 5 cm" reads 1000 - 200 - 50 = 750.
  int sign = 1;
  std::size_t i = 0;
  bool any = false;
  while (i < text.size()) {
    const char ch = text[i];
    // Brackets and spaces are skipped, so "(1)m(5)dm" reads as 1000 + 500.
    if (ch == ' ' || ch == '(' || ch == ')') {
      ++i;
    } else if (ch == '+' || ch == '-') {
      sign = ch == '+' ? 1 : -1;
      ++i;
    } else if (std::isdigit(static_cast<unsigned char>(ch))) {
      std::size_t end = i;
      // Points are taken into the number here and validated once the unit is known.
      while (end < text.size() &&
             (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.')) {
        ++end;
      }
      const std::string number = text.substr(i, end - i);
      i = end;
      while (i < text.size() && (text[i] == ' ' || text[i] == ')')) ++i;
      const Unit* unit = nullptr;
      for (const Unit& u : units) {
        // The first name that matches as a prefix wins, which is why the tables list longer names
        // first.
        if (text.compare(i, std::strlen(u.name), u.name) == 0) {
          unit = &u;
          break;
        }
      }
      // A number with no known unit makes the whole side unreadable.
      if (!unit) return -1;
      i += std::strlen(unit->name);
      std::int64_t value;
      const auto point = number.find('.');
      if (point == std::string::npos) {
        value = std::stoll(number) * unit->factor;
      } else {
        // Decimals are amounts of 元 with two places.
        if (unit->factor != 100 || number.size() - point != 3) return -1;
        // "2.50元" becomes 2 × 100 + 50 = 250 fen.
        value = std::stoll(number.substr(0, point)) * 100 + std::stoll(number.substr(point + 1));
      }
      total += sign * value;
      any = true;
    } else {
      // Any other character, such as "=" or "/", makes the side unreadable.
      return -1;
    }
  }
  // A side with no amounts at all gives -1, not 0.
  return any ? total : -1;
}

// Empty pieces are kept and text without the separator gives one piece; "a=b=c" splits into three.
std::vector<std::string> split(const std::string& text, const std::string& by) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(by, start)) != std::string::npos; start = at + by.size()) {
    parts.push_back(text.substr(start, at - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

// The question is the answer with every filled bracket emptied again.
std::string emptied(const std::string& answer) {
  // Matches filled brackets with or without inner spaces, so "( 70 )" and "(1)" both empty to "(
  // )".
  static const std::regex kFilled(R"(\( ?\d+ ?\))");
  return std::regex_replace(answer, kFilled, "(   )");
}

// Every side of an equation line (and every alternative after its last "=") is one amount.
template <std::size_t N>
void expect_equal_sides(const ProblemPair& pair, const Unit (&units)[N]) {
  SCOPED_TRACE(pair.answer);
  // Every "=" starts a new side; the first is the given side.
  const auto sides = split(pair.answer, "=");
  ASSERT_GE(sides.size(), 2u);
  const std::int64_t left = side_value(sides[0], units);
  // The given side must read as a positive amount.
  ASSERT_GT(left, 0);
  for (std::size_t s = 1; s < sides.size(); ++s) {
    // Alternatives such as "1元5角 / 1.50元 / 15角" must each equal the given side, here 150 fen.
    for (const std::string& alternative : split(sides[s], " / ")) {
      EXPECT_EQ(side_value(alternative, units), left) << alternative;
    }
  }
  // A question ending in "=" is answered by appending the result, so the answer must start with
  // the question.
  if (pair.question.back() == '=') {
    EXPECT_EQ(pair.answer.rfind(pair.question, 0), 0u);
  } else {
    EXPECT_EQ(emptied(pair.answer), pair.question);
    // Any other equation question must contain at least one blank.
    EXPECT_NE(pair.question.find("(   )"), std::string::npos);
  }
}

// Checks a comparison line: its sign matches the values of the two sides, and the question
// replaces the sign with 〇.
template <std::size_t N>
void expect_right_sign(const ProblemPair& pair, const Unit (&units)[N]) {
  SCOPED_TRACE(pair.answer);
  // The sides are separated from the sign by single spaces, which keeps the "-" inside a side from
  // being taken as a sign.
  static const std::regex kLine(R"(^(.+) (<|>|=) (.+)$)");
  std::smatch m;
  ASSERT_TRUE(std::regex_match(pair.answer, m, kLine));
  EXPECT_EQ(pair.question, m[1].str() + " 〇 " + m[3].str());
  const std::int64_t left = side_value(m[1], units), right = side_value(m[3], units);
  // A side worth 0 is allowed, as in "1 分米 - 10 厘米"; only an unreadable side fails.
  ASSERT_GT(left, -1);
  ASSERT_GT(right, -1);
  EXPECT_EQ(m[2], left > right ? ">" : (left < right ? "<" : "="));
}

// --- Exact lines with pinned draws ------------------------------------------------------------

struct LengthCase {
  // Which group of forms the line comes from.
  LengthKind kind;
  // Form number within that group.
  std::size_t form;
  // The pinned draw; members left out are zero.
  Drawn drawn;
  const char* chinese;  // answer line; the question is it with the brackets emptied
  const char* english;
};

// Each case checks the same draw in Chinese and symbol units, including the spacing each naming
// uses.
TEST(TwoColumnLengths, FormsWordTheirLinesInBothLanguages) {
  const LengthCase cases[] = {
      {LengthKind::Conversion, 1, {.a = 7}, "7米=( 70 )分米", "7 m = ( 70 ) dm"},
      {LengthKind::Conversion,
       9,
       {.a = 3042},
       "3042米=( 3 )千米( 42 )米",
       "3042 m = ( 3 ) km ( 42 ) m"},
      {LengthKind::Conversion,
       11,
       {.a = 300},
       "300毫米=( 30 )厘米=( 3 )分米",
       "300 mm = ( 30 ) cm = ( 3 ) dm"},
      {LengthKind::Conversion,
       12,
       {.a = 2, .b = 5},
       "2千米5米=( 2005 )米",
       "2 km 5 m = ( 2005 ) m"},
      {LengthKind::Conversion,
       13,
       {.a = 1099},
       "1099毫米=( 10 )分米( 99 )毫米",
       "1099 mm = ( 10 ) dm ( 99 ) mm"},
      {LengthKind::Conversion,
       13,
       {.a = 1001},
       "1001毫米=( 10 )分米( 1 )毫米",
       "1001 mm = ( 10 ) dm ( 1 ) mm"},
      {LengthKind::Arithmetic,
       1,
       {.a = 37, .b = 53},
       "37毫米+53毫米=( 9 )厘米",
       "37 mm + 53 mm = ( 9 ) cm"},
      {LengthKind::Arithmetic,
       3,
       {.a = 60, .b = 40},
       "60毫米+40毫米=( 100 )毫米=( 10 )厘米",
       "60 mm + 40 mm = ( 100 ) mm = ( 10 ) cm"},
      {LengthKind::Arithmetic,
       4,
       {.a = 7, .b = 8},
       "7分米+(8)分米=15分米=(1)米(5)分米",
       "7dm+(8)dm=15dm=(1)m(5)dm"},
      {LengthKind::Arithmetic,
       8,
       {.a = 1, .b = 45, .c = 30},
       "1米-45厘米-30厘米=( 25 )厘米",
       "1 m - 45 cm - 30 cm = ( 25 ) cm"},
      {LengthKind::Arithmetic,
       10,
       {.a = 1, .b = 30},
       "1米-30厘米=( 700 )毫米",
       "1 m - 30 cm = ( 700 ) mm"},
      {LengthKind::Comparison, 2, {.a = 100, .b = 1}, "100 毫米 = 1 分米", "100 mm = 1 dm"},
      {LengthKind::Comparison,
       11,
       {.a = 3, .b = 5, .c = 30},
       "3 米 5 厘米 > 30 分米",
       "3 m 5 cm > 30 dm"},
      {LengthKind::Comparison,
       16,
       {.a = 1, .b = 10, .c = 1},
       "1 分米 - 10 厘米 < 1 毫米",
       "1 dm - 10 cm < 1 mm"},
      {LengthKind::Comparison,
       13,
       {.a = 2, .b = 100, .c = 100},
       "2 米 = 100 厘米 + 100 厘米",
       "2 m = 100 cm + 100 cm"},
  };
  for (const LengthCase& c : cases) {
    SCOPED_TRACE(c.chinese);
    // The same draw is worded with both unit namings.
    for (const auto& [units, answer] :
         {std::pair(UnitNames::Chinese, c.chinese), std::pair(UnitNames::Symbols, c.english)}) {
      const auto pair = length_pair(c.kind, c.form, c.drawn, units);
      ASSERT_TRUE(pair);
      EXPECT_EQ(pair->answer, answer);
      // Comparison questions swap the sign for 〇; the other kinds empty the filled brackets.
      const std::string question = c.kind == LengthKind::Comparison
                                       ? std::regex_replace(answer, std::regex(" [<>=] "), " 〇 ")
                                       : emptied(answer);
      EXPECT_EQ(pair->question, question);
    }
  }
}

TEST(TwoColumnLengths, FailedTestsKeepNothing) {
  // A draw that fails its form's test yields an empty result rather than a line.
  EXPECT_FALSE(length_pair(LengthKind::Conversion, 9, {.a = 4000}, UnitNames::Chinese));
  EXPECT_FALSE(length_pair(LengthKind::Conversion, 14, {.a = 30}, UnitNames::Chinese));
  EXPECT_FALSE(length_pair(LengthKind::Arithmetic, 1, {.a = 3, .b = 5}, UnitNames::Chinese));
  // B2 needs a sum over 10 that is not whole tens.
  EXPECT_FALSE(length_pair(LengthKind::Arithmetic, 4, {.a = 4, .b = 6}, UnitNames::Symbols));
  EXPECT_FALSE(length_pair(LengthKind::Arithmetic, 4, {.a = 3, .b = 6}, UnitNames::Symbols));
  EXPECT_FALSE(length_pair(LengthKind::Arithmetic, 4, {.a = 14, .b = 6}, UnitNames::Symbols));
  EXPECT_FALSE(
      length_pair(LengthKind::Arithmetic, 8, {.a = 1, .b = 50, .c = 50}, UnitNames::Chinese));
  EXPECT_FALSE(length_pair(LengthKind::Arithmetic, 9, {.a = 5, .b = 5}, UnitNames::Chinese));
  // Form numbers past the end of the comparison forms throw `std::out_of_range`.
  EXPECT_THROW(length_pair(LengthKind::Comparison, 18, {}, UnitNames::Chinese), std::out_of_range);
}

// Every line of many pages says a true thing in the smallest unit, in both languages.
TEST(TwoColumnLengths, EveryAnswerIsRightInMillimetres) {
  for (const char* id : {"km_m_dm_cm_mm_huansuan_Chinese", "km_m_dm_cm_mm_huansuan_English",
                         "km_m_dm_cm_mm_yunsuan_Chinese", "km_m_dm_cm_mm_yunsuan_English"}) {
    SCOPED_TRACE(id);
    // 40 pages per type, each line read back into millimetres.
    for (const ProblemPair& pair : pages_of(id, 40)) expect_equal_sides(pair, kLengthUnits);
  }
  for (const char* id : {"km_m_dm_cm_mm_bidaxiao_Chinese", "km_m_dm_cm_mm_bidaxiao_English"}) {
    SCOPED_TRACE(id);
    for (const ProblemPair& pair : pages_of(id, 40)) expect_right_sign(pair, kLengthUnits);
  }
}

// The Chinese sheets run words together and the English ones space them; only B2 is tight in
// both. A comparison page ends with its first form once more.
TEST(TwoColumnLengths, PagesKeepTheirSpacingAndOrder) {
  // The B2 shape: sum, bracketed addend and total written with no spaces, in either language.
  static const std::regex kTightB2(R"(^\d+(dm|分米)\+\(\d+\)(dm|分米)=\d+(dm|分米)=.*)");
  int b2 = 0, group_a = 0, group_b = 0;
  for (const ProblemPair& pair : pages_of("km_m_dm_cm_mm_yunsuan_Chinese", 20)) {
    // In Chinese answers, removing the filled brackets leaves no spaces anywhere.
    EXPECT_EQ(std::regex_replace(pair.answer, std::regex(R"(\( \d+ \))"), ""),
              std::regex_replace(pair.answer, std::regex(R"(\( \d+ \)| )"), ""));
    b2 += std::regex_match(pair.answer, kTightB2);
    (std::regex_search(pair.question,
                       std::regex("^\\d+(毫米|厘米)\\+\\d+(毫米|厘米)=\\(   \\)(厘米|分米)$"))
         ? group_a
         : group_b)++;
  }
  EXPECT_GT(b2, 0);
  EXPECT_GT(group_a, 0);
  EXPECT_GT(group_b, 0);
  for (const ProblemPair& pair : pages_of("km_m_dm_cm_mm_yunsuan_English", 20)) {
    // B2 lines are tight in English too, so they skip the spacing checks.
    if (std::regex_match(pair.answer, kTightB2)) continue;
    // English lines are spaced with single spaces, never double.
    EXPECT_EQ(pair.answer.find("  "), std::string::npos) << pair.answer;
    EXPECT_TRUE(std::regex_search(pair.answer, std::regex(R"(^\d+ (km|m|dm|cm|mm) [+-] )")))
        << pair.answer;
  }
  for (int seed = 1; seed <= 5; ++seed) {
    Random random(seed);
    const auto page = draw_page(type("km_m_dm_cm_mm_bidaxiao_English"), Options{}, random);
    // A comparison page has 52 lines.
    ASSERT_EQ(page.pairs.size(), 52u);
    EXPECT_TRUE(std::regex_match(page.pairs.back().question, std::regex(R"(^\d+ mm 〇 \d+ cm$)")));
    // The 18th line and the last both have the "mm 〇 cm" shape.
    EXPECT_TRUE(std::regex_match(page.pairs[17].question, std::regex(R"(^\d+ mm 〇 \d+ cm$)")));
  }
}

struct MoneyCase {
  MoneyKind kind;
  std::size_t form;
  // Pinned draw; `s` selects among sub-cases of comparison forms.
  Drawn drawn;
  const char* answer;
};

TEST(TwoColumnMoney, FormsWordTheirLines) {
  const MoneyCase cases[] = {
      {MoneyKind::Conversion, 4, {.a = 3, .b = 5}, "3 元 5 角 = ( 3 ) 元 ( 5 ) 角"},
      {MoneyKind::Conversion, 6, {.a = 10, .b = 5}, "10.50 元 = ( 10 ) 元 ( 5 ) 角"},
      {MoneyKind::Conversion, 8, {.a = 2, .b = 7}, "2.07 元 = ( 2 ) 元 ( 7 ) 分"},
      {MoneyKind::Conversion, 10, {.a = 4, .b = 1, .c = 9}, "4.19 元 = ( 4 ) 元 ( 1 ) 角 ( 9 ) 分"},
      {MoneyKind::Conversion, 14, {.a = 3, .b = 8}, "0.38 元 = ( 38 ) 分"},
      {MoneyKind::Arithmetic, 1, {.a = 4, .b = 3, .c = 7}, "4元3角+7角=( 5 )元"},
      {MoneyKind::Arithmetic,
       19,
       {.a = 1, .b = 9, .c = 2, .d = 9, .e = 3, .f = 2},
       "1元9角+2元9角+3元2角=( 8 )元( 0 )角"},
      {MoneyKind::Arithmetic,
       19,
       {.a = 1, .b = 1, .c = 2, .d = 2, .e = 3, .f = 3},
       "1元1角+2元2角+3元3角=( 6 )元( 6 )角"},
      {MoneyKind::Arithmetic, 20, {.a = 5, .b = 4, .c = 3}, "5元-4元3角=7角"},
      {MoneyKind::Arithmetic, 20, {.a = 7, .b = 4, .c = 3}, "7元-4元3角=2元7角"},
      {MoneyKind::Arithmetic, 30, {.a = 3, .b = 1, .c = 2, .d = 5}, "3元1角-2元5角=( 0 )元( 6 )角"},
      {MoneyKind::Arithmetic, 31, {.a = 1, .b = 3, .c = 3}, "1元3角-0.30元=1元 / 1.00元"},
      {MoneyKind::Arithmetic, 31, {.a = 2, .b = 3, .c = 5}, "2元3角-0.50元=1元8角 / 1.80元"},
      {MoneyKind::Arithmetic, 31, {.a = 1, .b = 1, .c = 4}, "1元1角-0.40元=7角 / 0.70元"},
      {MoneyKind::Arithmetic, 33, {.a = 0, .b = 6, .c = 2, .d = 4}, "0.60元+2.40元=3.00元"},
      {MoneyKind::Arithmetic, 33, {.a = 1, .b = 8, .c = 2, .d = 5}, "1.80元+2.50元=4.30元"},
      {MoneyKind::Arithmetic, 40, {.a = 6, .b = 9}, "6角+9角=1元5角 / 1.50元 / 15角"},
      {MoneyKind::Arithmetic, 40, {.a = 10, .b = 10}, "10角+10角=2元 / 2.00元 / 20角"},
      {MoneyKind::Arithmetic, 40, {.a = 2, .b = 3}, "2角+3角=5角 / 0.50元"},
      {MoneyKind::Arithmetic, 41, {.a = 6, .b = 9}, "6分+9分=1角5分 / 0.15元 / 15分"},
      {MoneyKind::Arithmetic, 41, {.a = 5, .b = 5}, "5分+5分=1角 / 0.10元 / 10分"},
      {MoneyKind::Arithmetic, 41, {.a = 2, .b = 3}, "2分+3分=5分 / 0.05元"},
      {MoneyKind::Arithmetic, 43, {.a = 2, .b = 4, .c = 4}, "2元4角-4角=2元"},
      {MoneyKind::Arithmetic, 46, {.a = 1, .b = 4}, "1元-4角=6角"},
      {MoneyKind::Arithmetic, 51, {.a = 3, .b = 6, .c = 4, .d = 5}, "3角6分+4角5分=( 8 )角( 1 )分"},
      {MoneyKind::Comparison,
       3,
       {.a = 5, .b = 2, .c = 3, .e = 1, .s = 1},
       "5 元 - 2 元 3 角 < 3 元 1 角"},
      {MoneyKind::Comparison, 5, {.a = 2, .b = 3, .s = 2}, "2 角 3 分 < 2 元 3 角"},
      {MoneyKind::Comparison, 8, {.a = 100, .c = 4, .s = 1}, "100 角 > 1 元 4 角"},
      {MoneyKind::Comparison, 8, {.a = 7, .c = 4, .s = 2}, "7 元 4 角 > 7 角"},
      {MoneyKind::Comparison, 10, {.a = 500, .b = 5, .s = 2}, "5 元 = 500 分"},
  };
  for (const MoneyCase& c : cases) {
    SCOPED_TRACE(c.answer);
    const auto pair = money_pair(c.kind, c.form, c.drawn);
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->answer, c.answer);
    const std::string answer = c.answer;
    // Questions take one of three shapes: sign replaced by 〇, a bare equation cut after "=" as in
    // "5元-4元3角=", or the answer with brackets emptied.
    if (c.kind == MoneyKind::Comparison) {
      EXPECT_EQ(pair->question, std::regex_replace(answer, std::regex(" [<>=] "), " 〇 "));
    } else if (answer.find("(") == std::string::npos) {
      EXPECT_EQ(pair->question, answer.substr(0, answer.find('=') + 1));
    } else {
      EXPECT_EQ(pair->question, emptied(answer));
    }
  }
  // A draw no branch takes fails the form's test.
  EXPECT_FALSE(
      money_pair(MoneyKind::Arithmetic, 19, {.a = 1, .b = 5, .c = 1, .d = 3, .e = 1, .f = 2}));
  EXPECT_FALSE(money_pair(MoneyKind::Arithmetic, 51, {.a = 9, .b = 6, .c = 4, .d = 5}));
  EXPECT_FALSE(money_pair(MoneyKind::Comparison, 3, {.a = 2, .b = 2, .c = 1}));
}

TEST(TwoColumnMoney, EveryAnswerIsRightInFen) {
  // 60 pages per type, every equation side read back into fen.
  for (const char* id : {"yuan_jiao_fen_huansuan", "yuan_jiao_fen_yunsuan"}) {
    SCOPED_TRACE(id);
    for (const ProblemPair& pair : pages_of(id, 60)) expect_equal_sides(pair, kMoneyUnits);
  }
  // Comparison lines must carry the sign their two fen values give.
  for (const ProblemPair& pair : pages_of("yuan_jiao_fen_bidaxiao", 60)) {
    expect_right_sign(pair, kMoneyUnits);
  }
}

}  // namespace
}  // namespace xingya::problems::supplementary
