// The 二年级 table types and chains within 1000 as a user drives them: left clicks and range
// dialogs write workbooks, right clicks list variants that the assembler then runs.

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <regex>

#include "app/range_dialog.h"
#include "app/wiring.h"
#include "main_window_fixture.h"
#include "spreadsheet/workbook.h"
#include "worksheet/output_files.h"

namespace xingya::app::test {
namespace {

// Problem lines below the header rows, in column order (A3..A27, B3.., ...).
std::vector<std::string> problem_lines(const sheet::Sheet& sheet) {
  // Keying by (column, row) makes the map iterate column-major, so all of column A comes out top
  // to bottom before column B. Rows are zero-based, so row 2 is the sheet's row 3 (A3), and rows 0
  // and 1 are the title and header rows. Empty cells are skipped, so a short page simply yields
  // fewer lines.
  std::map<std::pair<int, int>, std::string> by_column;
  for (const auto& [ref, cell] : sheet.cells()) {
    if (ref.row >= 2 && !cell.value.empty()) by_column[{ref.col, ref.row}] = cell.value;
  }
  std::vector<std::string> lines;
  for (const auto& entry : by_column) lines.push_back(entry.second);
  return lines;
}

class Grade2TablesEndToEndTest : public MainWindowFixture {
 protected:
  Grade2TablesEndToEndTest() : MainWindowFixture(20240902) {}

  // A sheet of a saved workbook (by default its only one): its title and its problem lines.
  std::pair<std::string, std::vector<std::string>> saved_page(const char* file,
                                                              const char* name = nullptr) const {
    // The file name is given without its extension; output_file resolves it in the output folder
    // and to_fs_path turns it into a filesystem path.
    const sheet::Workbook saved =
        sheet::Workbook::open(worksheet::to_fs_path(output_file(QString::fromUtf8(file))));
    // With no sheet name, the workbook must hold only "口算1", which proves no answer sheet was
    // written. This is an EXPECT, so a mismatch is reported and the read still goes on.
    if (!name) {
      EXPECT_EQ(saved.sheet_names(), std::vector<std::string>{"口算1"}) << file;
    }
    const sheet::Sheet& sheet = saved.sheet(name ? name : "口算1");
    // A1 holds the page title, and the problem lines follow from A3 on.
    return {sheet.value(sheet::parse_cell("A1")), problem_lines(sheet)};
  }
};

// The dialog opens with 9 as its bound. Confirming it writes exactly one workbook, whose 100 lines
// use only single-digit factors.
TEST_F(Grade2TablesEndToEndTest, TableBoundsGoFromTheDialogIntoTitleAndProblems) {
  click("b_chenfa_intable");
  RangeDialog* plain = dialog("number_fanwei_biaoneichengfa");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->entry(0)->text(), QStringLiteral("9"));
  QTest::mouseClick(plain->confirm_button(), Qt::LeftButton);
  ASSERT_EQ(workbooks(), QStringList{QStringLiteral("表内乘法100题.xlsx")});
  auto [title, lines] = saved_page("表内乘法100题");
  EXPECT_EQ(title, "表内乘法");
  ASSERT_EQ(lines.size(), 100u);
  for (const std::string& line : lines) {
    EXPECT_TRUE(std::regex_match(line, std::regex(R"(^[1-9] x [1-9] = $)"))) << line;
  }

  // Raising the bound to 12 changes both the file name and the title. The count of lines with a
  // factor above 9 must be positive, which shows the bound reached the problems and not just the
  // title.
  retype(plain->entry(0), "12");
  QTest::mouseClick(plain->confirm_button(), Qt::LeftButton);
  ASSERT_TRUE(workbooks().contains(QStringLiteral("12以内的乘法100题.xlsx")));
  std::tie(title, lines) = saved_page("12以内的乘法100题");
  EXPECT_EQ(title, "12以内的乘法");
  int above_nine = 0;
  for (const std::string& line : lines) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, std::regex(R"(^(\d+) x (\d+) = $)"))) << line;
    EXPECT_LE(std::max(std::stoi(m[1]), std::stoi(m[2])), 12) << line;
    // The bool adds 1 for each line that has at least one factor of 10, 11 or 12.
    above_nine += std::stoi(m[1]) > 9 || std::stoi(m[2]) > 9;
  }
  EXPECT_GT(above_nine, 0);

  // 0 leaves no factor to draw: refused, nothing written, the dialog stays for a correction.
  retype(plain->entry(0), "0");
  QTest::mouseClick(plain->confirm_button(), Qt::LeftButton);
  // Exactly one message box is recorded, which also shows that the two earlier confirms raised
  // none.
  ASSERT_EQ(h->messages->shown.size(), 1u);
  EXPECT_EQ(h->messages->shown[0].title, QStringLiteral("错误提示"));
  EXPECT_EQ(h->messages->shown[0].text, QStringLiteral("输入错误，请重新输入！"));
  // The count is still the two workbooks from the bounds 9 and 12.
  EXPECT_EQ(workbooks().size(), 2);
  EXPECT_TRUE(plain->isVisible());

  // The sheet reads the bound as a number: "09" is the whole table.
  click("b_chufa_intable");
  RangeDialog* division = dialog("number_fanwei_biaoneichufa");
  ASSERT_NE(division, nullptr);
  retype(division->entry(0), "09");
  QTest::mouseClick(division->confirm_button(), Qt::LeftButton);
  std::tie(title, lines) = saved_page("表内除法100题");
  EXPECT_EQ(title, "表内除法");
  for (const std::string& line : lines) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, std::regex(R"(^(\d+) ÷ ([1-9]) = $)"))) << line;
    // Every dividend must be an exact multiple of its divisor, so table division leaves no
    // remainder.
    EXPECT_EQ(std::stoi(m[1]) % std::stoi(m[2]), 0) << line;
  }
}

TEST_F(Grade2TablesEndToEndTest, LeftClicksWriteTheOtherTypes) {
  struct Case {
    const char* button;
    const char* file;
    const char* title;
    const char* form;
  };
  const Case cases[] = {
      {"b_chufa_yushu_intable", "表内除法(余数)100题", "表内除法(余数)",
       R"(^\d+÷[2-9]=  ••••••  $)"},
      {"b_chufa_yushu_daanwufuzhu_intable", "表内除法(余数，无辅助标点)100题",
       "表内除法(余数，无辅助标点)", R"(^\d+÷[2-9]=$)"},
      {"b_chenfa_chufa_intable", "表内乘法除法混合100题", "表内乘法除法混合",
       R"(^\d+ (x|÷) [1-9] = $)"},
      {"b_lianchenfa_lianchufa_ronghe_intable", "表内连续乘法连续除法融合100题",
       "表内连续乘法连续除法融合", R"(^\d+ (x [2-9] ÷|÷ [2-9] x) [2-9] =$)"},
      {"b_chenfa_chufa_jia_jian_A", "表内乘法除法与加法减法混合(A)100题",
       "表内乘法除法与加法减法混合(A)", R"(^\d+ (\+|-|x|÷) \d+ (\+|-|x|÷) \d+ =$)"},
      {"b_in1000_3weishu_lianxu_jia_jian_hunhe", "1000以内 3位数连续加法减法混合100题",
       "1000以内 3位数连续加法减法混合", R"(^\d{3} ([-+]) \d{3} \1 \d{3} =$)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    click(c.button);
    ASSERT_TRUE(workbooks().contains(QString::fromUtf8(c.file) + QStringLiteral(".xlsx")))
        << workbooks().join(' ').toStdString();
    // The print target must be the file that was just written, so each click replaces the previous
    // target.
    EXPECT_EQ(app().print_target(), output_file(QString::fromUtf8(c.file)));
    const auto [title, lines] = saved_page(c.file);
    EXPECT_EQ(title, c.title);
    ASSERT_EQ(lines.size(), 100u);
    for (const std::string& line : lines) {
      EXPECT_TRUE(std::regex_match(line, std::regex(c.form))) << line;
    }
  }
  // None of the six clicks may raise a message box.
  EXPECT_TRUE(h->messages->shown.empty());
}

// Right presses add entries to the super list instead of writing files. In this test the plain
// mode gives the suffix _4 and 填空 gives _1.
TEST_F(Grade2TablesEndToEndTest, RightClicksListVariantsUnderTheirLogTitles) {
  right_press("b_chufa_yushu_daanwufuzhu_intable");  // plain
  click("var_tiankong_moshi");
  // This right press lists nothing itself; the twin dialog ending in _super does the listing when
  // it is confirmed.
  right_press("b_chenfa_intable");  // opens the twin dialog; its confirm lists
  RangeDialog* twin = dialog("number_fanwei_biaoneichengfa_super");
  ASSERT_NE(twin, nullptr);
  QTest::mouseClick(twin->confirm_button(), Qt::LeftButton);
  right_press("b_chenfa_chufa_jia_jian_B");
  EXPECT_EQ(
      app().state().super_chuti_list,
      (std::vector<std::string>{"super_chufa_yushu_daanwufuzhu_intable_4", "super_chenfa_intable_1",
                                "super_chenfa_chufa_jia_jian_B_1"}));
  EXPECT_EQ(h->window().output_text(),
            QStringLiteral("已添加：表内除法(余数，答案无辅助标点)_算式_20题\n"
                           "已添加：表内乘法_填空_20题_以最后一次数字范围为准\n"
                           "已添加：表内乘法除法与加法减法混合(B)_填空_20题\n"));
  // The count is three entries of 20 problems each, which gives 60.
  EXPECT_EQ(h->window().count_label_text(), QStringLiteral("题数：60"));

  // The bound typed last is the one the listed entry draws with.
  retype(twin->entry(0), "3");
  click("var_daan");
  click("b_super_chuti_start");
  const char* file = "超级出题（60题）";
  ASSERT_EQ(workbooks(), QStringList{QString::fromUtf8(file) + QStringLiteral(".xlsx")});
  // The name is passed explicitly because var_daan adds "口算1_答案", and the single-sheet check would
  // otherwise fail.
  const auto questions = saved_page(file, "口算1").second;
  const auto answers = saved_page(file, "口算1_答案").second;
  ASSERT_EQ(questions.size(), 60u);
  ASSERT_EQ(answers.size(), 60u);
  // The rows follow the share order (i / 20), and the columns are question then answer. For
  // example, i = 25 falls in share 1, the 表内乘法 fill-in block.
  const std::regex forms[3][2] = {
      // The bullets come through the exchange files.
      {std::regex(R"(^\d+÷[2-9]=$)"), std::regex(R"(^\d+÷[2-9]=[2-9]••••••[1-8]$)")},
      {std::regex(R"(^([1-3]|\(   \)) x ([1-3]|\(   \)) = [1-9]$)"),
       std::regex(R"(^(\d|\( \d \)) x (\d|\( \d \)) = \d$)")},
      {std::regex(R"(^.*\(   \).* = \d+$)"), std::regex(R"(^.*\( \d+ \).* = \d+$)")},
  };
  for (std::size_t i = 0; i < questions.size(); ++i) {
    EXPECT_TRUE(std::regex_match(questions[i], forms[i / 20][0])) << i << ": " << questions[i];
    EXPECT_TRUE(std::regex_match(answers[i], forms[i / 20][1])) << i << ": " << answers[i];
  }
}

}  // namespace
}  // namespace xingya::app::test
