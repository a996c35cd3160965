// Writes the two three-column workbooks that three_column_readback.py checks with an
// independent reader: 按规律填数字 with answers, and the ordering form of 按大小排列.
#include <filesystem>
#include <iostream>

#include "problems/common/registry.h"
#include "problems/grade1/ordering.h"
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
    std::cerr << "usage: three_column_write_sample <folder>\n";
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    problems::Random random(42);
    Options options;
    options.answers = true;
    options.font_size = "字号：大号";
    auto patterns = worksheet::build_single_type(*problems::registry().find("anguilvtianshuzi"),
                                                 options, random);
    save(patterns, folder);

    options.answers = false;
    options.borders = false;
    options.font_size = "字号：标准";
    options.ranges[std::string(problems::grade1::kOrderingKeyA)] = "1";
    options.ranges[std::string(problems::grade1::kOrderingKeyB)] = "100";
    auto ordering =
        worksheet::build_single_type(*problems::registry().find("andaxiaopailie"), options, random);
    save(ordering, folder);
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
