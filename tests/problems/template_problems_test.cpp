#include "problems/grade1/template_problems.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

namespace xingya::problems::grade1 {
namespace {

struct Expected {
  const char* id;
  const char* title;
  const char* file;
  const char* lead;
  char op;
};

// Every question over many pages: its lead, its form and numbers as the type demands, and
// every sum and difference the ranges allow turns up.
TEST(TemplateProblems, QuestionsKeepLeadFormAndRanges) {
  const Expected cases[] = {
      {"coushifa_A", "凑十法(A)", "凑十法(A).xlsx", "", '+'},
      {"coushifa_B", "凑十法(B)", "凑十法(B).xlsx", "   ", '+'},
      {"poshifa", "破十法", "破十法.xlsx", "  ", '-'},
      {"pingshifa", "平十法", "平十法.xlsx", "", '-'},
  };
  const std::regex form(R"((\d+) ([+-]) (\d+) = )");
  for (const Expected& e : cases) {
    SCOPED_TRACE(e.id);
    const TemplateType* type = find_template_type(e.id);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->title, e.title);
    EXPECT_EQ(type->template_file, e.file);
    Random random(7);
    std::set<std::int64_t> results;
    for (int page = 0; page < 200; ++page) {
      const auto questions = draw_template_questions(*type, random);
      ASSERT_EQ(questions.size(), kTemplateProblems);
      for (const std::string& q : questions) {
        const std::string lead(e.lead);
        ASSERT_EQ(q.substr(0, lead.size()), lead) << q;
        std::smatch m;
        const std::string body = q.substr(lead.size());
        ASSERT_TRUE(std::regex_match(body, m, form)) << q;
        ASSERT_EQ(m[2].str()[0], e.op) << q;
        const auto a = std::stoll(m[1].str());
        const auto b = std::stoll(m[3].str());
        if (e.op == '+') {
          ASSERT_TRUE(a >= 2 && a <= 9 && b >= 2 && b <= 9 && a + b >= 11) << q;
          results.insert(a + b);
        } else {
          ASSERT_TRUE(a >= 11 && a <= 18 && b >= 2 && b <= 9 && a - b >= 0 && a - b < 10) << q;
          results.insert(a - b);
        }
      }
    }
    const std::set<std::int64_t> all = e.op == '+'
                                           ? std::set<std::int64_t>{11, 12, 13, 14, 15, 16, 17, 18}
                                           : std::set<std::int64_t>{2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(results, all);
  }
}

TEST(TemplateProblems, OnlyMakeTenAUsesTheFixedWidthAndUnknownIdsAreNotFound) {
  ASSERT_EQ(template_types().size(), 4u);
  for (const TemplateType& type : template_types()) {
    EXPECT_EQ(type.fixed_width, type.id == "coushifa_A") << type.id;
  }
  EXPECT_EQ(find_template_type("in10_jia"), nullptr);
}

}  // namespace
}  // namespace xingya::problems::grade1
