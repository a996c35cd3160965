// The supplementary window's range dialogs and the fill-in and decimal types, driven through
// the real main window and supplementary window, checked on the workbooks they save.

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <regex>

#include "../app/app_harness.h"
#include "app/grade_tabs.h"
#include "app/range_dialog.h"
#include "app/wiring.h"
#include "spreadsheet/workbook.h"
#include "windows/supplementary_window.h"
#include "worksheet/output_files.h"

namespace xingya::windows {
namespace {

using app::RangeDialog;
using app::TypeButton;
using app::test::AppFixture;
using app::test::Harness;

// One row per range-type button of the window; each row is tried with both its plain dialog and
// its "_super" twin.
struct DialogCase {
  const char* id;     // the generator, also the button's name after "b_"
  const char* label;  // button label and dialog title
  const char* key;    // range value
};

// The seven range types. Every key except the first is "number_" followed by the id; the first
// row's dialog stores under "number_a".
const DialogCase kDialogs[] = {
    {"a_jiajian_b_dengyu_c_jiajian_d_tiankong", "(   ) + 8 = 16 - 7", "number_a"},
    {"a_jiajian_b_bidaxiao_c", "8 + 7 〇 16", "number_a_jiajian_b_bidaxiao_c"},
    {"a_jia_b_xiaoyu_c_tianzuidashu", "10 + (   ) < 20 填最大数",
     "number_a_jia_b_xiaoyu_c_tianzuidashu"},
    {"a_jia_b_dayu_c_tianzuixiaoshu", "9 + (   ) > 17 填最小数",
     "number_a_jia_b_dayu_c_tianzuixiaoshu"},
    {"a_jian_b_dayu_c", "18 - (   ) > 12", "number_a_jian_b_dayu_c"},
    {"a_jian_b_xiaoyu_c", "17 - (   ) < 6", "number_a_jian_b_xiaoyu_c"},
    {"a_jiajian_b_bidaxiao_c_jiajian_d", "13 + 4 〇 19 - 4",
     "number_a_jiajian_b_bidaxiao_c_jiajian_d"},
};

// Sends a separate right-button press and release; every right click in these tests reaches a
// TypeButton this way.
void right_press(QWidget* button) {
  QTest::mousePress(button, Qt::RightButton);
  QTest::mouseRelease(button, Qt::RightButton);
}

// Each test starts with the app's actions installed, its Random seeded, the main window shown and
// one supplementary window opened from the toolbar. window stays null when none became visible,
// and tests assert on that before using it.
class SupplementaryDialogsTest : public AppFixture {
 protected:
  SupplementaryDialogsTest() {
    mark_started();
    h = std::make_unique<Harness>();
    app::install_actions(app());
    // Seeded before any button is pressed, so every draw in these tests starts from the same
    // Random state.
    app().random() = problems::Random(20240915);
    main_window().show();
    h->click("b_buchonglianxi");
    // Scans all top-level widgets and keeps the last visible SupplementaryWindow it meets.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* s = qobject_cast<SupplementaryWindow*>(w); s && s->isVisible()) window = s;
    }
  }
  ~SupplementaryDialogsTest() override {
    // Closes every app window, then flushes DeferredDelete so scheduled deletions are done before
    // the next test scans the top-level widgets.
    h->app->close_windows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  app::App& app() { return *h->app; }
  app::MainWindow& main_window() { return h->window(); }
  // Reads the range text the app keeps for a key. Generators draw within this value, not within
  // what a dialog's entry shows.
  std::string range(const char* key) { return app().state().ranges[key]; }

  TypeButton* button(const char* id) {
    // On a miss the non-fatal EXPECT names the id, and the caller gets null.
    auto* b = window->findChild<TypeButton*>(QStringLiteral("b_") + QString::fromUtf8(id));
    EXPECT_NE(b, nullptr) << id;
    return b;
  }
  // The newest visible dialog of that name.
  static RangeDialog* dialog(const QString& name) {
    // found is overwritten on each match, so the last match in top-level order wins. Closed
    // dialogs are skipped because they are no longer visible.
    RangeDialog* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* d = qobject_cast<RangeDialog*>(w);
      if (d && d->isVisible() && d->objectName() == name) found = d;
    }
    return found;
  }
  static void retype(QLineEdit* entry, const char* text) {
    // Ctrl+A selects all text so the typed text replaces it. With empty text the selection is left
    // standing, which is why the bad-input loop presses Backspace for "".
    QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(entry, QString::fromUtf8(text));
  }

  // Returns file names only, not paths; an empty list means no workbook has been saved in the
  // output folder.
  QStringList workbooks() const { return QDir(output_).entryList({"*.xlsx"}, QDir::Files); }
  // The problem lines of a saved sheet, in cell order.
  std::vector<std::string> lines(const QString& file, const std::string& sheet) const {
    const sheet::Workbook saved = sheet::Workbook::open(worksheet::to_fs_path(output_file(file)));
    std::vector<std::string> found;
    // Skips cells whose row is below 2, which holds the title read by a1, and skips empty cells;
    // order is that of cells().
    for (const auto& [ref, cell] : saved.sheet(sheet).cells()) {
      if (ref.row >= 2 && !cell.value.empty()) found.push_back(cell.value);
    }
    return found;
  }
  std::string a1(const QString& file, const std::string& sheet) const {
    const sheet::Workbook saved = sheet::Workbook::open(worksheet::to_fs_path(output_file(file)));
    // The saved sheet's title cell.
    return saved.sheet(sheet).value(sheet::parse_cell("A1"));
  }

  std::unique_ptr<Harness> h;
  SupplementaryWindow* window = nullptr;
};

TEST_F(SupplementaryDialogsTest, EachButtonOpensItsDialogAndItsTwinWithThePreset) {
  // Every check below uses window, so a missing window stops the test here.
  ASSERT_NE(window, nullptr);
  for (const DialogCase& c : kDialogs) {
    SCOPED_TRACE(c.label);
    const QString plain_name = QStringLiteral("number_fanwei_") + QString::fromUtf8(c.id);
    for (const bool twin : {false, true}) {
      // Set to a value other than the preset, so reading 20 after opening proves that opening the
      // dialog wrote its preset into the range.
      app().state().ranges[c.key] = "7";
      h->sound->played.clear();
      if (twin) {
        right_press(button(c.id));
      } else {
        QTest::mouseClick(button(c.id), Qt::LeftButton);
      }
      // The twin's object name is the plain name plus "_super".
      RangeDialog* d = dialog(plain_name + (twin ? QStringLiteral("_super") : QString()));
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->windowTitle(), QString::fromUtf8(c.label));
      EXPECT_EQ(d->size(), QSize(300, 100));
      // The dialog has no parent, so it is a top-level widget, which is what dialog() searches.
      EXPECT_EQ(d->parentWidget(), nullptr);
      EXPECT_EQ(d->prompt_label()->text(), QStringLiteral("请输入几以内的口算"));
      EXPECT_EQ(d->entry(0)->text(), QStringLiteral("20"));
      EXPECT_EQ(d->entry(0)->pos(), QPoint(58, 40));
      EXPECT_EQ(d->confirm_button()->pos(), QPoint(170, 39));
      EXPECT_EQ(range(c.key), "20");  // stored on opening
      // Opening plays only the popup cue. It saves no workbook and, even for the twin, lists
      // nothing.
      EXPECT_EQ(h->sound->played, QStringList{QStringLiteral("tanchu_toplevel.wav")});
      EXPECT_TRUE(workbooks().isEmpty());
      EXPECT_TRUE(app().state().super_chuti_list.empty());
      // Each child's geometry must lie inside the 300 by 100 client area.
      for (QWidget* child : d->findChildren<QWidget*>()) {
        EXPECT_TRUE(QRect(0, 0, 300, 100).contains(child->geometry()));
      }
      // Closing hides the dialog, so dialog() no longer finds it on the next pass.
      d->close();
    }
  }
}

// The window, not the entry, holds the keyboard focus when a dialog opens: keys typed before a
// click into the entry change neither the entry nor the range value.
TEST_F(SupplementaryDialogsTest, TheEntryWaitsForAClickBeforeItTakesKeys) {
  // The check means something: a grade tab's dialog hands its entry the focus.
  h->app->run_action("number_fanwei_in10_jia");
  // Opened through the app action by its name, without going through the supplementary window.
  RangeDialog* grade = dialog(QStringLiteral("number_fanwei_in10_jia"));
  // Focus is checked only once the dialog's window is active; before that, hasFocus can be false
  // for any widget.
  ASSERT_TRUE(QTest::qWaitForWindowActive(grade));
  EXPECT_TRUE(grade->entry(0)->hasFocus());
  grade->close();

  for (const bool twin : {false, true}) {
    SCOPED_TRACE(twin);
    if (twin) {
      right_press(button("a_jian_b_dayu_c"));
    } else {
      QTest::mouseClick(button("a_jian_b_dayu_c"), Qt::LeftButton);
    }
    RangeDialog* d = dialog(QStringLiteral("number_fanwei_a_jian_b_dayu_c") +
                            (twin ? QStringLiteral("_super") : QString()));
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    EXPECT_FALSE(d->entry(0)->hasFocus());
    // The key goes to whatever holds focus, or to the dialog when nothing does, as a user's
    // keystroke would.
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClicks(focused ? focused : d, QStringLiteral("5"));
    // Both the entry and the stored range keep the preset 20, so the key reached neither.
    EXPECT_EQ(d->entry(0)->text(), QStringLiteral("20"));
    EXPECT_EQ(range("number_a_jian_b_dayu_c"), "20");
    // After a click the entry holds focus and would take keys.
    QTest::mouseClick(d->entry(0), Qt::LeftButton);
    EXPECT_TRUE(d->entry(0)->hasFocus());
    d->close();
  }
}

// Every key release stores the text: 2, "", 5, 50; typing after the preset gives 205. The
// plain dialog then draws within the stored value, even after a twin reset it.
TEST_F(SupplementaryDialogsTest, KeyReleasesStoreTheTextThatTheGeneratorReads) {
  QTest::mouseClick(button("a_jiajian_b_bidaxiao_c"), Qt::LeftButton);
  RangeDialog* plain = dialog(QStringLiteral("number_fanwei_a_jiajian_b_bidaxiao_c"));
  ASSERT_NE(plain, nullptr);
  const char* key = "number_a_jiajian_b_bidaxiao_c";
  std::vector<std::string> stored;
  // QTest sends these straight to the entry, past the focus rule. Starting from the preset "20",
  // Backspace gives "2" and again gives "". Typing then gives "5" and "50", each stored on its key
  // release.
  QTest::keyClick(plain->entry(0), Qt::Key_Backspace);
  stored.push_back(range(key));
  QTest::keyClick(plain->entry(0), Qt::Key_Backspace);
  stored.push_back(range(key));
  QTest::keyClicks(plain->entry(0), QStringLiteral("5"));
  stored.push_back(range(key));
  QTest::keyClicks(plain->entry(0), QStringLiteral("0"));
  stored.push_back(range(key));
  EXPECT_EQ(stored, (std::vector<std::string>{"2", "", "5", "50"}));

  // The twin's opening stores its preset: the plain dialog still shows 50 but draws within 20.
  right_press(button("a_jiajian_b_bidaxiao_c"));
  RangeDialog* twin = dialog(QStringLiteral("number_fanwei_a_jiajian_b_bidaxiao_c_super"));
  ASSERT_NE(twin, nullptr);
  // The twin opens with preset 20 under the same key as the plain dialog, so a 5 typed at its end
  // stores "205".
  QTest::keyClicks(twin->entry(0), QStringLiteral("5"));
  EXPECT_EQ(range(key), "205");
  // The range becomes "3" while the plain entry still reads 50.
  retype(twin->entry(0), "3");
  EXPECT_EQ(plain->entry(0)->text(), QStringLiteral("50"));
  // The run reads the stored "3", not the plain entry's 50.
  QTest::mouseClick(plain->confirm_button(), Qt::LeftButton);
  // The file name is the label followed by the problem count.
  const QString name = QStringLiteral("8 + 7 〇 16 100题.xlsx");
  ASSERT_EQ(workbooks(), QStringList{name});
  // Every number in every problem line must be at most 3, the range typed last in the twin.
  for (const std::string& line : lines(name, "口算1")) {
    static const std::regex kNumber(R"(\d+)");
    for (std::sregex_iterator it(line.begin(), line.end(), kNumber), end; it != end; ++it) {
      EXPECT_LE(std::stoi(it->str()), 3) << line;
    }
  }
  EXPECT_TRUE(plain->isVisible());  // the dialog stays for another run
}

// A value no problem can satisfy, or no whole number, is refused with the error box before
// anything changes: no workbook, and the pending list stays.
TEST_F(SupplementaryDialogsTest, ABadRangeIsRefusedAndChangesNothing) {
  // Adds one pending entry from a non-dialog row, so the loop can check that refused input leaves
  // the list at one.
  right_press(button("fen_dengyu_jiao_fen"));
  ASSERT_EQ(app().state().super_chuti_list.size(), 1u);
  // Log text before any refused run; each refusal must leave it unchanged.
  const QString log = main_window().output_text();
  QTest::mouseClick(button("a_jia_b_xiaoyu_c_tianzuidashu"), Qt::LeftButton);
  RangeDialog* plain = dialog(QStringLiteral("number_fanwei_a_jia_b_xiaoyu_c_tianzuidashu"));
  ASSERT_NE(plain, nullptr);
  // Each value must raise exactly one error box and change no workbook, list or log.
  for (const char* bad : {"2", "", "1x", "10000"}) {
    SCOPED_TRACE(bad);
    h->messages->shown.clear();
    retype(plain->entry(0), bad);
    // retype with "" only selects the text; Backspace removes it so the entry is empty.
    if (*bad == '\0') QTest::keyClick(plain->entry(0), Qt::Key_Backspace);
    QTest::mouseClick(plain->confirm_button(), Qt::LeftButton);
    ASSERT_EQ(h->messages->shown.size(), 1u);
    EXPECT_EQ(h->messages->shown[0].title, QStringLiteral("错误提示"));
    EXPECT_EQ(h->messages->shown[0].text, QStringLiteral("输入错误，请重新输入！"));
    EXPECT_TRUE(workbooks().isEmpty());
    EXPECT_EQ(app().state().super_chuti_list.size(), 1u);
    EXPECT_EQ(main_window().output_text(), log);
  }
  // 3 is accepted: no error box and one workbook, and the left-click run empties the pending list.
  retype(plain->entry(0), "3");
  h->messages->shown.clear();
  QTest::mouseClick(plain->confirm_button(), Qt::LeftButton);
  EXPECT_TRUE(h->messages->shown.empty());
  // The label's "<" is written as "《" in the file name.
  EXPECT_EQ(workbooks(), QStringList{QStringLiteral("10 + (   ) 《 20 填最大数 100题.xlsx")});
  EXPECT_TRUE(app().state().super_chuti_list.empty());
}

// Left clicks write the workbooks under their titles (with 《 》 in the file name only);
// right clicks and twins list the variants with their log forms; the mixed sheet reads the
// range values when it is made.
TEST_F(SupplementaryDialogsTest, EndToEndWorkbooksAndTheMixedList) {
  ASSERT_NE(window, nullptr);
  // Clicked before the run; the checks below read the answer sheet beside the problem sheet.
  h->click("var_daan");
  // Not one of the dialog types, so the left click writes its workbook at once.
  QTest::mouseClick(button("a_cheng_b_xiaoyu_c_tianzuidashu"), Qt::LeftButton);
  const QString stem = QStringLiteral("(   ) x 5 《 32 填最大数 100题");
  ASSERT_EQ(workbooks(), QStringList{stem + QStringLiteral(".xlsx")});
  // A1 keeps the label's "<" and ends with a space; the answer sheet has the same title.
  EXPECT_EQ(a1(stem, "口算1"), "(   ) x 5 < 32 填最大数 ");
  EXPECT_EQ(a1(stem, "口算1_答案"), "(   ) x 5 < 32 填最大数 ");
  // The saved file becomes the print target, and the status line names it.
  EXPECT_EQ(app().print_target(), output_file(stem));
  EXPECT_EQ(main_window().status_text(), worksheet::saved_status_line(output_file(stem)));
  const auto questions = lines(stem, "口算1");
  const auto answers = lines(stem, "口算1_答案");
  ASSERT_EQ(questions.size(), 100u);
  ASSERT_EQ(answers.size(), 100u);
  // Question i has a blank "(   )" on one side of the product, and answer i has a number there;
  // both keep the "<" comparison.
  for (std::size_t i = 0; i < questions.size(); ++i) {
    EXPECT_TRUE(
        std::regex_match(questions[i], std::regex(R"(^(\(   \) x \d|\d x \(   \)) < \d+$)")))
        << questions[i];
    EXPECT_TRUE(
        std::regex_match(answers[i], std::regex(R"(^(\( \d+ \) x \d|\d x \( \d+ \)) < \d+$)")))
        << answers[i];
  }

  QTest::mouseClick(button("yuan_jiao_dengyu_jiao"), Qt::LeftButton);
  // contains rather than equality, since the first workbook is still in the folder.
  EXPECT_TRUE(workbooks().contains(QStringLiteral("2元8角=(   )角100题.xlsx")));

  // The list: a fixed form, a mode form, and a twin pressed twice.
  h->click("var_tiankong_moshi");
  right_press(button("jiao_fen_dengyu_fen"));
  right_press(button("in10_xiaoshu_jiajian"));
  right_press(button("in10_xiaoshu_bidaxiao"));
  // Opens the twin dialog only; each confirm click then lists one entry.
  right_press(button("a_jiajian_b_dengyu_c_jiajian_d_tiankong"));
  RangeDialog* twin =
      dialog(QStringLiteral("number_fanwei_a_jiajian_b_dengyu_c_jiajian_d_tiankong_super"));
  ASSERT_NE(twin, nullptr);
  EXPECT_EQ(app().state().super_chuti_list.size(), 3u);  // opening the twin lists nothing
  // Two confirms list two entries; the dialog stays open with its prompt unchanged.
  QTest::mouseClick(twin->confirm_button(), Qt::LeftButton);
  QTest::mouseClick(twin->confirm_button(), Qt::LeftButton);
  EXPECT_EQ(twin->prompt_label()->text(), QStringLiteral("请输入几以内的口算"));
  EXPECT_EQ(app().state().super_chuti_list,
            (std::vector<std::string>{"super_jiao_fen_dengyu_fen", "super_in10_xiaoshu_jiajian_1",
                                      "super_in10_xiaoshu_bidaxiao",
                                      "super_a_jiajian_b_dengyu_c_jiajian_d_tiankong",
                                      "super_a_jiajian_b_dengyu_c_jiajian_d_tiankong"}));
  // One log line per listed entry, each of 20 problems; the twin's lines say the range typed last
  // counts.
  EXPECT_EQ(main_window().output_text(),
            QStringLiteral("已添加：5角6分=(   )分_20题\n"
                           "已添加：10以内小数加减法_填空_20题\n"
                           "已添加：10以内小数比大小_20题\n"
                           "已添加：(   ) + 8 = 16 - 7_20题_以最后一次数字范围为准\n"
                           "已添加：(   ) + 8 = 16 - 7_20题_以最后一次数字范围为准\n"));
  // Five entries of 20 problems give 100.
  EXPECT_EQ(main_window().count_label_text(), QStringLiteral("题数：100"));

  // The range typed last counts for both entries; the window may be gone by then.
  retype(twin->entry(0), "2");
  // The window is closed and deleted. The pending list lives in app state and stays.
  window->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Builds the mixed workbook from the pending list; its name carries the total of 100.
  h->click("b_super_chuti_start");
  const QString mixed = QStringLiteral("超级出题（100题）");
  ASSERT_TRUE(workbooks().contains(mixed + QStringLiteral(".xlsx")));
  int balances = 0;
  // Lines of the a ± b = c ± d shape are counted. 2 entries of 20 problems give 40, and each such
  // line must use only minus and the numbers 1 or 2.
  for (const std::string& line : lines(mixed, "口算1")) {
    static const std::regex kBalance(
        R"(^(\(   \)|\d+) [+-] (\(   \)|\d+) = (\(   \)|\d+) [+-] (\(   \)|\d+)$)");
    if (std::regex_match(line, kBalance)) {
      ++balances;
      EXPECT_TRUE(std::regex_match(
          line,
          std::regex(R"(^(\(   \)|[12]) - (\(   \)|[12]) = (\(   \)|[12]) - (\(   \)|[12])$)")))
          << line;
    }
  }
  EXPECT_EQ(balances, 40);
  // Making the mixed sheet empties the list.
  EXPECT_TRUE(app().state().super_chuti_list.empty());
}

}  // namespace
}  // namespace xingya::windows
