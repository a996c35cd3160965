#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "problems/common/options.h"
#include "spreadsheet/workbook.h"
#include "worksheet/sheet_kinds.h"
#include "worksheet/wrapped_cells.h"

namespace xingya::worksheet {

// The three-column sheet, for items too wide for four columns: columns A to C, 28 wide, under
// a merged title (A1:C1) and a merged, spaced header line (A2:C2). Its ordering form holds 60
// two-line items in columns of 20 on taller rows. Used by 按规律填数字 and 按大小排列, and by
// the gram, kilogram, kilometre and tonne types.

inline constexpr std::string_view kThreeColumnHeader =
    "    班级                 姓名                 时间                 得分    ";
inline constexpr std::string_view kThreeColumnAnswerHeader = "答案";
inline constexpr double kThreeColumnWidth = 28.0;
inline constexpr double kThreeColumnRowHeight = 24.8;
inline constexpr double kOrderingItemRowHeight = 32.0;

// Adds a sheet named `name` before the active sheet and fills it: the lines in three columns
// from A3 (the first two take a third each, the last the rest), the font-size choice or, on the
// ordering form (`wrapped`), that layout's wrapped cells, size and item rows (at least 32 high),
// and, with 显示边框, hairline borders on the item block only. Then the title (size 12,
// centred) and the header line (centred), each in its merged row, a refused merge ignored. Rows
// 1 and 2, and on the plain form every item row, get 24.8. Throws sheet::Error when the
// spreadsheet refuses a step.
sheet::Sheet& write_three_column_sheet(sheet::Workbook& workbook, const std::string& name,
                                       const std::string& title, std::string_view header,
                                       const std::vector<std::string>& lines,
                                       const Options& options,
                                       const std::optional<WrappedLayout>& wrapped);

// The three-column kinds' page writers: the question sheet "口算<page>" and, with 答案, its
// answer sheet "口算<page>_答案" (placed right before it) with "答案" in A2; the plain form and
// the ordering form.
void write_three_column_page(sheet::Workbook& workbook, const Page& page, const Options& options);
void write_ordering_page(sheet::Workbook& workbook, const Page& page, const Options& options);

}  // namespace xingya::worksheet
