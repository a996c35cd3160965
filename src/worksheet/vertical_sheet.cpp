/*
 * Writes the vertical-calculation sheets. The page's layout selects which width and title-height
 * settings apply. Each sheet gets the title in C1, then either "答案" in C2 or the four-part header
 * across A2:D2. The problems go into five columns from row 3. The problem block is then given the
 * monospaced face and one wrapped layout, measured from the page's question and answer texts
 * together. Because of this the question sheet and the answer sheet of a page end up with the same
 * size and rows.
 */
#include "worksheet/vertical_sheet.h"

#include "problems/vertical/vertical_forms.h"
#include "worksheet/column_split.h"
#include "worksheet/sheet_format.h"
#include "worksheet/standard_sheet.h"
#include "worksheet/wrapped_cells.h"

namespace xingya::worksheet {
namespace {

using problems::SheetLayout;

constexpr int kColumns = 5;
constexpr int kFirstProblemRow = 2;  // row 3

const std::vector<std::string> kHeader = {"班级", "姓名", "时间", "得分"};

// One layout for the question and the answer cells of the page, whichever sheet is written,
// at the size the sheet keeps (the font-size choice does not apply here).
WrappedLayout page_cells_layout(const sheet::Sheet& sheet, const Page& page) {
  std::vector<std::string> cells = problems::questions_of(page.pairs);
  const std::vector<std::string> answers = problems::answers_of(page.pairs);
  cells.insert(cells.end(), answers.begin(), answers.end());
  // Measured at the default size in the width of column A, so this must run after
  // set_column_width; a minimum height of 0 lets the rows be exactly as tall as the cell with the
  // most lines needs.
  return fit_wrapped_texts(cells, CellFace::ChineseMonospace, sheet::kDefaultFontSize,
                           sheet.column_width(0), 0);
}

void write_vertical_sheet(sheet::Workbook& workbook, const std::string& name, const Page& page,
                          const std::vector<std::string>& cells, bool answers,
                          const Options& options) {
  // True only for Vertical35, which takes the 2yuan width and title-height settings; every other
  // layout takes the 3yuan ones.
  const bool two_operands = page.entry.layout == SheetLayout::Vertical35;
  const LayoutMeasures& layout = options.layout;
  sheet::Sheet& sheet = workbook.add_sheet(name);
  sheet.set_column_width("A:E", two_operands ? layout.shushizhuanyong_column_width_2yuan
                                             : layout.shushizhuanyong_column_width_3yuan);
  // Cell {0, 2} is C1, the middle of five columns, so the title stands centred over the sheet
  // without a merge.
  sheet.set_value({0, 2}, page.title);
  sheet.set_font_size("C1", kTitleFontSize);
  sheet.set_horizontal_alignment("C1", sheet::HAlign::Center);
  if (answers) {
    sheet.set_value({1, 2}, "答案");
    sheet.set_horizontal_alignment("C2", sheet::HAlign::Center);
  } else {
    // Only the question sheet gets the header, one word per cell from A2 to D2; the answer sheet
    // has "答案" in C2 instead.
    sheet.write_across({1, 0}, kHeader);
    sheet.set_horizontal_alignment("A2:D2", sheet::HAlign::Right);
  }
  write_columns(sheet, kFirstProblemRow, split_columns(cells, kColumns));
  sheet.set_row_height("A1:A2", two_operands ? layout.shushizhuanyong_row_height_title_2yuan
                                             : layout.shushizhuanyong_row_height_title_3yuan);

  // The block follows the layout, not the used range, so its wrapping, font and borders cover
  // every problem position even where a cell stays empty.
  const sheet::Range block = vertical_block(page.entry.layout);
  set_wrapped_block(sheet, block, CellFace::ChineseMonospace, page_cells_layout(sheet, page));
  if (options.borders) apply_hairline_borders(sheet, block);
  fit_to_one_page_wide(sheet);
}

}  // namespace

sheet::Range vertical_block(SheetLayout layout) {
  return layout == SheetLayout::Vertical35 ? sheet::Range("A3:E9") : sheet::Range("A3:E8");
}

void write_vertical_page(sheet::Workbook& workbook, const Page& page, const Options& options) {
  write_vertical_sheet(workbook, question_sheet_name(page.number), page,
                       problems::questions_of(page.pairs), false, options);
  if (!options.answers) return;
  write_vertical_sheet(workbook, answer_sheet_name(page.number), page,
                       problems::answers_of(page.pairs), true, options);
}

std::string vertical_file_suffix(const Options& options) {
  return "_" + std::string(
                   problems::vertical::vertical_suffix(problems::vertical::vertical_mode(options)));
}

}  // namespace xingya::worksheet
