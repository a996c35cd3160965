#pragma once

#include <string_view>

#include "problems/common/options.h"
#include "spreadsheet/workbook.h"
#include "worksheet/sheet_kinds.h"
#include "worksheet/three_column_sheet.h"

namespace xingya::worksheet {

// The two-column sheet of the length and money types, whose lines are too long for four
// columns: columns A and B from A3 (the first half of the page in A, the rest in B, so a page
// of 51 leaves A28 empty), their width and every row's height from the layout settings, under
// a merged title (A1:B1) and a merged, spaced header line (A2:B2). Never trimmed by "50 题".

inline constexpr std::string_view kTwoColumnHeader = kThreeColumnHeader;
inline constexpr std::string_view kTwoColumnAnswerHeader = "答 案";

// The question sheet "口算<page>" and, with 答案, its answer sheet "口算<page>_答案" right before
// it. Font size and borders go on the item block alone, empty cells within it included. Throws
// sheet::Error when the spreadsheet refuses a step (a width or height that is no number).
void write_two_column_page(sheet::Workbook& workbook, const Page& page, const Options& options);

}  // namespace xingya::worksheet
