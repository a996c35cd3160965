/*
 * Builds the 自由出题 window by hand at fixed pixel places over a background picture, and turns its
 * entries and radio choices into a FreeSettingInput for the problems library. 出题 validates that
 * input, draws the pages on a worker thread through run_in_background, and passes them to the
 * worksheet writer, while status text, cues and errors go through the writer host. Options are
 * fetched from the hooks at each action, so a changed option counts from the next press. The
 * background label is built first so every widget made later is stacked above it.
 */
#include "windows/free_setting_window.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <utility>

#include "platform/messages.h"
#include "platform/paths.h"
#include "problems/common/progress.h"
#include "problems/common/random.h"
#include "windows/background_run.h"
#include "windows/fonts.h"
#include "worksheet/finish.h"
#include "worksheet/free_setting_workbook.h"
#include "worksheet/output_files.h"
#include "worksheet/writer_host.h"

namespace xingya::windows {
namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 575;

// Used as prefixes of the entries' object names, e.g. "c_low" and "c_high" for the third operand.
constexpr std::array<const char*, 5> kOperandNames = {"a", "b", "c", "d", "e"};
// Y of each operand's pair of entries; the low entry sits at kLowX and the high one at kHighX on
// the same row.
constexpr std::array<int, 5> kOperandRows = {260, 325, 388, 451, 516};
constexpr int kLowX = 62;
constexpr int kHighX = 186;

// Column i's frame goes at kOperatorColumnX[i]; the reveal button for column k (2 to 4) sits at
// kRevealPlaces[k - 2].
constexpr std::array<int, 4> kOperatorColumnX = {135, 315, 500, 685};
constexpr int kOperatorColumnY = 138;
constexpr std::array<QPoint, 3> kRevealPlaces = {QPoint(304, 170), QPoint(489, 170),
                                                 QPoint(674, 170)};

// Picture and value of each operator radio button, top to bottom.
struct OperatorChoice {
  const char* picture;
  const char* value;
  const char* name;
};
// The array index is the radio's id in its button group, and input() maps checkedId back through
// it, so the order here is the order on screen and the order of lookup.
constexpr std::array<OperatorChoice, 4> kOperatorChoices = {{
    {"+.png", "+", "plus"},
    {"-.png", "-", "minus"},
    {"x.png", "*", "times"},
    {"÷.png", "/", "divide"},
}};

QString from_utf8(const char* text) { return QString::fromUtf8(text); }

QFont arial(int points) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(points);
  return font;
}

// An entry as wide as `chars` digits of its font, like the toolkit the layout was drawn for.
QLineEdit* make_entry(QWidget* parent, const QString& name, const QFont& font, int chars,
                      QPoint place) {
  auto* entry = new QLineEdit(parent);
  entry->setObjectName(name);
  entry->setFont(font);
  const QFontMetrics metrics(font);
  // The width is the advance of '0' times `chars` plus 10 pixels, e.g. a 14-pixel digit and 5
  // chars give 80 pixels.
  entry->setFixedWidth(metrics.horizontalAdvance(QLatin1Char('0')) * chars + 10);
  entry->move(place);
  return entry;
}

QPushButton* make_image_button(QWidget* parent, const QString& name, const QString& picture_file,
                               QPoint place) {
  const QPixmap picture(platform::asset(picture_file));
  auto* button = new QPushButton(parent);
  button->setObjectName(name);
  button->setFlat(true);
  button->setCursor(Qt::PointingHandCursor);
  button->setFocusPolicy(Qt::NoFocus);
  button->setIcon(QIcon(picture));
  button->setIconSize(picture.size());
  button->setFixedSize(picture.size());
  // Without this style the flat button still draws a frame and padding around the picture, so it
  // would no longer be exactly the picture's size.
  button->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; }"));
  button->move(place);
  return button;
}

std::string to_std(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace

FreeSettingWindow::FreeSettingWindow(Hooks hooks, worksheet::WriterHost& host,
                                     platform::Messages& messages, problems::Random& random,
                                     QWidget* parent)
    : QWidget(parent, Qt::Window),
      hooks_(std::move(hooks)),
      host_(host),
      messages_(messages),
      random_(random) {
  setObjectName(QStringLiteral("ziyouchuti"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("自由出题"));
  setWindowIcon(QIcon(platform::asset(QStringLiteral("jiajiantubiao.ico"))));
  setFixedSize(kWidth, kHeight);
  // The options are read at opening; a muted option set skips this cue.
  cue(QStringLiteral("open.wav"), hooks_.options());

  build_background();
  build_entries();
  build_operator_columns();
  build_buttons();
  // The first operand's low entry takes the focus so typing can start at once.
  operands_[0].low->setFocus();
}

void FreeSettingWindow::build_background() {
  setAutoFillBackground(true);
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(0xbe, 0xbe, 0xbe));
  setPalette(grey);
  auto* background = new QLabel(this);
  background->setPixmap(QPixmap(platform::asset(QStringLiteral("ziyouchuti.png"))));
  background->setGeometry(0, 0, kWidth, kHeight);
  background->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void FreeSettingWindow::build_entries() {
  auto* caption = new QLabel(QStringLiteral("标题:"), this);
  caption->setFont(arial(12));
  caption->setStyleSheet(QStringLiteral("QLabel { color: black; background: orange; }"));
  caption->move(360, 265);

  // The title entry is 29 characters wide and starts with the default title; shuaxin leaves its
  // text alone.
  title_ = make_entry(this, QStringLiteral("var_biaoti_ziyouchuti"), arial(13), 29, {405, 265});
  title_->setStyleSheet(QStringLiteral("QLineEdit { background: white; }"));
  title_->setText(from_utf8(kDefaultTitle));

  const QFont entry_font = heiti(22);
  for (int i = 0; i < kOperands; ++i) {
    const QString name = from_utf8(kOperandNames[i]);
    operands_[i].low =
        make_entry(this, name + QStringLiteral("_low"), entry_font, 5, {kLowX, kOperandRows[i]});
    operands_[i].high =
        make_entry(this, name + QStringLiteral("_high"), entry_font, 5, {kHighX, kOperandRows[i]});
  }
  // The count entry starts empty, and the result range starts as 0 to empty.
  count_ = make_entry(this, QStringLiteral("count"), entry_font, 4, {866, 270});
  result_min_ = make_entry(this, QStringLiteral("result_min"), entry_font, 5, {675, 332});
  result_min_->setText(QStringLiteral("0"));
  result_max_ = make_entry(this, QStringLiteral("result_max"), entry_font, 5, {889, 332});
}

FreeSettingWindow::OperatorColumn FreeSettingWindow::make_operator_column(int index) {
  OperatorColumn column;
  column.frame = new QFrame(this);
  column.frame->setObjectName(QStringLiteral("operator_%1").arg(index + 1));
  column.frame->setStyleSheet(QStringLiteral("QFrame, QRadioButton { background: white; }"));
  column.frame->setFixedSize(43, 85);
  column.frame->move(kOperatorColumnX[index], kOperatorColumnY);
  auto* layout = new QVBoxLayout(column.frame);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  // The group is a child of the frame, so it lives as long as the frame.
  column.group = new QButtonGroup(column.frame);
  for (int id = 0; id < static_cast<int>(kOperatorChoices.size()); ++id) {
    const OperatorChoice& choice = kOperatorChoices[id];
    auto* radio = new QRadioButton(column.frame);
    radio->setObjectName(QStringLiteral("operator_%1_%2").arg(index + 1).arg(choice.name));
    const QPixmap picture(platform::asset(from_utf8(choice.picture)));
    radio->setIcon(QIcon(picture));
    radio->setIconSize(QSize(24, 20));
    // The id given here is the index into kOperatorChoices that input() reads back.
    column.group->addButton(radio, id);
    layout->addWidget(radio);
  }
  // Only a click of the user plays the cue, not a choice made by the window itself.
  connect(column.group, &QButtonGroup::idClicked, this,
          [this] { cue(QStringLiteral("select.wav"), hooks_.options()); });
  return column;
}

void FreeSettingWindow::build_operator_columns() {
  for (int i = 0; i < kOperatorColumns; ++i) operators_[i] = make_operator_column(i);
  // Only the first column starts visible and on "+"; the others have no checked radio until
  // show_var reveals them.
  operators_[0].group->button(0)->setChecked(true);
  for (int i = 1; i < kOperatorColumns; ++i) operators_[i].frame->hide();
}

void FreeSettingWindow::build_buttons() {
  // k runs 2 to 4: button k shows picture number k - 1 and reveals column k.
  for (int k = 2; k <= kOperatorColumns; ++k) {
    auto* button = make_image_button(this, QStringLiteral("show_var_%1").arg(k),
                                     QStringLiteral("tianjiayunsuanfu_%1.png").arg(k - 1),
                                     kRevealPlaces[k - 2]);
    connect(button, &QPushButton::clicked, this, [this, k] { show_var(k); });
    reveal_buttons_[k - 2] = button;
  }
  auto* reset =
      make_image_button(this, QStringLiteral("shuaxin"), QStringLiteral("shuaxin.png"), {923, 434});
  connect(reset, &QPushButton::clicked, this, &FreeSettingWindow::shuaxin);
  auto* chuti_button =
      make_image_button(this, QStringLiteral("chuti"), QStringLiteral("chuti.png"), {865, 495});
  connect(chuti_button, &QPushButton::clicked, this, &FreeSettingWindow::chuti);
}

// Clearing the checks leaves checkedId at -1, which input() turns into an empty operator.
void FreeSettingWindow::clear_choice(int column) {
  QButtonGroup* group = operators_[column].group;
  // An exclusive group never lets its last checked button go.
  group->setExclusive(false);
  for (QAbstractButton* button : group->buttons()) button->setChecked(false);
  group->setExclusive(true);
}

void FreeSettingWindow::cue(const QString& wav, const Options& options) {
  if (!options.mute) host_.play_cue(wav);
}

void FreeSettingWindow::show_var(int column) {
  // Column 1 is always shown and has no reveal button, so only 2 to 4 are accepted; anything else
  // is ignored.
  if (column < 2 || column > kOperatorColumns) return;
  operators_[column - 1].frame->show();
  reveal_buttons_[column - 2]->hide();
  // A revealed column always starts on "+", whatever it held before.
  operators_[column - 1].group->button(0)->setChecked(true);
  cue(QStringLiteral("yunsuanfuhao.wav"), hooks_.options());
}

void FreeSettingWindow::shuaxin() {
  // Columns 2 to 4 are hidden and emptied, so a hidden column contributes an empty operator;
  // column 1 stays and goes back to "+".
  for (int i = 1; i < kOperatorColumns; ++i) {
    operators_[i].frame->hide();
    clear_choice(i);
  }
  for (QPushButton* button : reveal_buttons_) button->show();
  for (const auto& entries : operands_) {
    entries.low->clear();
    entries.high->clear();
  }
  count_->clear();
  result_min_->setText(QStringLiteral("0"));
  result_max_->clear();
  operators_[0].group->button(0)->setChecked(true);
  cue(QStringLiteral("shuaxin.wav"), hooks_.options());
}

// Texts are passed on as typed, unchecked; validate_free_setting judges them.
problems::FreeSettingInput FreeSettingWindow::input() const {
  problems::FreeSettingInput in;
  for (int i = 0; i < kOperands; ++i) {
    in.operands[i] = {to_std(operands_[i].low->text()), to_std(operands_[i].high->text())};
  }
  for (int i = 0; i < kOperatorColumns; ++i) {
    const int id = operators_[i].group->checkedId();
    // A column with nothing checked, which is every hidden column, yields an empty string.
    in.operators[i] = id < 0 ? std::string() : kOperatorChoices[id].value;
  }
  in.count = to_std(count_->text());
  in.result_min = to_std(result_min_->text());
  in.result_max = to_std(result_max_->text());
  return in;
}

QString FreeSettingWindow::title() const { return title_->text(); }

void FreeSettingWindow::closeEvent(QCloseEvent* event) {
  cue(QStringLiteral("close.wav"), hooks_.options());
  event->accept();
}

// The warning cue sounds even when muted: the user must notice that nothing was written.
void FreeSettingWindow::setting_error() {
  host_.show_status(from_utf8(problems::kSettingErrorMessage));
  host_.play_cue(QStringLiteral("warning.wav"));
}

// Under the saved file's line: the workbook holds fewer sheets than were asked for.
void FreeSettingWindow::short_workbook(int missing) {
  host_.append_status(QStringLiteral("有%1张题目未能生成（").arg(missing) +
                      from_utf8(problems::kSettingErrorMessage) + QStringLiteral("）"));
  host_.play_cue(QStringLiteral("warning.wav"));
}

// The options are taken once here, so the drawing, the saving and the cues of this press all use
// the same set.
void FreeSettingWindow::chuti() {
  const Options options = hooks_.options();
  const problems::FreeSettingInput in = input();
  const auto refusal = problems::validate_free_setting(in);
  // A refused count ends the press here with a message box, then puts this window back in front;
  // the mixed list is left as it was.
  if (refusal && refusal->kind == problems::FreeSettingErrorKind::Count) {
    // Every refused count is explained, not only one over 100: a silent refusal reads as a
    // button that does nothing.
    messages_.info(from_utf8(problems::kFreeSettingCountTitle),
                   from_utf8(refusal->message.c_str()));
    activateWindow();
    raise();
    return;
  }

  // A title too long for a file name would fail only at the save, after every sheet was drawn.
  if (const QString error = worksheet::file_name_length_error(
          worksheet::free_setting_file_name(title(), problems::kFreeSettingMaxCount));
      !refusal && !error.isEmpty()) {
    host_.show_error(error);
    return;
  }

  problems::FreeSettingPages drawn;
  // Any other refusal draws nothing: with no pages, saved is NotSaved and missing equals
  // options.pages, so the list is cleared, setting_error runs and the page cue plays.
  if (refusal) {
    drawn.failed = 1;
  } else {
    problems::Progress progress;
    // Called on the drawing thread, so random_ is used there while this thread waits inside
    // run_in_background.
    const problems::UniformInt uniform = [this](long long lo, long long hi) {
      return static_cast<long long>(random_.uniform(lo, hi));
    };
    QString failure;
    // The lambda holds drawn, failure and progress by reference; they outlive the thread because
    // run_in_background waits for it before returning.
    run_in_background(this, QStringLiteral("自由出题"), options.pages, progress, [&] {
      // Whatever ends the drawing thread is this press's failure, not the program's end.
      try {
        drawn = problems::draw_free_setting_pages(in, options.pages, uniform, &progress);
      } catch (const std::exception& e) {
        failure = QStringLiteral("出题失败：") + worksheet::failure_text(e);
      }
    });
    if (!failure.isEmpty()) {
      host_.show_error(failure);
      return;
    }
    // A stopped press saves nothing and leaves the list as it was.
    if (drawn.stopped) return;
  }
  // Once the count is accepted the list goes, whether the settings then draw or not.
  if (hooks_.clear_mixed_list) hooks_.clear_mixed_list();
  // e.g. options.pages 10 with 7 pages drawn gives 3; after a successful save short_workbook
  // reports them, otherwise setting_error does.
  const int missing = options.pages - static_cast<int>(drawn.pages.size());
  // With no pages the writer is not called at all.
  const auto saved = drawn.pages.empty() ? worksheet::FreeSettingSave::NotSaved
                                         : worksheet::write_free_setting_workbook(
                                               drawn.pages, title(), options, host_);
  // A saved workbook returns before the page cue below, since the writer has played it.
  if (saved == worksheet::FreeSettingSave::Saved) {
    if (missing > 0) short_workbook(missing);
    return;
  }
  if (saved == worksheet::FreeSettingSave::Refused || missing > 0) setting_error();
  // A saved workbook has played the page cue; a run that saved nothing plays it all the same.
  cue(QStringLiteral("page_2.wav"), options);
}

}  // namespace xingya::windows
