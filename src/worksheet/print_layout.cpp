#include "worksheet/print_layout.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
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

// Hands the column runs, then the row runs, of the pages of `geometry` to `columns` and `rows`.
template <class Columns, class Rows>
void cut_pages(const SheetGeometry& geometry, QSizeF room, const Columns& columns,
               const Rows& rows) {
  const sheet::Range& block = geometry.block();
  cut(
      block.first_col, block.last_col, [&](int c) { return geometry.column_width(c); },
      room.width(), columns);
  cut(
      block.first_row, block.last_row, [&](int r) { return geometry.row_height(r); }, room.height(),
      rows);
}

// The scale that brings `extent` points onto `pages` pages of `room` points; 0 pages means as
// many as it needs.
double fit_scale(double extent, double room, int pages) {
  if (pages <= 0 || extent <= 0) return 1;
  return std::min(1.0, pages * room / extent);
}

// A sheet's geometry and scale, without its pages.
std::optional<SheetPrint> sheet_layout(const sheet::Sheet& sheet) {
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
  return print;
}

// The room of a page in points of the sheet.
QSizeF sheet_room(const sheet::Sheet& sheet, const SheetPrint& print) {
  return printable_size(sheet.page_setup()) / print.scale;
}

}  // namespace

std::optional<sheet::Range> print_block(const sheet::Sheet& sheet) {
  if (const auto& area = sheet.page_setup().print_area) return *area;
  return sheet.used_range();
}

QSizeF printable_size(const sheet::PageSetup& setup) {
  const sheet::PageMargins& m = setup.margins;
  return {std::max(1.0, kPageWidth - (m.left + m.right) * kPointsPerInch),
          std::max(1.0, kPageHeight - (m.top + m.bottom) * kPointsPerInch)};
}

std::vector<sheet::Range> page_blocks(const SheetGeometry& geometry, QSizeF room) {
  std::vector<Span> columns, rows;
  cut_pages(
      geometry, room, [&](Span s) { columns.push_back(s); }, [&](Span s) { rows.push_back(s); });
  std::vector<sheet::Range> pages;
  for (const Span& cols : columns)
    for (const Span& rws : rows) pages.emplace_back(rws.first, cols.first, rws.second, cols.second);
  return pages;
}

std::optional<SheetPrint> sheet_print(const sheet::Sheet& sheet) {
  std::optional<SheetPrint> print = sheet_layout(sheet);
  if (print) print->pages = page_blocks(print->geometry, sheet_room(sheet, *print));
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

long long page_count(const sheet::Sheet& sheet) {
  const auto print = sheet_layout(sheet);
  if (!print) return 0;
  // Counted, not listed: a sheet with cells far apart cuts into millions of pages.
  long long columns = 0, rows = 0;
  cut_pages(
      print->geometry, sheet_room(sheet, *print), [&](Span) { ++columns; }, [&](Span) { ++rows; });
  return columns * rows;
}

long long page_count(const sheet::Workbook& workbook) {
  long long count = 0;
  for (std::size_t i = 0; i < workbook.sheet_count(); ++i) count += page_count(workbook.sheet(i));
  return count;
}

long long filled_cells(const sheet::Sheet& sheet) {
  return std::count_if(sheet.cells().begin(), sheet.cells().end(),
                       [](const auto& cell) { return !cell.second.value.empty(); });
}

long long print_page_cap(long long filled_cells) {
  return std::max(kMinPrintPageCap, filled_cells);
}

bool paint_sheet(const sheet::Sheet& sheet, QPagedPaintDevice& device, QPainter& painter,
                 bool& first_page, problems::Progress* progress) {
  const auto print = sheet_print(sheet);
  if (!print) return true;
  for (const sheet::Range& part : print->pages) {
    if (progress && progress->stop_requested()) return true;
    if (!first_page && !device.newPage()) return false;
    first_page = false;
    // The renderer works in points of the sheet; a fitted sheet is drawn scaled about the
    // paper's corner, so its origin is given in the scaled points.
    const QPointF origin = page_origin(sheet.page_setup(), *print, part);
    painter.save();
    painter.scale(print->scale, print->scale);
    paint_part(painter, sheet, print->geometry, part, origin / print->scale);
    painter.restore();
    if (progress) progress->sheet_done();
  }
  return true;
}

}  // namespace xingya::worksheet
