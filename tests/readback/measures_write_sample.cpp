// Writes the workbooks that measures_readback.py checks with an independent reader: the
// fraction mixture with answers and "50 题" ticked, and 克与千克的换算 on the three-column sheet.
#include <filesystem>
#include <iostream>

#include "problems/common/registry.h"
#include "spreadsheet/error.h"
#include "worksheet/single_type_run.h"

using namespace xingya;

namespace {

// What the finish does to the workbook before it saves it.
void save(worksheet::BuiltWorkbook& built, const std::filesystem::path& folder) {
  if (!built.ok()) throw sheet::Error(built.error);
  built.workbook.delete_sheet("sheet1");
  built.workbook.select_sheet(built.workbook.last_sheet().name());
  built.workbook.save(folder / built.file_name);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: measures_write_sample <folder>\n";
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    problems::Random random(42);
    Options options;
    options.answers = true;
    options.fifty = true;
    options.font_size = "字号：中号";
    auto fractions = worksheet::build_single_type(
        *problems::registry().find("in10_fenshu_bidaxiao_and_jiajian_hunhe"), options, random);
    save(fractions, folder);

    options.answers = false;
    options.font_size = "字号：标准";
    auto grams =
        worksheet::build_single_type(*problems::registry().find("g_kg_huansuan"), options, random);
    save(grams, folder);
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
