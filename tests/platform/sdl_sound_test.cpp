/*
 * Runs SdlSound against SDL_mixer on a dummy audio driver, using a three-second tone written to a
 * temporary folder. Checks, through the mixer's own counters, that cues overlap beyond the
 * starting channel count and that missing files are ignored. Also checks that music stops and
 * restarts, and that one failed open leaves the object closed for good.
 */
#include "platform/sdl_sound.h"

#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>

namespace xingya::platform {
namespace {

// A mono 16-bit PCM WAV of a quiet tone, long enough to still play when play() has returned.
QByteArray tone_wav(int seconds) {
  constexpr quint32 kRate = 22050;
  // At 22050 Hz, three seconds is 66150 samples, which is 132300 data bytes, so the RIFF size
  // written below is 36 + 132300.
  const quint32 samples = kRate * seconds;
  const quint32 data_bytes = samples * 2;
  QByteArray wav;
  auto u32 = [&wav](quint32 v) {
    const quint32 le = qToLittleEndian(v);
    wav.append(reinterpret_cast<const char*>(&le), 4);
  };
  auto u16 = [&wav](quint16 v) {
    const quint16 le = qToLittleEndian(v);
    wav.append(reinterpret_cast<const char*>(&le), 2);
  };
  wav.append("RIFF");
  u32(36 + data_bytes);
  wav.append("WAVEfmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  // Byte rate and block align for mono 16-bit audio: two bytes per sample.
  u32(kRate * 2);
  u16(2);
  u16(16);
  wav.append("data");
  u32(data_bytes);
  for (quint32 i = 0; i < samples; ++i)
    u16(quint16(qint16(1000 * std::sin(2 * M_PI * 440 * i / kRate))));
  return wav;
}

class SdlSoundTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    QFile file(cue());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(tone_wav(3));
  }
  QString cue() const { return dir_.filePath("提示.wav"); }

  QTemporaryDir dir_;
};

TEST_F(SdlSoundTest, CuesOverlapAndPlayReturnsWhileTheyStillSound) {
  SdlSound sound;
  ASSERT_TRUE(sound.open()) << "needs SDL_AUDIODRIVER=dummy";
  sound.play(cue());
  sound.play(cue());
  // Two plays of the same cue sound on two channels at once.
  EXPECT_EQ(Mix_Playing(-1), 2);

  sound.play(dir_.filePath("missing.wav"));
  // A missing file starts nothing and leaves the two cues playing.
  EXPECT_EQ(Mix_Playing(-1), 2);

  sound.play_music(cue(), -1);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  sound.stop_music();
  EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(SdlSoundTest, PressesFasterThanTheCuesEndAllSound) {
  SdlSound sound;
  ASSERT_TRUE(sound.open()) << "needs SDL_AUDIODRIVER=dummy";
  // An argument of -1 only queries the number of allocated channels; pressing 8 more times than
  // that must still leave every cue playing.
  const int start_channels = Mix_AllocateChannels(-1);
  const int presses = start_channels + 8;
  for (int i = 0; i < presses; ++i) sound.play(cue());
  EXPECT_EQ(Mix_Playing(-1), presses);
}

TEST_F(SdlSoundTest, MusicStartsAgainAfterAStop) {
  SdlSound sound;
  ASSERT_TRUE(sound.open()) << "needs SDL_AUDIODRIVER=dummy";
  for (int round = 0; round < 2; ++round) {
    sound.play_music(cue(), -1);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    sound.stop_music();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
  }
  // Playing a tune again restarts it rather than adding a second stream.
  sound.play_music(cue(), -1);
  sound.play_music(cue(), -1);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
}

TEST_F(SdlSoundTest, AFailedOpenSilencesTheWholeRun) {
  const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
  // An unknown driver name forces the first open to fail.
  qputenv("SDL_AUDIODRIVER", "no_such_driver");
  SdlSound sound;
  const bool opened = sound.open();
  qputenv("SDL_AUDIODRIVER", driver);
  ASSERT_FALSE(opened);

  // Even with a working driver back, nothing reopens the mixer.
  EXPECT_FALSE(sound.open());
  sound.play(cue());
  sound.play_music(cue(), -1);
  sound.stop_music();
  EXPECT_FALSE(sound.is_open());
}

}  // namespace
}  // namespace xingya::platform
