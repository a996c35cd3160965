#pragma once

#include <QPushButton>

namespace xingya::app {

// A flat toolbar button showing a picture at its own size, with a hand cursor. A right mouse
// press emits right_clicked (the toolbar's 比大小 uses it).
class ImageButton : public QPushButton {
  Q_OBJECT

 public:
  ImageButton(const QPixmap& picture, QWidget* parent);

 signals:
  void right_clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace xingya::app
