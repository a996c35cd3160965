#include "platform/qt_messages.h"

#include <QMessageBox>
#include <QPushButton>

namespace xingya::platform {
namespace {

// Buttons carry Chinese texts whether or not a Qt translation is installed.
void show_box(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
  QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
  box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
  box.exec();
}

}  // namespace

void QtMessages::info(const QString& title, const QString& text) {
  show_box(parent_, QMessageBox::Information, title, text);
}

void QtMessages::warning(const QString& title, const QString& text) {
  show_box(parent_, QMessageBox::Warning, title, text);
}

void QtMessages::error(const QString& title, const QString& text) {
  show_box(parent_, QMessageBox::Critical, title, text);
}

bool QtMessages::ask_yes_no(const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent_);
  QPushButton* yes = box.addButton(QStringLiteral("是"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("否"), QMessageBox::NoRole);
  box.setDefaultButton(yes);
  box.setEscapeButton(no);
  box.exec();
  return box.clickedButton() == yes;
}

}  // namespace xingya::platform
