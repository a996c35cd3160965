/*
 * Ends a writer action in two halves: finish_workbook drops the default sheet and selects the last
 * one, then passes an .xlsx-writing closure to save_with_picture, whose SavedWorkbook show_saved
 * puts on the window. save_with_picture calls no WriterHost, so a writer can run it away from the
 * window, and failures travel as text in SavedWorkbook::error instead of as exceptions. show_saved
 * changes the window only when that text is empty.
 */
#include "worksheet/finish.h"

#include <exception>
#include <new>

#include "platform/desktop.h"
#include "platform/paths.h"
#include "spreadsheet/error.h"
#include "spreadsheet/xlsx_writer.h"
#include "worksheet/output_files.h"
#include "worksheet/preview.h"

namespace xingya::worksheet {

namespace {

const QString kPlaceholder = QStringLiteral("print_preview.png");
const QString kPageCue = QStringLiteral("page_2.wav");

// The selected sheet drawn and scaled to the preview width. An empty sheet has nothing to
// draw and shows the placeholder instead.
QImage preview_or_placeholder(const sheet::Sheet& sheet, bool preview) {
  if (preview) {
    const QImage picture = sheet_preview(sheet);
    if (!picture.isNull()) return picture;
  }
  return QImage(platform::asset(kPlaceholder));
}

bool select_first_page(sheet::Workbook& workbook, WriterHost& host) {
  try {
    // A sheet::Error from the deletion or the selection stops the finish here, before any picture
    // or file is made.
    workbook.delete_sheet("sheet1");
    workbook.select_sheet(workbook.last_sheet().name());
    return true;
  } catch (const sheet::Error& e) {
    host.show_error(QStringLiteral("工作簿未能完成：") + QString::fromUtf8(e.what()));
    return false;
  }
}

}  // namespace

QString failure_text(const std::exception& failure) {
  // The text of bad_alloc::what() is left to the library, so running out of memory gets fixed
  // words.
  if (dynamic_cast<const std::bad_alloc*>(&failure)) return QStringLiteral("内存不足");
  return QString::fromUtf8(failure.what());
}

SavedWorkbook save_with_picture(const sheet::Sheet& selected, const QString& file_name,
                                const Options& options, const SaveTo& save) {
  SavedWorkbook out;
  out.picture = preview_or_placeholder(selected, options.print_preview);
  // Null only when the placeholder itself failed to load, since a missing preview falls back to
  // it.
  if (out.picture.isNull()) {
    out.error = QStringLiteral("无法载入图片 ") + platform::asset(kPlaceholder);
    return out;
  }
  out.path = output_path(file_name);
  try {
    save(sheet::workbook_file(to_fs_path(out.path)));
  } catch (const std::exception& e) {
    // out.path stays set, but the error makes ok() false.
    out.error = save_failed_text(failure_text(e));
  }
  return out;
}

bool show_saved(const SavedWorkbook& saved, const Options& options, WriterHost& host) {
  if (!saved.ok()) {
    host.show_error(saved.error);
    return false;
  }
  // The panes change only once the file exists, so a failed save leaves the window as it was.
  host.show_picture(saved.picture);
  host.show_status(saved_status_line(saved.path));
  host.set_print_target(saved.path);

  if (options.show_excel) {
    const QString file = saved.path + QStringLiteral(".xlsx");
    // A file the desktop cannot open only adds a status note; the save still counts.
    if (!host.desktop().open_file(file))
      host.append_status(QStringLiteral("未能用表格程序打开文件 ") + file);
  }
  if (!options.mute) host.play_cue(kPageCue);
  return true;
}

bool finish_workbook(sheet::Workbook& workbook, const QString& file_name, const Options& options,
                     WriterHost& host) {
  if (!select_first_page(workbook, host)) return false;
  const SaveTo save = [&](const std::filesystem::path& file) { sheet::write_xlsx(workbook, file); };
  return show_saved(save_with_picture(workbook.active_sheet(), file_name, options, save), options,
                    host);
}

}  // namespace xingya::worksheet
