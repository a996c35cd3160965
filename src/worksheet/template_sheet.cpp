/*
 * Fills copies of a template workbook's template sheet with problems. open_template_workbook opens
 * the asset file and refuses, with a message naming that file, when it cannot be opened or lacks
 * the template sheet. write_template_page then copies that sheet for each page, renames the copy
 * to the page's question sheet name, and writes the problems on every other row from row 3. It
 * then adds the title, header, optional borders and the one-page fit. Refusals come back in
 * BuiltWorkbook's error member, not as exceptions.
 */
#include "worksheet/template_sheet.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/paths.h"
#include "spreadsheet/error.h"
#include "worksheet/output_files.h"
#include "worksheet/sheet_format.h"
#include "worksheet/standard_sheet.h"

namespace xingya::worksheet {
namespace {

using problems::TemplateSheet;
using problems::TypeEntry;

constexpr int kPerRow = 4;
constexpr int kFirstProblemRow = 2;  // row 3; every other row holds the template's drawings

// The asset folder's name as the user knows it, for messages that name a template.
std::string shown_name(const TemplateSheet& form) { return "系统文件/" + form.file; }

std::string missing_template(const TemplateSheet& form) {
  return "模板文件“" + shown_name(form) + "”不存在或无法打开，无法出题！";
}

std::string no_template_sheet(const TemplateSheet& form) {
  return "模板文件“" + shown_name(form) + "”中没有工作表“" + kTemplateSheet + "”，无法出题！";
}

// Any sheet::Error from opening becomes nullopt, so a missing file and an unreadable one get the
// same message.
std::optional<sheet::Workbook> open_template(const std::filesystem::path& file) {
  try {
    return sheet::Workbook::open(file);
  } catch (const sheet::Error&) {
    return std::nullopt;
  }
}

void write_problem_rows(sheet::Sheet& sheet, const std::string& lead,
                        const std::vector<problems::ProblemPair>& pairs) {
  std::vector<std::string> questions;
  // Each question gets the template's lead text in front of it.
  for (const auto& pair : pairs) questions.push_back(lead + pair.question);
  for (std::size_t first = 0; first < questions.size(); first += kPerRow) {
    const auto last = std::min(questions.size(), first + kPerRow);
    // Four questions per row, skipping a row each time. Questions 0–3 go on row index 2 (row 3),
    // 4–7 on index 4 (row 5), and question 8 starts index 6 (row 7); the last row may hold fewer
    // than four.
    const int row = kFirstProblemRow + 2 * static_cast<int>(first / kPerRow);
    sheet.write_across({row, 0}, {questions.begin() + static_cast<std::ptrdiff_t>(first),
                                  questions.begin() + static_cast<std::ptrdiff_t>(last)});
  }
}

}  // namespace

void write_template_page(sheet::Workbook& workbook, const Page& page, const Options& options) {
  const TemplateSheet& form = page.entry.template_sheet;
  // The copy is renamed through the name the workbook gave it, to "口算" plus the page number.
  sheet::Sheet& sheet = workbook.copy_sheet(kTemplateSheet, kTemplateSheet);
  workbook.rename_sheet(sheet.name(), question_sheet_name(page.number));
  // Only templates marked fixed_width get A:D set; the others keep the template's own widths.
  if (form.fixed_width) sheet.set_column_width("A:D", kTemplateColumnWidth);
  write_problem_rows(sheet, form.lead, page.pairs);
  // The fixed block, so the template's drawing rows are ruled as well.
  if (options.borders) apply_hairline_borders(sheet, "A3:D16");
  try_merge(sheet, "A1:D1");
  sheet.set_value({0, 0}, page.title);
  sheet.set_font_size("A1", kTitleFontSize);
  sheet.set_horizontal_alignment("A1", sheet::HAlign::Center);
  sheet.write_across({1, 0}, {"班级", "姓名", "时间", "得分"});
  sheet.set_horizontal_alignment("A2:D2", sheet::HAlign::Center);
  // Only the title and header rows get a fixed height; the problem and drawing rows keep the
  // template's.
  sheet.set_row_height("A1:A2", kTemplateTitleRowHeight);
  // The copy keeps the template's margins and centring; it prints on one page as well.
  fit_to_one_page_wide(sheet);
}

BuiltWorkbook open_template_workbook(const TypeEntry& entry,
                                     const std::filesystem::path& template_file) {
  const TemplateSheet& form = entry.template_sheet;
  std::optional<sheet::Workbook> workbook = open_template(template_file);
  if (!workbook) return {sheet::Workbook(), {}, missing_template(form)};
  if (!workbook->find_sheet(kTemplateSheet)) {
    return {sheet::Workbook(), {}, no_template_sheet(form)};
  }
  // Success carries the opened workbook with empty file name and error; build_single_type sets the
  // file name later.
  return {std::move(*workbook), {}, {}};
}

BuiltWorkbook open_template_workbook(const TypeEntry& entry) {
  const std::string& file = entry.template_sheet.file;
  // The file is looked up through platform::asset, while messages show it under 系统文件/.
  return open_template_workbook(entry, to_fs_path(platform::asset(QString::fromStdString(file))));
}

}  // namespace xingya::worksheet
