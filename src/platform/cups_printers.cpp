#include "platform/cups_printers.h"

#include <cups/cups.h>

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

namespace xingya::platform {
namespace {

// Owns the destinations of one cupsGetDests2 call.
class Dests {
 public:
  Dests() : count_(cupsGetDests2(CUPS_HTTP_DEFAULT, &dests_)) {}
  ~Dests() { cupsFreeDests(count_, dests_); }
  Dests(const Dests&) = delete;
  Dests& operator=(const Dests&) = delete;

  // An empty answer is only a failure when the scheduler said so; "not found" means no printers.
  bool failed() const {
    const ipp_status_t status = cupsLastError();
    return count_ == 0 && status > IPP_STATUS_OK_EVENTS_COMPLETE &&
           status != IPP_STATUS_ERROR_NOT_FOUND;
  }
  int count() const { return count_; }
  cups_dest_t* data() const { return dests_; }
  cups_dest_t* find(const QByteArray& name) const {
    return cupsGetDest(name.constData(), nullptr, count_, dests_);
  }

 private:
  cups_dest_t* dests_ = nullptr;
  int count_ = 0;
};

bool fail(QString* error, const QString& text) {
  if (error) *error = text;
  return false;
}

QString cups_message() { return QString::fromUtf8(cupsLastErrorString()); }

}  // namespace

std::optional<QStringList> CupsPrinters::list() {
  const Dests dests;
  if (dests.failed()) return std::nullopt;
  QStringList names;
  for (int i = 0; i < dests.count(); ++i) {
    const cups_dest_t& dest = dests.data()[i];
    if (dest.instance) continue;  // lpoptions instances are settings, not printers
    names << QString::fromUtf8(dest.name);
  }
  return names;
}

std::optional<QString> CupsPrinters::default_printer() {
  // Honours PRINTER, the user's lpoptions and the server default, in that order.
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
  if (!dest) return std::nullopt;
  const QString name = QString::fromUtf8(dest->name);
  cupsFreeDests(1, dest);
  return name;
}

bool CupsPrinters::set_default(const QString& name, QString* error) {
  const Dests dests;
  if (dests.failed()) return fail(error, QStringLiteral("无法连接打印服务：") + cups_message());
  const QByteArray utf8 = name.toUtf8();
  if (name.isEmpty() || !dests.find(utf8))
    return fail(error, QStringLiteral("找不到打印机：") + name);
  cupsSetDefaultDest(utf8.constData(), nullptr, dests.count(), dests.data());
  if (cupsSetDests2(CUPS_HTTP_DEFAULT, dests.count(), dests.data()) != 0)
    return fail(error, QStringLiteral("无法保存默认打印机：") + cups_message());
  return true;
}

bool CupsPrinters::print(const QString& job_name, const PagePainter& pages, QString* error) {
  const std::optional<QString> name = default_printer();
  if (!name) return fail(error, QStringLiteral("没有可用的打印机"));
  if (QPrinterInfo::printerInfo(*name).isNull())
    return fail(error, QStringLiteral("没有可用的打印机"));

  // The pages go into a file of our own and reach the spooler only once drawing has ended well:
  // a job Qt has opened on the spooler can no longer be taken back, so a stop before the first
  // page would still print a blank one, and a failed drawing the pages before the failure.
  QTemporaryFile pdf(QDir::tempPath() + QStringLiteral("/xingya-print-XXXXXX.pdf"));
  if (!pdf.open()) return fail(error, QStringLiteral("无法写入打印文件：") + pdf.errorString());
  pdf.close();

  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf.fileName());
  printer.setDocName(job_name);
  printer.setFullPage(true);
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));

  QPainter painter;
  if (!painter.begin(&printer))
    return fail(error, QStringLiteral("打印机“%1”无法开始打印").arg(*name));
  const bool drawn = pages(printer, painter);
  const bool ended = painter.end();
  if (!drawn) return fail(error, QStringLiteral("打印失败"));
  if (!ended) return fail(error, QStringLiteral("打印机“%1”未能完成打印").arg(*name));

  const QByteArray printer_name = name->toUtf8();
  const QByteArray file = QFile::encodeName(pdf.fileName());
  const QByteArray title = job_name.toUtf8();
  cups_option_t* options = nullptr;
  const int option_count = cupsAddOption("media", "A4", 0, &options);
  const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, printer_name.constData(), file.constData(),
                                 title.constData(), option_count, options);
  cupsFreeOptions(option_count, options);
  if (job == 0)
    return fail(error, QStringLiteral("打印机“%1”未能完成打印：%2").arg(*name, cups_message()));
  return true;
}

}  // namespace xingya::platform
