#include "windows/fonts.h"

#include <QStringList>

namespace xingya::windows {

QFont heiti(int points) {
  QFont font;
  font.setFamilies(
      {QStringLiteral("黑体"), QStringLiteral("SimHei"), QStringLiteral("Noto Sans CJK SC")});
  font.setPointSize(points);
  return font;
}

}  // namespace xingya::windows
