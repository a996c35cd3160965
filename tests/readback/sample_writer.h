#pragma once

// The frame of the small programs that write sample workbooks for an independent reader: one
// folder argument, each workbook saved there as the finish saves it, and a message and exit
// code 1 on any failure.
#include <filesystem>
#include <functional>
#include <iostream>

#include "spreadsheet/error.h"
#include "worksheet/single_type_run.h"

namespace xingya::test {

// What the finish does to the workbook before it saves it.
inline void save_built(worksheet::BuiltWorkbook& built, const std::filesystem::path& folder) {
  if (!built.ok()) throw sheet::Error(built.error);
  built.workbook.delete_sheet("sheet1");
  built.workbook.select_sheet(built.workbook.last_sheet().name());
  built.workbook.save(folder / built.file_name);
}

inline int write_samples(int argc, char** argv, const char* program,
                         const std::function<void(const std::filesystem::path&)>& write) {
  if (argc != 2) {
    std::cerr << "usage: " << program << " <folder>\n";
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    write(folder);
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace xingya::test
