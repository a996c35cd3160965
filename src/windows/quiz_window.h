#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

#include "problems/common/expression.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

namespace xingya::app {
class App;
}

namespace xingya::windows {

// How long the end of a round or of the correction waits before its cue and picture.
inline constexpr int kQuizPauseMs = 500;

// "在线答题" (1200x800): the child picks one of the quiz types and a count, answers the questions
// one by one, and may then correct the wrong ones. Every window keeps its own round; the main
// window is minimised while one is open and restored when it closes.
class QuizWindow : public QWidget {
  Q_OBJECT

 public:
  // pause_ms: the pauses at the end of a round and of the correction (tests use 0).
  explicit QuizWindow(app::App& app, int pause_ms = kQuizPauseMs);

  enum class Phase { Waiting, Round, Ended, Correction, Corrected };
  Phase phase() const { return phase_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Question {
    QString text;  // as shown, without trailing blanks
    problems::Value value;
  };

  void build();
  void show_board(const QString& picture);
  void choose_type();  // tixingfuzhi
  void start_round();  // kaishidati
  void judge();        // panduan
  void end_round();
  void start_correction();  // dingzhengcuoti
  void judge_correction();  // panduan_dingzheng
  void finish_correction();
  void reset();  // chongzhi

  // The round's questions drawn by the chosen type's variant, or the message refusing them.
  bool draw_questions(int count, std::vector<Question>& questions, QString& error);
  QLineEdit* new_answer_entry(const char* name);
  void remove_answer_entry();
  void show_question(QLabel* label, const Question& question);
  void show_counter(QLabel* label, const QString& text);
  void show_verdict(bool right, const QString& text);
  void cancel_pause();
  void refuse(const QString& text);

  app::App& app_;
  int pause_ms_;
  Phase phase_ = Phase::Waiting;

  // Quiz state.
  QString tixing_;
  int k_ = 1;
  problems::Value x_;
  problems::Value y_;
  int dadui_ = 0;
  int dacuo_ = 0;
  std::vector<Question> dingzheng_list_;
  int daidingzheng_tishu_ = 0;
  // Round data.
  int tishu_ = 0;
  std::vector<Question> questions_;

  QLabel* board_ = nullptr;
  QLabel* answer_picture_ = nullptr;
  QListWidget* lsb_tixing_ = nullptr;
  QLineEdit* ety_tishu_ = nullptr;
  QPushButton* b_kaishidati_ = nullptr;
  QPushButton* b_zailaiyici_ = nullptr;
  QPushButton* b_dingzhengcuoti_ = nullptr;
  QPushButton* b_chongzhi_ = nullptr;
  QLabel* lb_tixing_ = nullptr;
  QLabel* lb_tishu_ = nullptr;
  QLabel* lb_haisheng_ = nullptr;
  QLabel* lb_dadui_ = nullptr;
  QLabel* lb_dacuo_ = nullptr;
  QLabel* lb_daidingzheng_ = nullptr;
  QLabel* lb_zhengquelv_ = nullptr;
  QLabel* lb_chuti_xianshi_ = nullptr;
  QLabel* lb_chuti_xianshi_dingzheng_ = nullptr;
  QLabel* lb_datijieguoqu_ = nullptr;
  QLabel* lb_datijieguo_dui_ = nullptr;
  QLabel* lb_datijieguo_cuo_ = nullptr;
  QPointer<QLineEdit> answer_entry_;  // ety_daan, or ety_daan_dingzheng in the correction
  // The pauses: a timer, so the window stays live, and a restart, reset or close cancels it.
  QTimer* pause_ = nullptr;
};

// Registers the toolbar action "online_dati", which opens a quiz window.
void install_quiz_window(app::App& app);

}  // namespace xingya::windows
