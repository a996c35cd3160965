#include "worksheet/sheet_renderer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <cmath>

namespace xingya::worksheet {

namespace {

using sheet::BorderStyle;
using sheet::Cell;
using sheet::CellRef;
using sheet::Range;

// Installed with fonts-noto-cjk; without a CJK font Chinese prints as boxes.
const QString kFontFamily = QStringLiteral("Noto Sans CJK SC");
// The gap a spreadsheet leaves between a text and the cell's sides.
constexpr double kTextPaddingX = 1.5;
constexpr double kTextPaddingY = 0.75;

// Converts points of the sheet to pixels of the painter's device.
class DeviceMap {
 public:
  DeviceMap(const QPainter& painter, const SheetGeometry& geometry, const Range& part,
            QPointF origin)
      : scale_(painter.device()->logicalDpiY() / 72.0),
        shift_(origin - QPointF(geometry.x(part.first_col), geometry.y(part.first_row))),
        geometry_(geometry) {}

  double scale() const { return scale_; }
  QRectF rect(const Range& cells) const {
    const QRectF r = geometry_.rect(cells).translated(shift_);
    return {r.x() * scale_, r.y() * scale_, r.width() * scale_, r.height() * scale_};
  }

 private:
  double scale_;
  QPointF shift_;
  const SheetGeometry& geometry_;
};

bool is_blank(const sheet::Sheet& sheet, CellRef ref) {
  return sheet.value(ref).empty() && !sheet.merge_at(ref);
}

// The columns a text too wide for its cell may spill into: empty neighbours on the side(s) its
// alignment sends it to, as far as the part goes.
Range overflow_span(const sheet::Sheet& sheet, CellRef ref, const Range& part,
                    Qt::Alignment align) {
  Range span(ref);
  const bool left_ok = align & (Qt::AlignRight | Qt::AlignHCenter);
  const bool right_ok = align & (Qt::AlignLeft | Qt::AlignHCenter);
  while (left_ok && span.first_col > part.first_col &&
         is_blank(sheet, {ref.row, span.first_col - 1}))
    --span.first_col;
  while (right_ok && span.last_col < part.last_col && is_blank(sheet, {ref.row, span.last_col + 1}))
    ++span.last_col;
  return span;
}

Qt::Alignment alignment(const Cell& cell) {
  Qt::Alignment align;
  switch (cell.style.horizontal) {
    case sheet::HAlign::General:
      align = cell.is_number ? Qt::AlignRight : Qt::AlignLeft;
      break;
    case sheet::HAlign::Left:
      align = Qt::AlignLeft;
      break;
    case sheet::HAlign::Center:
      align = Qt::AlignHCenter;
      break;
    case sheet::HAlign::Right:
      align = Qt::AlignRight;
      break;
  }
  switch (cell.style.vertical) {
    case sheet::VAlign::Bottom:
      return align | Qt::AlignBottom;
    case sheet::VAlign::Center:
      return align | Qt::AlignVCenter;
    case sheet::VAlign::Top:
      return align | Qt::AlignTop;
  }
  return align;
}

QFont cell_font(const Cell& cell) {
  QFont font(cell.style.font_name.empty() ? kFontFamily
                                          : QString::fromStdString(cell.style.font_name));
  font.setPointSizeF(cell.style.font_size);
  font.setBold(cell.style.bold);
  return font;
}

// A text that does not fit is laid out at its full width from the side its alignment holds
// to, then cut off at the edge of the space it may use.
QRectF text_box(const QRectF& inner, double text_width, Qt::Alignment align) {
  const double width = std::max(text_width, inner.width());
  QRectF box(inner.left(), inner.top(), width, inner.height());
  if (align & Qt::AlignRight) box.moveRight(inner.right());
  if (align & Qt::AlignHCenter) box.moveCenter(inner.center());
  return box;
}

void draw_text(QPainter& painter, const Cell& cell, const QRectF& cell_rect, const QRectF& room,
               double scale) {
  const QFont font = cell_font(cell);
  painter.setFont(font);
  const Qt::Alignment align = alignment(cell);
  const QString text = QString::fromStdString(cell.value);
  const QRectF inner = cell_rect.adjusted(kTextPaddingX * scale, kTextPaddingY * scale,
                                          -kTextPaddingX * scale, -kTextPaddingY * scale);
  painter.save();
  painter.setClipRect(room, Qt::IntersectClip);
  if (cell.style.wrap) {
    painter.drawText(inner, static_cast<int>(align) | Qt::TextWordWrap, text);
  } else {
    const QFontMetricsF metrics(font, painter.device());
    const int flags = static_cast<int>(align) | Qt::TextIncludeTrailingSpaces;
    const double width = metrics.horizontalAdvance(text, flags);
    painter.drawText(text_box(inner, width, align), flags, text);
  }
  painter.restore();
}

QPen border_pen(BorderStyle style, double scale) {
  QPen pen(Qt::black);
  pen.setCapStyle(Qt::FlatCap);
  switch (style) {
    case BorderStyle::Hair:
      pen.setWidth(0);  // cosmetic: the finest line the device draws
      return pen;
    case BorderStyle::Medium:
    case BorderStyle::MediumDashed:
    case BorderStyle::MediumDashDot:
    case BorderStyle::MediumDashDotDot:
    case BorderStyle::SlantDashDot:
      pen.setWidthF(1.5 * scale);
      break;
    case BorderStyle::Thick:
    case BorderStyle::Double:
      pen.setWidthF(2.25 * scale);
      break;
    default:
      pen.setWidthF(0.75 * scale);
      break;
  }
  switch (style) {
    case BorderStyle::Dashed:
    case BorderStyle::MediumDashed:
      pen.setStyle(Qt::DashLine);
      break;
    case BorderStyle::Dotted:
      pen.setStyle(Qt::DotLine);
      break;
    case BorderStyle::DashDot:
    case BorderStyle::MediumDashDot:
    case BorderStyle::SlantDashDot:
      pen.setStyle(Qt::DashDotLine);
      break;
    case BorderStyle::DashDotDot:
    case BorderStyle::MediumDashDotDot:
      pen.setStyle(Qt::DashDotDotLine);
      break;
    default:
      break;
  }
  return pen;
}

void draw_line(QPainter& painter, BorderStyle style, QPointF from, QPointF to, double scale) {
  if (style == BorderStyle::None) return;
  painter.setPen(border_pen(style, scale));
  painter.drawLine(from, to);
}

// Inside a merged area only the sides on its outline are drawn.
void draw_borders(QPainter& painter, const sheet::Sheet& sheet, CellRef ref, const Cell& cell,
                  const DeviceMap& map) {
  const sheet::Borders& b = cell.style.borders;
  if (b == sheet::Borders{}) return;
  const Range* merge = sheet.merge_at(ref);
  const Range outline = merge ? *merge : Range(ref);
  const QRectF r = map.rect(ref);
  const double s = map.scale();
  if (ref.col == outline.first_col) draw_line(painter, b.left, r.topLeft(), r.bottomLeft(), s);
  if (ref.col == outline.last_col) draw_line(painter, b.right, r.topRight(), r.bottomRight(), s);
  if (ref.row == outline.first_row) draw_line(painter, b.top, r.topLeft(), r.topRight(), s);
  if (ref.row == outline.last_row) draw_line(painter, b.bottom, r.bottomLeft(), r.bottomRight(), s);
}

void draw_texts(QPainter& painter, const sheet::Sheet& sheet, const Range& part,
                const DeviceMap& map) {
  for (const auto& [ref, cell] : sheet.cells()) {
    if (cell.value.empty() || !part.contains(ref) || sheet.merge_at(ref)) continue;
    const Range room =
        cell.style.wrap ? Range(ref) : overflow_span(sheet, ref, part, alignment(cell));
    draw_text(painter, cell, map.rect(ref), map.rect(room), map.scale());
  }
  for (const Range& merge : sheet.merges()) {
    if (!merge.intersects(part)) continue;
    const Cell* first = sheet.cell(merge.first());
    if (!first || first->value.empty()) continue;
    draw_text(painter, *first, map.rect(merge), map.rect(merge), map.scale());
  }
}

}  // namespace

int column_pixels(double width) {
  if (width <= 0) return 0;
  if (width < 1) return static_cast<int>(std::lround(width * 12));
  return static_cast<int>(std::lround(width * 7)) + 5;
}

SheetGeometry::SheetGeometry(const sheet::Sheet& sheet, const sheet::Range& block) : block_(block) {
  xs_.push_back(0);
  for (int col = block.first_col; col <= block.last_col; ++col)
    xs_.push_back(xs_.back() + column_pixels(sheet.column_width(col)) * kPointsPerPixel);
  ys_.push_back(0);
  for (int row = block.first_row; row <= block.last_row; ++row)
    ys_.push_back(ys_.back() + sheet.row_height(row));
}

QRectF SheetGeometry::rect(const sheet::Range& cells) const {
  return QRectF(QPointF(x(cells.first_col), y(cells.first_row)),
                QPointF(x(cells.last_col + 1), y(cells.last_row + 1)));
}

void paint_part(QPainter& painter, const sheet::Sheet& sheet, const SheetGeometry& geometry,
                const sheet::Range& part, QPointF origin) {
  const DeviceMap map(painter, geometry, part, origin);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setClipRect(map.rect(part).adjusted(0, 0, 1, 1), Qt::IntersectClip);
  painter.setPen(Qt::black);
  draw_texts(painter, sheet, part, map);
  for (const auto& [ref, cell] : sheet.cells())
    if (part.contains(ref)) draw_borders(painter, sheet, ref, cell, map);
  painter.restore();
}

QImage render_sheet(const sheet::Sheet& sheet) {
  const auto block = sheet.used_range();
  if (!block) return {};
  const SheetGeometry geometry(sheet, *block);
  const double scale = kScreenDpi / 72.0;
  // Widths are whole pixels; the epsilon keeps 620.0000001 from becoming 621.
  const int width = static_cast<int>(std::ceil(geometry.width() * scale - 1e-6)) + 1;
  const int height = static_cast<int>(std::ceil(geometry.height() * scale - 1e-6)) + 1;
  QImage image(width, height, QImage::Format_RGB32);
  const int dots_per_meter = static_cast<int>(std::lround(kScreenDpi / 0.0254));
  image.setDotsPerMeterX(dots_per_meter);
  image.setDotsPerMeterY(dots_per_meter);
  image.fill(Qt::white);
  QPainter painter(&image);
  paint_part(painter, sheet, geometry, *block, QPointF(0, 0));
  return image;
}

}  // namespace xingya::worksheet
