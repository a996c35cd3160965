/*
 * Keeps the mixed-sheet list in AppState::super_chuti_list and mirrors it in the main window: one
 * log line per entry in the output pane, and a problem count in the count label. append_type
 * resolves a type id through the problem registry and stores the variant name for the current text
 * mode. run_list_builder first strips the "append_" prefix from a builder name. Undo, clear and
 * the reset after a successful save shrink the list. The pane and the list have to stay in step,
 * line for entry. install_mixed_list binds three of these functions to App actions whose lambdas
 * hold the App by reference.
 */
#include "app/mixed_list.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include "app/app.h"
#include "app/app_writer_host.h"
#include "app/main_window.h"
#include "platform/paths.h"
#include "problems/common/progress.h"
#include "problems/common/registry.h"
#include "windows/background_run.h"
#include "worksheet/mixed_sheet.h"
#include "worksheet/single_type_run.h"
#include "worksheet/writer_host.h"

namespace xingya::app {
namespace {

constexpr std::string_view kBuilderPrefix = "append_";
const QString kUndoClearPrefix = QStringLiteral("超级出题数量：");
const QString kRangeNote = QStringLiteral("_以最后一次数字范围为准");
constexpr int kHelpWidth = 1280;
constexpr int kHelpHeight = 635;

// The current chaojichuti_number is applied to every entry, not the count in force when each entry
// was added: 3 entries at 20 give 60.
int problem_count(const App& app) {
  const AppState& state = app.state();
  return static_cast<int>(state.super_chuti_list.size()) * state.chaojichuti_number;
}

// Callers return early on true. The info message is shown only for an empty list, and a non-empty
// list gets no message.
bool refuse_empty_list(App& app) {
  if (!app.state().super_chuti_list.empty()) return false;
  app.services().messages->info(QStringLiteral("信息提示"), QStringLiteral("您还未添加任何题型！"));
  return true;
}

// Example: logged title T, a WithMode type, shuxing M, count 20 and a type with ranges give
// "已添加：T_M_20题" followed by kRangeNote. A CountOnly type, or a type with no ranges, never gets the
// note.
QString log_line(const App& app, const problems::TypeEntry& entry, const Options& options) {
  const AppState& state = app.state();
  const bool with_mode = entry.list_log == problems::ListLog::WithMode;
  QString line = QStringLiteral("已添加：") +
                 QString::fromStdString(problems::logged_title(entry, options)) + QLatin1Char('_');
  if (with_mode) line += state.shuxing + QLatin1Char('_');
  line += QString::number(state.chaojichuti_number) + QStringLiteral("题");
  if (entry.list_log != problems::ListLog::CountOnly && !entry.ranges.empty()) line += kRangeNote;
  return line;
}

// The registered type by its id when it has a mixed-sheet form, else nullptr.
const problems::TypeEntry* listable_type(std::string_view id) {
  // An id the registry lacks and a type with VariantForms::None both return nullptr, so callers
  // treat them alike.
  const problems::TypeEntry* entry = problems::registry().find(id);
  if (!entry || entry->variants == problems::VariantForms::None) return nullptr;
  return entry;
}

}  // namespace

const problems::TypeEntry* listed_type(std::string_view builder) {
  // Only names starting with "append_" reach the registry: "append_in10_jia" looks up "in10_jia",
  // and any other name returns nullptr.
  if (!builder.starts_with(kBuilderPrefix)) return nullptr;
  return listable_type(builder.substr(kBuilderPrefix.size()));
}

void append_type(App& app, const std::string& id) {
  const problems::TypeEntry* entry = listable_type(id);
  // On failure only the status changes; the list, the pane and the count label stay as they were.
  if (!entry) {
    app.window().set_status(QString::fromUtf8(worksheet::kNotProvided));
    return;
  }
  const Options options = app.options();
  // The list stores this variant name, chosen by the text mode at add time, not the type id.
  const std::string variant = problems::variant_name(*entry, options.text_mode());

  AppState& state = app.state();
  MainWindow& window = app.window();
  // Undo counts on log line i belonging to entry i.
  if (state.super_chuti_list.empty()) window.clear_output();
  // The line is logged before push_back, so the label set below already counts the new entry; with
  // a count of 20, going from 2 entries to 3 shows ti_shu followed by 60.
  window.append_output_line(log_line(app, *entry, options));
  state.super_chuti_list.push_back(variant);
  window.set_count_label(state.ti_shu + QString::number(problem_count(app)));
  window.set_status(QStringLiteral("超级出题模式进行中..."));
  app.play_cue(QStringLiteral("add_super_chuti.wav"));
}

void run_list_builder(App& app, const std::string& builder) {
  const problems::TypeEntry* entry = listed_type(builder);
  if (!entry) {
    app.window().set_status(QString::fromUtf8(worksheet::kNotProvided));
    return;
  }
  append_type(app, entry->id);
}

void chaojichuti_chexiao(App& app) {
  if (refuse_empty_list(app)) return;
  AppState& state = app.state();
  MainWindow& window = app.window();
  app.play_cue(QStringLiteral("chaojichuti_chexiao.wav"));
  // The size is read before pop_back, so it still counts the removed entry; that is the position
  // handed to delete_output_from_line.
  const int length = static_cast<int>(state.super_chuti_list.size());
  state.super_chuti_list.pop_back();
  // This label uses kUndoClearPrefix, while append_type and empty_mixed_list use state.ti_shu.
  window.set_count_label(kUndoClearPrefix + QString::number(problem_count(app)));
  window.set_status(QStringLiteral("撤销上一步..."));
  window.delete_output_from_line(length);
  // The next log line must start on a line of its own.
  if (!state.super_chuti_list.empty() && !window.output_text().endsWith(QLatin1Char('\n'))) {
    window.insert_output_text(QStringLiteral("\n"));
  }
}

void chaojichuti_qingkong(App& app) {
  if (refuse_empty_list(app)) return;
  app.play_cue(QStringLiteral("chaojichuti_qingkong.wav"));
  // Clearing the list here also makes the next append_type clear the pane, so line numbering
  // restarts from the first entry.
  app.state().super_chuti_list.clear();
  MainWindow& window = app.window();
  window.set_count_label(kUndoClearPrefix + QString::number(0));
  window.set_status(QStringLiteral("已清空所有加载的题型！"));
  window.clear_output();
}

void super_chuti_start(App& app) {
  if (app.state().super_chuti_list.empty()) {
    open_help_window(app);
    return;
  }
  const Options options = app.options();
  // The lambda below captures these locals by reference and fills run; run.stopped and run.saved
  // are read only after run_in_background returns.
  const std::vector<std::string> list = app.state().super_chuti_list;
  const worksheet::ExchangeFiles files;
  problems::Progress progress;
  worksheet::MixedSave run;
  windows::run_in_background(
      &app.window(), QStringLiteral("超级出题"), options.pages, progress,
      [&] { run = worksheet::save_mixed_workbook(list, options, app.random(), files, &progress); });
  AppWriterHost host(app);
  // A stopped or failed run leaves the list and the count label for another try.
  if (run.stopped || !worksheet::show_saved(run.saved, options, host)) return;
  // The list is emptied only after a run that was not stopped and whose saved workbook show_saved
  // accepted.
  empty_mixed_list(app);
}

void empty_mixed_list(App& app) {
  // No cue and no message, unlike chaojichuti_qingkong.
  app.state().super_chuti_list.clear();
  app.window().set_count_label(app.state().ti_shu + QString::number(0));
}

QWidget* open_help_window(App& app) {
  // The window has no parent and is handed to app.show_window; the canvas label is its child, so
  // Qt deletes the label with it.
  auto* window = new QWidget;
  window->setObjectName(QStringLiteral("shuomingshu"));
  window->setWindowTitle(QStringLiteral("使用说明书"));
  window->setWindowIcon(QIcon(platform::asset(QStringLiteral("shuomingshu.ico"))));
  // The fixed size equals the canvas geometry below, so the picture fills the window from its
  // top-left corner.
  window->setFixedSize(kHelpWidth, kHelpHeight);
  auto* canvas = new QLabel(window);
  canvas->setObjectName(QStringLiteral("shuomingshu_canvas"));
  canvas->setGeometry(0, 0, kHelpWidth, kHelpHeight);
  canvas->setStyleSheet(QStringLiteral("background: blue;"));
  canvas->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  canvas->setPixmap(QPixmap(platform::asset(QStringLiteral("shuomingtujie.png"))));
  app.show_window(window);
  app.play_cue(QStringLiteral("page_3.wav"));
  return window;
}

void install_mixed_list(App& app) {
  // Each lambda holds app by reference, so the App must outlive its registered actions.
  app.set_action("super_chuti_start", [&app] { super_chuti_start(app); });
  app.set_action("chaojichuti_chexiao", [&app] { chaojichuti_chexiao(app); });
  app.set_action("chaojichuti_qingkong", [&app] { chaojichuti_qingkong(app); });
}

}  // namespace xingya::app
