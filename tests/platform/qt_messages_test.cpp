/*
 * Drives real QMessageBox dialogs by queuing a zero-delay timer that finds the active modal box
 * and clicks a button. Checks the yes/no answers, the window titles and that the text's lines are
 * not wrapped.
 */
#include "platform/qt_messages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace xingya::platform {
namespace {

// Clicks the button with `text` on the next modal box, once it is shown.
void click_when_shown(const QString& text, QString* seen_title) {
  // A zero timer fires only once the event loop runs, which is inside the box's own modal loop. If
  // no box is active yet, it queues itself again instead of waiting.
  QTimer::singleShot(0, [text, seen_title] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return click_when_shown(text, seen_title);
    *seen_title = box->windowTitle();
    for (QAbstractButton* button : box->buttons())
      if (button->text() == text) return button->click();
  });
}

TEST(QtMessagesTest, YesNoBoxAnswersByTheChineseButtons) {
  QtMessages messages;
  for (const auto& [button, expected] : {std::pair{"是", true}, std::pair{"否", false}}) {
    QString title;
    click_when_shown(QString::fromUtf8(button), &title);
    EXPECT_EQ(messages.ask_yes_no("警告提示", "继续吗？"), expected) << button;
    EXPECT_EQ(title, "警告提示");
  }
  QString title;
  click_when_shown("确定", &title);
  messages.error("错误提示", "出现未知错误！");
  EXPECT_EQ(title, "错误提示");
}

// A line led by many blanks stays one line: the 字号 reminder's question is not split.
TEST(QtMessagesTest, EveryLineOfTheTextShowsAsOneLine) {
  const QString text =
      QStringLiteral("友情提醒：建议选用标准字号，否则部分题型会超出打印范围！\n\n") +
      QString(93, QLatin1Char(' ')) + QStringLiteral("是否下次继续提醒？");
  int widest_line = 0, label_width = 0;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    for (const QString& line : text.split('\n'))
      widest_line = std::max(widest_line, QFontMetrics(label->font()).horizontalAdvance(line));
    label_width = label->contentsRect().width();
    box->buttons().front()->click();
  });
  // Blocks in the box's modal loop until the timer lambda above has measured and clicked.
  QtMessages().ask_yes_no("友情提醒", text);
  EXPECT_GT(widest_line, 0);
  EXPECT_GE(label_width, widest_line) << "a line is wrapped";
}

}  // namespace
}  // namespace xingya::platform
