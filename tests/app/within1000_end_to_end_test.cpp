// The within-1000 and whole-thousands buttons of the 二年级 tab, clicked in the real main window:
// a left click writes the type's workbook, a right click lists its variant.

#include <QDir>
#include <QTest>
#include <regex>

#include "app/wiring.h"
#include "main_window_fixture.h"
#include "spreadsheet/workbook.h"
#include "worksheet/output_files.h"

namespace xingya::app::test {
namespace {

// One button of the 二年级 tab. Its id gives the object name b_<id> and the listed variant
// super_<id>_4; its title names the workbook and heads its first sheet.
struct Button {
  const char* id;
  const char* title;
  std::int64_t top;  // the largest number a problem of the type may show
};

// Seventeen buttons. Index 7 (3位数+ -2位数 混合) and index 16 (整百整千 含进退位) are reused by the mixed-sheet
// test. The tops are 1000 for whole hundreds, 999 for three-digit types and 10000 for whole
// thousands.
const Button kButtons[] = {
    {"in1000_zhengbai_jiajian", "1000以内 整百数加法减法混合", 1000},
    {"in1000_3jia2_bujinwei", "1000以内 3位数+2位数(不进位)", 999},
    {"in1000_3jia2_jin_1_wei", "1000以内 3位数+2位数(进1位)", 999},
    {"in1000_3jia2_jin_2_wei", "1000以内 3位数+2位数(进2位)", 999},
    {"in1000_3jian2_butuiwei", "1000以内 3位数-2位数(不退位)", 999},
    {"in1000_3jian2_tui_1_wei", "1000以内 3位数-2位数(退1位)", 999},
    {"in1000_3jian2_tui_2_wei", "1000以内 3位数-2位数(退2位)", 999},
    {"in1000_3jiajian2_hunhe", "1000以内 3位数+ -2位数(混合)", 999},
    {"in1000_3jia3_bujinwei", "1000以内 3位数+3位数(不进位)", 999},
    {"in1000_3jia3_jin_1_wei", "1000以内 3位数+3位数(进1位)", 999},
    {"in1000_3jia3_jin_2_wei", "1000以内 3位数+3位数(进2位)", 999},
    {"in1000_3jian3_butuiwei", "1000以内 3位数-3位数(不退位)", 999},
    {"in1000_3jian3_tui_1_wei", "1000以内 3位数-3位数(退1位)", 999},
    {"in1000_3jian3_tui_2_wei", "1000以内 3位数-3位数(退2位)", 999},
    {"in1000_3jiajian3_hunhe", "1000以内 3位数+ -3位数(混合)", 999},
    {"zhengbai_zhengqian_jia_jian_hunhe_wujintuiwei", "整百整千加法减法混合(无进退位)", 10000},
    {"zhengbai_zhengqian_jia_jian_hunhe_hanjintuiwei", "整百整千加法减法混合(含进退位)", 10000},
};

class Within1000EndToEndTest : public MainWindowFixture {
 protected:
  // Clicking b_show_class_2 first makes this tab's buttons visible.
  Within1000EndToEndTest() : MainWindowFixture(20240902) { h->click("b_show_class_2"); }

  QAbstractButton* button(const Button& b) { return h->find(("b_" + std::string(b.id)).c_str()); }
};

TEST_F(Within1000EndToEndTest, EveryButtonWritesItsWorkbookAndListsItsVariant) {
  // A plain problem has a number, a space, a sign, a space, a number, then " = " with a trailing
  // space and no answer.
  static const std::regex kPlain(R"(^(\d+) ([+-]) (\d+) = $)");
  for (const Button& b : kButtons) {
    SCOPED_TRACE(b.id);
    QAbstractButton* pressed = button(b);
    ASSERT_NE(pressed, nullptr);
    ASSERT_TRUE(pressed->isVisible());

    QTest::mouseClick(pressed, Qt::LeftButton);
    // A left click writes <title>100题.xlsx and makes it the print target.
    const QString name = QString::fromUtf8(b.title) + QStringLiteral("100题");
    ASSERT_TRUE(workbooks().contains(name + QStringLiteral(".xlsx")))
        << workbooks().join(' ').toStdString();
    EXPECT_EQ(h->app->print_target(), output_file(name));
    EXPECT_EQ(h->window().status_text(), worksheet::saved_status_line(output_file(name)));
    const sheet::Workbook saved = sheet::Workbook::open(worksheet::to_fs_path(output_file(name)));
    ASSERT_EQ(saved.sheet_names(), std::vector<std::string>{"口算1"});
    const sheet::Sheet& sheet = saved.sheet("口算1");
    EXPECT_EQ(sheet.value(sheet::parse_cell("A1")), b.title);
    // Rows 2 to 26 by four columns hold 25 × 4 = 100 problems, matching the 100 in the name.
    for (int row = 2; row <= 26; ++row) {
      for (int col = 0; col < 4; ++col) {
        const std::string& line = sheet.value({row, col});
        std::smatch m;
        ASSERT_TRUE(std::regex_match(line, m, kPlain)) << row << "," << col << " " << line;
        const auto a = std::stoll(m[1]), x = std::stoll(m[3]);
        const auto result = m[2] == "+" ? a + x : a - x;
        // Each sum or difference must stay within 0..top, e.g. at most 999 for a three-digit type.
        EXPECT_TRUE(result >= 0 && result <= b.top) << line;
      }
    }

    // A right press and release lists the plain variant (suffix _4), logged as 算式 with 20
    // problems.
    QTest::mousePress(pressed, Qt::RightButton);
    QTest::mouseRelease(pressed, Qt::RightButton);
    EXPECT_EQ(h->app->state().super_chuti_list,
              std::vector<std::string>{"super_" + std::string(b.id) + "_4"});
    EXPECT_EQ(h->window().output_text(), QStringLiteral("已添加：") + QString::fromUtf8(b.title) +
                                             QStringLiteral("_算式_20题\n"));
    EXPECT_EQ(h->window().count_label_text(), QStringLiteral("题数：20"));
  }
  // One workbook per button, seventeen in all.
  EXPECT_EQ(workbooks().size(), static_cast<qsizetype>(std::size(kButtons)));
}

// The ticked text mode picks the variant, and the mixed workbook holds its forms.
TEST_F(Within1000EndToEndTest, ListedMixesWriteTheirFormsIntoTheMixedSheet) {
  // With 填运算符 ticked, button 7 gets suffix _3; after ticking 填空, button 16 gets suffix _1.
  h->click("var_tian_yunsuanfu");
  QTest::mousePress(button(kButtons[7]), Qt::RightButton);
  h->click("var_tiankong_moshi");
  QTest::mousePress(button(kButtons[16]), Qt::RightButton);
  EXPECT_EQ(h->app->state().super_chuti_list,
            (std::vector<std::string>{"super_in1000_3jiajian2_hunhe_3",
                                      "super_zhengbai_zhengqian_jia_jian_hunhe_hanjintuiwei_1"}));
  EXPECT_EQ(h->window().output_text(),
            QStringLiteral("已添加：1000以内 3位数+ -2位数(混合)_填运算符_20题\n"
                           "已添加：整百整千加法减法混合(含进退位)_填空_20题\n"));
  h->click("b_super_chuti_start");

  const QString name = QStringLiteral("超级出题（40题）");
  ASSERT_EQ(workbooks(), QStringList{name + QStringLiteral(".xlsx")});
  const sheet::Workbook saved = sheet::Workbook::open(worksheet::to_fs_path(output_file(name)));
  // The operator form leaves out the sign, so two spaces sit between the three-digit and two-digit
  // numbers.
  static const std::regex kNoOperator(R"(^[1-9]\d\d  \d\d = \d+$)");
  // The fill-in form replaces one operand of a whole-hundreds sum or difference with an empty
  // bracket.
  static const std::regex kBlank(R"(^(\d+00 [+-] \(   \)|\(   \) [+-] \d+00) = \d+$)");
  int operator_forms = 0, blank_forms = 0;
  for (const auto& [ref, cell] : saved.sheet("口算1").cells()) {
    // Row 1 is the header; empty cells are skipped.
    if (ref.row < 2 || cell.value.empty()) continue;
    operator_forms += std::regex_match(cell.value, kNoOperator);
    blank_forms += std::regex_match(cell.value, kBlank);
  }
  // Two entries of 20 give 20 of each form, 40 problems in all.
  EXPECT_EQ(operator_forms, 20);
  EXPECT_EQ(blank_forms, 20);
}

}  // namespace
}  // namespace xingya::app::test
