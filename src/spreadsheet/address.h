#pragma once

#include <string>
#include <string_view>

namespace xingya::sheet {

inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxColumns = 16384;

// A cell position, zero-based: A1 is {0, 0}, C16 is {15, 2}.
struct CellRef {
  int row = 0;
  int col = 0;

  friend auto operator<=>(const CellRef&, const CellRef&) = default;
};

// A rectangle of cells, both corners included. Built from "A1", "A15:C16", whole columns
// "A:D" or whole rows "1:2" (the last two only serve column widths and row heights).
struct Range {
  int first_row = 0;
  int first_col = 0;
  int last_row = 0;
  int last_col = 0;

  Range() = default;
  Range(int first_row, int first_col, int last_row, int last_col);
  Range(CellRef cell);  // NOLINT: a cell is a one-cell range
  // Parses an A1-style reference and throws Error when it is not one.
  Range(const char* ref);         // NOLINT: lets writers say sheet.merge("A1:D1")
  Range(const std::string& ref);  // NOLINT

  CellRef first() const { return {first_row, first_col}; }
  int rows() const { return last_row - first_row + 1; }
  int cols() const { return last_col - first_col + 1; }
  bool contains(CellRef c) const {
    return c.row >= first_row && c.row <= last_row && c.col >= first_col && c.col <= last_col;
  }
  bool intersects(const Range& o) const {
    return first_row <= o.last_row && o.first_row <= last_row && first_col <= o.last_col &&
           o.first_col <= last_col;
  }
  bool whole_rows_or_columns() const {
    return (first_row == 0 && last_row == kMaxRows - 1) ||
           (first_col == 0 && last_col == kMaxColumns - 1);
  }

  friend bool operator==(const Range&, const Range&) = default;
};

CellRef parse_cell(std::string_view a1);
Range parse_range(std::string_view ref);

// "A", "Z", "AA" ... for a zero-based column.
std::string column_name(int col);
std::string to_a1(CellRef cell);
std::string to_a1(const Range& range);  // "A1" for one cell, else "A1:D1"

}  // namespace xingya::sheet
