// The assembler's run without the window: a mixed-sheet list of the first N mixed-sheet variants
// (every one once when N covers them all, 566), 100 problems per type, 100 pages with answers,
// drawn, laid out and saved into a temporary output folder. Besides the time it reports the
// process's peak memory (peak_rss_mb), so run one size per process, e.g.
//   XINGYA_ASSET_DIR=build/系统文件 build/bench/mixed_bench --benchmark_filter='/566/'
// The whole list writes a 100 MB workbook and takes minutes.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <set>
#include <string>
#include <vector>

#include "problems/common/registry.h"
#include "quiet_host.h"
#include "worksheet/mixed_sheet.h"

namespace {

using namespace xingya;

// Every mixed-sheet variant once, in registry order, with the range values at their presets.
std::vector<std::string> every_variant(Options& options) {
  std::vector<std::string> list;
  std::set<std::string> seen;
  for (const problems::TypeEntry& entry : problems::registry().entries()) {
    for (const TextMode mode : {TextMode::Tiankong, TextMode::SuanshiTiankong,
                                TextMode::TianYunsuanfu, TextMode::Plain}) {
      const std::string name = problems::variant_name(entry, mode);
      if (name.empty() || !seen.insert(name).second) continue;
      list.push_back(name);
      for (const auto& rule : entry.ranges) options.ranges[rule.key] = rule.preset;
    }
  }
  return list;
}

double peak_rss_mb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_MixedRun100PagesWithAnswers(benchmark::State& state) {
  QTemporaryDir out;
  qputenv("XINGYA_OUTPUT_DIR", out.path().toUtf8());
  Options options;
  options.pages = 100;
  options.answers = true;
  options.per_type_count = 100;
  options.mute = true;
  std::vector<std::string> list = every_variant(options);
  if (static_cast<std::size_t>(state.range(0)) < list.size()) list.resize(state.range(0));
  problems::Random random(1);
  for (auto _ : state) {
    bench::QuietHost host;
    if (!worksheet::run_mixed_sheets(list, options, random, host)) {
      state.SkipWithError(host.error.toStdString().c_str());
      return;
    }
  }
  state.counters["entries"] = static_cast<double>(list.size());
  state.counters["peak_rss_mb"] = peak_rss_mb();
}
BENCHMARK(BM_MixedRun100PagesWithAnswers)
    ->Arg(20)
    ->Arg(100)
    ->Arg(566)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
