#include "windows/background_run.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QTimer>
#include <QWidget>
#include <thread>

namespace xingya::windows {
namespace {

QDialog* progress_window() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == "run_progress" && w->isVisible()) return qobject_cast<QDialog*>(w);
  }
  return nullptr;
}

// A run of a moment shows no window at any time.
TEST(BackgroundRun, AShortRunShowsNoWindow) {
  QWidget window;
  window.show();
  problems::Progress progress;
  bool saw_window = false;
  int polls = 0;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    ++polls;
    saw_window = saw_window || progress_window() != nullptr;
  });
  poll.start(20);
  run_in_background(&window, "超级出题", 3, progress, [&] {
    for (int i = 0; i < 3; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      progress.sheet_done();
    }
  });
  EXPECT_GT(polls, 0) << "the window's thread went on meanwhile";
  EXPECT_FALSE(saw_window);
  EXPECT_EQ(progress_window(), nullptr);
  EXPECT_FALSE(progress.stop_requested());
}

// A long run shows its progress after a second; 停止 asks it to stop, and the window goes once
// it has ended. Until then the other windows stay open.
TEST(BackgroundRun, ALongRunShowsItsProgressAndStopsWhenAsked) {
  QWidget window;
  window.show();
  problems::Progress progress;
  int shown_value = -1;
  bool window_kept_open = false;
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, [&] {
    QDialog* dialog = progress_window();
    if (!dialog) return;
    check.stop();
    shown_value = dialog->findChild<QProgressBar*>()->value();
    window.close();
    window_kept_open = window.isVisible();
    dialog->findChild<QAbstractButton*>("stop")->click();
  });
  check.start(50);
  QElapsedTimer timer;
  timer.start();
  run_in_background(&window, "超级出题", 10, progress, [&] {
    progress.sheet_done();
    progress.sheet_done();
    while (!progress.stop_requested() && timer.elapsed() < 30'000) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
  EXPECT_TRUE(progress.stop_requested());
  EXPECT_GE(timer.elapsed(), kQuietRunMs * 9 / 10);
  EXPECT_EQ(shown_value, 2);
  EXPECT_TRUE(window_kept_open);
  EXPECT_EQ(progress_window(), nullptr);
}

}  // namespace
}  // namespace xingya::windows
