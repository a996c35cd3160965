#include <benchmark/benchmark.h>

#include <array>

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

// Types drawn by the shared two-number blocks, from the tightest acceptance tests to the
// loosest: 100 sheets each.
constexpr std::array<const char*, 6> kTwoNumberTypes = {
    "in20_jinweijia_and_tuiweijian",
    "in20_bujinweijia_and_butuiweijian",
    "in100_2_jiajian_1_2_jintuiwei_hunhe",
    "in50_2_jiajian_1_2_bujintuiwei_hunhe",
    "in1000_3jiajian3_hunhe",
    "in100_jia_and_jian",
};

void BM_TwoNumberHundredPages(benchmark::State& state) {
  const TypeEntry& entry = *registry().find(kTwoNumberTypes[state.range(0)]);
  state.SetLabel(entry.id);
  xingya::Options options;
  options.pages = 100;
  Random random(1);
  for (auto _ : state) {
    PagesOutcome run = draw_pages(entry, options, random);
    benchmark::DoNotOptimize(run.pages.data());
  }
  state.SetItemsProcessed(state.iterations() * 100 * 100);
}
BENCHMARK(BM_TwoNumberHundredPages)
    ->DenseRange(0, kTwoNumberTypes.size() - 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
