#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

#include "problems/common/registry.h"
#include "problems/supplementary/twenty_four.h"
#include "worksheet/single_type_run.h"

namespace {

using namespace xingya::problems;

// One page of 算24点: near its end most draws repeat a sum already on the page and are thrown
// away before any search; the searches left are those of sets with a free sum.
void BM_TwentyFourPage(benchmark::State& state) {
  const TypeEntry& entry = *registry().find("suan_24dian");
  const xingya::Options options;
  Random random(1);
  for (auto _ : state) {
    DrawOutcome page = draw_page(entry, options, random);
    benchmark::DoNotOptimize(page.pairs.data());
  }
  state.SetItemsProcessed(state.iterations() * 24);
}
BENCHMARK(BM_TwentyFourPage)->Unit(benchmark::kMillisecond);

// The whole search of a draw without a solution: all 7,488 candidates.
void BM_TwentyFourUnsolvableDraw(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(supplementary::first_solution({3, 3, 8, 8}));
  }
}
BENCHMARK(BM_TwentyFourUnsolvableDraw)->Unit(benchmark::kMicrosecond);

// A whole single-type run of 100 pages without the window: drawn, written on the type's own
// sheet and saved. 算24点 against a standard type, 10以内-加法减法混合.
void hundred_page_run(benchmark::State& state, const char* id) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("xingya-24-bench-" + std::to_string(std::random_device()()));
  std::filesystem::create_directories(dir);
  const TypeEntry& entry = *registry().find(id);
  xingya::Options options;
  options.pages = 100;
  for (const auto& rule : entry.ranges) options.ranges[rule.key] = rule.preset;
  Random random(1);
  for (auto _ : state) {
    xingya::worksheet::BuiltWorkbook built =
        xingya::worksheet::build_single_type(entry, options, random);
    if (!built.ok()) throw std::runtime_error(built.error);
    built.workbook.delete_sheet("sheet1");
    built.workbook.save(dir / built.file_name);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK_CAPTURE(hundred_page_run, twenty_four, "suan_24dian")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(hundred_page_run, standard_within10_mixed, "in10_jia_and_jian")
    ->Unit(benchmark::kMillisecond);

}  // namespace
