#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "problems/common/options.h"
#include "problems/common/type_entry.h"
#include "spreadsheet/workbook.h"
#include "worksheet/sheet_kinds.h"

namespace xingya::worksheet {

// Template sheets (凑十法(A), 凑十法(B), 破十法, 平十法): every page is a copy of the sheet
// "Sheet1" of the type's workbook in the asset folder, placed directly before it, so the pages
// stand in page order and the last one is the last sheet once the template sheet is deleted.
// Only the 28 problems (rows 3, 5, ..., 15), the title and the header row are written; rows 4 to
// 16 keep the template's drawings. The font size, 50 题, 答案, 除 '0', the text modes and the
// operator difficulty are not read.

inline constexpr const char* kTemplateSheet = "Sheet1";
inline constexpr double kTemplateColumnWidth = 21.4;
inline constexpr double kTemplateTitleRowHeight = 24.8;

// The template kind's page writer: copies the template sheet of `workbook` before it, names
// the copy "口算<page>" and fills it with the page's questions (28, four to a row), each after
// the template's lead blanks.
void write_template_page(sheet::Workbook& workbook, const Page& page, const Options& options);

// The template kind's start: the entry's template workbook, only read, never saved. A missing
// or unreadable file, or one without a sheet "Sheet1", refuses the run with an "错误提示" text.
BuiltWorkbook open_template_workbook(const problems::TypeEntry& entry,
                                     const std::filesystem::path& template_file);

// The same with the entry's template from the asset folder 系统文件.
BuiltWorkbook open_template_workbook(const problems::TypeEntry& entry);

}  // namespace xingya::worksheet
