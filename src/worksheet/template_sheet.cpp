#include "worksheet/template_sheet.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/paths.h"
#include "spreadsheet/error.h"
#include "worksheet/output_files.h"
#include "worksheet/sheet_format.h"
#include "worksheet/standard_sheet.h"
#include "worksheet/writer_host.h"

namespace xingya::worksheet {
namespace {

using problems::grade1::kTemplateProblems;
using problems::grade1::TemplateType;

constexpr int kPerRow = 4;
constexpr int kFirstProblemRow = 2;  // row 3; every other row holds the template's drawings

// The asset folder's name as the user knows it, for messages that name a template.
std::string shown_name(const TemplateType& type) {
  return "系统文件/" + std::string(type.template_file);
}

std::string missing_template(const TemplateType& type) {
  return "模板文件“" + shown_name(type) + "”不存在或无法打开，无法出题！";
}

std::string no_template_sheet(const TemplateType& type) {
  return "模板文件“" + shown_name(type) + "”中没有工作表“" + kTemplateSheet + "”，无法出题！";
}

std::optional<sheet::Workbook> open_template(const std::filesystem::path& file) {
  try {
    return sheet::Workbook::open(file);
  } catch (const sheet::Error&) {
    return std::nullopt;
  }
}

void write_problem_rows(sheet::Sheet& sheet, const std::vector<std::string>& questions) {
  for (std::size_t first = 0; first < questions.size(); first += kPerRow) {
    const auto last = std::min(questions.size(), first + kPerRow);
    const int row = kFirstProblemRow + 2 * static_cast<int>(first / kPerRow);
    sheet.write_across({row, 0}, {questions.begin() + static_cast<std::ptrdiff_t>(first),
                                  questions.begin() + static_cast<std::ptrdiff_t>(last)});
  }
}

}  // namespace

sheet::Sheet& write_template_page(sheet::Workbook& workbook, int page, const TemplateType& type,
                                  const std::vector<std::string>& questions,
                                  const Options& options) {
  sheet::Sheet& sheet = workbook.copy_sheet(kTemplateSheet, kTemplateSheet);
  workbook.rename_sheet(sheet.name(), question_sheet_name(page));
  if (type.fixed_width) sheet.set_column_width("A:D", kTemplateColumnWidth);
  write_problem_rows(sheet, questions);
  // The fixed block, so the template's drawing rows are ruled as well.
  if (options.borders) apply_hairline_borders(sheet, "A3:D16");
  try_merge(sheet, "A1:D1");
  sheet.set_value({0, 0}, std::string(type.title));
  sheet.set_font_size("A1", kTitleFontSize);
  sheet.set_horizontal_alignment("A1", sheet::HAlign::Center);
  sheet.write_across({1, 0}, {"班级", "姓名", "时间", "得分"});
  sheet.set_horizontal_alignment("A2:D2", sheet::HAlign::Center);
  sheet.set_row_height("A1:A2", kTemplateTitleRowHeight);
  // The copy keeps the template's margins and centring; it prints on one page as well.
  fit_to_one_page_wide(sheet);
  return sheet;
}

BuiltWorkbook build_template_workbook(const TemplateType& type, const Options& options,
                                      problems::Random& random,
                                      const std::filesystem::path& template_file) {
  std::optional<sheet::Workbook> workbook = open_template(template_file);
  if (!workbook) return {sheet::Workbook(), {}, missing_template(type)};
  if (!workbook->find_sheet(kTemplateSheet)) {
    return {sheet::Workbook(), {}, no_template_sheet(type)};
  }
  std::vector<std::vector<std::string>> pages;
  for (int page = 1; page <= options.pages; ++page) {
    pages.push_back(problems::grade1::draw_template_questions(type, random));
  }
  BuiltWorkbook built{
      std::move(*workbook), std::string(type.title) + std::to_string(kTemplateProblems) + "题", {}};
  for (std::size_t i = 0; i < pages.size(); ++i) {
    write_template_page(built.workbook, static_cast<int>(i) + 1, type, pages[i], options);
  }
  return built;
}

BuiltWorkbook build_template_workbook(const TemplateType& type, const Options& options,
                                      problems::Random& random) {
  const QString file = platform::asset(QString::fromUtf8(
      type.template_file.data(), static_cast<qsizetype>(type.template_file.size())));
  return build_template_workbook(type, options, random, to_fs_path(file));
}

bool run_template_generator(const TemplateType& type, const Options& options,
                            problems::Random& random, WriterHost& host) {
  BuiltWorkbook built;
  try {
    built = build_template_workbook(type, options, random);
  } catch (const sheet::Error& e) {
    host.show_error(QString::fromUtf8(e.what()));
    return false;
  }
  return finish_built_workbook(built, options, host);
}

}  // namespace xingya::worksheet
