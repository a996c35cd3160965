/*
 * Converts between A1-style references and zero-based row and column indices. parse_part reads one
 * corner, in which either the column or the row may be absent. parse_cell demands both parts.
 * parse_range joins two corners into a cell, whole-column or whole-row range, widening missing
 * parts to the sheet's edges and ordering the corners before the Range constructor checks bounds.
 * column_name and to_a1 write references back without "$" signs, and any malformed reference
 * throws Error.
 */
#include "spreadsheet/address.h"

#include <algorithm>
#include <charconv>

#include "spreadsheet/error.h"

namespace xingya::sheet {
namespace {

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void bad_reference(std::string_view ref) {
  throw Error("单元格地址“" + std::string(ref) + "”无效");
}

// Reads optional "$", letters, optional "$", digits from the front of text. Either part may be
// missing (whole rows or columns); -1 marks a missing part.
struct Part {
  int row = -1;
  int col = -1;
};

Part parse_part(std::string_view text, std::string_view whole) {
  Part part;
  std::size_t i = 0;
  if (i < text.size() && text[i] == '$') ++i;
  std::size_t letters = 0;
  int col = 0;
  while (i < text.size() && is_letter(text[i])) {
    // Letters are read without regard to case, in bijective base 26: "AB" gives 1 * 26 + 2 = 28,
    // stored as column 27. A fourth letter throws before the value can grow further.
    col = col * 26 + ((text[i] | 0x20) - 'a' + 1);
    ++i;
    if (++letters > 3) bad_reference(whole);
  }
  if (letters > 0) {
    if (col > kMaxColumns) bad_reference(whole);
    part.col = col - 1;
  }
  if (i < text.size() && text[i] == '$') ++i;
  if (i < text.size()) {
    int row = 0;
    // The digit check rejects a sign such as "-1", which from_chars would read. The row must also
    // use up the rest of the text, so "A1x" throws.
    auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), row);
    if (ec != std::errc() || end != text.data() + text.size() || !is_digit(text[i]) || row < 1 ||
        row > kMaxRows) {
      bad_reference(whole);
    }
    part.row = row - 1;
  }
  // An empty text or a lone "$" fills neither part and is rejected.
  if (part.row < 0 && part.col < 0) bad_reference(whole);
  return part;
}

}  // namespace

Range::Range(int first_row, int first_col, int last_row, int last_col)
    : first_row(first_row), first_col(first_col), last_row(last_row), last_col(last_col) {
  if (first_row < 0 || first_col < 0 || last_row >= kMaxRows || last_col >= kMaxColumns ||
      first_row > last_row || first_col > last_col) {
    throw Error("单元格区域超出工作表范围");
  }
}

Range::Range(CellRef cell) : Range(cell.row, cell.col, cell.row, cell.col) {}
Range::Range(const char* ref) : Range(parse_range(ref)) {}
Range::Range(const std::string& ref) : Range(parse_range(ref)) {}

CellRef parse_cell(std::string_view a1) {
  Part p = parse_part(a1, a1);
  if (p.row < 0 || p.col < 0) bad_reference(a1);
  return {p.row, p.col};
}

Range parse_range(std::string_view ref) {
  auto colon = ref.find(':');
  // Without a colon, only a full cell is accepted; "A" or "5" alone throws in parse_cell.
  if (colon == std::string_view::npos) return Range(parse_cell(ref));
  Part a = parse_part(ref.substr(0, colon), ref);
  Part b = parse_part(ref.substr(colon + 1), ref);
  bool cells = a.row >= 0 && a.col >= 0 && b.row >= 0 && b.col >= 0;
  // Columns as in "A:C", rows as in "2:5". A mix such as "A1:C" matches none of the three forms
  // and throws.
  bool columns = a.row < 0 && b.row < 0 && a.col >= 0 && b.col >= 0;
  bool rows = a.col < 0 && b.col < 0 && a.row >= 0 && b.row >= 0;
  if (!cells && !columns && !rows) bad_reference(ref);
  if (columns) {
    a.row = 0;
    b.row = kMaxRows - 1;
  }
  if (rows) {
    a.col = 0;
    b.col = kMaxColumns - 1;
  }
  // Excel accepts the corners in any order.
  return Range(std::min(a.row, b.row), std::min(a.col, b.col), std::max(a.row, b.row),
               std::max(a.col, b.col));
}

std::string column_name(int col) {
  std::string name;
  // Example: col 27 gives n = 28, then 'B' from (28 - 1) % 26 = 1. n becomes 1, which adds 'A',
  // giving "AB".
  for (int n = col + 1; n > 0; n = (n - 1) / 26) {
    name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
  }
  return name;
}

std::string to_a1(CellRef cell) { return column_name(cell.col) + std::to_string(cell.row + 1); }

std::string to_a1(const Range& range) {
  std::string first = to_a1(range.first());
  // A one-cell range prints as a plain cell, such as "B3".
  if (range.rows() == 1 && range.cols() == 1) return first;
  return first + ":" + to_a1(CellRef{range.last_row, range.last_col});
}

}  // namespace xingya::sheet
