#pragma once

#include "problems/common/options.h"
#include "problems/common/random.h"
#include "problems/common/type_entry.h"
#include "worksheet/writer_host.h"

namespace xingya::worksheet {

// The single-type generator of a type on the standard sheet: checks the type's range values,
// draws every page, and only then writes the workbook — each page's question sheet (trimmed to
// 50 with "50 题"), its answer sheet with "答案" when ticked — and finishes it under the title,
// `tishu` and "题". A refused range value shows "输入错误，请重新输入！" and writes nothing.
// Emptying the mixed-sheet list is the caller's first step. True when a workbook was saved.
bool run_single_type(const problems::TypeEntry& entry, const Options& options,
                     problems::Random& random, WriterHost& host);

}  // namespace xingya::worksheet
