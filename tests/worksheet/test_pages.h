#pragma once

#include <string>
#include <vector>

#include "worksheet/standard_sheet.h"

namespace xingya::test {

// Lines "q1".."qN" (or with another prefix), so a cell tells which problem it holds.
inline std::vector<std::string> numbered_lines(int n, const std::string& prefix = "q") {
  std::vector<std::string> out;
  for (int i = 1; i <= n; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

// The title of a test page: "第2页" twice for page 2, so a printed page shows which page it is
// by its text and by the width of its title.
inline std::string page_title(int page) {
  std::string title;
  for (int i = 0; i < page; ++i) title += "第" + std::to_string(page) + "页";
  return title;
}

// Writes the pages as the single-type frame does: question sheet, trim, answer sheet, trim.
inline void write_pages(sheet::Workbook& workbook, int pages, const Options& options) {
  for (int page = 1; page <= pages; ++page) {
    const std::string prefix = "p" + std::to_string(page) + "_";
    sheet::Sheet& questions = worksheet::write_standard_sheet(
        workbook, page, page_title(page), numbered_lines(100, prefix + "q"), options);
    if (options.fifty) worksheet::trim_to_fifty(questions);
    if (!options.answers) continue;
    sheet::Sheet& answers = worksheet::write_answer_sheet(
        workbook, page, page_title(page), numbered_lines(100, prefix + "a"), "答案", options);
    if (options.fifty) worksheet::trim_to_fifty(answers);
  }
}

}  // namespace xingya::test
