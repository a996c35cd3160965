#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "problems/common/options.h"
#include "problems/common/progress.h"
#include "problems/common/random.h"
#include "spreadsheet/workbook.h"
#include "worksheet/exchange_files.h"
#include "worksheet/finish.h"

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

// A run's sheets drawn one after the other (Options::pages): leftover exchange files are
// removed and every entry is checked first, then per sheet every entry runs in list order, both
// files are read back and deleted, 打乱 shuffles, and `take` gets the page before the next one
// is drawn. Between sheets the progress counts and may stop the run. On a refusal no exchange
// file stays behind.
struct MixedDrawn {
  std::string error;  // the refusal
  bool stopped = false;
  std::size_t last_count = 0;  // problems of the last sheet

  bool ok() const { return error.empty() && !stopped; }
};
using PageTaker = std::function<void(int page, const MixedPage& lines)>;
MixedDrawn for_each_mixed_page(const std::vector<std::string>& list, const Options& options,
                               problems::Random& random, const ExchangeFiles& files,
                               problems::Progress* progress, const PageTaker& take);

// For tests: called on the run's thread once each page is taken and counted, with its number,
// so a test can ask for a stop at an exact point. Unset, nothing is called.
void set_page_drawn_hook(std::function<void(int page)> hook);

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

// Checks, then draws and writes every sheet into one workbook in memory.
MixedWorkbook build_mixed_workbook(const std::vector<std::string>& list, const Options& options,
                                   problems::Random& random,
                                   const ExchangeFiles& files = ExchangeFiles());

// The assembler's run up to the save, on any thread: each sheet goes to the file as soon as it
// is drawn, so memory holds one page rather than the workbook, and the workbook is the one
// build_mixed_workbook makes. Page 1's question sheet gives the preview. A stop leaves no file,
// as does a refusal (its text in saved.error, shown as the run's "错误提示").
struct MixedSave {
  SavedWorkbook saved;
  bool stopped = false;
};
MixedSave save_mixed_workbook(const std::vector<std::string>& list, const Options& options,
                              problems::Random& random,
                              const ExchangeFiles& files = ExchangeFiles(),
                              problems::Progress* progress = nullptr);

// The assembler's run on the window's thread: save_mixed_workbook, then the outcome shown. True
// when it was saved.
bool run_mixed_sheets(const std::vector<std::string>& list, const Options& options,
                      problems::Random& random, WriterHost& host,
                      const ExchangeFiles& files = ExchangeFiles());

}  // namespace xingya::worksheet
