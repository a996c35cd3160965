#include "windows/picture_canvas.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

namespace xingya::windows {
namespace {

// Our pictures are stored with an alpha channel even where every pixel is opaque.
bool is_opaque(const QPixmap& picture) {
  if (picture.isNull()) return false;
  if (!picture.hasAlphaChannel()) return true;
  const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    if (!std::all_of(line, line + image.width(), [](QRgb p) { return qAlpha(p) == 255; }))
      return false;
  }
  return true;
}

}  // namespace

PictureCanvas::PictureCanvas(const QColor& background, QWidget* parent) : QWidget(parent) {
  QPalette colours = palette();
  colours.setColor(QPalette::Window, background);
  setPalette(colours);
  setAutoFillBackground(true);
}

void PictureCanvas::draw(const QString& name, const QPixmap& picture, QPoint at) {
  const QRect area(at, picture.size());
  // A game draws a face and a hint on every guess; an opaque picture hides whatever lies wholly
  // beneath it, so those are dropped and the stack stays as small as what can be seen.
  if (is_opaque(picture)) {
    std::erase_if(items_, [&area](const Item& item) {
      return area.contains(QRect(item.at, item.picture.size()));
    });
  }
  items_.push_back({name, at, picture});
  update(area);
}

QString PictureCanvas::top_at(QPoint point) const {
  const auto top = std::find_if(items_.rbegin(), items_.rend(), [point](const Item& item) {
    return QRect(item.at, item.picture.size()).contains(point);
  });
  return top == items_.rend() ? QString() : top->name;
}

void PictureCanvas::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  for (const Item& item : items_) painter.drawPixmap(item.at, item.picture);
}

}  // namespace xingya::windows
