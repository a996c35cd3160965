#include "windows/fonts.h"

#include <QApplication>
#include <QStringList>

namespace xingya::windows {

QFont heiti(int points) {
  QFont font;
  font.setFamilies(
      {QStringLiteral("黑体"), QStringLiteral("SimHei"), QStringLiteral("Noto Sans CJK SC")});
  font.setPointSize(points);
  return font;
}

QFont largest_fitting_font(int smallest, const std::function<bool(const QFont&)>& fits) {
  QFont font = QApplication::font();
  int points = font.pointSize() > 0 ? font.pointSize() : 9;
  for (; points > smallest; --points) {
    font.setPointSize(points);
    if (fits(font)) break;
  }
  font.setPointSize(points);
  return font;
}

}  // namespace xingya::windows
