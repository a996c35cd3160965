// The 三年级上册 tab as a user drives it: left clicks write the type's workbook, right clicks
// list the variant of the ticked mode, and the mixed sheet holds each listed share.

#include <QComboBox>
#include <QDir>
#include <QTest>
#include <regex>

#include "app/wiring.h"
#include "main_window_fixture.h"
#include "spreadsheet/workbook.h"
#include "worksheet/output_files.h"

namespace xingya::app::test {
namespace {

using sheet::CellRef;

// Counted from the printed digits: the digit products of 10 or more.
int carries(const std::string& a, int b) {
  int n = 0;
  for (char digit : a) n += (digit - '0') * b >= 10 ? 1 : 0;
  return n;
}

class Grade3aEndToEndTest : public MainWindowFixture {
 protected:
  Grade3aEndToEndTest() : MainWindowFixture(20240903) {}
};

// The problem cells below the header rows.
std::map<CellRef, std::string> problem_cells(const sheet::Sheet& sheet) {
  std::map<CellRef, std::string> found;
  for (const auto& [ref, cell] : sheet.cells()) {
    if (ref.row >= 2 && !cell.value.empty()) found.emplace(ref, cell.value);
  }
  return found;
}

TEST_F(Grade3aEndToEndTest, LeftClicksWriteTheTypesWorkbook) {
  click("b_show_class_3");
  click("var_daan");

  click("b_chenfa_2_x_1_jinwei_x1");
  const QString products = QStringLiteral("2位数 x 1位数 (1次进位)100题");
  ASSERT_TRUE(workbooks().contains(products + ".xlsx")) << workbooks().join(' ').toStdString();
  EXPECT_EQ(app().print_target(), output_file(products));
  sheet::Workbook saved = open_saved(products);
  EXPECT_EQ(saved.sheet_names(), (std::vector<std::string>{"口算1_答案", "口算1"}));
  EXPECT_EQ(saved.sheet("口算1").value(sheet::parse_cell("A1")), "2位数 x 1位数 (1次进位)");
  const auto questions = problem_cells(saved.sheet("口算1"));
  const auto answers = problem_cells(saved.sheet("口算1_答案"));
  EXPECT_EQ(questions.size(), 100u);
  static const std::regex kProduct(R"(^(\d+) x (\d+) = $)");
  for (const auto& [ref, line] : questions) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, kProduct)) << line;
    const std::string first = m[1], second = m[2];
    const bool a_first = first.size() > 1;
    const std::string& a = a_first ? first : second;
    const int b = std::stoi(a_first ? second : first);
    EXPECT_EQ(carries(a, b), 1) << line;
    EXPECT_EQ(answers.at(ref), line + std::to_string(std::stoi(a) * b));
  }

  // A remainder type: the spaced quotient-and-remainder answer, the question ending at "=".
  click("b_chufa_23_chu_1_youyushu");
  const QString remainders = QStringLiteral("2位数3位数 ÷ 1位数(有余数)100题");
  ASSERT_TRUE(workbooks().contains(remainders + ".xlsx"));
  saved = open_saved(remainders);
  const auto division_answers = problem_cells(saved.sheet("口算1_答案"));
  static const std::regex kRemainder(R"(^(\d+) ÷ (\d) =$)");
  for (const auto& [ref, line] : problem_cells(saved.sheet("口算1"))) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, kRemainder)) << line;
    const int a = std::stoi(m[1]), b = std::stoi(m[2]);
    ASSERT_NE(a % b, 0) << line;
    EXPECT_EQ(division_answers.at(ref),
              line + " " + std::to_string(a / b) + "..." + std::to_string(a % b));
  }
}

TEST_F(Grade3aEndToEndTest, RightClicksListTheModesVariantAndTheMixedSheetHoldsEachShare) {
  click("b_show_class_3");
  click("super_tishu_20");
  right_press("b_chenfa_3_x_1_zonghe");  // plain
  click("var_tiankong_moshi");
  right_press("b_chufa_23_chu_1_youyushu");          // 填空
  right_press("b_chufa_2_chu_1_bidaxiao_zhengchu");  // its single form, logged as 填空
  click("var_tian_yunsuanfu");
  h->find<QComboBox>("tian_yunsuanfunandu_xialakuang")->setCurrentIndex(1);  // 高
  right_press("b_chenfa_2_x_1_x_1");                                         // 填运算符

  EXPECT_EQ(app().state().super_chuti_list,
            (std::vector<std::string>{
                "super_chenfa_3_x_1_zonghe_4", "super_chufa_23_chu_1_youyushu_1",
                "super_chufa_2_chu_1_bidaxiao_zhengchu", "super_chenfa_2_x_1_x_1_3"}));
  EXPECT_EQ(window().output_text(),
            QStringLiteral("已添加：3位数 x 1位数 (综合)_算式_20题\n"
                           "已添加：2位数3位数 ÷ 1位数(有余数)_填空_20题\n"
                           "已添加：2位数 ÷ 1位数(整除) 比大小_填空_20题\n"
                           "已添加：2位数 x 1位数 x 1位数_填运算符_20题\n"));
  EXPECT_EQ(window().count_label_text(), QStringLiteral("题数：80"));

  click("b_super_chuti_start");
  const QString name = QStringLiteral("超级出题（80题）");
  ASSERT_EQ(workbooks(), QStringList{name + QStringLiteral(".xlsx")});
  const auto lines = problem_cells(open_saved(name).sheet("口算1"));
  ASSERT_EQ(lines.size(), 80u);

  // Shares of 20 in list order, down column A, then B, and so on; the exchange files drop the
  // plain question's trailing blank.
  const std::regex forms[] = {
      std::regex(R"(^\d+ x \d+ =$)"),
      std::regex(R"(^(\d+ ÷ \(   \)|\(   \) ÷ \d) = \d+\.\.\.\d$)"),
      std::regex(R"(^\d\d÷\d 〇 \d\d÷\d$)"),
      std::regex(R"(^\d\d \d \d=\d+$)"),
  };
  for (const auto& [ref, line] : lines) {
    const int index = ref.col * 20 + (ref.row - 2);
    EXPECT_TRUE(std::regex_match(line, forms[index / 20])) << sheet::to_a1(ref) << " " << line;
  }
  // 综合 shares open with the two whole-hundred products of the first pass.
  EXPECT_TRUE(
      std::regex_match(lines.at(sheet::parse_cell("A3")), std::regex(R"(^[1-9]00 x \d =$)")));
  EXPECT_TRUE(
      std::regex_match(lines.at(sheet::parse_cell("A4")), std::regex(R"(^\d x [1-9]00 =$)")));
  EXPECT_TRUE(app().state().super_chuti_list.empty());
}

}  // namespace
}  // namespace xingya::app::test
