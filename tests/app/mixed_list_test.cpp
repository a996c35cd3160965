/*
 * Tests the mixed list as the app state and the main window see it. Builders add variant ids such
 * as "super_in10_lianjia_4" to state().super_chuti_list and log one line for each entry. Undo and
 * clear remove entries and update the pane, the count label, the status line and the sound cues to
 * match. The start button opens help when the list is empty. Otherwise it saves one workbook and
 * empties the list, or it is refused or stopped and leaves everything unchanged. Range values are
 * read when the run starts, not when a type is listed.
 */
#include "app/mixed_list.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTimer>
#include <regex>

#include "app_harness.h"
#include "problems/common/registry.h"
#include "spreadsheet/workbook.h"
#include "worksheet/output_files.h"

namespace xingya::app::test {
namespace {

// This is the text of the info box that undo and clear show when the list is empty.
const QString kEmptyListText = QStringLiteral("您还未添加任何题型！");

class MixedListTest : public AppFixture {
 protected:
  MixedListTest() {
    mark_started();
    h = std::make_unique<Harness>();
    install_mixed_list(*h->app);
    // Cues played while the harness was built are dropped, so each test counts only the cues it
    // caused.
    h->sound->played.clear();
  }

  App& app() { return *h->app; }
  MainWindow& window() { return h->window(); }
  // This returns a reference into the live app state, so checks see every change at once.
  std::vector<std::string>& list() { return app().state().super_chuti_list; }
  // Only .xlsx files directly inside the output folder are listed.
  QStringList workbooks() const { return QDir(output_).entryList({"*.xlsx"}, QDir::Files); }

  std::unique_ptr<Harness> h;
};

TEST_F(MixedListTest, BuildersLogAppendCountAndCue) {
  // The pane starts with other text, which the first entry must replace.
  window().insert_output_text(QStringLiteral("欢迎页"));
  append_type(app(), "in10_lianjia");
  // run_list_builder takes the builder name with its "append_" prefix, while append_type takes the
  // bare id. Both add the "_4" variant here.
  run_list_builder(app(), "append_in20_jinweijia");
  append_type(app(), "in100_2_jia_1_jinwei");

  EXPECT_EQ(list(), (std::vector<std::string>{"super_in10_lianjia_4", "super_in20_jinweijia_4",
                                              "super_in100_2_jia_1_jinwei_4"}));
  // The first entry cleared the pane, so log line i belongs to entry i.
  EXPECT_EQ(window().output_text(), QStringLiteral("已添加：10以内连续加法_算式_20题\n"
                                                   "已添加：20以内进位加法_算式_20题\n"
                                                   "已添加：100以内2位数+1位数(进位)_算式_20题\n"));
  // Three entries of 20 problems each give 60.
  EXPECT_EQ(window().count_label_text(), QStringLiteral("题数：60"));
  EXPECT_EQ(window().status_text(), QStringLiteral("超级出题模式进行中..."));
  // Each append plays one cue.
  EXPECT_EQ(h->sound->played, QStringList(3, QStringLiteral("add_super_chuti.wav")));
}

TEST_F(MixedListTest, TheTickedTextModeChoosesTheVariantAndTheModeWord) {
  const std::tuple<const char*, const char*, QString> cases[] = {
      {"var_tiankong_moshi", "super_in20_jia_1", QStringLiteral("填空")},
      {"var_suanshi_tiankong", "super_in20_jia_2", QStringLiteral("算式+填空")},
      {"var_tian_yunsuanfu", "super_in20_jia_3", QStringLiteral("填运算符")},
      {"var_shushi", "super_in20_jia_4", QStringLiteral("算式")},
  };
  // Each box is ticked on its own, so only its variant suffix and mode word show. The "var_shushi"
  // box yields "_4", the same suffix plain appends give.
  for (const auto& [box, variant, word] : cases) {
    SCOPED_TRACE(box);
    h->click(box);
    append_type(app(), "in20_jia");
    EXPECT_EQ(list().back(), variant);
    EXPECT_TRUE(window().output_text().endsWith(QStringLiteral("已添加：20以内加法_") + word +
                                                QStringLiteral("_20题\n")));
    h->click(box);  // back to plain
  }
}

TEST_F(MixedListTest, RangeTypesLogTheirBoundAndNoteAndUnknownTypesDoNothing) {
  // A bound set before listing appears in the log as "8以内", together with the note that the last
  // range entered applies.
  app().state().ranges["number_a_in10_jia"] = "8";
  run_list_builder(app(), "append_in10_jia");
  EXPECT_EQ(window().output_text(),
            QStringLiteral("已添加：8以内加法_算式_20题_以最后一次数字范围为准\n"));

  // A name without the "append_" prefix, an unknown type and a bare prefix all leave the list and
  // the pane unchanged, and so does the unknown id passed to append_type.
  for (const char* name : {"append_no_such_type", "in10_lianjia", "append_"}) {
    run_list_builder(app(), name);
  }
  append_type(app(), "no_such_type");
  EXPECT_EQ(list(), std::vector<std::string>{"super_in10_jia_4"});
  EXPECT_EQ(window().output_line_count(), 2);  // one log line and the empty line after it
}

TEST_F(MixedListTest, UndoTakesBackTheLastEntryAndItsLogLine) {
  for (const char* id : {"in10_lianjia", "in10_lianjian", "in20_jia"}) append_type(app(), id);
  // The three add cues are dropped, so only the undo cue is checked.
  h->sound->played.clear();
  ASSERT_TRUE(app().run_action("chaojichuti_chexiao"));
  EXPECT_EQ(list().size(), 2u);
  EXPECT_EQ(window().output_text(),
            QStringLiteral("已添加：10以内连续加法_算式_20题\n已添加：10以内连续减法_算式_20题\n"));
  // After an undo the label reads "超级出题数量" with the remaining 2 × 20 problems, not the "题数" form
  // shown after appends.
  EXPECT_EQ(window().count_label_text(), QStringLiteral("超级出题数量：40"));
  EXPECT_EQ(window().status_text(), QStringLiteral("撤销上一步..."));
  EXPECT_EQ(h->sound->played, QStringList{"chaojichuti_chexiao.wav"});

  // The next entry's line follows on a line of its own.
  append_type(app(), "in20_jian");
  EXPECT_TRUE(window().output_text().endsWith(
      QStringLiteral("减法_算式_20题\n已添加：20以内减法_算式_20题\n")));

  // Three more undos remove the three remaining entries. The pane ends empty, not with a blank
  // line.
  for (int i = 0; i < 3; ++i) chaojichuti_chexiao(app());
  EXPECT_TRUE(list().empty());
  EXPECT_EQ(window().output_text(), QString());
  EXPECT_EQ(window().count_label_text(), QStringLiteral("超级出题数量：0"));
}

TEST_F(MixedListTest, ClearEmptiesTheListAndThePane) {
  append_type(app(), "in10_lianjia");
  append_type(app(), "in10_lianjia");
  h->sound->played.clear();
  // run_action returns true when it knows the action name.
  ASSERT_TRUE(app().run_action("chaojichuti_qingkong"));
  EXPECT_TRUE(list().empty());
  EXPECT_EQ(window().output_text(), QString());
  EXPECT_EQ(window().count_label_text(), QStringLiteral("超级出题数量：0"));
  EXPECT_EQ(window().status_text(), QStringLiteral("已清空所有加载的题型！"));
  EXPECT_EQ(h->sound->played, QStringList{"chaojichuti_qingkong.wav"});
}

TEST_F(MixedListTest, UndoAndClearOfAnEmptyListOnlyTellTheUser) {
  // These are recorded before the presses, to show that an empty list leaves them untouched.
  const QString label = window().count_label_text();
  const QString status = window().status_text();
  h->click("b_chaojichuti_chexiao");
  h->click("b_chaojichuti_qingkong");
  // Each of the two presses shows one info box and plays no cue.
  ASSERT_EQ(h->messages->shown.size(), 2u);
  for (const auto& shown : h->messages->shown) {
    EXPECT_EQ(shown.kind, "info");
    EXPECT_EQ(shown.title, QStringLiteral("信息提示"));
    EXPECT_EQ(shown.text, kEmptyListText);
  }
  EXPECT_TRUE(h->sound->played.isEmpty());
  EXPECT_EQ(window().count_label_text(), label);
  EXPECT_EQ(window().status_text(), status);
}

TEST_F(MixedListTest, TheAssemblerWithAnEmptyListOpensTheHelpWindow) {
  // Two presses on an empty list are expected to open two separate help windows.
  h->click("b_super_chuti_start");
  h->click("b_super_chuti_start");
  int helps = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->windowTitle() != QStringLiteral("使用说明书") || !w->isVisible()) continue;
    ++helps;
    EXPECT_EQ(w->size(), QSize(1280, 635));
    EXPECT_FALSE(w->windowIcon().isNull());
  }
  EXPECT_EQ(helps, 2);  // every press opens another one
  EXPECT_EQ(h->sound->played, QStringList(2, QStringLiteral("page_3.wav")));
  EXPECT_TRUE(workbooks().isEmpty());
  // This closes the help windows the presses opened.
  app().close_windows();
}

TEST_F(MixedListTest, TheAssemblerSavesTheMixedWorkbookAndEmptiesTheList) {
  for (const char* id : {"in10_lianjia", "in20_jia", "in100_lianjia"}) append_type(app(), id);
  // The title names the file, and "（60题）" comes from three entries of 20 problems.
  h->find<QLineEdit>("var_biaoti_chaojichuti")->setText(QStringLiteral("周一练习"));
  h->sound->played.clear();
  h->click("b_super_chuti_start");

  EXPECT_TRUE(h->messages->shown.empty());
  EXPECT_EQ(workbooks(), QStringList{QStringLiteral("周一练习（60题）.xlsx")});
  const QString path = output_file(QStringLiteral("周一练习（60题）"));
  EXPECT_EQ(app().print_target(), path);
  EXPECT_EQ(window().status_text(), worksheet::saved_status_line(path));
  EXPECT_TRUE(list().empty());
  EXPECT_EQ(window().count_label_text(), QStringLiteral("题数：0"));
  EXPECT_EQ(h->sound->played, QStringList{"page_2.wav"});
  // The run leaves no text files named "超级出题" in the folder.
  EXPECT_FALSE(QFile::exists(output_file(QStringLiteral("超级出题.txt"))));
  EXPECT_FALSE(QFile::exists(output_file(QStringLiteral("超级出题_答案.txt"))));
}

// A run long enough to show its progress window, stopped there: nothing is saved and the list,
// the panes, the print target and the output folder stay as they were.
TEST_F(MixedListTest, StoppingALongRunLeavesEverythingAsItWas) {
  // Together with the 40 listed types, these options make the run long enough to show its progress
  // window.
  h->click("super_tishu_100");
  h->click("pages_100");
  // The registry is walked in order and only types with variant forms and no range fields are
  // taken, until 40 are listed. The ASSERT below fails if there are fewer such types.
  for (const problems::TypeEntry& entry : problems::registry().entries()) {
    if (list().size() == 40) break;
    if (entry.variants != problems::VariantForms::None && entry.ranges.empty()) {
      append_type(app(), entry.id);
    }
  }
  ASSERT_EQ(list().size(), 40u);
  const std::vector<std::string> listed = list();
  const QString count = window().count_label_text();
  const QString log = window().output_text();
  const QString status = window().status_text();
  // The snapshot includes hidden files, so any file the stopped run left behind would show up.
  const QStringList folder = QDir(output_).entryList(QDir::Files | QDir::Hidden);
  h->sound->played.clear();

  bool stopped = false;
  // The click below only returns once the run is over, so the stop must come from a timer that
  // fires while the run processes events. The timer polls every 50 ms for the visible progress
  // window.
  QTimer stopper;
  QObject::connect(&stopper, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() != "run_progress" || !w->isVisible()) continue;
      w->findChild<QAbstractButton*>("stop")->click();
      stopped = true;
      // The timer stops after the first stop click, so later timeouts press nothing.
      stopper.stop();
    }
  });
  stopper.start(50);
  h->click("b_super_chuti_start");

  EXPECT_TRUE(stopped);
  EXPECT_EQ(list(), listed);
  EXPECT_EQ(window().count_label_text(), count);
  EXPECT_EQ(window().output_text(), log);
  EXPECT_EQ(window().status_text(), status);
  EXPECT_TRUE(app().print_target().isEmpty());
  EXPECT_EQ(QDir(output_).entryList(QDir::Files | QDir::Hidden), folder);
  EXPECT_TRUE(h->sound->played.isEmpty());
  EXPECT_TRUE(h->messages->shown.empty());
}

TEST_F(MixedListTest, ARangeTypedAfterListingApplies) {
  app().state().ranges["number_a_in10_jia"] = "10";
  append_type(app(), "in10_jia");
  // The list was built while the bound was 10. The run happens after it is changed to 3, and every
  // number it generates must be at most 3.
  app().state().ranges["number_a_in10_jia"] = "3";
  super_chuti_start(app());

  const sheet::Workbook saved =
      sheet::Workbook::open(worksheet::to_fs_path(output_file(QStringLiteral("超级出题（20题）"))));
  const sheet::Sheet& sheet = saved.sheet("口算1");
  int problems = 0;
  static const std::regex kNumber("[0-9]+");
  for (const auto& [ref, cell] : sheet.cells()) {
    // Problems are counted from sheet row 2 on, and the rows above it are skipped.
    if (ref.row < 2) continue;
    ++problems;
    for (auto it = std::sregex_iterator(cell.value.begin(), cell.value.end(), kNumber);
         it != std::sregex_iterator(); ++it) {
      EXPECT_LE(std::stoi(it->str()), 3) << cell.value;
    }
  }
  // One listed entry yields 20 problems.
  EXPECT_EQ(problems, 20);
}

TEST_F(MixedListTest, ABadRangeRefusesTheRunAndKeepsTheList) {
  app().state().ranges["number_a_in10_jia"] = "10";
  append_type(app(), "in10_lianjia");
  append_type(app(), "in10_jia");
  // A non-digit bound makes the whole run fail, and the error box names the type.
  app().state().ranges["number_a_in10_jia"] = "十";
  const QString log = window().output_text();
  h->click("b_super_chuti_start");

  ASSERT_EQ(h->messages->shown.size(), 1u);
  EXPECT_EQ(h->messages->shown[0].kind, "error");
  EXPECT_EQ(h->messages->shown[0].title, QStringLiteral("错误提示"));
  EXPECT_EQ(h->messages->shown[0].text, QStringLiteral("“10以内-加法”：输入错误，请重新输入！"));
  EXPECT_EQ(list().size(), 2u);
  // Both entries stay, so the label still reads 2 × 20 = 40.
  EXPECT_EQ(window().count_label_text(), QStringLiteral("题数：40"));
  EXPECT_EQ(window().output_text(), log);
  EXPECT_TRUE(app().print_target().isEmpty());
  // Neither an .xlsx nor a .txt file whose name contains "超级出题" was written.
  EXPECT_TRUE(
      QDir(output_).entryList({"*.xlsx", "*.txt"}, QDir::Files).filter("超级出题").isEmpty());
}

}  // namespace
}  // namespace xingya::app::test
