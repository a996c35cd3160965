/*
 * Keeps the workbook's sheets as an ordered list of owned Sheet objects, together with the index
 * of the active sheet and a counter for "SheetN" names. Every lookup by name goes through
 * same_sheet_name, which ignores ASCII case only. index_of throws for an unknown name, and the
 * named sheet() overloads rely on that. New and copied sheets enter through insert_sheet, which
 * makes them active. Names are checked by check_sheet_name and check_new_name before any change.
 * Opening and saving hand the workbook to the xlsx reader and writer.
 */
#include "spreadsheet/workbook.h"

#include <algorithm>

#include "spreadsheet/error.h"
#include "spreadsheet/xlsx_reader.h"
#include "spreadsheet/xlsx_writer.h"

namespace xingya::sheet {
namespace {

constexpr std::size_t kMaxSheetNameChars = 31;

// Changes ASCII letters only. The bytes of multi-byte UTF-8 characters are unchanged, so Chinese
// names compare byte for byte.
char fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// Characters of a UTF-8 text; continuation bytes do not count.
std::size_t utf8_length(std::string_view s) {
  // Counts the bytes that are not continuation bytes (10xxxxxx); "工作表" is 9 bytes and 3
  // characters.
  return static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The longest prefix of s with at most n characters.
std::string_view utf8_prefix(std::string_view s, std::size_t n) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Stops at the lead byte of character n + 1, so a multi-byte character is never cut. For "ab工"
    // with n = 2 the result is "ab".
    if ((s[i] & 0xC0) != 0x80 && chars++ == n) return s.substr(0, i);
  }
  return s;
}

// Marked noreturn so index_of needs no return after calling it.
[[noreturn]] void no_such_sheet(std::string_view name) {
  throw Error("工作表“" + std::string(name) + "”不存在");
}

}  // namespace

bool same_sheet_name(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return fold(x) == fold(y); });
}

std::string folded_sheet_name(std::string_view name) {
  std::string out(name);
  std::transform(out.begin(), out.end(), out.begin(), fold);
  return out;
}

void check_sheet_name(std::string_view name) {
  std::string quoted = "工作表名称“" + std::string(name) + "”";
  if (name.empty()) throw Error("工作表名称不能为空");
  // The limit counts characters, not bytes.
  if (utf8_length(name) > kMaxSheetNameChars) throw Error(quoted + "超过 31 个字符");
  if (name.find_first_of(":\\/?*[]") != std::string_view::npos) {
    throw Error(quoted + "不能含有 : \\ / ? * [ ]");
  }
  // The empty name was rejected above, so front() and back() are valid here.
  if (name.front() == '\'' || name.back() == '\'') throw Error(quoted + "不能以单引号开头或结尾");
}

std::filesystem::path workbook_file(const std::filesystem::path& path) {
  std::filesystem::path file = path;
  // Appends to the last path component rather than replacing an extension, so "out/v1.2" becomes
  // "out/v1.2.xlsx".
  file += ".xlsx";
  return file;
}

// The Sheet constructor is private, so make_unique cannot reach it; this class is a friend and
// calls new itself.
Workbook::Workbook() { sheets_.push_back(std::unique_ptr<Sheet>(new Sheet("Sheet1"))); }
Workbook::Workbook(Workbook&&) noexcept = default;
Workbook& Workbook::operator=(Workbook&&) noexcept = default;
Workbook::~Workbook() = default;

Workbook Workbook::open(const std::filesystem::path& path) { return read_xlsx(path); }

void Workbook::save(const std::filesystem::path& path) const {
  write_xlsx(*this, workbook_file(path));
}

std::vector<std::string> Workbook::sheet_names() const {
  std::vector<std::string> names;
  names.reserve(sheets_.size());
  for (const auto& s : sheets_) names.push_back(s->name());
  return names;
}

Sheet& Workbook::sheet(std::size_t index) {
  // The message counts from one, so index 0 is reported as sheet 1.
  if (index >= sheets_.size()) throw Error("工作表序号 " + std::to_string(index + 1) + " 不存在");
  return *sheets_[index];
}

const Sheet& Workbook::sheet(std::size_t index) const {
  // The non-const overload changes nothing, so casting away const here only reuses it.
  return const_cast<Workbook*>(this)->sheet(index);
}

Sheet& Workbook::sheet(std::string_view name) { return *sheets_[index_of(name)]; }

const Sheet& Workbook::sheet(std::string_view name) const { return *sheets_[index_of(name)]; }

Sheet* Workbook::find_sheet(std::string_view name) {
  for (auto& s : sheets_) {
    if (same_sheet_name(s->name(), name)) return s.get();
  }
  return nullptr;
}

const Sheet* Workbook::find_sheet(std::string_view name) const {
  return const_cast<Workbook*>(this)->find_sheet(name);
}

std::size_t Workbook::index_of(std::string_view name) const {
  for (std::size_t i = 0; i < sheets_.size(); ++i) {
    if (same_sheet_name(sheets_[i]->name(), name)) return i;
  }
  no_such_sheet(name);
}

Sheet& Workbook::add_sheet() {
  std::string name;
  do {
    // The counter only grows, so the numbers of deleted sheets are not reused. A taken name,
    // including one differing only in case such as "sheet2", is skipped.
    name = "Sheet" + std::to_string(next_number_++);
  } while (find_sheet(name));
  return add_sheet(name);
}

Sheet& Workbook::add_sheet(std::string_view name) {
  check_new_name(name, nullptr);
  // Inserting at the active index places the new sheet directly before the active one.
  return insert_sheet(active_, std::unique_ptr<Sheet>(new Sheet(std::string(name))));
}

Sheet& Workbook::copy_sheet(std::string_view name, std::string_view before) {
  // Both names are looked up before the copy, so an unknown name throws with nothing changed.
  const Sheet& source = sheet(name);
  std::size_t at = index_of(before);
  auto copy = std::make_unique<Sheet>(source);
  // The copy keeps the source's cells, merges and page setup; only the name is replaced.
  copy->name_ = copy_name(source.name());
  return insert_sheet(at, std::move(copy));
}

void Workbook::delete_sheet(std::string_view name) {
  std::size_t i = index_of(name);
  if (sheets_.size() == 1)
    throw Error("工作簿至少要保留一张工作表，不能删除“" + sheets_[i]->name() + "”");
  sheets_.erase(sheets_.begin() + static_cast<std::ptrdiff_t>(i));
  // With sheets A, B, C and C active, deleting C leaves active at 2, which equals the new size, so
  // it steps back to B. Deleting A while B is active shifts the index from 1 to 0, so B stays
  // active.
  if (active_ > i || active_ == sheets_.size()) --active_;
}

void Workbook::select_sheet(std::string_view name) { active_ = index_of(name); }

void Workbook::rename_sheet(std::string_view name, std::string_view new_name) {
  Sheet& s = sheet(name);
  // Passing the sheet itself lets it be renamed to a different case of its own name.
  check_new_name(new_name, &s);
  s.name_ = std::string(new_name);
}

Sheet& Workbook::insert_sheet(std::size_t index, std::unique_ptr<Sheet> sheet) {
  // The reference is taken before the pointer is moved into the list.
  Sheet& added = *sheet;
  sheets_.insert(sheets_.begin() + static_cast<std::ptrdiff_t>(index), std::move(sheet));
  active_ = index;
  return added;
}

void Workbook::check_new_name(std::string_view name, const Sheet* renamed) const {
  check_sheet_name(name);
  const Sheet* other = find_sheet(name);
  if (other && other != renamed) throw Error("工作表名称“" + std::string(name) + "”已被使用");
}

std::string Workbook::copy_name(std::string_view base) const {
  // A copy of "Sheet1 (2)" is "Sheet1 (3)", not "Sheet1 (2) (2)".
  if (base.size() > 4 && base.back() == ')') {
    // For "Sheet1 (2)" the " (" is at 6 and the digits are "2", so the base becomes "Sheet1". The
    // first free name is then "Sheet1 (3)".
    auto open = base.rfind(" (");
    std::string_view digits = open == std::string_view::npos
                                  ? std::string_view()
                                  : base.substr(open + 2, base.size() - open - 3);
    if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos) {
      base = base.substr(0, open);
    }
  }
  for (int n = 2;; ++n) {
    std::string suffix = " (" + std::to_string(n) + ")";
    // The suffix is ASCII, so its byte size is its character count. A 31-character base with "
    // (2)" keeps 27 characters.
    std::string name = std::string(utf8_prefix(base, kMaxSheetNameChars - suffix.size())) + suffix;
    if (!find_sheet(name)) return name;
  }
}

}  // namespace xingya::sheet
