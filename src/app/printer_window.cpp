/*
 * Builds the printer-choice window: a heading, an editable combo box filled from
 * AppState::printers_list when a list is present, and a confirm button wired to confirm().
 * confirm() reads the combo text and refuses the kPrinterHeadLine placeholder. It then asks the
 * platform printer service to set that name as default, reads the default back to verify it, and
 * reports each outcome through the message service. On success it updates the main window's
 * printer label. open_printer_window plays a cue and hands a new window to App::show_window, and
 * closing the window plays another cue.
 */
#include "app/printer_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app.h"
#include "app/main_window.h"

namespace xingya::app {
namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 100;
constexpr int kChoiceChars = 25;
constexpr int kSpace = 8;

const QString kInfoTitle = QStringLiteral("信息提示");

QString success_text(const QString& name) {
  return QStringLiteral("已成功将：\"") + name + QStringLiteral("\u201c 设为了默认打印机！");
}

}  // namespace

PrinterWindow::PrinterWindow(App& app) : app_(app) {
  setWindowTitle(QStringLiteral("设置打印机"));
  setFixedSize(kWidth, kHeight);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  auto* head = new QLabel(QStringLiteral("设置默认打印机"), this);
  head->setStyleSheet(QStringLiteral("color: white; background: purple;"));
  layout->addSpacing(kSpace);
  layout->addWidget(head, 0, Qt::AlignHCenter);
  layout->addSpacing(kSpace);

  // With no list in printers_list, no combo box is made and choice_ stays null, so confirm() can
  // only report the unknown error.
  if (const auto& printers = app_.state().printers_list) {
    choice_ = new QComboBox(this);
    choice_->setObjectName(QStringLiteral("printers_list"));
    // A typed name goes the same way as a chosen one.
    choice_->setEditable(true);
    // NoInsert keeps a typed name out of the item list while currentText() still returns it.
    choice_->setInsertPolicy(QComboBox::NoInsert);
    choice_->addItems(*printers);
    choice_->setCurrentIndex(0);
    // The width is 25 advances of the '0' glyph in the combo's own font.
    choice_->setFixedWidth(kChoiceChars * QFontMetrics(choice_->font()).horizontalAdvance('0'));
    layout->addWidget(choice_, 0, Qt::AlignHCenter);
  }

  auto* ok = new QPushButton(QStringLiteral("确  定"), this);
  ok->setObjectName(QStringLiteral("printer_set"));
  ok->setCursor(Qt::PointingHandCursor);
  ok->setStyleSheet(
      QStringLiteral("QPushButton { color: white; background: purple; border: none; "
                     "padding: 2px 8px; }"));
  layout->addSpacing(kSpace);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  layout->addSpacing(kSpace);
  layout->addStretch();
  connect(ok, &QPushButton::clicked, this, &PrinterWindow::confirm);
}

void PrinterWindow::confirm() {
  platform::Messages& messages = *app_.services().messages;
  const auto unknown_error = [&messages] {
    messages.error(QStringLiteral("错误提示"), QStringLiteral("出现未知错误！"));
  };
  // This path is taken only when no combo box was built.
  if (!choice_) return unknown_error();

  const QString name = choice_->currentText();
  // A text equal to kPrinterHeadLine counts as no choice and is never sent to the printer service.
  if (name == kPrinterHeadLine) {
    messages.info(kInfoTitle, QStringLiteral("您还未选择打印机！"));
    return;
  }

  platform::Printers& printers = *app_.services().printers;
  QString error;
  // The service's error text goes only to the debug log; the user sees the generic error.
  if (!printers.set_default(name, &error)) {
    qWarning() << "printer window:" << error;
    return unknown_error();
  }
  // A true return is not taken as success: the default is read back, and a mismatch warns without
  // touching the main window's label.
  if (printers.default_printer() != name) {
    messages.warning(QStringLiteral("警告提示"), QStringLiteral("执行失败！"));
    return;
  }
  messages.info(kInfoTitle, success_text(name));
  app_.window().set_printer_name(name);
}

void PrinterWindow::closeEvent(QCloseEvent* event) {
  app_.play_cue(QStringLiteral("close.wav"));
  event->accept();
}

// Each call builds a new window; an open one is not reused.
PrinterWindow* open_printer_window(App& app) {
  app.play_cue(QStringLiteral("open.wav"));
  auto* window = new PrinterWindow(app);
  app.show_window(window);
  return window;
}

}  // namespace xingya::app
