#include <benchmark/benchmark.h>

#include "problems/common/registry.h"

namespace {

using namespace xingya::problems;

// The largest single-type run of 10以内-加法减法混合: 100 sheets of 100 problem pairs.
void BM_Within10MixedHundredPages(benchmark::State& state) {
  const TypeEntry& entry = *registry().find("in10_jia_and_jian");
  xingya::Options options;
  options.pages = 100;
  options.ranges["number_a_in10_jia_and_jian"] = "10";
  Random random(1);
  for (auto _ : state) {
    PagesOutcome run = draw_pages(entry, options, random);
    benchmark::DoNotOptimize(run.pages.data());
  }
  state.SetItemsProcessed(state.iterations() * 100 * 100);
}
BENCHMARK(BM_Within10MixedHundredPages)->Unit(benchmark::kMillisecond);

}  // namespace
