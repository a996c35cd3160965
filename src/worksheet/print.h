#pragma once

#include <QString>

#include "platform/printers.h"
#include "worksheet/writer_host.h"

namespace xingya::worksheet {

// "开 始 打 印": prints the workbook saved at the print target, every sheet in workbook order
// on the default printer, A4 portrait as a spreadsheet prints. Without a print target it shows
// the guidance text and plays the warning cue (also while 静音 is ticked). When there is no
// printer, the workbook cannot be opened or printing fails, the status pane says so in place
// of the printing line.
void daying(const QString& print_target, WriterHost& host, platform::Printers& printers);

}  // namespace xingya::worksheet
