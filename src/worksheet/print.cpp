#include "worksheet/print.h"

#include <QFileInfo>
#include <QPainter>
#include <memory>
#include <optional>

#include "spreadsheet/error.h"
#include "spreadsheet/workbook.h"
#include "spreadsheet/xlsx_reader.h"
#include "worksheet/output_files.h"
#include "worksheet/print_layout.h"

namespace xingya::worksheet {

namespace {

QString print_failed(const sheet::Error& e) {
  return QStringLiteral("打印失败：") + QString::fromUtf8(e.what());
}

// What the saved workbook prints, read one sheet at a time: a long workbook is never held whole.
struct PrintPlan {
  std::unique_ptr<sheet::XlsxSheetReader> reader;
  long long pages = 0;
  long long filled = 0;
};

std::optional<PrintPlan> plan_print(const QString& path, WriterHost& host) {
  try {
    PrintPlan plan{std::make_unique<sheet::XlsxSheetReader>(to_fs_path(path))};
    for (std::size_t i = 0; i < plan.reader->sheet_count(); ++i) {
      const sheet::Workbook one = plan.reader->read_sheet(i);
      plan.pages += page_count(one.sheet(0));
      plan.filled += filled_cells(one.sheet(0));
    }
    return plan;
  } catch (const sheet::Error& e) {
    host.append_status(print_failed(e));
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

  std::optional<PrintPlan> plan = plan_print(print_target, host);
  if (!plan) return;
  if (plan->pages == 0) {
    host.append_status(QStringLiteral("打印失败：工作簿中没有可打印的内容"));
    return;
  }
  if (const long long cap = print_page_cap(plan->filled); plan->pages > cap) {
    host.append_status(
        QStringLiteral("打印失败：工作簿共%1页，超过了%2页的打印上限").arg(plan->pages).arg(cap));
    return;
  }
  if (!printers.default_printer()) {
    host.append_status(QStringLiteral("系统还未设置默认打印机！"));
    return;
  }
  QString error;
  std::optional<sheet::Error> read_error;
  const auto paint = [&](QPagedPaintDevice& device, QPainter& painter) {
    bool first_page = true;
    try {
      for (std::size_t i = 0; i < plan->reader->sheet_count(); ++i) {
        const sheet::Workbook one = plan->reader->read_sheet(i);
        if (!paint_sheet(one.sheet(0), device, painter, first_page)) return false;
      }
      return true;
    } catch (const sheet::Error& e) {
      read_error = e;
      return false;
    }
  };
  if (!printers.print(QFileInfo(print_target).fileName(), paint, &error)) {
    host.append_status(read_error ? print_failed(*read_error)
                                  : QStringLiteral("打印失败：") + error);
    return;
  }
  host.append_status(QStringLiteral("文件打印中...（每一张题目都不一样）"));
}

}  // namespace xingya::worksheet
