#pragma once

#include <optional>
#include <string>
#include <vector>

#include "problems/common/options.h"
#include "problems/common/random.h"
#include "spreadsheet/workbook.h"
#include "worksheet/exchange_files.h"

namespace xingya::worksheet {

class WriterHost;

// Mixed sheets (超级出题): every entry of the mixed-sheet list, a variant name such as
// super_in10_jia_4, draws Options::per_type_count problems per sheet through the exchange files;
// the sheet holds them in list order (or shuffled together with 打乱) on four columns, or on the
// five tall columns of the vertical-conversion sheet with 竖式转换.

inline constexpr int kVerticalColumns = 5;
inline constexpr const char* kMixedAnswerHeader = "答 案";

// One mixed sheet's lines as read back from the exchange files.
struct MixedPage {
  std::vector<std::string> questions;
  std::vector<std::string> answers;
};

struct MixedPagesOutcome {
  std::vector<MixedPage> pages;
  std::string error;  // the refusal; then no pages

  bool ok() const { return error.empty(); }
};

// Pairs question i with answer i (up to the shorter list), shuffles the pairs and splits them
// back, so every question keeps its answer.
void shuffle_together(MixedPage& page, problems::Random& random);

// Empty when every entry is known and every range value it reads is usable now, and the layout
// measures the sheet needs are numbers; else the message to show.
std::string check_mixed_run(const std::vector<std::string>& list, const Options& options);

// Every sheet of a run (Options::pages), drawn before anything is written: leftover exchange
// files are removed first, then per sheet every entry runs in list order, both files are read
// back and deleted, and 打乱 shuffles. On a refusal no exchange file stays behind.
MixedPagesOutcome draw_mixed_pages(const std::vector<std::string>& list, const Options& options,
                                   problems::Random& random,
                                   const ExchangeFiles& files = ExchangeFiles());

// The vertical-conversion sheet of a page and its answer sheet: five columns of tall,
// top-aligned cells from A3, the title in C1 and, on the question sheet, the header row in
// A2:D2 (right-aligned); the answer sheet has "答 案" in C2. Throws sheet::Error when a layout
// measure is no number.
sheet::Sheet& write_vertical_conversion_sheet(sheet::Workbook& workbook, int page,
                                              const std::string& title,
                                              const std::vector<std::string>& questions,
                                              const Options& options);
sheet::Sheet& write_vertical_conversion_answer_sheet(sheet::Workbook& workbook, int page,
                                                     const std::string& title,
                                                     const std::vector<std::string>& answers,
                                                     const Options& options);

// Adds the page's question sheet (and, with 答案, its answer sheet first in the workbook) in the
// layout the options choose. Never trimmed to 50.
void write_mixed_page(sheet::Workbook& workbook, int page, const MixedPage& lines,
                      const Options& options);

// Title + "（" + n + "题）", n being the problems of the last sheet.
std::string mixed_file_name(const std::string& title, std::size_t count);

// A drawn and written mixed workbook, not yet finished.
struct MixedWorkbook {
  sheet::Workbook workbook;
  std::string file_name;
  std::string error;  // the refusal; then the workbook is empty

  bool ok() const { return error.empty(); }
};

// Checks, draws every sheet, then writes them all into a new workbook.
MixedWorkbook build_mixed_workbook(const std::vector<std::string>& list, const Options& options,
                                   problems::Random& random,
                                   const ExchangeFiles& files = ExchangeFiles());

// The assembler's run: builds the workbook and finishes it (preview, status line, print target,
// save, cue). True when it was saved; a refusal is shown through the host's "错误提示" box and
// leaves no file.
bool run_mixed_sheets(const std::vector<std::string>& list, const Options& options,
                      problems::Random& random, WriterHost& host,
                      const ExchangeFiles& files = ExchangeFiles());

}  // namespace xingya::worksheet
