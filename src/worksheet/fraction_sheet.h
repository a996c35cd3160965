#pragma once

#include "problems/common/options.h"
#include "spreadsheet/workbook.h"
#include "worksheet/sheet_kinds.h"

namespace xingya::worksheet {

// The fraction sheet: 56 three-line problems in four columns of 14 (A3:D16) on rows at least 45
// high, under the standard title and header rows (24.8 high). A problem cell holds line feeds,
// so it wraps and shows its three lines; its numbers stand over their bars only in a face whose
// blanks and digits are half as wide as a dash, the monospaced one, at a size whose longest
// line fits the column, on rows tall enough for the three lines.

inline constexpr double kFractionRowHeight = 45.0;
inline constexpr double kFractionHeadRowHeight = 24.8;

// The fraction kind's page writer: the question sheet "口算<page>" and, with 答案, its answer
// sheet "口算<page>_答案" right before it, with "答案" in the merged A2:D2.
void write_fraction_page(sheet::Workbook& workbook, const Page& page, const Options& options);

}  // namespace xingya::worksheet
