#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

namespace xingya::sheet {

class Workbook;

// Reads an .xlsx workbook: the path as given to save (".xlsx" is added), or the file itself.
// Throws Error when the file is missing or is not a workbook.
Workbook read_xlsx(const std::filesystem::path& path);

class XlsxLoader;

// Reads a workbook one sheet at a time, for work that goes through a long workbook sheet by sheet
// (printing): only the sheet asked for is held, and the limits on a workbook's size apply to the
// workbook as read_xlsx applies them. Opens as read_xlsx does; every failure throws Error.
class XlsxSheetReader {
 public:
  explicit XlsxSheetReader(const std::filesystem::path& path);
  ~XlsxSheetReader();
  XlsxSheetReader(const XlsxSheetReader&) = delete;
  XlsxSheetReader& operator=(const XlsxSheetReader&) = delete;

  std::size_t sheet_count() const;
  // The sheet at that place in workbook order, alone in a workbook of its own. The limits on a
  // workbook's size count each sheet once, however often it is read.
  Workbook read_sheet(std::size_t index);
  // Throws the refusal of a workbook too large to be read, for work that finds the workbook
  // too large to go through (a layout of far too many pages).
  [[noreturn]] void refuse_as_too_large() const;

 private:
  std::filesystem::path file_;
  std::unique_ptr<XlsxLoader> loader_;
};

}  // namespace xingya::sheet
