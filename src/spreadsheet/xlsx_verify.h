#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace xingya::sheet {

// What one sheet's part must hold once written: its rows and cells.
struct SheetTally {
  std::size_t rows = 0;
  std::size_t cells = 0;

  bool operator==(const SheetTally&) const = default;
};

struct XlsxCheck {
  bool whole = false;
  std::uintmax_t part_bytes = 0;  // the parts' sizes unpacked, as far as the archive tells
};

// Whole when the file is an archive whose every part reads back intact, every XML part is well
// formed, and sheet i of the workbook holds sheets[i]'s rows and cells. The writing library
// ignores failed writes to its own temporary files, so a part cut short by a full disk is only
// seen here.
XlsxCheck check_xlsx(const std::filesystem::path& file, const std::vector<SheetTally>& sheets);

}  // namespace xingya::sheet
