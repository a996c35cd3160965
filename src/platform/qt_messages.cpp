#include "platform/qt_messages.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

namespace xingya::platform {
namespace {

// Every line of a message shows as one line: the texts lay themselves out with line breaks and
// leading blanks, which the box's word wrap would split once a line is wider than half the
// screen. A label as wide as its widest line keeps the box that wide.
void keep_lines_whole(QMessageBox& box) {
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (!label) return;
  label->ensurePolished();
  const QFontMetrics metrics(label->font());
  int widest = 0;
  for (const QString& line : box.text().split(QLatin1Char('\n')))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  label->setMinimumWidth(widest + 2 * label->margin() + 2 * label->frameWidth());
}

// Buttons carry Chinese texts whether or not a Qt translation is installed.
void show_box(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
  QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
  keep_lines_whole(box);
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
  keep_lines_whole(box);
  QPushButton* yes = box.addButton(QStringLiteral("是"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("否"), QMessageBox::NoRole);
  box.setDefaultButton(yes);
  box.setEscapeButton(no);
  box.exec();
  return box.clickedButton() == yes;
}

}  // namespace xingya::platform
