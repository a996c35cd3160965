#pragma once

#include <QString>
#include <QWidget>
#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QLineEdit;

namespace xingya::app {

class App;

// Whether `text` can be stored under the layout measure `key`: a plain positive decimal
// number (digits with at most one point) no larger than a column width or row height may be.
bool measure_acceptable(std::string_view key, const QString& text);
// The warning shown when a measure is refused.
QString measure_refusal_text(std::string_view key);

// "修改列宽和行高": shows the eleven layout measures and stores a changed one, or all eleven
// defaults, in memory and in the settings file at once.
class LayoutWindow : public QWidget {
  Q_OBJECT

 public:
  explicit LayoutWindow(App& app);

  // <key>_set: stores the entry of one measure. False when it was refused.
  bool store(const std::string& key);
  // all_reset: the eleven defaults; the settings file keeps its switches.
  void reset_all();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Measure {
    std::string key;
    QString prefix;
    QLabel* value = nullptr;
    QLineEdit* entry = nullptr;
  };

  void build_measures();
  Measure* find(const std::string& key);

  App& app_;
  std::vector<Measure> measures_;
};

// column_width_row_height_set: plays the opening cue and shows one more layout window.
LayoutWindow* open_layout_window(App& app);

// Registers dayingji_set (printer window) and column_width_row_height_set (layout window).
void install_settings_windows(App& app);

}  // namespace xingya::app
