/*
 * The online quiz window: a player picks a question type from the list, types a count and answers
 * the drawn questions one at a time, then may redo the wrong ones. start_round draws every
 * question up front, judge walks k_ through questions_ on each Return in the answer entry, and
 * end_round shows the tallies and starts a single-shot pause whose timeout shows the closing
 * board. start_correction replays dingzheng_list_ through judge_correction until every one is
 * right, and the pause then leads to finish_correction. phase_ decides what Return and the timer
 * do, and reset goes back to the waiting screen.
 */
#include "windows/quiz_window.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QTimer>
#include <algorithm>

#include "app/app.h"
#include "app/image_button.h"
#include "app/main_window.h"
#include "platform/paths.h"
#include "problems/common/registry.h"
#include "problems/practice/quiz.h"
#include "windows/fonts.h"
#include "worksheet/exchange_files.h"
#include "worksheet/single_type_run.h"

namespace xingya::windows {
namespace {

// Fixed window size. The board label fills it, and the positions given to the widgets below are
// pixel places on the board picture.
constexpr int kWidth = 1200;
constexpr int kHeight = 800;
// The type list is as wide as 28 zero digits plus a margin, and as tall as 29 rows of its first
// row's height.
constexpr int kListChars = 28;
constexpr int kListRows = 29;
// The chosen type's label: from its place to the board's frame, above the count caption.
constexpr int kTypePoints = 18;
// choose_type steps the type label's font down one point at a time, from kTypePoints to this size,
// until the label fits.
constexpr int kTypeSmallestPoints = 9;
// The type label's region is 174 by 51 pixels: from its place at (162, 101) to the count caption's
// row at y 152.
constexpr int kTypeWidth = 336 - 162;
constexpr int kTypeHeight = 152 - 101;
// The count entry's starting text, which reset puts back.
const QString kStartCount = QStringLiteral("20");
const QString kMissingTypeOrCount = QStringLiteral("未载入题型或输入题数！");
const QString kBadCount = QStringLiteral("题数请输入1到9999之间的整数！");
const QString kBadQuestions = QStringLiteral("题目生成失败，请重新选择题型！");
// Shown both when a greyed type is clicked and when draw_questions finds no variant for the chosen
// label.
const QString kNotProvided = QString::fromUtf8(worksheet::kNotProvided);
const QString kErrorTitle = QStringLiteral("错误提示");
const QString kInfoTitle = QStringLiteral("信息提示");

// Width of `chars` zero digits in the font. For example, 4 chars where a zero is 15 px wide gives
// 60 px. This sizes labels and entries by a number of characters.
int chars_wide(const QFont& font, int chars) {
  return chars * QFontMetrics(font).horizontalAdvance(QLatin1Char('0'));
}

// Makes a hidden, centred label at a fixed place. A chars of 0 sets no minimum width, and an empty
// style keeps the default look. Callers show the label when it is needed.
QLabel* make_label(QWidget* parent, const char* name, int x, int y, int points, int chars,
                   const QString& style) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(heiti(points));
  if (chars > 0) label->setMinimumWidth(chars_wide(label->font(), chars));
  label->setAlignment(Qt::AlignCenter);
  if (!style.isEmpty()) label->setStyleSheet(QStringLiteral("QLabel { %1 }").arg(style));
  label->move(x, y);
  label->hide();
  return label;
}

// Makes a hidden image button at a fixed place, named so it can be found by object name.
QPushButton* make_button(QWidget* parent, const char* name, const char* picture, int x, int y) {
  auto* button =
      new app::ImageButton(QPixmap(platform::asset(QString::fromLatin1(picture))), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->move(x, y);
  button->hide();
  return button;
}

// The label's registry variant, or nothing while its family is not built.
std::optional<problems::VariantRef> find_quiz_variant(const QString& label) {
  // The first quiz type whose label matches decides. A label that matches no type also gives
  // nullopt.
  for (const problems::QuizType& type : problems::quiz_types()) {
    if (QString::fromUtf8(type.label.data(), static_cast<qsizetype>(type.label.size())) == label) {
      return problems::registry().find_variant(type.variant);
    }
  }
  return std::nullopt;
}

}  // namespace

// pause_ms_ is the delay between the end of a round or correction and the board that follows it.
QuizWindow::QuizWindow(app::App& app, int pause_ms) : app_(app), pause_ms_(pause_ms) {
  setObjectName(QStringLiteral("online_dati"));
  setWindowTitle(QStringLiteral("在线答题"));
  setWindowIcon(QIcon(platform::asset(QStringLiteral("onlinedati.ico"))));
  setFixedSize(kWidth, kHeight);
  // The timer is created before build(), because build connects its timeout. Being single-shot,
  // each start gives one timeout, and a new start replaces one still pending.
  pause_ = new QTimer(this);
  pause_->setSingleShot(true);
  build();
}

void QuizWindow::build() {
  // The board is the first child, so every sibling made after it is drawn above it.
  board_ = new QLabel(this);
  board_->setObjectName(QStringLiteral("canvas"));
  board_->setGeometry(0, 0, kWidth, kHeight);
  board_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  board_->setStyleSheet(QStringLiteral("QLabel { background: gray; }"));
  // The answer picture is shown only while a round runs.
  answer_picture_ = new QLabel(this);
  answer_picture_->setObjectName(QStringLiteral("daan"));
  answer_picture_->setPixmap(QPixmap(platform::asset(QStringLiteral("daan.png"))));
  answer_picture_->adjustSize();
  answer_picture_->move(370, 438);
  answer_picture_->hide();
  // The waiting screen's board.
  show_board(QStringLiteral("heiban.png"));

  lsb_tixing_ = new QListWidget(this);
  lsb_tixing_->setObjectName(QStringLiteral("lsb_tixing"));
  lsb_tixing_->setFrameShape(QFrame::NoFrame);
  for (const problems::QuizType& type : problems::quiz_types()) {
    auto* item = new QListWidgetItem(
        QString::fromUtf8(type.label.data(), static_cast<qsizetype>(type.label.size())));
    // A type whose family is not built yet stays in its place, greyed.
    if (!problems::registry().find_variant(type.variant)) item->setForeground(Qt::gray);
    lsb_tixing_->addItem(item);
  }
  lsb_tixing_->resize(chars_wide(lsb_tixing_->font(), kListChars) + 20,
                      kListRows * lsb_tixing_->sizeHintForRow(0) + 4);
  lsb_tixing_->move(908, 164);
  // Released over the list: the line under the pointer is the selected one by then.
  connect(lsb_tixing_, &QListWidget::itemClicked, this, [this] { choose_type(); });

  // The event filter lets eventFilter play a cue for each key typed into the count.
  ety_tishu_ = new QLineEdit(kStartCount, this);
  ety_tishu_->setObjectName(QStringLiteral("ety_tishu"));
  ety_tishu_->setFont(heiti(27));
  ety_tishu_->setFixedWidth(chars_wide(ety_tishu_->font(), 4) + 8);
  ety_tishu_->move(615, 450);
  ety_tishu_->installEventFilter(this);

  // Both the start and the "again" buttons run start_round, which reads the type and the count
  // afresh.
  b_kaishidati_ = make_button(this, "b_kaishidati", "kaishidati.png", 470, 532);
  b_zailaiyici_ = make_button(this, "b_zailaiyici", "zailaiyici.png", 534, 580);
  b_dingzhengcuoti_ = make_button(this, "b_dingzhengcuoti", "dingzhengcuoti.png", 534, 500);
  b_chongzhi_ = make_button(this, "b_chongzhi", "chongzhi.png", 1050, 646);
  connect(b_kaishidati_, &QPushButton::clicked, this, [this] { start_round(); });
  connect(b_zailaiyici_, &QPushButton::clicked, this, [this] { start_round(); });
  connect(b_dingzhengcuoti_, &QPushButton::clicked, this, [this] { start_correction(); });
  connect(b_chongzhi_, &QPushButton::clicked, this, [this] { reset(); });
  b_kaishidati_->show();

  // Wraps from the top left. choose_type sets its font and size.
  lb_tixing_ = make_label(this, "lb_tixing", 162, 101, kTypePoints, 0, {});
  lb_tixing_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lb_tixing_->setWordWrap(true);
  lb_tishu_ = make_label(this, "lb_tishu", 162, 152, 18, 3, {});
  lb_haisheng_ = make_label(this, "lb_haisheng", 162, 203, 18, 3, {});
  lb_dadui_ = make_label(this, "lb_dadui", 162, 254, 18, 3,
                         QStringLiteral("color: green; background: white;"));
  lb_dacuo_ = make_label(this, "lb_dacuo", 162, 305, 18, 3,
                         QStringLiteral("color: red; background: yellow;"));
  lb_daidingzheng_ = make_label(this, "lb_daidingzheng", 192, 357, 18, 3,
                                QStringLiteral("color: black; background: orange;"));
  lb_zhengquelv_ = make_label(this, "lb_zhengquelv", 192, 412, 18, 5,
                              QStringLiteral("color: white; background: red;"));
  // The round's question label and the correction's share one spot and differ only in background.
  // The three labels at y 570 likewise share a spot: the result-area caption and the right and
  // wrong verdicts.
  lb_chuti_xianshi_ = make_label(this, "lb_chuti_xianshi", 375, 295, 60, 0,
                                 QStringLiteral("color: black; background: white;"));
  lb_chuti_xianshi_dingzheng_ = make_label(this, "lb_chuti_xianshi_dingzheng", 375, 295, 60, 0,
                                           QStringLiteral("color: black; background: orange;"));
  lb_datijieguoqu_ =
      make_label(this, "lb_datijieguoqu", 375, 570, 40, 0, QStringLiteral("color: green;"));
  lb_datijieguo_dui_ =
      make_label(this, "lb_datijieguo_dui", 375, 570, 40, 0, QStringLiteral("color: green;"));
  lb_datijieguo_cuo_ =
      make_label(this, "lb_datijieguo_cuo", 375, 570, 40, 0, QStringLiteral("color: red;"));

  // What the timeout does depends on the phase when it fires. After a round it plays a cue and
  // shows a board chosen by whether every answer was right. After a correction it finishes the
  // correction. In any other phase it does nothing.
  connect(pause_, &QTimer::timeout, this, [this] {
    if (phase_ == Phase::Ended) {
      // For example, 20 right of 20 gives the all-right board, and 19 of 20 gives the board with
      // errors.
      const bool all_right = dadui_ == tishu_;
      app_.play_cue(all_right ? QStringLiteral("quanbudadui.wav") : QStringLiteral("jixunuli.wav"));
      show_board(all_right ? QStringLiteral("heiban_quandui.png")
                           : QStringLiteral("heiban_youcuoti.png"));
    } else if (phase_ == Phase::Corrected) {
      finish_correction();
    }
  });

  ety_tishu_->setFocus();
}

// Stores the asset name as the "picture" property, so the board on show can be read back.
void QuizWindow::show_board(const QString& picture) {
  board_->setPixmap(QPixmap(platform::asset(picture)));
  board_->setProperty("picture", picture);
}

// Clicking a greyed type still plays the loading cue, then gives the info message and leaves
// tixing_ as it was, so the earlier choice stays.
void QuizWindow::choose_type() {
  const QListWidgetItem* item = lsb_tixing_->currentItem();
  if (!item) return;
  app_.play_cue(QStringLiteral("zairutimu.wav"));
  if (!find_quiz_variant(item->text())) {
    app_.services().messages->info(kInfoTitle, kNotProvided);
    return;
  }
  tixing_ = item->text();
  // At most two lines between the captions and the board: long labels take a smaller size.
  QFont font = heiti(kTypePoints);
  QRect bounds;
  // For example, a label that wraps to 60 px at 18 pt is tried at 17, 16 and so on. If even
  // kTypeSmallestPoints does not fit, the loop ends at that size with bounds taller than the
  // region. TextWrapAnywhere lets text without spaces break between any characters.
  for (int points = kTypePoints; points >= kTypeSmallestPoints; --points) {
    font.setPointSize(points);
    bounds = QFontMetrics(font).boundingRect(QRect(0, 0, kTypeWidth, kHeight), Qt::TextWrapAnywhere,
                                             tixing_);
    if (bounds.height() <= kTypeHeight) break;
  }
  lb_tixing_->setFont(font);
  lb_tixing_->setText(tixing_);
  // The label is at least one line tall.
  lb_tixing_->resize(kTypeWidth, std::max(bounds.height(), QFontMetrics(font).height()));
  lb_tixing_->show();
}

// After the error box, the window is brought forward and takes the focus again.
void QuizWindow::refuse(const QString& text) {
  app_.services().messages->error(kErrorTitle, text);
  activateWindow();
  setFocus();
}

// On true, questions holds exactly count entries, each a text with its value. On false, error says
// why and the caller drops questions.
bool QuizWindow::draw_questions(int count, std::vector<Question>& questions, QString& error) {
  const auto variant = find_quiz_variant(tixing_);
  if (!variant) {
    error = kNotProvided;
    return false;
  }
  const Options options = problems::quiz_options(app_.options(), *variant->entry, count);
  const worksheet::ExchangeFiles files;
  // Lines an earlier, failed run left behind must not become questions of this round.
  files.remove();
  const std::string name = problems::variant_name(*variant->entry, variant->mode);
  // A non-empty result is the runner's reason for refusing, and it becomes the error. The
  // questions are taken and the files removed before any check, so no lines are left behind either
  // way.
  const std::string refused = worksheet::run_variant(name, options, app_.random(), files);
  const worksheet::ExchangeFiles::Lines lines = files.take_questions();
  files.remove();
  if (!refused.empty()) {
    error = QString::fromStdString(refused);
    return false;
  }
  // A failed read, or fewer or more lines than asked for, counts as a write error.
  if (!lines.ok || lines.lines.size() != static_cast<std::size_t>(count)) {
    error = QString::fromUtf8(worksheet::kExchangeWriteError);
    return false;
  }
  questions.clear();
  // Each line must evaluate to a value, which becomes the expected answer. One line that does not
  // evaluate refuses the whole draw.
  for (const std::string& line : lines.lines) {
    const problems::EvalResult value = problems::value_of_question_text(line);
    if (!value.ok()) {
      error = kBadQuestions;
      return false;
    }
    questions.push_back({QString::fromStdString(line), value.value()});
  }
  return true;
}

void QuizWindow::start_round() {
  // The cue plays even when the start is then refused.
  app_.play_cue(QStringLiteral("kaishidati.wav"));
  if (tixing_.isEmpty() || ety_tishu_->text().isEmpty()) {
    refuse(kMissingTypeOrCount);
    return;
  }
  // The count must be a whole number from 1 to kQuizMaxCount. For example, "20" passes, while "0",
  // "2.5" and "abc" are refused.
  const problems::TypedNumber count = problems::read_typed_number(ety_tishu_->text().toStdString());
  if (count.kind != problems::TypedNumber::Kind::Whole || count.value < 1 ||
      count.value > problems::kQuizMaxCount) {
    refuse(kBadCount);
    return;
  }
  // Every problem is drawn before the window changes, so a refused draw leaves it as it was.
  std::vector<Question> questions;
  QString error;
  if (!draw_questions(static_cast<int>(count.value), questions, error)) {
    refuse(error);
    return;
  }
  // Stopping the pause keeps a timeout from the last round from putting its closing board over
  // this round. The old entry goes before a new one is made.
  cancel_pause();
  remove_answer_entry();

  // k_ is the 1-based number of the question on show, and x_ is its expected value.
  k_ = 1;
  dadui_ = 0;
  dacuo_ = 0;
  dingzheng_list_.clear();
  daidingzheng_tishu_ = 0;
  tishu_ = static_cast<int>(count.value);
  questions_ = std::move(questions);
  phase_ = Phase::Round;

  b_zailaiyici_->hide();
  b_chongzhi_->hide();
  b_dingzhengcuoti_->hide();
  show_board(QStringLiteral("heiban_kaishidati.png"));
  answer_picture_->show();
  answer_picture_->raise();
  b_kaishidati_->hide();
  lsb_tixing_->hide();
  ety_tishu_->hide();
  lb_chuti_xianshi_dingzheng_->hide();
  lb_datijieguo_dui_->hide();
  lb_datijieguo_cuo_->hide();

  show_counter(lb_tishu_, QString::number(tishu_));
  show_counter(lb_haisheng_, QString::number(tishu_));
  show_counter(lb_dadui_, QStringLiteral("0"));
  show_counter(lb_dacuo_, QStringLiteral("0"));
  show_counter(lb_daidingzheng_, QStringLiteral("0"));
  // With no wrong answers yet, the rate is measured against the whole count.
  show_counter(lb_zhengquelv_, QString::fromStdString(problems::accuracy_text(tishu_, 0)));
  lb_datijieguoqu_->setText(QStringLiteral("答题结果区"));
  lb_datijieguoqu_->adjustSize();
  lb_datijieguoqu_->show();
  answer_entry_ = new_answer_entry("ety_daan");

  show_question(lb_chuti_xianshi_, questions_.front());
  x_ = questions_.front().value;
}

// Each entry's keys go through eventFilter. The entry is raised above the board and takes the
// focus.
QLineEdit* QuizWindow::new_answer_entry(const char* name) {
  auto* entry = new QLineEdit(this);
  entry->setObjectName(QString::fromLatin1(name));
  entry->setFont(heiti(42));
  entry->setFixedWidth(chars_wide(entry->font(), 5) + 8);
  entry->move(512, 445);
  entry->installEventFilter(this);
  entry->show();
  entry->raise();
  entry->setFocus();
  return entry;
}

void QuizWindow::remove_answer_entry() {
  if (!answer_entry_) return;
  answer_entry_->removeEventFilter(this);
  // Deleted later (it may be the sender of the Return being handled); unnamed at once, so only
  // the new round's entry answers to its name.
  answer_entry_->setObjectName(QString());
  answer_entry_->hide();
  answer_entry_->deleteLater();
  answer_entry_ = nullptr;
}

// Sizes the label to its text and raises it above the board, as show_counter does for the tallies.
void QuizWindow::show_question(QLabel* label, const Question& question) {
  label->setText(question.text);
  label->adjustSize();
  label->show();
  label->raise();
}

void QuizWindow::show_counter(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
  label->show();
  label->raise();
}

// Hides the other verdict label, so only one verdict is visible at a time.
void QuizWindow::show_verdict(bool right, const QString& text) {
  QLabel* shown = right ? lb_datijieguo_dui_ : lb_datijieguo_cuo_;
  (right ? lb_datijieguo_cuo_ : lb_datijieguo_dui_)->hide();
  shown->setText(text);
  shown->adjustSize();
  shown->show();
  shown->raise();
}

// Handles Return in the answer entry during a round. The caption placeholder is hidden on every
// Return, but text that is not a number is then ignored: the question stays and the entry keeps
// the text.
void QuizWindow::judge() {
  if (phase_ != Phase::Round || !answer_entry_) return;
  lb_datijieguoqu_->hide();
  const QString typed = answer_entry_->text();
  const problems::TypedNumber answer = problems::read_typed_number(typed.toStdString());
  if (answer.kind == problems::TypedNumber::Kind::NotANumber) return;

  // For example, k_ = 3 reads questions_[2].
  const Question& question = questions_[static_cast<std::size_t>(k_ - 1)];
  const QString verdict = question.text + QLatin1Char(' ') + typed;
  if (problems::is_right_answer(answer, x_)) {
    app_.play_cue(QStringLiteral("dadui.wav"));
    show_verdict(true, verdict);
    ++dadui_;
    show_counter(lb_dadui_, QString::number(dadui_));
  } else {
    app_.play_cue(QStringLiteral("dacuo.wav"));
    show_verdict(false, verdict);
    ++dacuo_;
    show_counter(lb_dacuo_, QString::number(dacuo_));
    // During a round, the count still to correct equals the number of wrong answers.
    show_counter(lb_daidingzheng_, QString::number(dacuo_));
    dingzheng_list_.push_back(question);
  }
  // When the last question is answered (k_ equals tishu_), the round ends without advancing.
  // Otherwise, with 20 questions and k_ = 1 just answered, 19 remain, questions_[1] is shown and
  // k_ becomes 2.
  if (k_ == tishu_) {
    end_round();
    return;
  }
  show_counter(lb_haisheng_, QString::number(tishu_ - k_));
  // The rate is taken against the whole count, not against the questions answered so far.
  show_counter(lb_zhengquelv_, QString::fromStdString(problems::accuracy_text(tishu_, dacuo_)));
  const Question& next = questions_[static_cast<std::size_t>(k_)];
  show_question(lb_chuti_xianshi_, next);
  x_ = next.value;
  ++k_;
  answer_entry_->clear();
}

// The correction button appears only if something was wrong. The pause leads to the closing board.
void QuizWindow::end_round() {
  phase_ = Phase::Ended;
  show_board(QStringLiteral("heiban_kaishidati.png"));
  answer_picture_->hide();
  lb_chuti_xianshi_->hide();
  remove_answer_entry();
  lb_datijieguo_dui_->hide();
  lb_datijieguo_cuo_->hide();
  show_counter(lb_haisheng_, QStringLiteral("0"));
  show_counter(lb_zhengquelv_, QString::fromStdString(problems::accuracy_text(tishu_, dacuo_)));
  b_zailaiyici_->show();
  b_chongzhi_->show();
  if (dacuo_ > 0) b_dingzhengcuoti_->show();
  pause_->start(pause_ms_);
}

// Runs only after a finished round that had wrong answers. Stopping the pause keeps the closing
// board from covering the correction board. k_ then indexes dingzheng_list_, which stays unchanged
// throughout.
void QuizWindow::start_correction() {
  if (phase_ != Phase::Ended || dingzheng_list_.empty()) return;
  cancel_pause();
  app_.play_cue(QStringLiteral("dingzhengcuoti.wav"));
  k_ = 1;
  daidingzheng_tishu_ = static_cast<int>(dingzheng_list_.size());
  phase_ = Phase::Correction;

  b_zailaiyici_->hide();
  b_chongzhi_->hide();
  b_dingzhengcuoti_->hide();
  show_board(QStringLiteral("heiban_dingzheng.png"));
  lb_datijieguoqu_->setText(QStringLiteral("订正结果区"));
  lb_datijieguoqu_->adjustSize();
  lb_datijieguoqu_->show();
  lb_datijieguoqu_->raise();
  answer_entry_ = new_answer_entry("ety_daan_dingzheng");
  show_question(lb_chuti_xianshi_dingzheng_, dingzheng_list_.front());
  y_ = dingzheng_list_.front().value;
}

// A wrong correction changes no counter and keeps the question. It shows a random phrase from
// kCorrectionPhrases, and the player tries again until right.
void QuizWindow::judge_correction() {
  if (phase_ != Phase::Correction || !answer_entry_) return;
  lb_datijieguoqu_->hide();
  const QString typed = answer_entry_->text();
  const problems::TypedNumber answer = problems::read_typed_number(typed.toStdString());
  if (answer.kind == problems::TypedNumber::Kind::NotANumber) return;

  const Question& question = dingzheng_list_[static_cast<std::size_t>(k_ - 1)];
  if (!problems::is_right_answer(answer, y_)) {
    app_.play_cue(QStringLiteral("dacuo.wav"));
    const auto& phrases = problems::kCorrectionPhrases;
    const auto pick = app_.random().uniform(0, static_cast<std::int64_t>(phrases.size()) - 1);
    const std::string_view phrase = phrases[static_cast<std::size_t>(pick)];
    show_verdict(false, QString::fromUtf8(phrase.data(), static_cast<qsizetype>(phrase.size())));
    return;
  }
  app_.play_cue(QStringLiteral("dadui.wav"));
  show_verdict(true, question.text + QLatin1Char(' ') + typed);
  // The pending count falls with each right answer. For example, with 3 wrong answers it reaches 0
  // after the third right one, and the correction ends.
  --daidingzheng_tishu_;
  show_counter(lb_daidingzheng_, QString::number(daidingzheng_tishu_));
  if (daidingzheng_tishu_ > 0) {
    const Question& next = dingzheng_list_[static_cast<std::size_t>(k_)];
    show_question(lb_chuti_xianshi_dingzheng_, next);
    y_ = next.value;
    ++k_;
    answer_entry_->clear();
    return;
  }
  // The entry stays on show through the pause but judges nothing more.
  phase_ = Phase::Corrected;
  answer_entry_->setReadOnly(true);
  pause_->start(pause_ms_);
}

void QuizWindow::finish_correction() {
  app_.play_cue(QStringLiteral("perfect.wav"));
  show_board(QStringLiteral("heiban_dingzhengwanbi.png"));
  lb_chuti_xianshi_dingzheng_->hide();
  remove_answer_entry();
  lb_datijieguo_dui_->hide();
  lb_datijieguo_cuo_->hide();
  b_zailaiyici_->show();
  b_zailaiyici_->raise();
  b_chongzhi_->show();
  b_chongzhi_->raise();
}

void QuizWindow::reset() {
  // The pause stops first, so a pending timeout cannot redraw a result board over the waiting
  // screen.
  cancel_pause();
  app_.play_cue(QStringLiteral("chongzhi.wav"));
  remove_answer_entry();
  phase_ = Phase::Waiting;
  tixing_.clear();
  show_board(QStringLiteral("heiban.png"));
  answer_picture_->hide();
  for (QWidget* widget :
       {static_cast<QWidget*>(lb_tixing_), static_cast<QWidget*>(lb_tishu_),
        static_cast<QWidget*>(lb_haisheng_), static_cast<QWidget*>(lb_dadui_),
        static_cast<QWidget*>(lb_dacuo_), static_cast<QWidget*>(lb_daidingzheng_),
        static_cast<QWidget*>(lb_zhengquelv_), static_cast<QWidget*>(b_zailaiyici_),
        static_cast<QWidget*>(b_dingzhengcuoti_), static_cast<QWidget*>(b_chongzhi_),
        static_cast<QWidget*>(lb_chuti_xianshi_),
        static_cast<QWidget*>(lb_chuti_xianshi_dingzheng_), static_cast<QWidget*>(lb_datijieguoqu_),
        static_cast<QWidget*>(lb_datijieguo_dui_), static_cast<QWidget*>(lb_datijieguo_cuo_)}) {
    widget->hide();
  }
  ety_tishu_->setText(kStartCount);
  ety_tishu_->show();
  lsb_tixing_->show();
  b_kaishidati_->show();
  ety_tishu_->setFocus();
}

void QuizWindow::cancel_pause() { pause_->stop(); }

bool QuizWindow::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses are looked at. In the count entry, each key plays a cue and is still passed
  // on.
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (watched == ety_tishu_) {
    app_.play_cue(key == Qt::Key_Backspace ? QStringLiteral("shanchu.wav")
                                           : QStringLiteral("dadui.wav"));
  } else if (watched == answer_entry_.data()) {
    if (key == Qt::Key_Backspace) {
      app_.play_cue(QStringLiteral("shanchu.wav"));
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (phase_ == Phase::Round) {
        judge();
      } else {
        judge_correction();
      }
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Stopping the pause keeps a timeout from acting on a closing window. The main window is restored
// if it was minimised.
void QuizWindow::closeEvent(QCloseEvent* event) {
  cancel_pause();
  app_.play_cue(QStringLiteral("close.wav"));
  app::MainWindow& main = app_.window();
  if (main.isMinimized()) main.showNormal();
  event->accept();
}

// Each use of the action makes a new window, focuses its count entry by object name and then
// minimises the main window.
void install_quiz_window(app::App& app) {
  app.set_action("online_dati", [&app] {
    app.play_cue(QStringLiteral("open.wav"));
    auto* window = new QuizWindow(app);
    app.show_window(window);
    window->activateWindow();
    window->findChild<QLineEdit*>(QStringLiteral("ety_tishu"))->setFocus();
    app.window().showMinimized();
  });
}

}  // namespace xingya::windows
