#pragma once

#include <benchmark/benchmark.h>

#include "problems/common/registry.h"

namespace xingya::bench {

// A type's largest single-type run, 100 sheets of 100 problem pairs, its range values at their
// presets or its (last) bound at `typed`.
inline void hundred_pages(benchmark::State& state, const char* id, const char* typed = nullptr) {
  const problems::TypeEntry& entry = *problems::registry().find(id);
  Options options;
  options.pages = 100;
  for (const auto& rule : entry.ranges) options.ranges[rule.key] = rule.preset;
  if (typed) options.ranges[entry.ranges.back().key] = typed;
  problems::Random random(1);
  for (auto _ : state) {
    problems::PagesOutcome run = problems::draw_pages(entry, options, random);
    benchmark::DoNotOptimize(run.pages.data());
  }
  state.SetItemsProcessed(state.iterations() * 100 * 100);
}

}  // namespace xingya::bench
