// Builds and saves a workbook of 200 standard pages the way the writers do, to measure the
// model and the .xlsx save together.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "spreadsheet/error.h"
#include "spreadsheet/workbook.h"

namespace {

using namespace xingya::sheet;

// Lays out one page: four columns of 25 problems from row 3 down, hair borders over what is used
// so far, a merged title in A1, a header in row 2, and then one row height over what is used by
// then.
void write_page(Workbook& wb, int page, const std::vector<std::vector<std::string>>& columns) {
  Sheet& s = wb.add_sheet("口算" + std::to_string(page));
  s.set_column_width("A:D", "21.4");
  for (int col = 0; col < 4; ++col) s.write_down({2, col}, columns[col]);
  s.set_borders(*s.used_range(), BorderStyle::Hair);
  // A refused merge is ignored, so the page is still written and timed.
  try {
    s.merge("A1:D1");
  } catch (const MergeRefused&) {
  }
  s.set_value({0, 0}, "20以内进位加法");
  s.set_font_size("A1", 12);
  s.set_horizontal_alignment("A1", HAlign::Center);
  s.write_across({1, 0}, {"班级", "姓名", "时间", "得分"});
  s.set_horizontal_alignment("A2:D2", HAlign::Center);
  // Set after rows 1 and 2 are filled, whereas the borders were set before them.
  s.set_row_height(*s.used_range(), "24.8");
}

void BM_Save200StandardPages(benchmark::State& state) {
  // A random suffix keeps this folder apart from other runs; it is removed after the loop.
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("xingya-bench-" + std::to_string(std::random_device()()));
  std::filesystem::create_directories(dir);
  std::vector<std::vector<std::string>> columns(4);
  for (int col = 0; col < 4; ++col) {
    for (int i = 0; i < 25; ++i) {
      // Column 1 with i = 3, for example, gives "28 + 3 = ".
      columns[col].push_back(std::to_string(col * 25 + i) + " + " + std::to_string(i) + " = ");
    }
  }
  const int pages = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Workbook wb;
    for (int page = 1; page <= pages; ++page) write_page(wb, page, columns);
    // The workbook's own sheet1 is dropped before the save, as the writers do.
    wb.delete_sheet("sheet1");
    wb.select_sheet(wb.last_sheet().name());
    wb.save(dir / "bench");
  }
  std::filesystem::remove_all(dir);
  // 100 problems per page: 4 columns of 25.
  state.SetItemsProcessed(state.iterations() * pages * 100);
}
// One page shows the fixed cost of a save; 200 shows the full run.
BENCHMARK(BM_Save200StandardPages)->Arg(1)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
