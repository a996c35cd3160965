#include "platform/cups_printers.h"

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>

#include "support/test_env.h"

namespace xingya::platform {
namespace {

// scripts/with-printer.sh adds a PDF printer of this run's own, makes it the default and names
// it and its output folder.
QString pdf_printer() { return qEnvironmentVariable("XINGYA_TEST_PRINTER"); }
QString pdf_dir() { return qEnvironmentVariable("XINGYA_TEST_PDF_DIR"); }

// Page count of a finished PDF, or -1 while it is missing or still being written.
int pdf_pages(const QString& path) {
  QProcess pdfinfo;
  pdfinfo.start("pdfinfo", {path});
  if (!pdfinfo.waitForFinished(xingya::test::scaled_ms(10000)) || pdfinfo.exitCode() != 0)
    return -1;
  const auto match = QRegularExpression(R"(^Pages:\s+(\d+)$)", QRegularExpression::MultilineOption)
                         .match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Other tests print to the same PDF printer at the same time: cups-pdf names each file after
// its job, so this test only looks at its own.
const QString kJobName = QStringLiteral("xingya-platform-job");
const QString kJobPattern = QStringLiteral("*xingya-platform-job*.pdf");

// Waits a bounded time for the printer to deliver a readable PDF; returns its page count.
int wait_for_pdf(const QDir& dir) {
  QDeadlineTimer deadline(xingya::test::scaled_ms(60000));
  while (!deadline.hasExpired()) {
    for (const QString& name : dir.entryList({kJobPattern}, QDir::Files)) {
      if (const int pages = pdf_pages(dir.filePath(name)); pages > 0) return pages;
    }
    QThread::msleep(200);
  }
  return -1;
}

class CupsPrintersTest : public testing::Test {
 protected:
  void SetUp() override {
    if (pdf_printer().isEmpty() || pdf_dir().isEmpty())
      GTEST_SKIP() << "no PDF printer: run under scripts/with-printer.sh";
  }
  CupsPrinters printers_;
};

TEST_F(CupsPrintersTest, ListsThePdfPrinterAsDefault) {
  const auto names = printers_.list();
  ASSERT_TRUE(names);
  EXPECT_TRUE(names->contains(pdf_printer()));
  EXPECT_EQ(printers_.default_printer(), pdf_printer());
}

TEST_F(CupsPrintersTest, SetDefaultRefusesAnUnknownNameAndKeepsTheDefault) {
  for (const QString& name : {QStringLiteral("没有这台打印机"), QString()}) {
    QString error;
    EXPECT_FALSE(printers_.set_default(name, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(printers_.default_printer(), pdf_printer());
  }
  QString error;
  EXPECT_TRUE(printers_.set_default(pdf_printer(), &error)) << error.toStdString();
  EXPECT_EQ(printers_.default_printer(), pdf_printer());
}

TEST_F(CupsPrintersTest, PrintsEveryPageOnTheDefaultPrinter) {
  const QDir out(pdf_dir());
  for (const QString& name : out.entryList({kJobPattern}, QDir::Files))
    QFile::remove(out.filePath(name));

  QString error;
  const bool printed = printers_.print(
      kJobName,
      [](QPagedPaintDevice& device, QPainter& painter) {
        painter.setFont(QFont("Noto Sans CJK SC", 20));
        painter.drawText(QPointF(200, 400), QStringLiteral("口算1"));
        if (!device.newPage()) return false;
        painter.drawText(QPointF(200, 400), QStringLiteral("口算1_答案"));
        return true;
      },
      &error);
  ASSERT_TRUE(printed) << error.toStdString();
  EXPECT_EQ(wait_for_pdf(out), 2);
}

// Jobs of that title the spooler has taken for the printer, finished ones included (other
// tests print to the same printer at the same time).
int jobs_of(const QString& printer, const QString& title) {
  cups_job_t* jobs = nullptr;
  const int count =
      cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, printer.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
  const int titled = static_cast<int>(std::count_if(
      jobs, jobs + std::max(count, 0), [&](const cups_job_t& job) { return title == job.title; }));
  cupsFreeJobs(count, jobs);
  return titled;
}

// A drawing that fails, or stops before its first page, reaches the printer not at all: no
// blank page, no pages drawn before the failure. One that ends well is one job.
TEST_F(CupsPrintersTest, OnlyAJobDrawnToItsEndReachesThePrinter) {
  struct Case {
    const char* what;
    int pages_before_failing;  // -1: the drawing ends well after one page
    int jobs_added;
  };
  for (const Case& c : {Case{"before the first page", 0, 0}, Case{"after a page", 1, 0},
                        Case{"drawn to its end", -1, 1}}) {
    SCOPED_TRACE(c.what);
    const QString title = QStringLiteral("xingya-platform-%1").arg(c.what).replace(' ', '-');
    QString error;
    const bool printed = printers_.print(
        title,
        [&](QPagedPaintDevice& device, QPainter& painter) {
          if (c.pages_before_failing == 0) return false;
          painter.drawText(QPointF(200, 400), QStringLiteral("口算1"));
          if (c.pages_before_failing < 0) return true;
          device.newPage();
          return false;
        },
        &error);
    EXPECT_EQ(printed, c.jobs_added == 1) << error.toStdString();
    EXPECT_EQ(jobs_of(pdf_printer(), title), c.jobs_added);
  }
}

// Runs with or without a spooler: a default that names no printer must not print.
TEST(CupsPrintersNoPrinterTest, PrintFailsWithAMessageWhenTheDefaultIsMissing) {
  const QByteArray old = qgetenv("PRINTER");
  const bool had = qEnvironmentVariableIsSet("PRINTER");
  qputenv("PRINTER", "NoSuchPrinterHere");
  CupsPrinters printers;
  QString error;
  bool drawn = false;
  const bool printed = printers.print(
      "none",
      [&drawn](QPagedPaintDevice&, QPainter&) {
        drawn = true;
        return true;
      },
      &error);
  if (had)
    qputenv("PRINTER", old);
  else
    qunsetenv("PRINTER");
  EXPECT_FALSE(printed);
  EXPECT_FALSE(drawn);
  EXPECT_EQ(error, QStringLiteral("没有可用的打印机"));
}

}  // namespace
}  // namespace xingya::platform
