/*
 * Checks the writers of standard question and answer sheets and the fifty-problem trim against the
 * cells they leave: values, merges, font sizes, borders, widths and heights. font_size and borders
 * read a cell's style but fall back to the defaults when the cell was never created, so a test can
 * tell a styled empty cell from an absent one.
 */
#include "worksheet/standard_sheet.h"

#include <gtest/gtest.h>

#include "spreadsheet/error.h"

namespace xingya::worksheet {
namespace {

using sheet::Borders;
using sheet::BorderStyle;
using sheet::CellRef;

std::vector<std::string> lines(int n, const std::string& prefix = "q") {
  std::vector<std::string> out;
  for (int i = 1; i <= n; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

double font_size(const sheet::Sheet& s, CellRef ref) {
  const sheet::Cell* cell = s.cell(ref);
  return cell ? cell->style.font_size : sheet::kDefaultFontSize;
}

Borders borders(const sheet::Sheet& s, CellRef ref) {
  const sheet::Cell* cell = s.cell(ref);
  return cell ? cell->style.borders : Borders{};
}

TEST(StandardSheet, LaysOutTitleHeaderAndFourColumnsFromA3) {
  sheet::Workbook wb = new_workbook();
  Options options;
  const sheet::Sheet& s = write_standard_sheet(wb, 1, "10以内加法", lines(100), options);

  EXPECT_EQ(s.name(), "口算1");
  EXPECT_EQ(&wb.active_sheet(), &s);
  EXPECT_EQ(s.merges(), std::vector<sheet::Range>{sheet::Range("A1:D1")});
  EXPECT_EQ(s.value({0, 0}), "10以内加法");
  EXPECT_EQ(font_size(s, {0, 0}), 12);
  EXPECT_EQ(s.cell({0, 0})->style.horizontal, sheet::HAlign::Center);
  for (int col = 0; col < 4; ++col) {
    EXPECT_EQ(s.value({1, col}), (std::vector<std::string>{"班级", "姓名", "时间", "得分"}[col]));
    EXPECT_EQ(s.cell({1, col})->style.horizontal, sheet::HAlign::Center);
    // 100 lines fill down four columns of 25 from row 3: column B begins with q26 and ends with
    // q50.
    EXPECT_EQ(s.value({2, col}), "q" + std::to_string(col * 25 + 1));
    EXPECT_EQ(s.value({26, col}), "q" + std::to_string(col * 25 + 25));
    EXPECT_DOUBLE_EQ(s.column_width(col), 21.4);
  }
  EXPECT_EQ(s.used_range(), sheet::Range("A1:D27"));
  for (int row = 0; row < 27; ++row) EXPECT_DOUBLE_EQ(s.row_height(row), 24.8) << row;
  // Only the 27 written rows get 24.8 points; the next one keeps the default.
  EXPECT_DOUBLE_EQ(s.row_height(27), s.default_row_height());
}

TEST(StandardSheet, FontChoiceSizesTheProblemBlockOnly) {
  // Only the two exact option strings change the size; text without the 字号： prefix, such as 特大号,
  // leaves the default.
  const std::pair<std::string, double> cases[] = {
      {"字号：标准", sheet::kDefaultFontSize},
      {"字号：中号", 16.5},
      {"字号：大号", 22},
      {"特大号", sheet::kDefaultFontSize},
  };
  for (const auto& [choice, size] : cases) {
    SCOPED_TRACE(choice);
    sheet::Workbook wb = new_workbook();
    Options options;
    options.font_size = choice;
    const sheet::Sheet& s = write_answer_sheet(wb, 1, "标题", lines(30), "答案", options);
    EXPECT_EQ(font_size(s, {2, 0}), size);
    EXPECT_EQ(font_size(s, {10, 3}), size);
    // With 30 lines column A holds 7, so row 10 of column A is inside the block but blank, and
    // still gets the block's font.
    EXPECT_EQ(font_size(s, {9, 0}), size) << "empty cell of the block";
    EXPECT_EQ(font_size(s, {0, 0}), 12);
    EXPECT_EQ(font_size(s, {1, 0}), sheet::kDefaultFontSize);
  }
}

TEST(StandardSheet, BordersCoverTheWholeProblemRectangleAndNothingAbove) {
  for (bool ticked : {true, false}) {
    SCOPED_TRACE(ticked);
    sheet::Workbook wb = new_workbook();
    Options options;
    options.borders = ticked;
    // 30 lines: columns of 7, 7, 7 and 9, so A10:C11 are empty cells inside the block.
    const sheet::Sheet& s = write_standard_sheet(wb, 1, "t", lines(30), options);
    // Unticked, block cells still carry explicit None borders on all four sides.
    const BorderStyle line = ticked ? BorderStyle::Hair : BorderStyle::None;
    const Borders boxed{line, line, line, line};
    for (int row = 2; row <= 10; ++row)
      for (int col = 0; col < 4; ++col) EXPECT_EQ(borders(s, {row, col}), boxed) << row << col;
    for (int col = 0; col < 4; ++col) {
      EXPECT_EQ(borders(s, {0, col}), Borders{});
      EXPECT_EQ(borders(s, {1, col}), Borders{});
      // Row 12 lies just below the last problem of column D, where the block ends.
      EXPECT_EQ(borders(s, {11, col}), Borders{});
    }
  }
}

TEST(AnswerSheet, MergesTitleAndHeaderRowsAndGoesBeforeItsQuestionSheet) {
  for (const std::string header : {"答案", "答 案"}) {
    sheet::Workbook wb = new_workbook();
    Options options;
    write_standard_sheet(wb, 1, "标题", lines(100), options);
    const sheet::Sheet& s = write_answer_sheet(wb, 1, "标题", lines(100, "a"), header, options);
    // The answer sheet is inserted ahead of its question sheet, which sits ahead of the workbook's
    // starting Sheet1.
    EXPECT_EQ(wb.sheet_names(), (std::vector<std::string>{"口算1_答案", "口算1", "Sheet1"}));
    EXPECT_EQ(s.merges(), (std::vector<sheet::Range>{"A1:D1", "A2:D2"}));
    EXPECT_EQ(s.value({1, 0}), header);
    EXPECT_EQ(s.cell({1, 0})->style.horizontal, sheet::HAlign::Center);
    EXPECT_EQ(font_size(s, {0, 0}), 12);
    // Column B of the answers starts at the 26th line, as on the question sheet.
    EXPECT_EQ(s.value({2, 1}), "a26");
    EXPECT_DOUBLE_EQ(s.row_height(1), 24.8);
  }
}

TEST(FiftyTrim, KeepsTwelveTwelveTwelveAndFourteenLinesWithTheirFormats) {
  sheet::Workbook wb = new_workbook();
  Options options;
  options.font_size = "字号：大号";
  sheet::Sheet& s = write_standard_sheet(wb, 1, "t", lines(100), options);
  trim_to_fifty(s);

  // Columns A to C keep 12 problems each and D keeps 14: 36 + 14 is 50.
  const int last_kept[] = {13, 13, 13, 15};  // rows 14, 14, 14 and 16
  int kept = 0;
  for (int row = 2; row <= 26; ++row) {
    for (int col = 0; col < 4; ++col) {
      SCOPED_TRACE(testing::Message() << "row " << row + 1 << " col " << col);
      const sheet::Cell* cell = s.cell({row, col});
      if (row <= last_kept[col]) {
        ASSERT_NE(cell, nullptr);
        // Row index 2 holds a column's first line, so the expected number is col * 25 + row - 1.
        EXPECT_EQ(cell->value, "q" + std::to_string(col * 25 + row - 1));
        EXPECT_EQ(cell->style.font_size, 22);
        EXPECT_EQ(cell->style.borders.bottom, BorderStyle::Hair);
        ++kept;
      } else {
        // Trimmed cells are removed outright, yet their rows keep 24.8 points.
        EXPECT_EQ(cell, nullptr);
      }
    }
    EXPECT_DOUBLE_EQ(s.row_height(row), 24.8);
  }
  EXPECT_EQ(kept, 50);
}

TEST(StandardSheet, MeasureThatIsNoNumberFailsTheWrite) {
  sheet::Workbook wb = new_workbook();
  Options options;
  // A row height that is not a number aborts the write with sheet::Error.
  options.layout.putongtixing_row_height = "abc";
  EXPECT_THROW(write_standard_sheet(wb, 1, "t", lines(100), options), sheet::Error);
}

}  // namespace
}  // namespace xingya::worksheet
