#pragma once

#include <QString>

#include "problems/common/options.h"
#include "spreadsheet/workbook.h"
#include "worksheet/writer_host.h"

namespace xingya::worksheet {

// Ends a writer action, in this order: deletes the default sheet "sheet1", selects the last
// sheet, makes its preview (打印预览) or loads the placeholder picture, saves the workbook under
// output_path(file_name), and only then shows the picture, writes the status line and sets the
// print target; with 显示Excel it opens the saved file in the desktop's program for .xlsx
// files; unless 静音 it plays the page cue. A failing step ends the action there with an
// "错误提示" message, leaving both panes and the print target as they were. True when the
// workbook was saved.
bool finish_workbook(sheet::Workbook& workbook, const QString& file_name, const Options& options,
                     WriterHost& host);

}  // namespace xingya::worksheet
