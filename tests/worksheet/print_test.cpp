#include "worksheet/print.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <optional>
#include <thread>

#include "platform/cups_printers.h"
#include "platform/fakes.h"
#include "support/test_env.h"
#include "worksheet/fake_host.h"
#include "worksheet/finish.h"
#include "worksheet/mixed_sheet.h"
#include "worksheet/output_files.h"
#include "worksheet/print_layout.h"
#include "worksheet/test_pages.h"

namespace xingya::worksheet {
namespace {

const QString kPrinting = QStringLiteral("文件打印中...（每一张题目都不一样）");

class PrintTest : public testing::Test {
 protected:
  PrintTest() { printers_.default_name = QStringLiteral("XingyaPDF"); }

  // Saves `pages` pages with answers as a writer does and returns the print target.
  QString save_pages(int pages, const QString& name = QStringLiteral("口算")) {
    Options options;
    options.answers = true;
    options.print_preview = true;  // keeps the placeholder picture out of these tests
    sheet::Workbook wb = new_workbook();
    test::write_pages(wb, pages, options);
    EXPECT_TRUE(finish_workbook(wb, name, options, host_));
    host_.status.clear();
    return host_.print_target;
  }

  QStringList printed_status(const QString& target) const {
    return {saved_status_line(target), kPrinting};
  }

  xingya::test::TempOutputDir out_;
  xingya::test::FakeHost host_;
  platform::FakePrinters printers_;
};

TEST_F(PrintTest, WithoutAWorkbookShowsTheGuidanceAndWarns) {
  daying(QString(), host_, printers_);
  EXPECT_EQ(host_.status, QStringList{QStringLiteral(
                              "请先点击普通题型按钮，超级出题按钮，自由出题按钮中的任意一个，"
                              "待文件生成后再点打印按钮!!!")});
  EXPECT_EQ(host_.cues, QStringList{"warning.wav"});
  EXPECT_TRUE(printers_.jobs.empty());
}

bool dark(QRgb pixel) { return qGray(pixel) < 128; }

// Dark pixels in a box of a page at 96 dpi, given in points from the page's corner.
int ink(const QImage& page, double left, double top, double right, double bottom) {
  const double px = 96.0 / 72;
  int count = 0;
  const int x_end = std::min(qRound(right * px), page.width());
  const int y_end = std::min(qRound(bottom * px), page.height());
  for (int y = qRound(top * px); y < y_end; ++y)
    for (int x = qRound(left * px); x < x_end; ++x) count += dark(page.pixel(x, y));
  return count;
}

// Checks 96-dpi pictures of the printed pages of save_pages(2): 口算2_答案, 口算2, 口算1_答案,
// 口算1, each at the margins. In the header row between the 姓名 and 时间 columns only the
// merged, centred "答案" has ink; page 2's title is twice as long as page 1's.
void expect_two_pages_with_answers(const std::vector<QImage>& pages) {
  ASSERT_EQ(pages.size(), 4u);
  const sheet::PageMargins margins;
  const double row = 24.8, left = margins.left * kPointsPerInch, top = margins.top * kPointsPerInch;
  const double centre = left + 2 * 155 * 0.75, table_right = left + 4 * 155 * 0.75;
  std::vector<bool> answer_sheet;
  std::vector<int> title;
  for (const QImage& page : pages) {
    answer_sheet.push_back(ink(page, centre - 8, top + row, centre + 8, top + 2 * row) > 0);
    title.push_back(ink(page, left, top, table_right, top + row));
    EXPECT_EQ(ink(page, 0, 0, kPageWidth, top - 2), 0) << "nothing in the top margin";
    EXPECT_EQ(ink(page, 0, 0, left - 2, kPageHeight), 0) << "nothing in the left margin";
    EXPECT_GT(ink(page, left, top + 2 * row, table_right, top + 27 * row), 1000) << "problems";
  }
  EXPECT_EQ(answer_sheet, (std::vector<bool>{true, false, true, false}));
  EXPECT_NEAR(title[0], title[1], title[1] / 10);
  EXPECT_NEAR(title[2], title[3], title[3] / 10);
  EXPECT_GT(title[0], title[2] * 3 / 2);
}

TEST_F(PrintTest, PrintsEverySheetInWorkbookOrderEachTimeItIsAsked) {
  const QString target = save_pages(2);
  for (int run = 1; run <= 2; ++run) {
    daying(target, host_, printers_);
    EXPECT_EQ(host_.status, printed_status(target));
  }
  ASSERT_EQ(printers_.jobs.size(), 2u);
  EXPECT_EQ(printers_.jobs[0].name, "口算");
  expect_two_pages_with_answers(printers_.jobs[0].pages);
  expect_two_pages_with_answers(printers_.jobs[1].pages);
}

TEST_F(PrintTest, EachSheetStartsANewPageAndALongSheetContinues) {
  sheet::Workbook wb;
  sheet::Sheet& first = wb.sheet(0);
  first.set_value({0, 0}, "1 行");
  first.set_value({59, 0}, "60 行");
  first.set_row_height("1:60", "24.8");  // 29 rows a page: 3 pages
  wb.add_sheet("短").set_value({0, 0}, "一行");
  wb.add_sheet("空");
  wb.save(to_fs_path(out_.file("long")));

  daying(out_.file("long"), host_, printers_);

  ASSERT_EQ(printers_.jobs.size(), 1u);
  EXPECT_EQ(printers_.jobs[0].pages.size(), 4u);
  EXPECT_EQ(host_.status.last(), kPrinting);
}

// Only the used block prints: one cell in the sheet's far corner is one page, and a block that
// would cut into more pages than the cap is refused before a page is sent.
TEST_F(PrintTest, PrintsTheUsedBlockOnlyAndRefusesAnEndlessJob) {
  const QString far_corner =
      qEnvironmentVariable("XINGYA_SOURCE_DIR") + "/tests/fixtures/far_corner_cell.xlsx";
  daying(far_corner, host_, printers_);
  ASSERT_EQ(printers_.jobs.size(), 1u);
  EXPECT_EQ(printers_.jobs[0].pages.size(), 1u);
  EXPECT_EQ(host_.status.last(), kPrinting);

  sheet::Workbook wb;
  wb.sheet(0).set_value({0, 0}, "A1");
  wb.sheet(0).set_value({sheet::kMaxRows - 1, sheet::kMaxColumns - 1}, "XFD1048576");
  wb.save(to_fs_path(out_.file("corners")));
  daying(out_.file("corners"), host_, printers_);
  EXPECT_EQ(printers_.jobs.size(), 1u);
  EXPECT_TRUE(host_.status.last().startsWith(QStringLiteral("打印失败：")))
      << host_.status.last().toStdString();
  EXPECT_TRUE(host_.status.last().contains(QStringLiteral("1000页")))
      << host_.status.last().toStdString();
}

// Workbooks within every limit of a sheet but too costly to go through as a whole are refused as
// the reader refuses a workbook too large, before a page is sent: text that adds up over many
// sheets, far corners that each lay out a million rows, and a cell longer than a spreadsheet
// cell holds.
TEST_F(PrintTest, WorkbooksTooCostlyToPrintAreRefusedBeforeAPage) {
  for (const char* name : {"long_strings_on_many_sheets.xlsx", "far_corners_on_many_sheets.xlsx",
                           "one_cell_too_long.xlsx"}) {
    SCOPED_TRACE(name);
    const QString file = qEnvironmentVariable("XINGYA_SOURCE_DIR") + "/tests/fixtures/" + name;
    daying(file, host_, printers_);
    EXPECT_EQ(host_.status.last(),
              QStringLiteral("打印失败：无法打开文件“%1”：工作簿过大").arg(file));
  }
  EXPECT_TRUE(printers_.jobs.empty());
}

// The longest mixed sheet lists every mixed-sheet variant (566) at 100 problems; on the tall
// rows of 竖式转换 one page of it alone cuts into more than a thousand printed pages.
TEST_F(PrintTest, TheCapAdmitsTheLongestMixedSheetAndRefusesAFarCornerClaim) {
  Options options;
  options.shushi = true;
  options.answers = true;
  MixedPage page;
  for (int i = 0; i < 566 * 100; ++i) {
    page.questions.push_back(std::to_string(i % 90 + 10) + "+" + std::to_string(i % 9 + 1) + "=");
    page.answers.push_back(page.questions.back() + std::to_string(i % 90 + 10 + i % 9 + 1));
  }
  sheet::Workbook mixed = new_workbook();
  write_mixed_page(mixed, 1, page, options);
  EXPECT_GT(page_count(mixed), kMinPrintPageCap);
  long long filled = 0;
  for (std::size_t i = 0; i < mixed.sheet_count(); ++i) filled += filled_cells(mixed.sheet(i));
  EXPECT_LE(page_count(mixed), print_page_cap(filled));

  sheet::Workbook claim;
  claim.sheet(0).set_value({0, 0}, "A1");
  claim.sheet(0).set_value({sheet::kMaxRows - 1, sheet::kMaxColumns - 1}, "XFD1048576");
  EXPECT_EQ(print_page_cap(filled_cells(claim.sheet(0))), kMinPrintPageCap);
  EXPECT_GT(page_count(claim), 1'000'000);
}

TEST_F(PrintTest, FailuresAreReportedInPlaceOfThePrintingLine) {
  const QString target = save_pages(1);
  struct Case {
    const char* what;
    QString target;
    std::optional<QString> printer;
    bool fail_print;
    QString line;
  };
  const Case cases[] = {
      {"no workbook", out_.file("不存在"), "XingyaPDF", false, "打印失败："},
      {"no printer", target, std::nullopt, false, "系统还未设置默认打印机！"},
      {"printer fails", target, "XingyaPDF", true, "打印失败：打印失败"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    printers_.default_name = c.printer;
    printers_.fail_print = c.fail_print;
    daying(c.target, host_, printers_);
    ASSERT_EQ(host_.status.size(), 2);
    EXPECT_EQ(host_.status[0], saved_status_line(c.target));
    EXPECT_TRUE(host_.status[1].startsWith(c.line)) << host_.status[1].toStdString();
  }
  EXPECT_TRUE(printers_.jobs.empty());
}

// A stop ends the job before its next page: the pages sent stay in the printer's job and the
// status pane says how many went, never that the file prints. Stopped before its first page
// the job is dropped; stopped while the workbook is read, nothing reaches the printer.
TEST_F(PrintTest, AStopEndsTheJobBeforeItsNextPage) {
  const QString target = save_pages(5);  // ten sheets of one page
  struct Case {
    const char* what;
    bool stop_first;
    int stop_at_page;  // as it begins; 0: never
    std::optional<std::size_t> pages_sent;
    QString line;
  };
  const Case cases[] = {
      {"at page 4", false, 4, 4, QStringLiteral("打印已停止...（已发送4页，共10页）")},
      {"at the first page", false, 1, std::nullopt,
       QStringLiteral("打印已停止...（已发送0页，共10页）")},
      {"while reading", true, 0, std::nullopt, QStringLiteral("打印已停止...")},
      {"as the last page begins", false, 10, 10, kPrinting},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    printers_.jobs.clear();
    problems::Progress* running = nullptr;
    int total = -1;
    const PrintJobRunner runner = [&](problems::Progress& progress,
                                      const std::function<void()>& job) {
      running = &progress;
      if (c.stop_first) progress.request_stop();
      job();
      total = progress.total();
    };
    printers_.on_new_page = [&](int page) {
      if (page == c.stop_at_page) running->request_stop();
    };
    daying(target, host_, printers_, runner);
    EXPECT_EQ(host_.status, (QStringList{saved_status_line(target), c.line}));
    if (c.pages_sent) {
      ASSERT_EQ(printers_.jobs.size(), 1u);
      EXPECT_EQ(printers_.jobs[0].pages.size(), *c.pages_sent);
    } else {
      EXPECT_TRUE(printers_.jobs.empty());
    }
    if (!c.stop_first) {
      EXPECT_EQ(total, 10);
    }
  }
  printers_.on_new_page = nullptr;
}

// The PDF file that appeared in the folder, once cups-pdf has finished writing it.
std::optional<QString> wait_for_pdf(const QString& folder, const QStringList& before) {
  QElapsedTimer timer;
  timer.start();
  qint64 last_size = -1;
  while (timer.elapsed() < xingya::test::scaled_ms(90'000)) {
    QThread::msleep(500);
    // Other tests print to the same printer: cups-pdf names the file after the job.
    const QStringList now = QDir(folder).entryList({"*printing-order*.pdf"}, QDir::Files);
    for (const QString& name : now) {
      if (before.contains(name)) continue;
      const qint64 size = QFileInfo(folder + "/" + name).size();
      if (size > 0 && size == last_size) return folder + "/" + name;
      last_size = size;
    }
  }
  return std::nullopt;
}

// The pages of a PDF file as 96-dpi pictures.
std::vector<QImage> rasterise(const QString& pdf) {
  QTemporaryDir dir;
  QProcess process;
  // Ghostscript's glyphs make poppler warn once per character.
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  process.start("pdftoppm", {"-r", "96", "-png", pdf, dir.filePath("page")});
  process.waitForFinished(xingya::test::scaled_ms(120'000));
  std::vector<QImage> pages;
  for (const QString& name : QDir(dir.path()).entryList({"page-*.png"}, QDir::Files, QDir::Name))
    pages.emplace_back(dir.filePath(name));
  return pages;
}

TEST_F(PrintTest, RealPrinterGetsOnePagePerSheetInWorkbookOrder) {
  const QString pdf_dir = qEnvironmentVariable("XINGYA_TEST_PDF_DIR");
  if (pdf_dir.isEmpty()) GTEST_SKIP() << "no PDF printer (run under scripts/with-printer.sh)";
  const QStringList before = QDir(pdf_dir).entryList({"*.pdf"}, QDir::Files);
  const QString target = save_pages(2, QStringLiteral("printing-order"));
  platform::CupsPrinters cups;

  // The window runs the job on a thread of its own.
  daying(target, host_, cups,
         [](problems::Progress&, const std::function<void()>& job) { std::thread(job).join(); });

  ASSERT_EQ(host_.status, printed_status(target));
  const std::optional<QString> pdf = wait_for_pdf(pdf_dir, before);
  ASSERT_TRUE(pdf) << "no PDF from the printer";
  expect_two_pages_with_answers(rasterise(*pdf));
}

}  // namespace
}  // namespace xingya::worksheet
