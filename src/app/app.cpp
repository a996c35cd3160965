/*
 * Starts the program and then serves its window. start() opens sound, checks the main window's
 * pictures, loads and repairs the settings, writes the first-run marker, reads the printers and
 * builds the MainWindow, in that order. After that App is the hub the window calls into: Options
 * join the window's controls with App's own state, and switches and layout measures are written to
 * the settings file, switches with an in-memory copy when the write fails. Sound calls are gated
 * by mute and sound_ok, named actions sit in a registry, and the windows App shows are tracked and
 * deleted with it.
 */
#include "app/app.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QWidget>

#include "app/app_writer_host.h"
#include "app/error_window.h"
#include "app/main_window.h"
#include "app/version.h"
#include "platform/paths.h"
#include "platform/required_assets.h"

namespace xingya::app {
namespace {

// The marker lives in the output folder; whether it exists there decides whether a start is a
// first run.
QString marker_path() { return platform::output_dir() + QLatin1Char('/') + update_marker_name(); }

QString no_default_printer_text() {
#ifdef Q_OS_WIN
  return QStringLiteral("windows系统还未设置默认打印机！");
#else
  return QStringLiteral("系统还未设置默认打印机！");
#endif
}

// Only a present key holding a nonzero number counts as on; a missing key or a value that isn't a
// number reads as off.
bool switch_value(const Json& settings, const char* key) {
  const auto it = settings.find(key);
  return it != settings.end() && it->is_number() && *it != 0;
}

}  // namespace

// random_ is seeded from entropy, so every start draws differently; settings_ is bound to
// shezhi.json in the asset folder.
App::App(platform::Services services)
    : services_(std::move(services)),
      settings_(platform::asset(QStringLiteral("shezhi.json"))),
      random_(problems::Random::from_entropy()) {}

App::~App() {
  // QPointer is null for windows already deleted on close, so only the ones still alive are
  // deleted here.
  for (const QPointer<QWidget>& window : windows_) delete window.data();
}

bool App::start() {
  open_sound();
  // A start that cannot show its window must not count as this version's first run.
  if (!check_pictures()) return false;

  const bool first_run = !QFileInfo::exists(marker_path());
  // An unreadable file is never overwritten (not even by a first run's reset): the user's
  // settings may still be in it. The defaults serve this run, and the user hears of it once.
  if (settings_.state() == SettingsFileState::Unreadable) {
    services_.messages->warning(
        QStringLiteral("警告提示"),
        QStringLiteral("无法读取设置文件“%1”，本次使用默认设置，更改的设置不会保存。")
            .arg(QDir::toNativeSeparators(settings_.path())));
    told_changes_unsaved_ = true;
  }
  if (first_run) settings_.write_defaults();

  // load reports whether it had to repair values; the repaired settings are written back at once.
  bool repaired = false;
  const Json settings = settings_.load(&repaired);
  if (repaired) settings_.write(settings);
  state_.layout = layout_from(settings);

  QDir().mkpath(platform::output_dir());
  state_.first_run = first_run;
  if (first_run) write_marker();

  state_.game.number = static_cast<int>(random_.uniform(1, 100));

  set_up_printers();
  MainWindowSetup setup;
  setup.mute = switch_value(settings, kJingyinKey);
  setup.print_preview = switch_value(settings, kPrintPreviewKey);
  setup.printer_text = printer_text_;
  window_ = std::make_unique<MainWindow>(*this, setup);
  // Gated by the saved mute switch here; play_cue checks the window's mute as well.
  if (!setup.mute) play_cue(QStringLiteral("open.wav"));
  if (first_run)
    window_->insert_output_image(QImage(platform::asset(QStringLiteral("welcome.png"))));

  // Registered last, so any action set earlier under the same name keeps its place.
  register_placeholder_windows();
  return true;
}

// On failure sound_ok turns false, so every later cue and music call returns early, and an error
// window runs through error_runner_ when one is set, otherwise until it is closed.
void App::open_sound() {
  if (services_.sound->open()) return;
  state_.sound_ok = false;
  ErrorWindow window;
  if (error_runner_) {
    error_runner_(window);
  } else {
    run_until_closed(window);
  }
}

// Two missing pictures, for example, give the heading and then two lines, each "系统文件/" and a name.
bool App::check_pictures() {
  const QStringList missing = platform::missing_assets(platform::main_window_pictures());
  if (missing.isEmpty()) return true;
  QString text = QStringLiteral("缺少以下文件，程序无法启动：");
  for (const QString& name : missing) text += QStringLiteral("\n系统文件/") + name;
  services_.messages->error(QStringLiteral("错误提示"), text);
  return false;
}

void App::write_marker() {
  // Only the marker's existence matters; a failed write makes the next start a first run.
  QFile file(marker_path());
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  // The content is the update log in the local 8-bit encoding; the code here only checks the
  // file's existence.
  file.write(kUpdateLog.toLocal8Bit());
}

// printers_list keeps its earlier value when the list cannot be read; a missing or empty default
// name leaves the no-default-printer text.
void App::set_up_printers() {
  if (const auto names = services_.printers->list()) {
    state_.printers_list = QStringList{kPrinterHeadLine} + *names;
  }
  printer_text_ = no_default_printer_text();
  if (const auto name = services_.printers->default_printer(); name && !name->isEmpty()) {
    printer_text_ = *name;
  }
}

void App::register_placeholder_windows() {
  struct Placeholder {
    const char* action;
    QString title;
    int width, height;
  };
  const Placeholder placeholders[] = {
      {"buchonglianxi", QStringLiteral("补充练习"), 896, 495},
  };
  for (const auto& p : placeholders) {
    if (has_action(p.action)) continue;
    // Captures copies of the title and size, so the action outlives the placeholders array.
    set_action(p.action, [this, title = p.title, w = p.width, h = p.height] {
      auto* window = new QWidget;
      window->setWindowTitle(title);
      window->resize(w, h);
      show_window(window);
    });
  }
}

// Starts from the window's controls, or defaults before the window exists, then takes the per-type
// count, ranges and layout from App's state.
Options App::options() const {
  Options options = window_ ? window_->control_options() : Options{};
  options.per_type_count = state_.chaojichuti_number;
  options.ranges = state_.ranges;
  options.layout = state_.layout;
  return options;
}

// An unknown key returns false and changes nothing; a known key updates the in-memory layout even
// when the write fails, and the result reports only the write.
bool App::set_layout_measure(std::string_view key, const std::string& value) {
  std::string* field = layout_field(state_.layout, key);
  if (!field) return false;
  *field = value;
  return settings_.set(std::string(key), value);
}

bool App::set_layout(const LayoutMeasures& layout) {
  state_.layout = layout;
  return settings_.set_layout(layout);
}

// The flag is set only by start's unreadable-file warning; without that warning, every failed
// write shows this error.
void App::report_unsaved_settings() {
  if (told_changes_unsaved_) return;
  services_.messages->error(QStringLiteral("错误提示"),
                            QStringLiteral("设置文件无法写入，修改只在本次运行中有效！"));
}

// A failed write keeps the value in unsaved_switches_, so switch_on still sees it; a later
// successful write drops that copy.
void App::set_switch(const std::string& key, int value) {
  if (settings_.set(key, value)) {
    unsaved_switches_.erase(key);
    return;
  }
  unsaved_switches_[key] = value;
  report_unsaved_settings();
}

bool App::switch_on(const std::string& key) const {
  const auto unsaved = unsaved_switches_.find(key);
  if (unsaved != unsaved_switches_.end()) return unsaved->second != 0;
  return settings_.switch_on(key);
}

// Not muted before the window exists.
bool App::muted() const { return window_ && window_->mute(); }

void App::play_cue(const QString& wav) {
  if (muted()) return;
  play_cue_unmuted(wav);
}

// Skips the mute check but still needs working sound.
void App::play_cue_unmuted(const QString& wav) {
  if (!state_.sound_ok) return;
  services_.sound->play(platform::asset(wav));
}

void App::play_music(const QString& wav) {
  if (!state_.sound_ok) return;
  services_.sound->play_music(platform::asset(wav), -1);
}

void App::stop_music() {
  if (!state_.sound_ok) return;
  services_.sound->stop_music();
}

void App::set_action(const std::string& name, Action action) { actions_[name] = std::move(action); }

bool App::has_action(const std::string& name) const { return actions_.count(name) > 0; }

// An unknown name or an empty action returns false.
bool App::run_action(const std::string& name) {
  const auto it = actions_.find(name);
  if (it == actions_.end() || !it->second) return false;
  // A copy: the action may replace itself in the registry while it runs.
  const Action action = it->second;
  action();
  return true;
}

AppWriterHost& App::writer_host() {
  // Built on first use and kept for App's lifetime.
  if (!writer_host_) writer_host_ = std::make_unique<AppWriterHost>(*this);
  return *writer_host_;
}

void App::show_window(QWidget* window) {
  // Qt deletes the window when it closes, leaving its QPointer null; null entries are pruned
  // before each new one is added, so the list doesn't grow.
  window->setAttribute(Qt::WA_DeleteOnClose);
  windows_.erase(std::remove_if(windows_.begin(), windows_.end(),
                                [](const QPointer<QWidget>& w) { return w.isNull(); }),
                 windows_.end());
  windows_.emplace_back(window);
  window->show();
}

void App::close_windows() {
  for (const QPointer<QWidget>& window : windows_) {
    // Closing, not deleting: with WA_DeleteOnClose Qt then deletes each window.
    if (window) window->close();
  }
}

}  // namespace xingya::app
