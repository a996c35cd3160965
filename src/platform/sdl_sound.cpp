#include "platform/sdl_sound.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <QDebug>
#include <algorithm>

namespace xingya::platform {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kBufferSamples = 1024;
// Cues overlap (keystrokes, a cue while another still sounds); plenty of room for that. Presses
// faster than the cues end grow the pool up to the cap.
constexpr int kMixChannels = 32;
constexpr int kMaxMixChannels = 256;

}  // namespace

void SdlSound::ChunkFree::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
void SdlSound::MusicFree::operator()(Mix_Music* music) const { Mix_FreeMusic(music); }

SdlSound::~SdlSound() { close(); }

bool SdlSound::open() {
  if (state_ != State::kClosed) return state_ == State::kOpen;
  // The program's window decides when it ends; SDL must not swallow SIGINT/SIGTERM.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
    qWarning("sound: SDL audio failed: %s", SDL_GetError());
    state_ = State::kFailed;
    return false;
  }
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kBufferSamples) < 0) {
    qWarning("sound: mixer failed: %s", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state_ = State::kFailed;
    return false;
  }
  Mix_AllocateChannels(kMixChannels);
  state_ = State::kOpen;
  return true;
}

Mix_Chunk* SdlSound::chunk(const QString& path) {
  if (auto it = chunks_.find(path); it != chunks_.end()) return it->second.get();
  Mix_Chunk* loaded = Mix_LoadWAV(path.toUtf8().constData());
  if (!loaded) {
    // Not cached: a file put in place later still plays.
    qWarning() << "sound: cannot load" << path << Mix_GetError();
    return nullptr;
  }
  chunks_.emplace(path, std::unique_ptr<Mix_Chunk, ChunkFree>(loaded));
  return loaded;
}

Mix_Music* SdlSound::music(const QString& path) {
  if (auto it = music_.find(path); it != music_.end()) return it->second.get();
  Mix_Music* loaded = Mix_LoadMUS(path.toUtf8().constData());
  if (!loaded) {
    qWarning() << "sound: cannot load music" << path << Mix_GetError();
    return nullptr;
  }
  music_.emplace(path, std::unique_ptr<Mix_Music, MusicFree>(loaded));
  return loaded;
}

void SdlSound::play(const QString& wav_path) {
  if (!is_open()) return;
  Mix_Chunk* cue = chunk(wav_path);
  if (!cue) return;
  if (Mix_GroupAvailable(-1) < 0) {
    const int channels = Mix_AllocateChannels(-1);
    if (channels < kMaxMixChannels) Mix_AllocateChannels(std::min(2 * channels, kMaxMixChannels));
  }
  if (Mix_PlayChannel(-1, cue, 0) < 0) qWarning("sound: no free channel: %s", Mix_GetError());
}

void SdlSound::play_music(const QString& path, int loops) {
  if (!is_open()) return;
  Mix_HaltMusic();
  Mix_Music* tune = music(path);
  if (!tune) return;
  if (Mix_PlayMusic(tune, loops) < 0) qWarning("sound: music failed: %s", Mix_GetError());
}

void SdlSound::stop_music() {
  if (!is_open()) return;
  Mix_HaltMusic();
}

void SdlSound::close() {
  if (!is_open()) return;
  // Music and channels still playing must stop before what they play is freed.
  Mix_HaltMusic();
  music_.clear();
  Mix_HaltChannel(-1);
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  state_ = State::kClosed;
}

}  // namespace xingya::platform
