/*
 * Installs the Qt translations and checks that every non-separator entry of the standard context
 * menus of a line edit and of a text edit contains a CJK character. The translator is removed and
 * deleted at the end.
 */
#include "platform/qt_translations.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>
#include <QTranslator>
#include <memory>

namespace xingya::platform {
namespace {

// The context menus of an entry and of a text pane speak Chinese, whatever the locale.
TEST(QtTranslations, ContextMenusAreInChinese) {
  QTranslator* translator = install_qt_translations();
  ASSERT_NE(translator, nullptr) << "Qt's zh_CN translations are not installed";
  QLineEdit entry;
  QTextEdit pane;
  for (QMenu* menu : {entry.createStandardContextMenu(), pane.createStandardContextMenu()}) {
    // The menus from createStandardContextMenu are owned by the caller, so each is deleted when
    // its loop pass ends.
    const std::unique_ptr<QMenu> owned(menu);
    int texts = 0;
    for (const QAction* action : menu->actions()) {
      if (action->isSeparator()) continue;
      ++texts;
      bool chinese = false;
      // U+4E00 to U+9FFF is the CJK Unified Ideographs block; one such character marks the text as
      // Chinese.
      for (QChar c : action->text()) chinese |= c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF;
      EXPECT_TRUE(chinese) << action->text().toStdString();
    }
    EXPECT_GE(texts, 3);
  }
  // The translator is removed before it is deleted, so the application holds no pointer to freed
  // memory.
  QCoreApplication::removeTranslator(translator);
  delete translator;
}

}  // namespace
}  // namespace xingya::platform
