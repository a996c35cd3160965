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

// What the whole workbook must hold: its sheets' rows and cells, and the number of distinct texts
// in its table of shared strings (none when every text is stored in its cell).
struct WorkbookTally {
  std::vector<SheetTally> sheets;
  std::size_t shared_strings = 0;
};

struct XlsxCheck {
  bool whole = false;
  std::uintmax_t part_bytes = 0;  // the parts' sizes unpacked, as far as the archive tells
};

// Whole when the file is an archive whose every part reads back intact, every XML part is well
// formed, sheet i of the workbook holds want.sheets[i]'s rows and cells, the table of shared
// strings holds want.shared_strings texts and every text a cell names is in it. The writing
// library ignores failed writes to its own temporary files, so a part cut short by a full disk,
// or missing a stretch whose ends fall inside texts, is only seen here.
XlsxCheck check_xlsx(const std::filesystem::path& file, const WorkbookTally& want);

}  // namespace xingya::sheet
