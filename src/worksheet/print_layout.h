#pragma once

#include <optional>
#include <vector>

#include "spreadsheet/workbook.h"
#include "worksheet/sheet_renderer.h"

class QPagedPaintDevice;
class QPainter;

namespace xingya::worksheet {

// A4 portrait in points, with the spreadsheet's default ("normal") margins.
inline constexpr double kPageWidth = 595.2756;
inline constexpr double kPageHeight = 841.8898;
inline constexpr double kMarginLeft = 0.7 * 72;
inline constexpr double kMarginRight = 0.7 * 72;
inline constexpr double kMarginTop = 0.75 * 72;
inline constexpr double kMarginBottom = 0.75 * 72;

// What a sheet prints, as a spreadsheet does: its used range; nullopt for a sheet without one.
std::optional<sheet::Range> print_block(const sheet::Sheet& sheet);

// The blocks of cells printed on the pages of one sheet, in print order (down, then over).
// Columns and rows are cut before the first one that would not fit the area inside the
// margins; one that is larger than the area gets a page of its own and is cut off there.
std::vector<sheet::Range> page_blocks(const SheetGeometry& geometry);

// Pages the workbook prints on; a sheet without a used range prints nothing.
long long page_count(const sheet::Workbook& workbook);

// More pages than this are refused: no worksheet of ours comes near it, and a stray cell far
// out in a sheet would otherwise send millions of empty pages to the printer.
inline constexpr long long kMaxPrintPages = 1000;

// Prints every sheet in workbook order, each from a new page, at the margins. The device covers
// the whole sheet of paper. False when the device refused a new page.
bool paint_workbook(const sheet::Workbook& workbook, QPagedPaintDevice& device, QPainter& painter);

}  // namespace xingya::worksheet
