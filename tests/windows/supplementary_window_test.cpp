/*
 * Checks the supplementary window opened from the main window's toolbar: its buttons against
 * kTable for label, object name and grid place, and what left and right clicks start. Where only
 * the call matters, a Recorder stands in for the type commands. Other tests install the real
 * actions and follow clicks into workbooks, the app's pending list, the log, the count label and
 * the sounds. Each test gets a fresh Harness, and teardown closes the app's windows and flushes
 * deferred deletes. Saved workbooks are read back through sheet::Workbook and their lines matched
 * with regular expressions.
 */
#include "windows/supplementary_window.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <regex>

#include "../app/app_harness.h"
#include "app/grade_tabs.h"
#include "app/wiring.h"
#include "problems/common/registry.h"
#include "spreadsheet/workbook.h"
#include "worksheet/output_files.h"

namespace xingya::windows {
namespace {

using app::TypeButton;
using app::test::AppFixture;
using app::test::Harness;

// Status text left by a click on a type that problems::registry() does not find; checked for both
// click kinds.
const QString kNotProvided = QStringLiteral("该题型尚未提供");

// The window's button table: grid place, label, the left click's generator and the right
// click's builder ("" when a right click does nothing).
struct Row {
  int column;
  int row;
  const char* label;
  const char* left;
  const char* right;
};

// 45 rows: 13 in each of columns 0 to 2 and 6 in column 3. 29 rows have a right builder.
const Row kTable[] = {
    {0, 0, "100以内两位数加整十数", "in100_2_jia_zhengshishu", "append_in100_2_jia_zhengshishu"},
    {0, 1, "100以内两位数减整十数", "in100_2_jian_zhengshishu", "append_in100_2_jian_zhengshishu"},
    {0, 2, "100以内两位数加减整十数(混合)", "in100_2_jia_jian_zhengshishu_hunhe", ""},
    {0, 3, "100以内 2位数+1位数(不进位)", "in100_2_jia_1_bujinwei",
     "append_in100_2_jia_1_bujinwei"},
    {0, 4, "100以内 2位数-1位数(不退位)", "in100_2_jian_1_butuiwei",
     "append_in100_2_jian_1_butuiwei"},
    {0, 5, "100以内 2位数+2位数(不进位)", "in100_2_jia_2_bujinwei",
     "append_in100_2_jia_2_bujinwei"},
    {0, 6, "100以内 2位数-2位数(不退位)", "in100_2_jian_2_butuiwei",
     "append_in100_2_jian_2_butuiwei"},
    {0, 7, "2位数+-1位数2位数(不进退位混合)", "in100_2_jiajian_1_2_bujintuiwei_hunhe", ""},
    {0, 8, "50以内 2位数+1位数(不进位)", "in50_2_jia_1_bujinwei", "append_in50_2_jia_1_bujinwei"},
    {0, 9, "50以内 2位数-1位数(不退位)", "in50_2_jian_1_butuiwei", "append_in50_2_jian_1_butuiwei"},
    {0, 10, "50以内 2位数+2位数(不进位)", "in50_2_jia_2_bujinwei", "append_in50_2_jia_2_bujinwei"},
    {0, 11, "50以内 2位数-2位数(不退位)", "in50_2_jian_2_butuiwei",
     "append_in50_2_jian_2_butuiwei"},
    {0, 12, "50以内(不进位不退位混合)", "in50_2_jiajian_1_2_bujintuiwei_hunhe", ""},
    {1, 0, "50以内 2位数+1位数(进位)", "in50_2_jia_1_jinwei", "append_in50_2_jia_1_jinwei"},
    {1, 1, "50以内 2位数-1位数(退位)", "in50_2_jian_1_tuiwei", "append_in50_2_jian_1_tuiwei"},
    {1, 2, "50以内 2位数+2位数(进位)", "in50_2_jia_2_jinwei", "append_in50_2_jia_2_jinwei"},
    {1, 3, "50以内 2位数-2位数(退位)", "in50_2_jian_2_tuiwei", "append_in50_2_jian_2_tuiwei"},
    {1, 4, "50以内(进位退位混合)", "in50_2_jiajian_1_2_jintuiwei_hunhe", ""},
    {1, 5, "(   ) + 8 = 16 - 7", "a_jiajian_b_dengyu_c_jiajian_d_tiankong",
     "append_a_jiajian_b_dengyu_c_jiajian_d_tiankong"},
    {1, 6, "39分=(   )角(   )分", "fen_dengyu_jiao_fen", "append_fen_dengyu_jiao_fen"},
    {1, 7, "28角=(   )元(   )角", "jiao_dengyu_yuan_jiao", "append_jiao_dengyu_yuan_jiao"},
    {1, 8, "2元8角=(   )角", "yuan_jiao_dengyu_jiao", "append_yuan_jiao_dengyu_jiao"},
    {1, 9, "5角6分=(   )分", "jiao_fen_dengyu_fen", "append_jiao_fen_dengyu_fen"},
    {1, 10, "8 + 7 〇 16", "a_jiajian_b_bidaxiao_c", "append_a_jiajian_b_bidaxiao_c"},
    {1, 11, "(   ) x 5 < 32 填最大数", "a_cheng_b_xiaoyu_c_tianzuidashu",
     "append_a_cheng_b_xiaoyu_c_tianzuidashu"},
    {1, 12, "(   ) x 8 > 45 填最小数", "a_cheng_b_dayu_c_tianzuixiaoshu",
     "append_a_cheng_b_dayu_c_tianzuixiaoshu"},
    {2, 0, "10 + (   ) < 20 填最大数", "a_jia_b_xiaoyu_c_tianzuidashu",
     "append_a_jia_b_xiaoyu_c_tianzuidashu"},
    {2, 1, "9 + (   ) > 17 填最小数", "a_jia_b_dayu_c_tianzuixiaoshu",
     "append_a_jia_b_dayu_c_tianzuixiaoshu"},
    {2, 2, "18 - (   ) > 12", "a_jian_b_dayu_c", "append_a_jian_b_dayu_c"},
    {2, 3, "17 - (   ) < 6", "a_jian_b_xiaoyu_c", "append_a_jian_b_xiaoyu_c"},
    {2, 4, "13 + 4 〇 19 - 4", "a_jiajian_b_bidaxiao_c_jiajian_d",
     "append_a_jiajian_b_bidaxiao_c_jiajian_d"},
    {2, 5, "算24点 (约16-30秒生成)", "suan_24dian", ""},
    {2, 6, "钟表练习题", "zhongbiaolianxi", ""},
    {2, 7, "10以内 小数比大小", "in10_xiaoshu_bidaxiao", "append_in10_xiaoshu_bidaxiao"},
    {2, 8, "10以内 小数加减法", "in10_xiaoshu_jiajian", "append_in10_xiaoshu_jiajian"},
    {2, 9, "10以内 小数比大小加减法混合", "in10_xiaoshu_bidaxiao_jiajian_hunhe", ""},
    {2, 10, "千米\\米\\分米\\厘米\\毫米 换算(中文)", "km_m_dm_cm_mm_huansuan_Chinese", ""},
    {2, 11, "千米\\米\\分米\\厘米\\毫米 换算(英文)", "km_m_dm_cm_mm_huansuan_English", ""},
    {2, 12, "千米\\米\\分米\\厘米\\毫米 运算(中文)", "km_m_dm_cm_mm_yunsuan_Chinese", ""},
    {3, 0, "千米\\米\\分米\\厘米\\毫米 运算(英文)", "km_m_dm_cm_mm_yunsuan_English", ""},
    {3, 1, "千米\\米\\分米\\厘米\\毫米 比大小_中文", "km_m_dm_cm_mm_bidaxiao_Chinese", ""},
    {3, 2, "千米\\米\\分米\\厘米\\毫米 比大小_英文", "km_m_dm_cm_mm_bidaxiao_English", ""},
    {3, 3, "元、角、分  换算", "yuan_jiao_fen_huansuan", ""},
    {3, 4, "元、角、分  运算", "yuan_jiao_fen_yunsuan", ""},
    {3, 5, "元、角、分  比大小", "yuan_jiao_fen_bidaxiao", ""},
};

// What the buttons started: "run:<id>" and "append:<builder>".
struct Recorder {
  std::vector<std::string> calls;
  // The lambdas capture this, so the Recorder must stay alive while the window can call them; each
  // test keeps it on its stack through all its clicks.
  app::TypeCommands commands() {
    return {[this](const std::string& id) { calls.push_back("run:" + id); },
            [this](const std::string& b) { calls.push_back("append:" + b); }};
  }
};

// Only visible windows count, so a closed window drops out at once.
std::vector<SupplementaryWindow*> open_windows() {
  std::vector<SupplementaryWindow*> found;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* s = qobject_cast<SupplementaryWindow*>(w); s && s->isVisible()) found.push_back(s);
  }
  return found;
}

// Sends a separate right-button press and release, as every right click in this file does.
void right_press(QWidget* button) {
  QTest::mousePress(button, Qt::RightButton);
  QTest::mouseRelease(button, Qt::RightButton);
}

class SupplementaryWindowTest : public AppFixture {
 protected:
  // No actions are installed here: each test installs either the Recorder's commands or the real
  // actions before opening a window.
  SupplementaryWindowTest() {
    mark_started();
    h = std::make_unique<Harness>();
  }
  ~SupplementaryWindowTest() override {
    // Closes every app window, then flushes DeferredDelete before the next test scans top-level
    // widgets.
    h->app->close_windows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  app::App& app() { return *h->app; }
  app::MainWindow& main_window() { return h->window(); }

  // Opens one window through the toolbar button.
  SupplementaryWindow* open() {
    // Each click on the toolbar button opens another window, so the new one is the visible window
    // missing from the list taken before.
    const auto before = open_windows();
    h->click("b_buchonglianxi");
    for (SupplementaryWindow* w : open_windows()) {
      if (std::find(before.begin(), before.end(), w) == before.end()) return w;
    }
    ADD_FAILURE() << "no new window";
    return nullptr;
  }

  // The window's buttons in grid order: column by column, top to bottom.
  static std::vector<TypeButton*> buttons(SupplementaryWindow* window) {
    const auto list = window->findChildren<TypeButton*>();
    std::vector<TypeButton*> found(list.begin(), list.end());
    // Sorting by the (x, y) pair gives kTable order only if all buttons of a column share one x;
    // the layout test checks that.
    std::sort(found.begin(), found.end(), [](TypeButton* a, TypeButton* b) {
      return std::pair(a->x(), a->y()) < std::pair(b->x(), b->y());
    });
    return found;
  }
  static TypeButton* button(SupplementaryWindow* window, const char* id) {
    // Returns null on a miss without a failure of its own.
    return window->findChild<TypeButton*>(QStringLiteral("b_") + QString::fromUtf8(id));
  }

  std::unique_ptr<Harness> h;
};

TEST_F(SupplementaryWindowTest, TheButtonsCarryTheirLabelsAtTheirGridPlaces) {
  Recorder recorder;
  // Installed before open, so the new window's buttons call the Recorder.
  install_supplementary_window(app(), recorder.commands());
  SupplementaryWindow* window = open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("补充练习"));
  EXPECT_EQ(window->size(), QSize(896, 495));
  const auto* header = window->findChild<QLabel*>(QStringLiteral("buchonglianxi_title"));
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->text(), QStringLiteral(" 补 充 练 习 题 ( 不 断 增 加 中... ) "));
  // The header is centred horizontally within one pixel.
  EXPECT_NEAR(header->geometry().center().x(), 896 / 2, 1);
  EXPECT_EQ(header->y(), 0);

  const auto* frame = window->findChild<QFrame*>(QStringLiteral("fm_buchonglianxi"));
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->pos(), QPoint(10, 35));
  // The frame's palette Window colour is red.
  EXPECT_EQ(frame->palette().color(QPalette::Window), QColor(Qt::red));
  EXPECT_TRUE(QRect(0, 0, 896, 495).contains(frame->geometry())) << frame->width();

  const auto found = buttons(window);
  // One button per kTable row; found[i] pairs with kTable[i] because both run column by column.
  ASSERT_EQ(found.size(), std::size(kTable));
  // The first button's size is the size every button must have.
  const int w = found[0]->width();
  const int h = found[0]->height();
  std::vector<int> column_x, row_y;
  for (std::size_t i = 0; i < found.size(); ++i) {
    const Row& row = kTable[i];
    SCOPED_TRACE(row.label);
    EXPECT_EQ(found[i]->text(), QString::fromUtf8(row.label));
    EXPECT_EQ(found[i]->objectName(), QStringLiteral("b_") + QString::fromUtf8(row.left));
    EXPECT_EQ(found[i]->size(), QSize(w, h));
    // Button geometry is in frame coordinates, so the buttons lie inside the frame.
    EXPECT_TRUE(frame->rect().contains(found[i]->geometry()));
    // column_x takes each column's x from its row-0 button, and row_y takes each row's y from
    // column 0. Column 0 comes first, so at() finds both entries before later columns need them.
    if (row.row == 0) column_x.push_back(found[i]->x());
    if (row.column == 0) row_y.push_back(found[i]->y());
    EXPECT_EQ(found[i]->x(), column_x.at(row.column));
    EXPECT_EQ(found[i]->y(), row_y.at(row.row));
  }
  // Columns 1 and 3 keep 20 pixels left and right; rows 0, 2, ... 12 keep 5 above and below.
  EXPECT_EQ(column_x, (std::vector<int>{0, w + 20, 2 * w + 40, 3 * w + 60}));
  // Column 3 ends at 4w + 60, leaving 20 pixels to the frame's right edge.
  EXPECT_EQ(frame->width(), 4 * w + 80);
  for (int r = 0; r < 13; ++r) {
    // Worked: r = 0 gives 5, r = 1 gives h + 10, r = 2 gives 2h + 15, and r = 12 gives 12h + 65.
    EXPECT_EQ(row_y[r], r * h + (r + 1) / 2 * 10 + (r % 2 == 0 ? 5 : 0)) << r;
  }
  // Row 12 ends at 13h + 65, so 5 pixels remain below it.
  EXPECT_EQ(frame->height(), 13 * h + 70);
}

TEST_F(SupplementaryWindowTest, LeftAndRightClicksFollowTheTable) {
  Recorder recorder;
  install_supplementary_window(app(), recorder.commands());
  SupplementaryWindow* window = open();
  ASSERT_NE(window, nullptr);
  int listable = 0, right_clicks = 0;
  for (const Row& row : kTable) {
    SCOPED_TRACE(row.label);
    TypeButton* b = button(window, row.left);
    ASSERT_NE(b, nullptr);
    // built means the left id is registered as a type.
    const bool built = problems::registry().find(row.left) != nullptr;
    // The clock page has no registry entry but still acts on a left click.
    const bool clock = std::string(row.left) == "zhongbiaolianxi";
    // Range types open their dialogs instead (tested with the dialogs).
    const auto& spec = supplementary_buttons()[&row - kTable];
    if (spec.dialog) {
      // Dialog rows still count toward right_clicks when they have a builder.
      right_clicks += *row.right != '\0';
      continue;
    }

    recorder.calls.clear();
    // A marker the click must replace or keep, so any status change can be seen.
    main_window().set_status(QStringLiteral("-"));
    QTest::mouseClick(b, Qt::LeftButton);
    if (built) {
      // A registered type runs exactly its own id.
      EXPECT_EQ(recorder.calls, std::vector<std::string>{"run:" + std::string(row.left)});
    } else {
      EXPECT_TRUE(recorder.calls.empty());
      // Types of later families say so; the clock page is no type and writes its page.
      EXPECT_EQ(main_window().status_text(), clock ? QStringLiteral("-") : kNotProvided);
    }

    recorder.calls.clear();
    main_window().set_status(QStringLiteral("-"));
    right_press(b);
    // With an empty builder, a right press calls nothing and leaves the status.
    if (*row.right == '\0') {
      EXPECT_TRUE(recorder.calls.empty());
      EXPECT_EQ(main_window().status_text(), QStringLiteral("-"));
      continue;
    }
    ++right_clicks;
    // Registered types list their builder; the others report kNotProvided.
    if (built) {
      ++listable;
      EXPECT_EQ(recorder.calls, std::vector<std::string>{"append:" + std::string(row.right)});
    } else {
      EXPECT_TRUE(recorder.calls.empty());
      EXPECT_EQ(main_window().status_text(), kNotProvided);
    }
  }
  // The 29 rows with a non-empty right, dialog rows included; 22 of them are listable, being
  // registered and not dialog rows.
  EXPECT_EQ(right_clicks, 29);
  EXPECT_EQ(listable, 22);
}

TEST_F(SupplementaryWindowTest, OpeningAndClosingPlayTheirCuesUnlessMuted) {
  // Real actions are installed, so the cues come from the app.
  app::install_actions(app());
  h->sound->played.clear();
  SupplementaryWindow* first = open();
  SupplementaryWindow* second = open();
  ASSERT_TRUE(first && second && first != second);
  // Two windows opened, so the open cue plays once for each.
  EXPECT_EQ(h->sound->played.count(QStringLiteral("open.wav")), 2);
  // The main window stays enabled while supplementary windows are open.
  EXPECT_TRUE(main_window().isEnabled());
  first->close();
  EXPECT_EQ(h->sound->played.count(QStringLiteral("close.wav")), 1);
  // Only the second window is still visible.
  EXPECT_EQ(open_windows(), std::vector<SupplementaryWindow*>{second});

  // var_jingyin silences the cues for both opening and closing.
  h->click("var_jingyin");
  h->sound->played.clear();
  SupplementaryWindow* third = open();
  ASSERT_NE(third, nullptr);
  third->close();
  EXPECT_FALSE(h->sound->played.contains(QStringLiteral("open.wav")));
  EXPECT_FALSE(h->sound->played.contains(QStringLiteral("close.wav")));
}

TEST_F(SupplementaryWindowTest, TheClockPageLeavesTheListAndWritesNoWorkbook) {
  app::install_actions(app());
  SupplementaryWindow* window = open();
  ASSERT_NE(window, nullptr);
  // One pending entry, which the clock page must leave in place.
  right_press(button(window, "in50_2_jia_1_jinwei"));
  ASSERT_EQ(app().state().super_chuti_list.size(), 1u);
  const QString count = main_window().count_label_text();
  const QString status = main_window().status_text();
  h->sound->played.clear();

  // The clock page writes into the output area: one image, and text that contains its label and
  // ends in a blank line. The only cue is page_2.wav.
  QTest::mouseClick(button(window, "zhongbiaolianxi"), Qt::LeftButton);
  EXPECT_EQ(app().state().super_chuti_list.size(), 1u);
  EXPECT_EQ(main_window().count_label_text(), count);
  EXPECT_EQ(main_window().status_text(), status);
  EXPECT_EQ(main_window().output_image_count(), 1);
  EXPECT_FALSE(main_window().output_text().contains(QStringLiteral("已添加")));
  EXPECT_TRUE(main_window().output_text().contains(QStringLiteral("钟表练习题")));
  EXPECT_TRUE(main_window().output_text().endsWith(QStringLiteral("\n\n")));
  EXPECT_EQ(h->sound->played, QStringList{QStringLiteral("page_2.wav")});
  // No print target is set and no workbook is written.
  EXPECT_TRUE(app().print_target().isEmpty());
  EXPECT_TRUE(QDir(output_).entryList({"*.xlsx"}, QDir::Files).isEmpty());
}

// Through the main window as a user drives it: two windows, one list; the list outlives them.
TEST_F(SupplementaryWindowTest, EndToEndWorkbookAndMixedSheetFromTwoWindows) {
  app::install_actions(app());
  // Seeded before any draw.
  app().random() = problems::Random(20240901);
  main_window().show();
  SupplementaryWindow* first = open();
  SupplementaryWindow* second = open();
  ASSERT_TRUE(first && second);

  // A pending list is dropped by the left click, which writes the type's workbook.
  right_press(button(first, "in100_2_jia_zhengshishu"));
  h->click("var_daan");
  QTest::mouseClick(button(second, "in50_2_jia_2_jinwei"), Qt::LeftButton);
  EXPECT_TRUE(app().state().super_chuti_list.empty());
  EXPECT_EQ(main_window().count_label_text(), QStringLiteral("题数：0"));
  // The label without its space, then the problem count; A1 carries the same title.
  const QString name = QStringLiteral("50以内2位数+2位数(进位)100题");
  ASSERT_EQ(QDir(output_).entryList({"*.xlsx"}, QDir::Files),
            QStringList{name + QStringLiteral(".xlsx")});
  EXPECT_EQ(app().print_target(), output_file(name));
  EXPECT_EQ(main_window().status_text(), worksheet::saved_status_line(output_file(name)));
  {
    const sheet::Workbook saved = sheet::Workbook::open(worksheet::to_fs_path(output_file(name)));
    // The answer sheet comes first.
    ASSERT_EQ(saved.sheet_names(), (std::vector<std::string>{"口算1_答案", "口算1"}));
    const sheet::Sheet& sheet = saved.sheet("口算1");
    EXPECT_EQ(sheet.value(sheet::parse_cell("A1")), "50以内2位数+2位数(进位)");
    // Both operands run from 10 to 49.
    static const std::regex kCarry(R"(^([1-4]\d) \+ ([1-4]\d) = $)");
    int problems = 0;
    for (const auto& [ref, cell] : sheet.cells()) {
      if (ref.row < 2 || cell.value.empty()) continue;
      ++problems;
      std::smatch m;
      ASSERT_TRUE(std::regex_match(cell.value, m, kCarry)) << cell.value;
      const int a = std::stoi(m[1]), b = std::stoi(m[2]);
      // Worked: 27 + 15 has ones 7 + 5 = 12, a carry, and a sum of 42 ≤ 50. Its answer cell at the
      // same ref reads the question text followed by 42.
      EXPECT_GE(a % 10 + b % 10, 10) << cell.value;
      EXPECT_LE(a + b, 50) << cell.value;
      EXPECT_EQ(saved.sheet("口算1_答案").value(ref), cell.value + std::to_string(a + b));
    }
    EXPECT_EQ(problems, 100);
  }

  // Right presses in either window feed the one list, in the text mode of the moment.
  h->click("super_tishu_5");
  // The mode is toggled on for the first press and off for the second. The first entry is listed
  // with "_1" and logged "_填空_"; the second is listed with "_4" and logged "_算式_".
  h->click("var_tiankong_moshi");
  right_press(button(first, "in100_2_jia_zhengshishu"));
  h->click("var_tiankong_moshi");
  right_press(button(second, "in50_2_jian_1_tuiwei"));
  right_press(button(second, "in50_2_jiajian_1_2_jintuiwei_hunhe"));  // a mix: nothing
  EXPECT_EQ(app().state().super_chuti_list,
            (std::vector<std::string>{"super_in100_2_jia_zhengshishu_1",
                                      "super_in50_2_jian_1_tuiwei_4"}));
  EXPECT_EQ(main_window().output_text(),
            QStringLiteral("已添加：100以内两位数加整十数_填空_5题\n"
                           "已添加：50以内2位数-1位数(退位)_算式_5题\n"));
  // Two entries of 5 give 10.
  EXPECT_EQ(main_window().count_label_text(), QStringLiteral("题数：10"));

  // The windows go; their entries still make the mixed sheet.
  first->close();
  second->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  h->click("b_super_chuti_start");
  const QString mixed = QStringLiteral("超级出题（10题）");
  ASSERT_TRUE(QFile::exists(output_file(mixed + QStringLiteral(".xlsx"))));
  const sheet::Workbook saved = sheet::Workbook::open(worksheet::to_fs_path(output_file(mixed)));
  std::vector<std::string> lines;
  for (const auto& [ref, cell] : saved.sheet("口算1").cells()) {
    if (ref.row >= 2 && !cell.value.empty()) lines.push_back(cell.value);
  }
  ASSERT_EQ(lines.size(), 10u);
  // The five blank lines: a number plus a blank, or a blank plus a number.
  static const std::regex kBlankTens(R"(^(\d+ \+ \(   \)|\(   \) \+ \d+) = \d+$)");
  static const std::regex kBorrow(R"(^([1-4]\d) - (\d) =$)");  // the assembler strips lines
  int blanks = 0, borrows = 0;
  for (const std::string& line : lines) {
    blanks += std::regex_match(line, kBlankTens);
    std::smatch m;
    if (std::regex_match(line, m, kBorrow)) {
      ++borrows;
      // Worked: 43 - 7 has ones 3 < 7, a borrow.
      EXPECT_LT(std::stoi(m[1]) % 10, std::stoi(m[2])) << line;
    }
  }
  // Five lines from each entry.
  EXPECT_EQ(blanks, 5);
  EXPECT_EQ(borrows, 5);
  EXPECT_TRUE(app().state().super_chuti_list.empty());
}

// The length and money buttons through the real window: a left click writes the two-column
// workbook (dropping a pending list), a right click lists nothing.
TEST_F(SupplementaryWindowTest, EndToEndTwoColumnWorkbooks) {
  app::install_actions(app());
  // Seeded before any draw.
  app().random() = problems::Random(28);
  main_window().show();
  SupplementaryWindow* window = open();
  ASSERT_NE(window, nullptr);
  // One pending entry that the left click must drop.
  right_press(button(window, "in50_2_jia_1_jinwei"));
  ASSERT_EQ(app().state().super_chuti_list.size(), 1u);
  h->click("var_daan");
  h->click("var_chuti_50");  // not read by this sheet

  // The left click writes this type's workbook and clears the list.
  QTest::mouseClick(button(window, "yuan_jiao_fen_yunsuan"), Qt::LeftButton);
  EXPECT_TRUE(app().state().super_chuti_list.empty());
  EXPECT_EQ(main_window().count_label_text(), QStringLiteral("题数：0"));
  // The file name says 51 problems, though var_chuti_50 was clicked.
  const QString money = QStringLiteral("元、角、分  运算51题");
  EXPECT_EQ(app().print_target(), output_file(money));
  EXPECT_EQ(main_window().status_text(), worksheet::saved_status_line(output_file(money)));
  {
    const sheet::Workbook saved = sheet::Workbook::open(worksheet::to_fs_path(output_file(money)));
    ASSERT_EQ(saved.sheet_names(), (std::vector<std::string>{"口算1_答案", "口算1"}));
    const sheet::Sheet& sheet = saved.sheet("口算1");
    EXPECT_EQ(sheet.value(sheet::parse_cell("A1")), "元、角、分  运算");
    // Column A is empty at row 28 while column B is not, so the lines run in two columns.
    EXPECT_TRUE(sheet.value(sheet::parse_cell("A28")).empty());
    // Byte offset 1: one single-byte character comes before 元 in A3.
    EXPECT_EQ(sheet.value(sheet::parse_cell("A3")).find("元"), 1u);
    EXPECT_FALSE(sheet.value(sheet::parse_cell("B28")).empty());
  }

  QTest::mouseClick(button(window, "km_m_dm_cm_mm_bidaxiao_English"), Qt::LeftButton);
  // The label's backslashes appear as 、 in the file name, followed by 52题.
  const QString lengths = QStringLiteral("千米、米、分米、厘米、毫米 比大小_英文52题");
  EXPECT_EQ(app().print_target(), output_file(lengths));
  {
    const sheet::Workbook saved =
        sheet::Workbook::open(worksheet::to_fs_path(output_file(lengths)));
    const sheet::Sheet& answers = saved.sheet("口算1_答案");
    // The answer sheet's A2 carries a heading.
    EXPECT_EQ(answers.value(sheet::parse_cell("A2")), "答 案");
    // The 52nd line is the first comparison form once more.
    static const std::regex kCompared(R"(^\d+ mm (<|>|=) \d+ cm$)");
    // B28 holds a mm-to-cm comparison with its sign filled in.
    EXPECT_TRUE(std::regex_match(answers.value(sheet::parse_cell("B28")), kCompared))
        << answers.value(sheet::parse_cell("B28"));
  }
  // Both runs kept their workbooks.
  EXPECT_EQ(QDir(output_).entryList({"*.xlsx"}, QDir::Files).size(), 2);

  const QString status = main_window().status_text();
  main_window().set_status(QStringLiteral("-"));
  // Neither row has a right builder, so nothing is listed and the status marker stays.
  right_press(button(window, "yuan_jiao_fen_yunsuan"));
  right_press(button(window, "km_m_dm_cm_mm_huansuan_Chinese"));
  EXPECT_TRUE(app().state().super_chuti_list.empty());
  EXPECT_EQ(main_window().status_text(), QStringLiteral("-"));
}

}  // namespace
}  // namespace xingya::windows
