#pragma once

#include <string>
#include <vector>

#include "problems/common/options.h"
#include "problems/common/problem_pair.h"
#include "problems/common/type_entry.h"
#include "spreadsheet/workbook.h"

namespace xingya::worksheet {

// A drawn and written workbook, not yet finished: the default sheet "Sheet1" (or a template's
// sheet) is still in it, to be deleted by the finish.
struct BuiltWorkbook {
  sheet::Workbook workbook;
  std::string file_name;  // title + items per page + "题", as typed: the finish makes it safe
  std::string error;      // the "错误提示" text of a refused run; then nothing was written

  bool ok() const { return error.empty(); }
};

// One drawn page of a single-type run, as its page writer gets it.
struct Page {
  const problems::TypeEntry& entry;
  const std::string& title;
  const std::vector<problems::ProblemPair>& pairs;
  int number = 1;  // its sheets are "口算<number>" and "口算<number>_答案"
};

// Writes one page: its question sheet and, with 答案 (for a kind that has answers), its answer
// sheet, each added before the active sheet. Throws sheet::Error when the spreadsheet refuses
// a step.
using PageWriter = void (*)(sheet::Workbook& workbook, const Page& page, const Options& options);

// The workbook a run's pages go into, or the error text that refuses the run before anything
// is drawn.
using StartWorkbook = BuiltWorkbook (*)(const problems::TypeEntry& entry);

// A new workbook holding only its default sheet.
BuiltWorkbook start_new_workbook(const problems::TypeEntry& entry);

// What the single-type run needs of a sheet kind.
struct SheetKind {
  PageWriter write_page = nullptr;  // nullptr: the kind has no writer yet
  // "50 题" cuts this kind's page to 50, so the file name and status line say `tishu`; every
  // other kind says the entry's per_page whatever "50 题" says.
  bool trims_to_fifty = false;
  StartWorkbook start = start_new_workbook;
};

// The one place a sheet kind meets its page writer. A family that brings a new kind writes
// its page writer and fills in the kind's line here.
SheetKind sheet_kind(problems::SheetLayout layout);

}  // namespace xingya::worksheet
