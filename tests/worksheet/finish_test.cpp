#include "worksheet/finish.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/paths.h"
#include "support/test_env.h"
#include "worksheet/fake_host.h"
#include "worksheet/output_files.h"
#include "worksheet/preview.h"
#include "worksheet/sheet_renderer.h"
#include "worksheet/test_pages.h"

namespace xingya::worksheet {
namespace {

using xingya::test::FakeHost;

class FinishTest : public testing::Test {
 protected:
  QStringList output_files() const {
    return QDir(out_.path())
        .entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  xingya::test::TempOutputDir out_;
  xingya::test::TempAssetDir assets_;
  FakeHost host_;
};

TEST_F(FinishTest, SavesPagesLastFirstWithPageOneSelectedAndPreviewed) {
  struct Case {
    int pages;
    bool answers;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {1, false, {"口算1"}},
      {2, true, {"口算2_答案", "口算2", "口算1_答案", "口算1"}},
      {3, true, {"口算3_答案", "口算3", "口算2_答案", "口算2", "口算1_答案", "口算1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pages);
    Options options;
    options.pages = c.pages;
    options.answers = c.answers;
    options.print_preview = true;
    sheet::Workbook wb = new_workbook();
    test::write_pages(wb, c.pages, options);
    const QString name = QStringLiteral("10以内加法100题_%1").arg(c.pages);

    ASSERT_TRUE(finish_workbook(wb, name, options, host_));

    const QString path = platform::output_dir() + "/" + name;
    const sheet::Workbook saved = sheet::Workbook::open(to_fs_path(path));
    EXPECT_EQ(saved.sheet_names(), c.names);
    EXPECT_EQ(saved.active_sheet().name(), "口算1");
    const QImage expected = preview_picture(render_sheet(saved.sheet("口算1")));
    ASSERT_FALSE(host_.pictures.empty());
    EXPECT_EQ(host_.pictures.back().width(), kPreviewWidth);
    EXPECT_EQ(host_.pictures.back(), expected);
    EXPECT_EQ(host_.status,
              QStringList{QStringLiteral("已生成文件 ") + path + QStringLiteral(" (保存在") +
                          out_.path() + QStringLiteral("文件夹内)")});
    EXPECT_EQ(host_.print_target, path);
    EXPECT_EQ(host_.cues.back(), "page_2.wav");
  }
  EXPECT_TRUE(host_.errors.isEmpty());
  // The preview goes straight to the window: no picture file is left behind.
  for (const QString& file : output_files())
    EXPECT_TRUE(file.endsWith(".xlsx")) << file.toStdString();
}

// The status line names the folder the file went to: the fixed words for the home folder's
// 数学题, the folder itself when XINGYA_OUTPUT_DIR points elsewhere.
TEST_F(FinishTest, StatusLineNamesTheFolderInUse) {
  const QString home = platform::default_output_dir();
  qputenv("XINGYA_OUTPUT_DIR", (home + "/").toUtf8());
  EXPECT_EQ(saved_status_line(home + "/a"), QStringLiteral("已生成文件 ") + home +
                                                QStringLiteral("/a (保存在主目录数学题文件夹内)"));
  qputenv("XINGYA_OUTPUT_DIR", out_.path().toUtf8());
  EXPECT_EQ(saved_status_line(out_.file("a")), QStringLiteral("已生成文件 ") + out_.file("a") +
                                                   QStringLiteral(" (保存在") + out_.path() +
                                                   QStringLiteral("文件夹内)"));
}

TEST_F(FinishTest, WithoutPreviewShowsThePlaceholderAndMutedPlaysNoCue) {
  Options options;
  options.mute = true;
  sheet::Workbook wb = new_workbook();
  test::write_pages(wb, 1, options);

  ASSERT_TRUE(finish_workbook(wb, "t", options, host_));

  ASSERT_EQ(host_.pictures.size(), 1u);
  EXPECT_EQ(host_.pictures[0], QImage(platform::asset("print_preview.png")));
  EXPECT_TRUE(host_.cues.isEmpty());
  EXPECT_TRUE(host_.fake_desktop.files.isEmpty());
}

TEST_F(FinishTest, ShowExcelOpensTheSavedFile) {
  Options options;
  options.show_excel = true;
  sheet::Workbook wb = new_workbook();
  test::write_pages(wb, 1, options);

  ASSERT_TRUE(finish_workbook(wb, "t", options, host_));

  const QString file = platform::output_dir() + "/t.xlsx";
  EXPECT_EQ(host_.fake_desktop.files, QStringList{file});
  EXPECT_TRUE(QFile::exists(file));
}

TEST_F(FinishTest, FailedSaveKeepsStatusAndPrintTargetAndSaysSo) {
  Options options;
  sheet::Workbook first = new_workbook();
  test::write_pages(first, 1, options);
  ASSERT_TRUE(finish_workbook(first, "first", options, host_));
  const QStringList status = host_.status;
  const QString target = host_.print_target;
  host_.cues.clear();
  host_.pictures.clear();

  // A folder where the workbook should go makes the save fail.
  ASSERT_TRUE(QDir(out_.path()).mkdir("second.xlsx"));
  sheet::Workbook second = new_workbook();
  test::write_pages(second, 1, options);
  EXPECT_FALSE(finish_workbook(second, "second", options, host_));

  EXPECT_EQ(host_.status, status);
  EXPECT_EQ(host_.print_target, target);
  ASSERT_EQ(host_.errors.size(), 1);
  EXPECT_TRUE(host_.errors[0].startsWith("文件保存失败")) << host_.errors[0].toStdString();
  EXPECT_TRUE(host_.cues.isEmpty());
  EXPECT_TRUE(host_.pictures.empty());
  EXPECT_EQ(output_files(), (QStringList{"first.xlsx", "second.xlsx"}));
  EXPECT_TRUE(QFileInfo(out_.file("second.xlsx")).isDir());
}

TEST_F(FinishTest, TypedTitleCannotLeaveTheOutputFolder) {
  const QString typed = QStringLiteral("../../逃出/a\\b\tc（60题）");
  Options options;
  sheet::Workbook wb = new_workbook();
  test::write_pages(wb, 1, options);
  wb.sheet("口算1").set_value({0, 0}, typed.toStdString());

  ASSERT_TRUE(finish_workbook(wb, typed, options, host_));

  const QString path = out_.path() + QStringLiteral("/_.._.._逃出_a_b_c（60题）");
  EXPECT_EQ(host_.print_target, path);
  EXPECT_EQ(output_files(), QStringList{QStringLiteral("_.._.._逃出_a_b_c（60题）.xlsx")});
  const sheet::Workbook saved = sheet::Workbook::open(to_fs_path(path));
  EXPECT_EQ(saved.sheet("口算1").value({0, 0}), typed.toStdString());
}

// Titles as the mixed sheet and the free-setting window turn them into names (count appended):
// each file is saved visible, inside the folder, under the name the status line shows.
TEST_F(FinishTest, HostileTitlesGiveVisibleFiles) {
  const QString names[] = {
      QStringLiteral(".（20题）"),       QStringLiteral("..（20题）"),
      QStringLiteral(".hidden（20题）"), QStringLiteral("../逃逸2题"),
      QStringLiteral("\u202E.abc20题"),  QStringLiteral("abc\u202Efdp.xlsx20题"),
  };
  Options options;
  for (const QString& name : names) {
    sheet::Workbook wb = new_workbook();
    test::write_pages(wb, 1, options);
    ASSERT_TRUE(finish_workbook(wb, name, options, host_)) << name.toStdString();
    const QFileInfo saved(host_.print_target + QStringLiteral(".xlsx"));
    EXPECT_TRUE(saved.isFile()) << name.toStdString();
    EXPECT_FALSE(saved.isHidden()) << name.toStdString();
    EXPECT_EQ(saved.absolutePath(), out_.path());
    EXPECT_TRUE(host_.status.value(0).contains(host_.print_target));
  }
  EXPECT_EQ(output_files().size(), std::size(names));
}

TEST(SafeFileName, ReplacesWhatWouldLeaveTheFolderHideOrMisreadTheFile) {
  const std::pair<QString, QString> cases[] = {
      {"10以内加法100题", "10以内加法100题"},
      {"a/b\\c", "a_b_c"},
      {"x\ny\rz\x01", "x_y_z_"},
      {"", "_"},
      {".", "_."},
      {"..", "_.."},
      {"...（60题）", "_...（60题）"},
      {".hidden（20题）", "_.hidden（20题）"},
      {"../逃逸2题", "_.._逃逸2题"},
      {"a.b.（5题）", "a.b.（5题）"},
      {" 前后 空格 ", " 前后 空格 "},
      // Direction marks go; a name that was only marks, or that they hid a dot behind, is made
      // safe as what remains.
      {"abc\u202Efdp.xlsx", "abcfdp.xlsx"},
      {"\u200E\u200F\u061C\u202A\u202B\u202C\u202D\u2066\u2067\u2068\u2069", "_"},
      {"\u202E.隐藏", "_.隐藏"},
      // So do the other format characters, beyond the first plane too (a tag character), and
      // the line and paragraph separators; other characters there stay.
      {"数\u200B学\u2060", "数学"},
      {"数\u200D学\u200C", "数\u200D学\u200C"},
      {"\uFEFF口\u00AD算", "口算"},
      {"第一行\u2028第二行\u2029", "第一行第二行"},
      {"a\U000E0041b\U0001F600", "ab\U0001F600"},
      {"\u200B.隐藏", "_.隐藏"},
  };
  for (const auto& [typed, safe] : cases)
    EXPECT_EQ(safe_file_name(typed), safe) << typed.toStdString();
}

// A name longer than the folder takes is refused before any drawing, with the words the save
// itself would end with; what the save drops does not count.
TEST_F(FinishTest, FileNamesTooLongForTheFolderAreRefusedAsTheSaveWould) {
  const QString x250(250, 'x');
  const QString ti83 = QString(QStringLiteral("题")).repeated(83);  // 249 bytes
  const std::pair<QString, bool> cases[] = {
      {x250, true},  // 255 bytes with ".xlsx"
      {x250 + 'x', false},
      {ti83, true},
      {ti83 + QStringLiteral("题"), false},
      {x250 + QString(QChar(0x200B)).repeated(20), true},
  };
  Options options;
  for (const auto& [name, fits] : cases) {
    SCOPED_TRACE(name.size());
    const QString error = file_name_length_error(name);
    EXPECT_EQ(error.isEmpty(), fits);
    EXPECT_EQ(error.endsWith(QStringLiteral("：文件名太长")), !fits);
    sheet::Workbook wb = new_workbook();
    test::write_pages(wb, 1, options);
    host_.errors.clear();
    EXPECT_EQ(finish_workbook(wb, name, options, host_), fits);
    EXPECT_EQ(host_.errors, fits ? QStringList() : QStringList{error});
  }
  // The name with the zero-width spaces is saved as the first one.
  EXPECT_EQ(output_files().size(), 2u);
}

}  // namespace
}  // namespace xingya::worksheet
