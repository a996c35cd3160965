/*
 * Checks that each click on b_daili opens one more visible AgentWindow with its cue, and that its
 * yanjiang button plays the recording on every press after var_jingyin has been clicked. Windows
 * are found among the visible top-level widgets, so a closed window drops out even before it is
 * deleted.
 */
#include "windows/agent_window.h"

#include <QAbstractButton>
#include <QApplication>

#include "app/app_harness.h"
#include "app/wiring.h"

namespace xingya::windows {
namespace {

using app::test::AppFixture;
using app::test::Harness;

class AgentWindowTest : public AppFixture {
 protected:
  AgentWindowTest() { mark_started(); }

  static std::vector<AgentWindow*> open_windows() {
    std::vector<AgentWindow*> found;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* agent = qobject_cast<AgentWindow*>(w);
      if (agent && agent->isVisible()) found.push_back(agent);
    }
    return found;
  }
};

TEST_F(AgentWindowTest, EveryClickOpensOneMoreWindowWithItsCue) {
  Harness h;
  app::install_actions(*h.app);
  // Cleared so only the cues of the two clicks below are compared.
  h.sound->played.clear();
  h.click("b_daili");
  h.click("b_daili");
  const auto windows = open_windows();
  ASSERT_EQ(windows.size(), 2u);
  for (AgentWindow* w : windows) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("代理"));
    EXPECT_EQ(w->size(), QSize(900, 570));
    auto* voice = w->findChild<QAbstractButton*>("yanjiang");
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->pos(), QPoint(858, 230));
  }
  EXPECT_EQ(h.sound->played, (QStringList{"page_3.wav", "page_3.wav"}));
  EXPECT_FALSE(h.window().isMinimized());
  for (AgentWindow* w : windows) w->close();
}

TEST_F(AgentWindowTest, TheRecordingPlaysOnEveryPressWhateverMuteSays) {
  Harness h;
  app::install_actions(*h.app);
  // With var_jingyin clicked, opening the window is expected to play nothing, while yanjiang below
  // still plays.
  h.click("var_jingyin");
  h.sound->played.clear();
  h.click("b_daili");
  ASSERT_EQ(open_windows().size(), 1u);
  AgentWindow* agent = open_windows().front();
  EXPECT_TRUE(h.sound->played.isEmpty());

  auto* voice = agent->findChild<QAbstractButton*>("yanjiang");
  voice->click();
  voice->click();  // the first playback goes on beneath the second
  EXPECT_EQ(h.sound->played, (QStringList{"yanjiang.wav", "yanjiang.wav"}));

  agent->close();
  // Runs pending deferred deletions so the closed window is gone before the music-stop count is
  // read.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(open_windows().empty());
  EXPECT_EQ(h.sound->music_stops, 0);
}

}  // namespace
}  // namespace xingya::windows
