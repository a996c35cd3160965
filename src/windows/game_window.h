#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>

class QCloseEvent;
class QLabel;
class QLineEdit;

namespace xingya::app {
class App;
class ImageButton;
}  // namespace xingya::app

namespace xingya::windows {

class PictureCanvas;

// What the game tells of a guess, by the guess minus the hidden number: within 9 either way it is
// "a bit", beyond that "much".
enum class GuessHint { BitMore, MuchMore, BitLess, MuchLess, Right };  // 0..4
GuessHint hint_for(long long difference);

// The guess as typed: a whole number in decimal digits with an optional sign, blanks around it
// allowed. Any other text gives nullopt. Numbers too long to hold are clipped: past a billion
// every guess gets the same hint anyway.
std::optional<long long> read_guess(const QString& text);

// The number-guessing game 《多一些，少一些，多得多，少得多》. The hidden number, the counter
// and the face to show next live in the application's state, so a window opened again goes on
// where the last one stopped. The window deletes itself when closed.
class GameWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 1000;
  static constexpr int kHeight = 625;

  explicit GameWindow(app::App& app);

  // 开始游戏: music, the prompt and captions, the entry and the counter.
  void startgame();
  // Return in the entry: judges the guess typed there.
  void showinfo();
  // 再玩一把: a new round on the number drawn when the last one was won.
  void play_again();

  const PictureCanvas& canvas() const { return *canvas_; }

 protected:
  // Stops the music and gives the main window back.
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Pictures {
    QPixmap background, start, prompt, entry_caption, counter_caption, patch, cover;
    std::array<QPixmap, 5> hints;  // by GuessHint
    QPixmap face_open, face_closed, again;
  };

  void draw(const QString& name, const QPixmap& picture, int x, int y);
  void set_entry_in_play(bool in_play);
  void show_face();
  void show_hint(GuessHint hint);
  void show_times();

  app::App& app_;
  Pictures pictures_;
  PictureCanvas* canvas_ = nullptr;
  app::ImageButton* start_ = nullptr;
  app::ImageButton* again_ = nullptr;
  QLineEdit* entry_ = nullptr;
  QLabel* counter_ = nullptr;
};

// Opens the game window (the toolbar's game button) and minimises the main window.
void game(app::App& app);

}  // namespace xingya::windows
