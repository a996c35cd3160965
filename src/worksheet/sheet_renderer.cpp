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

// Calibri, the workbook's font, prints in Carlito, its metric twin (fonts-crosextra-carlito), so
// a text takes the width it takes in a spreadsheet application. Characters a cell's font lacks
// come from the CJK font (fonts-noto-cjk); without one Chinese prints as boxes.
const QString kCalibriStandIn = QStringLiteral("Carlito");
const QString kCjkFamily = QStringLiteral("Noto Sans CJK SC");
// The gap a spreadsheet leaves between a text and the cell's sides.
constexpr double kTextPaddingX = 1.5;
constexpr double kTextPaddingY = 0.75;

// Converts points of the sheet to pixels of the painter's device.
class DeviceMap {
 public:
  DeviceMap(const QPaintDevice& device, const SheetGeometry& geometry, const Range& part,
            QPointF origin)
      : scale_(device.logicalDpiY() / 72.0),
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

// Shrinking steps for a text that does not fit: each tries a size this much smaller.
constexpr double kShrinkStep = 0.95;
constexpr int kMaxShrinkSteps = 60;
constexpr double kLineShrinkSlack = 0.995;

QFont cell_font(const sheet::CellStyle& style) {
  const bool calibri = style.font_name.empty() || style.font_name == sheet::kDefaultFontName;
  QFont font;
  font.setFamilies(
      {calibri ? kCalibriStandIn : QString::fromStdString(style.font_name), kCjkFamily});
  font.setPointSizeF(style.font_size);
  font.setBold(style.bold);
  // Outline metrics at every resolution, so a text measured for one device fits on another.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QColor text_color(const sheet::CellStyle& style) {
  return style.font_color ? QColor::fromRgb(*style.font_color) : QColor(Qt::black);
}

// The part of the cell a text may use, inside the gap the spreadsheet leaves at its sides.
QRectF inner_rect(const QRectF& cell_rect, double scale) {
  return cell_rect.adjusted(kTextPaddingX * scale, kTextPaddingY * scale, -kTextPaddingX * scale,
                            -kTextPaddingY * scale);
}

// The width a one-line text may take: from the side its alignment holds to, up to the far edge
// of the room it may spill into (for a centred text, as far as the nearer edge allows).
double line_room(const QRectF& inner, const QRectF& room, double pad, Qt::Alignment align) {
  if (align & Qt::AlignRight) return inner.right() - room.left() - pad;
  if (align & Qt::AlignHCenter) {
    const double c = inner.center().x();
    return 2 * std::min(c - room.left() - pad, room.right() - pad - c);
  }
  return room.right() - pad - inner.left();
}

constexpr int kLineFlags = Qt::TextIncludeTrailingSpaces;

// A text that does not fit is laid out at its full width from the side its alignment holds
// to; it has been shrunk to fit the room it may spill into.
QRectF text_box(const QRectF& inner, double text_width, Qt::Alignment align) {
  const double width = std::max(text_width, inner.width());
  QRectF box(inner.left(), inner.top(), width, inner.height());
  if (align & Qt::AlignRight) box.moveRight(inner.right());
  if (align & Qt::AlignHCenter) box.moveCenter(inner.center());
  return box;
}

struct Fitted {
  QFont font;
  QSizeF text;  // device pixels
  QSizeF room;
};

// The cell's font, made smaller step by step while the text does not fit: a one-line text
// the width it may take, a wrapped text its cell. A spreadsheet would cut it off; a worksheet
// with half a problem is a wrong worksheet.
Fitted fit_text(const Cell& cell, const QRectF& cell_rect, const QRectF& room_rect,
                const QPaintDevice* device, double scale) {
  const QString text = QString::fromStdString(cell.value);
  const QRectF inner = inner_rect(cell_rect, scale);
  const Qt::Alignment align = alignment(cell);
  Fitted fit{cell_font(cell.style), {}, {}};
  const double size = fit.font.pointSizeF();
  for (int step = 0;; ++step) {
    const QFontMetricsF metrics(fit.font, const_cast<QPaintDevice*>(device));
    if (cell.style.wrap) {
      fit.room = inner.size();
      fit.text =
          metrics.boundingRect(inner, static_cast<int>(align) | Qt::TextWordWrap, text).size();
    } else {
      fit.room = {line_room(inner, room_rect, kTextPaddingX * scale, align), inner.height()};
      fit.text = {metrics.horizontalAdvance(text, kLineFlags), metrics.height()};
    }
    const bool fits = fit.text.width() <= fit.room.width() &&
                      (!cell.style.wrap || fit.text.height() <= fit.room.height());
    if (fits || step == kMaxShrinkSteps || fit.font.pointSizeF() <= sheet::kMinFontSize) return fit;
    double next = fit.font.pointSizeF() * kShrinkStep;
    // A line shrinks straight to its room first (a text a point too wide loses a point, not a
    // step); the steps then only mend rounding.
    if (!cell.style.wrap && step == 0 && fit.text.width() > 0)
      next = size * fit.room.width() / fit.text.width() * kLineShrinkSlack;
    fit.font.setPointSizeF(std::max(next, sheet::kMinFontSize));
  }
}

void draw_text(QPainter& painter, const Cell& cell, const QRectF& cell_rect, const QRectF& room,
               double scale) {
  const Fitted fit = fit_text(cell, cell_rect, room, painter.device(), scale);
  painter.setFont(fit.font);
  painter.setPen(text_color(cell.style));
  const Qt::Alignment align = alignment(cell);
  const QString text = QString::fromStdString(cell.value);
  const QRectF inner = inner_rect(cell_rect, scale);
  painter.save();
  painter.setClipRect(room, Qt::IntersectClip);
  if (cell.style.wrap) {
    painter.drawText(inner, static_cast<int>(align) | Qt::TextWordWrap, text);
  } else {
    const int flags = static_cast<int>(align) | kLineFlags;
    painter.drawText(text_box(inner, fit.text.width(), align), flags, text);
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

// The cells a text outside any merge may use: a wrapped text its own cell, a one-line text also
// the empty neighbours its alignment sends it to.
Range text_room(const sheet::Sheet& sheet, CellRef ref, const Cell& cell, const Range& part) {
  return cell.style.wrap ? Range(ref) : overflow_span(sheet, ref, part, alignment(cell));
}

void draw_texts(QPainter& painter, const sheet::Sheet& sheet, const Range& part,
                const DeviceMap& map) {
  sheet.for_each_cell_in(part, [&](CellRef ref, const Cell& cell) {
    if (cell.value.empty() || sheet.merge_at(ref)) return;
    const Range room = text_room(sheet, ref, cell, part);
    draw_text(painter, cell, map.rect(ref), map.rect(room), map.scale());
  });
  for (const Range& merge : sheet.merges()) {
    if (!merge.intersects(part)) continue;
    const Cell* first = sheet.cell(merge.first());
    if (!first || first->value.empty()) continue;
    draw_text(painter, *first, map.rect(merge), map.rect(merge), map.scale());
  }
}

}  // namespace

std::optional<CellTextFit> cell_text_fit(const sheet::Sheet& sheet, const SheetGeometry& geometry,
                                         const sheet::Range& part, sheet::CellRef ref,
                                         const QPaintDevice& device) {
  const Cell* cell = sheet.cell(ref);
  if (!cell || cell->value.empty() || !part.contains(ref)) return std::nullopt;
  const Range* merge = sheet.merge_at(ref);
  if (merge && merge->first() != ref) return std::nullopt;
  const Range cells = merge ? *merge : Range(ref);
  const Range room = merge ? *merge : text_room(sheet, ref, *cell, part);
  const DeviceMap map(device, geometry, part, QPointF(0, 0));
  const Fitted fit = fit_text(*cell, map.rect(cells), map.rect(room), &device, map.scale());
  const double to_points = 1 / map.scale();
  return CellTextFit{fit.font, fit.text * to_points, fit.room * to_points};
}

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
  const DeviceMap map(*painter.device(), geometry, part, origin);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setClipRect(map.rect(part).adjusted(0, 0, 1, 1), Qt::IntersectClip);
  painter.setPen(Qt::black);
  draw_texts(painter, sheet, part, map);
  sheet.for_each_cell_in(
      part, [&](CellRef ref, const Cell& cell) { draw_borders(painter, sheet, ref, cell, map); });
  painter.restore();
}

QSize picture_size(const SheetGeometry& geometry, const sheet::Range& part) {
  const QRectF points = geometry.rect(part);
  const double scale = kScreenDpi / 72.0;
  // Widths are whole pixels; the epsilon keeps 620.0000001 from becoming 621.
  return {static_cast<int>(std::ceil(points.width() * scale - 1e-6)) + 1,
          static_cast<int>(std::ceil(points.height() * scale - 1e-6)) + 1};
}

QImage render_part(const sheet::Sheet& sheet, const SheetGeometry& geometry,
                   const sheet::Range& part, QSize size, QSizeF scale) {
  QImage image(size, QImage::Format_RGB32);
  // Texts are measured at 96 dpi whatever the scale, so they fit their cells as they do in the
  // picture at its own size.
  const int dots_per_meter = static_cast<int>(std::lround(kScreenDpi / 0.0254));
  image.setDotsPerMeterX(dots_per_meter);
  image.setDotsPerMeterY(dots_per_meter);
  image.fill(Qt::white);
  QPainter painter(&image);
  if (scale != QSizeF(1, 1)) painter.scale(scale.width(), scale.height());
  paint_part(painter, sheet, geometry, part, QPointF(0, 0));
  return image;
}

QImage render_sheet(const sheet::Sheet& sheet) {
  const auto block = sheet.used_range();
  if (!block) return {};
  const SheetGeometry geometry(sheet, *block);
  return render_part(sheet, geometry, *block, picture_size(geometry, *block));
}

}  // namespace xingya::worksheet
