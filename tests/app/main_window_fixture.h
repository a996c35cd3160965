#pragma once

// The real main window over a fresh output folder, past the first-start message, with every
// action installed and a pinned random source: what the end-to-end tests drive as a user would.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <cstdint>
#include <string>

#include "app/range_dialog.h"
#include "app/wiring.h"
#include "app_harness.h"
#include "spreadsheet/workbook.h"
#include "worksheet/output_files.h"

namespace xingya::app::test {

class MainWindowFixture : public AppFixture {
 protected:
  explicit MainWindowFixture(std::uint64_t seed, const Harness::Setup& setup = {}) {
    mark_started();
    h = std::make_unique<Harness>(setup);
    install_actions(*h->app);
    h->app->random() = problems::Random(seed);
    h->window().show();
  }
  ~MainWindowFixture() override {
    h->app->close_windows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  App& app() { return *h->app; }
  MainWindow& window() { return h->window(); }

  void click(const std::string& name) {
    QAbstractButton* button = h->find(name.c_str());
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
  }
  void right_press(const std::string& name) {
    QAbstractButton* button = h->find(name.c_str());
    ASSERT_NE(button, nullptr) << name;
    QTest::mousePress(button, Qt::RightButton);
    QTest::mouseRelease(button, Qt::RightButton);
  }

  // The open range dialog of that name, as a left or right click opened it.
  static RangeDialog* dialog(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* d = qobject_cast<RangeDialog*>(w);
      if (d && d->isVisible() && d->objectName() == QString::fromUtf8(name)) return d;
    }
    return nullptr;
  }
  // Select all, then type: key events, so the dialog's key-release handling stores the text.
  static void retype(QLineEdit* entry, const char* text) {
    QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(entry, QString::fromUtf8(text));
  }

  QStringList workbooks() const { return QDir(output_).entryList({"*.xlsx"}, QDir::Files); }
  sheet::Workbook open_saved(const QString& name) const {
    return sheet::Workbook::open(worksheet::to_fs_path(output_file(name)));
  }

  std::unique_ptr<Harness> h;
};

}  // namespace xingya::app::test
