// 比大小: two numbers within the typed range, the circle between them, the sign in the answer.

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "problems/common/frames.h"
#include "problems/common/registry.h"

namespace xingya::problems {
namespace {

// Looks the type up by its id and throws when it is missing, so each test stops with a clear
// message instead of dereferencing a null entry.
const TypeEntry& comparison() {
  const TypeEntry* entry = registry().find("bidaxiao");
  if (!entry) throw std::runtime_error("比大小 is not registered");
  return *entry;
}

// Builds default options with only the 比大小 range entry set, as the raw text a user would type; the
// text is checked later by the frame, not here.
Options with_range(const std::string& value) {
  Options options;
  options.ranges["number_a_bidaxiao"] = value;
  return options;
}

// The two numbers read back from one question; both stay 0 when the question does not match.
struct Read {
  std::int64_t a = 0, b = 0;
};

// Checks one pair against the rule written out here and returns its numbers.
Read expect_right(const ProblemPair& pair, std::int64_t n) {
  // A question is digits, a space, the circle, a space, digits and a trailing space; static so the
  // pattern is compiled once for all calls.
  static const std::regex kQuestion("^(\\d+) 〇 (\\d+) $");
  std::smatch m;
  EXPECT_TRUE(std::regex_match(pair.question, m, kQuestion)) << pair.question;
  // On a failed match the groups are empty and std::stoll would throw, so the pair is left as the
  // failure already recorded above.
  if (m.empty()) return {};
  const Read read{std::stoll(m[1]), std::stoll(m[2])};
  EXPECT_GE(std::min(read.a, read.b), 1) << pair.question;
  EXPECT_LE(std::max(read.a, read.b), n) << pair.question;
  // The expected sign comes from the numbers themselves: for "7 〇 3 " a = 7 > b = 3, so the answer
  // must read "7 > 3 ".
  const char* sign = read.a > read.b ? ">" : read.a < read.b ? "<" : "=";
  EXPECT_EQ(pair.answer, std::string(m[1]) + " " + sign + " " + std::string(m[2]) + " ");
  return read;
}

TEST(Bidaxiao, SheetsAndVariantsPutTheRightSign) {
  const TypeEntry& entry = comparison();
  EXPECT_EQ(entry.title(Options{}), "比大小");
  EXPECT_TRUE(entry.label.empty());  // reached from the toolbar, not from a tab
  // Range 1 forces equal pairs and 999 is wide; each range seeds its own source with n so a
  // failure reproduces.
  for (std::int64_t n : {1, 2, 20, 999}) {
    SCOPED_TRACE(n);
    Options options = with_range(std::to_string(n));
    Random random(static_cast<std::uint64_t>(n));
    const DrawOutcome page = draw_page(entry, options, random);
    ASSERT_TRUE(page.ok());
    ASSERT_EQ(page.pairs.size(), 100u);
    for (const ProblemPair& pair : page.pairs) expect_right(pair, n);

    // per_type_count sets how many pairs the variant draw returns; the same source keeps running
    // from where the page left it.
    options.per_type_count = 37;
    const DrawOutcome listed =
        draw_variant(*registry().find_variant("super_bidaxiao"), options, random);
    ASSERT_EQ(listed.pairs.size(), 37u);
    for (const ProblemPair& pair : listed.pairs) expect_right(pair, n);
  }
}

TEST(Bidaxiao, RangeOneGivesOnlyEquals) {
  Random random(5);
  for (const ProblemPair& pair : draw_page(comparison(), with_range("1"), random).pairs) {
    EXPECT_EQ(pair.question, "1 〇 1 ");
    EXPECT_EQ(pair.answer, "1 = 1 ");
  }
}

TEST(Bidaxiao, PresetRangeReachesBothEndsWithAboutOneEqualPairInTwenty) {
  Random random(20);
  const DrawOutcome drawn = draw(comparison(), 20000, TextMode::Plain, with_range("20"), random);
  ASSERT_EQ(drawn.pairs.size(), 20000u);
  std::set<std::int64_t> seen;
  int equal = 0, greater = 0;
  for (const ProblemPair& pair : drawn.pairs) {
    const Read read = expect_right(pair, 20);
    seen.insert(read.a);
    seen.insert(read.b);
    equal += read.a == read.b;
    greater += read.a > read.b;
  }
  // All 20 values of 1..20 turned up on one side or the other, so both ends of the range are
  // reachable.
  EXPECT_EQ(seen.size(), 20u);
  // Independent uniform picks from 1..20 would match in 20 of 400 cases, 0.05; the other 0.95
  // splits evenly, 0.475 for a > b.
  EXPECT_NEAR(equal / 20000.0, 0.05, 0.01);
  EXPECT_NEAR(greater / 20000.0, 0.475, 0.015);
}

TEST(Bidaxiao, OneFormWhateverTheTextMode) {
  EXPECT_EQ(comparison().variants, VariantForms::Single);
  EXPECT_EQ(comparison().list_log, ListLog::CountOnly);
  for (TextMode mode :
       {TextMode::Tiankong, TextMode::SuanshiTiankong, TextMode::TianYunsuanfu, TextMode::Plain}) {
    EXPECT_EQ(variant_name(comparison(), mode), "super_bidaxiao");
    // Both sources start from seed 3, so the page's first 40 pairs must equal the plain draw's:
    // neither the text mode nor high difficulty changes a pair.
    Random plain(3), moded(3);
    Options options = with_range("50");
    const auto expected = draw(comparison(), 40, TextMode::Plain, options, plain).pairs;
    options.tiankong = mode == TextMode::Tiankong;
    options.suanshi_tiankong = mode == TextMode::SuanshiTiankong;
    options.tian_yunsuanfu = mode == TextMode::TianYunsuanfu;
    options.difficulty = OperatorDifficulty::High;
    const auto got = draw_page(comparison(), options, moded).pairs;
    ASSERT_EQ(got.size(), 100u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(got[i].question, expected[i].question);
      EXPECT_EQ(got[i].answer, expected[i].answer);
    }
  }
}

// Only a whole number from 1 to 99999 gives problems; anything else is refused before a draw.
TEST(Bidaxiao, RefusesARangeThatIsNotAWholeNumberFrom1To99999) {
  // Empty, blank, zero, negative, non-digit, decimal, exponent, too large and Chinese-numeral
  // entries must each fail the check and both kinds of draw.
  for (const char* value : {"", " ", "0", "00", "-5", "abc", "2.5", "1e2", "100000", "二十"}) {
    SCOPED_TRACE(std::string("'") + value + "'");
    const Options options = with_range(value);
    EXPECT_EQ(check_ranges(comparison(), options), kInputError);
    Random random(1);
    EXPECT_FALSE(draw_page(comparison(), options, random).ok());
    EXPECT_FALSE(draw_variant(*registry().find_variant("super_bidaxiao"), options, random).ok());
  }
  // Leading zeros, surrounding blanks and a plus sign are accepted, as are both ends 1 and 99999;
  // success is the empty string.
  for (const char* value : {"1", "007", " 30 ", "+5", "10000", "99999"}) {
    EXPECT_EQ(check_ranges(comparison(), with_range(value)), "") << value;
  }
}

}  // namespace
}  // namespace xingya::problems
