/*
 * Checks the two-column worksheet. The money arithmetic page is saved with answers and read back;
 * each line's digit pattern is compared with the fixed table of 51 forms, and each answer is
 * compared with its question. Another type is then built in memory over three pages to check that
 * both columns are filled and that the pages differ. shape reduces a line to its pattern, so the
 * random numbers drop out of the comparison.
 */
#include "worksheet/two_column_sheet.h"

#include <gtest/gtest.h>

#include <QDir>
#include <regex>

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

// The 51 forms of the money arithmetic page in order, each number written as "#".
const char* const kArithmeticForms[] = {
    "#元#角+#角=(   )元",
    "#元#角+#元#角=(   )元",
    "#元#角-#元=(   )角",
    "#角+#角=(   )元(   )角",
    "#角-#角=(   )角",
    "#角+#元#角=(   )元(   )角",
    "#元+#元=(   )元",
    "#元-#元=(   )元",
    "#元-#角=(   )角",
    "#元-#元=(   )角=(   )分",
    "#元+#角=(   )角",
    "#分+#分=(   )角(   )分",
    "#元#角-#元=(   )元(   )角",
    "#元#角+#角=(   )元(   )角",
    "#角+#元#角=(   )元",
    "#元#角-#角=(   )元(   )角",
    "#元+#元#角=(   )元(   )角",
    "#元#角+#元#角=(   )元(   )角",
    "#元#角+#元#角+#元#角=(   )元(   )角",
    "#元-#元#角=",
    "#分+#分=(   )分",
    "#角+#角=(   )角",
    "#分+#分=(   )角",
    "#角+#角=(   )元",
    "#元#角+#元=(   )元(   )角",
    "#分-#分=(   )分",
    "#元-#元=(   )元",
    "#角#分-#分=(   )角",
    "#角#分-#分=(   )分",
    "#元#角-#元#角=(   )元(   )角",
    "#元#角-#.#元=",
    "#元#角+#元=",
    "#.#元+#.#元=",
    "#角#分-#分=(   )角(   )分",
    "#元#角+#角=(   )角=(   )元",
    "#角+#角=(   )角=(   )元",
    "#元#角-#角=(   )元",
    "#角+#元=(   )元(   )角",
    "#元-#角=(   )元(   )角",
    "#角+#角=",
    "#分+#分=",
    "#元+#元=",
    "#元#角-#角=",
    "#元+#元#角=",
    "#元-#元=",
    "#元-#角=",
    "#分+#分=(   )分=(   )角(   )分",
    "#角+#角=(   )角=(   )元(   )角",
    "#角-#角=(   )角=(   )元(   )角",
    "#元#角-#元#角=(   )元(   )角",
    "#角#分+#角#分=(   )角(   )分",
};

// Each run of digits becomes one "#", so "3元5角+4角=(   )元" gives "#元#角+#角=(   )元" and "1.5元" gives
// "#.#元".
std::string shape(const std::string& line) {
  return std::regex_replace(line, std::regex(R"(\d+)"), "#");
}

class TwoColumnSheetTest : public test::WrittenSheetTest<28> {
 protected:
  const problems::TypeEntry& entry(const char* id) { return *problems::registry().find(id); }
};

// Read back: 25 lines in A3:A27 and 26 in B3:B28, form i on line i, the empty A28 inside the
// bordered block, widths and heights from the layout settings, the title at 12 and the header at
// the default size whatever the font choice, and "50 题" changing neither page nor file name.
TEST_F(TwoColumnSheetTest, MoneyArithmeticPageHoldsEveryFormOnItsLine) {
  // The table must hold all 51 forms: 25 for column A and 26 for column B.
  static_assert(std::size(kArithmeticForms) == 51);
  options.answers = true;
  options.fifty = true;
  options.font_size = "字号：大号";
  // Both settings are applied to every column and row, including the title rows, as checked below.
  options.layout.teshutixing_2lie_column_width = "50";
  options.layout.teshutixing_2lie_row_height = "30";
  options.layout.putongtixing_row_height = "no number";  // not read by this sheet
  ASSERT_TRUE(run_single_type(entry("yuan_jiao_fen_yunsuan"), options, random, host))
      << host.errors.join("").toStdString();

  const QString path = expect_saved_alone(QStringLiteral("元、角、分  运算51题"));

  const sheet::Workbook book = sheet::Workbook::open(to_fs_path(path));
  EXPECT_EQ(book.sheet_names(), (std::vector<std::string>{"口算1_答案", "口算1"}));
  const sheet::Sheet& q = book.sheet("口算1");
  const sheet::Sheet& a = book.sheet("口算1_答案");
  EXPECT_EQ(q.value({1, 0}), kTwoColumnHeader);
  // The answer header has a space between its two characters.
  EXPECT_EQ(a.value({1, 0}), "答 案");
  for (const sheet::Sheet* s : {&q, &a}) {
    SCOPED_TRACE(s->name());
    EXPECT_EQ(s->value({0, 0}), "元、角、分  运算");
    EXPECT_EQ(s->merges(), (std::vector<sheet::Range>{"A1:B1", "A2:B2"}));
    EXPECT_EQ(s->used_range(), sheet::Range("A1:B28"));
    EXPECT_EQ(style(*s, {0, 0}).font_size, 12);
    EXPECT_EQ(style(*s, {1, 0}).font_size, sheet::kDefaultFontSize);
    EXPECT_EQ(style(*s, {1, 0}).borders.left, BorderStyle::None);
    for (int col = 0; col < 2; ++col) EXPECT_DOUBLE_EQ(s->column_width(col), 50);
    for (int row = 0; row < 28; ++row) EXPECT_DOUBLE_EQ(s->row_height(row), 30) << row;
    EXPECT_DOUBLE_EQ(s->row_height(28), s->default_row_height());
    // Column A holds only 25 lines, so A28 stays empty, though it still lies inside the bordered
    // and sized block.
    EXPECT_TRUE(s->value({27, 0}).empty());
    for (int row = 2; row < 28; ++row) {
      for (int col = 0; col < 2; ++col) {
        EXPECT_EQ(style(*s, {row, col}).font_size, 22);
        EXPECT_EQ(style(*s, {row, col}).borders.left, BorderStyle::Hair);
        EXPECT_EQ(style(*s, {row, col}).borders.bottom, BorderStyle::Hair);
      }
    }
  }
  for (int i = 0; i < 51; ++i) {
    // Forms 0 to 24 go down column A from row 3, and the rest go down column B from row 3. For
    // example, i = 25 goes to B3 and i = 50 to B28.
    const CellRef ref = i < 25 ? CellRef{2 + i, 0} : CellRef{2 + i - 25, 1};
    SCOPED_TRACE(sheet::to_a1(sheet::Range(ref)));
    EXPECT_EQ(shape(q.value(ref)), kArithmeticForms[i]);
    const std::string answer = a.value(ref);
    // A line ending in "=" has no blank, so its answer must start with the question and append the
    // result. Any other line must turn back into its question once each "( n )" is replaced by a
    // blank.
    if (q.value(ref).back() == '=') {
      EXPECT_EQ(answer.rfind(q.value(ref), 0), 0u);
    } else {
      EXPECT_EQ(std::regex_replace(answer, std::regex(R"(\( \d+ \))"), "(   )"), q.value(ref));
    }
  }
}

// 26 and 26, every page drawn anew, pages last-first, nothing formatted with 标准 and no borders.
TEST_F(TwoColumnSheetTest, OtherTypesFillBothColumnsOnEveryPage) {
  options.pages = 3;
  // With borders off and no font chosen, the item cells checked below carry no left border and the
  // default size.
  options.borders = false;
  const BuiltWorkbook built =
      build_single_type(entry("km_m_dm_cm_mm_bidaxiao_Chinese"), options, random);
  ASSERT_TRUE(built.ok()) << built.error;
  // The count 52 is one page: 2 columns of 26 lines.
  EXPECT_EQ(built.file_name, "千米、米、分米、厘米、毫米 比大小_中文52题");
  EXPECT_EQ(built.workbook.sheet_names(),
            (std::vector<std::string>{"口算3", "口算2", "口算1", "Sheet1"}));
  std::set<std::string> lines;
  for (const char* name : {"口算1", "口算2", "口算3"}) {
    const sheet::Sheet& s = built.workbook.sheet(name);
    EXPECT_EQ(s.used_range(), sheet::Range("A1:B28"));
    // Without layout settings, the column width is 43 and row 28 is 24.8 points high.
    EXPECT_DOUBLE_EQ(s.column_width(0), 43);
    EXPECT_DOUBLE_EQ(s.row_height(27), 24.8);
    for (int row = 2; row < 28; ++row) {
      for (int col = 0; col < 2; ++col) {
        // Both columns are full down to row 28, unlike the money page.
        EXPECT_FALSE(s.value({row, col}).empty());
        EXPECT_EQ(style(s, {row, col}).font_size, sheet::kDefaultFontSize);
        EXPECT_EQ(style(s, {row, col}).borders.left, BorderStyle::None);
        lines.insert(s.value({row, col}));
      }
    }
  }
  // More than 52 distinct lines across 156 cells show that the pages are not copies of a single
  // page.
  EXPECT_GT(lines.size(), 52u);
}

}  // namespace
}  // namespace xingya::worksheet
