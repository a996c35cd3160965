/*
 * Runs the App on the platform's fake services, so tests drive the real main window without
 * touching sound, message boxes or printers. Harness keeps raw pointers to the sound, message and
 * printer fakes, taken before `setup` runs and before the App takes ownership of the services. It
 * records each error window's title and size instead of running the window, and finds or clicks
 * widgets by object name. AppFixture points the output folder at a fresh path that does not exist
 * yet and supplies an asset folder, so every test starts like a first run unless it calls
 * mark_started.
 */
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <functional>
#include <memory>

#include "app/app.h"
#include "app/error_window.h"
#include "app/main_window.h"
#include "platform/fakes.h"
#include "support/test_env.h"

namespace xingya::app::test {

// An App on the platform doubles. The fakes stay reachable through the raw pointers; `setup`
// runs on the services before the App takes them.
class Harness {
 public:
  using Setup = std::function<void(platform::Services&)>;

  explicit Harness(const Setup& setup = {}) {
    // The pointers are taken while the services are still in this local; after the move into the
    // App they are the only way a test reaches the fakes.
    platform::Services services = platform::fake_services();
    sound = dynamic_cast<platform::FakeSound*>(services.sound.get());
    messages = dynamic_cast<platform::FakeMessages*>(services.messages.get());
    printers = dynamic_cast<platform::FakePrinters*>(services.printers.get());
    if (setup) setup(services);
    app = std::make_unique<App>(std::move(services));
    // Error windows are only recorded, title and size, so a test can check them without any window
    // being run.
    app->set_error_window_runner([this](ErrorWindow& window) {
      error_windows.push_back({window.windowTitle(), window.size()});
    });
    // Kept so a test can check whether the start succeeded.
    started = app->start();
  }

  MainWindow& window() { return app->window(); }

  template <class W = QAbstractButton>
  W* find(const char* name) {
    // A missing widget fails the test with its name but still returns nullptr; click skips a null
    // widget, so one missing button does not stop the rest of a test.
    W* widget = window().findChild<W*>(QString::fromUtf8(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  void click(const char* name) {
    if (auto* button = find<QAbstractButton>(name)) button->click();
  }

  bool ticked(const char* name) { return find<QAbstractButton>(name)->isChecked(); }

  std::unique_ptr<App> app;
  platform::FakeSound* sound = nullptr;
  platform::FakeMessages* messages = nullptr;
  platform::FakePrinters* printers = nullptr;
  struct ShownWindow {
    QString title;
    QSize size;
  };
  std::vector<ShownWindow> error_windows;
  bool started = false;
};

inline QByteArray read_all(const QString& path) {
  QFile file(path);
  // A file that cannot be opened reads as an empty array, the same as an empty file.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool write_all(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // Truncate makes shorter content replace the old bytes completely; the result is true only when
  // the file opened and every byte was written.
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The settings file as a first run writes it.
inline const QByteArray kDefaultSettings =
    R"({"print_preview": 0, "jingyin": 0, "chaojichuti_tixing": 1, "zihao_xialakuang_tixing": 1, )"
    R"("putongtixing_column_width": "21.4", "putongtixing_row_height": "24.8", )"
    R"("shushizhuanyong_column_width_2yuan": "16", "shushizhuanyong_row_height_title_2yuan": "24.8", )"
    R"("shushizhuanyong_column_width_3yuan": "16.8", "shushizhuanyong_row_height_title_3yuan": "21", )"
    R"("shushizhuanhuan_column_width": "16", "shushizhuanhuan_row_height_title": "21", )"
    R"("shushizhuanhuan_row_height_timu": "108", "teshutixing_2lie_column_width": "43", )"
    R"("teshutixing_2lie_row_height": "24.8"})";

// A fresh output folder that does not exist yet, and a private asset folder.
class AppFixture : public testing::Test {
 protected:
  AppFixture() {
    // The folder is not created here, so the App sees a missing output folder at start as on a
    // first run.
    output_ = out_.path() + QStringLiteral("/数学题");
    qputenv("XINGYA_OUTPUT_DIR", output_.toUtf8());
  }

  QString output_file(const QString& name) const { return output_ + '/' + name; }
  QString settings_path() const { return assets_.file(QStringLiteral("shezhi.json")); }
  QString marker_path() const { return output_file(QStringLiteral("v1.9.7（更新日志）.txt")); }

  // A later start of this version: the marker is there already.
  void mark_started() {
    // Creates the folder first, since the marker lives inside it and write_all does not create
    // folders.
    QDir().mkpath(output_);
    write_all(marker_path(), "x");
  }

  xingya::test::TempOutputDir out_;
  xingya::test::TempAssetDir assets_;
  QString output_;
};

}  // namespace xingya::app::test
