#pragma once

#include <QString>

namespace xingya::platform {

// Sound cues and the game's looping music. After a failed open() every call is silent for the
// rest of the run.
class Sound {
 public:
  virtual ~Sound() = default;
  // Opens the mixer (44100 Hz, signed 16-bit, stereo, 1024 samples). False when it failed.
  virtual bool open() = 0;
  // Plays a WAV file on a free channel and returns at once; cues overlap.
  virtual void play(const QString& wav_path) = 0;
  // Loops a music file until stop_music(); loops = -1 for ever.
  virtual void play_music(const QString& path, int loops) = 0;
  virtual void stop_music() = 0;
};

}  // namespace xingya::platform
