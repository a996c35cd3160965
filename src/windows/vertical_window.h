#pragma once

#include <QWidget>
#include <array>

#include "problems/common/options.h"

class QButtonGroup;
class QCheckBox;

namespace xingya::app {
class App;
}

namespace xingya::windows {

// One type button of the window: its label (which differs from the sheet title) and the
// generator it runs.
struct VerticalButton {
  const char* label;
  const char* id;
};

// Left column (rows 0 to 13), then right column (rows 0 to 12).
inline constexpr int kVerticalButtons = 27;
inline constexpr int kVerticalRows = 14;
const std::array<VerticalButton, kVerticalButtons>& vertical_buttons();

// "竖式计算" (490x555): 双数在上, the three display radios and the 27 type buttons. Its options
// belong to this window alone; every type it runs reads them merged into the main window's
// option set, so several windows may stand side by side with different choices.
class VerticalWindow : public QWidget {
  Q_OBJECT

 public:
  explicit VerticalWindow(app::App& app);

  // This window's 双数在上 and display mode over the main window's options of the moment.
  Options options() const;

  // A left click on the button of `id`.
  void run(const char* id);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void build_buttons();

  app::App& app_;
  QCheckBox* shuangshu_ = nullptr;
  QButtonGroup* moshi_ = nullptr;
};

// Registers the toolbar action "shushijisuan", which opens one more window on every click.
void install_vertical_window(app::App& app);

}  // namespace xingya::windows
