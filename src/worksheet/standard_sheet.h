#pragma once

#include <string>
#include <vector>

#include "problems/common/options.h"
#include "spreadsheet/workbook.h"
#include "worksheet/sheet_kinds.h"

namespace xingya::worksheet {

// The standard sheet: four columns of problem lines from A3 under a merged title (A1:D1) and
// the header row 班级/姓名/时间/得分, and its answer sheet. Every call throws sheet::Error when
// the spreadsheet refuses a step (a width or height text that is no number); the caller ends
// its action there.

inline constexpr int kStandardColumns = 4;
inline constexpr double kTitleFontSize = 12.0;

// The workbook of one writer action: it holds only its default sheet "Sheet1".
sheet::Workbook new_workbook();

// "口算" + page, and "口算" + page + "_答案".
std::string question_sheet_name(int page);
std::string answer_sheet_name(int page);

// Adds the question sheet of the page before the active sheet and fills it. Font size and
// borders go on the problem block before the title and header exist, so those rows keep the
// default size and no border; row heights go on every row from 1 down. The sheet prints on one
// page (print area over its block, fitted to one page).
sheet::Sheet& write_standard_sheet(sheet::Workbook& workbook, int page, const std::string& title,
                                   const std::vector<std::string>& questions,
                                   const Options& options);

// Adds the answer sheet of the page before the active sheet (so right before its question
// sheet): the same grid with the answer lines, A1:D1 and A2:D2 merged, the header ("答案", or
// "答 案" on mixed sheets) in A2.
sheet::Sheet& write_answer_sheet(sheet::Workbook& workbook, int page, const std::string& title,
                                 const std::vector<std::string>& answers, const std::string& header,
                                 const Options& options);

// The standard kind's page writer: the question sheet and, with 答案, its answer sheet with
// "答案", both cut to 50 with "50 题".
void write_standard_page(sheet::Workbook& workbook, const Page& page, const Options& options);

// Cuts a 100-problem sheet down to 50: A3:A14, B3:B14, C3:C14 and D3:D16 stay; the rest of the
// block loses contents and formats. Row heights stay; the print area ends with the block.
void trim_to_fifty(sheet::Sheet& sheet);

}  // namespace xingya::worksheet
