#pragma once

#include "problems/common/options.h"
#include "spreadsheet/workbook.h"
#include "worksheet/sheet_kinds.h"

namespace xingya::worksheet {

// The 24-point sheet: the standard sheet's frame with 24 sets in four columns of six (A3:D8),
// each cell three lines (the numbers, then room to write), so every row from 1 to 8 is at least
// 45 high whatever the row-height setting says, and the item rows as high as their lines need.
inline constexpr double kTwentyFourRowHeight = 45.0;

// The question sheet "口算<page>" and, with 答案, its answer sheet with "答案" in A2, whose cells
// add the solution as their third line. Never trimmed by "50 题".
void write_twenty_four_page(sheet::Workbook& workbook, const Page& page, const Options& options);

}  // namespace xingya::worksheet
