#pragma once

#include <QString>
#include <QWidget>

#include "app/app_state.h"

class QComboBox;

namespace xingya::app {

class App;

// "设置打印机": makes one of the printers listed at start-up (or a typed name) the per-user
// default printer and shows it in the main window's printer label.
class PrinterWindow : public QWidget {
  Q_OBJECT

 public:
  explicit PrinterWindow(App& app);

  // printer_set: the confirm button's action.
  void confirm();

  // Null when the spooler gave no list at start-up.
  QComboBox* choice() const { return choice_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  App& app_;
  QComboBox* choice_ = nullptr;
};

// dayingji_set: plays the opening cue and shows one more printer window.
PrinterWindow* open_printer_window(App& app);

}  // namespace xingya::app
