/*
 * Checks the 24-point worksheet in two ways. The first is a run with answers that is saved and
 * read back from disk; the second is a two-page build kept in memory, which shows that each page
 * draws its own items. Both use the fixture's random source seeded with 24 and the registry entry
 * that is looked up once as a member.
 */
#include "worksheet/twenty_four_sheet.h"

#include <gtest/gtest.h>

#include <QDir>

#include "problems/common/registry.h"
#include "spreadsheet/workbook.h"
#include "worksheet/output_files.h"
#include "worksheet/single_type_run.h"
#include "written_sheet_test.h"

namespace xingya::worksheet {
namespace {

using sheet::BorderStyle;
using sheet::CellRef;

using test::style;

class TwentyFourSheetTest : public test::WrittenSheetTest<24> {
 protected:
  const problems::TypeEntry& entry = *problems::registry().find("suan_24dian");
};

// Written and read back: 24 three-line items in A3:D8 on both sheets, the answer adding the
// solution as the third line, rows 1 and 2 at 45 whatever the row-height setting says and the
// item rows taller, as three lines of 22 points need, the items wrapped and formatted, and
// "50 题" changing neither the sheet nor the file name.
TEST_F(TwentyFourSheetTest, WritesTwentyFourWrappedItemsOnTallRows) {
  options.answers = true;
  options.fifty = true;
  options.font_size = "字号：大号";
  options.layout.putongtixing_row_height = "no number";  // not read by this sheet
  // This width setting is applied: every column is checked below at 30.
  options.layout.putongtixing_column_width = "30";
  ASSERT_TRUE(run_single_type(entry, options, random, host)) << host.errors.join("").toStdString();

  const QString path = expect_saved_alone(QStringLiteral("算24点 24题"));

  const sheet::Workbook book = sheet::Workbook::open(to_fs_path(path));
  EXPECT_EQ(book.sheet_names(), (std::vector<std::string>{"口算1_答案", "口算1"}));
  const sheet::Sheet& q = book.sheet("口算1");
  const sheet::Sheet& a = book.sheet("口算1_答案");
  for (const sheet::Sheet* s : {&q, &a}) {
    // The title keeps its trailing space.
    EXPECT_EQ(s->value({0, 0}), "算24点 ");
    // 4 columns of 6 rows make the 24 items, spanning rows 3 to 8, so the used range is A1:D8.
    EXPECT_EQ(s->used_range(), sheet::Range("A1:D8"));
    for (int row = 0; row < 2; ++row) EXPECT_DOUBLE_EQ(s->row_height(row), 45) << row;
    // Three lines at 22 points need more than 66 points of height.
    EXPECT_GT(s->row_height(2), 3 * 22);
    for (int row = 3; row < 8; ++row) EXPECT_DOUBLE_EQ(s->row_height(row), s->row_height(2));
    EXPECT_DOUBLE_EQ(s->row_height(8), s->default_row_height());
    for (int col = 0; col < 4; ++col) EXPECT_DOUBLE_EQ(s->column_width(col), 30);
  }
  EXPECT_EQ(q.value({1, 0}), "班级");
  EXPECT_EQ(q.value({1, 3}), "得分");
  EXPECT_EQ(a.value({1, 0}), "答案");
  EXPECT_EQ(a.merges(), (std::vector<sheet::Range>{"A1:D1", "A2:D2"}));

  for (int col = 0; col < 4; ++col) {
    for (int row = 2; row < 8; ++row) {
      const std::string question = q.value({row, col});
      const std::string answer = a.value({row, col});
      // Each question ends in two newlines, which leave empty room for the third line.
      ASSERT_EQ(question.size() > 2 ? question.substr(question.size() - 2) : "", "\n\n");
      // rfind from position 0 checks that the answer begins with the whole question.
      ASSERT_EQ(answer.rfind(question, 0), 0U) << answer;
      // No newline follows the question's text, so the answer adds exactly one line.
      EXPECT_EQ(answer.find('\n', question.size()), std::string::npos);  // three lines
      for (const sheet::Sheet* s : {&q, &a}) {
        EXPECT_TRUE(style(*s, {row, col}).wrap);
        EXPECT_FALSE(style(*s, {row, col}).shrink_to_fit);
        EXPECT_EQ(style(*s, {row, col}).font_size, 22) << "the columns are wide enough";
        EXPECT_EQ(style(*s, {row, col}).borders.left, BorderStyle::Hair);
      }
    }
  }
}

TEST_F(TwentyFourSheetTest, EachPageIsDrawnAfreshWithoutAnswerSheets) {
  options.pages = 2;
  const BuiltWorkbook built = build_single_type(entry, options, random);
  ASSERT_TRUE(built.ok()) << built.error;
  EXPECT_EQ(built.file_name, "算24点 24题");
  // Two pages, newest first, followed by the untouched "Sheet1"; no answer sheets are written.
  EXPECT_EQ(built.workbook.sheet_names(), (std::vector<std::string>{"口算2", "口算1", "Sheet1"}));
  const sheet::Sheet& one = built.workbook.sheet("口算1");
  const sheet::Sheet& two = built.workbook.sheet("口算2");
  int same = 0;
  for (int col = 0; col < 4; ++col) {
    for (int row = 2; row < 8; ++row) same += one.value({row, col}) == two.value({row, col});
  }
  // At least one of the 24 cells must differ between the two pages.
  EXPECT_LT(same, 24);
}

}  // namespace
}  // namespace xingya::worksheet
