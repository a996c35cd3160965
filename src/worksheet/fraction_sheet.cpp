/*
 * Writes a fraction page by running write_sheet twice, once for questions and, with answers on,
 * once for answers. Each sheet gets its problems from row 3 first, so used_range marks the problem
 * block alone before the title and header rows are filled. Borders, wrapping and the fitted font
 * then touch only that block.
 */
#include "worksheet/fraction_sheet.h"

#include "worksheet/column_split.h"
#include "worksheet/sheet_format.h"
#include "worksheet/standard_sheet.h"
#include "worksheet/wrapped_cells.h"

namespace xingya::worksheet {

namespace {

// Zero-based, as the {row, column} pairs given to set_value are.
constexpr int kFirstProblemRow = 2;  // row 3

enum class Head { Questions, Answers };

void write_sheet(sheet::Workbook& workbook, const std::string& name, const std::string& title,
                 const std::vector<std::string>& lines, const Options& options, Head head) {
  sheet::Sheet& sheet = workbook.add_sheet(name);
  write_columns(sheet, kFirstProblemRow, split_columns(lines, kStandardColumns));
  sheet.set_column_width("A:D", options.layout.putongtixing_column_width);
  const sheet::Range block = *sheet.used_range();
  if (options.borders) apply_hairline_borders(sheet, block);
  if (head == Head::Questions) {
    try_merge(sheet, "A1:D1");
  } else if (try_merge(sheet, "A1:D1")) {
    try_merge(sheet, "A2:D2");
  }
  sheet.set_value({0, 0}, title);
  sheet.set_font_size("A1", kTitleFontSize);
  sheet.set_horizontal_alignment("A1", sheet::HAlign::Center);
  if (head == Head::Questions) {
    sheet.write_across({1, 0}, {"班级", "姓名", "时间", "得分"});
    sheet.set_horizontal_alignment("A2:D2", sheet::HAlign::Center);
  } else {
    sheet.set_value({1, 0}, "答案");
    sheet.set_horizontal_alignment("A2", sheet::HAlign::Center);
  }
  sheet.set_row_height("A1:A2", kFractionHeadRowHeight);
  // A font choice with no size falls back to the sheet default.
  const double size = font_size_for_choice(options.font_size).value_or(sheet::kDefaultFontSize);
  // The size from fit_wrapped_block, started at the chosen size with 45-high rows, is the one set
  // on the block.
  set_wrapped_block(
      sheet, block, CellFace::ChineseMonospace,
      fit_wrapped_block(sheet, block, CellFace::ChineseMonospace, size, kFractionRowHeight));
  fit_to_one_page_wide(sheet);
}

}  // namespace

void write_fraction_page(sheet::Workbook& workbook, const Page& page, const Options& options) {
  write_sheet(workbook, question_sheet_name(page.number), page.title,
              problems::questions_of(page.pairs), options, Head::Questions);
  if (!options.answers) return;
  write_sheet(workbook, answer_sheet_name(page.number), page.title,
              problems::answers_of(page.pairs), options, Head::Answers);
}

}  // namespace xingya::worksheet
