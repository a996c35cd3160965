/*
 * Writes the three-column question and answer sheets in a plain form and an ordering form.
 * write_page chooses the form. For the ordering form it builds one WrappedLayout from the page's
 * question and answer texts together, and both sheets reuse that layout. write_three_column_sheet
 * then adds a sheet and writes the items in three columns from row 3. It formats only the item
 * block, writes the title and header into merged rows 1 and 2, and sets row heights. The items go
 * in first, because the formatting step relies on the used range holding nothing else yet.
 */
#include "worksheet/three_column_sheet.h"

#include "worksheet/column_split.h"
#include "worksheet/sheet_format.h"
#include "worksheet/standard_sheet.h"
#include "worksheet/wrapped_cells.h"

namespace xingya::worksheet {

using problems::answers_of;
using problems::questions_of;

namespace {

constexpr int kColumns = 3;
// Rows 1 and 2 stay free for the title and the header, which are written only after the items.
constexpr int kFirstItemRow = 2;  // row 3

enum class ThreeColumnForm { Plain, Ordering };

// The ordering form's cells stand on two lines, which a spreadsheet application wraps and never
// shrinks: one size for the question and the answer cells of the page, the chosen one or as much
// smaller as its widest line needs, on rows tall enough for both lines.
WrappedLayout ordering_layout(const Page& page, const Options& options) {
  // Questions and answers are measured together, so the wider of the two sheets decides one size
  // and one row height for both; an answer line longer than every question shrinks the question
  // sheet too.
  std::vector<std::string> cells = questions_of(page.pairs);
  const std::vector<std::string> answers = answers_of(page.pairs);
  cells.insert(cells.end(), answers.begin(), answers.end());
  // A font-size choice without a size falls back to the sheet default; kOrderingItemRowHeight is
  // only the lowest row height the layout may return, taller lines raise it.
  const double size = font_size_for_choice(options.font_size).value_or(sheet::kDefaultFontSize);
  return fit_wrapped_texts(cells, CellFace::Calibri, size, kThreeColumnWidth,
                           kOrderingItemRowHeight);
}

void write_page(sheet::Workbook& workbook, const Page& page, const Options& options,
                ThreeColumnForm form) {
  // Stays empty on the plain form, where the font-size choice is applied instead of a wrapped
  // layout.
  std::optional<WrappedLayout> wrapped;
  if (form == ThreeColumnForm::Ordering) wrapped = ordering_layout(page, options);
  write_three_column_sheet(workbook, question_sheet_name(page.number), page.title,
                           kThreeColumnHeader, questions_of(page.pairs), options, wrapped);
  if (!options.answers) return;
  write_three_column_sheet(workbook, answer_sheet_name(page.number), page.title,
                           kThreeColumnAnswerHeader, answers_of(page.pairs), options, wrapped);
}

}  // namespace

sheet::Sheet& write_three_column_sheet(sheet::Workbook& workbook, const std::string& name,
                                       const std::string& title, std::string_view header,
                                       const std::vector<std::string>& lines,
                                       const Options& options,
                                       const std::optional<WrappedLayout>& wrapped) {
  sheet::Sheet& sheet = workbook.add_sheet(name);
  sheet.set_column_width("A:C", kThreeColumnWidth);
  // The items are written before the title and header, so used_range covers the item block alone
  // and font size and borders stay off rows 1 and 2; a page without lines has no used range and
  // skips the formatting.
  write_columns(sheet, kFirstItemRow, split_columns(lines, kColumns));
  if (const auto block = sheet.used_range()) {
    if (wrapped) {
      set_wrapped_block(sheet, *block, CellFace::Calibri, *wrapped);
    } else {
      apply_font_choice(sheet, *block, options.font_size);
    }
    if (options.borders) apply_hairline_borders(sheet, *block);
  }
  try_merge(sheet, "A1:C1");
  sheet.set_value({0, 0}, title);
  sheet.set_font_size("A1", kTitleFontSize);
  sheet.set_horizontal_alignment("A1", sheet::HAlign::Center);
  try_merge(sheet, "A2:C2");
  sheet.set_value({1, 0}, std::string(header));
  sheet.set_horizontal_alignment("A2", sheet::HAlign::Center);
  // On the ordering form the item rows already carry the layout's height, so only rows 1 and 2 get
  // the fixed height; on the plain form the used range now reaches row 1, so every row from the
  // title to the last item gets it.
  const sheet::Range rows = wrapped ? sheet::Range("A1:A2") : *sheet.used_range();
  sheet.set_row_height(rows, kThreeColumnRowHeight);
  fit_to_one_page_wide(sheet);
  return sheet;
}

void write_three_column_page(sheet::Workbook& workbook, const Page& page, const Options& options) {
  write_page(workbook, page, options, ThreeColumnForm::Plain);
}

void write_ordering_page(sheet::Workbook& workbook, const Page& page, const Options& options) {
  write_page(workbook, page, options, ThreeColumnForm::Ordering);
}

}  // namespace xingya::worksheet
