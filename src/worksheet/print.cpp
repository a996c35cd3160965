#include "worksheet/print.h"

#include <QFileInfo>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "spreadsheet/error.h"
#include "spreadsheet/workbook.h"
#include "spreadsheet/xlsx_reader.h"
#include "worksheet/finish.h"
#include "worksheet/output_files.h"
#include "worksheet/print_layout.h"

namespace xingya::worksheet {

namespace {

const QString kStopped = QStringLiteral("打印已停止...");

// A print stopped before its end says how many of its pages went to the printer.
QString print_stopped_line(long long sent, long long pages) {
  return kStopped + QStringLiteral("（已发送%1页，共%2页）").arg(sent).arg(pages);
}

QString print_failed(const std::exception& failure) {
  return QStringLiteral("打印失败：") + failure_text(failure);
}

// Sheets read while counting the pages are kept for printing up to this many cells and bytes,
// so the program's own workbooks are read once; the rest of a larger one is read again when its
// turn comes, so a long workbook is never held whole.
constexpr std::size_t kKeptCells = 250'000;
constexpr std::size_t kKeptBytes = 64u << 20;

// Columns and rows laid out to count the pages of all the sheets together: each costs a step
// of the count and a place in the sheet's geometry. The program's longest workbook (every mixed
// variant at 100 problems, 100 pages with answers) lays out some three million; a sheet whose
// cells lie far apart lays out a million alone.
constexpr std::size_t kMaxLaidOutLines = 8'000'000;

// About what a sheet takes in memory: its texts and a node of bookkeeping per cell, width,
// height and merge.
std::size_t held_bytes(const sheet::Sheet& sheet) {
  constexpr std::size_t kNodeBytes = 200;
  std::size_t bytes = (sheet.cells().size() + sheet.column_widths().size() +
                       sheet.row_heights().size() + sheet.merges().size()) *
                      kNodeBytes;
  for (const auto& [ref, cell] : sheet.cells())
    bytes += cell.value.capacity() + cell.style.font_name.capacity();
  return bytes;
}

// What the saved workbook prints, read one sheet at a time.
class PrintPlan {
 public:
  explicit PrintPlan(const QString& path)
      : reader_(std::make_unique<sheet::XlsxSheetReader>(to_fs_path(path))) {}

  // Reads every sheet and counts its pages and filled cells; false when asked to stop first.
  // Sheets that together lay out too many columns and rows are refused as the reader refuses a
  // workbook too large, before their pages are counted.
  bool read(const problems::Progress& progress) {
    kept_.resize(reader_->sheet_count());
    std::size_t laid_out = 0;
    for (std::size_t i = 0; i < kept_.size(); ++i) {
      if (progress.stop_requested()) return false;
      sheet::Workbook one = reader_->read_sheet(i);
      const sheet::Sheet& sheet = one.sheet(0);
      if (const auto block = print_block(sheet)) {
        laid_out += static_cast<std::size_t>(block->rows()) + block->cols();
        if (laid_out > kMaxLaidOutLines) reader_->refuse_as_too_large();
      }
      pages_ += page_count(sheet);
      filled_ += filled_cells(sheet);
      const std::size_t cells = sheet.cells().size();
      const std::size_t bytes = held_bytes(sheet);
      if (kept_cells_ + cells <= kKeptCells && kept_bytes_ + bytes <= kKeptBytes) {
        kept_cells_ += cells;
        kept_bytes_ += bytes;
        kept_[i].emplace(std::move(one));
      }
    }
    return true;
  }

  std::size_t sheet_count() const { return kept_.size(); }
  long long pages() const { return pages_; }
  long long filled() const { return filled_; }

  // The sheet at that place, alone in a workbook of its own; a kept one is handed over.
  sheet::Workbook take_sheet(std::size_t index) {
    if (!kept_[index]) return reader_->read_sheet(index);
    sheet::Workbook one = std::move(*kept_[index]);
    kept_[index].reset();
    return one;
  }

 private:
  std::unique_ptr<sheet::XlsxSheetReader> reader_;
  std::vector<std::optional<sheet::Workbook>> kept_;
  std::size_t kept_cells_ = 0;
  std::size_t kept_bytes_ = 0;
  long long pages_ = 0;
  long long filled_ = 0;
};

// Sends the planned pages to the default printer, counting each; returns the status line.
QString send_pages(const QString& path, PrintPlan& plan, platform::Printers& printers,
                   problems::Progress& progress) {
  std::optional<QString> read_error;
  const auto paint = [&](QPagedPaintDevice& device, QPainter& painter) {
    bool first_page = true;
    try {
      for (std::size_t i = 0; i < plan.sheet_count(); ++i) {
        if (progress.stop_requested()) break;
        const sheet::Workbook one = plan.take_sheet(i);
        if (!paint_sheet(one.sheet(0), device, painter, first_page, &progress)) return false;
      }
    } catch (const sheet::Error& e) {
      read_error = print_failed(e);
      return false;
    }
    // Stopped before its first page the job is dropped, rather than sent as one blank page.
    return !first_page;
  };
  QString error;
  const bool printed = printers.print(QFileInfo(path).fileName(), paint, &error);
  const long long sent = progress.done();
  if (read_error) return *read_error;
  if (sent < plan.pages() && progress.stop_requested()) {
    return print_stopped_line(printed ? sent : 0, plan.pages());
  }
  if (!printed) return QStringLiteral("打印失败：") + error;
  return QStringLiteral("文件打印中...（每一张题目都不一样）");
}

// Everything after the status line's first line: reads and checks the workbook, then prints.
QString print_job(const QString& path, platform::Printers& printers, problems::Progress& progress) {
  std::optional<PrintPlan> plan;
  try {
    plan.emplace(path);
    if (!plan->read(progress)) return kStopped;
  } catch (const sheet::Error& e) {
    return print_failed(e);
  }
  if (plan->pages() == 0) return QStringLiteral("打印失败：工作簿中没有可打印的内容");
  if (const long long cap = print_page_cap(plan->filled()); plan->pages() > cap) {
    return QStringLiteral("打印失败：工作簿共%1页，超过了%2页的打印上限")
        .arg(plan->pages())
        .arg(cap);
  }
  if (!printers.default_printer()) return QStringLiteral("系统还未设置默认打印机！");
  progress.set_total(static_cast<int>(std::min<long long>(plan->pages(), INT_MAX)));
  if (progress.stop_requested()) return print_stopped_line(0, plan->pages());
  return send_pages(path, *plan, printers, progress);
}

}  // namespace

void daying(const QString& print_target, WriterHost& host, platform::Printers& printers,
            const PrintJobRunner& run_job) {
  if (print_target.isEmpty()) {
    host.show_status(
        QStringLiteral("请先点击普通题型按钮，超级出题按钮，自由出题按钮中的任意一个，"
                       "待文件生成后再点打印按钮!!!"));
    host.play_cue(QStringLiteral("warning.wav"));
    return;
  }
  host.show_status(saved_status_line(print_target));

  problems::Progress progress;
  QString line;
  const auto job = [&] {
    // The job may run on a thread of its own, where an escaping exception ends the program.
    try {
      line = print_job(print_target, printers, progress);
    } catch (const std::exception& e) {
      line = print_failed(e);
    }
  };
  if (run_job) {
    run_job(progress, job);
  } else {
    job();
  }
  host.append_status(line);
}

}  // namespace xingya::worksheet
