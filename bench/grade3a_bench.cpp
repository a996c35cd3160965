#include <benchmark/benchmark.h>

#include "problems/common/registry.h"

namespace {

using namespace xingya::problems;

// The 三年级上册 types that reject most draws, at their largest run: 100 sheets of 100 pairs.
void BM_Grade3aHundredPages(benchmark::State& state, const char* id) {
  const TypeEntry& entry = *registry().find(id);
  xingya::Options options;
  options.pages = 100;
  Random random(1);
  for (auto _ : state) {
    PagesOutcome run = draw_pages(entry, options, random);
    benchmark::DoNotOptimize(run.pages.data());
  }
  state.SetItemsProcessed(state.iterations() * 100 * 100);
}
BENCHMARK_CAPTURE(BM_Grade3aHundredPages, no_carry_3_digit, "chenfa_3_x_1_bujinwei")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Grade3aHundredPages, chained_division_2_digit,
                  "chufa_2_chu_1_chu_1_lianchu_zhengchu")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Grade3aHundredPages, zero_in_quotient,
                  "shang_middle_have_0_or_end_have_0_zhengchu")
    ->Unit(benchmark::kMillisecond);

}  // namespace
