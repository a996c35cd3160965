#include "worksheet/mixed_sheet.h"

#include <QString>
#include <algorithm>

#include "platform/paths.h"
#include "problems/common/problem_pair.h"
#include "problems/common/registry.h"
#include "spreadsheet/error.h"
#include "spreadsheet/sheet.h"
#include "spreadsheet/xlsx_writer.h"
#include "worksheet/column_split.h"
#include "worksheet/finish.h"
#include "worksheet/output_files.h"
#include "worksheet/sheet_format.h"
#include "worksheet/standard_sheet.h"
#include "worksheet/writer_host.h"

namespace xingya::worksheet {
namespace {

constexpr int kFirstProblemRow = 2;  // row 3

std::function<void(int page)> page_drawn_hook;

// The measures a sheet of this layout will set, parsed now so a bad one refuses the run before
// anything is drawn.
void check_layout(const Options& options) {
  const LayoutMeasures& m = options.layout;
  if (options.shushi) {
    sheet::parse_measure(m.shushizhuanhuan_column_width, sheet::kMaxColumnWidth, "列宽");
    sheet::parse_measure(m.shushizhuanhuan_row_height_timu, sheet::kMaxRowHeight, "行高");
    sheet::parse_measure(m.shushizhuanhuan_row_height_title, sheet::kMaxRowHeight, "行高");
    return;
  }
  sheet::parse_measure(m.putongtixing_column_width, sheet::kMaxColumnWidth, "列宽");
  sheet::parse_measure(m.putongtixing_row_height, sheet::kMaxRowHeight, "行高");
}

// Steps shared by the vertical-conversion question and answer sheets: five columns of tall,
// top-aligned problem cells, the font choice and borders on the problem rows alone.
void write_vertical_block(sheet::Sheet& sheet, const std::vector<std::string>& lines,
                          const Options& options) {
  sheet.set_column_width("A:E", options.layout.shushizhuanhuan_column_width);
  write_columns(sheet, kFirstProblemRow, split_columns(lines, kVerticalColumns));
  const auto block = sheet.used_range();
  if (!block) return;
  sheet.set_row_height(*block, options.layout.shushizhuanhuan_row_height_timu);
  sheet.set_vertical_alignment(*block, sheet::VAlign::Top);
  apply_font_choice(sheet, *block, options.font_size);
  if (options.borders) apply_hairline_borders(sheet, *block);
}

// The reminder of 竖式转换 tells the user that up to this many problems print on one page; a
// sheet with more runs on over as many pages as it needs, still one page wide.
constexpr std::size_t kVerticalProblemsPerPage = 30;

void fit_vertical_pages(sheet::Sheet& sheet, std::size_t problems) {
  fit_to_one_page_wide(sheet, problems > kVerticalProblemsPerPage ? kAsManyPagesAsNeeded : 1);
}

void write_vertical_title(sheet::Sheet& sheet, const std::string& title) {
  sheet.set_value({0, 2}, title);
  sheet.set_font_size("C1", kTitleFontSize);
  sheet.set_horizontal_alignment("C1", sheet::HAlign::Center);
}

std::string check_entries(const std::vector<std::string>& list, const Options& options) {
  for (const std::string& name : list) {
    const auto variant = problems::registry().find_variant(name);
    if (!variant) return "未知题型：" + name;
    if (std::string error = problems::check_ranges(*variant->entry, options); !error.empty()) {
      // The list may hold many types: say which one's range value is refused.
      const problems::TypeEntry& entry = *variant->entry;
      return entry.label.empty() ? error : "“" + entry.label + "”：" + error;
    }
  }
  return {};
}

// One sheet: every entry appends, then both files are read back and deleted.
MixedPagesOutcome draw_page(const std::vector<std::string>& list, const Options& options,
                            problems::Random& random, const ExchangeFiles& files) {
  for (const std::string& name : list) {
    if (std::string error = run_variant(name, options, random, files); !error.empty()) {
      return {{}, error};
    }
  }
  ExchangeFiles::Lines questions = files.take_questions();
  ExchangeFiles::Lines answers = files.take_answers();
  if (!questions.ok || !answers.ok) return {{}, kExchangeWriteError};
  MixedPage page{std::move(questions.lines), std::move(answers.lines)};
  if (options.daluan) shuffle_together(page, random);
  return {{std::move(page)}, {}};
}

}  // namespace

void shuffle_together(MixedPage& page, problems::Random& random) {
  const std::size_t n = std::min(page.questions.size(), page.answers.size());
  std::vector<problems::ProblemPair> pairs;
  pairs.reserve(n);
  for (std::size_t i = 0; i < n; ++i) pairs.push_back({page.questions[i], page.answers[i]});
  random.shuffle(pairs);
  page.questions.clear();
  page.answers.clear();
  for (problems::ProblemPair& pair : pairs) {
    page.questions.push_back(std::move(pair.question));
    page.answers.push_back(std::move(pair.answer));
  }
}

std::string check_mixed_run(const std::vector<std::string>& list, const Options& options) {
  if (std::string error = check_entries(list, options); !error.empty()) return error;
  try {
    check_layout(options);
  } catch (const sheet::Error& error) {
    return error.what();
  }
  // The file is named after the last sheet's count, which every entry's count makes at most.
  const std::size_t most =
      list.size() * static_cast<std::size_t>(std::max(0, options.per_type_count));
  return file_name_length_error(QString::fromStdString(mixed_file_name(options.mixed_title, most)))
      .toStdString();
}

sheet::Sheet& write_vertical_conversion_sheet(sheet::Workbook& workbook, int page,
                                              const std::string& title,
                                              const std::vector<std::string>& questions,
                                              const Options& options) {
  sheet::Sheet& sheet = workbook.add_sheet(question_sheet_name(page));
  write_vertical_block(sheet, questions, options);
  write_vertical_title(sheet, title);
  sheet.write_across({1, 0}, {"班级", "姓名", "时间", "得分"});
  sheet.set_horizontal_alignment("A2:D2", sheet::HAlign::Right);
  sheet.set_row_height("A1:E2", options.layout.shushizhuanhuan_row_height_title);
  fit_vertical_pages(sheet, questions.size());
  return sheet;
}

sheet::Sheet& write_vertical_conversion_answer_sheet(sheet::Workbook& workbook, int page,
                                                     const std::string& title,
                                                     const std::vector<std::string>& answers,
                                                     const Options& options) {
  sheet::Sheet& sheet = workbook.add_sheet(answer_sheet_name(page));
  write_vertical_block(sheet, answers, options);
  write_vertical_title(sheet, title);
  sheet.set_value({1, 2}, kMixedAnswerHeader);
  sheet.set_horizontal_alignment("C2", sheet::HAlign::Center);
  sheet.set_row_height("A1:E2", options.layout.shushizhuanhuan_row_height_title);
  fit_vertical_pages(sheet, answers.size());
  return sheet;
}

void write_mixed_page(sheet::Workbook& workbook, int page, const MixedPage& lines,
                      const Options& options) {
  const std::string& title = options.mixed_title;
  if (options.shushi) {
    write_vertical_conversion_sheet(workbook, page, title, lines.questions, options);
    if (options.answers) {
      write_vertical_conversion_answer_sheet(workbook, page, title, lines.answers, options);
    }
    return;
  }
  write_standard_sheet(workbook, page, title, lines.questions, options);
  if (options.answers) {
    write_answer_sheet(workbook, page, title, lines.answers, kMixedAnswerHeader, options);
  }
}

std::string mixed_file_name(const std::string& title, std::size_t count) {
  return title + "（" + std::to_string(count) + "题）";
}

MixedDrawn for_each_mixed_page(const std::vector<std::string>& list, const Options& options,
                               problems::Random& random, const ExchangeFiles& files,
                               problems::Progress* progress, const PageTaker& take) {
  // Lines a failed run left behind belong to no sheet of this one.
  if (!files.remove()) return {kExchangeWriteError};
  if (std::string error = check_mixed_run(list, options); !error.empty()) return {error};
  MixedDrawn out;
  for (int page = 1; page <= options.pages; ++page) {
    if (progress && progress->stop_requested()) {
      out.stopped = true;
      return out;
    }
    MixedPagesOutcome drawn = draw_page(list, options, random, files);
    if (!drawn.ok()) {
      files.remove();
      return {drawn.error};
    }
    out.last_count = drawn.pages.front().questions.size();
    take(page, drawn.pages.front());
    if (progress) progress->sheet_done();
    if (page_drawn_hook) page_drawn_hook(page);
  }
  return out;
}

void set_page_drawn_hook(std::function<void(int page)> hook) { page_drawn_hook = std::move(hook); }

MixedWorkbook build_mixed_workbook(const std::vector<std::string>& list, const Options& options,
                                   problems::Random& random, const ExchangeFiles& files) {
  MixedWorkbook out{new_workbook(), {}, {}};
  try {
    const MixedDrawn drawn = for_each_mixed_page(
        list, options, random, files, nullptr, [&](int page, const MixedPage& lines) {
          write_mixed_page(out.workbook, page, lines, options);
        });
    if (!drawn.ok()) return {new_workbook(), {}, drawn.error};
    out.file_name = mixed_file_name(options.mixed_title, drawn.last_count);
  } catch (const sheet::Error& error) {
    return {new_workbook(), {}, error.what()};
  }
  return out;
}

namespace {

// The sheets of a mixed workbook in their final order: pages last-first, each answer sheet
// before its question sheet, as adding every sheet before the active one leaves them.
std::vector<std::string> mixed_sheet_names(const Options& options) {
  std::vector<std::string> names;
  for (int page = options.pages; page >= 1; --page) {
    if (options.answers) names.push_back(answer_sheet_name(page));
    names.push_back(question_sheet_name(page));
  }
  return names;
}

// Writes each page into a workbook of its own and hands its sheets to the stream, so memory
// holds one page, never the whole workbook. Page 1 is kept: the finish shows its question sheet.
class PageStreamer {
 public:
  explicit PageStreamer(const Options& options) : options_(options) {}

  void take(int page, const MixedPage& lines) {
    sheet::Workbook workbook = new_workbook();
    write_mixed_page(workbook, page, lines, options_);
    if (!stream_) {
      const std::vector<std::string> names = mixed_sheet_names(options_);
      stream_.emplace(to_fs_path(platform::output_dir()), names, names.size() - 1);
    }
    if (options_.answers) stream_->write(workbook.sheet(answer_sheet_name(page)));
    stream_->write(workbook.sheet(question_sheet_name(page)));
    if (page == 1) {
      workbook.delete_sheet("sheet1");
      first_page_ = std::move(workbook);
    }
  }

  const sheet::Sheet& first_question_sheet() const {
    return first_page_->sheet(question_sheet_name(1));
  }
  sheet::XlsxStream& stream() { return *stream_; }

 private:
  const Options& options_;
  std::optional<sheet::XlsxStream> stream_;
  std::optional<sheet::Workbook> first_page_;
};

}  // namespace

MixedSave save_mixed_workbook(const std::vector<std::string>& list, const Options& options,
                              problems::Random& random, const ExchangeFiles& files,
                              problems::Progress* progress) {
  MixedSave out;
  if (options.pages < 1) {
    out.saved.error = save_failed_text(QStringLiteral("工作簿中没有工作表"));
    return out;
  }
  PageStreamer streamer(options);
  try {
    const MixedDrawn drawn =
        for_each_mixed_page(list, options, random, files, progress,
                            [&](int page, const MixedPage& lines) { streamer.take(page, lines); });
    if (drawn.stopped) {
      out.stopped = true;
      return out;
    }
    if (!drawn.ok()) {
      out.saved.error = QString::fromStdString(drawn.error);
      return out;
    }
    const QString file_name =
        QString::fromStdString(mixed_file_name(options.mixed_title, drawn.last_count));
    // Saving assembles the file: a stop asked meanwhile still keeps it out of the folder.
    const SaveTo save = [&](const std::filesystem::path& file) {
      streamer.stream().close(file);
      out.stopped = progress && progress->stop_requested();
      if (!out.stopped) streamer.stream().commit(file);
    };
    out.saved = save_with_picture(streamer.first_question_sheet(), file_name, options, save);
    if (out.stopped) out.saved = {};
  } catch (const std::exception& error) {
    // The run goes on a thread of its own: whatever stops it is its failure, never the end of
    // the program.
    out.saved.error = save_failed_text(failure_text(error));
  }
  return out;
}

bool run_mixed_sheets(const std::vector<std::string>& list, const Options& options,
                      problems::Random& random, WriterHost& host, const ExchangeFiles& files) {
  return show_saved(save_mixed_workbook(list, options, random, files).saved, options, host);
}

}  // namespace xingya::worksheet
