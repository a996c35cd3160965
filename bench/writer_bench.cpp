// The largest single-type run without the window: 100 pages of 10以内-加法减法混合 with answers
// (200 sheets, 20,000 problems), drawn, laid out on standard and answer sheets and saved, in
// the order the single-type run does it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

#include "problems/common/frames.h"
#include "problems/common/problem_pair.h"
#include "problems/common/registry.h"
#include "worksheet/standard_sheet.h"

namespace {

using namespace xingya;

// Also the items multiplier, at 100 problems per page.
constexpr int kPages = 100;

// Both benchmarks share these options so their times compare; the type's one range value is set to
// 10.
Options hundred_pages_with_answers() {
  Options options;
  options.pages = kPages;
  options.answers = true;
  options.ranges["number_a_in10_jia_and_jian"] = "10";
  return options;
}

// Draws every page first, then writes each page's questions on a standard sheet and its answers on
// an answer sheet of the same number, so the sheets come in pairs; a failed draw throws with the
// drawing's error.
sheet::Workbook draw_and_write(const problems::TypeEntry& entry, const Options& options,
                               problems::Random& random) {
  const problems::PagesOutcome drawn = problems::draw_pages(entry, options, random);
  if (!drawn.ok()) throw std::runtime_error(drawn.error);
  // Taken once and shared by every sheet.
  const std::string title = entry.title(options);
  sheet::Workbook workbook = worksheet::new_workbook();
  int page = 1;
  for (const auto& pairs : drawn.pages) {
    worksheet::write_standard_sheet(workbook, page, title, problems::questions_of(pairs), options);
    worksheet::write_answer_sheet(workbook, page, title, problems::answers_of(pairs), "答案",
                                  options);
    ++page;
  }
  // The finish's own steps before the save.
  workbook.delete_sheet("sheet1");
  // The last sheet written is the last page's answer sheet.
  workbook.select_sheet(workbook.last_sheet().name());
  return workbook;
}

// Drawing and the sheet model only.
void BM_DrawAndLayOut100PagesWithAnswers(benchmark::State& state) {
  const problems::TypeEntry& entry = *problems::registry().find("in10_jia_and_jian");
  const Options options = hundred_pages_with_answers();
  problems::Random random(1);
  for (auto _ : state) {
    sheet::Workbook workbook = draw_and_write(entry, options, random);
    // Keeps the workbook from being optimised away; random runs on across iterations, so each one
    // draws different pages.
    benchmark::DoNotOptimize(workbook.sheet_count());
  }
  state.SetItemsProcessed(state.iterations() * kPages * 100);
}
BENCHMARK(BM_DrawAndLayOut100PagesWithAnswers)->Unit(benchmark::kMillisecond);

// The whole run up to the saved .xlsx file.
void BM_DrawLayOutAndSave100PagesWithAnswers(benchmark::State& state) {
  // A random suffix gives a fresh folder; it is removed at the end.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("xingya-writer-bench-" + std::to_string(std::random_device()()));
  std::filesystem::create_directories(dir);
  const problems::TypeEntry& entry = *problems::registry().find("in10_jia_and_jian");
  const Options options = hundred_pages_with_answers();
  problems::Random random(1);
  for (auto _ : state) {
    const sheet::Workbook workbook = draw_and_write(entry, options, random);
    // Every iteration saves under the same name, so the size read after the loop is that of the
    // last workbook.
    workbook.save(dir / "10以内加法减法混合100题");
  }
  // workbook_file gives the path of the file the save wrote for that base name.
  state.counters["bytes"] = static_cast<double>(
      std::filesystem::file_size(sheet::workbook_file(dir / "10以内加法减法混合100题")));
  state.SetItemsProcessed(state.iterations() * kPages * 100);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DrawLayOutAndSave100PagesWithAnswers)->Unit(benchmark::kMillisecond);

}  // namespace
