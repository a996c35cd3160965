// The preview of a long mixed sheet: every mixed-sheet variant in the list with 100 problems
// each, one sheet with 竖式转换, run as the assembler runs it (drawn, written, previewed or not,
// saved), with and without 打印预览. Run each alone to compare memory, with the asset folder
// that holds the placeholder picture, e.g.
//   XINGYA_ASSET_DIR=build/系统文件 build/bench/preview_bench --benchmark_filter=without_preview
//   XINGYA_ASSET_DIR=build/系统文件 build/bench/preview_bench --benchmark_filter=with_preview
// peak_mb is the whole process's peak resident memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "problems/common/registry.h"
#include "quiet_host.h"
#include "worksheet/mixed_sheet.h"

namespace {

using namespace xingya;

std::vector<std::string> every_variant() {
  std::vector<std::string> list;
  for (const problems::TypeEntry& entry : problems::registry().entries()) {
    const std::string name = problems::variant_name(entry, TextMode::Plain);
    if (!name.empty()) list.push_back(name);
  }
  return list;
}

Options long_list_options(bool preview) {
  Options options;
  options.pages = 1;
  options.per_type_count = 100;
  options.shushi = true;
  options.mute = true;
  options.print_preview = preview;
  for (const problems::TypeEntry& entry : problems::registry().entries())
    for (const auto& rule : entry.ranges) options.ranges[rule.key] = rule.preset;
  return options;
}

double peak_megabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

void long_mixed_list(benchmark::State& state, bool preview) {
  QTemporaryDir output;
  qputenv("XINGYA_OUTPUT_DIR", output.path().toUtf8());
  const std::vector<std::string> list = every_variant();
  const Options options = long_list_options(preview);
  problems::Random random(1);
  bench::QuietHost window;
  for (auto _ : state) {
    if (!worksheet::run_mixed_sheets(list, options, random, window)) {
      state.SkipWithError(window.error.toStdString().c_str());
      break;
    }
  }
  state.counters["variants"] = static_cast<double>(list.size());
  state.counters["picture_height"] = window.shown.height();
  state.counters["peak_mb"] = peak_megabytes();
}
BENCHMARK_CAPTURE(long_mixed_list, without_preview, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(long_mixed_list, with_preview, true)->Unit(benchmark::kMillisecond);

}  // namespace

// The preview draws text: it needs the application's fonts.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
