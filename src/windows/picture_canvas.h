#pragma once

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <vector>

namespace xingya::windows {

// Pictures stacked at pixel positions on a plain background, later pictures covering earlier
// ones. Each picture keeps the name it was drawn under, so a window can tell what shows where.
class PictureCanvas : public QWidget {
 public:
  struct Item {
    QString name;
    QPoint at;
    QPixmap picture;
  };

  PictureCanvas(const QColor& background, QWidget* parent);

  void draw(const QString& name, const QPixmap& picture, QPoint at);
  // Name of the topmost picture that covers the point; empty when none does.
  QString top_at(QPoint point) const;
  const std::vector<Item>& items() const { return items_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<Item> items_;
};

}  // namespace xingya::windows
