// Mixed sheets from the 下册 tab and the toolbar's 比大小, as a user builds them: right presses in
// each text mode, the comparison dialogs, and the workbooks that land in the output folder.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <regex>
#include <set>

#include "app/range_dialog.h"
#include "app/type_buttons.h"
#include "app/wiring.h"
#include "main_window_fixture.h"
#include "problems/common/expression.h"
#include "problems/common/registry.h"
#include "spreadsheet/workbook.h"
#include "worksheet/output_files.h"

namespace xingya::app::test {
namespace {

// The error text shown for every refused range.
const QString kInputError = QStringLiteral("输入错误，请重新输入！");

class XiaceMixedTest : public MainWindowFixture {
 protected:
  // Opens the 下册 tab and drops the cues played so far, so the cue counts start from zero.
  XiaceMixedTest() : MainWindowFixture(20250611) {
    h->click("b_show_class_3_xia");
    h->sound->played.clear();
  }

  // The open comparison dialog of that kind.
  static RangeDialog* comparison_dialog(DialogKind kind) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* d = qobject_cast<RangeDialog*>(w);
      // Only the 比大小 dialog (spec number_fanwei_bidaxiao) of the given kind counts: Plain comes
      // from a left click, Twin from a right press.
      if (d && d->isVisible() && d->kind() == kind &&
          d->spec().name == std::string("number_fanwei_bidaxiao")) {
        return d;
      }
    }
    return nullptr;
  }
  // Select all, then type (or delete): key events, so the dialog stores the text as typed.
  static void retype(RangeDialog* dialog, const char* text) {
    QLineEdit* entry = dialog->entry(0);
    // Ctrl+A selects the whole entry so the typed text replaces it; for empty text, one Backspace
    // deletes the selection.
    QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
    if (*text == '\0') {
      QTest::keyClick(entry, Qt::Key_Backspace);
    } else {
      QTest::keyClicks(entry, QString::fromUtf8(text));
    }
  }

  QStringList log_lines() {
    // SkipEmptyParts drops the empty piece after the log's trailing newline.
    return window().output_text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }
};

// A sheet's problem cells below the header rows, column by column.
std::vector<std::string> column_order(const sheet::Sheet& sheet) {
  std::vector<std::string> lines;
  for (int col = 0; col < 4; ++col) {
    // Rows 2 to 30 of each of the four columns, reading down one column before the next, with
    // empty cells skipped.
    for (int row = 2; row <= 30; ++row) {
      if (!sheet.value({row, col}).empty()) lines.push_back(sheet.value({row, col}));
    }
  }
  return lines;
}

// Splits at the last '=', evaluates the left side and compares it with the whole number after it.
// A missing '=' or a failed evaluation gives false.
bool adds_up(const std::string& answer) {
  const auto eq = answer.rfind('=');
  if (eq == std::string::npos) return false;
  const auto value = problems::evaluate_expression(answer.substr(0, eq));
  return value.ok() && value.value().equals_whole(std::stoll(answer.substr(eq + 1)));
}

TEST_F(XiaceMixedTest, EveryBuilderListsTheVariantOfTheTickedModeAndTheOthersDoNothing) {
  struct Mode {
    const char* tick;  // clicked before the round; nullptr: none ticked
    const char* word;
    int suffix;
  };
  // Suffix per mode: none ticked 4, 填空 1, 算式+填空 2, 填运算符 3.
  const Mode modes[] = {{nullptr, "算式", 4},
                        {"var_tiankong_moshi", "填空", 1},
                        {"var_suanshi_tiankong", "算式+填空", 2},
                        {"var_tian_yunsuanfu", "填运算符", 3}};
  std::set<std::string> variants;
  std::size_t entries = 0;
  const auto pages = type_pages();
  for (const Mode& mode : modes) {
    if (mode.tick) h->click(mode.tick);
    for (const TypeButtonSpec& spec : pages[3]) {
      SCOPED_TRACE(std::string(spec.label) + " " + mode.word);
      const QString before = window().output_text();
      const int cues = static_cast<int>(h->sound->played.size());
      right_press(std::string("b_") + spec.command);
      const auto& list = app().state().super_chuti_list;
      // A type without a builder ignores the right press: list, log and cue count stay as they
      // were.
      if (!spec.builder) {
        EXPECT_EQ(list.size(), entries);
        EXPECT_EQ(window().output_text(), before);
        EXPECT_EQ(h->sound->played.size(), cues);
        continue;
      }
      // entries counts over all rounds, so each builder must add exactly one entry.
      ASSERT_EQ(list.size(), ++entries);
      const std::string variant =
          "super_" + std::string(spec.command) + "_" + std::to_string(mode.suffix);
      EXPECT_EQ(list.back(), variant);
      EXPECT_TRUE(problems::registry().find_variant(variant));
      variants.insert(variant);
      const problems::TypeEntry* entry = problems::registry().find(spec.command);
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(log_lines().back(), QStringLiteral("已添加：") +
                                        QString::fromStdString(entry->title(Options{})) + "_" +
                                        QString::fromUtf8(mode.word) + QStringLiteral("_20题"));
      // Each added entry plays add_super_chuti.wav once, so its count equals the entries listed so
      // far.
      EXPECT_EQ(h->sound->played.count(QStringLiteral("add_super_chuti.wav")), entries);
    }
  }
  // 116 distinct variants over four modes means 29 builders, each with all four suffixes.
  EXPECT_EQ(variants.size(), 116u);
  EXPECT_EQ(log_lines().size(), static_cast<int>(entries));
  // Each entry counts 20 problems.
  EXPECT_EQ(window().count_label_text(), QStringLiteral("题数：") + QString::number(entries * 20));
  EXPECT_EQ(window().status_text(), QStringLiteral("超级出题模式进行中..."));
}

TEST_F(XiaceMixedTest, MixedWorkbookOfThreeXiaceTypesAndTheComparison) {
  // Five problems per entry, and answers on, which adds the 口算1_答案 sheet.
  h->click("super_tishu_5");
  h->click("var_daan");
  right_press("b_chufa_2_chu_1_jiajian_2_zhengchu");  // plain
  h->click("var_tiankong_moshi");
  right_press("b_chufa_kuohao_jiajian_chu_1_zhengchu_A");  // 填空
  h->click("var_tian_yunsuanfu");
  auto* difficulty =
      window().findChild<QComboBox*>(QStringLiteral("tian_yunsuanfunandu_xialakuang"));
  ASSERT_NE(difficulty, nullptr);
  // Index 1 is the high difficulty, at which 填运算符 leaves out both signs.
  difficulty->setCurrentIndex(1);                       // 运算符难度：高
  right_press("b_chuchen_2_chu_kuohao_1_x1_zhengchu");  // 填运算符, both signs left out

  // A right press on 比大小 opens the twin dialog instead of listing at once. Its entry starts at 20,
  // and 9 keeps both numbers within 1..9.
  right_press("b_number_fanwei_bidaxiao");
  RangeDialog* twin = comparison_dialog(DialogKind::Twin);
  ASSERT_NE(twin, nullptr);
  EXPECT_EQ(twin->entry(0)->text(), QStringLiteral("20"));
  retype(twin, "9");
  QTest::mouseClick(twin->confirm_button(), Qt::LeftButton);

  EXPECT_EQ(
      app().state().super_chuti_list,
      (std::vector<std::string>{"super_chufa_2_chu_1_jiajian_2_zhengchu_4",
                                "super_chufa_kuohao_jiajian_chu_1_zhengchu_A_1",
                                "super_chuchen_2_chu_kuohao_1_x1_zhengchu_3", "super_bidaxiao"}));
  EXPECT_EQ(log_lines(),
            (QStringList{QStringLiteral("已添加：2位数 ÷ 1位数 +- 2位数 (整除)_算式_5题"),
                         QStringLiteral("已添加：( 79 + 57 ) ÷ 4 = (整除) (A)_填空_5题"),
                         QStringLiteral("已添加：72 ÷ ( 2 x 3 ) = (整除)_填运算符_5题"),
                         QStringLiteral("已添加：比大小_5题")}));
  // Four entries of five make 20.
  EXPECT_EQ(window().count_label_text(), QStringLiteral("题数：20"));
  h->click("b_super_chuti_start");

  const QString name = QStringLiteral("超级出题（20题）");
  ASSERT_EQ(workbooks(), QStringList{name + QStringLiteral(".xlsx")});
  const sheet::Workbook saved = open_saved(name);
  // Problems are read column by column, so the entries appear as blocks of five in list order.
  const auto questions = column_order(saved.sheet("口算1"));
  const auto answers = column_order(saved.sheet("口算1_答案"));
  ASSERT_EQ(questions.size(), 20u);
  ASSERT_EQ(answers.size(), 20u);
  // Blocks of five in list order, without the blanks at the ends of a line.
  static const std::regex kSpaced(R"(^(\d+ ÷ \d+ [+-] \d+|\d+ [+-] \d+ ÷ \d+) =$)");
  // The 填空 form is (a±b)÷c=n with operands replaced by "(   )". Exactly two '(' means exactly one
  // operand is blank.
  static const std::regex kBlank(R"(^\((\d+|\(   \))[+-](\d+|\(   \))\)÷(\d+|\(   \))=\d+$)");
  // With both signs left out, the places of ÷ and of the inner sign are left as spaces.
  static const std::regex kGaps(R"(^\d+ \(\d+ \d+\)=\d+$)");
  static const std::regex kCompare(R"(^(\d+) 〇 (\d+)$)");
  for (std::size_t i = 0; i < 20; ++i) {
    SCOPED_TRACE(questions[i] + " / " + answers[i]);
    std::smatch m;
    switch (i / 5) {
      case 0:
        EXPECT_TRUE(std::regex_match(questions[i], kSpaced));
        break;
      case 1:
        EXPECT_TRUE(std::regex_match(questions[i], kBlank));
        EXPECT_EQ(std::count(questions[i].begin(), questions[i].end(), '('), 2);
        break;
      case 2:
        EXPECT_TRUE(std::regex_match(questions[i], kGaps));
        break;
      default: {
        ASSERT_TRUE(std::regex_match(questions[i], m, kCompare));
        const int a = std::stoi(m[1]), b = std::stoi(m[2]);
        EXPECT_TRUE(a >= 1 && a <= 9 && b >= 1 && b <= 9);
        // The answer sheet puts the right sign where the 〇 was.
        const char* sign = a > b ? ">" : a < b ? "<" : "=";
        EXPECT_EQ(answers[i], std::string(m[1]) + " " + sign + " " + std::string(m[2]));
        continue;
      }
    }
    // The other answers must evaluate to the number after '='.
    EXPECT_TRUE(adds_up(answers[i]));
  }
  // Making the mixed sheet empties the list.
  EXPECT_TRUE(app().state().super_chuti_list.empty());
}

TEST_F(XiaceMixedTest, ComparisonSheetsAndTheRangesTheyRefuse) {
  // A left click opens the plain dialog, whose entry starts at 20.
  h->click("b_number_fanwei_bidaxiao");
  RangeDialog* plain = comparison_dialog(DialogKind::Plain);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->entry(0)->text(), QStringLiteral("20"));
  int errors = 0;
  // Each bad range (empty, zero, letters, negative, decimal) shows one more error and writes
  // nothing.
  for (const char* value : {"", "0", "abc", "-5", "2.5"}) {
    SCOPED_TRACE(value);
    retype(plain, value);
    QTest::mouseClick(plain->confirm_button(), Qt::LeftButton);
    ASSERT_EQ(h->messages->shown.size(), static_cast<std::size_t>(++errors));
    EXPECT_EQ(h->messages->shown.back().title, QStringLiteral("错误提示"));
    EXPECT_EQ(h->messages->shown.back().text, kInputError);
  }
  EXPECT_TRUE(workbooks().isEmpty());
  EXPECT_TRUE(app().print_target().isEmpty());

  // Range 1 leaves only 1 to draw, so all 100 questions read "1 〇 1 " with a trailing space.
  retype(plain, "1");
  QTest::mouseClick(plain->confirm_button(), Qt::LeftButton);
  EXPECT_EQ(h->messages->shown.size(), static_cast<std::size_t>(errors));
  const QString name = QStringLiteral("比大小100题");
  ASSERT_EQ(workbooks(), QStringList{name + QStringLiteral(".xlsx")});
  EXPECT_EQ(app().print_target(), output_file(name));
  const sheet::Workbook saved = open_saved(name);
  const sheet::Sheet& sheet = saved.sheet("口算1");
  EXPECT_EQ(sheet.value(sheet::parse_cell("A1")), "比大小");
  const auto questions = column_order(sheet);
  EXPECT_EQ(questions.size(), 100u);
  for (const std::string& q : questions) EXPECT_EQ(q, "1 〇 1 ");

  // A listed entry reads the range when the mixed sheet is made: a bad one typed after the
  // right press refuses the whole sheet and keeps the list.
  right_press("b_number_fanwei_bidaxiao");
  RangeDialog* twin = comparison_dialog(DialogKind::Twin);
  ASSERT_NE(twin, nullptr);
  // Confirming the twin with its current text lists the entry.
  QTest::mouseClick(twin->confirm_button(), Qt::LeftButton);
  EXPECT_EQ(log_lines(), QStringList{QStringLiteral("已添加：比大小_20题")});
  // Retyping the plain dialog's entry is enough to make the start refuse, so the listed entry
  // reads the range the dialog stores.
  retype(plain, "100000");
  h->click("b_super_chuti_start");
  ASSERT_EQ(h->messages->shown.size(), static_cast<std::size_t>(errors + 1));
  EXPECT_EQ(h->messages->shown.back().text, kInputError);
  EXPECT_EQ(workbooks().size(), 1);
  EXPECT_EQ(app().state().super_chuti_list, std::vector<std::string>{"super_bidaxiao"});
  // The refused start keeps the list and writes neither a second workbook nor 超级出题.txt.
  EXPECT_FALSE(QFile::exists(output_file(QStringLiteral("超级出题.txt"))));
}

}  // namespace
}  // namespace xingya::app::test
