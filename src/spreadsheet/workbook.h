#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "spreadsheet/sheet.h"

namespace xingya::sheet {

// A workbook held in memory, behaving like the spreadsheet application's: a new workbook holds
// "Sheet1", which is active; a new sheet goes directly before the active sheet and becomes
// active; sheet names match without regard to (ASCII) case. Sheet references stay valid until
// that sheet is deleted. Every failing call throws Error and changes nothing.
class XlsxLoader;

class Workbook {
 public:
  Workbook();
  Workbook(Workbook&&) noexcept;
  Workbook& operator=(Workbook&&) noexcept;
  ~Workbook();

  // Reads a saved workbook. The path is given as to save() (without ".xlsx"); a path that
  // already ends in ".xlsx" is accepted as well.
  static Workbook open(const std::filesystem::path& path);

  // Writes path + ".xlsx" atomically: a temporary file beside it is renamed over the target,
  // so a failed save leaves no file (and an older file at the target untouched).
  void save(const std::filesystem::path& path) const;

  std::size_t sheet_count() const { return sheets_.size(); }
  std::vector<std::string> sheet_names() const;
  Sheet& sheet(std::size_t index);
  const Sheet& sheet(std::size_t index) const;
  Sheet& sheet(std::string_view name);
  const Sheet& sheet(std::string_view name) const;
  Sheet* find_sheet(std::string_view name);
  const Sheet* find_sheet(std::string_view name) const;
  Sheet& last_sheet() { return *sheets_.back(); }
  const Sheet& last_sheet() const { return *sheets_.back(); }
  Sheet& active_sheet() { return *sheets_[active_]; }
  const Sheet& active_sheet() const { return *sheets_[active_]; }
  std::size_t active_index() const { return active_; }
  std::size_t index_of(std::string_view name) const;

  // Inserts a sheet directly before the active sheet and makes it active. Without a name it is
  // called "SheetN" like the application's.
  Sheet& add_sheet();
  Sheet& add_sheet(std::string_view name);

  // Copies a sheet and places the copy directly before the sheet `before`; the copy becomes
  // active and is named "Name (2)", or "(3)" and on when that is taken.
  Sheet& copy_sheet(std::string_view name, std::string_view before);

  // The last sheet of a workbook cannot be deleted. Deleting the active sheet activates the
  // sheet after it (or before it, when it was the last).
  void delete_sheet(std::string_view name);
  void select_sheet(std::string_view name);
  void rename_sheet(std::string_view name, std::string_view new_name);

 private:
  friend class XlsxLoader;
  Sheet& insert_sheet(std::size_t index, std::unique_ptr<Sheet> sheet);
  void check_new_name(std::string_view name, const Sheet* renamed) const;
  std::string copy_name(std::string_view base) const;

  std::vector<std::unique_ptr<Sheet>> sheets_;
  std::size_t active_ = 0;
  int next_number_ = 2;
};

// The file a workbook saved under `path` lands in.
std::filesystem::path workbook_file(const std::filesystem::path& path);

// Sheet names as the application allows them: 1 to 31 characters, none of : \ / ? * [ ],
// not starting or ending with an apostrophe. Throws Error otherwise.
void check_sheet_name(std::string_view name);

// True when the names are equal without regard to ASCII case.
bool same_sheet_name(std::string_view a, std::string_view b);
// The name in the form that two names same_sheet_name() matches share, for a look-up by name.
std::string folded_sheet_name(std::string_view name);

}  // namespace xingya::sheet
