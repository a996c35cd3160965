#pragma once

#include <QString>
#include <map>
#include <memory>

#include "platform/sound.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace xingya::platform {

// Cues through SDL2_mixer, each on a free channel so that they overlap; a cue that finds every
// channel busy gets more channels rather than being dropped. Cues and music stay loaded until the
// mixer closes, so a cue pressed again and again is read from disk once.
class SdlSound : public Sound {
 public:
  SdlSound() = default;
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  bool open() override;
  void play(const QString& wav_path) override;
  void play_music(const QString& path, int loops) override;
  void stop_music() override;

  bool is_open() const { return state_ == State::kOpen; }

 private:
  enum class State { kClosed, kOpen, kFailed };

  struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const;
  };
  struct MusicFree {
    void operator()(Mix_Music* music) const;
  };

  Mix_Chunk* chunk(const QString& path);
  Mix_Music* music(const QString& path);
  void close();

  State state_ = State::kClosed;
  std::map<QString, std::unique_ptr<Mix_Chunk, ChunkFree>> chunks_;
  std::map<QString, std::unique_ptr<Mix_Music, MusicFree>> music_;
};

}  // namespace xingya::platform
