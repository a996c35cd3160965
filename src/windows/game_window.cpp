/*
 * Runs a number-guessing game in its own window: App's shared game state holds the secret number,
 * the guess count and the face toggle, while the window paints pictures on a canvas and reads the
 * entry. The start button paints the play area and shows the entry; each Return goes through
 * read_guess and hint_for, paints the face and hint, and on a right guess draws the next number
 * and offers the play-again button, which resets only the count. game() opens the window and
 * minimizes the main window, and closing restores it.
 */
#include "windows/game_window.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>

#include "app/app.h"
#include "app/image_button.h"
#include "app/main_window.h"
#include "platform/paths.h"
#include "windows/picture_canvas.h"

namespace xingya::windows {
namespace {

// Names of our own choosing for the background, the prompt and the two faces.
const QString kBackground = QStringLiteral("youxi_beijing.png");
const QString kPrompt = QStringLiteral("youxi_wenti.png");
const QString kFaceOpen = QStringLiteral("youxi_lian_1.png");
const QString kFaceClosed = QStringLiteral("youxi_lian_0.png");
const QString kCover = QStringLiteral("覆盖.png");

// The start and play-again buttons share this place; only one of them is shown at a time.
const QPoint kButtonAt(373, 450);
const QPoint kEntryAt(260, 513);
const QPoint kHintAt(185, 260);
const QPoint kCounterAt(313, 400);

QPixmap picture(const QString& name) { return QPixmap(platform::asset(name)); }

QFont yahei(int points) {
  QFont font;
  font.setFamilies({QStringLiteral("微软雅黑"), QStringLiteral("Microsoft YaHei"),
                    QStringLiteral("Noto Sans CJK SC")});
  font.setPointSize(points);
  return font;
}

int char_width(const QFont& font) { return QFontMetrics(font).horizontalAdvance(QLatin1Char('0')); }

// Right leaves the switch and falls through to the final return.
QString hint_picture(GuessHint hint) {
  switch (hint) {
    case GuessHint::BitMore:
      return QStringLiteral("多一些.png");
    case GuessHint::MuchMore:
      return QStringLiteral("多得多.png");
    case GuessHint::BitLess:
      return QStringLiteral("少一些.png");
    case GuessHint::MuchLess:
      return QStringLiteral("少得多.png");
    case GuessHint::Right:
      break;
  }
  return QStringLiteral("答对了.png");
}

}  // namespace

// The difference is the guess minus the number, so a negative one asks for more: guess 40 against
// 55 gives -15, below -9, hence MuchMore; 50 gives -5, BitMore.
GuessHint hint_for(long long difference) {
  if (difference == 0) return GuessHint::Right;
  if (difference < -9) return GuessHint::MuchMore;
  if (difference < 0) return GuessHint::BitMore;
  if (difference <= 9) return GuessHint::BitLess;
  return GuessHint::MuchLess;
}

// Accepts an optional sign and then digits only, with surrounding spaces trimmed; empty text, a
// lone sign or any other character gives none.
std::optional<long long> read_guess(const QString& text) {
  constexpr long long kClip = 1'000'000'000;
  const QString guess = text.trimmed();
  qsizetype i = 0;
  bool negative = false;
  if (i < guess.size() && (guess[i] == QLatin1Char('+') || guess[i] == QLatin1Char('-'))) {
    negative = guess[i] == QLatin1Char('-');
    ++i;
  }
  if (i == guess.size()) return std::nullopt;
  long long value = 0;
  for (; i < guess.size(); ++i) {
    // Any decimal digit counts, so full-width digits typed through an input method read too.
    const int digit = guess[i].digitValue();
    if (!guess[i].isDigit() || digit < 0) return std::nullopt;
    // Clipping at 10^9 keeps the sum from overflowing, e.g. "99999999999" reads as 1000000000.
    value = std::min(kClip, value * 10 + digit);
  }
  return negative ? -value : value;
}

GameWindow::GameWindow(app::App& app) : app_(app) {
  setWindowTitle(QStringLiteral("《多一些，少一些，多得多，少得多》"));
  setWindowIcon(QIcon(platform::asset(QStringLiteral("图标.ico"))));
  setFixedSize(kWidth, kHeight);

  // The braced list fills pictures_ in its member order; the empty entry is the hints array,
  // filled by the loop below.
  pictures_ = {picture(kBackground),
               picture(QStringLiteral("开始游戏.png")),
               picture(kPrompt),
               picture(QStringLiteral("我猜是：.png")),
               picture(QStringLiteral("猜了次 .png")),
               picture(QStringLiteral("覆盖作者.png")),
               picture(kCover),
               {},
               picture(kFaceOpen),
               picture(kFaceClosed),
               picture(QStringLiteral("再玩一把.png"))};
  // Index i is the GuessHint with value i, so show_hint can index the same array by the hint.
  for (std::size_t i = 0; i < pictures_.hints.size(); ++i)
    pictures_.hints[i] = picture(hint_picture(static_cast<GuessHint>(i)));

  canvas_ = new PictureCanvas(Qt::blue, this);
  canvas_->setGeometry(0, 0, kWidth, kHeight);
  draw(kBackground, pictures_.background, 0, 0);

  start_ = new app::ImageButton(pictures_.start, this);
  start_->setObjectName(QStringLiteral("start_button"));
  start_->move(kButtonAt);
  connect(start_, &QPushButton::clicked, this, &GameWindow::startgame);

  again_ = new app::ImageButton(pictures_.again, this);
  again_->setObjectName(QStringLiteral("play_again_button"));
  again_->move(kButtonAt);
  again_->hide();
  connect(again_, &QPushButton::clicked, this, &GameWindow::play_again);

  entry_ = new QLineEdit(this);
  entry_->setObjectName(QStringLiteral("guess_entry"));
  entry_->setFont(yahei(28));
  // Wide enough for three digits plus 12 pixels.
  entry_->setFixedWidth(3 * char_width(entry_->font()) + 12);
  entry_->move(kEntryAt);
  entry_->hide();
  connect(entry_, &QLineEdit::returnPressed, this, &GameWindow::showinfo);

  counter_ = new QLabel(this);
  counter_->setObjectName(QStringLiteral("times"));
  counter_->setFont(yahei(20));
  counter_->setAlignment(Qt::AlignCenter);
  counter_->setStyleSheet(QStringLiteral("QLabel { background: white; color: red; }"));
  counter_->setMinimumWidth(2 * char_width(counter_->font()) + 4);
  counter_->move(kCounterAt);
  counter_->hide();
}

void GameWindow::draw(const QString& name, const QPixmap& picture, int x, int y) {
  canvas_->draw(name, picture, QPoint(x, y));
}

void GameWindow::startgame() {
  app_.play_music(QStringLiteral("bg_1.wav"));
  draw(kPrompt, pictures_.prompt, 55, 160);
  draw(QStringLiteral("我猜是：.png"), pictures_.entry_caption, 55, 513);
  draw(QStringLiteral("猜了次 .png"), pictures_.counter_caption, 194, 400);
  draw(QStringLiteral("覆盖作者.png"), pictures_.patch, 401, 537);
  set_entry_in_play(true);
  start_->hide();
  counter_->show();
  counter_->raise();
  show_times();
}

void GameWindow::showinfo() {
  const std::optional<long long> guess = read_guess(entry_->text());
  // An unreadable guess is ignored and stays in the entry for the user to correct.
  if (!guess) return;
  app::GameState& game = app_.state().game;
  const long long difference = *guess - game.number;
  entry_->clear();

  show_face();
  const GuessHint hint = hint_for(difference);
  show_hint(hint);
  app_.play_cue_unmuted(hint == GuessHint::Right ? QStringLiteral("great.wav")
                                                 : QStringLiteral("answer.wav"));
  if (hint == GuessHint::Right) {
    // The next number is drawn at once, before the play-again press, which is why the entry is
    // taken out of play.
    game.number = static_cast<int>(app_.random().uniform(1, 100));
    set_entry_in_play(false);
    again_->show();
  }
  // The count includes the guess just made, the right one as well.
  ++game.times;
  show_times();
}

void GameWindow::play_again() {
  // The cover picture is painted over the hint area to wipe the last hint.
  draw(kCover, pictures_.cover, 67, 208);
  again_->hide();
  set_entry_in_play(true);
  // Only the count is reset; the number was already redrawn on the win.
  app_.state().game.times = 0;
  show_times();
}

// Qt lets a hidden widget keep the focus when nothing else can take it, and keys would still
// reach it: a won round must not judge guesses against the number drawn for the next one.
void GameWindow::set_entry_in_play(bool in_play) {
  if (!in_play) entry_->clearFocus();
  entry_->setEnabled(in_play);
  entry_->setVisible(in_play);
  if (in_play) entry_->setFocus();
}

void GameWindow::show_face() {
  int& eyes_mouth = app_.state().game.eyes_mouth;
  // The face alternates on each guess, and the state flips so the other picture comes next.
  if (eyes_mouth == 1) {
    draw(kFaceOpen, pictures_.face_open, 620, 225);
    eyes_mouth = 0;
  } else {
    draw(kFaceClosed, pictures_.face_closed, 615, 207);
    eyes_mouth = 1;
  }
}

void GameWindow::show_hint(GuessHint hint) {
  draw(kCover, pictures_.cover, 67, 208);
  draw(hint_picture(hint), pictures_.hints[static_cast<std::size_t>(hint)], kHintAt.x(),
       kHintAt.y());
}

void GameWindow::show_times() {
  counter_->setText(QString::number(app_.state().game.times));
  counter_->adjustSize();
}

// Stops the game's music, plays the close cue and brings back the main window that game()
// minimized.
void GameWindow::closeEvent(QCloseEvent* event) {
  app_.stop_music();
  app_.play_cue(QStringLiteral("close.wav"));
  event->accept();
  app::MainWindow& main = app_.window();
  if (main.isMinimized()) main.showNormal();
}

void game(app::App& app) {
  app.play_cue(QStringLiteral("open.wav"));
  auto* window = new GameWindow(app);
  app.show_window(window);
  window->activateWindow();
  // The main window is minimized after the game window is shown and activated.
  app.window().showMinimized();
}

}  // namespace xingya::windows
