/*
 * Writes the standard four-column question sheet and its answer sheet. Both start with
 * write_problem_block, which lays out the problem lines from row 3 and styles only that block. The
 * merged title and the row-2 header are added next, then row heights over the whole used range,
 * then the one-page fit. write_standard_page writes the pair for one page and trims both to fifty
 * when asked.
 */
#include "worksheet/standard_sheet.h"

#include "worksheet/column_split.h"
#include "worksheet/sheet_format.h"

namespace xingya::worksheet {

namespace {

// Zero-based index, as used by write_columns and the {row, col} cell references.
constexpr int kFirstProblemRow = 2;  // row 3

// Steps shared by question and answer sheets: widths, the columns, font size and borders on
// the problem block alone.
void write_problem_block(sheet::Sheet& sheet, const std::vector<std::string>& lines,
                         const Options& options) {
  sheet.set_column_width("A:D", options.layout.putongtixing_column_width);
  write_columns(sheet, kFirstProblemRow, split_columns(lines, kStandardColumns));
  // Taken before the title and header exist, so font size and borders reach the problem rows
  // alone; with no used range nothing is styled.
  const auto block = sheet.used_range();
  if (!block) return;
  apply_font_choice(sheet, *block, options.font_size);
  if (options.borders) apply_hairline_borders(sheet, *block);
}

void write_title(sheet::Sheet& sheet, const std::string& title) {
  sheet.set_value({0, 0}, title);
  sheet.set_font_size("A1", kTitleFontSize);
  sheet.set_horizontal_alignment("A1", sheet::HAlign::Center);
}

void set_row_heights(sheet::Sheet& sheet, const Options& options) {
  // The used range is dereferenced unchecked; both callers run this after A1 holds the title, so
  // the range exists and starts at row 1.
  sheet.set_row_height(*sheet.used_range(), options.layout.putongtixing_row_height);
}

}  // namespace

sheet::Workbook new_workbook() { return sheet::Workbook(); }

std::string question_sheet_name(int page) { return "口算" + std::to_string(page); }

std::string answer_sheet_name(int page) { return question_sheet_name(page) + "_答案"; }

sheet::Sheet& write_standard_sheet(sheet::Workbook& workbook, int page, const std::string& title,
                                   const std::vector<std::string>& questions,
                                   const Options& options) {
  sheet::Sheet& sheet = workbook.add_sheet(question_sheet_name(page));
  write_problem_block(sheet, questions, options);
  try_merge(sheet, "A1:D1");
  write_title(sheet, title);
  // Row index 1, columns A to D: the header row A2:D2.
  sheet.write_across({1, 0}, {"班级", "姓名", "时间", "得分"});
  sheet.set_horizontal_alignment("A2:D2", sheet::HAlign::Center);
  set_row_heights(sheet, options);
  fit_to_one_page_wide(sheet);
  return sheet;
}

sheet::Sheet& write_answer_sheet(sheet::Workbook& workbook, int page, const std::string& title,
                                 const std::vector<std::string>& answers, const std::string& header,
                                 const Options& options) {
  sheet::Sheet& sheet = workbook.add_sheet(answer_sheet_name(page));
  write_problem_block(sheet, answers, options);
  // One attempt for both merges: after a refused first one the second is not tried.
  if (try_merge(sheet, "A1:D1")) try_merge(sheet, "A2:D2");
  write_title(sheet, title);
  sheet.set_value({1, 0}, header);
  sheet.set_horizontal_alignment("A2", sheet::HAlign::Center);
  set_row_heights(sheet, options);
  fit_to_one_page_wide(sheet);
  return sheet;
}

void write_standard_page(sheet::Workbook& workbook, const Page& page, const Options& options) {
  sheet::Sheet& questions = write_standard_sheet(workbook, page.number, page.title,
                                                 problems::questions_of(page.pairs), options);
  // Trimming comes after the full sheet is written, so the cleared cells lose the font and borders
  // applied above as well.
  if (options.fifty) trim_to_fifty(questions);
  if (!options.answers) return;
  sheet::Sheet& answers = write_answer_sheet(workbook, page.number, page.title,
                                             problems::answers_of(page.pairs), "答案", options);
  if (options.fifty) trim_to_fifty(answers);
}

void trim_to_fifty(sheet::Sheet& sheet) {
  // Rows 15–16 of A–C and rows 17–27 of A–D are cleared, so A, B and C keep 12 lines each (rows
  // 3–14) and D keeps 14 (rows 3–16): 3 × 12 + 14 = 50.
  sheet.clear("A15:C16");
  sheet.clear("A17:D27");
  // The print area shrinks with the block, so the page holds the 50 problems alone.
  fit_to_one_page_wide(sheet);
}

}  // namespace xingya::worksheet
