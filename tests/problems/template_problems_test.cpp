/*
 * Checks the four grade-one template types. Each must be registered with its label, title,
 * template file, lead text and width flag, on a Template sheet of 28 problems. Over 200 seeded
 * pages, every question must have the form "a op b = " with operands inside the type's bounds.
 * Results are collected so each type must produce every sum from 11 to 18, or every difference
 * from 2 to 9.
 */
#include "problems/grade1/template_problems.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "problems/common/frames.h"

namespace xingya::problems::grade1 {
namespace {

// Expected registry values for one type; op is the only operator its questions may use.
struct Expected {
  const char* id;
  const char* title;
  const char* file;
  const char* lead;
  bool fixed_width;
  char op;
};

// Every entry names its template, lead and width; every question over many pages, in every
// text mode, is the plain form with numbers as the type demands, and every sum and difference
// the ranges allow turns up.
TEST(TemplateProblems, EntriesAndQuestionsKeepFormAndRanges) {
  const Expected cases[] = {
      {"coushifa_A", "凑十法(A)", "凑十法(A).xlsx", "", true, '+'},
      {"coushifa_B", "凑十法(B)", "凑十法(B).xlsx", "   ", false, '+'},
      {"poshifa", "破十法", "破十法.xlsx", "  ", false, '-'},
      {"pingshifa", "平十法", "平十法.xlsx", "", false, '-'},
  };
  // A whole-string match: two numbers, one operator and a trailing "= " with nothing after, so a
  // question showing a blank or an answer fails.
  const std::regex form(R"((\d+) ([+-]) (\d+) = )");
  for (const Expected& e : cases) {
    SCOPED_TRACE(e.id);
    const TypeEntry* entry = registry().find(e.id);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->label, e.title);
    EXPECT_EQ(entry->title(Options{}), e.title);
    EXPECT_EQ(entry->layout, SheetLayout::Template);
    EXPECT_EQ(entry->per_page, 28u);
    EXPECT_EQ(entry->variants, VariantForms::None);
    EXPECT_EQ(entry->template_sheet.file, e.file);
    EXPECT_EQ(entry->template_sheet.lead, e.lead);
    EXPECT_EQ(entry->template_sheet.fixed_width, e.fixed_width);
    Random random(7);
    std::set<std::int64_t> results;
    for (int page = 0; page < 200; ++page) {
      Options options;
      options.tiankong = page % 2 == 0;  // not read
      const DrawOutcome drawn = draw_page(*entry, options, random);
      ASSERT_TRUE(drawn.ok());
      ASSERT_EQ(drawn.pairs.size(), 28u);
      for (const ProblemPair& pair : drawn.pairs) {
        const std::string& q = pair.question;
        std::smatch m;
        ASSERT_TRUE(std::regex_match(q, m, form)) << q;
        ASSERT_EQ(m[2].str()[0], e.op) << q;
        const auto a = std::stoll(m[1].str());
        const auto b = std::stoll(m[3].str());
        if (e.op == '+') {
          // Two single digits from 2 to 9 that pass ten, e.g. 8 + 5 = 13; 2 + 9 = 11 and 9 + 9 =
          // 18 are the ends.
          ASSERT_TRUE(a >= 2 && a <= 9 && b >= 2 && b <= 9 && a + b >= 11) << q;
          results.insert(a + b);
        } else {
          // Minuends 11 to 18 less 2 to 9, with a difference under ten.
          ASSERT_TRUE(a >= 11 && a <= 18 && b >= 2 && b <= 9 && a - b >= 0 && a - b < 10) << q;
          results.insert(a - b);
        }
      }
    }
    // A difference of 0 or 1 cannot arise under those bounds, since 11 - 9 = 2 is the least, so 2
    // to 9 is the full set.
    const std::set<std::int64_t> all = e.op == '+'
                                           ? std::set<std::int64_t>{11, 12, 13, 14, 15, 16, 17, 18}
                                           : std::set<std::int64_t>{2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(results, all);
  }
}

}  // namespace
}  // namespace xingya::problems::grade1
