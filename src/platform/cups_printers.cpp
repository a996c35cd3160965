#include "platform/cups_printers.h"

#include <cups/cups.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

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
  // Qt keeps its own idea of the default; take the printer by the name libcups reports.
  const std::optional<QString> name = default_printer();
  if (!name) return fail(error, QStringLiteral("没有可用的打印机"));
  const QPrinterInfo info = QPrinterInfo::printerInfo(*name);
  if (info.isNull()) return fail(error, QStringLiteral("没有可用的打印机"));

  QPrinter printer(info, QPrinter::HighResolution);
  printer.setDocName(job_name);
  printer.setFullPage(true);
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));

  QPainter painter;
  if (!painter.begin(&printer))
    return fail(error, QStringLiteral("打印机“%1”无法开始打印").arg(*name));
  if (!pages(printer, painter)) {
    printer.abort();
    painter.end();
    return fail(error, QStringLiteral("打印失败"));
  }
  if (!painter.end()) return fail(error, QStringLiteral("打印机“%1”未能完成打印").arg(*name));
  return true;
}

}  // namespace xingya::platform
