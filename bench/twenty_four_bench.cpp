#include <benchmark/benchmark.h>

#include "problems/common/registry.h"
#include "problems/supplementary/twenty_four.h"

namespace {

using namespace xingya::problems;

// One page of 算24点: near its end most draws repeat a sum already on the page, so the page
// costs many full searches; it should stay well under a second.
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

}  // namespace
