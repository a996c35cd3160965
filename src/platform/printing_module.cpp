// The entry of libxingya_printing.so (see module_services.h).
#include <QtGlobal>

#include "platform/cups_printers.h"

extern "C" Q_DECL_EXPORT xingya::platform::Printers* xingya_create_printers() {
  return new xingya::platform::CupsPrinters;
}
