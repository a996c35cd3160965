#pragma once

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <optional>
#include <vector>

#include "spreadsheet/sheet.h"

class QPaintDevice;
class QPainter;

namespace xingya::worksheet {

// The renderer draws cells as a spreadsheet prints them. Layout is in points: heights and font
// sizes are points already, and widths in characters become pixels at 96 dpi (3/4 point each).

inline constexpr double kScreenDpi = 96.0;
inline constexpr double kPointsPerPixel = 72.0 / kScreenDpi;

// Pixels of a column `width` characters wide at 96 dpi: whole pixels of 7 per character plus 5
// of padding (12 a character below one character), rounded as the spreadsheet layer stores
// widths, so a reopened workbook draws as the one that was saved.
int column_pixels(double width);

// Edges of the columns and rows of a block of cells, in points from its top-left corner.
class SheetGeometry {
 public:
  SheetGeometry(const sheet::Sheet& sheet, const sheet::Range& block);

  const sheet::Range& block() const { return block_; }
  double width() const { return xs_.back(); }
  double height() const { return ys_.back(); }
  // Left edge of a column, top edge of a row; one past the last gives the far edge.
  double x(int col) const { return xs_[static_cast<std::size_t>(col - block_.first_col)]; }
  double y(int row) const { return ys_[static_cast<std::size_t>(row - block_.first_row)]; }
  double column_width(int col) const { return x(col + 1) - x(col); }
  double row_height(int row) const { return y(row + 1) - y(row); }
  QRectF rect(const sheet::Range& cells) const;

 private:
  sheet::Range block_;
  std::vector<double> xs_;
  std::vector<double> ys_;
};

// Draws the cells of `part` (a block inside the geometry's) with the part's top-left corner at
// `origin`, in points on the painter's device: texts with their font size, alignment and
// wrapping, merged cells as one, and borders. Each text is drawn in its cell's font, with the
// CJK font for the characters that font lacks, and is never cut: one that does not fit is drawn
// smaller. Nothing outside the part is drawn.
void paint_part(QPainter& painter, const sheet::Sheet& sheet, const SheetGeometry& geometry,
                const sheet::Range& part, QPointF origin);

// How the renderer sets a cell's text on a device: the font it draws it in (the cell's own font,
// smaller where the text would not fit) and, in points, the size the text takes and the room it
// has (a one-line text may spill into empty neighbours within the part). Nullopt for a cell
// without a text of its own to draw.
struct CellTextFit {
  QFont font;
  QSizeF text;
  QSizeF room;
};
std::optional<CellTextFit> cell_text_fit(const sheet::Sheet& sheet, const SheetGeometry& geometry,
                                         const sheet::Range& part, sheet::CellRef ref,
                                         const QPaintDevice& device);

// The picture of `part` at 96 dpi: its size in whole pixels, one more each way for the far
// borders.
QSize picture_size(const SheetGeometry& geometry, const sheet::Range& part);

// The cells of `part` drawn on white into a picture `size` big, at `scale` times their size at
// 96 dpi (each way): drawn at that scale, not drawn first and scaled afterwards. What falls
// outside the picture is cut off.
QImage render_part(const sheet::Sheet& sheet, const SheetGeometry& geometry,
                   const sheet::Range& part, QSize size, QSizeF scale = {1, 1});

// The sheet's used range at 96 dpi on white, as the spreadsheet copies it as a picture (one
// pixel more each way for the far borders). Null for a sheet without a used range.
QImage render_sheet(const sheet::Sheet& sheet);

}  // namespace xingya::worksheet
