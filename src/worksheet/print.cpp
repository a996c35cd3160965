#include "worksheet/print.h"

#include <QFileInfo>
#include <QPainter>
#include <optional>

#include "spreadsheet/error.h"
#include "spreadsheet/workbook.h"
#include "worksheet/output_files.h"
#include "worksheet/print_layout.h"

namespace xingya::worksheet {

namespace {

std::optional<sheet::Workbook> open_saved(const QString& path, WriterHost& host) {
  try {
    return sheet::Workbook::open(to_fs_path(path));
  } catch (const sheet::Error& e) {
    host.append_status(QStringLiteral("打印失败：") + QString::fromUtf8(e.what()));
    return std::nullopt;
  }
}

}  // namespace

void daying(const QString& print_target, WriterHost& host, platform::Printers& printers) {
  if (print_target.isEmpty()) {
    host.show_status(
        QStringLiteral("请先点击普通题型按钮，超级出题按钮，自由出题按钮中的任意一个，"
                       "待文件生成后再点打印按钮!!!"));
    host.play_cue(QStringLiteral("warning.wav"));
    return;
  }
  host.show_status(saved_status_line(print_target));

  const std::optional<sheet::Workbook> workbook = open_saved(print_target, host);
  if (!workbook) return;
  const long long pages = page_count(*workbook);
  if (pages == 0) {
    host.append_status(QStringLiteral("打印失败：工作簿中没有可打印的内容"));
    return;
  }
  if (const long long cap = print_page_cap(*workbook); pages > cap) {
    host.append_status(
        QStringLiteral("打印失败：工作簿共%1页，超过了%2页的打印上限").arg(pages).arg(cap));
    return;
  }
  if (!printers.default_printer()) {
    host.append_status(QStringLiteral("系统还未设置默认打印机！"));
    return;
  }
  QString error;
  const auto paint = [&](QPagedPaintDevice& device, QPainter& painter) {
    return paint_workbook(*workbook, device, painter);
  };
  if (!printers.print(QFileInfo(print_target).fileName(), paint, &error)) {
    host.append_status(QStringLiteral("打印失败：") + error);
    return;
  }
  host.append_status(QStringLiteral("文件打印中...（每一张题目都不一样）"));
}

}  // namespace xingya::worksheet
