#include "windows/background_run.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <atomic>
#include <functional>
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

// Every way a person closes the progress window asks the run to stop, the title bar's × as the
// window manager sends it among them; the same ways leave the program's other windows open.
TEST(BackgroundRun, EveryWayOfClosingTheProgressWindowStopsTheRun) {
  const auto close_by_title_bar = [](QWidget* w) {
    QCloseEvent close;
    QCoreApplication::sendEvent(w->windowHandle(), &close);
  };
  struct Way {
    const char* what;
    std::function<void(QWidget*)> close;
  };
  const Way ways[] = {
      {"title bar", close_by_title_bar},
      {"window handle", [](QWidget* w) { w->windowHandle()->close(); }},
      {"close()", [](QWidget* w) { w->close(); }},
      {"Esc",
       [](QWidget* w) {
         QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         QCoreApplication::sendEvent(w, &esc);
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    QWidget window;
    window.show();
    problems::Progress progress;
    bool others_kept_open = false;
    bool stopped = false;
    bool dialog_stayed = false;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
      QDialog* dialog = progress_window();
      if (!dialog) return;
      check.stop();
      for (const Way& other : ways) other.close(&window);
      others_kept_open = window.isVisible() && !progress.stop_requested();
      way.close(dialog);
      stopped = progress.stop_requested();
      dialog_stayed = dialog->isVisible();  // until the run has ended
      progress.request_stop();              // a failing way ends the run all the same
    });
    check.start(50);
    QElapsedTimer timer;
    timer.start();
    run_in_background(&window, "超级出题", 10, progress, [&] {
      while (!progress.stop_requested() && timer.elapsed() < 30'000) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    });
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(others_kept_open);
    EXPECT_TRUE(dialog_stayed);
    EXPECT_EQ(progress_window(), nullptr);
  }
}

// A run that learns its length once it has begun shows a moving bar until then, and its own
// texts.
TEST(BackgroundRun, ARunThatCountsFirstShowsItsStepsOnceKnown) {
  QWidget window;
  window.show();
  problems::Progress progress;
  std::atomic<bool> counted = false;
  int busy_maximum = -1, maximum = -1, value = -1;
  QString text;
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, [&] {
    QDialog* dialog = progress_window();
    if (!dialog) return;
    auto* bar = dialog->findChild<QProgressBar*>();
    if (!counted) {
      busy_maximum = bar->maximum();
      counted = true;
      return;
    }
    if (bar->maximum() == 0) return;
    check.stop();
    maximum = bar->maximum();
    value = bar->value();
    text = dialog->findChild<QLabel*>()->text();
    dialog->findChild<QAbstractButton*>("stop")->click();
  });
  check.start(20);
  QElapsedTimer timer;
  timer.start();
  const RunTexts texts{"正在打印，请稍候...", "正在收尾..."};
  run_in_background(&window, "打印", texts, progress, [&] {
    while (!counted && timer.elapsed() < 30'000) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    progress.set_total(400);
    for (int i = 0; i < 3; ++i) progress.sheet_done();
    while (!progress.stop_requested() && timer.elapsed() < 30'000) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
  EXPECT_EQ(busy_maximum, 0);
  EXPECT_EQ(maximum, 400);
  EXPECT_EQ(value, 3);
  EXPECT_EQ(text, texts.working);
  EXPECT_TRUE(progress.stop_requested());
}

}  // namespace
}  // namespace xingya::windows
