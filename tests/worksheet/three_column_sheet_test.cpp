/*
 * Checks the three-column worksheet through the single-type run: number-pattern pages of 75 items
 * and the ordering form of 60 two-line items. Each page is made either by run_single_type, which
 * saves into the fixture's temporary output folder, or by build_single_type, which keeps the
 * workbook in memory; the cells are then read one by one. All tests share the fixture's options,
 * its random source seeded with 77 and its fake host, so whatever a test sets stays in force for
 * every loop case after it. The ordering tests set the two range keys through set_range before
 * each build. blanked turns an answer back into its question, so each answer sheet can be compared
 * with its question sheet.
 */
#include "worksheet/three_column_sheet.h"

#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <cmath>

#include "problems/common/range_value.h"
#include "problems/common/registry.h"
#include "problems/grade1/ordering.h"
#include "spreadsheet/workbook.h"
#include "worksheet/output_files.h"
#include "worksheet/single_type_run.h"
#include "written_sheet_test.h"

namespace xingya::worksheet {
namespace {

using sheet::BorderStyle;
using sheet::CellRef;

using test::style;

// The id must name a registered type, because the lookup result is dereferenced directly.
const problems::TypeEntry& type(const char* id) { return *problems::registry().find(id); }

// Replaces every "( n )" of an answer by the question's blank.
std::string blanked(std::string answer) {
  // An answer fills each blank as "( n )"; for example, "2 4 ( 6 ) 8" becomes "2 4 (   ) 8".
  const std::string blank = "(   )";
  // The next search starts after the inserted blank, because "(   )" itself begins with "( " and
  // would otherwise be found again on every pass.
  for (auto open = answer.find("( "); open != std::string::npos;
       open = answer.find("( ", open + blank.size())) {
    // The replaced length runs from the "( " to the end of the following " )". In "2 4 ( 6 ) 8",
    // open is 4 and " )" is at 7, so 7 + 2 - 4 = 5 characters, "( 6 )", are replaced.
    answer.replace(open, answer.find(" )", open) + 2 - open, blank);
  }
  return answer;
}

class ThreeColumnSheetTest : public test::WrittenSheetTest<77> {
 protected:
  // The bounds are stored as text, so inputs such as "" or "十" reach the type's own range check
  // unchanged.
  void set_range(const char* a, const char* b) {
    options.ranges[std::string(problems::grade1::kOrderingKeyA)] = a;
    options.ranges[std::string(problems::grade1::kOrderingKeyB)] = b;
  }

  // Title and header rows as both forms write them, on question and answer sheets.
  void expect_title_rows(const sheet::Sheet& s, const std::string& title, std::string_view header) {
    EXPECT_EQ(s.value({0, 0}), title);
    EXPECT_EQ(style(s, {0, 0}).font_size, 12);
    EXPECT_EQ(style(s, {0, 0}).horizontal, sheet::HAlign::Center);
    EXPECT_EQ(s.value({1, 0}), header);
    EXPECT_EQ(style(s, {1, 0}).horizontal, sheet::HAlign::Center);
    EXPECT_EQ(style(s, {1, 0}).font_size, sheet::kDefaultFontSize);
    EXPECT_EQ(style(s, {1, 0}).borders.bottom, BorderStyle::None);
    // Both title rows span the three item columns, while column D keeps the default width.
    EXPECT_EQ(s.merges(), (std::vector<sheet::Range>{"A1:C1", "A2:C2"}));
    for (int col = 0; col < 3; ++col) EXPECT_DOUBLE_EQ(s.column_width(col), 28);
    EXPECT_DOUBLE_EQ(s.column_width(3), s.default_column_width());
    EXPECT_DOUBLE_EQ(s.row_height(0), 24.8);
    EXPECT_DOUBLE_EQ(s.row_height(1), 24.8);
  }
};

// Two pages with answers: sheet order and selection, 75 items from A3, font and borders on the
// item block only, every row 24.8, the answer sheet filling exactly the question's blanks; 50 题
// changes nothing.
TEST_F(ThreeColumnSheetTest, NumberPatternsFillThreeColumnsOf25WithAnswerSheets) {
  options.pages = 2;
  options.answers = true;
  // The fifty option is on, yet 75 items are still expected below, so the trim leaves this form
  // alone.
  options.fifty = true;
  options.font_size = "字号：中号";
  ASSERT_TRUE(run_single_type(type("anguilvtianshuzi"), options, random, host))
      << host.errors.join("").toStdString();

  // The file name ends with the per-page count, 75, not the count for both pages.
  const QString path = expect_saved_alone(QStringLiteral("按规律填数字(四种规律)75题"));
  const sheet::Workbook book = sheet::Workbook::open(to_fs_path(path));
  // The latest page comes first, and each answer sheet comes before its question sheet. No
  // "Sheet1" is listed, whereas the in-memory workbook in the ordering test still holds one.
  EXPECT_EQ(book.sheet_names(),
            (std::vector<std::string>{"口算2_答案", "口算2", "口算1_答案", "口算1"}));
  // The first page's question sheet is active, even though it is listed last.
  EXPECT_EQ(book.active_sheet().name(), "口算1");

  for (const char* name : {"口算1", "口算2"}) {
    SCOPED_TRACE(name);
    const sheet::Sheet& q = book.sheet(name);
    const sheet::Sheet& a = book.sheet(std::string(name) + "_答案");
    expect_title_rows(q, "按规律填数字(四种规律)", kThreeColumnHeader);
    expect_title_rows(a, "按规律填数字(四种规律)", "答案");
    for (const sheet::Sheet* s : {&q, &a}) {
      // 3 columns of 25 rows starting at row 3 end at row 27, so the used range is A1:C27.
      EXPECT_EQ(s->used_range(), sheet::Range("A1:C27"));
      for (int row = 2; row < 27; ++row) EXPECT_DOUBLE_EQ(s->row_height(row), 24.8);
      // Row 28 keeps the default height, which shows nothing was written below the item block.
      EXPECT_DOUBLE_EQ(s->row_height(27), s->default_row_height());
    }
    int items = 0;
    for (int col = 0; col < 3; ++col) {
      for (int row = 2; row < 27; ++row) {
        const std::string question = q.value({row, col});
        // A question without a blank ends the whole test, since the comparisons that follow would
        // mean nothing.
        ASSERT_NE(question.find("(   )"), std::string::npos) << question;
        // Once its fills are blanked, the answer must equal the question exactly, so the answer
        // sheet changes nothing except the blanks.
        EXPECT_EQ(blanked(a.value({row, col})), question);
        EXPECT_EQ(a.value({row, col}).find("(   )"), std::string::npos);
        EXPECT_EQ(style(q, {row, col}).font_size, 16.5);
        EXPECT_EQ(style(q, {row, col}).borders.left, BorderStyle::Hair);
        EXPECT_EQ(style(a, {row, col}).borders.right, BorderStyle::Hair);
        ++items;
      }
    }
    EXPECT_EQ(items, 75);
  }
}

// The ordering form: 60 two-line items in A3:C22 on rows of at least 32 points, the numbers of
// the range in every item, the answer sorted; rows 1 and 2 only at 24.8.
TEST_F(ThreeColumnSheetTest, OrderingFormHoldsSixtyTwoLineItems) {
  // With the range 1 to 5, every item must hold each of the five numbers exactly once.
  set_range("1", "5");
  options.answers = true;
  options.borders = false;
  // build_single_type writes no file and does not touch the host.
  const BuiltWorkbook built = build_single_type(type("andaxiaopailie"), options, random);
  ASSERT_TRUE(built.ok());
  EXPECT_EQ(built.file_name, "按大小排列60题");
  const sheet::Sheet& q = built.workbook.sheet("口算1");
  const sheet::Sheet& a = built.workbook.sheet("口算1_答案");
  // The in-memory workbook still holds the default "Sheet1", placed last.
  EXPECT_EQ(built.workbook.sheet_names(),
            (std::vector<std::string>{"口算1_答案", "口算1", "Sheet1"}));
  for (const sheet::Sheet* s : {&q, &a}) {
    expect_title_rows(*s, "按大小排列", s == &q ? kThreeColumnHeader : "答案");
    // 3 columns of 20 rows make the 60 items in A3:C22.
    EXPECT_EQ(s->used_range(), sheet::Range("A1:C22"));
    for (int row = 2; row < 22; ++row) {
      EXPECT_GE(s->row_height(row), 32);
      EXPECT_DOUBLE_EQ(s->row_height(row), q.row_height(2));
    }
    EXPECT_DOUBLE_EQ(s->row_height(22), s->default_row_height());
  }
  for (int col = 0; col < 3; ++col) {
    for (int row = 2; row < 22; ++row) {
      const std::string question = q.value({row, col});
      // The first line holds the numbers and the second the guide; the cell is split at the first
      // newline.
      const auto feed = question.find('\n');
      ASSERT_NE(feed, std::string::npos);
      EXPECT_EQ(question.substr(feed + 1), problems::grade1::kOrderingGuide);
      std::string numbers = question.substr(0, feed);
      std::vector<char> digits;
      for (char ch : numbers) {
        // Only the digits 1 to 5 are kept and every separator is skipped. Sorting them and
        // comparing with 1..5 proves that each number appears exactly once.
        if (ch >= '1' && ch <= '5') digits.push_back(ch);
      }
      std::sort(digits.begin(), digits.end());
      EXPECT_EQ(digits, (std::vector<char>{'1', '2', '3', '4', '5'})) << question;
      // The answer keeps the question's number line and puts the ascending chain in place of the
      // guide.
      EXPECT_EQ(a.value({row, col}), numbers + "\n1 < 2 < 3 < 4 < 5");
      EXPECT_TRUE(style(q, {row, col}).wrap);
      EXPECT_EQ(style(q, {row, col}).borders.left, BorderStyle::None);
    }
  }
}

// The two lines of an ordering cell wrap, and a spreadsheet application never shrinks a wrapped
// cell: the page's question and answer cells keep the chosen size while their widest line fits
// the column and otherwise get one smaller size, on rows that grow with it.
TEST_F(ThreeColumnSheetTest, OrderingCellsTakeTheSizeTheirWidestLineFits) {
  struct Case {
    const char* size;
    const char* a;
    const char* b;
    double min_size, max_size;
  };
  // Wider numbers lower the bounds. With 中号, the range 1..5 keeps 16.5, but 1..100 allows only 14
  // to 16; with 大号, -99..-90 allows 12 to 15.
  const Case cases[] = {
      {"字号：标准", "1", "100", 11, 11}, {"字号：中号", "1", "5", 16.5, 16.5},
      {"字号：中号", "1", "100", 14, 16}, {"字号：大号", "1", "5", 19, 22},
      {"字号：大号", "1", "100", 14, 16}, {"字号：大号", "-99", "-90", 12, 15},
  };
  options.answers = true;
  // The random source is not reset between cases, so each case draws new numbers; that is why only
  // bounds are checked, not an exact size.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.size) + " " + c.a + ".." + c.b);
    options.font_size = c.size;
    set_range(c.a, c.b);
    const BuiltWorkbook built = build_single_type(type("andaxiaopailie"), options, random);
    ASSERT_TRUE(built.ok());
    const sheet::Sheet& q = built.workbook.sheet("口算1");
    const sheet::Sheet& a = built.workbook.sheet("口算1_答案");
    const double size = style(q, {2, 0}).font_size;
    EXPECT_GE(size, c.min_size);
    EXPECT_LE(size, c.max_size);
    // Doubling the size must give a whole number, so 16.5 passes and 16.25 would fail.
    EXPECT_EQ(std::fmod(size * 2, 1), 0) << "half points";
    if (size >= 14) {
      EXPECT_GT(q.row_height(2), 32) << "two such lines are taller than 32";
    }
    for (const sheet::Sheet* s : {&q, &a}) {
      // Row 22, the last item row, must match the height of the first item row on both sheets.
      EXPECT_DOUBLE_EQ(s->row_height(21), q.row_height(2));
      // Every written cell below the title rows, on both sheets, carries the one size the page
      // chose.
      for (const auto& [ref, cell] : s->cells()) {
        if (ref.row < 2) continue;
        EXPECT_EQ(cell.style.font_size, size) << cell.value;
        EXPECT_TRUE(cell.style.wrap);
        EXPECT_FALSE(cell.style.shrink_to_fit);
      }
    }
  }
}

// A refused range shows the input error and writes, shows and plays nothing.
TEST_F(ThreeColumnSheetTest, OrderingRefusesABadRangeBeforeWriting) {
  const std::pair<const char*, const char*> refused[] = {
      {"1", "4"}, {"1", "1000"}, {"60", "20"}, {"", "100"}, {"1", "十"}};
  for (const auto& [a, b] : refused) {
    SCOPED_TRACE(std::string(a) + ".." + b);
    set_range(a, b);
    // The errors are cleared for each case, so the check that follows sees only that case's
    // message.
    host.errors.clear();
    EXPECT_FALSE(run_single_type(type("andaxiaopailie"), options, random, host));
    // Exactly one message must be shown, the shared input-error text.
    EXPECT_EQ(host.errors, QStringList{QString::fromUtf8(problems::kInputError.data())});
    EXPECT_TRUE(saved_files().isEmpty());
    EXPECT_TRUE(host.print_target.isEmpty());
    EXPECT_TRUE(host.status.isEmpty());
    EXPECT_TRUE(host.pictures.empty());
    EXPECT_TRUE(host.cues.isEmpty());
  }
  // A valid range run afterwards succeeds and saves only its own file, which shows the refused
  // runs left no files behind.
  set_range("1", "100");
  EXPECT_TRUE(run_single_type(type("andaxiaopailie"), options, random, host));
  EXPECT_EQ(saved_files(), QStringList{QStringLiteral("按大小排列60题.xlsx")});
}

}  // namespace
}  // namespace xingya::worksheet
