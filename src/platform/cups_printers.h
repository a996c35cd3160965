#pragma once

#include "platform/printers.h"

namespace xingya::platform {

// The printer list and the per-user default through libcups; printing draws the job through Qt
// into a PDF file and hands it to the printer libcups names as default, so both always agree.
class CupsPrinters : public Printers {
 public:
  std::optional<QStringList> list() override;
  std::optional<QString> default_printer() override;
  bool set_default(const QString& name, QString* error) override;
  bool print(const QString& job_name, const PagePainter& pages, QString* error) override;
};

}  // namespace xingya::platform
