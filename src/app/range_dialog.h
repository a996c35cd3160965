#pragma once

#include <QString>
#include <QWidget>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/type_buttons.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace xingya::app {

class App;

// Where a prompt label sits: centred at the top `y` pixels down, or at (x, y).
struct PromptPlacement {
  bool centred = true;
  int x = 0;
  int y = 0;
};

// One entry of a dialog and the range value it writes.
struct RangeEntrySpec {
  const char* key = nullptr;  // e.g. number_a_in10_jia; nullptr: no such entry
  const char* preset = nullptr;
  int x = 0;
  int y = 0;
};

// A range dialog and its mixed-sheet twin (named `name` + "_super"), as data.
struct RangeDialogSpec {
  const char* name = nullptr;  // the plain dialog's name, e.g. number_fanwei_in10_jia
  const char* title = nullptr;
  const char* prompt = nullptr;
  PromptPlacement plain_prompt;
  PromptPlacement twin_prompt;
  RangeEntrySpec entries[2];
  const char* between = nullptr;  // label between two entries ("到")
  int between_x = 0;
  int between_y = 0;
  int confirm_x = 0;
  int confirm_y = 0;
  const char* command = nullptr;      // the generator its confirm runs
  const char* twin_opener = nullptr;  // the right-click wrapper that opens the twin; nullptr: none
  const char* builder = nullptr;      // the list builder the twin's confirm runs
  // The twin's prompt after a confirm: "已添加“" + v + "”" + added_suffix + "！", or with
  // table_word "已添加“表内”" + table_word + "！" when v is exactly "9". nullptr: it stays.
  const char* added_suffix = nullptr;
  const char* table_word = nullptr;
  int entry_chars = 3;  // width of an entry in characters
  // False: the window keeps the keyboard focus when it opens, and the user clicks into the entry
  // before typing.
  bool entry_takes_focus = true;

  int entry_count() const { return entries[1].key ? 2 : 1; }
};

enum class DialogKind { Plain, Twin };

// Every range dialog: the six of the grade tabs, the toolbar's 比大小 and the seven of the
// supplementary window.
std::span<const RangeDialogSpec> range_dialogs();
const RangeDialogSpec* find_range_dialog(std::string_view name);

// The twin's prompt after a confirm with range value `value`; empty when the prompt stays.
QString twin_confirmation(const RangeDialogSpec& spec, const std::string& value);

// A 300x100 non-modal window with a prompt, one or two entries and " 确定 ". Every key release
// in an entry stores its text as the range value; confirm runs the generator (plain) or the
// list builder (twin) every time it is pressed, and the window stays open.
class RangeDialog : public QWidget {
  Q_OBJECT

 public:
  RangeDialog(App& app, const RangeDialogSpec& spec, DialogKind kind, TypeCommands commands);

  const RangeDialogSpec& spec() const { return spec_; }
  DialogKind kind() const { return kind_; }
  QLabel* prompt_label() const { return prompt_; }
  QLineEdit* entry(int i) const { return entries_.at(i); }
  QPushButton* confirm_button() const { return confirm_; }

  void confirm();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build_prompt();
  void build_entries();
  void build_confirm();
  void place_prompt();
  void store(int i);

  App& app_;
  const RangeDialogSpec& spec_;
  DialogKind kind_;
  TypeCommands commands_;
  QLabel* prompt_ = nullptr;
  std::vector<QLineEdit*> entries_;
  QPushButton* confirm_ = nullptr;
};

// Plays the open cue, stores the presets as the range values and shows the dialog; the App
// owns the window from then on.
RangeDialog* open_range_dialog(App& app, const RangeDialogSpec& spec, DialogKind kind,
                               const TypeCommands& commands);

// Registers every dialog's opener as an App action: the plain dialogs under their names
// (number_fanwei_bidaxiao, ...) and the twins under their wrappers' names
// (append_in10_jia_input_fanwei, append_bidaxiao_input_fanwei, ...).
void install_range_dialogs(App& app, const TypeCommands& commands);

}  // namespace xingya::app
