#pragma once

#include <QImage>
#include <QString>
#include <exception>
#include <filesystem>
#include <functional>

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

// The two halves of the finish after the sheet is selected, for writers that save on another
// thread: the first makes the picture and saves, and touches no window; the second shows the
// outcome on the window's thread.
struct SavedWorkbook {
  QString path;    // output_path(file_name), without extension
  QImage picture;  // the preview or the placeholder
  QString error;   // the "错误提示" text when a step failed; then nothing was saved

  bool ok() const { return error.isEmpty(); }
};
using SaveTo = std::function<void(const std::filesystem::path& file)>;
// A failure's words for the status line: the workbook's own message, or what ran out.
QString failure_text(const std::exception& failure);
// Makes the picture of `selected`, then saves through `save`, given the .xlsx file to write; a
// std::exception from it is the save's failure.
SavedWorkbook save_with_picture(const sheet::Sheet& selected, const QString& file_name,
                                const Options& options, const SaveTo& save);
// The picture, status line and print target of a saved workbook, then 显示Excel and the page
// cue; or its failure in an "错误提示" box. True when it was saved.
bool show_saved(const SavedWorkbook& saved, const Options& options, WriterHost& host);

}  // namespace xingya::worksheet
