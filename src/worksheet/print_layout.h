#pragma once

#include <QPointF>
#include <QSizeF>
#include <optional>
#include <vector>

#include "problems/common/progress.h"
#include "spreadsheet/workbook.h"
#include "worksheet/sheet_renderer.h"

class QPagedPaintDevice;
class QPainter;

namespace xingya::worksheet {

// A4 portrait in points.
inline constexpr double kPageWidth = 595.2756;
inline constexpr double kPageHeight = 841.8898;
inline constexpr double kPointsPerInch = 72.0;
// A sheet fitted to its pages is never printed smaller than this, as in a spreadsheet.
inline constexpr double kMinPrintScale = 0.1;

// What a sheet prints, as a spreadsheet does: its print area, or else its used range; nullopt
// for a sheet without either.
std::optional<sheet::Range> print_block(const sheet::Sheet& sheet);

// The room on the paper inside the sheet's margins, in points.
QSizeF printable_size(const sheet::PageSetup& setup);

// The blocks of cells printed on the pages of one sheet, in print order (down, then over).
// Columns and rows are cut before the first one that would not fit `room` (points of the sheet,
// before any scaling); one that is larger gets a page of its own.
std::vector<sheet::Range> page_blocks(const SheetGeometry& geometry, QSizeF room);

// How one sheet prints: the geometry of its block, the scale its page setup asks for (1, or less
// to fit the pages it names), and the blocks of its pages.
struct SheetPrint {
  SheetGeometry geometry;
  double scale = 1;
  std::vector<sheet::Range> pages;
};
std::optional<SheetPrint> sheet_print(const sheet::Sheet& sheet);

// Where on the paper a page's block starts, in points: at the margins, or centred between them
// as the page setup says.
QPointF page_origin(const sheet::PageSetup& setup, const SheetPrint& print,
                    const sheet::Range& page);

// Pages a sheet, or a workbook, prints on; a sheet without a used range prints nothing.
long long page_count(const sheet::Sheet& sheet);
long long page_count(const sheet::Workbook& workbook);

// The cells of a sheet that hold a value.
long long filled_cells(const sheet::Sheet& sheet);

// The most pages a workbook may print: one per cell with a value, or kMinPrintPageCap when that
// is more. Every page of a workbook this program writes carries problems, so its own workbooks
// print however long the mixed list was, while a stray cell far out in a sheet, which would
// cut into millions of empty pages, is refused before a page is sent.
inline constexpr long long kMinPrintPageCap = 1000;
long long print_page_cap(long long filled_cells);

// Prints a sheet with its own margins, centring and scale, from a new page unless `first_page`
// (which it then clears). The device covers the whole sheet of paper. False when the device
// refused a new page. With a progress, each page printed counts and a stop asked ends the sheet
// before its next page.
bool paint_sheet(const sheet::Sheet& sheet, QPagedPaintDevice& device, QPainter& painter,
                 bool& first_page, problems::Progress* progress = nullptr);

}  // namespace xingya::worksheet
