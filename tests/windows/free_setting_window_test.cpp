/*
 * Drives FreeSettingWindow through its child widgets by object name, with a FakeHost,
 * FakeMessages, a fixed-seed Random and temporary asset and output folders, then opens the saved
 * workbook to check each question line against the ranges typed. The window is built in SetUp with
 * hooks that read the fixture's options at call time and count clearings of the mixed list, so
 * options changed later still apply at the next click on chuti. Parameterized cases check each
 * refusal: a message box alone, or a status line, a warning cue and a cleared list.
 */
#include "windows/free_setting_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <map>
#include <string>
#include <vector>

#include "platform/fakes.h"
#include "problems/common/expression.h"
#include "problems/common/number_text.h"
#include "problems/common/random.h"
#include "spreadsheet/workbook.h"
#include "support/test_env.h"
#include "worksheet/fake_host.h"
#include "worksheet/free_setting_workbook.h"
#include "worksheet/output_files.h"

namespace xingya::windows {
namespace {

using worksheet::output_path;
using worksheet::saved_status_line;
using worksheet::to_fs_path;

// A question line split back into operands and operators ("12+3x4=" gives 12, 3, 4 and "+x").
struct Chain {
  std::vector<long long> operands;
  std::vector<std::string> operators;
};

// Reads an optional '-' and the digits after it as one operand, then either stops at a final '='
// or takes one operator, two bytes long when it is the UTF-8 "÷" and one byte otherwise, "x"
// included. For "12+3x4=" that gives 12, "+", 3, "x", 4. A line with no final '=' records a
// failure and returns what was read.
Chain split_question(const std::string& q) {
  Chain chain;
  std::size_t pos = 0;
  while (pos < q.size()) {
    const std::size_t start = pos;
    if (q[pos] == '-') ++pos;
    while (pos < q.size() && std::isdigit(static_cast<unsigned char>(q[pos]))) ++pos;
    // With no digits at this position std::stoll throws, ending the test with an exception rather
    // than a failed check.
    chain.operands.push_back(std::stoll(q.substr(start, pos - start)));
    // Comparing against the whole remainder means "=" only matches as the last character.
    if (q.compare(pos, std::string::npos, "=") == 0) return chain;
    const std::size_t len = q.compare(pos, 2, "÷") == 0 ? 2 : 1;
    chain.operators.push_back(q.substr(pos, len));
    pos += len;
  }
  ADD_FAILURE() << "no '=' at the end of " << q;
  return chain;
}

// The lines of a sheet's problem block (row 3 down), by cell.
std::map<sheet::CellRef, std::string> problem_cells(const sheet::Sheet& sheet) {
  std::map<sheet::CellRef, std::string> cells;
  // Empty cells are skipped, so the map's size is the number of questions on the sheet.
  for (const auto& [ref, cell] : sheet.cells()) {
    if (ref.row >= 2 && !cell.value.empty()) cells[ref] = cell.value;
  }
  return cells;
}

class FreeSettingWindowTest : public ::testing::Test {
 protected:
  // Defaults for every test: one page, answer sheets on, sound on. The options hook reads them at
  // each call, so a test may change them any time before clicking chuti.
  void SetUp() override {
    options.pages = 1;
    options.answers = true;
    options.mute = false;
    open_window();
  }

  // The QPointer is null if the window has already deleted itself, and deleting null does nothing.
  void TearDown() override { delete window; }

  void open_window() {
    FreeSettingWindow::Hooks hooks;
    hooks.options = [this] { return options; };
    hooks.clear_mixed_list = [this] { ++list_cleared; };
    window = new FreeSettingWindow(std::move(hooks), host, messages, random);
  }

  template <class W = QAbstractButton>
  W* find(const QString& name) {
    W* widget = window->findChild<W*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
  }

  void type(const QString& entry, const QString& text) {
    QLineEdit* edit = find<QLineEdit>(entry);
    edit->clear();
    edit->insert(text);  // as typed; key clicks cannot type Chinese
  }

  void operand(const QString& name, const QString& low, const QString& high) {
    type(name + "_low", low);
    type(name + "_high", high);
  }

  void click(const QString& name) { find(name)->click(); }

  QStringList saved_files() const {
    // Files only, so a test expecting exactly one name also shows nothing else was left in the
    // output folder.
    return QDir(out.path()).entryList(QDir::Files | QDir::NoDotAndDotDot);
  }

  // Declared before the window is opened in SetUp, so both environment variables point at the
  // temporary folders for the window's whole life.
  xingya::test::TempAssetDir assets;  // pictures of the window, placeholder of the finish
  xingya::test::TempOutputDir out;
  test::FakeHost host;
  platform::FakeMessages messages;
  // A fixed seed makes every draw repeatable; AShortWorkbookSaysHowManySheetsAreMissing depends on
  // it leaving some but not all sheets.
  problems::Random random{20240611};
  Options options;
  int list_cleared = 0;
  QPointer<FreeSettingWindow> window;
};

TEST_F(FreeSettingWindowTest, WritesEveryPageWithItsAnswersAndChecksEveryLine) {
  operand("a", "1", "9");
  operand("b", "1", "9");
  operand("c", "2", "5");
  // Revealing column 2 and choosing "x" there gives chains of the form a + b x c, with c drawn
  // from 2 to 5.
  click("show_var_2");
  click("operator_2_times");
  type("count", "30");
  type("result_max", "60");
  type("var_biaoti_ziyouchuti", "乘加练习");
  // Set after the typing but before chuti, where the options hook reads it.
  options.pages = 2;
  click("chuti");

  const QString path = output_path(QStringLiteral("乘加练习30题"));
  EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join('\n').toStdString();
  ASSERT_EQ(saved_files(), QStringList{QStringLiteral("乘加练习30题.xlsx")});
  EXPECT_EQ(host.print_target, path);
  EXPECT_EQ(host.status, QStringList{saved_status_line(path)});
  EXPECT_EQ(list_cleared, 1);
  EXPECT_TRUE(messages.shown.empty());
  // The first two cues come from opening the window and revealing column 2, as the opening test
  // also shows; page_2.wav comes from the click on chuti.
  EXPECT_EQ(host.cues, (QStringList{"open.wav", "yunsuanfuhao.wav", "select.wav", "page_2.wav"}));

  const sheet::Workbook book = sheet::Workbook::open(to_fs_path(path));
  // Sheets are listed last page first, each answer sheet ahead of its question sheet.
  EXPECT_EQ(book.sheet_names(),
            (std::vector<std::string>{"口算2_答案", "口算2", "口算1_答案", "口算1"}));
  std::vector<std::map<sheet::CellRef, std::string>> pages;
  for (const char* name : {"口算1", "口算2"}) {
    const sheet::Sheet& questions = book.sheet(name);
    const sheet::Sheet& answers = book.sheet(std::string(name) + "_答案");
    EXPECT_EQ(questions.value(sheet::parse_cell("A1")), "乘加练习");
    EXPECT_EQ(answers.value(sheet::parse_cell("A2")), "答案");
    const auto lines = problem_cells(questions);
    ASSERT_EQ(lines.size(), 30u) << name;
    for (const auto& [ref, question] : lines) {
      const Chain chain = split_question(question);
      ASSERT_EQ(chain.operands.size(), 3u) << question;
      EXPECT_EQ(chain.operators, (std::vector<std::string>{"+", "x"})) << question;
      EXPECT_TRUE(chain.operands[0] >= 1 && chain.operands[0] <= 9) << question;
      EXPECT_TRUE(chain.operands[1] >= 1 && chain.operands[1] <= 9) << question;
      EXPECT_TRUE(chain.operands[2] >= 2 && chain.operands[2] <= 5) << question;
      // The question is evaluated on its own; the result must lie between result_min, still its
      // default 0, and the 60 typed.
      const auto value = problems::value_of_question_text(question);
      ASSERT_TRUE(value.ok()) << question;
      EXPECT_TRUE(value.value().integer >= 0 && value.value().integer <= 60) << question;
      // Each answer cell repeats its question with the answer number appended after the "=".
      EXPECT_EQ(answers.value(ref), question + problems::answer_number_text(value.value()));
    }
    pages.push_back(lines);
  }
  // Two pages from the same settings and one Random must not come out alike.
  EXPECT_NE(pages[0], pages[1]) << "every page is drawn anew";
}

// An operator chosen after an unchosen one is ignored: the chain stops at the first gap.
TEST_F(FreeSettingWindowTest, ChainStopsAtTheFirstUnchosenOperatorAndTakesACountOf100) {
  operand("a", "1", "10");
  operand("b", "2", "2");
  operand("c", "7", "7");
  // Operator 2 is never chosen, so although column 3 is revealed, the chain is only a ÷ b; with b
  // fixed at 2 every divisor is 2.
  click("operator_1_divide");
  click("show_var_3");
  type("count", "100");
  type("result_max", "10");
  options.answers = false;
  click("chuti");

  const QString path = output_path(QStringLiteral("自由出题100题"));
  const sheet::Workbook book = sheet::Workbook::open(to_fs_path(path));
  EXPECT_EQ(book.sheet_names(), std::vector<std::string>{"口算1"});
  const auto lines = problem_cells(book.sheet("口算1"));
  ASSERT_EQ(lines.size(), 100u);
  for (const auto& [ref, question] : lines) {
    const Chain chain = split_question(question);
    EXPECT_EQ(chain.operators, std::vector<std::string>{"÷"}) << question;
    EXPECT_EQ(chain.operands.at(1), 2) << question;
  }
}

// A divisor range holding 0 fails the sheets that draw it and no others: the rest are saved,
// and the pane says under the file's line, once, how many of the sheets asked for are missing.
TEST_F(FreeSettingWindowTest, AShortWorkbookSaysHowManySheetsAreMissing) {
  operand("a", "1", "9");
  // A divisor range of 0 to 9 lets some sheets draw 0 and fail while others succeed.
  operand("b", "0", "9");
  click("operator_1_divide");
  type("count", "10");
  type("result_max", "100");
  options.pages = 10;
  options.answers = false;
  // Cleared so that only the cues of the click on chuti are compared.
  host.cues.clear();
  click("chuti");

  const QString path = output_path(QStringLiteral("自由出题10题"));
  ASSERT_EQ(saved_files(), QStringList{QStringLiteral("自由出题10题.xlsx")});
  const auto written =
      static_cast<int>(sheet::Workbook::open(to_fs_path(path)).sheet_names().size());
  // The split depends on the seed; all or none of ten sheets written would leave nothing to check.
  ASSERT_TRUE(written > 0 && written < 10) << written << " sheets: pick another seed";
  // After the saved-file line comes one line with the number missing: 7 sheets written out of 10
  // gives 3.
  EXPECT_EQ(
      host.status,
      (QStringList{saved_status_line(path),
                   QStringLiteral("有%1张题目未能生成（设置错误，无法正确出题，请检查后再试！）")
                       .arg(10 - written)}));
  EXPECT_EQ(host.cues, (QStringList{"page_2.wav", "warning.wav"}));
  EXPECT_EQ(host.print_target, path);
}

// A title no file name can hold is refused before the sheets are drawn, with the words the
// save would end with; the list and the print target stay.
TEST_F(FreeSettingWindowTest, ATitleTooLongForTheFileNameIsRefusedBeforeDrawing) {
  operand("a", "1", "9");
  operand("b", "1", "9");
  type("count", "20");
  type("result_max", "20");
  // Three hundred characters, so the file name built from it is too long.
  const QString title(300, 'x');
  type("var_biaoti_ziyouchuti", title);
  // Preset so that any change made by the refused click would show.
  host.print_target = QStringLiteral("earlier");
  click("chuti");

  EXPECT_EQ(host.errors, QStringList{worksheet::file_name_length_error(
                             worksheet::free_setting_file_name(title, 100))});
  EXPECT_TRUE(host.errors.value(0).endsWith(QStringLiteral("文件名太长")));
  EXPECT_TRUE(saved_files().isEmpty());
  EXPECT_EQ(host.print_target, "earlier");
  // The mixed list was not cleared, showing the refusal came before drawing began.
  EXPECT_EQ(list_cleared, 0);
}

struct RefusalCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> entries;  // entry name, text
  int pages;
  const char* box;  // the message box text, or nullptr for the status line
  const char* op = "plus";
  const char* column_width = "21.4";
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class FreeSettingRefusalTest : public FreeSettingWindowTest,
                               public ::testing::WithParamInterface<RefusalCase> {};

// Nothing is written and the print target stays. A refused count leaves the mixed-sheet list;
// a setting error empties it, as the draw has begun, and sounds its warning even when muted.
TEST_P(FreeSettingRefusalTest, ShowsItsMessageAndWritesNothing) {
  const RefusalCase& c = GetParam();
  // Muted on purpose: the setting-error branch still expects warning.wav.
  options.mute = true;
  options.pages = c.pages;
  options.layout.putongtixing_column_width = c.column_width;
  host.print_target = QStringLiteral("earlier");
  host.cues.clear();
  for (const auto& [entry, text] : c.entries) type(entry, QString::fromUtf8(text));
  click(QStringLiteral("operator_1_") + c.op);
  // Cleared again after the operator click, so only the cues of chuti remain.
  host.cues.clear();
  click("chuti");

  EXPECT_TRUE(saved_files().isEmpty());
  EXPECT_EQ(host.print_target, "earlier");
  if (c.box) {
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "信息提示");
    EXPECT_EQ(messages.shown[0].text, QString::fromUtf8(c.box));
    EXPECT_TRUE(host.status.isEmpty());
    EXPECT_TRUE(host.cues.isEmpty());
    EXPECT_EQ(list_cleared, 0);
  } else {
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(host.status, QStringList{"设置错误，无法正确出题，请检查后再试！"});
    EXPECT_EQ(list_cleared, 1);
    // One line and one warning however many pages failed.
    EXPECT_EQ(host.cues, QStringList{"warning.wav"});
  }
}

// Valid operands and maximum but no count, which count_empty uses as it is.
const std::vector<std::pair<const char*, const char*>> kGood = {
    {"a_low", "1"}, {"a_high", "9"}, {"b_low", "1"}, {"b_high", "9"}, {"result_max", "20"}};

// Appends the changes after kGood; entries are typed in order, so a later pair for the same entry
// wins: {"b_low", "10"} over "1" gives b from 10 to 9, low above high.
std::vector<std::pair<const char*, const char*>> with(
    std::vector<std::pair<const char*, const char*>> changes) {
  auto entries = kGood;
  for (const auto& change : changes) entries.push_back(change);
  return entries;
}

// Each test is named after its case. The multi-page cases check that one status line and one
// warning come out however many pages fail; rare_result asks for 100 pages, but its first failing
// sheet ends the run.
INSTANTIATE_TEST_SUITE_P(
    Cases, FreeSettingRefusalTest,
    ::testing::Values(
        RefusalCase{"count_101", with({{"count", "101"}}), 1, "出题数量不能超过100，请重试！"},
        RefusalCase{"count_text", with({{"count", "二十"}}), 1,
                    "出题数量必须是1到100之间的整数，请重试！"},
        RefusalCase{"count_empty", kGood, 1, "出题数量必须是1到100之间的整数，请重试！"},
        RefusalCase{"count_0", with({{"count", "0"}}), 1,
                    "出题数量必须是1到100之间的整数，请重试！"},
        RefusalCase{"result_max_empty", with({{"count", "20"}, {"result_max", ""}}), 1, nullptr},
        RefusalCase{"low_above_high", with({{"count", "20"}, {"b_low", "10"}}), 1, nullptr},
        RefusalCase{"operand_in_use_empty", with({{"count", "20"}, {"b_high", ""}}), 1, nullptr},
        RefusalCase{"unreachable_result",
                    with({{"count", "20"}, {"result_min", "1000"}, {"result_max", "2000"}}), 3,
                    nullptr},
        // Hits too rare for the attempts of a sheet: the first sheet ends the run.
        RefusalCase{
            "rare_result",
            with({{"count", "100"}, {"a_high", "999"}, {"b_high", "999"}, {"result_max", "4"}}),
            100, nullptr},
        RefusalCase{"zero_divisor", with({{"count", "20"}, {"b_low", "0"}, {"b_high", "0"}}), 1,
                    nullptr, "divide"},
        RefusalCase{"zero_divisor_every_page",
                    with({{"count", "20"}, {"b_low", "0"}, {"b_high", "0"}}), 5, nullptr, "divide"},
        RefusalCase{"column_width_no_number", with({{"count", "20"}}), 2, nullptr, "plus", "宽"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FreeSettingWindowTest, OpensWithOneOperatorAndRevealsEachColumnOnItsOwn) {
  EXPECT_EQ(window->windowTitle(), "自由出题");
  EXPECT_EQ(window->size(), QSize(1000, 575));
  EXPECT_EQ(window->focusWidget(), find<QLineEdit>("a_low"));
  EXPECT_EQ(find<QLineEdit>("var_biaoti_ziyouchuti")->text(), "自由出题");
  EXPECT_EQ(find<QLineEdit>("result_min")->text(), "0");
  EXPECT_EQ(window->input().operators, (std::array<std::string, 4>{"+", "", "", ""}));
  EXPECT_FALSE(find<QFrame>("operator_1")->isHidden());
  for (const char* hidden : {"operator_2", "operator_3", "operator_4"}) {
    EXPECT_TRUE(find<QFrame>(hidden)->isHidden()) << hidden;
  }

  click("show_var_3");
  EXPECT_FALSE(find<QFrame>("operator_3")->isHidden());
  EXPECT_TRUE(find<QFrame>("operator_2")->isHidden());
  // A show button hides itself once its column is shown, and showing column 3 leaves column 2
  // hidden.
  EXPECT_TRUE(find("show_var_3")->isHidden());
  EXPECT_FALSE(find("show_var_2")->isHidden());
  EXPECT_EQ(window->input().operators, (std::array<std::string, 4>{"+", "", "+", ""}));
  EXPECT_EQ(host.cues, (QStringList{"open.wav", "yunsuanfuhao.wav"}));

  options.mute = true;
  click("show_var_2");
  click("operator_2_minus");
  EXPECT_EQ(window->input().operators, (std::array<std::string, 4>{"+", "-", "+", ""}));
  // Muted, the reveal and the operator choice add no cue, so the list stays at the two from
  // before.
  EXPECT_EQ(host.cues.size(), 2) << "muted: no cue";
}

TEST_F(FreeSettingWindowTest, ResetRestoresTheOpeningStateButKeepsTheTitle) {
  operand("a", "1", "9");
  operand("e", "3", "4");
  type("count", "20");
  type("result_min", "5");
  type("result_max", "50");
  type("var_biaoti_ziyouchuti", "周末练习");
  click("operator_1_times");
  click("show_var_2");
  click("show_var_4");
  click("operator_4_divide");

  click("shuaxin");
  const problems::FreeSettingInput in = window->input();
  for (const auto& range : in.operands) {
    EXPECT_TRUE(range.low.empty() && range.high.empty());
  }
  EXPECT_EQ(in.operators, (std::array<std::string, 4>{"+", "", "", ""}));
  EXPECT_EQ(in.count, "");
  EXPECT_EQ(in.result_min, "0");
  EXPECT_EQ(in.result_max, "");
  EXPECT_EQ(window->title(), "周末练习");
  for (const char* name : {"operator_2", "operator_3", "operator_4"}) {
    EXPECT_TRUE(find<QFrame>(name)->isHidden()) << name;
  }
  for (const char* name : {"show_var_2", "show_var_3", "show_var_4"}) {
    EXPECT_FALSE(find(name)->isHidden()) << name;
  }
  EXPECT_EQ(host.cues.back(), "shuaxin.wav");

  // A column revealed again starts from "+", not from the choice it had before the reset.
  click("show_var_4");
  EXPECT_EQ(window->input().operators[3], "+");
}

TEST_F(FreeSettingWindowTest, ClosingPlaysItsCueAndDeletesTheWindow) {
  window->close();
  // Closing schedules the window's deletion; flushing deferred deletions lets the QPointer show it
  // happened.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(host.cues.back(), "close.wav");
}

}  // namespace
}  // namespace xingya::windows
