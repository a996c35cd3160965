/*
 * Connects the application's named actions and type buttons to the code behind them.
 * install_actions builds a TypeCommands pair that the grade tabs and the supplementary window call
 * back through, so a type button ends in run_type. run_type looks the id up in the problem
 * registry, checks the ranges, empties the mixed-sheet list and runs the single-type generator.
 * Every lambda captures the App by reference, so the App must outlive each installed action.
 */
#include "app/wiring.h"

#include "app/app.h"
#include "app/app_writer_host.h"
#include "app/grade_tabs.h"
#include "app/info_pages.h"
#include "app/layout_window.h"
#include "app/main_window.h"
#include "app/mixed_list.h"
#include "problems/common/registry.h"
#include "windows/agent_window.h"
#include "windows/background_run.h"
#include "windows/free_setting_window.h"
#include "windows/game_window.h"
#include "windows/quiz_window.h"
#include "windows/supplementary_window.h"
#include "windows/vertical_window.h"
#include "worksheet/print.h"
#include "worksheet/single_type_run.h"

namespace xingya::app {
namespace {

// The hooks read the main window's options at each call rather than once, and empty the
// mixed-sheet list through the captured App.
void open_free_setting_window(App& app) {
  windows::FreeSettingWindow::Hooks hooks{
      [&app] { return app.options(); },
      [&app] { empty_mixed_list(app); },
  };
  auto* window = new windows::FreeSettingWindow(
      std::move(hooks), app.writer_host(), *app.services().messages, app.random(), &app.window());
  app.show_window(window);
}

// A long print runs behind a progress window with 停止; a short one looks as it always did.
void print_saved_workbook(App& app) {
  // Built once and reused by every print.
  static const windows::RunTexts kPrinting{QStringLiteral("正在打印，请稍候..."),
                                           QStringLiteral("正在打印，请稍候...")};
  // daying decides how the job runs; the callback it is given runs the job behind a progress
  // window titled 打印 over the main window.
  worksheet::daying(app.print_target(), app.writer_host(), *app.services().printers,
                    [&app](problems::Progress& progress, const std::function<void()>& job) {
                      windows::run_in_background(&app.window(), QStringLiteral("打印"), kPrinting,
                                                 progress, job);
                    });
}

}  // namespace

// Uses the main window's current option set.
void run_type(App& app, const std::string& id) { run_type(app, id, app.options()); }

void run_type(App& app, const std::string& id, const Options& options) {
  const problems::TypeEntry* entry = problems::registry().find(id);
  // An unknown id and a type whose sheet kind has no page writer are treated alike: the status
  // pane shows kNotProvided and nothing else changes.
  if (!entry || !worksheet::sheet_kind(entry->layout).write_page) {
    app.window().set_status(QString::fromUtf8(worksheet::kNotProvided));
    return;
  }
  // A refused range value changes nothing, the mixed-sheet list included.
  if (const std::string error = problems::check_ranges(*entry, options); !error.empty()) {
    app.writer_host().show_error(QString::fromStdString(error));
    return;
  }
  empty_mixed_list(app);
  worksheet::run_single_type(*entry, options, app.random(), app.writer_host());
}

void install_actions(App& app) {
  // Both commands hold App by reference, so any component keeping them relies on App staying
  // alive.
  TypeCommands commands{
      [&app](const std::string& id) { run_type(app, id); },
      [&app](const std::string& builder) { run_list_builder(app, builder); },
  };
  install_grade_tabs(app, commands);
  windows::install_supplementary_window(app, commands);
  windows::install_vertical_window(app);
  windows::install_quiz_window(app);
  install_mixed_list(app);
  install_settings_windows(app);
  install_info_pages(app);
  // The remaining actions are registered by name; each lambda does its work only when its action
  // fires.
  app.set_action("daying", [&app] { print_saved_workbook(app); });
  app.set_action("ziyouchuti", [&app] { open_free_setting_window(app); });
  app.set_action("game", [&app] { windows::game(app); });
  app.set_action("daili", [&app] { windows::daili(app); });
}

}  // namespace xingya::app
