#include "worksheet/print_layout.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <functional>
#include <optional>
#include <utility>

namespace xingya::worksheet {

namespace {

using Span = std::pair<int, int>;

// Cuts first..last into runs whose sizes add up to no more than `room`; every run holds at
// least one item.
std::vector<Span> cut(int first, int last, const std::function<double(int)>& size, double room) {
  std::vector<Span> spans;
  int start = first;
  double used = 0;
  for (int i = first; i <= last; ++i) {
    const double s = size(i);
    if (i > start && used + s > room + 1e-9) {
      spans.emplace_back(start, i - 1);
      start = i;
      used = 0;
    }
    used += s;
  }
  spans.emplace_back(start, last);
  return spans;
}

}  // namespace

std::optional<sheet::Range> print_block(const sheet::Sheet& sheet) {
  const auto used = sheet.used_range();
  if (!used) return std::nullopt;
  return sheet::Range(0, 0, used->last_row, used->last_col);
}

std::vector<sheet::Range> page_blocks(const SheetGeometry& geometry) {
  const sheet::Range& block = geometry.block();
  const auto columns = cut(
      block.first_col, block.last_col, [&](int c) { return geometry.column_width(c); },
      kPageWidth - kMarginLeft - kMarginRight);
  const auto rows = cut(
      block.first_row, block.last_row, [&](int r) { return geometry.row_height(r); },
      kPageHeight - kMarginTop - kMarginBottom);
  std::vector<sheet::Range> pages;
  for (const Span& cols : columns)
    for (const Span& rws : rows) pages.emplace_back(rws.first, cols.first, rws.second, cols.second);
  return pages;
}

int page_count(const sheet::Workbook& workbook) {
  int count = 0;
  for (std::size_t i = 0; i < workbook.sheet_count(); ++i) {
    const sheet::Sheet& sheet = workbook.sheet(i);
    if (const auto block = print_block(sheet))
      count += static_cast<int>(page_blocks(SheetGeometry(sheet, *block)).size());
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
