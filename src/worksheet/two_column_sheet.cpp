/*
 * Writes the two-column question and answer sheets. It fills the items into columns A and B first
 * and formats that block. It then writes the title and header into merged rows and gives every
 * used row the row height from the layout settings.
 */
#include "worksheet/two_column_sheet.h"

#include <string>
#include <vector>

#include "worksheet/column_split.h"
#include "worksheet/sheet_format.h"
#include "worksheet/standard_sheet.h"

namespace xingya::worksheet {

namespace {

constexpr int kColumns = 2;
constexpr int kFirstItemRow = 2;  // row 3

void write_sheet(sheet::Workbook& workbook, const std::string& name, const std::string& title,
                 std::string_view header, const std::vector<std::string>& lines,
                 const Options& options) {
  sheet::Sheet& sheet = workbook.add_sheet(name);
  sheet.set_column_width("A:B", options.layout.teshutixing_2lie_column_width);
  // Written before the title and header, so the used range below is the item block alone and font
  // size and borders never reach rows 1 and 2.
  write_columns(sheet, kFirstItemRow, split_columns(lines, kColumns));
  if (const auto block = sheet.used_range()) {
    apply_font_choice(sheet, *block, options.font_size);
    if (options.borders) apply_hairline_borders(sheet, *block);
  }
  try_merge(sheet, "A1:B1");
  sheet.set_value({0, 0}, title);
  sheet.set_font_size("A1", kTitleFontSize);
  sheet.set_horizontal_alignment("A1", sheet::HAlign::Center);
  try_merge(sheet, "A2:B2");
  sheet.set_value({1, 0}, std::string(header));
  sheet.set_horizontal_alignment("A2", sheet::HAlign::Center);
  // Called after the title and header are in, so the range spans rows 1 and 2 as well as the item
  // rows, and all of them get the setting's height.
  sheet.set_row_height(*sheet.used_range(), options.layout.teshutixing_2lie_row_height);
  fit_to_one_page_wide(sheet);
}

}  // namespace

void write_two_column_page(sheet::Workbook& workbook, const Page& page, const Options& options) {
  write_sheet(workbook, question_sheet_name(page.number), page.title, kTwoColumnHeader,
              problems::questions_of(page.pairs), options);
  if (!options.answers) return;
  write_sheet(workbook, answer_sheet_name(page.number), page.title, kTwoColumnAnswerHeader,
              problems::answers_of(page.pairs), options);
}

}  // namespace xingya::worksheet
