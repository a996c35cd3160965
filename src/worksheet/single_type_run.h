#pragma once

#include "problems/common/options.h"
#include "problems/common/random.h"
#include "problems/common/type_entry.h"
#include "worksheet/sheet_kinds.h"
#include "worksheet/writer_host.h"

namespace xingya::worksheet {

// The status line of a button or dialog whose type has no generator yet.
inline constexpr const char* kNotProvided = "该题型尚未提供";

// The single-type generator of a type, on the sheet kind its entry names: starts the kind's
// workbook (a template kind refuses a broken template here), checks the type's range values
// and draws every page, and only then writes each page with the kind's page writer. The file
// name is the title, the count and "题": `tishu` for the standard sheet, else the kind's items
// per page. A refusal leaves `error` set and nothing written.
BuiltWorkbook build_single_type(const problems::TypeEntry& entry, const Options& options,
                                problems::Random& random);

// Shows a refusal (or a step the spreadsheet refused while writing) in an "错误提示" box, or
// finishes the workbook: status line, print target, save, preview, cue. True when saved.
bool finish_built_workbook(BuiltWorkbook& built, const Options& options, WriterHost& host);

// Builds and finishes the type's workbook. A refused range value shows
// "输入错误，请重新输入！" and writes nothing; a kind without a page writer says kNotProvided
// in the status pane. Emptying the mixed-sheet list is the caller's first step. True when a
// workbook was saved.
bool run_single_type(const problems::TypeEntry& entry, const Options& options,
                     problems::Random& random, WriterHost& host);

}  // namespace xingya::worksheet
