#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <tuple>

#include "../support/file_size_limit.h"
#include "spreadsheet/error.h"
#include "spreadsheet/workbook.h"
#include "spreadsheet/xlsx_reader.h"
#include "spreadsheet/xlsx_writer.h"

namespace xingya::sheet {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// A fresh folder inside the test output folder, removed afterwards.
class XlsxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* out = std::getenv("XINGYA_OUTPUT_DIR");
    fs::path base = out ? fs::path(out) : fs::temp_directory_path();
    dir_ = base / ("sheet-" + std::to_string(std::random_device()()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
};

// Two pages in writer order, with the formats the writers use and a template-like extra.
Workbook sample() {
  Workbook wb;
  for (int page = 1; page <= 2; ++page) {
    std::string name = "口算" + std::to_string(page);
    Sheet& s = wb.add_sheet(page == 1 ? name : name + "_答案");
    s.set_column_width("A:D", "21.4");
    s.write_down({2, 0}, {"   8 + 5 = ", "12\n- 3", "13 - (   ) = 4  "});
    s.write_down({2, 1}, {"1", "2"});
    s.set_font_size(*s.used_range(), 22);
    s.set_borders(*s.used_range());
    s.set_shrink_to_fit("A3", true);
    s.merge("A1:D1");
    s.set_value({0, 0}, "10以内加法");
    s.set_font_size("A1", 12);
    s.set_horizontal_alignment("A1", HAlign::Center);
    s.write_across({1, 0}, {"班级", "姓名", "时间", "得分"});
    s.set_horizontal_alignment("A2:D2", HAlign::Right);
    s.set_vertical_alignment("A3:B4", VAlign::Top);
    s.set_row_height(*s.used_range(), "24.8");
    s.set_row_height("A9", "15");
  }
  Sheet& first = wb.sheet("口算1");
  first.set_column_width("E1", "16.8");
  first.set_column_width("F1", "43");
  first.set_column_width("G1", "16");
  first.set_bold("A1", true);
  first.set_border("E5", BorderEdge::Left, BorderStyle::Thin);
  first.set_value({5, 0}, "再加：10+□=□");
  first.set_font_name("A6", "Cambria");
  first.set_font_name("B6", "Noto Sans Mono CJK SC", true);
  first.set_font_color("A6", 0x1F6F3F);
  PageSetup setup;
  setup.margins = {0.5, 0.5, 0.25, 1};
  setup.center_horizontally = true;
  setup.fit_to_page = true;
  setup.fit_height = 0;
  setup.print_area = Range("A1:D27");
  first.set_page_setup(setup);
  wb.delete_sheet("Sheet1");
  wb.select_sheet("口算1");
  return wb;
}

// Stored widths are whole pixels: a width comes back within half a pixel (1/14 character).
void expect_same_width(double got, double want) { EXPECT_NEAR(got, want, 0.5 / 7) << want; }

TEST_F(XlsxTest, RoundTripKeepsWhatTheRendererAndWritersUse) {
  Workbook wb = sample();
  wb.save(dir_ / "10以内加法100题");
  EXPECT_THAT(files(), ElementsAre("10以内加法100题.xlsx"));

  Workbook back = Workbook::open(dir_ / "10以内加法100题");
  ASSERT_THAT(back.sheet_names(), ElementsAre("口算2_答案", "口算1"));
  EXPECT_EQ(back.active_sheet().name(), "口算1");
  for (std::size_t i = 0; i < wb.sheet_count(); ++i) {
    const Sheet& want = wb.sheet(i);
    const Sheet& got = back.sheet(i);
    EXPECT_EQ(got.cells(), want.cells()) << want.name();
    EXPECT_EQ(got.merges(), want.merges());
    EXPECT_EQ(got.page_setup(), want.page_setup()) << want.name();
    EXPECT_EQ(got.row_heights(), want.row_heights());
    EXPECT_EQ(got.default_row_height(), kDefaultRowHeight);
    EXPECT_EQ(got.used_range(), want.used_range());
    ASSERT_EQ(got.column_widths().size(), want.column_widths().size());
    for (const auto& [col, width] : want.column_widths()) {
      expect_same_width(got.column_width(col), width);
    }
  }
  const Sheet& p1 = back.sheet("口算1");
  EXPECT_EQ(p1.value({3, 0}), "12\n- 3");
  EXPECT_TRUE(p1.cell({3, 0})->style.wrap);
  EXPECT_TRUE(p1.cell({2, 0})->style.shrink_to_fit);
  EXPECT_EQ(p1.value({4, 0}), "13 - (   ) = 4  ");
  EXPECT_EQ(p1.cell({2, 0})->style.borders.left, BorderStyle::Hair);
  ASSERT_NE(p1.cell({4, 4}), nullptr);
  EXPECT_EQ(p1.cell({4, 4})->style.borders.left, BorderStyle::Thin);
}

// Sheets given to a stream one at a time, in any order, read back as the workbook saved whole.
TEST_F(XlsxTest, AStreamedWorkbookReadsBackAsTheSavedOne) {
  const Workbook wb = sample();
  wb.save(dir_ / "whole");
  {
    XlsxStream stream(dir_, wb.sheet_names(), wb.active_index());
    stream.write(wb.sheet(1));
    stream.write(wb.sheet(0));
    EXPECT_THROW(stream.write(wb.sheet(0)), Error) << "each sheet once";
    stream.commit(workbook_file(dir_ / "streamed"));
  }
  EXPECT_THAT(files(), ElementsAre("streamed.xlsx", "whole.xlsx"));
  const Workbook whole = Workbook::open(dir_ / "whole");
  const Workbook streamed = Workbook::open(dir_ / "streamed");
  ASSERT_EQ(streamed.sheet_names(), whole.sheet_names());
  EXPECT_EQ(streamed.active_index(), whole.active_index());
  for (std::size_t i = 0; i < whole.sheet_count(); ++i) {
    const Sheet& want = whole.sheet(i);
    const Sheet& got = streamed.sheet(i);
    EXPECT_EQ(got.cells(), want.cells()) << want.name();
    EXPECT_EQ(got.merges(), want.merges());
    EXPECT_EQ(got.page_setup(), want.page_setup());
    EXPECT_EQ(got.row_heights(), want.row_heights());
    EXPECT_EQ(got.column_widths(), want.column_widths());
  }
}

std::size_t open_descriptors() {
  return static_cast<std::size_t>(
      std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

// A run that stops drops its stream, before or after the file was assembled: nothing stays in
// the folder and no file stays open.
TEST_F(XlsxTest, AStreamDroppedWithoutCommitLeavesNothing) {
  const Workbook wb = sample();
  const std::size_t descriptors = open_descriptors();
  for (const bool closed : {false, true}) {
    SCOPED_TRACE(closed);
    XlsxStream stream(dir_, wb.sheet_names(), wb.active_index());
    stream.write(wb.sheet(0));
    if (closed) stream.close(dir_ / "book.xlsx");
  }
  EXPECT_THAT(files(), ElementsAre());
  EXPECT_EQ(open_descriptors(), descriptors);
}

// Printing goes through a long workbook one sheet at a time; each sheet reads as it does in the
// whole workbook, its print area included.
TEST_F(XlsxTest, SheetsReadOneAtATimeAreTheSheetsOfTheWholeWorkbook) {
  sample().save(dir_ / "book");
  const Workbook whole = Workbook::open(dir_ / "book");
  XlsxSheetReader reader(dir_ / "book");
  ASSERT_EQ(reader.sheet_count(), whole.sheet_count());
  for (std::size_t i = 0; i < whole.sheet_count(); ++i) {
    const Workbook one = reader.read_sheet(i);
    ASSERT_EQ(one.sheet_count(), 1u);
    const Sheet& got = one.sheet(0);
    const Sheet& want = whole.sheet(i);
    EXPECT_EQ(got.name(), want.name());
    EXPECT_EQ(got.cells(), want.cells());
    EXPECT_EQ(got.merges(), want.merges());
    EXPECT_EQ(got.page_setup(), want.page_setup());
    EXPECT_EQ(got.row_heights(), want.row_heights());
  }
  EXPECT_TRUE(reader.read_sheet(1).sheet(0).page_setup().print_area.has_value());
  EXPECT_THROW(XlsxSheetReader(dir_ / "missing"), Error);
}

// A template's sheet copied once per page prints as the template does.
TEST_F(XlsxTest, CopiesOfAnOpenedSheetKeepItsPageSetupAndColours) {
  Workbook wb;
  Sheet& tpl = wb.sheet(0);
  tpl.set_value({3, 0}, "凑十：□+□=10");
  tpl.set_font_color("A4", 0x505050);
  PageSetup setup;
  setup.margins = {0.5, 0.5, 0.5, 0.5};
  setup.center_horizontally = true;
  setup.center_vertically = true;
  tpl.set_page_setup(setup);
  wb.save(dir_ / "template");

  Workbook opened = Workbook::open(dir_ / "template");
  opened.copy_sheet("Sheet1", "Sheet1");
  opened.copy_sheet("Sheet1", "Sheet1");
  opened.delete_sheet("Sheet1");
  opened.save(dir_ / "pages");
  const Workbook back = Workbook::open(dir_ / "pages");
  ASSERT_THAT(back.sheet_names(), ElementsAre("Sheet1 (2)", "Sheet1 (3)"));
  for (std::size_t i = 0; i < back.sheet_count(); ++i) {
    EXPECT_EQ(back.sheet(i).page_setup(), setup);
    EXPECT_EQ(back.sheet(i).cell({3, 0})->style.font_color, 0x505050u);
  }
}

TEST(PageSetup, RefusesWhatNoPageCanHold) {
  Workbook wb;
  Sheet& s = wb.sheet(0);
  PageSetup margins;
  margins.margins.left = -0.1;
  PageSetup pages;
  pages.fit_height = -1;
  PageSetup columns;
  columns.print_area = Range("A:D");
  for (const PageSetup& bad : {margins, pages, columns}) {
    EXPECT_THROW(s.set_page_setup(bad), Error);
    EXPECT_EQ(s.page_setup(), PageSetup());
  }
}

TEST_F(XlsxTest, DefaultWidthsComeBackAsTheSameWidths) {
  Workbook wb;
  const double widths[] = {21.4, 16, 16.8, 43, 0.5, 8.43, 255};
  for (int i = 0; i < static_cast<int>(std::size(widths)); ++i) {
    wb.sheet(0).set_column_width(Range(0, i, 0, i), widths[i]);
  }
  wb.save(dir_ / "w");
  Workbook book = Workbook::open(dir_ / "w");
  const Sheet& back = book.sheet(0);
  for (int i = 0; i < static_cast<int>(std::size(widths)); ++i) {
    expect_same_width(back.column_width(i), widths[i]);
  }
  EXPECT_EQ(back.column_width(1), 16) << "whole-pixel widths come back exactly";
  EXPECT_EQ(back.column_width(3), 43);
}

TEST_F(XlsxTest, OpenAcceptsThePathWithOrWithoutExtension) {
  sample().save(dir_ / "a.b");
  EXPECT_EQ(Workbook::open(dir_ / "a.b").sheet_count(), 2u);
  EXPECT_EQ(Workbook::open(dir_ / "a.b.xlsx").sheet_count(), 2u);
  // A title that itself ends in .xlsx is saved as name.xlsx.xlsx and found again.
  Workbook().save(dir_ / "t.xlsx");
  EXPECT_THAT(Workbook::open(dir_ / "t.xlsx").sheet_names(), ElementsAre("Sheet1"));
}

TEST_F(XlsxTest, SaveReplacesAnOlderFileAndLeavesNoTemporaryFile) {
  sample().save(dir_ / "book");
  Workbook one;
  one.rename_sheet("Sheet1", "新");
  one.save(dir_ / "book");
  EXPECT_THAT(files(), ElementsAre("book.xlsx"));
  EXPECT_THAT(Workbook::open(dir_ / "book").sheet_names(), ElementsAre("新"));
}

// A save killed half-way leaves its temporary behind, and may leave an empty one of the writing
// library's ("tmp." and ten letters or digits); the next save into the folder removes them, but
// never the temporary of a save another running process is making, nor any other file.
TEST_F(XlsxTest, TemporariesOfEndedSavesAreRemovedAndOnlyThose) {
  const pid_t ended = fork();
  ASSERT_GE(ended, 0);
  if (ended == 0) _exit(0);
  ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
  const std::string stale = ".xingya-save-" + std::to_string(ended) + "-42.tmp";
  const std::string running = ".xingya-save-" + std::to_string(getpid()) + "-42.tmp";
  for (const std::string& name :
       {stale, running, std::string(".book.xlsx.42.tmp"), std::string(".xingya-save-x-42.tmp")}) {
    std::ofstream(dir_ / name) << "x";
  }
  const auto an_hour = std::chrono::hours(1);
  const auto old = fs::file_time_type::clock::now() - an_hour;
  const std::string leftover = "tmp.Ab3dEfGh1Z";
  // name, contents, modified
  const std::tuple<std::string, std::string, fs::file_time_type> library[] = {
      {leftover, "", old},
      {"tmp.Ab3dEfGh1", "", old},
      {"tmp.Ab3dEfGh1Zx", "", old},
      {"tmp.Ab3d-fGh1Z", "", old},
      {"xtmp.Ab3dEfGh1", "", old},
      {"tmp.NotEmpty01", "x", old},
      {"tmp.MadeLater1", "", fs::file_time_type::clock::now() + an_hour},
  };
  std::vector<std::string> kept = {".book.xlsx.42.tmp", running,          ".xingya-save-x-42.tmp",
                                   "book.xlsx",         "tmp.Folder1234", "tmp.Link123456"};
  for (const auto& [name, contents, modified] : library) {
    std::ofstream(dir_ / name) << contents;
    fs::last_write_time(dir_ / name, modified);
    if (name != leftover) kept.push_back(name);
  }
  fs::create_directory(dir_ / "tmp.Folder1234");
  fs::last_write_time(dir_ / "tmp.Folder1234", old);
  fs::create_symlink("tmp.Ab3dEfGh1", dir_ / "tmp.Link123456");
  sample().save(dir_ / "book");
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(files(), kept);
}

}  // namespace

// Every fsync of this test program passes here first: a test may watch a save's syncs and fail
// them. Returns the errno the sync fails with, or 0 to let it run.
std::function<int(int fd)> fsync_hook;

}  // namespace xingya::sheet

extern "C" int fsync(int fd) {
  if (xingya::sheet::fsync_hook) {
    if (const int error = xingya::sheet::fsync_hook(fd)) {
      errno = error;
      return -1;
    }
  }
  return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace xingya::sheet {
namespace {

// The new name is on disk once the save returns: the folder is synced after the rename. A
// folder that cannot be synced fails nothing, the file being whole under its name by then.
TEST_F(XlsxTest, TheFolderIsSyncedOnceTheFileHasItsName) {
  struct stat folder {};
  ASSERT_EQ(::stat(dir_.c_str(), &folder), 0);
  for (const bool sync_fails : {false, true}) {
    SCOPED_TRACE(sync_fails);
    const fs::path file = dir_ / (sync_fails ? "refused.xlsx" : "synced.xlsx");
    std::vector<bool> named_when_synced;
    fsync_hook = [&](int fd) {
      struct stat st {};
      if (::fstat(fd, &st) != 0 || st.st_dev != folder.st_dev || st.st_ino != folder.st_ino) {
        return 0;
      }
      named_when_synced.push_back(fs::exists(file));
      return sync_fails ? EIO : 0;
    };
    std::string error;
    try {
      write_xlsx(sample(), file);
    } catch (const Error& e) {
      error = e.what();
    }
    fsync_hook = nullptr;
    EXPECT_EQ(error, "");
    EXPECT_EQ(named_when_synced, std::vector<bool>{true});
    EXPECT_EQ(Workbook::open(file).sheet_count(), 2u);
  }
}

// The temporary's name is no longer than the longest file name, whatever the title.
TEST_F(XlsxTest, EveryNameThatFitsTheFolderSaves) {
  std::string chinese;
  for (int i = 0; i < 83; ++i) chinese += "题";  // 249 bytes
  for (const std::string& title : {std::string(250, 'x'), std::string(235, 'y'), chinese}) {
    SCOPED_TRACE(title.size());
    sample().save(dir_ / title);
    EXPECT_EQ(Workbook::open(dir_ / title).sheet_count(), 2u);
  }
  EXPECT_EQ(files().size(), 3u);
}

// The common causes of a failed save are told in Chinese, not in the system's English.
TEST_F(XlsxTest, FailedSavesSayWhyInChinese) {
  struct Case {
    fs::path target;
    const char* reason;
  };
  std::vector<Case> cases = {
      {dir_ / "missing-folder" / "book", "文件夹不存在"},
      {dir_ / std::string(300, 'x'), "文件名太长"},
  };
  fs::create_directory(dir_ / "folder.xlsx");
  cases.push_back({dir_ / "folder", "已有同名的文件夹"});
  // Root writes into a read-only folder all the same.
  if (geteuid() != 0) {
    fs::create_directory(dir_ / "read-only");
    fs::permissions(dir_ / "read-only", fs::perms::owner_read | fs::perms::owner_exec);
    cases.push_back({dir_ / "read-only" / "book", "没有写入权限"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    try {
      sample().save(c.target);
      ADD_FAILURE() << "saved";
    } catch (const Error& e) {
      EXPECT_THAT(e.what(), ::testing::EndsWith(std::string("：") + c.reason));
    }
  }
}

TEST_F(XlsxTest, FailedSaveRaisesAndLeavesNothing) {
  EXPECT_THROW(sample().save(dir_ / "missing-folder" / "book"), Error);
  // A folder in the way of the target: the rename fails after the file was written.
  fs::create_directory(dir_ / "book.xlsx");
  try {
    sample().save(dir_ / "book");
    ADD_FAILURE() << "saving over a folder succeeded";
  } catch (const Error& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr("book.xlsx"));
  }
  EXPECT_THAT(files(), ElementsAre("book.xlsx"));
  EXPECT_TRUE(fs::is_directory(dir_ / "book.xlsx"));
}

// Pages of a long mixed list: their rows are the largest files of a streamed save.
Workbook long_sample() {
  Workbook wb;
  for (int page = 4; page >= 1; --page) {
    Sheet& s = wb.add_sheet("口算" + std::to_string(page));
    for (int row = 0; row < 150; ++row) {
      for (int col = 0; col < 4; ++col) {
        s.set_value({row, col}, std::to_string(row + page) + " + " + std::to_string(col) +
                                    " + 1 = " + std::to_string(row + page + col + 1));
      }
    }
    s.set_font_size(*s.used_range(), 16);
    s.set_row_height(*s.used_range(), "24.8");
  }
  wb.delete_sheet("Sheet1");
  return wb;
}

void expect_same_cells(const Workbook& got, const Workbook& want) {
  ASSERT_EQ(got.sheet_names(), want.sheet_names());
  for (std::size_t i = 0; i < want.sheet_count(); ++i) {
    EXPECT_EQ(got.sheet(i).cells(), want.sheet(i).cells()) << want.sheet(i).name();
  }
}

std::string bytes_of(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whatever write of a save fails first, in the rows, in the parts the library assembles or in
// the file itself: either the whole workbook is saved, or the save says why and the folder
// holds what it held before, no file stays open and no temporary stays behind.
TEST_F(XlsxTest, ASaveCutShortAnywhereIsReportedAndLeavesTheOlderWorkbook) {
  const Workbook wb = long_sample();
  const auto stream_save = [&](const fs::path& file) {
    XlsxStream stream(dir_, wb.sheet_names(), wb.active_index());
    for (std::size_t i = 0; i < wb.sheet_count(); ++i) stream.write(wb.sheet(i));
    stream.commit(file);
  };
  const auto whole_save = [&](const fs::path& file) { write_xlsx(wb, file); };
  const fs::path target = dir_ / "book.xlsx";
  using Save = std::function<void(const fs::path&)>;
  for (const Save& save : {Save(stream_save), Save(whole_save)}) {
    // The largest file written: the rows of a page, or the workbook itself.
    save(target);
    const std::uintmax_t largest = fs::file_size(target) + 40'000;
    write_xlsx(sample(), target);
    const std::string older = bytes_of(target);
    const std::size_t descriptors = open_descriptors();
    int saved = 0;
    int failed = 0;
    for (rlim_t limit = 0; limit < largest; limit += 509) {
      SCOPED_TRACE(limit);
      std::string error;
      {
        test::FileSizeLimit cut(limit);
        try {
          save(target);
        } catch (const Error& e) {
          error = e.what();
        }
      }
      EXPECT_THAT(files(), ElementsAre("book.xlsx"));
      EXPECT_EQ(open_descriptors(), descriptors);
      if (error.empty()) {
        ++saved;
        expect_same_cells(Workbook::open(target), wb);
        write_xlsx(sample(), target);
        continue;
      }
      ++failed;
      EXPECT_THAT(error, ::testing::HasSubstr(dir_.string()));
      // A part the library cut short without telling is found on reading the file back.
      EXPECT_THAT(error, ::testing::AnyOf(::testing::EndsWith("：文件太大"),
                                          ::testing::EndsWith("：文件未能完整写入")));
      EXPECT_EQ(bytes_of(target), older);
    }
    EXPECT_GT(failed, 0);
    EXPECT_GT(saved, 0);
  }
}

// Rewrites a part of the zip archive `file` through `change`.
void change_part(const fs::path& file, const std::string& part,
                 const std::function<void(std::string&)>& change) {
  int err = 0;
  zip_t* z = zip_open(file.c_str(), 0, &err);
  ASSERT_NE(z, nullptr);
  const zip_int64_t index = zip_name_locate(z, part.c_str(), 0);
  ASSERT_GE(index, 0) << part;
  zip_stat_t st;
  ASSERT_EQ(zip_stat_index(z, index, 0, &st), 0);
  std::string text(st.size, '\0');
  zip_file_t* f = zip_fopen_index(z, index, 0);
  ASSERT_EQ(zip_fread(f, text.data(), text.size()), static_cast<zip_int64_t>(text.size()));
  zip_fclose(f);
  change(text);
  void* copy = std::malloc(text.size());
  std::memcpy(copy, text.data(), text.size());
  ASSERT_EQ(zip_file_replace(z, index, zip_source_buffer(z, copy, text.size(), 1), 0), 0);
  ASSERT_EQ(zip_close(z), 0);
}

// Takes about 4 KB out of the middle of an assembled part, from inside one text to inside a
// later one, as a write the library lost without telling would, or writes them twice: the part
// stays well formed.
enum class Stretch { Lost, Twice };
std::function<void(const fs::path&)> spoil_stretch(const std::string& part, Stretch how) {
  return [part, how](const fs::path& file) {
    change_part(file, part, [&](std::string& text) {
      const auto inside_text = [&](std::size_t from) {
        const std::size_t at = text.find("<t>", from);
        return at == std::string::npos ? text.size() : at + 4;
      };
      const std::size_t begin = inside_text(text.size() / 3);
      const std::size_t end = inside_text(begin + 4096);
      ASSERT_LT(end, text.size()) << part << " is too short";
      if (how == Stretch::Lost) {
        text.erase(begin, end - begin);
      } else {
        text.insert(end, text.substr(begin, end - begin));
      }
    });
  };
}

// Makes the first cell of the first sheet that names a shared string name one past the end of
// the table, as a write gone wrong unseen could.
void name_a_missing_string(const fs::path& file) {
  change_part(file, "xl/worksheets/sheet1.xml", [](std::string& text) {
    const std::size_t cell = text.find("t=\"s\"><v>");
    ASSERT_NE(cell, std::string::npos);
    const std::size_t index = cell + std::string_view("t=\"s\"><v>").size();
    text.replace(index, text.find('<', index) - index, "1000000");
  });
}

// A write that fails at any step of a save, told or not, refuses the save in the user's words:
// the older workbook stays as it was, no temporary stays behind and no file stays open. Sheets
// go to a stream one by one and their rows to row files until commit assembles the workbook.
TEST_F(XlsxTest, AWriteFailingAtAnyStepRefusesTheSave) {
  const Workbook wb = long_sample();
  const fs::path target = dir_ / "book.xlsx";
  const std::string folder_failed = "无法写入文件夹“" + dir_.string() + "”：";
  const std::string file_failed = "无法保存文件“" + target.string() + "”：";
  enum class Step { Write, Commit };
  struct Case {
    const char* where;
    bool streamed;
    Step step;  // where the write fails
    std::optional<rlim_t> file_size_limit;
    std::function<void(const fs::path&)> spoil;  // done to the assembled file
    std::string error;                           // the step that fails and what it says
  };
  const Case cases[] = {
      {"a row file", true, Step::Write, 4096, nullptr, "write: " + folder_failed + "文件太大"},
      {"an assembled sheet", true, Step::Commit, std::nullopt,
       spoil_stretch("xl/worksheets/sheet1.xml", Stretch::Lost),
       "commit: " + file_failed + "文件未能完整写入"},
      {"the assembled shared strings", false, Step::Commit, std::nullopt,
       spoil_stretch("xl/sharedStrings.xml", Stretch::Lost),
       "commit: " + file_failed + "文件未能完整写入"},
      {"shared strings written twice", false, Step::Commit, std::nullopt,
       spoil_stretch("xl/sharedStrings.xml", Stretch::Twice),
       "commit: " + file_failed + "文件未能完整写入"},
      {"a string named past the shared strings", false, Step::Commit, std::nullopt,
       name_a_missing_string, "commit: " + file_failed + "文件未能完整写入"},
      {"during assembly", true, Step::Commit, 0, nullptr, "commit: " + file_failed + "文件太大"},
  };
  write_xlsx(sample(), target);
  const std::string older = bytes_of(target);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const std::size_t descriptors = open_descriptors();
    if (c.spoil) set_assembled_hook(c.spoil);
    std::optional<test::FileSizeLimit> cut;
    const auto fails_here = [&](Step step) {
      if (step == c.step && c.file_size_limit) cut.emplace(*c.file_size_limit);
    };
    std::string error;
    try {
      if (c.streamed) {
        XlsxStream stream(dir_, wb.sheet_names(), wb.active_index());
        for (std::size_t i = 0; i < wb.sheet_count(); ++i) {
          fails_here(Step::Write);
          error = "write: ";
          stream.write(wb.sheet(i));
          cut.reset();
        }
        fails_here(Step::Commit);
        error = "commit: ";
        stream.commit(target);
      } else {
        error = "commit: ";
        write_xlsx(wb, target);
      }
      error = "saved";
    } catch (const Error& e) {
      error += e.what();
    }
    cut.reset();
    set_assembled_hook(nullptr);
    EXPECT_EQ(error, c.error);
    EXPECT_THAT(files(), ElementsAre("book.xlsx"));
    EXPECT_TRUE(bytes_of(target) == older) << "the older workbook changed";
    EXPECT_EQ(open_descriptors(), descriptors);
  }
}

// While it lives, no more descriptors than those below `limit` can be open. Nothing but the
// code under test should run meanwhile: the sanitizers need descriptors of their own.
class DescriptorLimit {
 public:
  explicit DescriptorLimit(rlim_t limit) {
    getrlimit(RLIMIT_NOFILE, &saved_);
    rlimit tight = saved_;
    tight.rlim_cur = limit;
    setrlimit(RLIMIT_NOFILE, &tight);
  }
  ~DescriptorLimit() { setrlimit(RLIMIT_NOFILE, &saved_); }
  DescriptorLimit(const DescriptorLimit&) = delete;
  DescriptorLimit& operator=(const DescriptorLimit&) = delete;

 private:
  rlimit saved_{};
};

// A stream that runs out of descriptors at any point while it is made fails in the folder's
// name and leaves none of its own open.
TEST_F(XlsxTest, AStreamOutOfDescriptorsLeavesNoneOpen) {
  const Workbook wb = long_sample();
  const std::size_t descriptors = open_descriptors();
  // The lowest descriptors not in use, in order: a limit of free[n] leaves n of them.
  std::vector<rlim_t> free;
  for (int fd = 0; free.size() < 20; ++fd) {
    if (::fcntl(fd, F_GETFD) < 0) free.push_back(static_cast<rlim_t>(fd));
  }
  int failed = 0;
  bool made = false;
  for (std::size_t spare = 0; !made && spare < free.size(); ++spare) {
    SCOPED_TRACE(spare);
    std::string error;
    try {
      const DescriptorLimit tight(free[spare]);
      XlsxStream stream(dir_, wb.sheet_names(), wb.active_index());
      made = true;
    } catch (const Error& e) {
      error = e.what();
    }
    if (!made) {
      ++failed;
      EXPECT_THAT(error, ::testing::StartsWith("无法写入文件夹“" + dir_.string() + "”："));
    }
    EXPECT_EQ(open_descriptors(), descriptors);
    EXPECT_THAT(files(), ElementsAre());
  }
  EXPECT_TRUE(made);
  EXPECT_GE(failed, 3) << "too few points of failure were reached";
}

TEST_F(XlsxTest, OpeningWhatIsNoWorkbookRaises) {
  EXPECT_THROW(Workbook::open(dir_ / "nothing"), Error);
  std::ofstream(dir_ / "junk.xlsx") << "not a zip";
  EXPECT_THROW(Workbook::open(dir_ / "junk"), Error);
}

// Small files that claim, inflate to or copy out gigabytes are refused with the layer's own
// error, quickly and without taking the memory they ask for.
TEST_F(XlsxTest, HostileWorkbooksAreRefusedWithAClearMessage) {
  const char* source = std::getenv("XINGYA_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  for (const char* name :
       {"claims_2e62_bytes.xlsx", "claims_2e64_bytes.xlsx", "inflates_to_48mb.xlsx",
        "one_long_string_in_many_cells.xlsx", "one_cell_too_long.xlsx"}) {
    SCOPED_TRACE(name);
    try {
      Workbook::open(fs::path(source) / "tests/fixtures" / name);
      ADD_FAILURE() << "opened";
    } catch (const Error& e) {
      EXPECT_THAT(e.what(), ::testing::HasSubstr(name));
      EXPECT_THAT(e.what(), ::testing::HasSubstr("工作簿过大"));
    }
  }
}

void add_entry(zip_t* z, const char* name, const std::string& text) {
  char* copy = static_cast<char*>(std::malloc(text.size()));
  std::memcpy(copy, text.data(), text.size());
  zip_source_t* src = zip_source_buffer(z, copy, text.size(), 1);
  ASSERT_GE(zip_file_add(z, name, src, ZIP_FL_ENC_UTF_8), 0) << name;
}

// A new package at `file` whose root names xl/workbook.xml as the workbook; null when it cannot
// be made.
zip_t* new_package(const fs::path& file) {
  int err = 0;
  zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_EXCL, &err);
  if (z) {
    add_entry(
        z, "_rels/.rels",
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)");
  }
  return z;
}

// A package of sheet entries, each naming a relationship id, and of worksheet relationships
// (id, target) and parts (name, text), written as it is given.
struct Package {
  std::vector<std::pair<std::string, std::string>> sheets;      // name, relationship id
  std::vector<std::pair<std::string, std::string>> worksheets;  // id, target
  std::vector<std::pair<std::string, std::string>> parts;       // name, text
};

void write_package(const fs::path& file, const Package& package) {
  std::string sheets, rels;
  for (const auto& [name, id] : package.sheets) {
    sheets += "<sheet name=\"" + name + "\" sheetId=\"1\" r:id=\"" + id + "\"/>";
  }
  for (const auto& [id, target] : package.worksheets) {
    rels += "<Relationship Id=\"" + id +
            "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
            "worksheet\" Target=\"" +
            target + "\"/>";
  }
  zip_t* z = new_package(file);
  ASSERT_NE(z, nullptr);
  add_entry(
      z, "xl/_rels/workbook.xml.rels",
      R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)" +
          rels + "</Relationships>");
  add_entry(
      z, "xl/workbook.xml",
      R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)" +
          sheets + "</sheets></workbook>");
  for (const auto& [name, text] : package.parts) add_entry(z, name.c_str(), text);
  ASSERT_EQ(zip_close(z), 0);
}

// A sheet with one value and the merges given.
std::string sheet_part(const std::vector<std::string>& merges = {}) {
  std::string text =
      R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>x</t></is></c></row></sheetData>)";
  if (!merges.empty()) {
    text += "<mergeCells>";
    for (const std::string& m : merges) text += "<mergeCell ref=\"" + m + "\"/>";
    text += "</mergeCells>";
  }
  return text + "</worksheet>";
}

// Sheet entries n, each with its own relationship and part (the parts left out unless asked).
Package sheets(int n, bool with_parts) {
  Package p;
  for (int i = 1; i <= n; ++i) {
    const std::string id = "rId" + std::to_string(i);
    const std::string part = "worksheets/sheet" + std::to_string(i) + ".xml";
    p.sheets.push_back({"S" + std::to_string(i), id});
    p.worksheets.push_back({id, part});
    if (with_parts) p.parts.push_back({"xl/" + part, sheet_part()});
  }
  return p;
}

void expect_refused(const fs::path& file, const char* why) {
  try {
    Workbook::open(file);
    ADD_FAILURE() << "opened";
  } catch (const Error& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr(file.filename().string()));
    EXPECT_THAT(e.what(), ::testing::EndsWith(why));
  }
}

// Each sheet entry names a part of its own: one part named many times would be printed as often
// (a small file could print thousands of pages), and sheet names still match without case.
TEST_F(XlsxTest, SheetEntriesSharingAPartOrANameAreRefused) {
  Package one_id;
  one_id.sheets = {{"A", "rId1"}, {"B", "rId1"}};
  one_id.worksheets = {{"rId1", "worksheets/sheet1.xml"}};
  Package one_target = sheets(2, true);
  one_target.worksheets[1].second = "/xl/worksheets/./sheet1.xml";
  Package one_name = sheets(2, true);
  one_name.sheets[1].first = "s1";
  Package shared_id = sheets(2, true);
  shared_id.worksheets[1].first = "rId1";
  Package many = one_id;
  for (int i = 0; i < 50000; ++i) many.sheets.push_back({"T" + std::to_string(i), "rId1"});
  for (Package* p : {&one_id, &many})
    p->parts.push_back({"xl/worksheets/sheet1.xml", sheet_part()});
  const std::pair<const char*, Package*> cases[] = {{"one-id", &one_id},
                                                    {"one-target", &one_target},
                                                    {"one-name", &one_name},
                                                    {"shared-id", &shared_id},
                                                    {"many", &many}};
  for (const auto& [name, package] : cases) {
    SCOPED_TRACE(name);
    const fs::path file = dir_ / (std::string(name) + ".xlsx");
    write_package(file, *package);
    expect_refused(file, "不是有效的工作簿");
  }
  // Told apart, the same sheets open.
  write_package(dir_ / "apart.xlsx", sheets(2, true));
  EXPECT_EQ(Workbook::open(dir_ / "apart.xlsx").sheet_count(), 2u);
}

// Far more sheets, relationships or merges than a workbook of this program holds are refused
// as too large, before they are read one against the other.
TEST_F(XlsxTest, SheetAndMergeCountsAreBounded) {
  write_package(dir_ / "most-sheets.xlsx", sheets(1000, false));
  EXPECT_EQ(XlsxSheetReader(dir_ / "most-sheets.xlsx").sheet_count(), 1000u);
  write_package(dir_ / "more-sheets.xlsx", sheets(1001, false));
  expect_refused(dir_ / "more-sheets.xlsx", "工作簿过大");
  Package more_relationships = sheets(2001, false);
  more_relationships.sheets.resize(1);
  write_package(dir_ / "more-relationships.xlsx", more_relationships);
  expect_refused(dir_ / "more-relationships.xlsx", "工作簿过大");

  std::vector<std::string> merges;
  for (int row = 2; merges.size() < 1000; ++row)
    merges.push_back("A" + std::to_string(row) + ":B" + std::to_string(row));
  Package most = sheets(1, false);
  most.parts = {{"xl/worksheets/sheet1.xml", sheet_part(merges)}};
  write_package(dir_ / "most-merges.xlsx", most);
  EXPECT_EQ(Workbook::open(dir_ / "most-merges.xlsx").sheet(0).merges().size(), 1000u);
  merges.push_back("C1:D1");
  Package more = sheets(1, false);
  more.parts = {{"xl/worksheets/sheet1.xml", sheet_part(merges)}};
  write_package(dir_ / "more-merges.xlsx", more);
  expect_refused(dir_ / "more-merges.xlsx", "工作簿过大");

  // A merge over a merge is still refused; the first one stays.
  Package overlapping = sheets(1, false);
  overlapping.parts = {{"xl/worksheets/sheet1.xml", sheet_part({"A1:B2", "B2:C3", "C4:D4"})}};
  write_package(dir_ / "overlapping.xlsx", overlapping);
  EXPECT_THAT(Workbook::open(dir_ / "overlapping.xlsx").sheet(0).merges(),
              ElementsAre(Range("A1:B2"), Range("C4:D4")));
}

// Values under the merges of a file are cleared as merging them one by one in the model clears
// them, the first merge of two that overlap kept: random grids and merges, some overlapping, some
// of one cell.
TEST_F(XlsxTest, ValuesUnderMergesAreClearedAsTheModelMergesThem) {
  std::mt19937 random(7);
  const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    Workbook expected;
    Sheet& model = expected.sheet(0);
    std::string rows;
    for (int r = 0; r < 12; ++r) {
      rows += "<row r=\"" + std::to_string(r + 1) + "\">";
      for (int c = 0; c < 12; ++c) {
        if (below(4) == 0) continue;
        const CellRef at{r, c};
        const std::string text = std::to_string(r) + "," + std::to_string(c);
        model.set_value(at, text);
        rows += "<c r=\"" + to_a1(at) + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
      }
      rows += "</row>";
    }
    std::string merges;
    for (int m = 0; m < 25; ++m) {
      const int row = below(13), col = below(13);
      const Range range(row, col, row + below(4), col + below(3));
      merges += "<mergeCell ref=\"" + to_a1(range) + "\"/>";
      try {
        model.merge(range);
      } catch (const MergeRefused&) {
      }
    }
    Package package = sheets(1, false);
    package.parts = {
        {"xl/worksheets/sheet1.xml",
         R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
             rows + "</sheetData><mergeCells>" + merges + "</mergeCells></worksheet>"}};
    const fs::path file = dir_ / ("merges" + std::to_string(round) + ".xlsx");
    write_package(file, package);
    const Workbook read = Workbook::open(file);
    EXPECT_EQ(read.sheet(0).cells(), model.cells());
    EXPECT_EQ(read.sheet(0).merges(), model.merges());
  }
}

// A template as another program writes it: prefixed elements, rich and inline strings, the
// start/end border names, every row with a height, columns to the end of the sheet.
TEST_F(XlsxTest, ReadsWorkbooksOfOtherPrograms) {
  fs::path file = dir_ / "template.xlsx";
  zip_t* z = new_package(file);
  ASSERT_NE(z, nullptr);
  add_entry(
      z, "xl/_rels/workbook.xml.rels",
      R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/sheet1.xml"/><Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/></Relationships>)");
  add_entry(
      z, "xl/workbook.xml",
      R"(<x:workbook xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><x:bookViews><x:workbookView activeTab="0"/></x:bookViews><x:sheets><x:sheet name="Sheet1" sheetId="1" r:id="rId2"/></x:sheets></x:workbook>)");
  add_entry(
      z, "xl/styles.xml",
      R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><fonts count="2"><font><sz val="10"/><name val="Arial"/></font><font><b val="true"/><sz val="14"/></font></fonts><borders count="2"><border><left/><right/><top/><bottom/></border><border><start style="thin"/><end style="medium"/><top style="hair"/><bottom/></border></borders><cellXfs count="2"><xf fontId="0" borderId="0"/><xf fontId="1" borderId="1" applyAlignment="1"><alignment horizontal="center" vertical="top" wrapText="true"/></xf></cellXfs></styleSheet>)");
  add_entry(
      z, "xl/sharedStrings.xml",
      R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><r><t xml:space="preserve">凑 </t></r><r><rPr><b/></rPr><t>十</t></r></si><si><t xml:space="preserve">   </t></si><si><t>a_x000D_b</t></si></sst>)");
  add_entry(
      z, "xl/worksheets/sheet1.xml",
      R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetFormatPr defaultRowHeight="12.8"/><cols><col min="1" max="2" width="22.140625" customWidth="1"/><col min="3" max="1024" width="11.52"/></cols><sheetData><row r="1" ht="12.8" customHeight="false"><c r="A1" s="1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c></row><row r="4" ht="40"><c r="C4" t="inlineStr"><is><t>10 - 3 =</t></is></c><c t="n"><v>7</v></c><c r="E4" s="1"/><c r="F4" t="s"><v>2</v></c></row></sheetData><mergeCells count="1"><mergeCell ref="A6:B7"/></mergeCells></worksheet>)");
  ASSERT_EQ(zip_close(z), 0);

  Workbook wb = Workbook::open(file);
  const Sheet& s = wb.sheet("sheet1");
  EXPECT_EQ(s.value({0, 0}), "凑 十");
  EXPECT_EQ(s.value({0, 1}), "   ");
  EXPECT_EQ(s.value({3, 2}), "10 - 3 =");
  EXPECT_EQ(s.value({3, 3}), "7");
  EXPECT_TRUE(s.cell({3, 3})->is_number);
  EXPECT_EQ(s.value({3, 5}), "a\rb");
  const CellStyle& a1 = s.cell({0, 0})->style;
  EXPECT_EQ(a1.font_size, 14);
  EXPECT_TRUE(a1.bold);
  EXPECT_EQ(a1.horizontal, HAlign::Center);
  EXPECT_EQ(a1.vertical, VAlign::Top);
  EXPECT_TRUE(a1.wrap);
  EXPECT_EQ(a1.borders, (Borders{BorderStyle::Thin, BorderStyle::Hair, BorderStyle::None,
                                 BorderStyle::Medium}));
  EXPECT_EQ(s.cell({0, 1})->style.font_size, 10) << "the file's default font";
  EXPECT_NE(s.cell({3, 4}), nullptr) << "a formatted empty cell";
  expect_same_width(s.column_width(1), 21.4);
  expect_same_width(s.column_width(2), 10.8);
  expect_same_width(s.column_width(500), 10.8);
  EXPECT_EQ(s.row_height(3), 40);
  EXPECT_EQ(s.row_height(1), 12.8);
  ASSERT_EQ(s.merges().size(), 1u);
  EXPECT_EQ(s.merges()[0], Range("A6:B7"));
  EXPECT_EQ(s.used_range(), Range("A1:F7"));

  // The template's copy saved and read again keeps the same sheet.
  Workbook out = Workbook::open(file);
  Sheet& page = out.copy_sheet("Sheet1", "Sheet1");
  out.rename_sheet(page.name(), "口算1");
  out.delete_sheet("sheet1");
  out.save(dir_ / "page");
  Workbook saved = Workbook::open(dir_ / "page");
  const Sheet& again = saved.sheet("口算1");
  EXPECT_EQ(again.cells(), s.cells());
  EXPECT_EQ(again.merges(), s.merges());
  EXPECT_EQ(again.default_row_height(), 12.8);
  expect_same_width(again.column_width(700), 10.8);
}

}  // namespace
}  // namespace xingya::sheet
