/*
 * Chooses fonts for the windows: heiti asks for 黑体 with two fallback families, and the fitting
 * helpers step the application font down one point at a time from its own size, testing each size
 * with the caller's predicate, so the first size that passes is the largest.
 */
#include "windows/fonts.h"

#include <QApplication>
#include <QStringList>
#include <algorithm>

namespace xingya::windows {

QFont heiti(int points) {
  QFont font;
  font.setFamilies(
      {QStringLiteral("黑体"), QStringLiteral("SimHei"), QStringLiteral("Noto Sans CJK SC")});
  font.setPointSize(points);
  return font;
}

namespace {

int application_points() {
  const int points = QApplication::font().pointSize();
  // Qt reports -1 when the font was sized in pixels; 9 points is used then.
  return points > 0 ? points : 9;
}

}  // namespace

std::optional<QFont> find_fitting_font(int smallest,
                                       const std::function<bool(const QFont&)>& fits) {
  QFont font = QApplication::font();
  for (int points = application_points(); points >= smallest; --points) {
    font.setPointSize(points);
    if (fits(font)) return font;
  }
  return std::nullopt;
}

QFont largest_fitting_font(int smallest, const std::function<bool(const QFont&)>& fits) {
  if (auto font = find_fitting_font(smallest, fits)) return *font;
  QFont font = QApplication::font();
  // An application size already below `smallest` is kept, e.g. 8 points against smallest 10 gives
  // 8.
  font.setPointSize(std::min(application_points(), smallest));
  return font;
}

}  // namespace xingya::windows
