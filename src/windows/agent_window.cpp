/*
 * Builds the agent window: a fixed-size gray canvas showing the information picture, an opening
 * cue, and one image button whose click plays the recording through play_cue_unmuted. The window
 * keeps only a reference to App and reaches sound and window handling through it.
 */
#include "windows/agent_window.h"

#include <QIcon>
#include <QPixmap>

#include "app/app.h"
#include "app/image_button.h"
#include "platform/paths.h"
#include "windows/picture_canvas.h"

namespace xingya::windows {
namespace {

// The recording's name is of our own choosing.
const QString kRecording = QStringLiteral("yanjiang.wav");

}  // namespace

AgentWindow::AgentWindow(app::App& app) : app_(app) {
  setWindowTitle(QStringLiteral("代理"));
  setWindowIcon(QIcon(platform::asset(QStringLiteral("daili.ico"))));
  setFixedSize(kWidth, kHeight);

  auto* canvas = new PictureCanvas(Qt::gray, this);
  canvas->setGeometry(0, 0, kWidth, kHeight);
  canvas->draw(QStringLiteral("daili.png"), QPixmap(platform::asset(QStringLiteral("daili.png"))),
               QPoint(0, 0));

  app_.play_cue(QStringLiteral("page_3.wav"));

  auto* voice =
      new app::ImageButton(QPixmap(platform::asset(QStringLiteral("yanjiang_voice.png"))), this);
  voice->setObjectName(QStringLiteral("yanjiang"));
  voice->move(858, 230);
  connect(voice, &QPushButton::clicked, this, &AgentWindow::yanjiang);
}

void AgentWindow::yanjiang() { app_.play_cue_unmuted(kRecording); }

// Each call builds a new window, so pressing again while one is open opens another beside it.
void daili(app::App& app) { app.show_window(new AgentWindow(app)); }

}  // namespace xingya::windows
