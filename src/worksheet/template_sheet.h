#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "problems/common/options.h"
#include "problems/common/random.h"
#include "problems/grade1/template_problems.h"
#include "spreadsheet/workbook.h"
#include "worksheet/three_column_sheet.h"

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

// Copies the template sheet of `workbook` before it, names the copy "口算<page>" and fills it.
// questions holds 28 lines, four to a row.
sheet::Sheet& write_template_page(sheet::Workbook& workbook, int page,
                                  const problems::grade1::TemplateType& type,
                                  const std::vector<std::string>& questions,
                                  const Options& options);

// The template workbook filled with Options::pages pages, file name title + "28题". The
// template file is only read, never saved. A missing or unreadable file, or one without a
// sheet "Sheet1", refuses the run with an "错误提示" text before any page is drawn.
BuiltWorkbook build_template_workbook(const problems::grade1::TemplateType& type,
                                      const Options& options, problems::Random& random,
                                      const std::filesystem::path& template_file);

// The same with the type's template from the asset folder 系统文件.
BuiltWorkbook build_template_workbook(const problems::grade1::TemplateType& type,
                                      const Options& options, problems::Random& random);

// The generator of the type's button (coushifa_A, coushifa_B, poshifa, pingshifa), from the
// template check to the saved workbook; the caller has emptied the mixed-sheet list. A refused
// template shows its "错误提示" text and writes nothing. True when the workbook was saved.
bool run_template_generator(const problems::grade1::TemplateType& type, const Options& options,
                            problems::Random& random, WriterHost& host);

}  // namespace xingya::worksheet
