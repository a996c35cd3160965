#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/settings_file.h"
#include "platform/platform.h"
#include "problems/common/options.h"
#include "problems/common/random.h"

class QWidget;

namespace xingya::app {

class AppWriterHost;
class ErrorWindow;
class MainWindow;

// The application object: platform services, the settings file, the shared state, the main
// window and the registry of named actions that toolbar and buttons run.
class App {
 public:
  using Action = std::function<void()>;
  using ErrorWindowRunner = std::function<void(ErrorWindow&)>;

  explicit App(platform::Services services);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Shows the mixer's error window and returns when it is closed; tests replace it.
  void set_error_window_runner(ErrorWindowRunner runner) { error_runner_ = std::move(runner); }

  // The start-up sequence up to the event loop: sound, settings, output folder, marker, main
  // window (not shown). False, after an "错误提示" box, when start-up cannot go on.
  bool start();

  MainWindow& window() { return *window_; }
  // The main window as the workbook writers see it (panes, print target, cues, errors).
  AppWriterHost& writer_host();
  platform::Services& services() { return services_; }
  const SettingsStore& settings() const { return settings_; }
  AppState& state() { return state_; }
  // The one random source of the run, seeded from the system; tests may pin it.
  problems::Random& random() { return random_; }
  const AppState& state() const { return state_; }

  // The option snapshot an action takes when it starts.
  Options options() const;

  // Layout measures: the in-memory values every writer reads, and the settings file, changed
  // together. False when the file could not be written (memory is changed all the same).
  const LayoutMeasures& layout() const { return state_.layout; }
  bool set_layout_measure(std::string_view key, const std::string& value);
  bool set_layout(const LayoutMeasures& layout);
  // Tells the user, in an "错误提示" box, that a change could not be written to the settings
  // file and holds for this run only; not when start-up already said that no change is kept.
  void report_unsaved_settings();

  // The four switches (静音, 打印预览, the two reminders), written at once when the user changes
  // one. A write that fails is reported, and the change then holds for this run only:
  // switch_on reads it before the file.
  void set_switch(const std::string& key, int value);
  bool switch_on(const std::string& key) const;

  const QString& print_target() const { return state_.readyfor_print; }
  void set_print_target(const QString& path) { state_.readyfor_print = path; }

  // A cue from the asset folder, e.g. play_cue("select.wav"); silent while 静音 is ticked.
  void play_cue(const QString& wav);
  // A cue that plays whatever 静音 says (text modes, 打印预览, warnings).
  void play_cue_unmuted(const QString& wav);
  // Music from the asset folder looped until stop_music(); it ignores 静音 like the cues above.
  void play_music(const QString& wav);
  void stop_music();
  bool muted() const;

  // Named actions (game, daying, super_chuti_start, ...). run_action returns false when no
  // action of that name is registered.
  void set_action(const std::string& name, Action action);
  bool has_action(const std::string& name) const;
  bool run_action(const std::string& name);

  // Takes a top-level window opened from the main window: shows it, deletes it when closed,
  // and closes it when the main window closes.
  void show_window(QWidget* window);
  void close_windows();

 private:
  void open_sound();
  bool check_pictures();
  void write_marker();
  void set_up_printers();
  void register_placeholder_windows();

  platform::Services services_;
  SettingsStore settings_;
  AppState state_;
  problems::Random random_;
  ErrorWindowRunner error_runner_;
  std::map<std::string, Action> actions_;
  std::map<std::string, int> unsaved_switches_;
  bool told_changes_unsaved_ = false;
  std::vector<QPointer<QWidget>> windows_;
  QString printer_text_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<AppWriterHost> writer_host_;
};

}  // namespace xingya::app
