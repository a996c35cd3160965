/*
 * Tests the guessing-game window through a harness that starts the whole program with fake
 * services, opens the window as a user would and types guesses into its entry. Results are read
 * back from the canvas (the topmost picture at a fixed point), the counter label, the entry's
 * text, visibility and focus, and the fake sound's record of cues and music. The number, guess
 * count and eyes_mouth live in the app's game state, not in the window. That lets tests set the
 * number directly to make each outcome predictable, and lets a reopened window be checked for
 * carrying on.
 */
#include "windows/game_window.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include "app/app_harness.h"
#include "app/wiring.h"
#include "windows/picture_canvas.h"

namespace xingya::windows {
namespace {

using app::test::AppFixture;
using app::test::Harness;

const QString kTitle = QStringLiteral("《多一些，少一些，多得多，少得多》");
const QPoint kHintPoint(190, 265);   // inside the hint, the cover and nothing else
const QPoint kFacePoint(700, 300);   // inside both faces
const QPoint kPromptPoint(60, 165);  // inside the prompt picture

class GameWindowTest : public AppFixture {
 protected:
  // Every test here needs the program past start-up, so the fixture marks it started before a test
  // builds its Game.
  GameWindowTest() { mark_started(); }

  // A started program with its actions wired and the opening cue forgotten.
  struct Game : Harness {
    explicit Game(const Setup& setup = {}) : Harness(setup) {
      // Wires the actions so that open() can reach the window by clicking b_game.
      app::install_actions(*app);
      sound->played.clear();
    }

    GameWindow* open() {
      click("b_game");
      GameWindow* found = nullptr;
      // Only a visible GameWindow counts, so a closed one still listed among the top-level widgets
      // is passed over.
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* game = qobject_cast<GameWindow*>(w);
        if (game && game->isVisible()) found = game;
      }
      // EXPECT rather than ASSERT, because gtest's ASSERT macros return from the enclosing
      // function and so compile only in functions returning void; a missing window still fails the
      // test and gives nullptr.
      EXPECT_NE(found, nullptr);
      return found;
    }

    GameWindow* open_and_start() {
      GameWindow* game = open();
      game->findChild<QAbstractButton*>("start_button")->click();
      return game;
    }

    // Both look their widget up by object name on every call, so they follow whichever window is
    // passed.
    static QLineEdit* entry(GameWindow* game) { return game->findChild<QLineEdit*>("guess_entry"); }
    static QString counter(GameWindow* game) { return game->findChild<QLabel*>("times")->text(); }

    static void guess(GameWindow* game, const QString& text) {
      entry(game)->setText(text);
      // Setting the whole text and then pressing Return submits exactly the given string,
      // including blanks and full-width digits that single key clicks could not type.
      QTest::keyClick(entry(game), Qt::Key_Return);
    }

    // The game state belongs to the app, which is why a reopened window carries on with the same
    // number and count.
    app::GameState& state() { return app->state().game; }
  };

  static void close(QWidget* window) {
    window->close();
    // Flushing deferred deletions right after closing lets the window's teardown (music stopped,
    // closing cue, main window restored) happen before the test checks it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

TEST_F(GameWindowTest, OpensOverTheMinimisedMainWindowAndStartsTheMusic) {
  Game h;
  GameWindow* game = h.open();
  EXPECT_EQ(game->windowTitle(), kTitle);
  EXPECT_EQ(game->size(), QSize(1000, 625));
  // Opening minimises the main window and sounds only the opening cue; the music waits for the
  // start button.
  EXPECT_TRUE(h.window().isMinimized());
  EXPECT_EQ(h.sound->played, QStringList{"open.wav"});
  EXPECT_FALSE(h.sound->music_playing);
  EXPECT_FALSE(Game::entry(game)->isVisible());

  game->findChild<QAbstractButton*>("start_button")->click();
  EXPECT_FALSE(game->findChild<QAbstractButton*>("start_button")->isVisible());
  EXPECT_TRUE(Game::entry(game)->isVisible());
  // Start hands focus to the entry, so the next Return reaches it.
  EXPECT_EQ(game->focusWidget(), Game::entry(game));
  EXPECT_EQ(Game::counter(game), "0");
  EXPECT_EQ(game->canvas().top_at(kPromptPoint), "youxi_wenti.png");
  EXPECT_EQ(h.sound->music, "bg_1.wav");
  EXPECT_EQ(h.sound->music_loops, -1);
  EXPECT_TRUE(h.sound->music_playing);

  close(game);
  EXPECT_FALSE(h.sound->music_playing);
  EXPECT_EQ(h.sound->played.last(), "close.wav");
  EXPECT_FALSE(h.window().isMinimized());
}

TEST_F(GameWindowTest, EachDifferenceBandShowsItsHint) {
  struct Row {
    QString guess;
    QString hint;
  };
  // With the number at 50, the hint depends on the gap. 41 to 49 (1 to 9 below) share one picture,
  // and 40, 1, 0 and -3 (10 or more below) share another. 51 to 59 show a third and 60 upward the
  // fourth. " +55 " shows that blanks and a plus sign are accepted, and the 23-digit guess still
  // lands in the far-above band rather than being refused.
  const Row rows[] = {
      {"45", "多一些.png"},
      {"41", "多一些.png"},
      {"49", "多一些.png"},
      {"40", "多得多.png"},
      {"1", "多得多.png"},
      {"-3", "多得多.png"},
      {"0", "多得多.png"},
      {"51", "少一些.png"},
      {"59", "少一些.png"},
      {"60", "少得多.png"},
      {"500", "少得多.png"},
      {" +55 ", "少一些.png"},
      {"４５", "多一些.png"},  // full-width digits from an input method
      {"99999999999999999999999", "少得多.png"},
  };
  Game h;
  GameWindow* game = h.open_and_start();
  int times = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.guess.toStdString());
    // The number is set again for each row and checked unchanged afterwards, since only a win
    // draws a new one.
    h.state().number = 50;
    h.sound->played.clear();
    Game::guess(game, row.guess);
    EXPECT_EQ(game->canvas().top_at(kHintPoint), row.hint);
    EXPECT_EQ(h.sound->played, QStringList{"answer.wav"});
    EXPECT_TRUE(Game::entry(game)->text().isEmpty());
    // Every accepted guess adds one to the counter whatever its band, so after row n it reads n.
    EXPECT_EQ(Game::counter(game), QString::number(++times));
    EXPECT_EQ(h.state().number, 50);
  }
}

TEST_F(GameWindowTest, TextThatIsNoWholeNumberChangesNothing) {
  Game h;
  GameWindow* game = h.open_and_start();
  const auto items = game->canvas().items().size();
  h.sound->played.clear();
  // None of these is a whole number, the empty and blank strings included; the entry keeps the
  // text instead of clearing it.
  for (const QString text : {"abc", "", " ", "4.5", "5a", "+", "--5", "1 2"}) {
    Game::guess(game, text);
    EXPECT_EQ(Game::entry(game)->text(), text);
  }
  EXPECT_EQ(game->canvas().items().size(), items);
  EXPECT_TRUE(h.sound->played.isEmpty());
  // times stays 0 and eyes_mouth stays at 1, so a refused guess neither counts nor changes
  // eyes_mouth.
  EXPECT_EQ(h.state().times, 0);
  EXPECT_EQ(h.state().eyes_mouth, 1);
}

TEST_F(GameWindowTest, TheFaceAlternatesWithEveryGuess) {
  Game h;
  GameWindow* game = h.open_and_start();
  h.state().number = 50;
  QStringList faces;
  for (const QString guess : {"10", "20", "30"}) {
    Game::guess(game, guess);
    faces << game->canvas().top_at(kFacePoint);
  }
  // The face picture alternates with each guess, starting from _1 after the first, so three
  // guesses give 1, 0, 1.
  EXPECT_EQ(faces, (QStringList{"youxi_lian_1.png", "youxi_lian_0.png", "youxi_lian_1.png"}));
}

TEST_F(GameWindowTest, AWinDrawsANewNumberAndPlayAgainKeepsIt) {
  Game h;
  GameWindow* game = h.open_and_start();
  h.state().number = 50;
  // Both generators start from seed 7, so the twin's first uniform(1, 100) draw is the number the
  // win will draw.
  h.app->random() = problems::Random(7);
  problems::Random same(7);
  const int next = static_cast<int>(same.uniform(1, 100));
  for (const QString guess : {"10", "90", "45"}) Game::guess(game, guess);
  h.sound->played.clear();
  // Three misses and then the hit: the counter ends at 4 and the new number is already drawn when
  // the win is shown.
  Game::guess(game, "50");

  EXPECT_EQ(game->canvas().top_at(kHintPoint), "答对了.png");
  EXPECT_EQ(h.sound->played, QStringList{"great.wav"});
  EXPECT_EQ(h.state().number, next);
  EXPECT_EQ(Game::counter(game), "4");
  EXPECT_FALSE(Game::entry(game)->isVisible());
  auto* again = game->findChild<QAbstractButton*>("play_again_button");
  ASSERT_TRUE(again->isVisible());
  EXPECT_EQ(again->pos(), QPoint(373, 450));

  // Play again puts the hint cover back, zeroes the counter and refocuses the entry, but keeps the
  // number the win drew.
  again->click();
  EXPECT_EQ(game->canvas().top_at(kHintPoint), "覆盖.png");
  EXPECT_FALSE(again->isVisible());
  EXPECT_TRUE(Game::entry(game)->isVisible());
  EXPECT_EQ(Game::entry(game)->pos(), QPoint(260, 513));
  EXPECT_EQ(game->focusWidget(), Game::entry(game));
  EXPECT_EQ(Game::counter(game), "0");
  EXPECT_EQ(h.state().number, next);

  // The next round is played on that number.
  Game::guess(game, QString::number(next));
  EXPECT_EQ(game->canvas().top_at(kHintPoint), "答对了.png");
  EXPECT_EQ(Game::counter(game), "1");
}

// Keys go in through the window, so they reach whatever widget holds its focus, hidden or not.
TEST_F(GameWindowTest, AfterAWinTypedGuessesChangeNothingUntilPlayAgain) {
  // type() presses keys on the native window, not on the entry; toLatin1 suffices because every
  // guess typed here is ASCII.
  Game h;
  GameWindow* game = h.open_and_start();
  QWindow* keys = game->windowHandle();
  ASSERT_NE(keys, nullptr);
  const auto type = [keys](const QString& guess) {
    for (const QChar c : guess) QTest::keyClick(keys, static_cast<char>(c.toLatin1()));
    QTest::keyClick(keys, Qt::Key_Return);
  };
  h.state().number = 50;
  type("20");
  type("50");
  ASSERT_EQ(game->canvas().top_at(kHintPoint), "答对了.png");
  ASSERT_EQ(Game::counter(game), "2");

  // A snapshot of the won state, compared field by field after the extra keys.
  const app::GameState won = h.state();
  const auto items = game->canvas().items().size();
  h.sound->played.clear();
  // The current number, another number and non-numeric text: none of them may count, sound or
  // redraw while the play-again button is up.
  for (const QString& guess :
       {QString::number(won.number), QStringLiteral("7"), QStringLiteral("abc")}) {
    type(guess);
  }
  EXPECT_EQ(game->canvas().top_at(kHintPoint), "答对了.png");
  EXPECT_EQ(game->canvas().items().size(), items);
  EXPECT_EQ(Game::counter(game), "2");
  EXPECT_EQ(h.state().number, won.number);
  EXPECT_EQ(h.state().times, won.times);
  EXPECT_EQ(h.state().eyes_mouth, won.eyes_mouth);
  EXPECT_TRUE(h.sound->played.isEmpty());
  EXPECT_TRUE(Game::entry(game)->text().isEmpty());

  // Only play again reopens input, and the number the win drew then wins at once with the counter
  // at 1.
  game->findChild<QAbstractButton*>("play_again_button")->click();
  type(QString::number(won.number));
  EXPECT_EQ(game->canvas().top_at(kHintPoint), "答对了.png");
  EXPECT_EQ(Game::counter(game), "1");
  EXPECT_EQ(h.sound->played, QStringList{"great.wav"});
}

TEST_F(GameWindowTest, AWindowOpenedAgainGoesOnWhereTheLastStopped) {
  Game h;
  GameWindow* game = h.open_and_start();
  const int number = h.state().number;
  // A guess that can never be the number: 2 when the number is 1, otherwise 1.
  const QString wrong = QString::number(number == 1 ? 2 : 1);
  Game::guess(game, wrong);
  Game::guess(game, wrong);
  close(game);

  // The new window reads the same app state, so the number and the count of 2 carry over.
  game = h.open_and_start();
  EXPECT_EQ(h.state().number, number);
  EXPECT_EQ(Game::counter(game), "2");
  Game::guess(game, wrong);
  // The third guess shows _1, as the alternation would give after two earlier guesses in one
  // window.
  EXPECT_EQ(game->canvas().top_at(kFacePoint), "youxi_lian_1.png");
  EXPECT_EQ(Game::counter(game), "3");
  EXPECT_TRUE(h.sound->music_playing);
}

TEST_F(GameWindowTest, MuteSilencesOnlyTheOpeningAndClosingCues) {
  Game h;
  h.click("var_jingyin");
  h.sound->played.clear();
  GameWindow* game = h.open_and_start();
  h.state().number = 50;
  Game::guess(game, "20");
  Game::guess(game, "50");
  close(game);
  // With mute on, the opening and closing cues are missing from the record, while the music and
  // the answer and win cues still appear.
  EXPECT_EQ(h.sound->played, (QStringList{"bg_1.wav", "answer.wav", "great.wav"}));
  EXPECT_FALSE(h.sound->music_playing);
}

TEST_F(GameWindowTest, NothingSoundsWhenTheMixerFailedAtStartUp) {
  // The setup hook flags the fake sound to fail when it is opened.
  Game h([](platform::Services& services) {
    dynamic_cast<platform::FakeSound&>(*services.sound).fail_open = true;
  });
  GameWindow* game = h.open_and_start();
  h.state().number = 50;
  Game::guess(game, "20");
  Game::guess(game, "50");
  close(game);
  EXPECT_TRUE(h.sound->played.isEmpty());
  EXPECT_FALSE(h.sound->music_playing);
  // Not even a stop reaches a mixer that never opened.
  EXPECT_EQ(h.sound->music_stops, 0);
}

}  // namespace
}  // namespace xingya::windows
