// Fractions within 10, grams and kilograms, kilometres and tonnes: exact cells for pinned
// numbers, and over many pages every line read back and checked against its numbers.

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "problems/common/frames.h"
#include "problems/common/registry.h"
#include "problems/grade3a/fractions.h"

namespace xingya::problems {
namespace {

using grade3a::fraction_comparison_pair;
using grade3a::fraction_sum_pair;

// Looks up a registered type by id and throws with the id in the message when it is absent, so a
// renamed id fails the test by name instead of dereferencing a null entry.
const TypeEntry& type(const char* id) {
  const TypeEntry* entry = registry().find(id);
  if (!entry) throw std::runtime_error(std::string("missing type ") + id);
  return *entry;
}

// Builds a run of n spaces for spelling out the expected cells; the runs are written as counts so
// a miscounted column shows up as a number.
std::string blanks(int n) { return std::string(n, ' '); }

TEST(FractionCells, ExactTextsWithTheShorterRunAfterTen) {
  struct Case {
    ProblemPair pair;
    std::string question;
    std::string answer;
  };
  // Blank runs follow a pattern: a question numerator line has 9 blanks between one-digit numbers,
  // its answer 8, because the answer's sign column is one wider ("——  >   ——" against "——  〇
  // ——"). A leading 10 takes one more column, so 9 becomes 8 and 8 becomes 7. A sum's answer adds
  // a run of 6 (5 after a leading 10) before the result column.
  const Case cases[] = {
      {fraction_comparison_pair(10, 9, 10, 10),
       " 10" + blanks(8) + "9\n——  〇  ——\n 10" + blanks(8) + "10",
       " 10" + blanks(7) + "9\n——  >   ——\n 10" + blanks(7) + "10"},
      {fraction_comparison_pair(3, 3, 7, 7),
       " 3" + blanks(9) + "3\n——  〇  ——\n 7" + blanks(9) + "7",
       " 3" + blanks(8) + "3\n——  =   ——\n 7" + blanks(8) + "7"},
      {fraction_comparison_pair(2, 2, 5, 9),
       " 2" + blanks(9) + "2\n——  〇  ——\n 5" + blanks(9) + "9",
       " 2" + blanks(8) + "2\n——  >   ——\n 5" + blanks(8) + "9"},
      {fraction_comparison_pair(1, 4, 8, 8),
       " 1" + blanks(9) + "4\n——  〇  ——\n 8" + blanks(9) + "8",
       " 1" + blanks(8) + "4\n——  <   ——\n 8" + blanks(8) + "8"},
      {fraction_sum_pair(4, "+", 6, 10),
       " 4" + blanks(8) + "6\n——  +  —— =\n 10" + blanks(7) + "10",
       " 4" + blanks(8) + "6" + blanks(6) + "10\n——  +   —— = ———\n 10" + blanks(7) + "10" +
           blanks(5) + "10"},
      {fraction_sum_pair(10, "-", 1, 10),
       " 10" + blanks(7) + "1\n——  -  —— =\n 10" + blanks(7) + "10",
       " 10" + blanks(7) + "1" + blanks(5) + "9\n——  -   —— = ———\n 10" + blanks(7) + "10" +
           blanks(5) + "10"},
      // Never reduced: 3/6 + 3/6 is 6/6, 4/8 - 2/8 is 2/8.
      {fraction_sum_pair(3, "+", 3, 6), " 3" + blanks(8) + "3\n——  +  —— =\n 6" + blanks(8) + "6",
       " 3" + blanks(8) + "3" + blanks(6) + "6\n——  +   —— = ———\n 6" + blanks(8) + "6" +
           blanks(6) + "6"},
      {fraction_sum_pair(4, "-", 2, 8), " 4" + blanks(8) + "2\n——  -  —— =\n 8" + blanks(8) + "8",
       " 4" + blanks(8) + "2" + blanks(6) + "2\n——  -   —— = ———\n 8" + blanks(8) + "8" +
           blanks(6) + "8"},
  };
  // Both texts are compared whole, so any change of spacing or bar characters fails here.
  for (const Case& c : cases) {
    EXPECT_EQ(c.pair.question, c.question);
    EXPECT_EQ(c.pair.answer, c.answer);
  }
}

// "{n} {m}" of a numerator or denominator line, up to three numbers, with the runs' lengths.
struct Line {
  // Every number of the line in reading order, for example {10, 9} for " 10       9".
  std::vector<int> numbers;
  // Only non-empty blank runs are kept; a line that ended in blanks would add an extra run and
  // fail the comparison in expect_runs.
  std::vector<std::size_t> runs;
};

// Skips the single leading blank and then matches each number with the blanks after it. For
// example, " 4        6      10" gives numbers {4, 6, 10} and runs {8, 6}.
Line read_line(const std::string& text) {
  static const std::regex kPart(R"((\d+)( *))");
  Line line;
  // The leading blank is required here; the iterator below starts one character in, so it is never
  // counted as a run.
  EXPECT_EQ(text.substr(0, 1), " ") << text;
  for (std::sregex_iterator it(text.begin() + 1, text.end(), kPart), end; it != end; ++it) {
    line.numbers.push_back(std::stoi((*it)[1]));
    if ((*it)[2].length() > 0) line.runs.push_back((*it)[2].length());
  }
  return line;
}

// Splits on '\n' and always returns at least one piece. A text without newlines comes back whole,
// and a trailing newline would add an empty last piece, which the size checks of three would
// catch.
std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find('\n', start)) != std::string::npos; start = at + 1) {
    out.push_back(text.substr(start, at - start));
  }
  out.push_back(text.substr(start));
  return out;
}

// Every run is as long as the line's first number says; no line ends in a blank.
void expect_runs(const Line& line, std::vector<std::size_t> runs) {
  // Only the line's first number changes the spacing. If it is 10, every expected run is one
  // shorter. For example, {8, 6} becomes {7, 5}, which matches " 10       10     10". A later 10
  // in the line does not shorten the runs after it.
  if (line.numbers.front() == 10) {
    for (auto& r : runs) --r;
  }
  EXPECT_EQ(line.runs, runs);
}

// Draws 20 pages from one fixed seed for each of the three fraction types and reads every problem
// back from its printed lines rather than trusting the generator.
TEST(FractionTypes, EveryProblemIsRightAndEveryPageHolds56) {
  Options options;
  options.fifty = true;     // never trims these pages
  options.tiankong = true;  // nor changes their texts
  // These counters run across all three types, so the mixed type adds to both and the checks at
  // the end only need the totals.
  int compared = 0, summed = 0;
  for (const char* id :
       {"in10_fenshu_bidaxiao", "in10_fenshu_jia_jian", "in10_fenshu_bidaxiao_and_jiajian_hunhe"}) {
    SCOPED_TRACE(id);
    const TypeEntry& entry = type(id);
    EXPECT_EQ(entry.layout, SheetLayout::Fraction);
    EXPECT_EQ(entry.per_page, 56u);
    Random random(7);
    for (int page = 0; page < 20; ++page) {
      const DrawOutcome drawn = draw_page(entry, options, random);
      ASSERT_TRUE(drawn.ok());
      ASSERT_EQ(drawn.pairs.size(), 56u);
      for (const ProblemPair& pair : drawn.pairs) {
        SCOPED_TRACE(pair.answer);
        // Both texts must be three lines: numerators, the bar line with the operator, and
        // denominators.
        const auto q = split_lines(pair.question);
        const auto a = split_lines(pair.answer);
        ASSERT_EQ(q.size(), 3u);
        ASSERT_EQ(a.size(), 3u);
        const Line top = read_line(a[0]);
        const Line bottom = read_line(a[2]);
        // A comparison is recognised only by the circle on the question's bar line; anything else
        // is treated as a sum or difference.
        if (q[1].find("〇") != std::string::npos) {
          // A comparison: a/c against b/d, sharing a numerator or denominator, both at most 1.
          ++compared;
          EXPECT_NE(entry.id, "in10_fenshu_jia_jian");
          ASSERT_EQ(top.numbers.size(), 2u);
          ASSERT_EQ(bottom.numbers.size(), 2u);
          const int na = top.numbers[0], nb = top.numbers[1];
          const int dc = bottom.numbers[0], dd = bottom.numbers[1];
          // A fraction is at most 1 when its numerator does not exceed its denominator, which is
          // why na <= dc and nb <= dd are required.
          EXPECT_TRUE(na == nb || dc == dd);
          EXPECT_TRUE(na <= dc && nb <= dd && na >= 1 && dd <= 10);
          // Cross-multiplies to compare na/dc with nb/dd. For example, 2/5 against 2/9 gives 2·9 =
          // 18 against 2·5 = 10, so the sign is ">".
          const char* sign = na * dd > nb * dc ? ">" : na * dd < nb * dc ? "<" : "=";
          EXPECT_EQ(a[1], std::string("——  ") + sign + "   ——");
          EXPECT_EQ(q[1], "——  〇  ——");
          expect_runs(top, {8});
          expect_runs(bottom, {8});
          // The question shows the same numbers with runs one longer (9 rather than 8), because
          // its circle column is one narrower.
          EXPECT_EQ(read_line(q[0]).numbers, top.numbers);
          expect_runs(read_line(q[0]), {9});
        } else {
          // A sum or difference over one denominator, not reduced, between 1 and c.
          ++summed;
          EXPECT_NE(entry.id, "in10_fenshu_bidaxiao");
          ASSERT_EQ(top.numbers.size(), 3u);
          ASSERT_EQ(bottom.numbers.size(), 3u);
          // All three denominators must be the same c, because the result is never reduced.
          const int c = bottom.numbers[0];
          EXPECT_EQ(bottom.numbers, (std::vector<int>{c, c, c}));
          const bool plus = a[1] == "——  +   —— = ———";
          EXPECT_TRUE(plus || a[1] == "——  -   —— = ———") << a[1];
          // The result is recomputed from the two numerators. Requiring it to be between 1 and c
          // rules out a zero difference and a sum above 1.
          const int x = plus ? top.numbers[0] + top.numbers[1] : top.numbers[0] - top.numbers[1];
          EXPECT_EQ(top.numbers[2], x);
          EXPECT_TRUE(x >= 1 && x <= c && top.numbers[0] <= c && top.numbers[1] <= c);
          // Runs of 8 then 6 separate the two operands and the result column, shortened by one
          // each when the line starts with 10.
          expect_runs(top, {8, 6});
          expect_runs(bottom, {8, 6});
          EXPECT_EQ(q[1], std::string("——  ") + (plus ? "+" : "-") + "  —— =");
          // The question's numerator line must be a prefix of the answer's, since the answer only
          // adds the result column at the end.
          EXPECT_EQ(q[0], a[0].substr(0, q[0].size()));
        }
      }
    }
  }
  // Both kinds must be plentiful over the 60 pages, so neither one can quietly disappear from the
  // mixed type.
  EXPECT_GT(compared, 1000);
  EXPECT_GT(summed, 1000);
}

TEST(FractionTypes, LabelsCarryABlankTheTitlesLack) {
  EXPECT_EQ(type("in10_fenshu_bidaxiao").label, "10以内 分数比大小");
  EXPECT_EQ(type("in10_fenshu_bidaxiao").title(Options{}), "10以内分数比大小");
  EXPECT_EQ(type("in10_fenshu_jia_jian").label, "10以内 分数加减法");
  EXPECT_EQ(type("in10_fenshu_jia_jian").title(Options{}), "10以内分数加减法");
  EXPECT_EQ(type("in10_fenshu_bidaxiao_and_jiajian_hunhe").label, "10以内 分数比大小与加减法混合");
  EXPECT_EQ(type("in10_fenshu_bidaxiao_and_jiajian_hunhe").title(Options{}),
            "10以内分数比大小与加减法混合");
  // None of these three types names a variant in plain mode.
  for (const char* id : {"in10_fenshu_bidaxiao", "g_kg_huansuan", "qianmi_dun_huansuan"}) {
    EXPECT_EQ(variant_name(type(id), TextMode::Plain), "") << id;
  }
}

// One unit line read back: "{n}{unit}" or "{n}千克{m}克", in its smaller unit.
struct Amount {
  // The amount in its smaller unit, for example 1020 for "1千克20克".
  std::int64_t small = 0;  // grams, metres or kilograms
  // Stays false in a default-built Amount, which is what grams_of returns when the text does not
  // parse.
  bool ok = false;
};

// Reads an answer "<left> = (x)<unit>[(y)<unit>]" of a conversion and checks it is exact.
bool conversion_exact(const std::string& answer) {
  // There are four accepted shapes: one digit of the larger unit into the smaller; whole thousands
  // of the smaller unit into the larger; grams split into kilograms and grams; and kilograms with
  // grams joined into grams.
  static const std::regex kForms[] = {
      std::regex(R"(^(\d)(千克|千米|吨) = \((\d+)\)(克|米|千克)$)"),
      std::regex(R"(^(\d+)(克|米|千克) = \((\d)\)(千克|千米|吨)$)"),
      std::regex(R"(^(\d+)克 = \((\d)\)千克\((\d+)\)克$)"),
      std::regex(R"(^(\d)千克(\d+)克 = \((\d+)\)克$)"),
  };
  std::smatch m;
  if (std::regex_match(answer, m, kForms[0])) {
    const std::string pairs[][2] = {{"千克", "克"}, {"千米", "米"}, {"吨", "千克"}};
    bool units = false;
    // The two units must be one of the listed pairs, so "3千克 = (3000)米" fails even though its
    // numbers agree.
    for (const auto& p : pairs) units |= m[2] == p[0] && m[4] == p[1];
    // "3千克 = (3000)克" passes. A leading "0" is refused, so no conversion of zero appears.
    return units && std::stoll(m[3]) == 1000 * std::stoll(m[1]) && m[1] != "0";
  }
  if (std::regex_match(answer, m, kForms[1])) {
    const std::string pairs[][2] = {{"克", "千克"}, {"米", "千米"}, {"千克", "吨"}};
    bool units = false;
    for (const auto& p : pairs) units |= m[2] == p[0] && m[4] == p[1];
    const auto b = std::stoll(m[1]);
    // The left side must be a whole thousand from 1000 to 9000, for example "7000米 = (7)千米".
    return units && b % 1000 == 0 && b >= 1000 && b < 10000 && std::stoll(m[3]) == b / 1000;
  }
  if (std::regex_match(answer, m, kForms[2])) {
    const auto c = std::stoll(m[1]);
    // For example, "2350克 = (2)千克(350)克": 2350 is a multiple of 10 in range, 2350 / 1000 = 2 and
    // 2350 % 1000 = 350.
    return c % 10 == 0 && c >= 1000 && c <= 9990 && std::stoll(m[2]) == c / 1000 &&
           std::stoll(m[3]) == c % 1000;
  }
  if (std::regex_match(answer, m, kForms[3])) {
    const auto e = std::stoll(m[2]);
    // For example, "4千克50克 = (4050)克" has a gram part of 50, a multiple of 10 between 10 and 990,
    // and 1000·4 + 50 = 4050.
    return e % 10 == 0 && e >= 10 && e <= 990 && std::stoll(m[3]) == 1000 * std::stoll(m[1]) + e;
  }
  return false;
}

Amount grams_of(const std::string& text) {
  // Both parts are optional, so the pattern would also match an empty string. The empty check
  // returns a failed Amount for that case instead of zero grams.
  static const std::regex kMass(R"(^(?:(\d)千克)?(?:(\d+)克)?$)");
  std::smatch m;
  if (text.empty() || !std::regex_match(text, m, kMass)) return {};
  return {(m[1].matched ? 1000 * std::stoll(m[1]) : 0) + (m[2].matched ? std::stoll(m[2]) : 0),
          true};
}

// The question with its answer's filled brackets emptied: three blanks where the larger unit
// of the pair goes (千克 beside 克, 千米, 吨), five where the smaller one goes.
std::string emptied(const std::string& answer) {
  static const std::regex kFilled(R"(\((\d+)\)(千克|千米|吨)?)");
  // In tonne problems 千克 is the smaller unit, so "5吨 = (5000)千克" empties to five blanks. Elsewhere
  // 千克 is the larger unit and gets three blanks, as in "(   )千克(     )克".
  const bool tonnes = answer.find("吨") != std::string::npos;
  std::string out;
  auto it = answer.cbegin();
  for (std::sregex_iterator m(answer.begin(), answer.end(), kFilled), end; m != end; ++m) {
    // Copies the text since the previous bracket, writes the emptied bracket, and keeps the unit
    // that the match consumed.
    out.append(it, (*m)[0].first);
    const bool larger = (*m)[2].matched && !(tonnes && (*m)[2] == "千克");
    out += larger ? "(   )" : "(     )";
    out += (*m)[2].str();
    it = (*m)[0].second;
  }
  // The text after the last bracket is copied unchanged.
  out.append(it, answer.cend());
  return out;
}

// Draws 40 pages of 75 problems for each mass type from one seed, telling conversions and
// comparisons apart by the circle in the question.
TEST(MassTypes, ConversionsAreExactAndComparisonsWithin200Grams) {
  Options options;
  options.fifty = true;
  options.suanshi_tiankong = true;
  for (const char* id : {"g_kg_huansuan", "g_kg_bidaxiao", "g_kg_huansuan_and_bidaxiao_hunhe"}) {
    SCOPED_TRACE(id);
    const TypeEntry& entry = type(id);
    EXPECT_EQ(entry.layout, SheetLayout::ThreeColumn);
    EXPECT_EQ(entry.label, entry.title(options));
    Random random(3);
    int conversions = 0, comparisons = 0, equal = 0;
    for (int page = 0; page < 40; ++page) {
      const DrawOutcome drawn = draw_page(entry, options, random);
      ASSERT_TRUE(drawn.ok());
      ASSERT_EQ(drawn.pairs.size(), 75u);
      for (std::size_t i = 0; i < drawn.pairs.size(); ++i) {
        const ProblemPair& pair = drawn.pairs[i];
        SCOPED_TRACE(pair.answer);
        const auto circle = pair.question.find(" 〇 ");
        if (circle == std::string::npos) {
          ++conversions;
          EXPECT_TRUE(conversion_exact(pair.answer));
          EXPECT_EQ(pair.question, emptied(pair.answer));
          EXPECT_EQ(pair.answer.find("千米"), std::string::npos);
          if (entry.id == "g_kg_huansuan") {
            // The fixed cycle C1, C2, C3, C4.
            static const std::regex kCycle[] = {
                std::regex(R"(^\d千克 = )"), std::regex(R"(^\d000克 = \(   \)千克$)"),
                std::regex(R"(^\d+克 = \(   \)千克)"), std::regex(R"(^\d千克\d+克 = )")};
            // The pattern is chosen by the problem's position on the page, so every page must
            // start the cycle at C1.
            EXPECT_TRUE(std::regex_search(pair.question, kCycle[i % 4]));
          }
          continue;
        }
        ++comparisons;
        EXPECT_NE(entry.id, "g_kg_huansuan");
        // The two amounts are the texts on either side of the circle and its single blanks.
        const std::string left = pair.question.substr(0, circle);
        const std::string right = pair.question.substr(circle + std::string(" 〇 ").size());
        const Amount l = grams_of(left), r = grams_of(right);
        ASSERT_TRUE(l.ok && r.ok);
        // One side in kilograms (with or without grams), the other in grams only.
        EXPECT_NE(left.find("千克") == std::string::npos, right.find("千克") == std::string::npos);
        // Both amounts are in grams here, so the 200 limit holds whichever side carries kilograms.
        EXPECT_LE(std::abs(l.small - r.small), 200);
        const char* sign = l.small > r.small ? ">" : l.small < r.small ? "<" : "=";
        EXPECT_EQ(pair.answer, left + " " + sign + " " + right);
        // Counts comparisons that come out equal; the comparison-only type must produce at least
        // one.
        equal += *sign == '=';
      }
    }
    if (entry.id == "g_kg_huansuan") {
      EXPECT_EQ(comparisons, 0);
    }
    if (entry.id == "g_kg_bidaxiao") {
      EXPECT_EQ(conversions, 0);
      EXPECT_GT(equal, 0);
    }
    if (entry.id == "g_kg_huansuan_and_bidaxiao_hunhe") {
      // Conversions come four to a pass one pass in fifteen: about 64 % of the problems.
      const double share = double(conversions) / (conversions + comparisons);
      EXPECT_GT(share, 0.55);
      EXPECT_LT(share, 0.72);
    }
  }
}

TEST(KilometresAndTonnes, AFixedRotationOfExactConversions) {
  Options options;
  options.fifty = true;
  options.tian_yunsuanfu = true;
  const TypeEntry& entry = type("qianmi_dun_huansuan");
  EXPECT_EQ(entry.layout, SheetLayout::ThreeColumn);
  EXPECT_EQ(entry.title(options), "千米和吨的换算");
  // Indexed by position on the page: km to m, m to km, t to kg, kg to t. The [1-9] digit rules out
  // zero amounts.
  static const std::regex kRotation[] = {
      std::regex(R"(^[1-9]千米 = \(     \)米$)"), std::regex(R"(^[1-9]000米 = \(   \)千米$)"),
      std::regex(R"(^[1-9]吨 = \(     \)千克$)"), std::regex(R"(^[1-9]000千克 = \(   \)吨$)")};
  Random random(9);
  for (int page = 0; page < 30; ++page) {
    const DrawOutcome drawn = draw_page(entry, options, random);
    ASSERT_TRUE(drawn.ok());
    ASSERT_EQ(drawn.pairs.size(), 75u);
    for (std::size_t i = 0; i < drawn.pairs.size(); ++i) {
      const ProblemPair& pair = drawn.pairs[i];
      SCOPED_TRACE(pair.answer);
      // The whole question must match, so the form with the operator blanked is never used here
      // even though tian_yunsuanfu is set.
      EXPECT_TRUE(std::regex_match(pair.question, kRotation[i % 4]));
      EXPECT_TRUE(conversion_exact(pair.answer));
      EXPECT_EQ(pair.question, emptied(pair.answer));
    }
  }
}

}  // namespace
}  // namespace xingya::problems
