#pragma once

#include <filesystem>

namespace xingya::sheet {

class Workbook;

// Writes the workbook as .xlsx to exactly this file, atomically (temporary file + rename).
// Throws Error with the reason; on failure the target is left as it was.
void write_xlsx(const Workbook& workbook, const std::filesystem::path& file);

}  // namespace xingya::sheet
