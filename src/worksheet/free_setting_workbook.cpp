#include "worksheet/free_setting_workbook.h"

#include "spreadsheet/error.h"
#include "worksheet/finish.h"
#include "worksheet/standard_sheet.h"

namespace xingya::worksheet {

using problems::answers_of;
using problems::questions_of;

namespace {

constexpr const char* kAnswerHeader = "答案";

}  // namespace

QString free_setting_file_name(const QString& title, std::size_t count) {
  return title + QString::number(count) + QStringLiteral("题");
}

FreeSettingSave write_free_setting_workbook(
    const std::vector<std::vector<problems::ProblemPair>>& pages, const QString& title,
    const Options& options, WriterHost& host) {
  const std::string title_text = title.toUtf8().toStdString();
  sheet::Workbook workbook = new_workbook();
  int page = 1;
  try {
    for (const auto& problems : pages) {
      write_standard_sheet(workbook, page, title_text, questions_of(problems), options);
      if (options.answers) {
        write_answer_sheet(workbook, page, title_text, answers_of(problems), kAnswerHeader,
                           options);
      }
      ++page;
    }
  } catch (const sheet::Error&) {
    // A refused step fails every page alike; saving the pages before it would leave a
    // half-written sheet in the file.
    return FreeSettingSave::Refused;
  }
  // Every page holds the count's problems, so this is n of the last sheet written.
  const QString file_name = free_setting_file_name(title, pages.back().size());
  return finish_workbook(workbook, file_name, options, host) ? FreeSettingSave::Saved
                                                             : FreeSettingSave::NotSaved;
}

}  // namespace xingya::worksheet
