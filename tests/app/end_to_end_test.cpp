// The main window as a user drives it: real clicks and key presses on the controls that
// main.cpp wires up, checked on the workbooks that land in the output folder.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <optional>
#include <regex>
#include <set>

#include "app/range_dialog.h"
#include "app/type_buttons.h"
#include "app/wiring.h"
#include "main_window_fixture.h"
#include "problems/common/registry.h"
#include "spreadsheet/workbook.h"
#include "worksheet/mixed_sheet.h"
#include "worksheet/output_files.h"
#include "worksheet/print_layout.h"
#include "worksheet/single_type_run.h"

namespace xingya::app::test {
namespace {

using sheet::CellRef;

// The one printer the fake printers list, and also their default.
const QString kPrinter = QStringLiteral("教室打印机");

// Non-empty cells below the header rows, by position.
std::map<CellRef, std::string> problem_cells(const sheet::Sheet& sheet) {
  std::map<CellRef, std::string> found;
  for (const auto& [ref, cell] : sheet.cells()) {
    // A zero-based row of 2 is sheet row 3, so the title and header rows are skipped; cells the
    // sheet holds with an empty value are left out as well.
    if (ref.row >= 2 && !cell.value.empty()) found.emplace(ref, cell.value);
  }
  return found;
}

std::set<CellRef> cells_of(std::initializer_list<const char*> ranges) {
  std::set<CellRef> cells;
  for (const char* text : ranges) {
    // Each range is expanded cell by cell, ends included; cells named by several ranges appear
    // once in the set.
    const sheet::Range range(text);
    for (int r = range.first_row; r <= range.last_row; ++r) {
      for (int c = range.first_col; c <= range.last_col; ++c) cells.insert({r, c});
    }
  }
  return cells;
}

template <class V>
std::set<CellRef> keys(const std::map<CellRef, V>& map) {
  std::set<CellRef> found;
  for (const auto& entry : map) found.insert(entry.first);
  return found;
}

struct Addition {
  int a = 0;
  int b = 0;
};

// "a + b = ", the plain two-operand question.
std::optional<Addition> parse_addition(const std::string& line) {
  // The trailing blank after "=" with nothing after it matches only an unanswered question; an
  // answer line such as "3 + 4 = 7" returns nullopt.
  static const std::regex kForm(R"(^(\d+) \+ (\d+) = $)");
  std::smatch m;
  if (!std::regex_match(line, m, kForm)) return std::nullopt;
  return Addition{std::stoi(m[1]), std::stoi(m[2])};
}

bool is_white(const QImage& page) {
  for (int y = 0; y < page.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
    for (int x = 0; x < page.width(); ++x) {
      // Any pixel with a grey level below 200 counts as printed ink, so a page is white only when
      // nothing on it is darker.
      if (qGray(line[x]) < 200) return false;
    }
  }
  return true;
}

class EndToEndTest : public MainWindowFixture {
 protected:
  EndToEndTest() : MainWindowFixture(20240901, [](platform::Services& services) {
      // Gives the fake printers kPrinter as their only printer and as the default.
      auto* printers = dynamic_cast<platform::FakePrinters*>(services.printers.get());
      printers->names = QStringList{kPrinter};
      printers->default_name = kPrinter;
    }) {
    // Sounds played while the window started are dropped, so a test sees only the cues it caused.
    h->sound->played.clear();
  }
};

TEST_F(EndToEndTest, ATypedBoundGoesFromTheDialogIntoTheSheet) {
  click("b_in10_jia");
  RangeDialog* plain = dialog("number_fanwei_in10_jia");
  ASSERT_NE(plain, nullptr);
  QLineEdit* entry = plain->entry(0);
  // The dialog opens with 10 as its bound; retyping 8 then has to reach the title, the file name
  // and every sum.
  EXPECT_EQ(entry->text(), QStringLiteral("10"));
  retype(entry, "8");
  EXPECT_EQ(entry->text(), QStringLiteral("8"));
  QTest::mouseClick(plain->confirm_button(), Qt::LeftButton);

  EXPECT_TRUE(h->messages->shown.empty());
  ASSERT_EQ(workbooks(), QStringList{QStringLiteral("8以内加法100题.xlsx")});
  const sheet::Workbook saved = open_saved(QStringLiteral("8以内加法100题"));
  ASSERT_EQ(saved.sheet_names(), std::vector<std::string>{"口算1"});
  const sheet::Sheet& sheet = saved.sheet("口算1");
  EXPECT_EQ(sheet.value(sheet::parse_cell("A1")), "8以内加法");
  const auto lines = problem_cells(sheet);
  // A3:D27 is four columns of 25 rows, the 100 problems of the default count.
  EXPECT_EQ(keys(lines), cells_of({"A3:D27"}));
  for (const auto& [ref, line] : lines) {
    const auto sum = parse_addition(line);
    ASSERT_TRUE(sum) << line;
    // 除 '0' is ticked at start.
    EXPECT_GE(sum->a, 1) << line;
    EXPECT_GE(sum->b, 1) << line;
    EXPECT_LE(sum->a + sum->b, 8) << line;
  }
  // A confirm writes the workbook without closing the dialog.
  EXPECT_TRUE(plain->isVisible());  // open for another confirm
}

TEST_F(EndToEndTest, FiftyProblemsOnThreePagesWithAnswers) {
  click("var_daan");
  click("var_chuti_50");
  click("pages_3");
  ASSERT_TRUE(h->ticked("var_daan") && h->ticked("var_chuti_50") && h->ticked("pages_3"));
  click("b_in10_jia");
  RangeDialog* plain = dialog("number_fanwei_in10_jia");
  ASSERT_NE(plain, nullptr);
  QTest::mouseClick(plain->confirm_button(), Qt::LeftButton);

  const QString name = QStringLiteral("10以内加法50题");
  ASSERT_EQ(workbooks(), QStringList{name + QStringLiteral(".xlsx")});
  const sheet::Workbook saved = open_saved(name);
  // Each answer sheet stands right before its question sheet, and later pages come first.
  EXPECT_EQ(saved.sheet_names(), (std::vector<std::string>{"口算3_答案", "口算3", "口算2_答案",
                                                           "口算2", "口算1_答案", "口算1"}));
  // The 50 problems fill A to C with 12 each and D with 14: 12 + 12 + 12 + 14 = 50.
  const std::set<CellRef> kept = cells_of({"A3:A14", "B3:B14", "C3:C14", "D3:D16"});
  std::set<std::string> first_lines;
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE(page);
    const auto questions = problem_cells(saved.sheet("口算" + std::to_string(page)));
    const auto answers = problem_cells(saved.sheet("口算" + std::to_string(page) + "_答案"));
    EXPECT_EQ(keys(questions), kept);
    EXPECT_EQ(keys(answers), kept);
    for (const auto& [ref, question] : questions) {
      const auto sum = parse_addition(question);
      ASSERT_TRUE(sum) << question;
      EXPECT_LE(sum->a + sum->b, 10) << question;
      const auto answer = answers.find(ref);
      ASSERT_NE(answer, answers.end()) << sheet::to_a1(ref);
      // An answer cell is its question text followed by the sum, with no blank added, since the
      // question already ends in one.
      EXPECT_EQ(answer->second, question + std::to_string(sum->a + sum->b));
    }
    // Joining each page's first and last cell in CellRef order gives one key per page; more than
    // one distinct key shows the pages were not copies of each other.
    first_lines.insert(questions.begin()->second + questions.rbegin()->second);
  }
  EXPECT_GT(first_lines.size(), 1u);  // every page is drawn anew

  const QString path = output_file(name);
  // The print target is the saved path without ".xlsx".
  EXPECT_EQ(app().print_target(), path);
  EXPECT_EQ(window().status_text(), worksheet::saved_status_line(path));
  EXPECT_EQ(window().output_image_count(), 1);
}

TEST_F(EndToEndTest, ARefusedBoundShowsTheErrorAndTheDialogStaysForACorrection) {
  click("b_in10_jia");
  RangeDialog* plain = dialog("number_fanwei_in10_jia");
  ASSERT_NE(plain, nullptr);
  retype(plain->entry(0), "abc");
  QTest::mouseClick(plain->confirm_button(), Qt::LeftButton);

  ASSERT_EQ(h->messages->shown.size(), 1u);
  EXPECT_EQ(h->messages->shown[0].kind, QStringLiteral("error"));
  EXPECT_EQ(h->messages->shown[0].title, QStringLiteral("错误提示"));
  // A bound that is not a number is refused with one error box, and nothing is saved or set as
  // print target.
  EXPECT_EQ(h->messages->shown[0].text, QStringLiteral("输入错误，请重新输入！"));
  EXPECT_TRUE(workbooks().isEmpty());
  EXPECT_TRUE(app().print_target().isEmpty());

  retype(plain->entry(0), "5");
  QTest::mouseClick(plain->confirm_button(), Qt::LeftButton);
  // The corrected bound saves the workbook with no second message.
  EXPECT_EQ(h->messages->shown.size(), 1u);
  EXPECT_EQ(workbooks(), QStringList{QStringLiteral("5以内加法100题.xlsx")});
}

TEST_F(EndToEndTest, MixedSheetFromRightPressesInThreeTextModes) {
  // Each right press adds 20 problems of its type in the text mode ticked at that moment, so the
  // list holds three entries and 60 problems.
  click("super_tishu_20");
  right_press("b_in10_lianjia");  // plain
  click("var_tiankong_moshi");
  right_press("b_in20_jian");  // 填空
  click("var_tian_yunsuanfu");
  right_press("b_in20_jia");  // 填运算符
  EXPECT_EQ(
      app().state().super_chuti_list,
      (std::vector<std::string>{"super_in10_lianjia_4", "super_in20_jian_1", "super_in20_jia_3"}));
  EXPECT_EQ(window().count_label_text(), QStringLiteral("题数：60"));
  click("b_super_chuti_start");

  const QString name = QStringLiteral("超级出题（60题）");
  ASSERT_EQ(workbooks(), QStringList{name + QStringLiteral(".xlsx")});
  const sheet::Workbook saved = open_saved(name);
  ASSERT_EQ(saved.sheet_names(), std::vector<std::string>{"口算1"});
  const auto lines = problem_cells(saved.sheet("口算1"));
  // 60 problems fill four columns of 15 rows, A3:D17.
  ASSERT_EQ(keys(lines), cells_of({"A3:D17"}));

  // Blocks of 20 in list order, running down column A, then B, and so on.
  static const std::regex kChain(R"(^(\d+) \+ (\d+) \+ (\d+) =$)");
  static const std::regex kBlank(R"(^(\d+ - \(   \)|\(   \) - \d+) = \d+$)");
  static const std::regex kNoOperator(R"(^\d+  \d+ = \d+$)");
  for (const auto& [ref, line] : lines) {
    // Each column holds 15 problems, so the index runs down A and then on down B. For example, B3
    // is column 1 and zero-based row 2, which gives 15, and B7 gives 19. That makes A3:A17 and
    // B3:B7 the first block of 20.
    const int index = ref.col * 15 + (ref.row - 2);
    SCOPED_TRACE(sheet::to_a1(ref) + " " + line);
    std::smatch m;
    switch (index / 20) {
      case 0:
        ASSERT_TRUE(std::regex_match(line, m, kChain));
        EXPECT_LE(std::stoi(m[1]) + std::stoi(m[2]) + std::stoi(m[3]), 10);
        break;
      case 1:
        EXPECT_TRUE(std::regex_match(line, kBlank));
        break;
      default:
        EXPECT_TRUE(std::regex_match(line, kNoOperator));
    }
  }

  // A finished mixed run empties the list, resets the count and leaves no text files behind.
  EXPECT_TRUE(app().state().super_chuti_list.empty());
  EXPECT_EQ(window().count_label_text(), QStringLiteral("题数：0"));
  EXPECT_FALSE(QFile::exists(output_file(QStringLiteral("超级出题.txt"))));
  EXPECT_FALSE(QFile::exists(output_file(QStringLiteral("超级出题_答案.txt"))));
  EXPECT_EQ(app().print_target(), output_file(name));
}

TEST_F(EndToEndTest, TypesWithoutADialogWriteOnALeftClick) {
  struct Case {
    const char* button;
    const char* file;
    const char* title;
    std::set<CellRef> cells;  // where the problems stand
    std::regex form;
  };
  // Template rows between the problem rows hold the template's own text.
  std::set<CellRef> odd_rows;
  // Zero-based rows 2, 4, ..., 14 are sheet rows 3 to 15 in steps of two; with four columns that
  // makes the 28 template problem cells.
  for (int row = 2; row <= 14; row += 2) {
    for (int col = 0; col < 4; ++col) odd_rows.insert({row, col});
  }
  const Case cases[] = {
      {"b_in20_jinweijia", "20以内进位加法100题", "20以内进位加法", cells_of({"A3:D27"}),
       std::regex(R"(^\d \+ \d = $)")},
      {"b_coushifa_A", "凑十法(A)28题", "凑十法(A)", odd_rows, std::regex(R"(^\d \+ \d = $)")},
      {"b_anguilvtianshuzi", "按规律填数字(四种规律)75题", "按规律填数字(四种规律)",
       cells_of({"A3:C27"}), std::regex(R"(^(?=.*\(   \))(\d+|\(   \))(、(\d+|\(   \))){2,4}$)")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // A pending mixed list is dropped by every single-type run.
    right_press("b_in10_lianjia");
    ASSERT_EQ(app().state().super_chuti_list.size(), 1u);
    click(c.button);
    EXPECT_TRUE(app().state().super_chuti_list.empty());
    EXPECT_EQ(window().count_label_text(), QStringLiteral("题数：0"));
    const QString name = QString::fromUtf8(c.file);
    ASSERT_TRUE(workbooks().contains(name + QStringLiteral(".xlsx")))
        << workbooks().join(' ').toStdString();
    EXPECT_EQ(app().print_target(), output_file(name));
    const sheet::Workbook saved = open_saved(name);
    ASSERT_EQ(saved.sheet_names(), std::vector<std::string>{"口算1"});
    const sheet::Sheet& sheet = saved.sheet("口算1");
    EXPECT_EQ(sheet.value(sheet::parse_cell("A1")), c.title);
    for (const CellRef& ref : c.cells) {
      const std::string& line = sheet.value(ref);
      EXPECT_TRUE(std::regex_match(line, c.form)) << sheet::to_a1(ref) << " " << line;
      // The two carrying additions: one-digit numbers whose sum passes ten.
      if (const auto sum = parse_addition(line)) {
        EXPECT_GE(sum->a + sum->b, 11) << line;
        EXPECT_GE(std::min(sum->a, sum->b), 2) << line;
      }
    }
  }
  // Three cases, one workbook each; the right presses saved nothing.
  EXPECT_EQ(workbooks().size(), 3);
}

// Every button of the four grade tabs runs its registered type or says in the status pane that
// the type is not provided yet: its left click (through its dialog's confirm, when it has one)
// and its right click (through the twin's confirm) are never silent, and a twin that cannot
// list its type does not report it added.
TEST_F(EndToEndTest, EveryGradeButtonRunsItsTypeOrSaysItIsNotProvided) {
  const QString not_provided = QString::fromUtf8(worksheet::kNotProvided);
  // Reads the prompt after the confirm and then closes the dialog, so the next button opens a
  // fresh one.
  const auto confirm_in = [](const std::string& name) {
    RangeDialog* d = dialog(name.c_str());
    EXPECT_NE(d, nullptr) << name;
    if (!d) return QString();
    QTest::mouseClick(d->confirm_button(), Qt::LeftButton);
    const QString prompt = d->prompt_label()->text();
    d->close();
    return prompt;
  };
  int registered = 0;
  for (const TypePage& page : type_pages()) {
    for (const TypeButtonSpec& spec : page) {
      SCOPED_TRACE(spec.command);
      const problems::TypeEntry* entry = problems::registry().find(spec.command);
      const RangeDialogSpec* range = spec.dialog ? find_range_dialog(spec.dialog) : nullptr;
      const std::string button = "b_" + std::string(spec.command);
      registered += entry ? 1 : 0;

      // The right press is tried only on buttons with a builder whose dialog is absent or has a
      // twin opener.
      if (spec.builder && (!range || range->twin_opener)) {
        // A type counts as listable only when it is registered and has variant forms.
        const bool listable = entry && entry->variants != problems::VariantForms::None;
        const std::size_t listed = app().state().super_chuti_list.size();
        // The status is cleared before each press, so a message left by an earlier button cannot
        // satisfy the check.
        window().set_status({});
        right_press(button.c_str());
        if (range) {
          const QString prompt = confirm_in(std::string(range->name) + "_super");
          // The twin dialog's prompt starts with "已添加" exactly when the type can be listed.
          EXPECT_EQ(prompt.startsWith(QStringLiteral("已添加")), listable) << prompt.toStdString();
        }
        // The list grows by one for a listable type and stays the same otherwise.
        EXPECT_EQ(app().state().super_chuti_list.size(), listed + (listable ? 1 : 0));
        if (!listable) {
          EXPECT_EQ(window().status_text(), not_provided);
        }
      }

      const auto files = workbooks().size();
      window().set_status({});
      click(button.c_str());
      if (range) confirm_in(range->name);
      // A registered type saves one more workbook, reports it in the status pane and empties the
      // mixed list; an unregistered one saves nothing and says it is not provided.
      if (entry) {
        EXPECT_EQ(workbooks().size(), files + 1);
        EXPECT_TRUE(window().status_text().startsWith(QStringLiteral("已生成文件")))
            << window().status_text().toStdString();
        EXPECT_TRUE(app().state().super_chuti_list.empty());
      } else {
        EXPECT_EQ(workbooks().size(), files);
        EXPECT_EQ(window().status_text(), not_provided);
      }
    }
  }
  EXPECT_TRUE(h->messages->shown.empty());
  // Across all buttons no message box appeared, and at least 36 commands were found in the
  // registry.
  EXPECT_GE(registered, 36);
}

TEST_F(EndToEndTest, PrintingSendsEverySheetOfTheLastWorkbook) {
  const QString guidance = QStringLiteral(
      "请先点击普通题型按钮，超级出题按钮，自由出题按钮中的任意一个，待文件生成后再点打印按钮!!!");
  // Ticking 静音 does not silence the warning that printing before any workbook gives.
  click("var_jingyin");  // the warning plays all the same
  h->sound->played.clear();
  click("b_daying");
  EXPECT_EQ(window().status_text(), guidance);
  EXPECT_EQ(h->sound->played, QStringList{QStringLiteral("warning.wav")});
  EXPECT_TRUE(h->printers->jobs.empty());

  click("var_daan");
  click("pages_2");
  click("b_in10_lianjia");
  const QString name = QStringLiteral("10以内连续加法100题");
  ASSERT_EQ(workbooks(), QStringList{name + QStringLiteral(".xlsx")});
  click("b_daying");

  ASSERT_EQ(h->printers->jobs.size(), 1u);
  const auto& job = h->printers->jobs[0];
  EXPECT_EQ(job.name, name);
  const sheet::Workbook saved = open_saved(name);
  // Two pages, each with an answer sheet, make four sheets.
  EXPECT_EQ(saved.sheet_count(), 4u);
  EXPECT_GE(job.pages.size(), saved.sheet_count());
  // A sheet may need more than one printed page; the job's page count must match what page_count
  // works out for the saved workbook.
  EXPECT_EQ(static_cast<int>(job.pages.size()), worksheet::page_count(saved));
  for (const QImage& page : job.pages) EXPECT_FALSE(is_white(page));
  EXPECT_EQ(window().status_text(), worksheet::saved_status_line(output_file(name)) +
                                        QStringLiteral("\n文件打印中...（每一张题目都不一样）"));
  // Printing leaves the print target in place, so a second print sends the same workbook.
  EXPECT_EQ(app().print_target(), output_file(name));  // printing again prints the same file
}

// A long print of the program's own mixed workbook keeps the window going: after a second its
// progress window counts the pages sent of the pages to print, and 停止 ends the job there,
// keeping the pages sent; the status pane says it stopped, not that the file prints.
TEST_F(EndToEndTest, ALongPrintShowsItsPagesAndStopsWhenAsked) {
  Options options;
  options.shushi = true;
  options.answers = true;
  options.pages = 20;
  options.per_type_count = 100;
  options.print_preview = true;
  options.ranges["number_a_in10_jia"] = "10";
  options.ranges["number_a_in10_jian"] = "10";
  problems::Random random(5);
  // The mixed workbook is built directly with these options rather than through the window; with a
  // seeded Random the content is the same on every run.
  const worksheet::MixedSave run = worksheet::save_mixed_workbook(
      {"super_in10_jia_4", "super_in10_jian_4", "super_in10_lianjia_4"}, options, random);
  ASSERT_TRUE(run.saved.ok()) << run.saved.error.toStdString();
  const long long pages =
      worksheet::page_count(sheet::Workbook::open(worksheet::to_fs_path(run.saved.path)));
  // At least 400 printed pages, so the print is long enough to be stopped part way.
  ASSERT_GE(pages, 400);
  app().set_print_target(run.saved.path);

  // The job waits as page 5 begins until the test has seen the window and pressed 停止.
  constexpr int kWaitAt = 5;
  // Atomic because the new-page hook and the timer callback both read and write it.
  std::atomic<bool> stopped = false;
  int ticks = 0, shown = -1, of = -1;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    ++ticks;
    QWidget* dialog = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      // The progress window is found among the top-level widgets by object name, and only while it
      // is visible.
      if (w->objectName() == "run_progress" && w->isVisible()) dialog = w;
    }
    if (!dialog || stopped) return;
    const auto* bar = dialog->findChild<QProgressBar*>();
    // The poll waits until the bar shows the four pages sent before page 5, then records the bar,
    // presses 停止 and stops acting.
    if (bar->value() < kWaitAt - 1) return;
    shown = bar->value();
    of = bar->maximum();
    dialog->findChild<QAbstractButton*>("stop")->click();
    stopped = true;
  });
  watch.start(20);
  // The hook blocks as page 5 begins until 停止 has been pressed, or until a scaled timeout passes,
  // so the stop lands at a known page.
  h->printers->on_new_page = [&](int page) {
    QElapsedTimer waited;
    waited.start();
    while (page == kWaitAt && !stopped && waited.elapsed() < xingya::test::scaled_ms(30'000)) {
      QThread::msleep(5);
    }
  };
  click("b_daying");
  // Cleared so the fake printers no longer call a hook that captures this test's locals.
  h->printers->on_new_page = nullptr;

  EXPECT_TRUE(stopped);
  // At 20 ms a tick, ten ticks need the window's event loop to keep running for about 200 ms
  // during the print.
  EXPECT_GE(ticks, 10) << "the window's thread went on";
  EXPECT_EQ(shown, kWaitAt - 1);
  EXPECT_EQ(of, pages);
  ASSERT_EQ(h->printers->jobs.size(), 1u);
  // Page 5 had begun when the stop came, so the job keeps five pages.
  EXPECT_EQ(h->printers->jobs[0].pages.size(), static_cast<std::size_t>(kWaitAt));
  EXPECT_EQ(window().status_text(),
            worksheet::saved_status_line(run.saved.path) +
                QStringLiteral("\n打印已停止...（已发送%1页，共%2页）").arg(kWaitAt).arg(pages));
}

}  // namespace
}  // namespace xingya::app::test
