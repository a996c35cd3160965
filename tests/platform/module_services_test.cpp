#include "platform/module_services.h"

#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <future>

namespace xingya::platform {
namespace {

// Start-up opens the mixer and asks the spooler on a second thread; the window then plays its
// cues on the main thread through the same, already loaded module.
TEST(ModuleServicesTest, LoadedOnAnotherThreadTheyServeThisOne) {
  const std::unique_ptr<Sound> sound = module_sound(XINGYA_MODULE_DIR);
  const std::unique_ptr<Printers> printers = module_printers(XINGYA_MODULE_DIR);
  std::optional<QStringList> listed;
  auto opened = std::async(std::launch::async, [&] {
    listed = printers->list();
    return sound->open();
  });
  ASSERT_TRUE(opened.get()) << "needs SDL_AUDIODRIVER=dummy";

  sound->play(qEnvironmentVariable("XINGYA_ASSET_SOURCE") + QStringLiteral("/open.wav"));
  EXPECT_EQ(Mix_Playing(-1), 1);
  // With a spooler or without one, this thread hears what the other heard.
  EXPECT_EQ(printers->list(), listed);
}

// Without its module a service acts as a machine without the device: no mixer, no spooler, and
// printing says why it cannot.
TEST(ModuleServicesTest, AMissingModuleMeansNoSoundAndNoPrinters) {
  QTemporaryDir empty;
  const std::unique_ptr<Sound> sound = module_sound(empty.path());
  EXPECT_FALSE(sound->open());
  sound->play(qEnvironmentVariable("XINGYA_ASSET_SOURCE") + QStringLiteral("/open.wav"));
  sound->stop_music();

  const std::unique_ptr<Printers> printers = module_printers(empty.path());
  EXPECT_EQ(printers->list(), std::nullopt);
  EXPECT_EQ(printers->default_printer(), std::nullopt);
  QString error;
  EXPECT_FALSE(printers->set_default(QStringLiteral("PDF"), &error));
  EXPECT_TRUE(error.startsWith(QStringLiteral("无法载入打印功能："))) << error.toStdString();
  error.clear();
  EXPECT_FALSE(printers->print(
      QStringLiteral("job"), [](QPagedPaintDevice&, QPainter&) { return true; }, &error));
  EXPECT_TRUE(error.startsWith(QStringLiteral("无法载入打印功能："))) << error.toStdString();
}

}  // namespace
}  // namespace xingya::platform
