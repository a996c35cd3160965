/*
 * Checks what one app start does to the output folder and the main window. Each Harness is one
 * start: it builds the folder, this version's marker file (holding the changelog) and the settings
 * file as needed, and it records or swaps sound, messages, printers and error windows through the
 * Harness and its services callback. The marker decides whether a start is a first run. With no
 * marker, or only an older version's, the start resets the settings to kDefaultSettings and shows
 * the welcome picture. With the marker present, the file is kept and only mended where broken.
 * Further tests cover an unreadable settings file, a failing mixer, missing pictures, the printer
 * list and the toolbar's action registry.
 */
#include <unistd.h>

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "app/settings_file.h"
#include "app/version.h"
#include "app_harness.h"
#include "windows/game_window.h"

namespace xingya::app::test {
namespace {

using StartupTest = AppFixture;

TEST_F(StartupTest, FirstStartCreatesFolderMarkerAndDefaults) {
  // The fixture starts with no output folder, so this start is a first run.
  ASSERT_FALSE(QFileInfo::exists(output_));
  Harness h;
  ASSERT_TRUE(h.started);

  EXPECT_TRUE(QFileInfo(output_).isDir());
  EXPECT_EQ(QString::fromUtf8(read_all(marker_path())),
            QStringLiteral(
                "更新日志：\n1.新增 10以内加法可选择数字范围\n2.新增 10以内减法可选择数字范围\n"
                "3.新增 10以内加法减法混合可选择数字范围\n4.新增 打印预览可选项\n"
                "5.新增 9个新题型（补充练习）\n6.优化程序\n"));
  EXPECT_EQ(read_all(settings_path()), kDefaultSettings);

  MainWindow& w = h.window();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("星芽口算出题器"));
  EXPECT_EQ(w.size(), QSize(1280, 605));
  EXPECT_FALSE(w.windowIcon().isNull());
  EXPECT_EQ(w.output_image_count(), 1);  // the welcome picture
  EXPECT_EQ(
      w.status_text(),
      QStringLiteral("版本：v1.9.7     混合出题·竖式计算·一键打印·多张打印·答案功能·自动生成Excel\n"
                     "更新时间：2021年5月17日"));
  EXPECT_EQ(w.count_label_text(), QStringLiteral("题数：0"));
  EXPECT_FALSE(w.mute());
  EXPECT_FALSE(w.print_preview());
  // An unmuted first start plays open.wav and opens no error window.
  EXPECT_EQ(h.sound->played, QStringList{"open.wav"});
  EXPECT_TRUE(h.error_windows.empty());
  EXPECT_TRUE(h.app->state().first_run);
}

TEST_F(StartupTest, SecondStartKeepsWhatTheUserChanged) {
  {
    Harness first;
    ASSERT_TRUE(first.started);
    // Muting and the measure change both reach the file before the first Harness ends.
    first.click("var_jingyin");
    ASSERT_TRUE(first.app->set_layout_measure("putongtixing_column_width", "25.5"));
  }
  QByteArray expected = kDefaultSettings;
  expected.replace(R"("jingyin": 0)", R"("jingyin": 1)");
  expected.replace(R"("putongtixing_column_width": "21.4")",
                   R"("putongtixing_column_width": "25.5")");
  ASSERT_EQ(read_all(settings_path()), expected);

  Harness second;
  ASSERT_TRUE(second.started);
  // The second start leaves the file byte for byte as the first one left it.
  EXPECT_EQ(read_all(settings_path()), expected);
  EXPECT_TRUE(second.window().mute());
  // Muted, the start plays no open.wav.
  EXPECT_TRUE(second.sound->played.isEmpty());
  EXPECT_EQ(second.app->layout().putongtixing_column_width, "25.5");
  EXPECT_EQ(second.app->options().layout.putongtixing_column_width, "25.5");
  // Not a first run: no welcome picture and an empty output log.
  EXPECT_EQ(second.window().output_image_count(), 0);
  EXPECT_TRUE(second.window().output_text().isEmpty());
  EXPECT_FALSE(second.app->state().first_run);
}

TEST_F(StartupTest, NewVersionResetsSettingsAndKeepsTheOldMarker) {
  QDir().mkpath(output_);
  // An older version's marker stays in place but does not count for this version, so this start is
  // a first run.
  const QString old_marker = output_file(QStringLiteral("v1.9.6（更新日志）.txt"));
  write_all(old_marker, "old");
  write_all(
      settings_path(),
      R"({"print_preview": 1, "jingyin": 1, "chaojichuti_tixing": 0, "putongtixing_column_width": "30"})");

  Harness h;
  ASSERT_TRUE(h.started);
  // The custom values are dropped wholesale for kDefaultSettings, unlike a file mended while the
  // marker is present.
  EXPECT_EQ(read_all(settings_path()), kDefaultSettings);
  EXPECT_TRUE(QFileInfo::exists(old_marker));
  EXPECT_TRUE(QFileInfo::exists(marker_path()));
  EXPECT_FALSE(h.window().mute());
  EXPECT_FALSE(h.window().print_preview());
  EXPECT_EQ(h.app->layout().putongtixing_column_width, "21.4");
  EXPECT_EQ(h.window().output_image_count(), 1);
}

// With the marker present, whatever is wrong with the file is mended from the defaults and
// the rest of the user's settings stay in effect.
TEST_F(StartupTest, BrokenSettingsFileIsMendedFromTheDefaults) {
  struct Case {
    const char* name;
    std::optional<QByteArray> content;  // nullopt: no file
    QByteArray expected;
    bool muted;
  };
  // In the lacking-keys case the file's two keys keep their order and values. The thirteen missing
  // ones follow with their default values.
  QByteArray partial_expected =
      R"({"putongtixing_column_width": "30", "jingyin": 1, "print_preview": 0, )"
      R"("chaojichuti_tixing": 1, "zihao_xialakuang_tixing": 1, "putongtixing_row_height": "24.8", )"
      R"("shushizhuanyong_column_width_2yuan": "16", "shushizhuanyong_row_height_title_2yuan": "24.8", )"
      R"("shushizhuanyong_column_width_3yuan": "16.8", "shushizhuanyong_row_height_title_3yuan": "21", )"
      R"("shushizhuanhuan_column_width": "16", "shushizhuanhuan_row_height_title": "21", )"
      R"("shushizhuanhuan_row_height_timu": "108", "teshutixing_2lie_column_width": "43", )"
      R"("teshutixing_2lie_row_height": "24.8"})";
  // Copying or writing back a member this deep would overflow the stack.
  const QByteArray deep = "{\"x\": " + QByteArray(30000, '[') + QByteArray(30000, ']') + "}";
  // The mute flag as the string "1" and a row height as an array are wrong kinds. Both come back
  // as defaults, and the string "1" does not mute.
  QByteArray wrong_kinds = kDefaultSettings;
  wrong_kinds.replace(R"("jingyin": 0)", R"("jingyin": "1")");
  wrong_kinds.replace(R"("putongtixing_row_height": "24.8")", R"("putongtixing_row_height": [])");
  const Case cases[] = {
      {"missing", std::nullopt, kDefaultSettings, false},
      {"not json", QByteArray("{\"jingyin\": 1,"), kDefaultSettings, false},
      {"not an object", QByteArray("[1, 2]"), kDefaultSettings, false},
      {"empty", QByteArray(), kDefaultSettings, false},
      {"lacking keys", QByteArray(R"({"putongtixing_column_width": "30", "jingyin": 1})"),
       partial_expected, true},
      {"wrong kinds", wrong_kinds, kDefaultSettings, false},
      {"nested too deep", deep, kDefaultSettings, false},
  };
  // The marker is written once and only the settings file is removed between cases, so every case
  // is a later run.
  mark_started();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(settings_path());
    if (c.content) write_all(settings_path(), *c.content);
    Harness h;
    ASSERT_TRUE(h.started);
    EXPECT_EQ(read_all(settings_path()), c.expected);
    // Only the lacking-keys case kept jingyin 1, so only that case starts muted.
    EXPECT_EQ(h.window().mute(), c.muted);
  }
}

// A file that is there but cannot be read may still hold the user's settings: the run uses the
// defaults, says so once, and no change overwrites the file.
TEST_F(StartupTest, UnreadableSettingsFileIsReportedOnceAndNeverOverwritten) {
  // One start with two changes: a mute click, and a measure store that returns false because the
  // file must not be written. Exactly one message must appear. When none appeared a default
  // ShownMessage is returned, so the checks that follow fail instead of reading past the end.
  const auto start_and_change = [&] {
    Harness h;
    EXPECT_TRUE(h.started);
    h.click("var_jingyin");
    EXPECT_FALSE(h.app->set_layout_measure("putongtixing_column_width", "30"));
    EXPECT_EQ(h.messages->shown.size(), 1u);
    return h.messages->shown.empty() ? platform::ShownMessage{} : h.messages->shown.front();
  };
  for (const bool first_run : {false, true}) {
    SCOPED_TRACE(first_run ? "first run" : "later run");
    // The whole folder is removed, so the first-run pass starts from nothing and the later-run
    // pass gets a fresh marker.
    QDir(output_).removeRecursively();
    if (!first_run) mark_started();
    // A folder in the file's place cannot be read, by root either.
    QFile::remove(settings_path());
    ASSERT_TRUE(QDir().mkpath(settings_path()));
    const platform::ShownMessage shown = start_and_change();
    EXPECT_EQ(shown.kind, QStringLiteral("warning"));
    EXPECT_EQ(shown.title, QStringLiteral("警告提示"));
    EXPECT_TRUE(shown.text.contains(QStringLiteral("shezhi.json"))) << shown.text.toStdString();
    // The directory is still there: neither the start nor the changes replaced it.
    EXPECT_TRUE(QFileInfo(settings_path()).isDir());
    // Removed so the next pass and the permission check start without it.
    QDir(settings_path()).removeRecursively();
  }

  // A file without read permission; root reads it all the same, so only others can check this.
  if (geteuid() == 0) GTEST_SKIP() << "running as root: a file without read permission reads";
  mark_started();
  const QByteArray saved = R"({"jingyin": 1, "putongtixing_column_width": "25"})";
  ASSERT_TRUE(write_all(settings_path(), saved));
  // Write-only for the owner: the file exists but cannot be opened for reading.
  QFile::setPermissions(settings_path(), QFileDevice::WriteOwner);
  start_and_change();
  // Read permission is restored so read_all can compare the bytes.
  QFile::setPermissions(settings_path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(read_all(settings_path()), saved);
}

TEST_F(StartupTest, DeletedMarkerMeansFirstRunAgain) {
  { Harness first; }
  // The first start wrote the marker. Without it this start is a first run again: jingyin 1 goes
  // back to the defaults and the marker is written anew.
  QFile::remove(marker_path());
  write_all(settings_path(), R"({"jingyin": 1})");
  Harness again;
  EXPECT_TRUE(again.app->state().first_run);
  EXPECT_EQ(read_all(settings_path()), kDefaultSettings);
  EXPECT_TRUE(QFileInfo::exists(marker_path()));
}

// A mixer that fails to open yet would still play: the app itself must keep quiet.
class LeakySound : public platform::Sound {
 public:
  explicit LeakySound(QStringList* played) : played_(played) {}
  // A failed open() is what must make the app stop playing. play still records, so any cue the app
  // sends shows up in played.
  bool open() override { return false; }
  void play(const QString& wav) override { *played_ << QFileInfo(wav).fileName(); }
  void play_music(const QString& path, int) override { *played_ << QFileInfo(path).fileName(); }
  void stop_music() override {}

 private:
  QStringList* played_;
};

TEST_F(StartupTest, MixerFailureShowsTheErrorWindowOnceThenNoSound) {
  QStringList played;
  Harness h([&](platform::Services& s) { s.sound = std::make_unique<LeakySound>(&played); });
  ASSERT_TRUE(h.started);
  // The failure shows a single error window, 530 by 230.
  ASSERT_EQ(h.error_windows.size(), 1u);
  EXPECT_EQ(h.error_windows[0].title, QStringLiteral("错误提示"));
  EXPECT_EQ(h.error_windows[0].size, QSize(530, 230));

  // Buttons whose clicks could play cues; none may reach the mixer, and neither may a cue that
  // ignores mute.
  for (const char* name : {"pages_2", "var_daan", "var_tiankong_moshi", "var_shushi",
                           "var_print_preview", "var_daluantimu", "super_tishu_10"}) {
    h.click(name);
  }
  h.app->play_cue_unmuted("warning.wav");
  EXPECT_TRUE(played.isEmpty()) << played.join(',').toStdString();
  // jingyin is still 0 in the file, so the silence does not come from muting.
  EXPECT_EQ(read_all(settings_path()).count("\"jingyin\": 0"), 1);  // settings untouched
}

TEST_F(StartupTest, ErrorWindowHoldsStartUpUntilClosed) {
  ErrorWindow window;
  // The 20 ms timer is what closes the window and lets run_until_closed return.
  QTimer::singleShot(20, &window, &QWidget::close);
  run_until_closed(window);  // returns only because the timer closed it
  EXPECT_FALSE(window.isVisible());
  // quitOnLastWindowClosed is still true once the run is over.
  EXPECT_TRUE(QApplication::quitOnLastWindowClosed());
}

TEST_F(StartupTest, MissingPictureStopsStartUpWithAClearMessage) {
  // With both pictures removed, the single message names both under 系统文件/.
  QFile::remove(assets_.file(QStringLiteral("game.png")));
  QFile::remove(assets_.file(QStringLiteral("welcome.png")));
  Harness h;
  EXPECT_FALSE(h.started);
  ASSERT_EQ(h.messages->shown.size(), 1u);
  EXPECT_EQ(h.messages->shown[0].title, QStringLiteral("错误提示"));
  EXPECT_TRUE(h.messages->shown[0].text.contains(QStringLiteral("系统文件/game.png")));
  EXPECT_TRUE(h.messages->shown[0].text.contains(QStringLiteral("系统文件/welcome.png")));
  // Nothing was written, so the next complete start is still this version's first run.
  EXPECT_FALSE(QFileInfo::exists(marker_path()));
}

TEST_F(StartupTest, PrinterLabelAndList) {
  {
    Harness h;
    // The default FakePrinters has no default printer, so the label shows the no-default text and
    // the list holds only the head line.
    EXPECT_EQ(h.window().printer_name(), QStringLiteral("系统还未设置默认打印机！"));
    ASSERT_TRUE(h.app->state().printers_list.has_value());
    EXPECT_EQ(*h.app->state().printers_list,
              QStringList{QStringLiteral("--选中后按确定设为默认打印机--")});
  }
  Harness h([](platform::Services& s) {
    auto* printers = dynamic_cast<platform::FakePrinters*>(s.printers.get());
    printers->names = QStringList{"A", "PDF"};
    printers->default_name = QStringLiteral("PDF");
  });
  EXPECT_EQ(h.window().printer_name(), QStringLiteral("PDF"));
  // The list is the head line followed by the spooler's names in order.
  EXPECT_EQ(*h.app->state().printers_list,
            (QStringList{QStringLiteral("--选中后按确定设为默认打印机--"), "A", "PDF"}));

  Harness no_spooler([](platform::Services& s) {
    dynamic_cast<platform::FakePrinters*>(s.printers.get())->names = std::nullopt;
  });
  // A spooler with no names leaves printers_list as nullopt, not as a list holding only the head
  // line.
  EXPECT_FALSE(no_spooler.app->state().printers_list.has_value());
}

TEST_F(StartupTest, ToolbarActionsGoThroughTheRegistry) {
  Harness h;
  // run_action returns false while no action is registered under the name.
  EXPECT_FALSE(h.app->run_action("daying"));  // not built yet: nothing happens
  int runs = 0;
  h.app->set_action("daying", [&] { ++runs; });
  // The toolbar click runs the registered action exactly once.
  h.click("b_daying");
  EXPECT_EQ(runs, 1);

  // 比大小: left click opens the dialog, a right press its mixed-sheet twin.
  std::vector<std::string> ran;
  h.app->set_action("number_fanwei_bidaxiao", [&] { ran.push_back("plain"); });
  h.app->set_action("append_bidaxiao_input_fanwei", [&] { ran.push_back("twin"); });
  auto* bidaxiao = h.find<QAbstractButton>("b_number_fanwei_bidaxiao");
  QTest::mouseClick(bidaxiao, Qt::LeftButton);
  QTest::mouseClick(bidaxiao, Qt::RightButton);
  EXPECT_EQ(ran, (std::vector<std::string>{"plain", "twin"}));

  h.app->set_action("game", [&h] { windows::game(*h.app); });
  h.click("b_game");
  const auto windows = QApplication::topLevelWidgets();
  const auto game = std::find_if(windows.begin(), windows.end(), [](QWidget* w) {
    return w->windowTitle() == QStringLiteral("《多一些，少一些，多得多，少得多》");
  });
  ASSERT_NE(game, windows.end());
  EXPECT_EQ((*game)->size(), QSize(1000, 625));
  h.window().close();  // closing the main window closes what it opened
  // Pending deferred deletions are delivered now, so a window scheduled for deletion is gone from
  // topLevelWidgets() before the check.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (QWidget* w : QApplication::topLevelWidgets()) {
    EXPECT_NE(w->windowTitle(), QStringLiteral("《多一些，少一些，多得多，少得多》"));
  }
}

}  // namespace
}  // namespace xingya::app::test
