#pragma once

#include <QString>
#include <vector>

#include "problems/common/options.h"
#include "problems/common/problem_pair.h"
#include "worksheet/writer_host.h"

namespace xingya::worksheet {

enum class FreeSettingSave {
  Saved,
  // A sheet step was refused (a layout measure that is no number): nothing was saved.
  Refused,
  // The finish failed and said so itself.
  NotSaved,
};

// "<title><n>题", the name the free-setting workbook is saved under.
QString free_setting_file_name(const QString& title, std::size_t count);

// Writes the free-setting run's pages as standard sheets, each followed by its answer sheet when
// 答案 is ticked, and finishes the workbook as "<title><n>题", n being the problems of a page.
// `pages` is not empty.
FreeSettingSave write_free_setting_workbook(
    const std::vector<std::vector<problems::ProblemPair>>& pages, const QString& title,
    const Options& options, WriterHost& host);

}  // namespace xingya::worksheet
