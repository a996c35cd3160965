/*
 * A picture-only push button whose right press emits right_clicked instead of starting a normal
 * click.
 */
#include "app/image_button.h"

#include <QMouseEvent>

namespace xingya::app {

ImageButton::ImageButton(const QPixmap& picture, QWidget* parent) : QPushButton(parent) {
  setFlat(true);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
  setIcon(QIcon(picture));
  setIconSize(picture.size());
  // The button is fixed at the picture's size, so a null picture gives a zero-sized button.
  setFixedSize(picture.size());
  setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; }"));
}

void ImageButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    emit right_clicked();
    event->accept();
    return;
  }
  QPushButton::mousePressEvent(event);
}

}  // namespace xingya::app
