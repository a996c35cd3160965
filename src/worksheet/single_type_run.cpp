#include "worksheet/single_type_run.h"

#include <QString>

#include "problems/common/frames.h"
#include "spreadsheet/error.h"
#include "worksheet/finish.h"
#include "worksheet/standard_sheet.h"

namespace xingya::worksheet {

using problems::answers_of;
using problems::questions_of;

bool run_single_type(const problems::TypeEntry& entry, const Options& options,
                     problems::Random& random, WriterHost& host) {
  const problems::PagesOutcome drawn = problems::draw_pages(entry, options, random);
  if (!drawn.ok()) {
    host.show_error(QString::fromStdString(drawn.error));
    return false;
  }
  // Every page of one run has the same options, so the same title.
  const std::string title = entry.title(options);
  try {
    sheet::Workbook workbook = new_workbook();
    int page = 1;
    for (const auto& pairs : drawn.pages) {
      sheet::Sheet& questions =
          write_standard_sheet(workbook, page, title, questions_of(pairs), options);
      if (options.fifty) trim_to_fifty(questions);
      if (options.answers) {
        sheet::Sheet& answers =
            write_answer_sheet(workbook, page, title, answers_of(pairs), "答案", options);
        if (options.fifty) trim_to_fifty(answers);
      }
      ++page;
    }
    const std::string stem = entry.file_stem ? entry.file_stem(options) : title;
    const QString file_name =
        QString::fromStdString(stem) + QString::number(options.tishu()) + QStringLiteral("题");
    return finish_workbook(workbook, file_name, options, host);
  } catch (const sheet::Error& error) {
    host.show_error(QString::fromUtf8(error.what()));
    return false;
  }
}

}  // namespace xingya::worksheet
