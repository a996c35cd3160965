/*
 * Checks types whose pages are copied from a template workbook kept as an asset: each page is the
 * template's Sheet1 with problems written into fixed cells, run through run_single_type or
 * build_single_type. The tests compare written sheets with the template itself, opened through
 * template_of, so widths, heights, fonts and the rows between problems must match it. A damaged
 * template must stop a run before any file, picture, status line or cue appears.
 */
#include "worksheet/template_sheet.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <regex>

#include "platform/paths.h"
#include "problems/common/registry.h"
#include "spreadsheet/workbook.h"
#include "worksheet/output_files.h"
#include "worksheet/single_type_run.h"
#include "written_sheet_test.h"

namespace xingya::worksheet {
namespace {

using problems::TypeEntry;
using sheet::BorderStyle;
using sheet::CellRef;

// Looks the id up in the shared registry; each id used here has to be registered, as the result is
// dereferenced unchecked.
const TypeEntry& type(const char* id) { return *problems::registry().find(id); }

sheet::Workbook template_of(const TypeEntry& t) {
  return sheet::Workbook::open(
      to_fs_path(platform::asset(QString::fromStdString(t.template_sheet.file))));
}

using test::style;

class TemplateSheetTest : public test::WrittenSheetTest<2024> {};

// Three pages with every option a template sheet ignores ticked: 28 problems per page in page
// order, the last page selected, the template's drawing rows and heights kept, and the file
// named with 28.
TEST_F(TemplateSheetTest, WritesPagesInPageOrderAndIgnoresOtherOptions) {
  // Fifty, answers, large font and tiankong are all set to show a template type ignores them:
  // three sheets, no answer sheets and the template's font sizes.
  options.pages = 3;
  options.fifty = true;
  options.answers = true;
  options.font_size = "字号：大号";
  options.tiankong = true;
  ASSERT_TRUE(run_single_type(type("coushifa_A"), options, random, host));

  const QString path = expect_saved_alone(QStringLiteral("凑十法(A)28题"));
  EXPECT_EQ(host.cues, QStringList{"page_2.wav"});
  EXPECT_TRUE(host.errors.isEmpty());

  const sheet::Workbook book = sheet::Workbook::open(to_fs_path(path));
  EXPECT_EQ(book.sheet_names(), (std::vector<std::string>{"口算1", "口算2", "口算3"}));
  // Pages stay in page order, with the last one left active.
  EXPECT_EQ(book.active_sheet().name(), "口算3");
  const sheet::Workbook original = template_of(type("coushifa_A"));
  const sheet::Sheet& blank = original.sheet("Sheet1");
  const std::regex form(R"(\d \+ \d = )");
  for (const std::string& name : book.sheet_names()) {
    SCOPED_TRACE(name);
    const sheet::Sheet& s = book.sheet(name);
    int problems = 0;
    // Problems sit on every other row from 3 to 15, seven rows of four or 28 in all; the row under
    // each keeps the template's value and height.
    for (int row = 2; row <= 14; row += 2) {
      for (int col = 0; col < 4; ++col) {
        EXPECT_TRUE(std::regex_match(s.value({row, col}), form)) << s.value({row, col});
        EXPECT_EQ(style(s, {row, col}).font_size, style(blank, {row, col}).font_size);
        ++problems;
        EXPECT_EQ(s.value({row + 1, col}), blank.value({row + 1, col}));
      }
      EXPECT_DOUBLE_EQ(s.row_height(row + 1), blank.row_height(row + 1));
    }
    EXPECT_EQ(problems, 28);
    EXPECT_EQ(s.value({0, 0}), "凑十法(A)");
    EXPECT_EQ(style(s, {0, 0}).font_size, 12);
    EXPECT_EQ(style(s, {0, 0}).horizontal, sheet::HAlign::Center);
    EXPECT_NE(s.merge_at({0, 3}), nullptr);
    const std::vector<std::string> header{"班级", "姓名", "时间", "得分"};
    for (int col = 0; col < 4; ++col) {
      EXPECT_EQ(s.value({1, col}), header[col]);
      EXPECT_EQ(style(s, {1, col}).horizontal, sheet::HAlign::Center);
      EXPECT_NEAR(s.column_width(col), 21.4, 0.5 / 7);  // saved in whole pixels
    }
    EXPECT_DOUBLE_EQ(s.row_height(0), 24.8);
    EXPECT_DOUBLE_EQ(s.row_height(1), 24.8);
  }
  // Pages are drawn anew.
  EXPECT_NE(book.sheet("口算1").value({2, 0}) + book.sheet("口算1").value({2, 1}) +
                book.sheet("口算1").value({4, 0}),
            book.sheet("口算2").value({2, 0}) + book.sheet("口算2").value({2, 1}) +
                book.sheet("口算2").value({4, 0}));
}

// Each type writes its own lead blanks and operator into its own template, and only 凑十法(A)
// sets the widths; 显示边框 rules the fixed block A3:D16 and nothing above it.
TEST_F(TemplateSheetTest, EachTypeKeepsItsLeadItsTemplateAndTheFixedBorderBlock) {
  struct Case {
    const char* id;
    const char* pattern;
  };
  const Case cases[] = {
      {"coushifa_A", R"(\d \+ \d = )"},
      {"coushifa_B", R"(   \d \+ \d = )"},
      {"poshifa", R"(  1\d - \d = )"},
      {"pingshifa", R"(1\d - \d = )"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const TypeEntry& t = type(c.id);
    // pingshifa runs with borders off so both border states are seen.
    options.borders = c.id != std::string("pingshifa");
    const BuiltWorkbook built = build_single_type(t, options, random);
    ASSERT_TRUE(built.ok()) << built.error;
    EXPECT_EQ(built.file_name, t.label + "28题");
    const sheet::Sheet& s = built.workbook.sheet("口算1");
    const sheet::Sheet& blank = built.workbook.sheet("Sheet1");
    // The build leaves the template's Sheet1 after the written page.
    EXPECT_EQ(built.workbook.sheet_names(), (std::vector<std::string>{"口算1", "Sheet1"}));
    EXPECT_EQ(s.value({0, 0}), t.label);
    for (int row = 2; row <= 14; row += 2) {
      for (int col = 0; col < 4; ++col) {
        EXPECT_TRUE(std::regex_match(s.value({row, col}), std::regex(c.pattern)))
            << "[" << s.value({row, col}) << "]";
      }
    }
    EXPECT_EQ(s.value({16, 0}), blank.value({16, 0}));  // row 17 is the template's
    for (int col = 1; col < 4; ++col) {
      // Column A is skipped; B to D are 21.4 only for a type marked fixed_width, otherwise the
      // template's widths.
      EXPECT_DOUBLE_EQ(s.column_width(col),
                       t.template_sheet.fixed_width ? 21.4 : blank.column_width(col));
    }
    const auto hair = options.borders ? BorderStyle::Hair : BorderStyle::None;
    // A3, C10 and D16 sample the first corner, the inside and the far corner of the fixed block
    // A3:D16.
    for (CellRef ref : {CellRef{2, 0}, CellRef{9, 2}, CellRef{15, 3}}) {
      const sheet::Borders b = style(s, ref).borders;
      EXPECT_EQ(b.left, hair);
      EXPECT_EQ(b.top, hair);
      EXPECT_EQ(b.bottom, hair);
      EXPECT_EQ(b.right, hair);
    }
    // The header row gets no top line, and row 17 keeps whatever the template has.
    EXPECT_EQ(style(s, {1, 1}).borders.top, BorderStyle::None);
    EXPECT_EQ(style(s, {16, 1}).borders.top, style(blank, {16, 1}).borders.top);
  }
}

// A template that is missing, unreadable or without "Sheet1" refuses the run before anything
// is written or shown.
TEST_F(TemplateSheetTest, RefusesABrokenTemplateAndWritesNothing) {
  const QString file = assets.file(QStringLiteral("破十法.xlsx"));
  // Opened while the template is intact, to be saved back later with Sheet1 renamed.
  sheet::Workbook renamed = sheet::Workbook::open(to_fs_path(file));
  renamed.rename_sheet("Sheet1", "模板");

  struct Case {
    const char* what;
    std::function<void()> damage;
    const char* message;
  };
  // The damages build on each other in order: removed, then recreated as plain text, then replaced
  // by the renamed copy.
  const Case cases[] = {
      {"missing", [&] { QFile::remove(file); },
       "模板文件“系统文件/破十法.xlsx”不存在或无法打开，无法出题！"},
      {"unreadable",
       [&] {
         QFile f(file);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write("not a workbook");
       },
       "模板文件“系统文件/破十法.xlsx”不存在或无法打开，无法出题！"},
      {"no Sheet1",
       [&] {
         QFile::remove(file);
         QString stem = file;
         // Drops the five characters of .xlsx from the path handed to save.
         stem.chop(5);
         renamed.save(to_fs_path(stem));
       },
       "模板文件“系统文件/破十法.xlsx”中没有工作表“Sheet1”，无法出题！"},
  };
  // A refused run must leave the earlier print target in place.
  host.print_target = QStringLiteral("earlier");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.damage();
    host.errors.clear();
    EXPECT_FALSE(run_single_type(type("poshifa"), options, random, host));
    EXPECT_EQ(host.errors, QStringList{QString::fromUtf8(c.message)});
    EXPECT_TRUE(saved_files().isEmpty());
    EXPECT_EQ(host.print_target, "earlier");
    EXPECT_TRUE(host.status.isEmpty());
    EXPECT_TRUE(host.pictures.empty());
    EXPECT_TRUE(host.cues.isEmpty());
  }
}

}  // namespace
}  // namespace xingya::worksheet
