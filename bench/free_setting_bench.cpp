// One press of 自由出题 over 100 sheets whose result range the draws meet about once in 1,500
// tries: five operands 1..999 added, result 0..600. A sheet needs some 150,000 attempts, far
// fewer than its own, so every press draws all 100 sheets (fewest_sheets), a few million attempts.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "problems/common/random.h"
#include "problems/practice/free_setting.h"

namespace {

using namespace xingya::problems;

void BM_FreeSettingPressOfRareResults(benchmark::State& state) {
  FreeSettingInput input;
  for (auto& operand : input.operands) operand = {"1", "999"};
  input.operators = {"+", "+", "+", "+"};
  input.count = "100";
  input.result_max = "600";
  Random random(1);
  const UniformInt uniform = [&](long long lo, long long hi) {
    return static_cast<long long>(random.uniform(lo, hi));
  };
  std::size_t fewest = 100;
  for (auto _ : state) {
    const FreeSettingPages press = draw_free_setting_pages(input, 100, uniform);
    fewest = std::min(fewest, press.pages.size());
  }
  state.counters["fewest_sheets"] = static_cast<double>(fewest);
}
BENCHMARK(BM_FreeSettingPressOfRareResults)->Unit(benchmark::kSecond)->Iterations(10);

}  // namespace
