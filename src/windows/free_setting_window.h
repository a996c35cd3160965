#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "problems/common/options.h"
#include "problems/common/problem_pair.h"
#include "problems/practice/free_setting.h"

class QButtonGroup;
class QCloseEvent;
class QFrame;
class QLineEdit;
class QPushButton;

namespace xingya::problems {
class Random;
}

namespace xingya::platform {
class Messages;
}

namespace xingya::worksheet {
class WriterHost;
}

namespace xingya::windows {

// The free-setting window (自由出题): ranges for up to five operands, up to four operators, a
// count and a result range; 出题 writes standard sheets with their answers. It knows nothing of
// the application: the option set, the mixed-sheet list and the panes come in through Hooks and
// the writer host.
class FreeSettingWindow : public QWidget {
  Q_OBJECT

 public:
  struct Hooks {
    // The option set as it stands when an action starts (pages, 答案, 静音, layout ...).
    std::function<Options()> options;
    // Empties the mixed-sheet list and sets the count label to "题数：0".
    std::function<void()> clear_mixed_list;
  };

  static constexpr int kOperands = 5;
  static constexpr int kOperatorColumns = 4;
  static constexpr const char* kDefaultTitle = "自由出题";

  // Builds the window and plays the opening cue (unless muted). It deletes itself when closed.
  FreeSettingWindow(Hooks hooks, worksheet::WriterHost& host, platform::Messages& messages,
                    problems::Random& random, QWidget* parent = nullptr);

  // The three "添加运算符" buttons: show operator column 2, 3 or 4 with "+" chosen.
  void show_var(int column);
  // The refresh button: back to the state at opening, except the title.
  void shuaxin();
  // 出题: check, draw every page, then write and save the workbook.
  void chuti();

  // The entries and operator choices as they stand.
  problems::FreeSettingInput input() const;
  QString title() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  struct OperandEntries {
    QLineEdit* low = nullptr;
    QLineEdit* high = nullptr;
  };
  struct OperatorColumn {
    QFrame* frame = nullptr;
    QButtonGroup* group = nullptr;
  };

  void build_background();
  void build_entries();
  void build_operator_columns();
  void build_buttons();
  OperatorColumn make_operator_column(int index);
  void clear_choice(int column);

  // Plays a cue unless 静音 is ticked.
  void cue(const QString& wav, const Options& options);
  void setting_error();
  void short_workbook(int missing);

  Hooks hooks_;
  worksheet::WriterHost& host_;
  platform::Messages& messages_;
  problems::Random& random_;

  QLineEdit* title_ = nullptr;
  std::array<OperandEntries, kOperands> operands_{};
  std::array<OperatorColumn, kOperatorColumns> operators_{};
  std::array<QPushButton*, kOperatorColumns - 1> reveal_buttons_{};
  QLineEdit* count_ = nullptr;
  QLineEdit* result_min_ = nullptr;
  QLineEdit* result_max_ = nullptr;
};

}  // namespace xingya::windows
