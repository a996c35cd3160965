#pragma once

#include <QWidget>

namespace xingya::app {
class App;
}

namespace xingya::windows {

// The 代理 window: the information picture and a button that plays the recorded message. It
// changes nothing in the program and deletes itself when closed.
class AgentWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 900;
  static constexpr int kHeight = 570;

  explicit AgentWindow(app::App& app);

  // The voice button: the recording from its start, whatever 静音 says, over any playback still
  // running; it plays on after the window closes.
  void yanjiang();

 private:
  app::App& app_;
};

// Opens one more agent window.
void daili(app::App& app);

}  // namespace xingya::windows
