/*
 * Implements a sheet as a sparse map of cells keyed by position, plus column widths, row heights,
 * merges and page setup. Every value or format change goes through cell_at, which creates the
 * cell, and then drop_if_empty, which removes it again when it is back to an empty value and a
 * default style, so only cells that show something stay stored. Measures are checked by
 * check_measure, and parse_measure puts text from the settings through the same check. Checks run
 * before anything changes, so a call that throws leaves the sheet as it was.
 */
#include "spreadsheet/sheet.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "spreadsheet/error.h"

namespace xingya::sheet {
namespace {

constexpr double kMaxMargin = 10.0;  // inches; wider than any paper the sheet prints on
constexpr int kMaxFitPages = 32767;

// Only spaces and tabs count as blanks; a line feed around the number makes it fail to parse.
std::string_view trim_blanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Writes the shortest text that reads back as the same double, so 0.7 shows as "0.7" in messages;
// "?" only if it does not fit the buffer.
std::string format_number(double v) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

void check_measure(double value, double max, std::string_view what) {
  // isfinite must come first: every comparison with NaN is false, so NaN would otherwise pass both
  // bounds. Both 0 and max are allowed.
  if (!std::isfinite(value) || value < 0 || value > max) {
    throw Error(std::string(what) + "“" + format_number(value) + "”超出范围（0 到 " +
                format_number(max) + "）");
  }
}

void check_cells_only(const Range& range) {
  // A whole row or column holds a million or sixteen thousand cells, and formatting or merging
  // them one by one would fill the map.
  if (range.whole_rows_or_columns()) {
    throw Error("整行或整列区域“" + to_a1(range) + "”只能设置列宽或行高");
  }
}

void check_fits(CellRef start, std::size_t count, bool down) {
  // Rejects a start outside the sheet before the sum below, so a negative start cannot look like
  // it fits.
  if (start.row < 0 || start.col < 0 || start.row >= kMaxRows || start.col >= kMaxColumns) {
    throw Error("单元格地址无效");
  }
  // Computed in long long so a huge count cannot overflow int. For a run of 10 from row 1048570
  // the last row is 1048579, at or past kMaxRows, so it throws; a count of 0 gives start - 1 and
  // passes.
  long long last = (down ? start.row : start.col) + static_cast<long long>(count) - 1;
  if (last >= (down ? kMaxRows : kMaxColumns)) throw Error("写入的内容超出工作表范围");
}

}  // namespace

double parse_measure(std::string_view text, double max, std::string_view what) {
  std::string_view t = trim_blanks(text);
  double value = 0;
  // from_chars takes no leading blanks or '+', accepts exponents such as "1e2", and also reads
  // "inf" and "nan".
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  // The first character must be a digit, '.' or '-', which rejects "inf" and "nan"; "-inf" gets
  // past this and is caught by isfinite. A negative number parses here and then fails
  // check_measure with the range message.
  bool plain = !t.empty() && (std::isdigit(static_cast<unsigned char>(t.front())) ||
                              t.front() == '.' || t.front() == '-');
  // The end must reach the end of the trimmed text, so " 21.4\t" gives 21.4 but "12px" throws. The
  // message quotes the caller's text untrimmed.
  if (t.empty() || !plain || ec != std::errc() || end != t.data() + t.size() ||
      !std::isfinite(value)) {
    throw Error(std::string(what) + "“" + std::string(text) + "”不是有效的数字");
  }
  check_measure(value, max, what);
  return value;
}

void Sheet::set_value(CellRef ref, std::string text) {
  check_fits(ref, 1, true);
  // Checked before the move below empties text.
  bool wraps = text.find('\n') != std::string::npos;
  Cell& c = cell_at(ref);
  c.value = std::move(text);
  // Anything written here is text, even a cell loaded as a number.
  c.is_number = false;
  // Wrapping is only switched on, never off, so a format set earlier survives plain text.
  if (wraps) c.style.wrap = true;
  // Writing "" into an unformatted cell leaves nothing stored.
  drop_if_empty(ref);
}

void Sheet::write_down(CellRef start, const std::vector<std::string>& texts) {
  // The whole run is checked before the first write, so a run that overflows writes nothing.
  check_fits(start, texts.size(), true);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    set_value({start.row + static_cast<int>(i), start.col}, texts[i]);
  }
}

void Sheet::write_across(CellRef start, const std::vector<std::string>& texts) {
  check_fits(start, texts.size(), false);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    set_value({start.row, start.col + static_cast<int>(i)}, texts[i]);
  }
}

const Cell* Sheet::cell(CellRef ref) const {
  auto it = cells_.find(ref);
  return it == cells_.end() ? nullptr : &it->second;
}

const std::string& Sheet::value(CellRef ref) const {
  // A static empty string lets a missing cell be returned by reference.
  static const std::string kEmpty;
  const Cell* c = cell(ref);
  return c ? c->value : kEmpty;
}

// Walks every stored cell and every merge. With cells B2 and D5 and a merge A10:B11, the rows grow
// to 1..10 and the columns to 0..3, giving A2:D11.
std::optional<Range> Sheet::used_range() const {
  std::optional<Range> box;
  auto grow = [&box](const Range& r) {
    if (!box) {
      box = r;
      return;
    }
    box->first_row = std::min(box->first_row, r.first_row);
    box->first_col = std::min(box->first_col, r.first_col);
    box->last_row = std::max(box->last_row, r.last_row);
    box->last_col = std::max(box->last_col, r.last_col);
  };
  for (const auto& [ref, c] : cells_) grow(Range(ref));
  for (const Range& m : merges_) grow(m);
  return box;
}

void Sheet::set_column_width(const Range& columns, std::string_view text) {
  // Parses and checks the text, then hands the number to the overload below, which checks it
  // again.
  set_column_width(columns, parse_measure(text, kMaxColumnWidth, "列宽"));
}

void Sheet::set_column_width(const Range& columns, double width) {
  check_measure(width, kMaxColumnWidth, "列宽");
  // A range spanning all columns, as whole rows such as "1:2" do, sets the default and drops every
  // per-column width.
  if (columns.first_col == 0 && columns.last_col == kMaxColumns - 1) {
    // Whole rows: every column, which is the sheet's default column.
    column_widths_.clear();
    default_column_width_ = width;
    return;
  }
  for (int c = columns.first_col; c <= columns.last_col; ++c) column_widths_[c] = width;
}

void Sheet::set_row_height(const Range& rows, std::string_view text) {
  set_row_height(rows, parse_measure(text, kMaxRowHeight, "行高"));
}

void Sheet::set_row_height(const Range& rows, double height) {
  check_measure(height, kMaxRowHeight, "行高");
  // Same as for widths: a range over all rows, such as "A:D", replaces the default row height and
  // drops every per-row height.
  if (rows.first_row == 0 && rows.last_row == kMaxRows - 1) {
    // Whole columns: every row, which is the sheet's default row.
    row_heights_.clear();
    default_row_height_ = height;
    return;
  }
  for (int r = rows.first_row; r <= rows.last_row; ++r) row_heights_[r] = height;
}

double Sheet::column_width(int col) const {
  auto it = column_widths_.find(col);
  return it == column_widths_.end() ? default_column_width_ : it->second;
}

double Sheet::row_height(int row) const {
  auto it = row_heights_.find(row);
  return it == row_heights_.end() ? default_row_height_ : it->second;
}

// Unlike a whole-row set_column_width, this keeps the per-column widths that override the default.
void Sheet::set_default_column_width(double width) {
  check_measure(width, kMaxColumnWidth, "列宽");
  default_column_width_ = width;
}

void Sheet::set_default_row_height(double height) {
  check_measure(height, kMaxRowHeight, "行高");
  default_row_height_ = height;
}

template <class F>
void Sheet::format_cells(const Range& range, F change) {
  // Whole rows or columns are refused before any cell is touched.
  check_cells_only(range);
  for (int r = range.first_row; r <= range.last_row; ++r) {
    for (int c = range.first_col; c <= range.last_col; ++c) {
      CellRef ref{r, c};
      change(ref, cell_at(ref).style);
      // A change that brings the style back to default, such as bold off on an unstored cell,
      // leaves no cell behind.
      drop_if_empty(ref);
    }
  }
}

void Sheet::set_font_size(const Range& range, double size) {
  // Both bounds are allowed, and NaN is rejected through isfinite.
  if (!std::isfinite(size) || size < kMinFontSize || size > kMaxFontSize) {
    throw Error("字号“" + format_number(size) + "”超出范围（1 到 409）");
  }
  format_cells(range, [size](CellRef, CellStyle& s) { s.font_size = size; });
}

void Sheet::set_font_name(const Range& range, const std::string& name, bool fixed_pitch) {
  // The default font is stored as the empty name, so such a cell can still compare equal to a
  // default style and be dropped.
  const std::string stored = name == kDefaultFontName ? std::string() : name;
  format_cells(range, [&stored, fixed_pitch](CellRef, CellStyle& s) {
    s.font_name = stored;
    s.fixed_pitch = fixed_pitch;
  });
}

void Sheet::set_font_color(const Range& range, std::uint32_t rgb) {
  // Only 24 bits of 0xRRGGBB are allowed.
  if (rgb > 0xFFFFFF) throw Error("颜色值超出范围");
  format_cells(range, [rgb](CellRef, CellStyle& s) { s.font_color = rgb; });
}

void Sheet::set_bold(const Range& range, bool bold) {
  format_cells(range, [bold](CellRef, CellStyle& s) { s.bold = bold; });
}

void Sheet::set_horizontal_alignment(const Range& range, HAlign align) {
  format_cells(range, [align](CellRef, CellStyle& s) { s.horizontal = align; });
}

void Sheet::set_vertical_alignment(const Range& range, VAlign align) {
  format_cells(range, [align](CellRef, CellStyle& s) { s.vertical = align; });
}

void Sheet::set_shrink_to_fit(const Range& range, bool shrink) {
  format_cells(range, [shrink](CellRef, CellStyle& s) { s.shrink_to_fit = shrink; });
}

void Sheet::set_wrap(const Range& range, bool wrap) {
  format_cells(range, [wrap](CellRef, CellStyle& s) { s.wrap = wrap; });
}

void Sheet::set_border(const Range& range, BorderEdge edge, BorderStyle style) {
  // Lines between cells are kept on both neighbours, so clearing one cell keeps the line of
  // the cell beside it.
  format_cells(range, [&](CellRef at, CellStyle& s) {
    Borders& b = s.borders;
    switch (edge) {
      case BorderEdge::Left:
        if (at.col == range.first_col) b.left = style;
        break;
      case BorderEdge::Right:
        if (at.col == range.last_col) b.right = style;
        break;
      case BorderEdge::Top:
        if (at.row == range.first_row) b.top = style;
        break;
      case BorderEdge::Bottom:
        if (at.row == range.last_row) b.bottom = style;
        break;
      // For B2:D2 the cell in B gets a right line, C gets left and right, and D gets a left line.
      // The outer sides stay as they were.
      case BorderEdge::InsideVertical:
        if (at.col > range.first_col) b.left = style;
        if (at.col < range.last_col) b.right = style;
        break;
      case BorderEdge::InsideHorizontal:
        if (at.row > range.first_row) b.top = style;
        if (at.row < range.last_row) b.bottom = style;
        break;
    }
  });
}

void Sheet::set_borders(const Range& range, BorderStyle style) {
  format_cells(range, [style](CellRef, CellStyle& s) {
    // Setting all four sides of every cell draws the outer edges and every inside line, and
    // overwrites any earlier sides.
    s.borders = Borders{style, style, style, style};
  });
}

void Sheet::merge(const Range& range) {
  check_cells_only(range);
  // The overlap check comes before the one-cell early return, so a one-cell merge inside an
  // existing merge is still refused.
  for (const Range& m : merges_) {
    if (m.intersects(range)) {
      throw MergeRefused("无法合并单元格“" + to_a1(range) + "”：与已合并的“" + to_a1(m) + "”重叠");
    }
  }
  if (range.rows() == 1 && range.cols() == 1) return;
  // Like the spreadsheet application, only the first cell's value survives a merge.
  auto it = cells_.lower_bound(range.first());
  while (it != cells_.end() && it->first.row <= range.last_row) {
    CellRef ref = it->first;
    // The iterator moves on before drop_if_empty, because erasing the cell would invalidate it.
    ++it;
    if (range.contains(ref) && ref != range.first()) {
      // Only the value is cleared; each cell keeps its format.
      cells_[ref].value.clear();
      drop_if_empty(ref);
    }
  }
  merges_.push_back(range);
}

const Range* Sheet::merge_at(CellRef cell) const {
  // Returns the first merge in the list that covers the cell.
  for (const Range& m : merges_) {
    if (m.contains(cell)) return &m;
  }
  return nullptr;
}

void Sheet::clear(const Range& range) {
  auto it = cells_.lower_bound(range.first());
  while (it != cells_.end() && it->first.row <= range.last_row) {
    if (range.contains(it->first)) {
      // erase returns the next element, so the walk goes on without stepping past a cell.
      it = cells_.erase(it);
    } else {
      ++it;
    }
  }
  // A merge that only partly overlaps the range is removed whole. Whole rows or columns are
  // accepted here, unlike in formatting.
  std::erase_if(merges_, [&](const Range& m) { return m.intersects(range); });
}

void Sheet::set_page_setup(const PageSetup& setup) {
  const PageMargins& m = setup.margins;
  // All margins and page counts are checked before the assignment, so a bad setup leaves the old
  // one in place.
  for (double margin : {m.left, m.right, m.top, m.bottom})
    check_measure(margin, kMaxMargin, "页边距");
  for (int pages : {setup.fit_width, setup.fit_height}) {
    if (pages < 0 || pages > kMaxFitPages)
      throw Error("缩放页数“" + std::to_string(pages) + "”超出范围");
  }
  if (setup.print_area) check_cells_only(*setup.print_area);
  page_setup_ = setup;
}

// operator[] inserts a default cell when none is stored; every caller pairs it with drop_if_empty.
Cell& Sheet::cell_at(CellRef ref) { return cells_[ref]; }

void Sheet::drop_if_empty(CellRef ref) {
  auto it = cells_.find(ref);
  if (it != cells_.end() && it->second.empty()) cells_.erase(it);
}

}  // namespace xingya::sheet
