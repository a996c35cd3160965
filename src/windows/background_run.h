#pragma once

#include <QString>
#include <functional>

#include "problems/common/progress.h"

class QWidget;

namespace xingya::windows {

// What the progress window says while the steps go on and once every step is done.
struct RunTexts {
  QString working;
  QString finishing;
};

// Runs `work` on a thread of its own while the window's thread keeps painting, and returns once
// it has ended. For the first second user input waits, so a short run looks as if it ran in the
// button's action: no window appears and a click made meanwhile is handled afterwards. A longer
// run shows a modal window titled `title` with a bar of the steps done of progress.total() (a
// moving bar while that is 0) and a "停止" button that asks `progress` to stop; the window's
// close button, close() and Esc ask the same. No other window of the program closes while the
// run goes on.
void run_in_background(QWidget* parent, const QString& title, const RunTexts& texts,
                       problems::Progress& progress, const std::function<void()>& work);

// The same for a run that draws and saves `sheets` sheets.
void run_in_background(QWidget* parent, const QString& title, int sheets,
                       problems::Progress& progress, const std::function<void()>& work);

// How long a run goes on before its progress window appears.
inline constexpr int kQuietRunMs = 1000;

}  // namespace xingya::windows
