/*
 * Tests the range dialogs opened by grade-tab actions. Each opener shows a non-modal 300×100
 * RangeDialog and resets its range keys in app state to the presets, and every edit of an entry
 * writes the text back at once. Confirm in a plain dialog runs the type, and confirm in a twin
 * ("_super") dialog appends its builder. The two callbacks given to install_grade_tabs record
 * those calls in runs and appends instead of generating sheets. open() returns the newest visible
 * dialog that it has not returned before.
 */
#include "app/range_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/grade_tabs.h"
#include "app/mixed_list.h"
#include "app_harness.h"

namespace xingya::app::test {
namespace {

class RangeDialogTest : public AppFixture {
 protected:
  RangeDialogTest() {
    mark_started();
    // The first callback records the id of each run, and the second records the builder name of
    // each append.
    install_grade_tabs(*h.app, {[this](const std::string& id) { runs.push_back(id); },
                                [this](const std::string& b) { appends.push_back(b); }});
    h.sound->played.clear();
  }
  ~RangeDialogTest() override {
    // Every range dialog still open is closed, so none carries over into the next test.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (qobject_cast<RangeDialog*>(w)) w->close();
    }
    // Deferred deletions are run now, so closed dialogs are destroyed before the fixture's harness
    // is.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Runs an opener action and returns the dialog it showed.
  RangeDialog* open(const char* action) {
    EXPECT_TRUE(h.app->run_action(action)) << action;
    RangeDialog* newest = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* d = qobject_cast<RangeDialog*>(w);
      // Dialogs returned earlier are in seen_ and are skipped. If several new ones are visible,
      // the last one in top-level order wins.
      if (d && d->isVisible() && !seen_.count(d)) newest = d;
    }
    EXPECT_NE(newest, nullptr) << action;
    seen_.insert(newest);
    return newest;
  }

  std::string range(const char* key) { return h.app->state().ranges[key]; }
  // This counts how often the named file was played.
  int cues(const char* wav) { return static_cast<int>(h.sound->played.count(wav)); }

  Harness h;
  std::vector<std::string> runs, appends;

 private:
  // These are the dialogs open() has already returned.
  std::set<RangeDialog*> seen_;
};

TEST_F(RangeDialogTest, EveryDialogOpensWithItsTitlePromptAndPreset) {
  struct Case {
    const char* opener;
    QString object_name, title, prompt;
    std::vector<std::pair<const char*, const char*>> presets;  // key, text
  };
  const Case cases[] = {
      {"number_fanwei_in10_jia",
       "number_fanwei_in10_jia",
       "10以内加法",
       "几以内的加法？ 默认10以内",
       {{"number_a_in10_jia", "10"}}},
      {"append_in10_jia_input_fanwei",
       "number_fanwei_in10_jia_super",
       "10以内加法",
       "几以内的加法？ 默认10以内",
       {{"number_a_in10_jia", "10"}}},
      {"number_fanwei_in10_jian",
       "number_fanwei_in10_jian",
       "10以内减法",
       "几以内的减法？ 默认10以内",
       {{"number_a_in10_jian", "10"}}},
      {"append_in10_jian_input_fanwei",
       "number_fanwei_in10_jian_super",
       "10以内减法",
       "几以内的减法？ 默认10以内",
       {{"number_a_in10_jian", "10"}}},
      {"number_fanwei_in10_jia_and_jian",
       "number_fanwei_in10_jia_and_jian",
       "10以内加法减法混合",
       "几以内的加法减法混合？ 默认10以内",
       {{"number_a_in10_jia_and_jian", "10"}}},
      {"append_in10_jia_and_jian_input_fanwei",
       "number_fanwei_in10_jia_and_jian_super",
       "10以内加法减法混合",
       "几以内的加法减法混合？ 默认10以内",
       {{"number_a_in10_jia_and_jian", "10"}}},
      {"number_fanwei_biaoneichengfa",
       "number_fanwei_biaoneichengfa",
       "表内乘法",
       "几以内的乘法？ 默认“9”为表内乘法",
       {{"number_a_biaoneichengfa", "9"}}},
      {"append_chenfa_intable_input_fanwei",
       "number_fanwei_biaoneichengfa_super",
       "表内乘法",
       "几以内的乘法？ 默认“9”为表内乘法",
       {{"number_a_biaoneichengfa", "9"}}},
      {"number_fanwei_biaoneichufa",
       "number_fanwei_biaoneichufa",
       "表内除法",
       "几以内的除法？ 默认“9”为表内除法",
       {{"number_a_biaoneichufa", "9"}}},
      {"append_chufa_intable_input_fanwei",
       "number_fanwei_biaoneichufa_super",
       "表内除法",
       "几以内的除法？ 默认“9”为表内除法",
       {{"number_a_biaoneichufa", "9"}}},
      {"number_fanwei_andaxiaopailie",
       "number_fanwei_andaxiaopailie",
       "按大小排列",
       "数字范围至少包含5个数字",
       {{"number_a_andaxiaopailie", "1"}, {"number_b_andaxiaopailie", "100"}}},
      {"number_fanwei_bidaxiao",
       "number_fanwei_bidaxiao",
       "比大小",
       "请输入几以内的比大小",
       {{"number_a_bidaxiao", "20"}}},
      {"append_bidaxiao_input_fanwei",
       "number_fanwei_bidaxiao_super",
       "比大小",
       "请输入几以内的比大小",
       {{"number_a_bidaxiao", "20"}}},
  };
  // No range exists before a dialog opens, so every preset checked below was written when its
  // dialog opened.
  EXPECT_TRUE(h.app->state().ranges.empty());
  // The ordering dialog has no twin opener.
  EXPECT_FALSE(h.app->has_action("append_andaxiaopailie_input_fanwei"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opener);
    h.sound->played.clear();
    RangeDialog* d = open(c.opener);
    ASSERT_NE(d, nullptr);
    // Each opening plays exactly one pop-up cue.
    EXPECT_EQ(h.sound->played, QStringList{"tanchu_toplevel.wav"});
    EXPECT_EQ(d->objectName(), c.object_name);
    EXPECT_EQ(d->windowTitle(), c.title);
    EXPECT_EQ(d->size(), QSize(300, 100));
    EXPECT_TRUE(d->isWindow());
    EXPECT_FALSE(d->isModal());
    EXPECT_EQ(d->prompt_label()->text(), c.prompt);
    EXPECT_EQ(d->confirm_button()->text(), " 确定 ");
    // The ordering dialog has two entries, with presets 1 and 100. Every other dialog has one.
    ASSERT_EQ(d->spec().entry_count(), static_cast<int>(c.presets.size()));
    for (size_t i = 0; i < c.presets.size(); ++i) {
      EXPECT_EQ(d->entry(static_cast<int>(i))->text(), c.presets[i].second);
      // Opening writes each preset into app state as well as into its entry.
      EXPECT_EQ(range(c.presets[i].first), c.presets[i].second);
    }
    // Everything stays inside the 300x100 window.
    for (QWidget* child : d->findChildren<QWidget*>()) {
      EXPECT_TRUE(QRect(0, 0, 300, 100).contains(child->geometry()))
          << child->objectName().toStdString();
    }
  }
}

TEST_F(RangeDialogTest, TypedTextIsTheRangeValueAndOpeningResetsIt) {
  RangeDialog* d = open("number_fanwei_in10_jia");
  // Closing without an edit leaves the preset "10".
  d->close();
  EXPECT_EQ(range("number_a_in10_jia"), "10");

  d = open("number_fanwei_in10_jia");
  h.sound->played.clear();
  QTest::keyClick(d->entry(0), Qt::Key_Backspace);
  QTest::keyClick(d->entry(0), Qt::Key_Backspace);
  EXPECT_EQ(range("number_a_in10_jia"), "");  // clearing stores the empty text
  QTest::keyClicks(d->entry(0), "15");
  // "10" takes two backspaces and "15" takes two digits: 2 delete cues, plus one hit cue for each
  // of the 4 key releases.
  EXPECT_EQ(cues("shanchu.wav"), 2);
  EXPECT_EQ(cues("dadui.wav"), 4);  // every key release
  d->close();
  EXPECT_EQ(range("number_a_in10_jia"), "15");
  // The typed value also reaches options().range.
  EXPECT_EQ(h.app->options().range("number_a_in10_jia"), "15");

  // The twin shares the value; opening either dialog resets it to the preset.
  d = open("append_in10_jia_input_fanwei");
  // Opening the twin resets the shared key from "15" back to its preset.
  EXPECT_EQ(range("number_a_in10_jia"), "10");
  QTest::keyClicks(d->entry(0), "x");
  // Typing adds to the end of the reset preset.
  EXPECT_EQ(range("number_a_in10_jia"), "10x");
}

TEST_F(RangeDialogTest, MuteSilencesTheDialogCues) {
  // This ticks the mute box.
  h.click("var_jingyin");
  h.sound->played.clear();
  RangeDialog* d = open("number_fanwei_biaoneichengfa");
  QTest::keyClick(d->entry(0), Qt::Key_Backspace);
  QTest::keyClicks(d->entry(0), "7");
  EXPECT_TRUE(h.sound->played.isEmpty());
  EXPECT_EQ(range("number_a_biaoneichengfa"), "7");
}

TEST_F(RangeDialogTest, EachEntryOfTheOrderingDialogWritesItsOwnValue) {
  RangeDialog* d = open("number_fanwei_andaxiaopailie");
  // A "0" typed after "100" gives "1000". Entry 0 loses its "1" and gets "5".
  QTest::keyClicks(d->entry(1), "0");
  QTest::keyClick(d->entry(0), Qt::Key_Backspace);
  QTest::keyClicks(d->entry(0), "5");
  EXPECT_EQ(range("number_a_andaxiaopailie"), "5");
  EXPECT_EQ(range("number_b_andaxiaopailie"), "1000");
  d->confirm();
  // Confirm runs the type under its id, without the "number_fanwei_" prefix.
  EXPECT_EQ(runs, std::vector<std::string>{"andaxiaopailie"});
}

TEST_F(RangeDialogTest, ConfirmRunsEveryTimeAndTheDialogStaysOpen) {
  RangeDialog* plain = open("number_fanwei_in10_jian");
  // Three confirms mean three runs, and the dialog stays visible throughout.
  for (int i = 0; i < 3; ++i) QTest::mouseClick(plain->confirm_button(), Qt::LeftButton);
  EXPECT_EQ(runs, std::vector<std::string>(3, "in10_jian"));
  EXPECT_TRUE(plain->isVisible());

  RangeDialog* twin = open("append_in10_jian_input_fanwei");
  for (int i = 0; i < 3; ++i) QTest::mouseClick(twin->confirm_button(), Qt::LeftButton);
  EXPECT_EQ(appends, std::vector<std::string>(3, "append_in10_jian"));
  EXPECT_TRUE(twin->isVisible());
  // Twin confirms append but never run, so runs still holds the plain dialog's 3.
  EXPECT_EQ(runs.size(), 3u);
}

TEST_F(RangeDialogTest, TwinPromptConfirmsWhatWasAdded) {
  struct Case {
    const char* opener;
    const char* typed;  // replaces the preset; nullptr keeps it
    QString prompt;
    const char* builder;
  };
  const Case cases[] = {
      {"append_chenfa_intable_input_fanwei", nullptr, "已添加“表内”乘法！",
       "append_chenfa_intable"},
      {"append_chenfa_intable_input_fanwei", "09", "已添加“09”以内的乘法！",
       "append_chenfa_intable"},
      {"append_chenfa_intable_input_fanwei", " 9", "已添加“ 9”以内的乘法！",
       "append_chenfa_intable"},
      {"append_chufa_intable_input_fanwei", nullptr, "已添加“表内”除法！", "append_chufa_intable"},
      {"append_chufa_intable_input_fanwei", "7", "已添加“7”以内的除法！", "append_chufa_intable"},
      {"append_in10_jia_input_fanwei", nullptr, "已添加“10”以内的加法！", "append_in10_jia"},
      {"append_in10_jian_input_fanwei", "8", "已添加“8”以内的减法！", "append_in10_jian"},
      {"append_in10_jia_and_jian_input_fanwei", "5", "已添加“5”以内的加法减法混合！",
       "append_in10_jia_and_jian"},
      {"append_bidaxiao_input_fanwei", "50", "请输入几以内的比大小", "append_bidaxiao"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.opener) + " " + (c.typed ? c.typed : "(preset)"));
    appends.clear();
    RangeDialog* d = open(c.opener);
    if (c.typed) {
      // Selecting all and pressing backspace empties the entry before the new text is typed.
      d->entry(0)->selectAll();
      QTest::keyClick(d->entry(0), Qt::Key_Backspace);
      QTest::keyClicks(d->entry(0), c.typed);
    }
    // The confirmation a twin shows once its type is listed; until then its prompt stays.
    const QString confirmation = twin_confirmation(d->spec(), range(d->spec().entries[0].key));
    EXPECT_EQ(confirmation.isEmpty() ? QString::fromUtf8(d->spec().prompt) : confirmation,
              c.prompt);
    d->confirm();
    // The label only changes after confirm when listed_type knows the builder.
    const bool listed = listed_type(c.builder) != nullptr;
    EXPECT_EQ(d->prompt_label()->text(), listed ? c.prompt : QString::fromUtf8(d->spec().prompt));
    EXPECT_EQ(appends, std::vector<std::string>{c.builder});
    // A longer text is centred again.
    const PromptPlacement& at = d->spec().twin_prompt;
    if (at.centred) {
      // A centred prompt must sit within 1 px of x = 150, half the 300-px width.
      EXPECT_NEAR(d->prompt_label()->geometry().center().x(), 150, 1);
    }
  }
}

// A value the plain dialog's run refuses is refused by the twin as well: the same error box, and
// neither a list entry nor an "已添加" prompt.
TEST_F(RangeDialogTest, TwinRefusesWhatThePlainDialogRefuses) {
  // Each of these values must be refused: non-digit text, empty text, 10000 and a negative number.
  for (const char* typed : {"abc", "", "10000", "-3"}) {
    SCOPED_TRACE(typed);
    h.messages->shown.clear();
    appends.clear();
    RangeDialog* d = open("append_in10_jia_input_fanwei");
    d->entry(0)->selectAll();
    QTest::keyClick(d->entry(0), Qt::Key_Backspace);
    QTest::keyClicks(d->entry(0), typed);
    d->confirm();
    ASSERT_EQ(h.messages->shown.size(), 1u);
    EXPECT_EQ(h.messages->shown[0].kind, "error");
    EXPECT_EQ(h.messages->shown[0].title, QStringLiteral("错误提示"));
    EXPECT_EQ(h.messages->shown[0].text, QStringLiteral("输入错误，请重新输入！"));
    // The twin keeps its original prompt and shows no "已添加" line.
    EXPECT_EQ(d->prompt_label()->text(), QStringLiteral("几以内的加法？ 默认10以内"));
    EXPECT_TRUE(appends.empty());
  }
}

TEST_F(RangeDialogTest, ToolbarComparisonButtonOpensBothDialogs) {
  QAbstractButton* button = h.find("b_number_fanwei_bidaxiao");
  ASSERT_NE(button, nullptr);
  // A left click opens the plain dialog, which writes the preset "20".
  button->click();
  EXPECT_EQ(range("number_a_bidaxiao"), "20");
  // Right-button press and release on the same button opens the twin.
  QTest::mousePress(button, Qt::RightButton);
  QTest::mouseRelease(button, Qt::RightButton);
  int plain = 0, twin = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* d = qobject_cast<RangeDialog*>(w); d && d->isVisible()) {
      EXPECT_EQ(d->spec().name, std::string("number_fanwei_bidaxiao"));
      (d->kind() == DialogKind::Plain ? plain : twin)++;
      // Confirming each dialog once gives exactly one run and one append.
      d->confirm();
    }
  }
  EXPECT_EQ(plain, 1);
  EXPECT_EQ(twin, 1);
  EXPECT_EQ(runs, std::vector<std::string>{"bidaxiao"});
  EXPECT_EQ(appends, std::vector<std::string>{"append_bidaxiao"});
}

}  // namespace
}  // namespace xingya::app::test
