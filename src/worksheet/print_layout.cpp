#include "worksheet/print_layout.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <optional>
#include <utility>

namespace xingya::worksheet {

namespace {

using Span = std::pair<int, int>;

// Cuts first..last into runs whose sizes add up to no more than `room`, handing each run to
// `take`; every run holds at least one item.
template <class Size, class Take>
void cut(int first, int last, const Size& size, double room, const Take& take) {
  int start = first;
  double used = 0;
  for (int i = first; i <= last; ++i) {
    const double s = size(i);
    if (i > start && used + s > room + 1e-9) {
      take(Span(start, i - 1));
      start = i;
      used = 0;
    }
    used += s;
  }
  take(Span(start, last));
}

template <class Take>
void cut_columns(const SheetGeometry& geometry, const Take& take) {
  const sheet::Range& block = geometry.block();
  cut(
      block.first_col, block.last_col, [&](int c) { return geometry.column_width(c); },
      kPageWidth - kMarginLeft - kMarginRight, take);
}

template <class Take>
void cut_rows(const SheetGeometry& geometry, const Take& take) {
  const sheet::Range& block = geometry.block();
  cut(
      block.first_row, block.last_row, [&](int r) { return geometry.row_height(r); },
      kPageHeight - kMarginTop - kMarginBottom, take);
}

}  // namespace

std::optional<sheet::Range> print_block(const sheet::Sheet& sheet) { return sheet.used_range(); }

std::vector<sheet::Range> page_blocks(const SheetGeometry& geometry) {
  std::vector<Span> columns, rows;
  cut_columns(geometry, [&](Span s) { columns.push_back(s); });
  cut_rows(geometry, [&](Span s) { rows.push_back(s); });
  std::vector<sheet::Range> pages;
  for (const Span& cols : columns)
    for (const Span& rws : rows) pages.emplace_back(rws.first, cols.first, rws.second, cols.second);
  return pages;
}

long long page_count(const sheet::Workbook& workbook) {
  long long count = 0;
  for (std::size_t i = 0; i < workbook.sheet_count(); ++i) {
    const sheet::Sheet& sheet = workbook.sheet(i);
    const auto block = print_block(sheet);
    if (!block) continue;
    // Counted, not listed: a sheet with cells far apart cuts into millions of pages.
    const SheetGeometry geometry(sheet, *block);
    long long columns = 0, rows = 0;
    cut_columns(geometry, [&](Span) { ++columns; });
    cut_rows(geometry, [&](Span) { ++rows; });
    count += columns * rows;
  }
  return count;
}

bool paint_workbook(const sheet::Workbook& workbook, QPagedPaintDevice& device, QPainter& painter) {
  bool first_page = true;
  for (std::size_t i = 0; i < workbook.sheet_count(); ++i) {
    const sheet::Sheet& sheet = workbook.sheet(i);
    const auto block = print_block(sheet);
    if (!block) continue;
    const SheetGeometry geometry(sheet, *block);
    for (const sheet::Range& part : page_blocks(geometry)) {
      if (!first_page && !device.newPage()) return false;
      first_page = false;
      paint_part(painter, sheet, geometry, part, QPointF(kMarginLeft, kMarginTop));
    }
  }
  return true;
}

}  // namespace xingya::worksheet
