/*
 * Drives the main window through a fresh Harness per test: the layout of the choice boxes, the
 * exclusive text-mode switches, the cue each control plays under mute, saving switches and
 * reminders to the settings file, the options snapshot read from the controls, and the output and
 * status panes. Controls are reached by object name through the harness. The fake message and
 * sound services record what the window showed and played. Each test compares those records with a
 * table of expected results.
 */
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <set>

#include "app/settings_file.h"
#include "app_harness.h"
#include "worksheet/preview.h"

namespace xingya::app::test {
namespace {

class MainWindowTest : public AppFixture {
 protected:
  MainWindowTest() { mark_started(); }
};

// These four switches share one exclusive text mode. The test reads all four after every click
// sequence.
const char* const kTextModes[] = {"var_tiankong_moshi", "var_suanshi_tiankong",
                                  "var_tian_yunsuanfu", "var_shushi"};

// The two choice boxes show their longest value whole and keep clear of the control on their
// right: the 竖式转换 box and the 代理 picture.
TEST_F(MainWindowTest, ChoiceBoxesAreWholeAndCoverNoNeighbour) {
  Harness h;
  const std::pair<const char*, const char*> boxes[] = {
      {"tian_yunsuanfunandu_xialakuang", "var_shushi"}, {"zihao_xialakuang", "b_daili"}};
  for (const auto& [box_name, neighbour_name] : boxes) {
    SCOPED_TRACE(box_name);
    auto* box = h.find<QComboBox>(box_name);
    auto* neighbour = h.find<QWidget>(neighbour_name);
    ASSERT_TRUE(box && neighbour);
    // A box narrower than its size hint would cut its longest entry.
    EXPECT_GE(box->width(), box->sizeHint().width()) << "the longest value is cut";
    EXPECT_FALSE(box->geometry().intersects(neighbour->geometry()))
        << box->geometry().right() << " reaches " << neighbour->geometry().left();
  }
}

TEST_F(MainWindowTest, TextModesStayExclusive) {
  struct Case {
    std::vector<const char*> clicks;
    std::set<std::string> ticked;
    QString shuxing;
    TextMode mode;
  };
  // Clicking a ticked switch unticks it and falls back to 算式 and TextMode::Plain. Ticking another
  // switch replaces the one already ticked: 填运算符 then 竖式 leaves only var_shushi ticked, with the
  // Plain mode.
  const Case cases[] = {
      {{"var_tiankong_moshi"}, {"var_tiankong_moshi"}, "填空", TextMode::Tiankong},
      {{"var_tiankong_moshi", "var_suanshi_tiankong"},
       {"var_suanshi_tiankong"},
       "算式+填空",
       TextMode::SuanshiTiankong},
      {{"var_tiankong_moshi", "var_suanshi_tiankong", "var_suanshi_tiankong"},
       {},
       "算式",
       TextMode::Plain},
      {{"var_tian_yunsuanfu"}, {"var_tian_yunsuanfu"}, "填运算符", TextMode::TianYunsuanfu},
      {{"var_tian_yunsuanfu", "var_shushi"}, {"var_shushi"}, "算式", TextMode::Plain},
      {{"var_shushi", "var_tiankong_moshi"}, {"var_tiankong_moshi"}, "填空", TextMode::Tiankong},
      {{"var_shushi", "var_shushi"}, {}, "算式", TextMode::Plain},
      {{"var_suanshi_tiankong", "var_tian_yunsuanfu", "var_tiankong_moshi"},
       {"var_tiankong_moshi"},
       "填空",
       TextMode::Tiankong},
  };
  for (const Case& c : cases) {
    // A new harness per case, so each click sequence starts with all switches off.
    Harness h;
    std::string trace;
    for (const char* name : c.clicks) {
      h.click(name);
      trace += std::string(name) + " ";
    }
    SCOPED_TRACE(trace);
    for (const char* name : kTextModes)
      EXPECT_EQ(h.ticked(name), c.ticked.count(name) == 1) << name;
    EXPECT_EQ(h.app->state().shuxing, c.shuxing);
    const Options options = h.app->options();
    EXPECT_EQ(options.text_mode(), c.mode);
    // options.shushi follows the var_shushi tick alone, apart from the text mode, which stays
    // Plain while it is ticked.
    EXPECT_EQ(options.shushi, c.ticked.count("var_shushi") == 1);
  }
}

// Which cue each control plays, and whether 静音 silences it.
TEST_F(MainWindowTest, CuesFollowTheMuteTable) {
  struct Row {
    const char* control;
    const char* cue;
    bool silenced;
  };
  // silenced marks the cues that muting stops. The four text-mode switches and print preview play
  // even when muted.
  const Row rows[] = {
      {"pages_5", "select.wav", true},
      {"var_chuti_50", "select.wav", true},
      {"var_chu0", "select.wav", true},
      {"var_daan", "select.wav", true},
      {"var_excel_xianshi", "select.wav", true},
      {"var_xianshi_biankuang", "select.wav", true},
      {"super_tishu_30", "select.wav", true},
      {"var_daluantimu", "select_2.wav", true},
      {"var_tiankong_moshi", "select.wav", false},
      {"var_suanshi_tiankong", "select.wav", false},
      {"var_tian_yunsuanfu", "select.wav", false},
      {"var_shushi", "select_2.wav", false},
      {"var_print_preview", "select.wav", false},
  };
  for (const bool muted : {false, true}) {
    Harness h;
    if (muted) h.click("var_jingyin");
    for (const Row& row : rows) {
      // Twice: ticking and unticking play alike.
      for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(std::string(row.control) + (muted ? " muted" : "") + (i ? " again" : ""));
        h.sound->played.clear();
        h.click(row.control);
        const QStringList expected =
            muted && row.silenced ? QStringList{} : QStringList{QString::fromUtf8(row.cue)};
        EXPECT_EQ(h.sound->played, expected);
      }
    }
  }
}

// Muting is silent and is written to settings at once. Unmuting plays select.wav and switches the
// key off again.
TEST_F(MainWindowTest, MuteIsSavedAtOnceAndOnlyUntickingPlays) {
  Harness h;
  h.sound->played.clear();
  h.click("var_jingyin");
  EXPECT_TRUE(h.sound->played.isEmpty());
  EXPECT_TRUE(h.app->settings().switch_on(kJingyinKey));
  EXPECT_TRUE(h.app->muted());
  h.click("var_jingyin");
  EXPECT_EQ(h.sound->played, QStringList{"select.wav"});
  EXPECT_FALSE(h.app->settings().switch_on(kJingyinKey));
}

TEST_F(MainWindowTest, PrintPreviewIsSavedAndWarnsOnlyWhenTicked) {
  Harness h;
  // The fourth click leaves it unticked. Only the two ticking clicks show the info warning, and
  // the saved setting ends off.
  for (int i = 0; i < 4; ++i) h.click("var_print_preview");  // on, off, on, off
  ASSERT_EQ(h.messages->shown.size(), 2u);
  for (const auto& shown : h.messages->shown) {
    EXPECT_EQ(shown.kind, "info");
    EXPECT_EQ(shown.title, QStringLiteral("信息提示"));
    EXPECT_EQ(shown.text, QStringLiteral("注意：勾选\"打印预览\"功能会降低出题速度！"));
  }
  EXPECT_FALSE(h.app->settings().switch_on(kPrintPreviewKey));
  h.click("var_print_preview");
  EXPECT_TRUE(h.app->settings().switch_on(kPrintPreviewKey));
  EXPECT_TRUE(h.app->options().print_preview);
}

TEST_F(MainWindowTest, PerTypeCountIsFrozenWhileTheListHoldsEntries) {
  Harness h;
  // While the list holds an entry, choosing 100 per type is refused. The tick returns to 20, the
  // count stays 20, no cue plays and one warning is shown.
  h.app->state().super_chuti_list.push_back("super_in10_jia_4");
  h.sound->played.clear();
  h.click("super_tishu_100");
  EXPECT_TRUE(h.ticked("super_tishu_20"));
  EXPECT_FALSE(h.ticked("super_tishu_100"));
  EXPECT_EQ(h.app->state().chaojichuti_number, 20);
  EXPECT_TRUE(h.sound->played.isEmpty());
  ASSERT_EQ(h.messages->shown.size(), 1u);
  EXPECT_EQ(h.messages->shown[0].kind, "warning");
  EXPECT_EQ(h.messages->shown[0].title, QStringLiteral("警告提示"));
  EXPECT_EQ(h.messages->shown[0].text, QStringLiteral("超级出题加载题型期间，禁止更改出题数量！"));

  // Once the list is empty, the same click takes effect and plays the select cue.
  h.app->state().super_chuti_list.clear();
  h.click("super_tishu_100");
  EXPECT_EQ(h.app->state().chaojichuti_number, 100);
  EXPECT_EQ(h.app->options().per_type_count, 100);
  EXPECT_EQ(h.sound->played, QStringList{"select.wav"});
}

// setCurrentIndex does not emit activated, so it is emitted here to make the change look like a
// pick from the list.
void choose(QComboBox* box, int index) {
  box->setCurrentIndex(index);
  emit box->activated(index);
}

TEST_F(MainWindowTest, RemindersSwitchedOffStayOffAfterRestart) {
  const QString indent18(18, ' ');
  {
    Harness h;
    // Both reminders get a no answer to whether to keep reminding.
    h.messages->answers = {false, false};
    h.click("var_shushi");
    ASSERT_EQ(h.messages->shown.size(), 1u);
    EXPECT_EQ(h.messages->shown[0].kind, "yes_no");
    EXPECT_EQ(h.messages->shown[0].title, QStringLiteral("友情提醒"));
    EXPECT_EQ(h.messages->shown[0].text, QStringLiteral("友情提醒：转换题数<=30：打印1张\n") +
                                             indent18 +
                                             QStringLiteral("转换题数>30：打印>1张\n\n") +
                                             indent18 + QStringLiteral("是否下次继续提醒？"));
    auto* zihao = h.find<QComboBox>("zihao_xialakuang");
    choose(zihao, 0);  // 标准 never asks
    EXPECT_EQ(h.messages->shown.size(), 1u);
    choose(zihao, 1);
    ASSERT_EQ(h.messages->shown.size(), 2u);
    EXPECT_EQ(h.messages->shown[1].text,
              QStringLiteral("友情提醒：建议选用标准字号，否则部分题型会超出打印范围！\n\n") +
                  QString(93, ' ') + QStringLiteral("是否下次继续提醒？"));
    EXPECT_EQ(h.app->options().font_size, "字号：中号");

    // After declining, ticking 竖式 off and on again and choosing another size raise nothing more in
    // this run.
    h.click("var_shushi");
    h.click("var_shushi");
    choose(zihao, 2);
    EXPECT_EQ(h.messages->shown.size(), 2u);
  }
  // A fresh harness reads the saved reminder switch as off. The later harness asks nothing for
  // either trigger.
  EXPECT_FALSE(Harness().app->settings().switch_on(kChaojichutiTixingKey));
  Harness after;
  after.click("var_shushi");
  choose(after.find<QComboBox>("zihao_xialakuang"), 1);
  EXPECT_TRUE(after.messages->shown.empty());
}

// Each switch change the file cannot keep is reported once; the change holds for this run.
TEST_F(MainWindowTest, SwitchChangesTheFileCannotKeepAreReported) {
  Harness h;
  // A folder in the file's place: the rewrite cannot succeed, whoever runs the test.
  ASSERT_TRUE(QFile::remove(settings_path()));
  ASSERT_TRUE(QDir().mkdir(settings_path()));
  // Counts error reports across the whole log each time, so each expected value is the running
  // total after one more failed save.
  const auto unsaved_reports = [&h] {
    int n = 0;
    for (const auto& shown : h.messages->shown) {
      if (shown.kind != "error") continue;
      EXPECT_EQ(shown.title, QStringLiteral("错误提示"));
      EXPECT_EQ(shown.text, QStringLiteral("设置文件无法写入，修改只在本次运行中有效！"));
      ++n;
    }
    return n;
  };

  h.click("var_jingyin");
  EXPECT_EQ(unsaved_reports(), 1);
  EXPECT_TRUE(h.app->muted());
  h.click("var_print_preview");
  EXPECT_EQ(unsaved_reports(), 2);
  EXPECT_TRUE(h.app->options().print_preview);

  // Both reminders are declined and the saves of those answers also fail. That makes three reports
  // after 竖式 and four after the font size.
  h.messages->answers = {false, false};
  h.click("var_shushi");
  EXPECT_EQ(unsaved_reports(), 3);
  choose(h.find<QComboBox>("zihao_xialakuang"), 1);
  EXPECT_EQ(unsaved_reports(), 4);
  // Declined reminders stay quiet for the rest of the run.
  const std::size_t shown = h.messages->shown.size();
  h.click("var_shushi");
  h.click("var_shushi");
  choose(h.find<QComboBox>("zihao_xialakuang"), 2);
  EXPECT_EQ(h.messages->shown.size(), shown);
  // The directory is still in place, so no save replaced it.
  EXPECT_TRUE(QFileInfo(settings_path()).isDir());
}

// Key presses carrying the text, as a keyboard or input method delivers it.
void type_into(QWidget* widget, const QString& text) {
  // Key_unknown carries the text as typed characters, with no key that moves through the list.
  QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text, Qt::NoModifier);
}

TEST_F(MainWindowTest, YesKeepsRemindingAndTypedFontSizesAskNothing) {
  Harness h;
  h.click("var_shushi");
  h.click("var_shushi");
  h.click("var_shushi");
  // The middle click unticks, so only the two ticking clicks raise the reminder.
  EXPECT_EQ(h.messages->shown.size(), 2u);  // the default answer is yes

  auto* zihao = h.find<QComboBox>("zihao_xialakuang");
  zihao->lineEdit()->setText(QStringLiteral("字号：特大"));  // typed, not chosen
  // Return commits the typed text as the font size without a reminder.
  QTest::keyClick(zihao->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(h.messages->shown.size(), 2u);
  EXPECT_EQ(h.app->options().font_size, "字号：特大");
  // Typing one of the list's own values is still typing.
  zihao->lineEdit()->clear();
  type_into(zihao->lineEdit(), QStringLiteral("字号：大号"));
  QTest::keyClick(zihao->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(h.messages->shown.size(), 2u);
  EXPECT_EQ(h.app->options().font_size, "字号：大号");
  choose(zihao, 1);  // a choice from the list still asks
  EXPECT_EQ(h.messages->shown.size(), 3u);
  // Typing, then picking the very value typed from the open list, is a choice.
  zihao->lineEdit()->clear();
  type_into(zihao->lineEdit(), QStringLiteral("字号：大号"));
  // Moving up and back down in the open list and pressing Return selects through the popup, which
  // raises the fourth reminder.
  zihao->showPopup();
  QTest::keyClick(zihao->view(), Qt::Key_Up);
  QTest::keyClick(zihao->view(), Qt::Key_Down);
  QTest::keyClick(zihao->view(), Qt::Key_Return);
  EXPECT_EQ(h.messages->shown.size(), 4u);
}

TEST_F(MainWindowTest, OptionsSnapshotReadsEveryControl) {
  Harness h;
  // The defaults are one page, 除0 and borders on, the standard font size, low difficulty, 20 per
  // type and tishu 100.
  Options initial = h.app->options();
  EXPECT_EQ(initial.pages, 1);
  EXPECT_TRUE(initial.chu0);
  EXPECT_TRUE(initial.borders);
  EXPECT_FALSE(initial.fifty || initial.answers || initial.show_excel || initial.daluan);
  EXPECT_EQ(initial.font_size, "字号：标准");
  EXPECT_EQ(initial.difficulty, OperatorDifficulty::Low);
  EXPECT_EQ(initial.per_type_count, 20);
  EXPECT_EQ(initial.mixed_title, "超级出题");
  EXPECT_EQ(h.app->state().tishu, 100);

  // Each click moves one control away from its default, so every field read below has changed.
  for (const char* name : {"pages_20", "var_chu0", "var_chuti_50", "var_daan", "var_excel_xianshi",
                           "var_xianshi_biankuang", "var_daluantimu"}) {
    h.click(name);
  }
  h.find<QComboBox>("tian_yunsuanfunandu_xialakuang")->setCurrentIndex(1);
  h.find<QLineEdit>("var_biaoti_chaojichuti")->setText(QStringLiteral("周末练习"));
  // Ranges are read from the state map by key, so a direct write shows up through options().range.
  h.app->state().ranges["number_a_in10_jia"] = "15";

  const Options o = h.app->options();
  EXPECT_EQ(o.pages, 20);
  EXPECT_FALSE(o.chu0);
  EXPECT_TRUE(o.fifty);
  // Ticking var_chuti_50 sets tishu to 50 in the snapshot and in the state; unticking it at the
  // end restores 100.
  EXPECT_EQ(o.tishu(), 50);
  EXPECT_EQ(h.app->state().tishu, 50);
  EXPECT_TRUE(o.answers && o.show_excel && o.daluan);
  EXPECT_FALSE(o.borders);
  EXPECT_EQ(o.difficulty, OperatorDifficulty::High);
  EXPECT_EQ(o.mixed_title, "周末练习");
  EXPECT_EQ(o.range("number_a_in10_jia"), "15");

  h.click("var_chuti_50");
  EXPECT_EQ(h.app->state().tishu, 100);
}

TEST_F(MainWindowTest, OutputPaneLinesCanBeTakenBackFromTheEnd) {
  Harness h;
  MainWindow& w = h.window();
  w.clear_output();
  w.append_output_line(QStringLiteral("已添加：一"));
  w.append_output_line(QStringLiteral("已添加：二"));
  w.append_output_line(QStringLiteral("已添加：三"));
  w.delete_output_from_line(3);
  EXPECT_EQ(w.output_text(), QStringLiteral("已添加：一\n已添加：二\n"));
  w.delete_output_from_line(1);
  EXPECT_TRUE(w.output_text().isEmpty());

  w.set_status(QStringLiteral("已生成文件 x"));
  // append_status_line adds a newline before the new line and none after it.
  w.append_status_line(QStringLiteral("文件打印中...（每一张题目都不一样）"));
  EXPECT_EQ(w.status_text(), QStringLiteral("已生成文件 x\n文件打印中...（每一张题目都不一样）"));
}

// The pane is cut short by the window's edge; a preview picture must still show its last
// column, with no horizontal scrolling.
TEST_F(MainWindowTest, PreviewPictureFitsTheOutputPane) {
  Harness h;
  MainWindow& w = h.window();
  auto* pane = h.window().findChild<QTextEdit*>(QStringLiteral("t2"));
  ASSERT_NE(pane, nullptr);
  // A white image as wide as the preview. The pane must show it without reaching past the window's
  // edge or needing a horizontal scroll bar.
  QImage sheet(worksheet::kPreviewWidth, 800, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  w.show();
  // Waiting until the window is exposed gives the pane its real geometry before it is measured.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  w.clear_output();
  w.insert_output_image(sheet);
  QCoreApplication::processEvents();
  EXPECT_LE(pane->geometry().right(), w.width() - 1);
  EXPECT_EQ(pane->horizontalScrollBar()->maximum(), 0);
}

}  // namespace
}  // namespace xingya::app::test
