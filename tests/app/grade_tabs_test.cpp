/*
 * Checks the grade tabs that install_grade_tabs builds on the main window: the type buttons of the
 * four grade pages, their grid layout, their labels against the problem registry, what left and
 * right clicks start, and how the tab strip switches pages. Each test gets a fresh Harness with
 * the tabs installed against a Recorder. Button clicks therefore become recorded strings rather
 * than generated sheets, and the sound log is emptied before the test body runs. Range dialogs
 * opened by clicks are found among visible top-level widgets and closed on teardown, so none
 * carries into the next test.
 */
#include "app/grade_tabs.h"

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <map>
#include <set>

#include "app/range_dialog.h"
#include "app_harness.h"
#include "problems/common/registry.h"

namespace xingya::app::test {
namespace {

// What the buttons started, in order: "run:<id>" and "append:<builder>".
struct Recorder {
  // Both callbacks push into this one list, so the order of run and append calls across a click is
  // kept. Tests clear it before each click they check.
  std::vector<std::string> calls;
  // The lambdas capture this, so the Recorder must still exist whenever a button wired with these
  // commands is clicked.
  TypeCommands commands() {
    return {[this](const std::string& id) { calls.push_back("run:" + id); },
            [this](const std::string& b) { calls.push_back("append:" + b); }};
  }
};

// Only visible dialogs count, so a dialog already closed but not yet deleted does not show up in a
// later lookup.
std::vector<RangeDialog*> open_dialogs() {
  std::vector<RangeDialog*> found;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* d = qobject_cast<RangeDialog*>(w); d && d->isVisible()) found.push_back(d);
  }
  return found;
}

void close_dialogs() {
  for (RangeDialog* d : open_dialogs()) d->close();
  // Flushing posted DeferredDelete events lets any dialog that scheduled its own deletion go away
  // now rather than at some later turn of the event loop.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class GradeTabsTest : public AppFixture {
 protected:
  // The tabs are installed once per test with the recorder's commands. The sound log is cleared
  // afterwards so cue counts in the tests start from zero.
  GradeTabsTest() {
    mark_started();
    install_grade_tabs(*h.app, recorder.commands());
    h.sound->played.clear();
  }
  ~GradeTabsTest() override { close_dialogs(); }

  // Pages are looked up by object name under the tab page area. A page that was not built gives
  // null, and callers dereference it directly.
  QWidget* page(const char* name) {
    return h.window().tab_page_area()->findChild<QWidget*>(QString::fromUtf8(name));
  }
  // A page's type buttons in grid order: column by column, top to bottom.
  std::vector<TypeButton*> buttons(const char* name) {
    const auto list = page(name)->findChildren<TypeButton*>();
    std::vector<TypeButton*> found(list.begin(), list.end());
    // findChildren gives no layout order, so the buttons are sorted by x, then y. Buttons in one
    // column share x, so this yields column-major order: with 12 rows, the 13th button is the top
    // of the second column.
    std::sort(found.begin(), found.end(), [](TypeButton* a, TypeButton* b) {
      return std::pair(a->x(), a->y()) < std::pair(b->x(), b->y());
    });
    return found;
  }
  std::vector<std::string> shown_pages() {
    std::vector<std::string> shown;
    // Pages are reported in kGradePages order. isHidden is used rather than isVisible, so the
    // answer does not depend on whether the window itself has been shown.
    for (const char* name : kGradePages) {
      if (!page(name)->isHidden()) shown.push_back(name);
    }
    return shown;
  }
  // Counts how often one cue name appears in the sound log, so repeated plays of the same cue are
  // told apart.
  int cues(const char* wav) { return static_cast<int>(h.sound->played.count(wav)); }

  Harness h;
  Recorder recorder;
};

// Expected button labels of one page in grid order. Each page here holds 36 labels, which is three
// full columns of 12.
struct PageLabels {
  const char* page;
  std::vector<const char*> labels;
};

// Covers the four grade pages that have buttons; fm_class_4 is not listed because the layout test
// expects it empty.
const PageLabels kLabels[] = {
    {"fm_class_1",
     {
         "10以内-加法",
         "10以内-减法",
         "10以内-加法减法混合",
         "10以内-连续加法",
         "10以内-连续减法",
         "10以内-连续加法连续减法混合",
         "10以内-连续加法连续减法融合",
         "20以内-不进位加法",
         "20以内-不退位减法",
         "20以内-不进位加法不退位减法混合",
         "20以内-进位加法",
         "20以内-退位减法",
         "20以内-进位加法退位减法混合",
         "20以内-加法",
         "20以内-减法",
         "20以内-加法减法混合",
         "20以内-连续加法",
         "20以内-连续减法",
         "20以内-连续加法连续减法混合",
         "20以内-连续加法连续减法融合",
         "100以内 2位数+1位数(进位)",
         "100以内 2位数-1位数(退位)",
         "100以内 2位数+2位数(进位)",
         "100以内 2位数-2位数(退位)",
         "2位数+-1位数2位数(进退位混合)",
         "100以内-加法减法混合",
         "100以内-连续加法",
         "100以内-连续减法",
         "100以内-连续加法连续减法混合",
         "100以内-连续加法连续减法融合",
         "凑十法(A)",
         "凑十法(B)",
         "破十法",
         "平十法",
         "按大小排列",
         "按规律填数字",
     }},
    {"fm_class_2",
     {
         "表内-乘法",
         "表内-除法",
         "表内-除法(余数)",
         "表内-除法(余数，无辅助标点)",
         "表内-乘法除法混合",
         "表内-连续乘法",
         "表内-连续除法",
         "表内-连续乘法连续除法混合",
         "表内-连续乘法连续除法融合",
         "表内乘法与加法减法混合（A）",
         "表内乘法与加法减法混合（B）",
         "表内除法与加法减法混合（A）",
         "表内除法与加法减法混合（B）",
         "表内乘法除法与加法减法混合（A）",
         "表内乘法除法与加法减法混合（B）",
         "1000以内 整百数加法减法混合",
         "1000以内 3位数+2位数(不进位)",
         "1000以内 3位数+2位数(进1位)",
         "1000以内 3位数+2位数(进2位)",
         "1000以内 3位数-2位数(不退位)",
         "1000以内 3位数-2位数(退1位)",
         "1000以内 3位数-2位数(退2位)",
         "1000以内 3位数+-2位数(混合)",
         "1000以内 3位数+3位数(不进位)",
         "1000以内 3位数+3位数(进1位)",
         "1000以内 3位数+3位数(进2位)",
         "1000以内 3位数-3位数(不退位)",
         "1000以内 3位数-3位数(退1位)",
         "1000以内 3位数-3位数(退2位)",
         "1000以内 3位数+-3位数(混合)",
         "1000以内 3位数+3位数+3位数",
         "1000以内 3位数-3位数-3位数",
         "1000以内 3位数连续加法减法混合",
         "1000以内 3位数连续加法减法融合",
         "整百整千加法减法混合(无进退位)",
         "整百整千加法减法混合(含进退位)",
     }},
    {"fm_class_3",
     {
         "2位数 x 1位数 (整十数)",
         "2位数 x 1位数 (不进位)",
         "2位数 x 1位数 (1次进位)",
         "2位数 x 1位数 (2次进位)",
         "2位数 x 1位数 (综合)",
         "3位数 x 1位数 (整百数)",
         "3位数 x 1位数 (不进位)",
         "3位数 x 1位数 (1次进位)",
         "3位数 x 1位数 (2次进位)",
         "3位数 x 1位数 (3次进位)",
         "3位数 x 1位数 (含0)",
         "3位数 x 1位数 (综合)",
         "2位数3位数 x 1位数 (混合)",
         "2位数 x 1位数 x 1位数",
         "3位数 x 1位数 x 1位数",
         "2位数3位数 x 1位数 x 1位数-混合",
         "2位数3位数 ÷ 1位数(整十、整百)",
         "2位数 ÷ 1位数(整除)",
         "3位数 ÷ 1位数(整除)",
         "2位数3位数 ÷ 1位数(整除)",
         "商中间或末尾有0的除法(整除)",
         "2位数 ÷ 1位数(有余数)",
         "3位数 ÷ 1位数(有余数)",
         "2位数3位数 ÷ 1位数(有余数)",
         "2位数 ÷ 1位数 ÷ 1位数(整除)",
         "3位数 ÷ 1位数 ÷ 1位数(整除)",
         "2位数3位数 ÷ 1位数 ÷ 1位数(整除)",
         "2位数 ÷ 1位数(整除) 比大小",
         "3位数 ÷ 1位数(整除) 比大小",
         "2位数3位数 ÷ 1位数(整除) 比大小",
         "10以内 分数比大小",
         "10以内 分数加减法",
         "10以内 分数比大小与加减法混合",
         "克与千克的换算",
         "克与千克的比大小",
         "克与千克的换算与比大小混合",
     }},
    {"fm_class_3_xia",
     {
         "2位数 x 2位数 (整十数) (A)",
         "2位数 x 2位数 (整十数) (B)",
         "2位数 x 2位数 (整十数) (AB混合)",
         "2位数 x 2位数 (不进位)",
         "2位数 x 2位数 (进位)",
         "2位数 x 2位数 (不进位进位混合)",
         "2位数 x 2位数 x 1位数",
         "2位数 x 1位数 +- 2位数",
         "2位数 x 1位数 +- 3位数",
         "2位数 x 2位数 +- 2位数",
         "千米和吨的换算",
         "2位数 ÷ 1位数 x1 位数 (整除) (A)",
         "2位数 ÷ 1位数 x1 位数 (整除) (B)",
         "2位数 ÷ 1位数 x1 位数(整除AB混合)",
         "2位数 ÷ 1位数 +- 2位数 (整除)",
         "3位数 ÷ 1位数 +- 2位数(整十整除)",
         "3位数 ÷ 1位数 +- 2位数(整除)",
         "3位数 ÷ 1位数 +- 3位数(整十整除)",
         "3位数 ÷ 1位数 +- 3位数(整除)",
         "( 79 + 57 ) ÷ 4 = (整除) (A)",
         "( 79 + 57 ) ÷ 4 = (整除) (B)",
         "( 79 + 57 ) ÷ 4 = (整除) (AB混合)",
         "81 ÷ ( 5 + 4 ) = (整除)",
         "360 ÷ ( 5 + 4 ) = (整除)",
         "23位数 ÷ ( 5 + 4 ) = (整除)",
         "( 70 + 60 ) x 4 = (A)",
         "( 70 + 60 ) x 4 = (B)",
         "( 70 + 60 ) x 4 = (AB混合)",
         "( 3 + 5 ) x 35 = (A)",
         "( 3 + 5 ) x 35 = (B)",
         "( 3 + 5 ) x 35 = (AB混合)",
         "95 - ( 24 + 50 ) =",
         "450 - ( 50 + 150 ) =",
         "72 ÷ ( 2 x 3 ) = (整除)",
         "280 ÷ ( 4 x 2 ) = (整十整除)",
         "276 ÷ ( 2 x 2 ) = (整除)",
     }},
};

TEST_F(GradeTabsTest, PagesHoldTheirButtonsInAColumnByColumnGrid) {
  for (const PageLabels& expected : kLabels) {
    SCOPED_TRACE(expected.page);
    const auto made = buttons(expected.page);
    ASSERT_EQ(made.size(), expected.labels.size());
    // The first button fixes the cell size every other button must share, and its position is the
    // grid origin.
    const int width = made[0]->width();
    const int height = made[0]->height();
    for (size_t i = 0; i < made.size(); ++i) {
      EXPECT_EQ(made[i]->text(), QString::fromUtf8(expected.labels[i])) << i + 1;
      EXPECT_EQ(made[i]->size(), QSize(width, height));
      // With 12 rows per column, index 13 (the 14th button) lands at row 1 of column 1: y = y0 +
      // 1*(height+5) and x = x0 + 1*(width+20).
      const int row = static_cast<int>(i) % 12;
      const int column = static_cast<int>(i) / 12;
      // Even rows carry 5 pixels above and below; the middle column 20 left and right.
      EXPECT_EQ(made[i]->y(), made[0]->y() + row * (height + 5)) << i + 1;
      EXPECT_EQ(made[i]->x(), made[0]->x() + column * (width + 20)) << i + 1;
    }
    // The last button, at the bottom of the third column, must stay inside a 640 by 430 area of
    // the page.
    EXPECT_LE(made.back()->geometry().right(), 640);
    EXPECT_LE(made.back()->geometry().bottom(), 430);
  }
  // The fourth-grade page exists but holds no widgets at all.
  EXPECT_TRUE(page("fm_class_4")->findChildren<QWidget*>().isEmpty());
}

TEST_F(GradeTabsTest, ButtonsMatchTheRegisteredTypes) {
  // Every registered type of the grade pages shows its registered label on its button.
  int matched = 0;
  for (const PageLabels& p : kLabels) {
    for (TypeButton* b : buttons(p.page)) {
      // Button object names carry a two-character prefix before the type id, so b_in10_lianjia
      // gives in10_lianjia.
      const std::string id = b->objectName().toStdString().substr(2);
      const problems::TypeEntry* entry = problems::registry().find(id);
      // Buttons without a registry entry are skipped, so only registered types are compared. The
      // count below guards against the loop matching nothing.
      if (!entry) continue;
      EXPECT_EQ(b->text().toStdString(), entry->label) << id;
      ++matched;
    }
  }
  EXPECT_GE(matched, 30);  // the first grade's addition and subtraction at least
  // A type with a typed bound opens a dialog writing the registry's range key and preset.
  for (const auto& p : type_pages()) {
    for (const TypeButtonSpec& spec : p) {
      const problems::TypeEntry* entry = problems::registry().find(spec.command);
      if (!entry || entry->ranges.empty()) continue;
      SCOPED_TRACE(spec.command);
      ASSERT_NE(spec.dialog, nullptr);
      const RangeDialogSpec* dialog = find_range_dialog(spec.dialog);
      ASSERT_NE(dialog, nullptr);
      // Dialog entries must match the registry's ranges one to one and in the same order, key and
      // preset alike.
      ASSERT_EQ(dialog->entry_count(), static_cast<int>(entry->ranges.size()));
      for (int i = 0; i < dialog->entry_count(); ++i) {
        EXPECT_EQ(dialog->entries[i].key, entry->ranges[i].key);
        EXPECT_EQ(dialog->entries[i].preset, entry->ranges[i].preset);
      }
      EXPECT_STREQ(dialog->command, spec.command);
    }
  }
}

TEST_F(GradeTabsTest, LeftClickRunsTheGeneratorOrOpensItsRangeDialog) {
  // Only these six type ids open a plain range dialog on left click. Every other button must call
  // the run command directly with its own id.
  const std::set<std::string> dialog_types = {"in10_jia",          "in10_jian",
                                              "in10_jia_and_jian", "andaxiaopailie",
                                              "chenfa_intable",    "chufa_intable"};
  for (const PageLabels& p : kLabels) {
    for (TypeButton* b : buttons(p.page)) {
      const std::string id = b->objectName().toStdString().substr(2);
      SCOPED_TRACE(id);
      recorder.calls.clear();
      b->click();
      if (dialog_types.count(id)) {
        // A dialog type must not run anything on the click itself.
        EXPECT_TRUE(recorder.calls.empty());
        const auto dialogs = open_dialogs();
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0]->kind(), DialogKind::Plain);
        EXPECT_EQ(dialogs[0]->spec().command, id);
        // Closing here ensures that exactly one dialog is open when the next dialog type is
        // checked.
        close_dialogs();
      } else {
        EXPECT_EQ(recorder.calls, std::vector<std::string>{"run:" + id});
        EXPECT_TRUE(open_dialogs().empty());
      }
    }
  }
}

TEST_F(GradeTabsTest, RightPressListsTheTypeOnlyWhereItHasAMixedSheetForm) {
  // Expected counts of buttons that react to a right press: 30 + 36 + 30 + 29 = 125, which is
  // checked as the total below.
  const std::map<std::string, int> expected = {
      {"fm_class_1", 30}, {"fm_class_2", 36}, {"fm_class_3", 30}, {"fm_class_3_xia", 29}};
  // Labels whose types must do nothing on a right press. They are a spot check alongside the
  // per-page counts.
  const std::set<QString> without = {"凑十法(A)", "按大小排列", "10以内 分数比大小",
                                     "千米和吨的换算", "2位数 x 2位数 (整十数) (AB混合)"};
  int total = 0;
  for (const PageLabels& p : kLabels) {
    int handled = 0;
    for (TypeButton* b : buttons(p.page)) {
      const std::string id = b->objectName().toStdString().substr(2);
      SCOPED_TRACE(id);
      recorder.calls.clear();
      h.sound->played.clear();
      // Press and release are sent separately with the right button, since QAbstractButton::click
      // only emulates a left click.
      QTest::mousePress(b, Qt::RightButton);
      QTest::mouseRelease(b, Qt::RightButton);
      const auto dialogs = open_dialogs();
      if (!dialogs.empty()) {
        // A range type lists nothing until its twin's confirm.
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0]->kind(), DialogKind::Twin);
        EXPECT_TRUE(recorder.calls.empty());
        // Confirming the twin dialog twice must append twice, so the dialog stays usable after its
        // first confirm and each confirm appends once.
        dialogs[0]->confirm();
        dialogs[0]->confirm();
        EXPECT_EQ(recorder.calls, std::vector<std::string>(2, "append:append_" + id));
        close_dialogs();
        ++handled;
      } else if (!recorder.calls.empty()) {
        EXPECT_EQ(recorder.calls, std::vector<std::string>{"append:append_" + id});
        ++handled;
      } else {
        // A type with no mixed-sheet form must stay silent as well as do nothing.
        EXPECT_TRUE(h.sound->played.isEmpty());
      }
      // This is checked after the branches, so a listed label that opened a dialog or appended
      // still fails here.
      if (without.count(b->text())) {
        EXPECT_TRUE(recorder.calls.empty() && dialogs.empty());
      }
    }
    EXPECT_EQ(handled, expected.at(p.page)) << p.page;
    total += handled;
  }
  EXPECT_EQ(total, 125);
}

TEST_F(GradeTabsTest, TabsShowExactlyOnePageWithThePageCue) {
  EXPECT_EQ(shown_pages(), std::vector<std::string>{"fm_class_1"});
  // Fourth grade comes first, then each other page. class_1 is clicked twice, so reselecting the
  // page already shown must still play the cue and leave it the only shown page.
  const char* const tabs[] = {"b_show_class_4",     "b_show_class_2", "b_show_class_3",
                              "b_show_class_3_xia", "b_show_class_1", "b_show_class_1"};
  int expected_cues = 0;
  for (const char* tab : tabs) {
    h.click(tab);
    ++expected_cues;
    // tab + 7 skips the 7 characters of b_show_, so b_show_class_3_xia maps to fm_class_3_xia.
    const std::string page = "fm_" + std::string(tab + 7);
    EXPECT_EQ(shown_pages(), std::vector<std::string>{page}) << tab;
    EXPECT_EQ(cues("page.wav"), expected_cues) << tab;
  }
  h.click("var_jingyin");
  // Clearing after the mute click makes the silence check independent of whatever that click
  // played.
  h.sound->played.clear();
  h.click("b_show_class_3");
  EXPECT_EQ(shown_pages(), std::vector<std::string>{"fm_class_3"});
  EXPECT_TRUE(h.sound->played.isEmpty());
}

TEST_F(GradeTabsTest, TabStripOrderAndWidths) {
  const char* const names[] = {"b_show_class_1", "b_show_class_2", "b_show_class_3",
                               "b_show_class_3_xia", "b_show_class_4"};
  const char* const texts[] = {"一年级", "二年级", "三年级上册", "下册", "四年级"};
  // Holds the previous tab's right edge, starting at -1 so the first tab may sit at x=0. Each tab
  // must start right of it, which forces left-to-right order with no overlap.
  int right = -1;
  for (int i = 0; i < 5; ++i) {
    QAbstractButton* tab = h.find(names[i]);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->text(), QString::fromUtf8(texts[i]));
    EXPECT_GT(tab->x(), right);
    right = tab->geometry().right();
  }
  // Only the first and last tabs are compared for width.
  EXPECT_EQ(h.find(names[0])->width(), h.find(names[4])->width());
  // 打印预览 and the font-size choice sit over the strip from x=480 of the window.
  EXPECT_LT(right + 10, 480);
}

TEST_F(GradeTabsTest, InstallingAgainReplacesTheFirstBuild) {
  // The window is shown so that isVisible reflects each page's own hidden state.
  h.window().show();
  Recorder second;
  // A second install against a new recorder must leave 144 buttons (4 pages of 36), not 288. The
  // earlier build is replaced, not added to.
  install_grade_tabs(*h.app, second.commands());
  EXPECT_EQ(h.window().tab_page_area()->findChildren<TypeButton*>().size(), 144u);
  EXPECT_TRUE(h.find("b_show_class_4")->isVisible());
  EXPECT_TRUE(h.find("b_in10_lianjia")->isVisible());
  // A button on a page other than the shown one is not visible.
  EXPECT_FALSE(h.find("b_chenfa_intable")->isVisible());
  h.find("b_in10_lianjia")->click();
  // Clicks reach only the second install's commands; the first recorder gets nothing.
  EXPECT_TRUE(recorder.calls.empty());
  EXPECT_EQ(second.calls, std::vector<std::string>{"run:in10_lianjia"});
}

}  // namespace
}  // namespace xingya::app::test
