#pragma once

#include <filesystem>

namespace xingya::sheet {

class Workbook;

// Reads an .xlsx workbook: the path as given to save (".xlsx" is added), or the file itself.
// Throws Error when the file is missing or is not a workbook.
Workbook read_xlsx(const std::filesystem::path& path);

}  // namespace xingya::sheet
