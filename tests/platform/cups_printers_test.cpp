#include "platform/cups_printers.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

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
