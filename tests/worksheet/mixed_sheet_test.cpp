/*
 * Tests for building and saving a mixed ("超级出题") workbook from a list of entry ids.
 * build_mixed_workbook returns the workbook in memory, run_mixed_sheets saves it and reports
 * through a FakeHost, and save_mixed_workbook writes each sheet to the file as it is drawn. The
 * fixture shares a temporary output folder, the exchange files in it, one seeded Random and the
 * Options, and each test changes the options before it builds. The checks cover sheet layout,
 * entry order, checking every input before anything is drawn, removal of the exchange files, and
 * behaviour when a run is stopped or the disk fills.
 */
#include "worksheet/mixed_sheet.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <regex>

#include "problems/common/range_value.h"
#include "spreadsheet/xlsx_writer.h"
#include "support/file_size_limit.h"
#include "support/test_env.h"
#include "worksheet/fake_host.h"
#include "worksheet/output_files.h"
#include "worksheet/standard_sheet.h"

namespace xingya::worksheet {
namespace {

using sheet::CellRef;
using Lines = std::vector<std::string>;

// Values of a column from row 3 down to its first empty cell.
Lines column(const sheet::Sheet& s, int col) {
  Lines out;
  // Row indices 0 and 1 hold the title and the header, so reading starts at index 2. The loop ends
  // at the first empty cell, so cells below a gap are never collected; a block of rows 2..16
  // yields 15 values.
  for (int row = 2; !s.value({row, col}).empty(); ++row) out.push_back(s.value({row, col}));
  return out;
}

// Concatenates columns left to right, so the result is in column-major order: with 15 rows a
// column, indices 0–14 come from column 0 and 15–29 from column 1.
Lines problems_of(const sheet::Sheet& s, int columns) {
  Lines out;
  for (int col = 0; col < columns; ++col) {
    const Lines c = column(s, col);
    out.insert(out.end(), c.begin(), c.end());
  }
  return out;
}

// Collects each run of decimal digits as an int; a minus sign is not part of the match, so "3-2=1"
// gives 3, 2 and 1.
std::vector<int> numbers_in(const std::string& line) {
  std::vector<int> out;
  static const std::regex kNumber("[0-9]+");
  for (auto it = std::sregex_iterator(line.begin(), line.end(), kNumber);
       it != std::sregex_iterator(); ++it) {
    out.push_back(std::stoi(it->str()));
  }
  return out;
}

// A question counts as plain when it ends in "=", has no "(   )" blank and no double space, which
// is where an operator is left out.
bool is_plain(const std::string& q) {
  return q.ends_with("=") && q.find("(   )") == std::string::npos &&
         q.find("  ") == std::string::npos;
}

class MixedSheetTest : public testing::Test {
 protected:
  // Gives both in-10 addition and subtraction ranges a valid value, so entries of those kinds pass
  // the range check unless a test overrides the value.
  MixedSheetTest() {
    options.ranges["number_a_in10_jia"] = "10";
    options.ranges["number_a_in10_jian"] = "10";
  }

  // Every build shares the fixture's Random, so a second build in the same test draws different
  // numbers from the first.
  MixedWorkbook build(const Lines& list) {
    return build_mixed_workbook(list, options, random, files);
  }

  // True only when both exchange files are absent, which is what a finished or refused run must
  // leave.
  bool files_gone() const {
    return !QFile::exists(files.question_path()) && !QFile::exists(files.answer_path());
  }

  xingya::test::TempOutputDir out;
  ExchangeFiles files{out.path()};
  // A fixed seed makes each test's draws repeat from run to run.
  problems::Random random{20210517};
  Options options;
};

TEST_F(MixedSheetTest, EntriesStandInListOrderBlocksOnFourColumns) {
  options.answers = true;
  options.fifty = true;  // never trims a mixed sheet
  // Three entries of 20 problems each give the 60 that the file name reports.
  const MixedWorkbook built = build({"super_in10_jia_4", "super_in10_jia_3", "super_in10_jia_1"});
  ASSERT_TRUE(built.ok()) << built.error;
  EXPECT_EQ(built.file_name, "超级出题（60题）");
  // The answer sheet comes before its question sheet, and the default "Sheet1" stays last.
  EXPECT_EQ(built.workbook.sheet_names(), (Lines{"口算1_答案", "口算1", "Sheet1"}));

  const sheet::Sheet& q = built.workbook.sheet("口算1");
  // 60 problems on four columns are 15 a column.
  for (int col = 0; col < 4; ++col) EXPECT_EQ(column(q, col).size(), 15u) << col;
  EXPECT_EQ(q.value({0, 0}), "超级出题");
  const Lines questions = problems_of(q, 4);
  ASSERT_EQ(questions.size(), 60u);
  for (int i = 0; i < 60; ++i) {
    const std::string& line = questions[i];
    SCOPED_TRACE(line);
    // Entries stand in list order, so indices 0–19 come from the "_4" entry, 20–39 from "_3" and
    // 40–59 from "_1".
    if (i < 20) {
      // The plain question's trailing blank is gone.
      EXPECT_TRUE(is_plain(line));
      EXPECT_TRUE(line.ends_with(" ="));
    } else if (i < 40) {
      EXPECT_NE(line.find("  "), std::string::npos);  // an operator left out
      EXPECT_EQ(line.find('+'), std::string::npos);
    } else {
      EXPECT_NE(line.find("(   )"), std::string::npos);
    }
  }

  const sheet::Sheet& a = built.workbook.sheet("口算1_答案");
  // The answer sheet shows "答 案" at row 1 of the first column, where the question sheet has its
  // header.
  EXPECT_EQ(a.value({1, 0}), "答 案");
  EXPECT_EQ(problems_of(a, 4).size(), 60u);
  EXPECT_TRUE(files_gone());
}

TEST_F(MixedSheetTest, ThirtyProblemsSplitSevenSevenSevenNine) {
  options.per_type_count = 30;
  const MixedWorkbook built = build({"super_in10_lianjia_4"});
  ASSERT_TRUE(built.ok()) << built.error;
  const sheet::Sheet& q = built.workbook.sheet("口算1");
  std::vector<std::size_t> sizes;
  for (int col = 0; col < 4; ++col) sizes.push_back(column(q, col).size());
  // Thirty problems on four columns: the first three columns take 30/4 = 7 each, and the last
  // takes the remaining 30 − 21 = 9.
  EXPECT_EQ(sizes, (std::vector<std::size_t>{7, 7, 7, 9}));
  EXPECT_EQ(built.file_name, "超级出题（30题）");
}

TEST_F(MixedSheetTest, VerticalConversionSheetUsesItsOwnMeasures) {
  options.per_type_count = 5;
  options.shushi = true;
  options.answers = true;
  options.layout.shushizhuanhuan_column_width = "17";
  options.layout.shushizhuanhuan_row_height_timu = "100";
  options.layout.shushizhuanhuan_row_height_title = "20";
  const MixedWorkbook built = build({"super_in10_lianjia_4"});
  ASSERT_TRUE(built.ok()) << built.error;
  EXPECT_EQ(built.workbook.sheet_names(), (Lines{"口算1_答案", "口算1", "Sheet1"}));

  const sheet::Sheet& q = built.workbook.sheet("口算1");
  // Each of the five problems takes a column of its own, with one cell in row 2, drawn at the
  // width set in the layout options.
  for (int col = 0; col < 5; ++col) {
    SCOPED_TRACE(col);
    EXPECT_EQ(column(q, col).size(), 1u);
    EXPECT_DOUBLE_EQ(q.column_width(col), 17);
    const sheet::Cell* cell = q.cell({2, col});
    EXPECT_EQ(cell->style.vertical, sheet::VAlign::Top);
    EXPECT_EQ(cell->style.borders.left, sheet::BorderStyle::Hair);
    EXPECT_EQ(cell->style.borders.bottom, sheet::BorderStyle::Hair);
  }
  // Rows 0 and 1 take the title height (20) and row 2 the problem height (100); the strings in the
  // layout options are read as numbers.
  EXPECT_DOUBLE_EQ(q.row_height(0), 20);
  EXPECT_DOUBLE_EQ(q.row_height(1), 20);
  EXPECT_DOUBLE_EQ(q.row_height(2), 100);
  EXPECT_TRUE(q.merges().empty());
  // With five columns the title sits in the middle column (2), and the cell to its left stays
  // empty.
  EXPECT_EQ(q.value({0, 2}), "超级出题");
  EXPECT_DOUBLE_EQ(q.cell({0, 2})->style.font_size, 12);
  EXPECT_EQ(q.cell({0, 2})->style.horizontal, sheet::HAlign::Center);
  EXPECT_EQ(q.value({0, 0}), "");
  const Lines header{"班级", "姓名", "时间", "得分"};
  for (int col = 0; col < 4; ++col) {
    EXPECT_EQ(q.value({1, col}), header[col]);
    EXPECT_EQ(q.cell({1, col})->style.horizontal, sheet::HAlign::Right);
    EXPECT_EQ(q.cell({1, col})->style.borders.top, sheet::BorderStyle::None);
  }

  const sheet::Sheet& a = built.workbook.sheet("口算1_答案");
  EXPECT_EQ(a.value({0, 2}), "超级出题");
  EXPECT_EQ(a.value({1, 2}), "答 案");
  EXPECT_EQ(a.cell({1, 2})->style.horizontal, sheet::HAlign::Center);
  EXPECT_EQ(a.value({1, 0}), "");
  EXPECT_DOUBLE_EQ(a.row_height(2), 100);
  EXPECT_DOUBLE_EQ(a.row_height(1), 20);
  for (int col = 0; col < 5; ++col) {
    // An answer cell is its question's text, a space, then the answer, so a prefix match ties each
    // answer to its question.
    EXPECT_TRUE(a.value({2, col}).starts_with(q.value({2, col}) + " ")) << col;
  }
}

TEST_F(MixedSheetTest, ShuffleKeepsEveryAnswerInItsQuestionsCell) {
  options.daluan = true;
  options.answers = true;
  // Runs once without and once with the vertical conversion, because the shuffle has to hold for
  // both layouts.
  for (bool shushi : {false, true}) {
    SCOPED_TRACE(shushi);
    options.shushi = shushi;
    const MixedWorkbook built =
        build({"super_in10_jia_4", "super_in10_jian_4", "super_in10_lianjia_4"});
    ASSERT_TRUE(built.ok()) << built.error;
    const sheet::Sheet& q = built.workbook.sheet("口算1");
    const sheet::Sheet& a = built.workbook.sheet("口算1_答案");
    int cells = 0;
    for (const auto& [ref, cell] : q.cells()) {
      // Rows 0 and 1 are the title and the header; each cell below them is a question.
      if (ref.row < 2) continue;
      ++cells;
      EXPECT_TRUE(a.value(ref).starts_with(cell.value + " "))
          << cell.value << " | " << a.value(ref);
    }
    // Three entries of 20 problems each.
    EXPECT_EQ(cells, 60);
    // Shuffled together: the first column is not one entry's block any more.
    const Lines first = column(q, 0);
    const auto subtractions = std::count_if(first.begin(), first.end(), [](const std::string& l) {
      return l.find('-') != std::string::npos;
    });
    // Some, but not all, subtractions in column 0 show that problems from different entries were
    // mixed into it.
    EXPECT_GT(subtractions, 0);
    EXPECT_LT(subtractions, static_cast<long>(first.size()));
  }
}

TEST_F(MixedSheetTest, EverySheetIsDrawnAnew) {
  options.pages = 2;
  const MixedWorkbook built = build({"super_in10_jia_4"});
  ASSERT_TRUE(built.ok()) << built.error;
  // Each new page is put in front, so the newest sheet comes first.
  EXPECT_EQ(built.workbook.sheet_names(), (Lines{"口算2", "口算1", "Sheet1"}));
  const Lines one = problems_of(built.workbook.sheet("口算1"), 4);
  const Lines two = problems_of(built.workbook.sheet("口算2"), 4);
  EXPECT_EQ(one.size(), 20u);
  EXPECT_EQ(two.size(), 20u);
  // Pages drawn one after another from the shared Random differ.
  EXPECT_NE(one, two);
}

TEST_F(MixedSheetTest, StaleExchangeLinesNeverReachASheet) {
  // Puts a line in the exchange files before the run; the build must start from empty files and
  // must not copy it onto the sheet.
  ASSERT_TRUE(files.append({{"STALE", "STALE"}}));
  const MixedWorkbook built = build({"super_in10_jia_4"});
  ASSERT_TRUE(built.ok()) << built.error;
  const Lines questions = problems_of(built.workbook.sheet("口算1"), 4);
  EXPECT_EQ(questions.size(), 20u);
  EXPECT_EQ(std::count(questions.begin(), questions.end(), "STALE"), 0);
  EXPECT_TRUE(files_gone());
}

// Makes a folder whose files can be written but not deleted, for the lifetime of the object:
// append-only where the file system allows it (root writes into a read-only folder all the
// same), else read-only. ok() is false when neither holds.
class UndeletableFolder {
 public:
  explicit UndeletableFolder(const QString& path) : path_(path.toStdString()) {
    // The flags are read first and OR-ed with the append flag, so any flags already set on the
    // folder are kept.
    const int fd = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int flags = 0;
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags |= FS_APPEND_FL;
      // Setting the append flag can fail, for lack of privilege or on a file system that has no
      // such flag; in that case the folder falls back to read-only.
      append_only_ = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    if (fd >= 0) ::close(fd);
    if (!append_only_) ::chmod(path_.c_str(), 0555);
  }
  // Undoes whichever method the constructor used: clears only the append bit, then restores mode
  // 0755 in both cases so the temporary folder can be removed.
  ~UndeletableFolder() {
    if (append_only_) {
      const int fd = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      int flags = 0;
      if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags &= ~FS_APPEND_FL;
        ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
      }
      if (fd >= 0) ::close(fd);
    }
    ::chmod(path_.c_str(), 0755);
  }

  // Whether a file in it really cannot be deleted (`probe` is an existing file in it).
  bool ok(const QString& probe) const { return !QFile::remove(probe) && QFile::exists(probe); }

 private:
  // Kept as a std::string for the POSIX calls, which take a C string.
  std::string path_;
  // Records whether the append flag took hold, so the destructor knows whether to clear it.
  bool append_only_ = false;
};

// Exchange files that cannot be deleted would hand their lines to every later sheet (3 sheets of
// 5 problems would hold 5, 10 and 15, plus any stale lines): the run is refused instead.
TEST_F(MixedSheetTest, ExchangeFilesThatCannotBeDeletedRefuseTheRun) {
  options.pages = 3;
  options.per_type_count = 5;
  for (const bool stale : {true, false}) {
    SCOPED_TRACE(stale ? "stale lines" : "no stale lines");
    // Each pass uses a folder of its own, so the first pass's undeletable files cannot affect the
    // second.
    const QString folder = out.file(stale ? "stale" : "fresh");
    ASSERT_TRUE(QDir().mkpath(folder));
    const ExchangeFiles undeletable(folder);
    const QString probe = folder + "/probe";
    // The probe and any stale lines are written before the guard, because a read-only folder
    // accepts no new files.
    ASSERT_TRUE(QFile(probe).open(QIODevice::WriteOnly));
    if (stale) {
      ASSERT_TRUE(undeletable.append({{"STALE 1", "STALE 1"}, {"STALE 2", "STALE 2"}}));
    }
    const UndeletableFolder guard(folder);
    // ok() tries a real delete; if the delete succeeds, nothing here can stop deletion, and
    // GTEST_SKIP ends the whole test body, including the remaining pass.
    if (!guard.ok(probe)) {
      GTEST_SKIP() << "no folder here keeps its files from being deleted";
    }

    const MixedWorkbook built =
        build_mixed_workbook({"super_in10_jia_4"}, options, random, undeletable);
    EXPECT_EQ(built.error, kExchangeWriteError);
    // Only the default sheet is left: no page was added.
    EXPECT_EQ(built.workbook.sheet_names(), Lines{"Sheet1"});
  }
}

TEST_F(MixedSheetTest, EveryRangeIsCheckedBeforeAnythingIsDrawn) {
  // Bad values: empty, not a number, and out of range.
  for (const std::string bad : {"", "abc", "10000"}) {
    SCOPED_TRACE(bad);
    // A stale line goes in each pass; files_gone() then shows that a refused run removes the
    // exchange files too.
    ASSERT_TRUE(files.append({{"STALE", "STALE"}}));
    options.ranges["number_a_in10_jian"] = bad;
    // The bad entry is listed last: the first one must not have drawn.
    const MixedWorkbook built = build({"super_in10_jia_4", "super_in10_jian_4"});
    // The error is prefixed with the name of the offending entry in quotes.
    EXPECT_EQ(built.error, "“10以内-减法”：" + std::string(problems::kInputError));
    EXPECT_EQ(built.workbook.sheet_names(), (Lines{"Sheet1"}));
    EXPECT_TRUE(files_gone());
  }
}

TEST_F(MixedSheetTest, ABadLayoutMeasureRefusesTheRun) {
  options.shushi = true;
  // A non-numeric layout measure refuses the run only when the vertical conversion that uses it is
  // on.
  options.layout.shushizhuanhuan_row_height_timu = "高";
  const MixedWorkbook built = build({"super_in10_jia_4"});
  EXPECT_FALSE(built.ok());
  EXPECT_EQ(built.workbook.sheet_names(), (Lines{"Sheet1"}));
  EXPECT_TRUE(files_gone());
}

TEST_F(MixedSheetTest, TheRangeValueOfTheRunApplies) {
  options.ranges["number_a_in10_jia"] = "3";
  options.answers = true;
  const MixedWorkbook built = build({"super_in10_jia_4", "super_in10_jia_2"});
  ASSERT_TRUE(built.ok()) << built.error;
  for (const std::string& line : problems_of(built.workbook.sheet("口算1_答案"), 4)) {
    // Answer lines contain both the operands and the result, so every number in them is checked
    // against the range of 3.
    for (int n : numbers_in(line)) EXPECT_LE(n, 3) << line;
  }
}

TEST_F(MixedSheetTest, RunSavesTheWorkbookUnderASafeNameInTheOutputFolder) {
  // The folder lives for the whole loop, so every case can place its picture.
  xingya::test::TempAssetDir assets;  // the placeholder picture
  // Expected names: an empty title leaves only the count, '/' becomes '_', and a leading '.' gets
  // a '_' in front, so "../上/周" turns into "_.._上_周".
  const std::pair<std::string, QString> cases[] = {
      {"超级出题", "超级出题（20题）"},
      {"", "（20题）"},
      {"../上/周", "_.._上_周（20题）"},
      {".", "_.（20题）"},
  };
  for (const auto& [title, file] : cases) {
    SCOPED_TRACE(title);
    options.mixed_title = title;
    test::FakeHost host;
    ASSERT_TRUE(run_mixed_sheets({"super_in10_jia_4"}, options, random, host, files))
        << host.errors.join("|").toStdString();
    const QString path = out.path() + '/' + file;
    EXPECT_TRUE(QFile::exists(path + ".xlsx"));
    // The print target is the saved path without ".xlsx".
    EXPECT_EQ(host.print_target, path);
    EXPECT_EQ(host.status, QStringList{saved_status_line(path)});
    const sheet::Workbook saved = sheet::Workbook::open(to_fs_path(path));
    // The saved workbook holds only the drawn page; the default "Sheet1" is not in it.
    EXPECT_EQ(saved.sheet_names(), (Lines{"口算1"}));
    EXPECT_EQ(saved.sheet(0).value({0, 0}), title);  // the cell keeps the text as typed
  }
  // One file for each case, hidden ones included, means no temporary or exchange file was left
  // behind.
  EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).size(), std::size(cases));
}

TEST_F(MixedSheetTest, ARefusedRunShowsTheErrorAndWritesNothing) {
  options.ranges["number_a_in10_jia"] = "x";
  test::FakeHost host;
  EXPECT_FALSE(run_mixed_sheets({"super_in10_jia_4"}, options, random, host, files));
  EXPECT_EQ(host.errors, QStringList{QStringLiteral("“10以内-加法”：输入错误，请重新输入！")});
  EXPECT_TRUE(host.print_target.isEmpty());
  EXPECT_TRUE(host.status.isEmpty());
  // No workbook and no exchange file is left after a refused run.
  EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).isEmpty());
}

// The file is named after the count of the last sheet, known only once it is drawn: a title
// that leaves no room for the count every entry makes together is refused before drawing, with
// the save's own words; one byte shorter, the run saves.
TEST_F(MixedSheetTest, ATitleTooLongForTheFileNameIsRefusedBeforeDrawing) {
  xingya::test::TempAssetDir assets;
  const Lines list = {"super_in10_jia_4", "super_in10_jian_4"};
  options.per_type_count = 20;
  // Names are limited to 255 bytes: "（40题）.xlsx" is 16 bytes in UTF-8 (3 per full-width
  // character), so room is 239. The count 40 comes from two entries of 20.
  const std::size_t room = 255 - std::string("（40题）.xlsx").size();
  for (const std::size_t length : {room + 1, room}) {
    SCOPED_TRACE(length);
    options.mixed_title = std::string(length, 'x');
    ASSERT_TRUE(files.append({{"STALE", "STALE"}}));
    test::FakeHost host;
    // A copy of the generator: if both give the same next value after a refused run, the run drew
    // nothing from it.
    problems::Random before = random;
    const bool saved = run_mixed_sheets(list, options, random, host, files);
    EXPECT_EQ(saved, length == room);
    if (saved) continue;
    EXPECT_EQ(random.uniform(0, 1'000'000), before.uniform(0, 1'000'000)) << "nothing was drawn";
    EXPECT_EQ(host.errors, QStringList{file_name_length_error(
                               QString::fromStdString(mixed_file_name(options.mixed_title, 40)))});
    EXPECT_TRUE(host.errors.value(0).endsWith(QStringLiteral("文件名太长")));
    EXPECT_TRUE(files_gone());
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).isEmpty());
  }
}

void expect_same_workbook(const sheet::Workbook& want, const sheet::Workbook& got) {
  // ASSERT stops the comparison when the sheet lists differ, so the loop below only indexes sheets
  // that exist in both workbooks.
  ASSERT_EQ(want.sheet_names(), got.sheet_names());
  EXPECT_EQ(want.active_index(), got.active_index());
  for (std::size_t i = 0; i < want.sheet_count(); ++i) {
    const sheet::Sheet& w = want.sheet(i);
    const sheet::Sheet& g = got.sheet(i);
    SCOPED_TRACE(w.name());
    EXPECT_TRUE(w.cells() == g.cells());
    EXPECT_EQ(w.column_widths(), g.column_widths());
    EXPECT_EQ(w.row_heights(), g.row_heights());
    EXPECT_EQ(w.merges(), g.merges());
    EXPECT_TRUE(w.page_setup() == g.page_setup());
    EXPECT_EQ(w.default_column_width(), g.default_column_width());
    EXPECT_EQ(w.default_row_height(), g.default_row_height());
  }
}

// The run writes each sheet to the file as it is drawn; the file must read back as the workbook
// the whole run would have built in memory and saved, from the same seed.
TEST_F(MixedSheetTest, TheStreamedWorkbookReadsBackAsTheOneBuiltInMemory) {
  struct Case {
    const char* what;
    Lines list;
    std::function<void(Options&)> change;
  };
  const Case cases[] = {
      {"four columns, answers, two pages",
       {"super_in10_jia_4", "super_in10_jia_3", "super_in10_jia_1"},
       [](Options& o) {
         o.answers = true;
         o.pages = 2;
         o.font_size = "字号：中号";
       }},
      {"竖式转换, answers, 打乱, three pages",
       {"super_in10_jia_4", "super_in10_lianjia_4"},
       [](Options& o) {
         o.shushi = true;
         o.answers = true;
         o.daluan = true;
         o.pages = 3;
         o.font_size = "字号：大号";
       }},
      {"no answers, no borders, thirty a type",
       {"super_in10_lianjia_4"},
       [](Options& o) {
         o.borders = false;
         o.per_type_count = 30;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Options o = options;
    o.print_preview = true;  // keeps the placeholder picture out of this test
    c.change(o);
    // Two generators with the same seed let the in-memory build and the streamed save draw
    // identical problems.
    problems::Random in_memory(7);
    MixedWorkbook built = build_mixed_workbook(c.list, o, in_memory, files);
    ASSERT_TRUE(built.ok()) << built.error;
    // Removes the default sheet and makes the last sheet active, which puts the in-memory workbook
    // in the state of the streamed file.
    built.workbook.delete_sheet("sheet1");
    built.workbook.select_sheet(built.workbook.last_sheet().name());
    built.workbook.save(to_fs_path(out.file("in_memory")));

    problems::Random streamed(7);
    const MixedSave saved = save_mixed_workbook(c.list, o, streamed, files);
    ASSERT_TRUE(saved.saved.ok()) << saved.saved.error.toStdString();
    EXPECT_EQ(saved.saved.path, output_path(QString::fromStdString(built.file_name)));
    expect_same_workbook(sheet::Workbook::open(to_fs_path(out.file("in_memory"))),
                         sheet::Workbook::open(to_fs_path(saved.saved.path)));
    EXPECT_TRUE(files_gone());
  }
}

// A stop asked while the run draws, or once every sheet is drawn while the file is assembled,
// leaves the output folder as it was: no workbook, no temporary, no exchange file, no path.
TEST_F(MixedSheetTest, AStoppedRunLeavesNothingBehind) {
  xingya::test::TempAssetDir assets;  // the placeholder picture: nothing is drawn before the save
  options.pages = 3;
  options.answers = true;
  // The stop comes mid-run (after page 2) or after the last page, while the file is being
  // assembled.
  for (const int stop_after : {2, options.pages}) {
    SCOPED_TRACE(stop_after);
    problems::Progress progress;
    // The hook is global: it requests the stop once the given page has been drawn, and is cleared
    // after the save so other tests are unaffected.
    set_page_drawn_hook([&](int page) {
      if (page == stop_after) progress.request_stop();
    });
    const MixedSave saved = save_mixed_workbook({"super_in10_jia_4", "super_in10_jian_4"}, options,
                                                random, files, &progress);
    set_page_drawn_hook(nullptr);
    EXPECT_TRUE(saved.stopped);
    // Progress counts pages drawn, so it stops at the page where the stop was asked.
    EXPECT_EQ(progress.done(), stop_after);
    EXPECT_TRUE(saved.saved.path.isEmpty());
    EXPECT_TRUE(saved.saved.error.isEmpty()) << saved.saved.error.toStdString();
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).isEmpty())
        << QDir(out.path()).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
  }
}

// A disk that fills while the run writes: whichever write of the run fails first, the run says
// the file could not be saved and the older workbook of that name stays as it was; or, with
// room enough, the whole workbook is saved.
TEST_F(MixedSheetTest, ARunThatRunsOutOfRoomSaysSoAndKeepsTheOlderWorkbook) {
  options.pages = 3;
  options.per_type_count = 100;
  options.answers = true;
  options.print_preview = true;
  const Lines list = {"super_in10_jia_4", "super_in10_jian_4"};
  // Two entries of 100 problems make the count 200 that names the file.
  const QString target =
      output_path(QString::fromStdString(mixed_file_name(options.mixed_title, 200)));
  const std::filesystem::path file = sheet::workbook_file(to_fs_path(target));
  problems::Random seeded(3);
  // A first, unlimited save measures the full file; three times its size leaves enough room for a
  // run to succeed under the largest limits tried.
  ASSERT_TRUE(save_mixed_workbook(list, options, seeded, files).saved.ok());
  const std::uintmax_t room = std::filesystem::file_size(file) * 3;
  // An empty workbook is written under the target name as the older file; every failed run must
  // leave it unchanged.
  sheet::Workbook older = new_workbook();
  sheet::write_xlsx(older, file);
  const auto folder = [&] { return QDir(out.path()).entryList(QDir::Files | QDir::Hidden); };
  bool saved_once = false;
  // About 24 limits from 0 up to the room; the +1 keeps the step above zero when the room is under
  // 23 bytes.
  for (std::uintmax_t limit = 0; limit < room; limit += room / 23 + 1) {
    SCOPED_TRACE(limit);
    MixedSave run;
    {
      // The limit lasts only for the save, so the checks and rewrites below are not cut short.
      test::FileSizeLimit cut(limit);
      run = save_mixed_workbook(list, options, random, files);
    }
    EXPECT_FALSE(run.stopped);
    // Whether the run succeeded or failed, the folder holds only the target workbook: no temporary
    // and no exchange file.
    EXPECT_EQ(folder().join(QLatin1Char(' ')).toStdString(),
              (QFileInfo(target).fileName() + QStringLiteral(".xlsx")).toStdString());
    if (run.saved.ok()) {
      saved_once = true;
      EXPECT_EQ(run.saved.path, target);
      // Three pages, each with a question sheet and an answer sheet.
      EXPECT_EQ(sheet::Workbook::open(file).sheet_count(), 6u);
      // Puts the older workbook back, so the next limit starts from the same file.
      sheet::write_xlsx(older, file);
      continue;
    }
    // While the pages are drawn the file has no name yet: a failure names the folder.
    const QString error = run.saved.error;
    if (error != QString::fromUtf8(kExchangeWriteError)) {
      EXPECT_TRUE(error.startsWith(save_failed_text(QStringLiteral("无法写入文件夹“") + out.path() +
                                                    QStringLiteral("”："))) ||
                  error.startsWith(save_failed_text(QStringLiteral("无法保存文件“") + target +
                                                    QStringLiteral(".xlsx”："))))
          << error.toStdString();
    }
    EXPECT_TRUE(run.saved.error.startsWith(QStringLiteral("文件保存失败：")) ||
                run.saved.error == QString::fromUtf8(kExchangeWriteError))
        << run.saved.error.toStdString();
    // A failed run leaves the older workbook with its own sheets.
    EXPECT_EQ(sheet::Workbook::open(file).sheet_names(), older.sheet_names());
  }
  EXPECT_TRUE(saved_once);
}

TEST_F(MixedSheetTest, ARunOfNoPagesIsRefused) {
  options.pages = 0;
  // With no pages there is nothing to save, and the run must not leave even an empty workbook in
  // the folder.
  const MixedSave run = save_mixed_workbook({"super_in10_jia_4"}, options, random, files);
  EXPECT_FALSE(run.saved.ok());
  EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

}  // namespace
}  // namespace xingya::worksheet
