#include "worksheet/twenty_four_sheet.h"

#include <string>
#include <string_view>

#include "worksheet/sheet_format.h"
#include "worksheet/standard_sheet.h"
#include "worksheet/wrapped_cells.h"

namespace xingya::worksheet {

namespace {

constexpr std::string_view kItems = "A3:D8";

// Every item cell wraps, so its lines stand one below the other (a line feed alone already
// turns wrapping on; the whole block says so, whatever the items hold). A size too large for
// the longest line of the sheet becomes smaller, and rows grow to hold the three lines.
void finish_sheet(sheet::Sheet& sheet, const Options& options) {
  const sheet::Range items{std::string(kItems)};
  const double size = font_size_for_choice(options.font_size).value_or(sheet::kDefaultFontSize);
  set_wrapped_block(sheet, items, CellFace::Calibri,
                    fit_wrapped_block(sheet, items, CellFace::Calibri, size, kTwentyFourRowHeight));
  fit_to_one_page_wide(sheet);
}

}  // namespace

void write_twenty_four_page(sheet::Workbook& workbook, const Page& page, const Options& options) {
  // The standard frame with this sheet's fixed row height in place of the setting, which
  // this sheet does not read.
  Options own = options;
  own.layout.putongtixing_row_height = std::to_string(static_cast<int>(kTwentyFourRowHeight));
  finish_sheet(write_standard_sheet(workbook, page.number, page.title,
                                    problems::questions_of(page.pairs), own),
               options);
  if (!options.answers) return;
  finish_sheet(write_answer_sheet(workbook, page.number, page.title,
                                  problems::answers_of(page.pairs), "答案", own),
               options);
}

}  // namespace xingya::worksheet
