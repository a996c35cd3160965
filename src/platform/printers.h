#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QPagedPaintDevice;
class QPainter;

namespace xingya::platform {

// Draws every page of a print job. The device is already on A4 portrait and covers the whole
// sheet (no page margins: the drawing keeps its own); the callback calls device.newPage()
// between pages and returns false when drawing failed.
using PagePainter = std::function<bool(QPagedPaintDevice& device, QPainter& painter)>;

class Printers {
 public:
  virtual ~Printers() = default;
  // Installed printers in the spooler's order; nullopt when the spooler can't be asked.
  virtual std::optional<QStringList> list() = 0;
  // The (per-user) default printer; nullopt when there is none.
  virtual std::optional<QString> default_printer() = 0;
  // Makes `name` the per-user default. On failure returns false and sets *error.
  virtual bool set_default(const QString& name, QString* error) = 0;
  // Prints one job on the default printer. On failure (no printer, the printer refused, the
  // drawing returned false) returns false, sets *error and sends the printer nothing: a job
  // reaches the printer whole or not at all.
  virtual bool print(const QString& job_name, const PagePainter& pages, QString* error) = 0;
};

}  // namespace xingya::platform
