// Typed range values: how a text reads as a number, and what every range type of the registry
// takes (a page is drawn) or refuses (the error, and nothing drawn).

#include "problems/common/range_value.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "problems/common/frames.h"
#include "problems/common/registry.h"

namespace xingya::problems {
namespace {

TEST(RangeValue, ReadsAWholeNumberAsTyped) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> value;
  };
  const Case cases[] = {
      {"20", 20},
      {"08", 8},
      {" 20 ", 20},
      {"\t20\n", 20},
      {"+20", 20},
      {" +20 ", 20},
      {"２０", 20},                  // full-width digits
      {"\u3000２０\u3000", 20},      // with the ideographic space around them
      {"+２0", 20},                  // full-width and ASCII mixed
      {"\u0662\u0660", 20},          // Arabic-Indic digits
      {"\U0001D7D0\U0001D7CE", 20},  // four-byte digits (mathematical bold)
      {"0", 0},
      {"99999", 99999},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"+", std::nullopt},
      {"++20", std::nullopt},
      {"+ 20", std::nullopt},
      {"-5", std::nullopt},
      {"2 0", std::nullopt},
      {"2.5", std::nullopt},
      {"1e2", std::nullopt},
      {"abc", std::nullopt},
      {"二十", std::nullopt},
      {"０x1", std::nullopt},
      {"20\xff", std::nullopt},                   // not UTF-8
      {"2\xef\xbc", std::nullopt},                // "２" (U+FF12) cut short
      {"\xc0\xb2", std::nullopt},                 // "2" in an overlong form
      {"99999999999999999999999", std::nullopt},  // far beyond every bound, and no overflow
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parse_range_value(c.text), c.value) << '"' << c.text << '"';
  }
}

// The bound a test types: a type's only one, or 按大小排列's upper one (its lower stays "1").
const RangeRule& typed_bound(const TypeEntry& entry) { return entry.ranges.back(); }

Options typed(const TypeEntry& entry, const std::string& value) {
  Options options;
  for (const RangeRule& rule : entry.ranges) options.ranges[rule.key] = rule.preset;
  options.ranges[typed_bound(entry).key] = value;
  options.per_type_count = 5;
  return options;
}

// A value taken draws a full page (and a variant, where the type has one); a value refused
// gives the error and no problem at all.
void expect_reading(const TypeEntry& entry, const std::string& value, bool taken) {
  SCOPED_TRACE(entry.id + " '" + value + "'");
  const Options options = typed(entry, value);
  EXPECT_EQ(check_ranges(entry, options), taken ? "" : kInputError);
  Random random(7);
  const DrawOutcome page = draw_page(entry, options, random);
  EXPECT_EQ(page.error, taken ? "" : kInputError);
  EXPECT_EQ(page.pairs.size(), taken ? entry.per_page : 0u);
  if (entry.variants == VariantForms::None) return;
  const DrawOutcome variant = draw_variant(entry, TextMode::Plain, options, random);
  EXPECT_EQ(variant.pairs.size(), taken ? 5u : 0u);
}

TEST(RangeValue, EveryRangeTypeTakesWhatItCanDrawAndRefusesTheRest) {
  struct Row {
    const char* value;
    bool taken;
    bool taken_by_ordering;  // three characters at most, a sign allowed
  };
  const Row rows[] = {
      {"20", true, true},    {" 20 ", true, false}, {"+20", true, true},   {"２０", true, true},
      {"999", true, true},   {"1000", true, false}, {"9999", true, false}, {"", false, false},
      {"abc", false, false}, {"-5", false, false},  {"0", false, false},
  };
  std::set<std::string> ranged;
  for (const TypeEntry& entry : registry().entries()) {
    if (entry.ranges.empty()) continue;
    ranged.insert(entry.id);
    const bool ordering = entry.id == "andaxiaopailie";
    for (const Row& row : rows) {
      expect_reading(entry, row.value, ordering ? row.taken_by_ordering : row.taken);
    }
  }
  EXPECT_EQ(ranged,
            (std::set<std::string>{"in10_jia", "in10_jian", "in10_jia_and_jian", "andaxiaopailie",
                                   "chenfa_intable", "chufa_intable", "bidaxiao",
                                   "a_jiajian_b_dengyu_c_jiajian_d_tiankong",
                                   "a_jiajian_b_bidaxiao_c", "a_jia_b_xiaoyu_c_tianzuidashu",
                                   "a_jia_b_dayu_c_tianzuixiaoshu", "a_jian_b_dayu_c",
                                   "a_jian_b_xiaoyu_c", "a_jiajian_b_bidaxiao_c_jiajian_d"}));
}

// Each type's largest bound draws its page (within the draw budget), one more is refused; only
// 按大小排列's three-character entry stops below 9999.
TEST(RangeValue, EveryRangeTypeDrawsAtItsLargestBound) {
  for (const TypeEntry& entry : registry().entries()) {
    if (entry.ranges.empty()) continue;
    const std::int64_t largest = typed_bound(entry).maximum;
    EXPECT_GE(largest, entry.id == "andaxiaopailie" ? 999 : 9999) << entry.id;
    expect_reading(entry, std::to_string(largest), true);
    expect_reading(entry, std::to_string(largest + 1), false);
  }
}

}  // namespace
}  // namespace xingya::problems
