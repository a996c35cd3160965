/*
 * Checks the Sheet behaviour that the page writers depend on. The used range grows with values and
 * merges but not with widths or heights. Borders cover a block's empty cells, overlapping merges
 * are refused, and clearing serves the fifty-problem trim. Texts keep their blanks and line feeds,
 * and measures given as text are validated.
 */
#include "spreadsheet/sheet.h"

#include <gtest/gtest.h>

#include "spreadsheet/error.h"
#include "spreadsheet/workbook.h"

namespace xingya::sheet {
namespace {

// Makes count texts "k + 1 = ", starting at k = first.
std::vector<std::string> lines(int first, int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(std::to_string(first + i) + " + 1 = ");
  return out;
}

// A standard page as the writers lay it out: 4 columns of 25 from A3, font and borders on the
// problem block, merged title, header row, row heights.
void write_standard_page(Sheet& s) {
  s.set_column_width("A:D", "21.4");
  // Column col holds lines from col × 25 on, so column D holds 75 to 99 in rows 3 to 27.
  for (int col = 0; col < 4; ++col) s.write_down({2, col}, lines(col * 25, 25));
  s.set_font_size(*s.used_range(), 16.5);
  s.set_borders(*s.used_range());
  s.merge("A1:D1");
  s.set_value({0, 0}, "10以内加法");
  s.set_font_size("A1", 12);
  s.set_horizontal_alignment("A1", HAlign::Center);
  s.write_across({1, 0}, {"班级", "姓名", "时间", "得分"});
  s.set_horizontal_alignment("A2:D2", HAlign::Center);
  // The merge and header have widened the used range to A1:D27, so all 27 rows get 24.8.
  s.set_row_height(*s.used_range(), "24.8");
}

TEST(Sheet, UsedRangeIsTheProblemBlockUntilTitleAndHeaderAreWritten) {
  Workbook wb;
  Sheet& s = wb.sheet(0);
  EXPECT_FALSE(s.used_range().has_value());
  s.set_column_width("A:D", "21.4");
  s.set_row_height("1:1", "30");
  EXPECT_FALSE(s.used_range().has_value()) << "widths and heights are no content";

  // Columns of 7, 7, 7 and 9: the block spans the longest.
  for (int col = 0; col < 3; ++col) s.write_down({2, col}, lines(0, 7));
  s.write_down({2, 3}, lines(0, 9));
  // Nine lines from row 3 end at row 11.
  EXPECT_EQ(s.used_range(), Range("A3:D11"));

  s.merge("A1:D1");
  // The merge alone widens the used range, before A1 holds any value.
  EXPECT_EQ(s.used_range(), Range("A1:D11"));
}

TEST(Sheet, BordersCoverTheWholeBlockWithInsideLinesOnEmptyCells) {
  Workbook wb;
  Sheet& s = wb.sheet(0);
  s.write_down({2, 0}, lines(0, 2));
  s.write_down({2, 1}, lines(0, 3));
  Range block = *s.used_range();  // A3:B5, A5 empty
  for (BorderEdge e : {BorderEdge::Left, BorderEdge::Top, BorderEdge::Bottom, BorderEdge::Right,
                       BorderEdge::InsideVertical, BorderEdge::InsideHorizontal}) {
    s.set_border(block, e, BorderStyle::Hair);
  }
  const Borders all{BorderStyle::Hair, BorderStyle::Hair, BorderStyle::Hair, BorderStyle::Hair};
  for (const char* ref : {"A3", "B3", "A4", "B4", "A5", "B5"}) {
    ASSERT_NE(s.cell(parse_cell(ref)), nullptr) << ref;
    EXPECT_EQ(s.cell(parse_cell(ref))->style.borders, all) << ref;
  }
  // A2 holds no cell because it lies above the block.
  EXPECT_EQ(s.cell({1, 0}), nullptr) << "nothing above the block";

  // Edges alone: only the outer sides.
  Sheet& t = wb.add_sheet("edges");
  t.set_border("B2:C3", BorderEdge::Left);
  t.set_border("B2:C3", BorderEdge::Bottom);
  // The top-left corner gets only the left edge, the bottom-right corner only the bottom edge, and
  // C2 gets no cell at all.
  EXPECT_EQ(t.cell(parse_cell("B2"))->style.borders,
            (Borders{BorderStyle::Hair, BorderStyle::None, BorderStyle::None, BorderStyle::None}));
  EXPECT_EQ(t.cell(parse_cell("C3"))->style.borders,
            (Borders{BorderStyle::None, BorderStyle::None, BorderStyle::Hair, BorderStyle::None}));
  EXPECT_EQ(t.cell(parse_cell("C2")), nullptr);
}

TEST(Sheet, MergeOverAMergeIsRefusedAndChangesNothing) {
  Workbook wb;
  Sheet& s = wb.sheet(0);
  s.merge("B2:C3");
  // Any overlap is refused, including the identical range and ranges that share a single corner
  // cell, such as B2 or C3.
  for (const char* overlapping : {"B2:C3", "A1:B2", "C3:D4", "A2:D2", "C1:C9"}) {
    EXPECT_THROW(s.merge(overlapping), MergeRefused) << overlapping;
  }
  s.merge("D2:E3");  // beside it
  EXPECT_EQ(s.merges().size(), 2u);
  // merge_at returns a pointer into merges(), and C3 lies in B2:C3, the first merge.
  EXPECT_EQ(s.merge_at(parse_cell("C3")), &s.merges()[0]);
  EXPECT_EQ(s.merge_at(parse_cell("A1")), nullptr);
}

TEST(Sheet, MergeKeepsOnlyTheFirstValue) {
  Workbook wb;
  Sheet& s = wb.sheet(0);
  s.write_across({0, 0}, {"title", "x", "y"});
  s.set_font_size("B1", 20);
  s.merge("A1:C1");
  EXPECT_EQ(s.value({0, 0}), "title");
  // B1 loses its value but keeps its cell because it was formatted, while C1 held only a value and
  // so has no cell left.
  EXPECT_EQ(s.value({0, 1}), "");
  EXPECT_EQ(s.cell({0, 1})->style.font_size, 20) << "formats stay";
  EXPECT_EQ(s.cell({0, 2}), nullptr);
}

TEST(Sheet, FiftyProblemTrimClearsContentsFormatsAndMergesButKeepsHeights) {
  Workbook wb;
  Sheet& s = wb.sheet(0);
  write_standard_page(s);
  s.merge("B16:C16");
  // The two clears leave rows 3 to 14 in columns A to C (12 lines each) and rows 3 to 16 in column
  // D (14 lines).
  s.clear("A15:C16");
  s.clear("A17:D27");

  int filled[4] = {};
  for (const auto& [ref, cell] : s.cells()) {
    if (ref.row < 2) continue;
    EXPECT_FALSE(cell.value.empty()) << to_a1(ref) << " is left formatted but empty";
    ++filled[ref.col];
    EXPECT_EQ(cell.style.font_size, 16.5);
  }
  EXPECT_EQ(filled[0], 12);
  EXPECT_EQ(filled[1], 12);
  EXPECT_EQ(filled[2], 12);
  EXPECT_EQ(filled[3], 14);
  // Column D starts at 75, so its 14th line is 75 + 13 = 88.
  EXPECT_EQ(s.value(parse_cell("D16")), "88 + 1 = ");  // the 14th line of column D
  // B16:C16 lay inside the cleared range, so only the title merge A1:D1 remains.
  EXPECT_EQ(s.merges().size(), 1u) << "the merge inside the cleared block is gone";
  EXPECT_EQ(s.row_height(26), 24.8);
  EXPECT_EQ(s.used_range(), Range("A1:D16"));
}

TEST(Sheet, StandardPageFormatsTitleHeaderAndBlock) {
  Workbook wb;
  Sheet& s = wb.sheet(0);
  write_standard_page(s);
  EXPECT_EQ(s.used_range(), Range("A1:D27"));
  EXPECT_EQ(s.cell({0, 0})->style.font_size, 12);
  EXPECT_EQ(s.cell({0, 0})->style.horizontal, HAlign::Center);
  // The header was written after the block font was set, so it keeps the default size.
  EXPECT_EQ(s.cell({1, 2})->style.font_size, kDefaultFontSize) << "header keeps the default size";
  EXPECT_EQ(s.cell({1, 2})->style.borders, Borders{}) << "rows 1 and 2 have no borders";
  EXPECT_EQ(s.cell({26, 3})->style.borders.bottom, BorderStyle::Hair);
  for (int row : {0, 1, 26}) EXPECT_EQ(s.row_height(row), 24.8);
  EXPECT_EQ(s.row_height(27), kDefaultRowHeight);
  EXPECT_EQ(s.column_width(3), 21.4);
  EXPECT_EQ(s.column_width(4), kDefaultColumnWidth);
}

TEST(Sheet, TextsKeepBlanksAndLineFeeds) {
  Workbook wb;
  Sheet& s = wb.sheet(0);
  s.write_down({0, 0}, {"   8 + 5 = ", "  13 - 4 =  ", "12\n÷ 3", ""});
  EXPECT_EQ(s.value({0, 0}), "   8 + 5 = ");
  EXPECT_EQ(s.value({1, 0}), "  13 - 4 =  ");
  EXPECT_EQ(s.value({2, 0}), "12\n÷ 3");
  EXPECT_TRUE(s.cell({2, 0})->style.wrap) << "a line feed shows as a second line";
  EXPECT_FALSE(s.cell({0, 0})->style.wrap);
  // The empty fourth text stores no cell, so the used range ends at A3.
  EXPECT_EQ(s.cell({3, 0}), nullptr) << "an empty text leaves the cell empty";
  EXPECT_EQ(s.used_range(), Range("A1:A3"));
}

TEST(Sheet, MeasuresMustBeNumbersWithinLimits) {
  Workbook wb;
  Sheet& s = wb.sheet(0);
  // Refused widths include text with units, a comma decimal, overflow, nan, inf, a negative value,
  // 256 and hex.
  for (const char* bad :
       {"", "abc", "21.4cm", "21,4", "1e999", "nan", "inf", "-1", "256", "0x10"}) {
    EXPECT_THROW(s.set_column_width("A:D", bad), Error) << bad;
  }
  // 410 is refused here while 409 is accepted below.
  for (const char* bad : {"", "二十", "410", "-0.5"}) {
    EXPECT_THROW(s.set_row_height("A1:E2", bad), Error) << bad;
  }
  EXPECT_TRUE(s.column_widths().empty()) << "a refused width changes nothing";
  // Surrounding blanks are accepted, and a cell reference such as C1 sets its whole column; a
  // width of 0 is allowed.
  s.set_column_width("A:B", " 16.8 ");
  s.set_row_height("A1:E2", "409");
  s.set_column_width("C1", "0");
  EXPECT_EQ(s.column_width(1), 16.8);
  EXPECT_EQ(s.column_width(2), 0);
  EXPECT_EQ(s.row_height(1), 409);
  for (double bad : {0.0, 410.0}) EXPECT_THROW(s.set_font_size("A1", bad), Error);
}

TEST(Sheet, WholeColumnsTakeWidthsButNoCellFormats) {
  Workbook wb;
  Sheet& s = wb.sheet(0);
  // Cell formats on whole columns, merges over whole rows and writes past the last row all throw,
  // and none of them leaves a cell behind.
  EXPECT_THROW(s.set_font_size("A:D", 22), Error);
  EXPECT_THROW(s.merge("1:2"), Error);
  EXPECT_THROW(s.write_down({kMaxRows - 1, 0}, {"a", "b"}), Error);
  EXPECT_EQ(s.cells().size(), 0u);
}

}  // namespace
}  // namespace xingya::sheet
