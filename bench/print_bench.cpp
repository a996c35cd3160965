// 开 始 打 印 of the program's own long mixed workbooks: the first N mixed-sheet variants, 100
// problems each, five pages with answers, on the four-column sheet (pages crowded with cells) or
// with 竖式转换 (many light pages), printed to a PDF file through Qt as the default printer
// would print them. Besides the time it reports the pages printed and how long reading the
// workbook and counting its pages alone takes (read_ms), e.g.
//   XINGYA_ASSET_DIR=build/系统文件 build/bench/print_bench
// and of the hostile workbooks of tests/fixtures.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "platform/printers.h"
#include "problems/common/registry.h"
#include "quiet_host.h"
#include "spreadsheet/workbook.h"
#include "spreadsheet/xlsx_reader.h"
#include "worksheet/mixed_sheet.h"
#include "worksheet/output_files.h"
#include "worksheet/print.h"
#include "worksheet/print_layout.h"

namespace {

using namespace xingya;

// The default printer as Qt drives it, writing into a PDF file.
class PdfPrinters : public platform::Printers {
 public:
  explicit PdfPrinters(QString file) : file_(std::move(file)) {}
  std::optional<QStringList> list() override { return QStringList{"PDF"}; }
  std::optional<QString> default_printer() override { return QStringLiteral("PDF"); }
  bool set_default(const QString&, QString*) override { return true; }
  bool print(const QString& job_name, const platform::PagePainter& pages, QString*) override {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file_);
    printer.setDocName(job_name);
    printer.setFullPage(true);
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const bool drawn = pages(printer, painter);
    return painter.end() && drawn;
  }

 private:
  QString file_;
};

class Host : public bench::QuietHost {
 public:
  void append_status(const QString& line) override { last = line; }
  QString last;
};

std::vector<std::string> first_variants(std::size_t count, Options& options) {
  std::vector<std::string> list;
  for (const problems::TypeEntry& entry : problems::registry().entries()) {
    const std::string name = problems::variant_name(entry, TextMode::Plain);
    if (name.empty()) continue;
    list.push_back(name);
    for (const auto& rule : entry.ranges) options.ranges[rule.key] = rule.preset;
    if (list.size() == count) break;
  }
  return list;
}

void BM_PrintLongMixedWorkbook(benchmark::State& state) {
  QTemporaryDir out;
  qputenv("XINGYA_OUTPUT_DIR", out.path().toUtf8());
  Options options;
  options.pages = 5;
  options.answers = true;
  options.shushi = state.range(1) != 0;
  options.per_type_count = 100;
  options.mute = true;
  options.print_preview = true;
  const std::vector<std::string> list = first_variants(state.range(0), options);
  problems::Random random(1);
  const worksheet::MixedSave run = worksheet::save_mixed_workbook(list, options, random);
  if (!run.saved.ok()) {
    state.SkipWithError(run.saved.error.toStdString().c_str());
    return;
  }
  const QString target = run.saved.path;

  QElapsedTimer reading;
  reading.start();
  long long pages = 0;
  sheet::XlsxSheetReader reader(worksheet::to_fs_path(target));
  for (std::size_t i = 0; i < reader.sheet_count(); ++i)
    pages += worksheet::page_count(reader.read_sheet(i).sheet(0));
  const double read_ms = static_cast<double>(reading.elapsed());

  PdfPrinters printers(out.filePath("printed.pdf"));
  Host host;
  for (auto _ : state) {
    worksheet::daying(target, host, printers);
    if (!host.last.startsWith(QStringLiteral("文件打印中"))) {
      state.SkipWithError(host.last.toStdString().c_str());
      return;
    }
  }
  state.counters["pages"] = static_cast<double>(pages);
  state.counters["read_ms"] = read_ms;
}
BENCHMARK(BM_PrintLongMixedWorkbook)
    ->ArgNames({"variants", "shushi"})
    ->Args({40, 0})
    ->Args({8, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// 开 始 打 印 of the hostile workbooks the tests keep: each is refused (or printed) in a moment
// and with little memory, however much it claims. Reports the status line's end.
void BM_PrintHostileWorkbook(benchmark::State& state, const char* name) {
  QTemporaryDir out;
  PdfPrinters printers(out.filePath("printed.pdf"));
  Host host;
  const QString file = QStringLiteral(XINGYA_FIXTURE_DIR "/") + QString::fromUtf8(name);
  for (auto _ : state) worksheet::daying(file, host, printers);
  state.SetLabel(host.last.right(12).toStdString());
}
BENCHMARK_CAPTURE(BM_PrintHostileWorkbook, long_strings, "long_strings_on_many_sheets.xlsx")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PrintHostileWorkbook, far_corners, "far_corners_on_many_sheets.xlsx")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PrintHostileWorkbook, one_long_string, "one_long_string_in_many_cells.xlsx")
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
