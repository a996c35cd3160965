#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "spreadsheet/address.h"
#include "spreadsheet/page_setup.h"
#include "spreadsheet/style.h"

namespace xingya::sheet {

class Workbook;
class XlsxLoader;

// One worksheet: cells with text values and styles, column widths (characters), row heights
// (points) and merged ranges. Only cells with a value or a format are stored. Sheets are made,
// named and ordered by their Workbook.
class Sheet {
 public:
  const std::string& name() const { return name_; }

  // Values. A text with a line feed stays one cell value and turns wrapping on for that cell,
  // so it shows on several lines. Writing "" empties the value and keeps the format.
  void set_value(CellRef cell, std::string text);
  void write_down(CellRef start, const std::vector<std::string>& texts);
  void write_across(CellRef start, const std::vector<std::string>& texts);

  // Reading, for writers' checks and the renderer. Missing cells read as empty.
  const Cell* cell(CellRef ref) const;
  const std::string& value(CellRef ref) const;
  const std::map<CellRef, Cell>& cells() const { return cells_; }
  // Calls f(ref, cell) for each stored cell inside the range, in row order, stepping over the
  // cells beside it rather than walking them: a page of a long sheet costs its own cells.
  template <class F>
  void for_each_cell_in(const Range& range, F f) const;

  // The box around every cell that holds a value or a format, and every merge; nullopt when
  // the sheet has none. Widths and heights do not count.
  std::optional<Range> used_range() const;

  // Widths and heights come as the text the settings hold ("21.4"); text that is no number or
  // lies outside 0..255 (width) or 0..409 (height) throws Error. They apply to every column
  // (row) the range spans.
  void set_column_width(const Range& columns, std::string_view text);
  void set_column_width(const Range& columns, double width);
  void set_row_height(const Range& rows, std::string_view text);
  void set_row_height(const Range& rows, double height);
  double column_width(int col) const;
  double row_height(int row) const;
  const std::map<int, double>& column_widths() const { return column_widths_; }
  const std::map<int, double>& row_heights() const { return row_heights_; }
  double default_column_width() const { return default_column_width_; }
  double default_row_height() const { return default_row_height_; }
  void set_default_column_width(double width);
  void set_default_row_height(double height);

  // Formats of the cells of a range (not whole rows or columns).
  void set_font_size(const Range& range, double size);
  // An empty name is the default font; a colour is 0xRRGGBB.
  void set_font_name(const Range& range, const std::string& name, bool fixed_pitch = false);
  void set_font_color(const Range& range, std::uint32_t rgb);
  void set_bold(const Range& range, bool bold);
  void set_horizontal_alignment(const Range& range, HAlign align);
  void set_vertical_alignment(const Range& range, VAlign align);
  void set_wrap(const Range& range, bool wrap);
  void set_shrink_to_fit(const Range& range, bool shrink);
  void set_border(const Range& range, BorderEdge edge, BorderStyle style = BorderStyle::Hair);
  // All six borders at once: the outer edges and every line between the cells.
  void set_borders(const Range& range, BorderStyle style = BorderStyle::Hair);

  // Merges the range; only the first cell keeps its value. Throws MergeRefused when the range
  // overlaps an existing merge. A one-cell range is left as it is.
  void merge(const Range& range);
  const std::vector<Range>& merges() const { return merges_; }
  // The merge that covers the cell, if any.
  const Range* merge_at(CellRef cell) const;

  // Clears values and formats of the range's cells and removes the merges it touches. Widths
  // and heights stay.
  void clear(const Range& range);

  // How the sheet prints; a copy of the sheet keeps it. Throws Error for a margin outside
  // 0..10 inches, a page count outside 0..32767 or a print area of whole rows or columns.
  const PageSetup& page_setup() const { return page_setup_; }
  void set_page_setup(const PageSetup& setup);

 private:
  friend class Workbook;
  friend class XlsxLoader;
  explicit Sheet(std::string name) : name_(std::move(name)) {}

  template <class F>
  void format_cells(const Range& range, F change);
  Cell& cell_at(CellRef ref);
  void drop_if_empty(CellRef ref);

  std::string name_;
  std::map<CellRef, Cell> cells_;
  std::map<int, double> column_widths_;
  std::map<int, double> row_heights_;
  std::vector<Range> merges_;
  PageSetup page_setup_;
  double default_column_width_ = kDefaultColumnWidth;
  double default_row_height_ = kDefaultRowHeight;
};

template <class F>
void Sheet::for_each_cell_in(const Range& range, F f) const {
  auto it = cells_.lower_bound(range.first());
  while (it != cells_.end() && it->first.row <= range.last_row) {
    const CellRef ref = it->first;
    if (ref.col < range.first_col) {
      it = cells_.lower_bound(CellRef{ref.row, range.first_col});
    } else if (ref.col > range.last_col) {
      it = cells_.lower_bound(CellRef{ref.row + 1, range.first_col});
    } else {
      f(ref, it->second);
      ++it;
    }
  }
}

// Parses a width or height as the settings hold it: a decimal number, blanks around it
// allowed, within 0..max. what names the measure in the error message.
double parse_measure(std::string_view text, double max, std::string_view what);

}  // namespace xingya::sheet
