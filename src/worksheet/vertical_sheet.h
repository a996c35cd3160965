#pragma once

#include <string>
#include <vector>

#include "problems/common/options.h"
#include "problems/common/type_entry.h"
#include "spreadsheet/workbook.h"
#include "worksheet/sheet_kinds.h"

namespace xingya::worksheet {

// The vertical-calculation sheet: five columns (A to E) of multi-line problem cells, 35 (seven
// rows) or 30 (six rows) per page, the title alone in C1 and the header right-aligned in
// A2:D2. Each cell holds a column sum whose digits line up by blanks, so the problem cells are
// wrapped in the monospaced face, and a page's question and answer sheets get the same rows,
// tall enough for the longer of its cells, so both print at one scale.

// The problem block of a layout: A3:E9 (35 per page) or A3:E8 (30).
sheet::Range vertical_block(problems::SheetLayout layout);

// The page writer of both vertical kinds: "口算<page>" and, with 答案, "口算<page>_答案" with
// "答案" in C2.
void write_vertical_page(sheet::Workbook& workbook, const Page& page, const Options& options);

// "_" and the vertical mode's suffix, which the file name ends with.
std::string vertical_file_suffix(const Options& options);

}  // namespace xingya::worksheet
