#include "platform/qt_messages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace xingya::platform {
namespace {

// Clicks the button with `text` on the next modal box, once it is shown.
void click_when_shown(const QString& text, QString* seen_title) {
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

}  // namespace
}  // namespace xingya::platform
