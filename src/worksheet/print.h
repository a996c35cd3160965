#pragma once

#include <QString>
#include <functional>

#include "platform/printers.h"
#include "problems/common/progress.h"
#include "worksheet/writer_host.h"

namespace xingya::worksheet {

// Runs the print job, which touches no window, and returns once it has ended. The job sets the
// progress's total to the pages it prints once it has counted them, counts each page sent and
// ends at the next page when asked to stop; the pages sent by then stay in the printer's job.
using PrintJobRunner =
    std::function<void(problems::Progress& progress, const std::function<void()>& job)>;

// "开 始 打 印": prints the workbook saved at the print target, every sheet in workbook order
// on the default printer, A4 portrait as a spreadsheet prints. Without a print target it shows
// the guidance text and plays the warning cue (also while 静音 is ticked). When there is no
// printer, the workbook cannot be opened or printing fails, the status pane says so in place
// of the printing line, and a stopped job says how many of its pages were sent. Without a
// runner the job runs in place.
void daying(const QString& print_target, WriterHost& host, platform::Printers& printers,
            const PrintJobRunner& run_job = {});

}  // namespace xingya::worksheet
