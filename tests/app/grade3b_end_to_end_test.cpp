// The 下册 tab as a user drives it: every type button writes its workbook, and a right press
// lists a product type's variant for the ticked text mode.

#include <QDir>
#include <QTest>
#include <regex>

#include "app/type_buttons.h"
#include "app/wiring.h"
#include "main_window_fixture.h"
#include "problems/common/expression.h"
#include "problems/common/registry.h"
#include "spreadsheet/workbook.h"
#include "worksheet/output_files.h"

namespace xingya::app::test {
namespace {

class Grade3bEndToEndTest : public MainWindowFixture {
 protected:
  // The 下册 tab must be shown first, because press refuses any button that is not visible.
  Grade3bEndToEndTest() : MainWindowFixture(20250301) {
    press("b_show_class_3_xia", Qt::LeftButton);
  }

  void press(const std::string& name, Qt::MouseButton button) {
    QAbstractButton* widget = h->find(name.c_str());
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->isVisible()) << name;
    // A left press goes through mouseClick. Any other button gets a separate press and release,
    // which is how a right press reaches the widget.
    if (button == Qt::LeftButton) {
      QTest::mouseClick(widget, button);
    } else {
      QTest::mousePress(widget, button);
      QTest::mouseRelease(widget, button);
    }
  }
};

// The value of an answer line's left side equals the number after its "=".
bool adds_up(const std::string& answer) {
  // Splitting at the last "=" leaves the expression on the left. A line with no "=" counts as
  // wrong. The expression is then evaluated, and its value must equal the whole number parsed
  // after the "=".
  const auto eq = answer.rfind('=');
  if (eq == std::string::npos) return false;
  const auto value = problems::evaluate_expression(answer.substr(0, eq));
  return value.ok() && value.value().equals_whole(std::stoll(answer.substr(eq + 1)));
}

TEST_F(Grade3bEndToEndTest, EveryTypeButtonWritesItsWorkbook) {
  h->click("var_daan");
  int written = 0;
  const auto pages = type_pages();
  // The loop takes each button spec of type page 3 and skips commands with no registry entry or
  // with a non-Standard layout.
  for (const TypeButtonSpec& spec : pages[3]) {
    const problems::TypeEntry* entry = problems::registry().find(spec.command);
    // The three-column type writes another sheet; its own test reads it.
    if (!entry || entry->layout != problems::SheetLayout::Standard) continue;
    SCOPED_TRACE(spec.label);
    // The registry label, the spec label and the visible button text must all agree.
    EXPECT_EQ(entry->label, spec.label);
    EXPECT_EQ(h->find(("b_" + std::string(spec.command)).c_str())->text().toStdString(),
              spec.label);
    press(std::string("b_") + spec.command, Qt::LeftButton);
    ++written;
    // The title comes from default Options, and the file name is that title plus "100题".
    const std::string title = entry->title(Options{});
    const QString name = QString::fromStdString(title) + QStringLiteral("100题");
    ASSERT_TRUE(workbooks().contains(name + QStringLiteral(".xlsx")))
        << workbooks().join(' ').toStdString();
    EXPECT_EQ(h->app->print_target(), output_file(name));
    const sheet::Workbook saved = open_saved(name);
    ASSERT_EQ(saved.sheet_names(), (std::vector<std::string>{"口算1_答案", "口算1"}));
    const sheet::Sheet& questions = saved.sheet("口算1");
    const sheet::Sheet& answers = saved.sheet("口算1_答案");
    EXPECT_EQ(questions.value(sheet::parse_cell("A1")), title);
    // Zero-based rows 2 to 26 give 25 rows, and 4 columns give 100 cells. Every question cell must
    // be filled, and every answer must evaluate to its stated result.
    for (int row = 2; row <= 26; ++row) {
      for (int col = 0; col < 4; ++col) {
        const std::string& question = questions.value({row, col});
        const std::string& answer = answers.value({row, col});
        EXPECT_FALSE(question.empty());
        EXPECT_TRUE(adds_up(answer)) << answer;
      }
    }
  }
  // 35 standard types are pressed, and 35 files exist afterwards, so no two types share a file
  // name.
  EXPECT_EQ(written, 35);
  EXPECT_EQ(workbooks().size(), 35);
}

TEST_F(Grade3bEndToEndTest, RightPressesListTheProductVariants) {
  // Each listed entry now contributes 5 problems: 3 entries times 5 gives the 15 checked below.
  h->click("super_tishu_5");
  press("b_chenfa_2_x_2_zhengshishu_A", Qt::RightButton);         // plain
  press("b_chenfa_2_x_2_zhengshishu_AB_hunhe", Qt::RightButton);  // a mixture: nothing
  h->click("var_tiankong_moshi");
  press("b_chenfa_2_x_2_x1", Qt::RightButton);  // 填空
  h->click("var_tian_yunsuanfu");
  press("b_chenfa_2_x_1_jiajian_3", Qt::RightButton);  // 填运算符
  EXPECT_EQ(
      h->app->state().super_chuti_list,
      (std::vector<std::string>{"super_chenfa_2_x_2_zhengshishu_A_4", "super_chenfa_2_x_2_x1_1",
                                "super_chenfa_2_x_1_jiajian_3_3"}));
  EXPECT_EQ(h->window().count_label_text(), QStringLiteral("题数：15"));
  h->click("b_super_chuti_start");

  const QString name = QStringLiteral("超级出题（15题）");
  ASSERT_EQ(workbooks(), QStringList{name + QStringLiteral(".xlsx")});
  const sheet::Workbook saved = open_saved(name);
  const sheet::Sheet& sheet = saved.sheet("口算1");
  std::vector<std::string> lines;
  // The lines are read column-major over rows 2 to 30, and empty cells are skipped, so blocks come
  // out in list order.
  for (int col = 0; col < 4; ++col) {
    for (int row = 2; row <= 30; ++row) {
      if (!sheet.value({row, col}).empty()) lines.push_back(sheet.value({row, col}));
    }
  }
  ASSERT_EQ(lines.size(), 15u);
  // Blocks of five in list order, read back without trailing blanks: the (A) rotation, three-factor
  // blanks, gaps of two blanks.
  static const std::regex kRotation[] = {std::regex(R"(^\d\d x 10 =$)"),
                                         std::regex(R"(^10 x \d\d =$)"),
                                         std::regex(R"(^\d0 x \d0 =$)")};
  static const std::regex kFactorsBlank(R"(^(\d+|\(   \))x(\d+|\(   \))x(\d+|\(   \))=\d+$)");
  static const std::regex kGap(R"(^\d+(  | [x+-] )\d+(  | [x+-] )\d+ = \d+$)");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    if (i < 5) {
      EXPECT_TRUE(std::regex_match(lines[i], kRotation[i % 3]));
    } else if (i < 10) {
      EXPECT_TRUE(std::regex_match(lines[i], kFactorsBlank));
      // At least one factor must be a blank.
      EXPECT_NE(lines[i].find("(   )"), std::string::npos);
    } else {
      EXPECT_TRUE(std::regex_match(lines[i], kGap));
      // A double space marks an operator left out for the pupil to fill, and each line must
      // contain one.
      EXPECT_NE(lines[i].find("  "), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace xingya::app::test
