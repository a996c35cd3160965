// Writes the two two-column workbooks that two_column_readback.py checks with an independent
// reader: the money arithmetic page (51 lines) with answers at 大号, and an English length
// comparison page (52 lines) without borders, on wider columns and taller rows.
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
    std::cerr << "usage: two_column_write_sample <folder>\n";
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    problems::Random random(51);
    Options options;
    options.answers = true;
    options.font_size = "字号：大号";
    auto money = worksheet::build_single_type(*problems::registry().find("yuan_jiao_fen_yunsuan"),
                                              options, random);
    save(money, folder);

    options.answers = false;
    options.borders = false;
    options.font_size = "字号：标准";
    options.layout.teshutixing_2lie_column_width = "50";
    options.layout.teshutixing_2lie_row_height = "30";
    auto lengths = worksheet::build_single_type(
        *problems::registry().find("km_m_dm_cm_mm_bidaxiao_English"), options, random);
    save(lengths, folder);
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
