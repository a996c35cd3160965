/*
 * Drives the supplementary window from the main window and checks the 24-points workbook that one
 * of its buttons writes. The fixture builds a Harness and opens the window by clicking the main
 * window's button, then finds the visible SupplementaryWindow among the top-level widgets. Its
 * destructor closes the windows and flushes deferred deletions, so no window outlives the test.
 */
#include <QApplication>
#include <QDir>
#include <QTest>
#include <set>
#include <sstream>

#include "../app/app_harness.h"
#include "app/grade_tabs.h"
#include "app/wiring.h"
#include "spreadsheet/workbook.h"
#include "windows/supplementary_window.h"
#include "worksheet/output_files.h"

namespace xingya::windows {
namespace {

using app::TypeButton;
using app::test::AppFixture;
using app::test::Harness;

class TwentyFourWindowTest : public AppFixture {
 protected:
  TwentyFourWindowTest() {
    mark_started();
    h = std::make_unique<Harness>();
  }
  ~TwentyFourWindowTest() override {
    h->app->close_windows();
    // Pending deferred deletions run now, so the windows closed above are gone before the next
    // test scans the top-level widgets.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  SupplementaryWindow* open() {
    h->click("b_buchonglianxi");
    for (QWidget* w : QApplication::topLevelWidgets()) {
      // Only a visible window counts, so a hidden SupplementaryWindow left among the top-level
      // widgets is never returned.
      if (auto* s = qobject_cast<SupplementaryWindow*>(w); s && s->isVisible()) return s;
    }
    return nullptr;
  }

  std::unique_ptr<Harness> h;
};

// The button as a user clicks it, with answers and "50 题" ticked: the workbook 算24点 24题
// holds 24 sets of distinct sums whose answers read back as the question plus one expression.
TEST_F(TwentyFourWindowTest, TheButtonWritesTwentyFourPointsWorkbook) {
  app::install_actions(*h->app);
  // A fixed seed makes the drawn questions the same on every run.
  h->app->random() = problems::Random(2424);
  h->window().show();
  SupplementaryWindow* window = open();
  ASSERT_NE(window, nullptr);
  h->click("var_daan");
  h->click("var_chuti_50");
  auto* button = window->findChild<TypeButton*>(QStringLiteral("b_suan_24dian"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), QStringLiteral("算24点 (约16-30秒生成)"));

  QTest::mouseClick(button, Qt::LeftButton);

  const QString name = QStringLiteral("算24点 24题");
  ASSERT_EQ(QDir(output_).entryList({"*.xlsx"}, QDir::Files),
            QStringList{name + QStringLiteral(".xlsx")});
  EXPECT_EQ(h->app->print_target(), output_file(name));
  EXPECT_EQ(h->window().status_text(), worksheet::saved_status_line(output_file(name)));

  const sheet::Workbook saved = sheet::Workbook::open(worksheet::to_fs_path(output_file(name)));
  ASSERT_EQ(saved.sheet_names(), (std::vector<std::string>{"口算1_答案", "口算1"}));
  const sheet::Sheet& q = saved.sheet("口算1");
  const sheet::Sheet& a = saved.sheet("口算1_答案");
  EXPECT_EQ(q.value({0, 0}), "算24点 ");
  std::set<int> sums;
  for (int col = 0; col < 4; ++col) {
    // Rows 2 to 7 across columns 0 to 3 give 6 × 4 = 24 question cells, and row 8 must stay empty.
    for (int row = 2; row < 8; ++row) {
      const std::string question = q.value({row, col});
      ASSERT_FALSE(question.empty());
      // rfind with position 0 returns 0 only when the answer text begins with the whole question.
      EXPECT_EQ(a.value({row, col}).rfind(question, 0), 0U);
      std::istringstream in(question);
      int n = 0;
      int sum = 0;
      while (in >> n) sum += n;
      sums.insert(sum);
    }
  }
  // Twenty-four different sums mean that no two questions hold the same numbers.
  EXPECT_EQ(sums.size(), 24U);
  EXPECT_TRUE(q.value({8, 0}).empty());
}

}  // namespace
}  // namespace xingya::windows
