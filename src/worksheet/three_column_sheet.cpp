#include "worksheet/three_column_sheet.h"

#include <QString>
#include <utility>

#include "problems/common/range_value.h"
#include "problems/grade1/number_patterns.h"
#include "problems/grade1/ordering.h"
#include "spreadsheet/error.h"
#include "worksheet/column_split.h"
#include "worksheet/finish.h"
#include "worksheet/sheet_format.h"
#include "worksheet/standard_sheet.h"
#include "worksheet/writer_host.h"

namespace xingya::worksheet {

using problems::answers_of;
using problems::questions_of;
namespace {

constexpr int kColumns = 3;
constexpr int kFirstItemRow = 2;  // row 3

using Pages = std::vector<std::vector<problems::ProblemPair>>;

// Every page is drawn before the workbook is touched.
template <class DrawPage>
Pages draw_pages(const Options& options, DrawPage draw_page) {
  Pages pages;
  for (int page = 1; page <= options.pages; ++page) pages.push_back(draw_page());
  return pages;
}

BuiltWorkbook write_pages(const Pages& pages, const std::string& title, std::size_t per_page,
                          const Options& options, ThreeColumnForm form) {
  BuiltWorkbook built{new_workbook(), title + std::to_string(per_page) + "题", {}};
  for (std::size_t i = 0; i < pages.size(); ++i) {
    write_three_column_page(built.workbook, static_cast<int>(i) + 1, title, pages[i], options,
                            form);
  }
  return built;
}

// A spreadsheet step that fails while writing ends the action with its message.
template <class Build>
bool build_and_finish(Build build, const Options& options, WriterHost& host) {
  BuiltWorkbook built;
  try {
    built = build();
  } catch (const sheet::Error& e) {
    host.show_error(QString::fromUtf8(e.what()));
    return false;
  }
  return finish_built_workbook(built, options, host);
}

}  // namespace

sheet::Sheet& write_three_column_sheet(sheet::Workbook& workbook, const std::string& name,
                                       const std::string& title, std::string_view header,
                                       const std::vector<std::string>& lines,
                                       const Options& options, ThreeColumnForm form) {
  sheet::Sheet& sheet = workbook.add_sheet(name);
  sheet.set_column_width("A:C", kThreeColumnWidth);
  write_columns(sheet, kFirstItemRow, split_columns(lines, kColumns));
  if (const auto block = sheet.used_range()) {
    apply_font_choice(sheet, *block, options.font_size);
    if (options.borders) apply_hairline_borders(sheet, *block);
    if (form == ThreeColumnForm::Ordering) sheet.set_row_height(*block, kOrderingItemRowHeight);
  }
  try_merge(sheet, "A1:C1");
  sheet.set_value({0, 0}, title);
  sheet.set_font_size("A1", kTitleFontSize);
  sheet.set_horizontal_alignment("A1", sheet::HAlign::Center);
  try_merge(sheet, "A2:C2");
  sheet.set_value({1, 0}, std::string(header));
  sheet.set_horizontal_alignment("A2", sheet::HAlign::Center);
  const sheet::Range rows = form == ThreeColumnForm::Plain ? *sheet.used_range() : "A1:A2";
  sheet.set_row_height(rows, kThreeColumnRowHeight);
  fit_to_one_page_wide(sheet);
  return sheet;
}

void write_three_column_page(sheet::Workbook& workbook, int page, const std::string& title,
                             const std::vector<problems::ProblemPair>& items,
                             const Options& options, ThreeColumnForm form) {
  write_three_column_sheet(workbook, question_sheet_name(page), title, kThreeColumnHeader,
                           questions_of(items), options, form);
  if (!options.answers) return;
  write_three_column_sheet(workbook, answer_sheet_name(page), title, kThreeColumnAnswerHeader,
                           answers_of(items), options, form);
}

BuiltWorkbook build_anguilvtianshuzi(const Options& options, problems::Random& random) {
  using namespace problems::grade1;
  const Pages pages =
      draw_pages(options, [&] { return draw_number_patterns(kNumberPatternItems, random); });
  return write_pages(pages, std::string(kNumberPatternTitle), kNumberPatternItems, options,
                     ThreeColumnForm::Plain);
}

BuiltWorkbook build_andaxiaopailie(const Options& options, problems::Random& random) {
  using namespace problems::grade1;
  const auto range = read_ordering_range(options);
  if (!range) return {new_workbook(), {}, std::string(problems::kInputError)};
  const Pages pages =
      draw_pages(options, [&] { return draw_ordering(*range, kOrderingItems, random); });
  return write_pages(pages, std::string(kOrderingTitle), kOrderingItems, options,
                     ThreeColumnForm::Ordering);
}

bool finish_built_workbook(BuiltWorkbook& built, const Options& options, WriterHost& host) {
  if (!built.ok()) {
    host.show_error(QString::fromStdString(built.error));
    return false;
  }
  return finish_workbook(built.workbook, QString::fromStdString(built.file_name), options, host);
}

bool run_anguilvtianshuzi(const Options& options, problems::Random& random, WriterHost& host) {
  return build_and_finish([&] { return build_anguilvtianshuzi(options, random); }, options, host);
}

bool run_andaxiaopailie(const Options& options, problems::Random& random, WriterHost& host) {
  return build_and_finish([&] { return build_andaxiaopailie(options, random); }, options, host);
}

}  // namespace xingya::worksheet
