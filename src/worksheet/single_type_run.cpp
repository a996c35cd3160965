/*
 * Builds one problem type's workbook and finishes it. build_single_type starts the sheet kind's
 * workbook, checks the range values, names the file, draws every page and only then writes the
 * pages. finish_built_workbook either shows the stored refusal or hands the workbook to
 * finish_workbook. run_single_type chains the two and turns a sheet::Error thrown while writing
 * into an error box. A refusal travels in the third member of BuiltWorkbook, beside an empty
 * workbook.
 */
#include "worksheet/single_type_run.h"

#include <QString>

#include "problems/common/frames.h"
#include "spreadsheet/error.h"
#include "worksheet/finish.h"
#include "worksheet/output_files.h"

namespace xingya::worksheet {

BuiltWorkbook build_single_type(const problems::TypeEntry& entry, const Options& options,
                                problems::Random& random) {
  const SheetKind kind = sheet_kind(entry.layout);
  // Without a page writer there is nothing to build; run_single_type tests the same case first and
  // reports it as a status line rather than an error.
  if (!kind.write_page) return {sheet::Workbook(), {}, kNotProvided};
  BuiltWorkbook built = kind.start(entry);
  if (!built.ok()) return built;
  if (std::string error = problems::check_ranges(entry, options); !error.empty()) {
    return {sheet::Workbook(), {}, error};
  }

  // Every page of one run has the same options, so the same title.
  const std::string title = entry.title(options);
  // For example, a standard kind with tishu 50 names the file title + "50题"; any other kind uses
  // its entry's per_page count.
  const std::size_t count =
      kind.trims_to_fifty ? static_cast<std::size_t>(options.tishu()) : entry.per_page;
  const std::string stem = entry.file_stem ? entry.file_stem(options) : title;
  built.file_name = stem + std::to_string(count) + "题";
  if (kind.file_suffix) built.file_name += kind.file_suffix(options);
  // A range value with many blanks or leading zeros makes a title no file name can hold.
  if (const QString error = file_name_length_error(QString::fromStdString(built.file_name));
      !error.isEmpty()) {
    return {sheet::Workbook(), {}, error.toStdString()};
  }

  // All pages are drawn before any is written, so a failed draw returns its error with no page
  // written.
  const problems::PagesOutcome drawn = problems::draw_pages(entry, options, random);
  if (!drawn.ok()) return {sheet::Workbook(), {}, drawn.error};
  int number = 1;
  // Page numbers start at 1 in drawn order and become the sheet names' numbers.
  for (const auto& pairs : drawn.pages) {
    kind.write_page(built.workbook, {entry, title, pairs, number++}, options);
  }
  return built;
}

bool finish_built_workbook(BuiltWorkbook& built, const Options& options, WriterHost& host) {
  if (!built.ok()) {
    host.show_error(QString::fromStdString(built.error));
    return false;
  }
  return finish_workbook(built.workbook, QString::fromStdString(built.file_name), options, host);
}

bool run_single_type(const problems::TypeEntry& entry, const Options& options,
                     problems::Random& random, WriterHost& host) {
  if (!sheet_kind(entry.layout).write_page) {
    host.show_status(QString::fromUtf8(kNotProvided));
    return false;
  }
  BuiltWorkbook built;
  // Only sheet::Error is caught here; any other exception passes to the caller.
  try {
    built = build_single_type(entry, options, random);
  } catch (const sheet::Error& error) {
    host.show_error(QString::fromUtf8(error.what()));
    return false;
  }
  return finish_built_workbook(built, options, host);
}

}  // namespace xingya::worksheet
