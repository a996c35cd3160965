#include "worksheet/print_layout.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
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

// The scale that brings `extent` points onto `pages` pages of `room` points; 0 pages means as
// many as it needs.
double fit_scale(double extent, double room, int pages) {
  if (pages <= 0 || extent <= 0) return 1;
  return std::min(1.0, pages * room / extent);
}

}  // namespace

std::optional<sheet::Range> print_block(const sheet::Sheet& sheet) {
  if (const auto& area = sheet.page_setup().print_area) return *area;
  const auto used = sheet.used_range();
  if (!used) return std::nullopt;
  return sheet::Range(0, 0, used->last_row, used->last_col);
}

QSizeF printable_size(const sheet::PageSetup& setup) {
  const sheet::PageMargins& m = setup.margins;
  return {std::max(1.0, kPageWidth - (m.left + m.right) * kPointsPerInch),
          std::max(1.0, kPageHeight - (m.top + m.bottom) * kPointsPerInch)};
}

std::vector<sheet::Range> page_blocks(const SheetGeometry& geometry, QSizeF room) {
  const sheet::Range& block = geometry.block();
  const auto columns = cut(
      block.first_col, block.last_col, [&](int c) { return geometry.column_width(c); },
      room.width());
  const auto rows = cut(
      block.first_row, block.last_row, [&](int r) { return geometry.row_height(r); },
      room.height());
  std::vector<sheet::Range> pages;
  for (const Span& cols : columns)
    for (const Span& rws : rows) pages.emplace_back(rws.first, cols.first, rws.second, cols.second);
  return pages;
}

std::optional<SheetPrint> sheet_print(const sheet::Sheet& sheet) {
  const auto block = print_block(sheet);
  if (!block) return std::nullopt;
  SheetPrint print{SheetGeometry(sheet, *block), 1, {}};
  const sheet::PageSetup& setup = sheet.page_setup();
  const QSizeF room = printable_size(setup);
  if (setup.fit_to_page) {
    print.scale =
        std::max(kMinPrintScale,
                 std::min(fit_scale(print.geometry.width(), room.width(), setup.fit_width),
                          fit_scale(print.geometry.height(), room.height(), setup.fit_height)));
  }
  print.pages = page_blocks(print.geometry, room / print.scale);
  return print;
}

QPointF page_origin(const sheet::PageSetup& setup, const SheetPrint& print,
                    const sheet::Range& page) {
  const QSizeF room = printable_size(setup);
  const QRectF drawn = print.geometry.rect(page);
  QPointF origin(setup.margins.left * kPointsPerInch, setup.margins.top * kPointsPerInch);
  if (setup.center_horizontally)
    origin.rx() += std::max(0.0, (room.width() - drawn.width() * print.scale) / 2);
  if (setup.center_vertically)
    origin.ry() += std::max(0.0, (room.height() - drawn.height() * print.scale) / 2);
  return origin;
}

int page_count(const sheet::Workbook& workbook) {
  int count = 0;
  for (std::size_t i = 0; i < workbook.sheet_count(); ++i) {
    if (const auto print = sheet_print(workbook.sheet(i)))
      count += static_cast<int>(print->pages.size());
  }
  return count;
}

bool paint_workbook(const sheet::Workbook& workbook, QPagedPaintDevice& device, QPainter& painter) {
  bool first_page = true;
  for (std::size_t i = 0; i < workbook.sheet_count(); ++i) {
    const sheet::Sheet& sheet = workbook.sheet(i);
    const auto print = sheet_print(sheet);
    if (!print) continue;
    for (const sheet::Range& part : print->pages) {
      if (!first_page && !device.newPage()) return false;
      first_page = false;
      // The renderer works in points of the sheet; a fitted sheet is drawn scaled about the
      // paper's corner, so its origin is given in the scaled points.
      const QPointF origin = page_origin(sheet.page_setup(), *print, part);
      painter.save();
      painter.scale(print->scale, print->scale);
      paint_part(painter, sheet, print->geometry, part, origin / print->scale);
      painter.restore();
    }
  }
  return true;
}

}  // namespace xingya::worksheet
