#pragma once

#include <QWidget>
#include <span>

#include "app/type_buttons.h"

namespace xingya::app {
class App;
}

namespace xingya::windows {

// The window's grid: 13 rows, filled column by column (the fourth column holds 6 buttons).
inline constexpr int kSupplementaryButtons = 45;
inline constexpr int kSupplementaryRows = 13;

// The 45 type buttons in grid order, as the grade pages describe theirs.
std::span<const app::TypeButtonSpec, kSupplementaryButtons> supplementary_buttons();

// The generator id of "钟表练习题": a page in the output pane, not a workbook.
inline constexpr const char* kClockPractice = "zhongbiaolianxi";

// "补充练习" (896x495): a red frame of 45 type buttons under a header. Every window acts on the
// one option set, mixed-sheet list and range values of the main window, so several may be open
// at once and anything they started (list entries, range dialogs) outlives them.
class SupplementaryWindow : public QWidget {
  Q_OBJECT

 public:
  SupplementaryWindow(app::App& app, const app::TypeCommands& commands);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void build_buttons(QWidget* frame, const app::TypeCommands& commands);

  app::App& app_;
};

// The commands of the window's buttons: the clock page for "钟表练习题", the given commands for
// types the registry holds, and "该题型尚未提供" in the status pane for the others.
app::TypeCommands supplementary_commands(app::App& app, app::TypeCommands commands);

// "钟表练习题": the clock-practice picture and where to get the material, in the emptied output
// pane; no workbook, and the mixed-sheet list stays as it is.
void zhongbiaolianxi(app::App& app);

// Registers the toolbar action "buchonglianxi", which opens one more window on every click.
void install_supplementary_window(app::App& app, const app::TypeCommands& commands);

}  // namespace xingya::windows
