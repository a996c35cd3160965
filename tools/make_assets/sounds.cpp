// Synthesised cues: 44100 Hz, 16-bit PCM, mono (the mixer converts to its stereo output).

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <numbers>
#include <vector>

#include "make_assets.h"

namespace xingya::assets {
namespace {

// Used both to turn seconds into sample counts and as the rate written into the WAV header, so the
// two always agree.
constexpr int kRate = 44100;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

using Samples = std::vector<double>;

// Rounds to the nearest sample: 0.004 s gives 176.4, so 176 samples, and 0.02 s gives 882.
int to_samples(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

// Only grows the buffer, never shrinks it, and pads with silence so later voices can be added at
// any offset onto zeros.
void ensure_length(Samples& out, std::size_t n) {
  if (out.size() < n) out.resize(n, 0.0);
}

// A bell-like note: fundamental with two soft partials, quick attack, exponential decay.
void add_chime(Samples& out, double at, double freq, double length, double amp,
               double decay = 6.0) {
  const int start = to_samples(at);
  const int n = to_samples(length);
  ensure_length(out, start + n);
  // At least one sample, so the attack ramp below never divides by zero.
  const int attack = std::max(1, to_samples(0.004));
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Linear rise over the attack, times exponential decay; with decay 6 a 0.35 s note ends at
    // about e^-2.1 ≈ 0.12 of full level.
    const double env = std::min(1.0, static_cast<double>(i) / attack) * std::exp(-decay * t);
    const double tone = std::sin(kTwoPi * freq * t) + 0.3 * std::sin(kTwoPi * 2 * freq * t) +
                        0.12 * std::sin(kTwoPi * 3 * freq * t);
    // 1.42 is 1 + 0.3 + 0.12, the sum of the partial weights, so one chime's tone peaks at no more
    // than amp; voices are summed with +=, so overlaps can exceed 1 until wav_bytes clamps them.
    out[start + i] += amp * env * tone / 1.42;
  }
}

// A tone gliding from f0 to f1, with a flat body and short fades; `square` mixes in odd harmonics
// for a buzzier colour.
void add_glide(Samples& out, double at, double f0, double f1, double length, double amp,
               double square = 0.0) {
  const int start = to_samples(at);
  const int n = to_samples(length);
  ensure_length(out, start + n);
  // A quarter of the note or 10 ms (441 samples), whichever is smaller: a 0.07 s glide has n =
  // 3087 and n/4 = 771, so its fade is 441.
  const int fade = std::max(1, std::min(n / 4, to_samples(0.01)));
  double phase = 0.0;
  for (int i = 0; i < n; ++i) {
    const double frac = static_cast<double>(i) / n;
    const double freq = f0 + (f1 - f0) * frac;
    // Phase is accumulated from each sample's frequency, so the pitch slides smoothly;
    // sin(2π·f(t)·t) would overshoot the target pitch during a sweep.
    phase += kTwoPi * freq / kRate;
    // Rises over the fade, holds at 1, and falls to 0 exactly at i = n, so the glide starts and
    // ends at silence.
    const double env =
        std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(n - i) / fade});
    // Adds the third and fifth harmonics at 1/3 and 1/5 strength, the first terms of a square
    // wave.
    const double s = std::sin(phase) + square * (std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5);
    // Divides by 1.53 at square = 1 to pull the louder mix back toward the level of the plain
    // sine.
    out[start + i] += amp * env * s / (1.0 + square * 0.53);
  }
}

// A short click: a decaying high sine burst.
void add_click(Samples& out, double at, double freq, double amp) {
  // A 30 ms chime with decay 180 has fallen to about e^-5.4 ≈ 0.005 by its end.
  add_chime(out, at, freq, 0.03, amp, 180.0);
}

// Paper rustle: seeded noise, low-passed, swelling and fading, with the brightness moving.
void add_rustle(Samples& out, double at, double length, double amp, std::uint32_t seed) {
  const int start = to_samples(at);
  const int n = to_samples(length);
  ensure_length(out, start + n);
  // A fixed seed makes every rustle, and so the written file, identical from run to run.
  std::uint32_t state = seed;
  double low = 0.0;
  for (int i = 0; i < n; ++i) {
    // Linear congruential step; unsigned arithmetic wraps modulo 2^32.
    state = state * 1664525u + 1013904223u;
    // Keeps the top 24 bits and maps them to the range [-1, 1).
    const double white = static_cast<double>(state >> 8) / (1u << 24) * 2.0 - 1.0;
    const double frac = static_cast<double>(i) / n;
    // The low-pass coefficient moves from 0.08 at the ends to 0.43 in the middle, so the noise is
    // brightest mid-rustle.
    const double cutoff = 0.08 + 0.35 * std::sin(std::numbers::pi * frac);
    // One-pole low-pass: low moves a fraction cutoff of the way toward each new white sample.
    low += cutoff * (white - low);
    // pow(frac, 0.6) moves the envelope's peak early, to frac ≈ 0.315 rather than 0.5, for a quick
    // swell and a longer fade.
    const double env = std::sin(std::numbers::pi * std::pow(frac, 0.6));
    // The 2.2 gain lifts the filtered noise, which is quieter than its white input.
    out[start + i] += amp * env * low * 2.2;
  }
}

// Equal temperament with note 69 at 440 Hz; note 72 gives 440·2^0.25 ≈ 523.3 Hz.
double midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

Samples open_cue() {
  Samples s;
  add_chime(s, 0.0, midi(72), 0.35, 0.5);
  add_chime(s, 0.11, midi(79), 0.45, 0.5);
  return s;
}
// The same two chimes as open_cue in reverse order, so closing falls where opening rises.
Samples close_cue() {
  Samples s;
  add_chime(s, 0.0, midi(79), 0.35, 0.5);
  add_chime(s, 0.11, midi(72), 0.45, 0.5);
  return s;
}
Samples select_cue() {
  Samples s;
  add_click(s, 0.0, 2200, 0.6);
  return s;
}
Samples select_2_cue() {
  Samples s;
  add_click(s, 0.0, 1800, 0.5);
  add_click(s, 0.06, 2600, 0.5);
  return s;
}
Samples page_cue() {
  Samples s;
  add_rustle(s, 0.0, 0.22, 0.5, 11);
  return s;
}
Samples page_2_cue() {
  Samples s;
  add_rustle(s, 0.0, 0.3, 0.5, 23);
  add_chime(s, 0.26, midi(84), 0.4, 0.3);
  return s;
}
Samples page_3_cue() {
  Samples s;
  add_rustle(s, 0.0, 0.2, 0.5, 37);
  add_rustle(s, 0.18, 0.24, 0.5, 41);
  return s;
}
Samples warning_cue() {
  Samples s;
  // Two buzzy 220 Hz pulses with a 0.06 s gap between them.
  add_glide(s, 0.0, 220, 220, 0.16, 0.45, 1.0);
  add_glide(s, 0.22, 220, 220, 0.16, 0.45, 1.0);
  return s;
}
Samples add_cue() {
  Samples s;
  add_glide(s, 0.0, 400, 1200, 0.12, 0.5);
  add_chime(s, 0.1, midi(84), 0.25, 0.3);
  return s;
}
Samples undo_cue() {
  Samples s;
  add_glide(s, 0.0, 1200, 400, 0.15, 0.5);
  return s;
}
Samples clear_cue() {
  Samples s;
  add_rustle(s, 0.0, 0.35, 0.45, 53);
  add_glide(s, 0.05, 700, 180, 0.3, 0.35);
  return s;
}
Samples popup_cue() {
  Samples s;
  add_glide(s, 0.0, 300, 900, 0.08, 0.45);
  add_glide(s, 0.09, 450, 1300, 0.07, 0.35);
  return s;
}
Samples right_cue() {
  Samples s;
  add_chime(s, 0.0, midi(84), 0.18, 0.35, 14);
  add_chime(s, 0.05, midi(88), 0.18, 0.35, 14);
  add_chime(s, 0.1, midi(91), 0.25, 0.35, 12);
  return s;
}
Samples delete_cue() {
  Samples s;
  add_glide(s, 0.0, 320, 260, 0.07, 0.5);
  return s;
}
Samples load_cue() {
  Samples s;
  add_click(s, 0.0, 1500, 0.5);
  add_click(s, 0.07, 2100, 0.5);
  return s;
}
Samples refresh_cue() {
  Samples s;
  const int n = to_samples(0.3);
  Samples sweep;
  // The sweep starts at 0 with the same length, so it has exactly n samples and sweep[i] stays in
  // range.
  add_glide(sweep, 0.0, 400, 1000, 0.3, 0.45);
  s.resize(n);
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // An 18 Hz tremolo swings the gain between 0.3 and 1.0.
    s[i] = sweep[i] * (0.65 + 0.35 * std::sin(kTwoPi * 18 * t));
  }
  return s;
}
Samples operator_cue() {
  Samples s;
  add_chime(s, 0.0, midi(76), 0.3, 0.5, 16);
  return s;
}
Samples start_quiz_cue() {
  Samples s;
  const int notes[] = {67, 72, 76, 79};
  // Four rising notes 0.12 s apart; only the last rings on, for 0.7 s.
  for (int i = 0; i < 4; ++i) add_chime(s, 0.12 * i, midi(notes[i]), i == 3 ? 0.7 : 0.3, 0.4);
  return s;
}
Samples wrong_cue() {
  Samples s;
  add_glide(s, 0.0, 160, 110, 0.35, 0.5, 0.4);
  return s;
}
Samples correction_cue() {
  Samples s;
  add_chime(s, 0.0, midi(76), 0.3, 0.45);
  add_chime(s, 0.16, midi(72), 0.5, 0.45);
  return s;
}
Samples keep_trying_cue() {
  Samples s;
  add_chime(s, 0.0, midi(72), 0.3, 0.4);
  add_chime(s, 0.18, midi(69), 0.3, 0.4);
  add_chime(s, 0.36, midi(72), 0.3, 0.4);
  add_chime(s, 0.54, midi(76), 0.6, 0.4);
  return s;
}
Samples perfect_cue() {
  Samples s;
  const int notes[] = {72, 76, 79, 84, 88};
  for (int i = 0; i < 5; ++i) add_chime(s, 0.09 * i, midi(notes[i]), 0.6, 0.3);
  add_chime(s, 0.5, midi(96), 0.5, 0.15, 8);
  return s;
}
Samples all_right_cue() {
  Samples s;
  add_chime(s, 0.0, midi(72), 0.2, 0.3);
  add_chime(s, 0.12, midi(76), 0.2, 0.3);
  add_chime(s, 0.24, midi(79), 0.2, 0.3);
  // A four-note chord struck together with slow decay 3 after the three quick notes.
  for (int n : {72, 76, 79, 84}) add_chime(s, 0.4, midi(n), 0.9, 0.2, 3);
  return s;
}
Samples reset_cue() {
  Samples s;
  add_glide(s, 0.0, 900, 400, 0.12, 0.45);
  add_glide(s, 0.12, 400, 900, 0.12, 0.45);
  return s;
}
Samples boing_cue() {
  Samples s;
  add_glide(s, 0.0, 330, 190, 0.3, 0.5, 0.2);
  return s;
}
Samples great_cue() {
  Samples s;
  const int notes[] = {67, 72, 76, 79};
  for (int i = 0; i < 4; ++i) add_chime(s, 0.08 * i, midi(notes[i]), 0.3, 0.3);
  for (int n : {72, 76, 79, 84}) add_chime(s, 0.34, midi(n), 0.9, 0.2, 3);
  return s;
}
Samples greeting_cue() {
  Samples s;
  const int notes[] = {72, 74, 76, 79, 76, 79, 84};
  for (int i = 0; i < 7; ++i) add_chime(s, 0.2 * i, midi(notes[i]), 0.5, 0.35, 5);
  return s;
}

// A gentle loop in C major over the chords C Am F G, four bars of four beats at 120 bpm. Every
// note dies away before the loop point, so the loop joins without a click.
Samples music_loop() {
  // Half a second per beat is 120 bpm; 4 bars of 4 beats make 8 s, or 352800 samples.
  constexpr double kBeat = 0.5;
  constexpr int kBars = 4;
  Samples s(to_samples(kBars * 4 * kBeat), 0.0);
  const int bass[kBars] = {48, 45, 41, 43};
  const int melody[kBars][4] = {
      {76, 79, 81, 79}, {76, 72, 74, 76}, {77, 76, 74, 72}, {74, 71, 67, 72}};
  for (int bar = 0; bar < kBars; ++bar) {
    const double t0 = bar * 4 * kBeat;
    // The bass is held 1.9 s within its 2 s bar, and its fifth (7 semitones up) enters on beat
    // three for 0.95 s, ending 0.05 s before the bar line.
    add_chime(s, t0, midi(bass[bar]), 1.9, 0.22, 2.0);
    add_chime(s, t0 + 2 * kBeat, midi(bass[bar] + 7), 0.95, 0.14, 3.0);
    for (int beat = 0; beat < 4; ++beat) {
      const bool last = bar == kBars - 1 && beat == 3;
      // Melody notes last 0.9 s and overlap the next beat; the final one is shortened to 0.45 s so
      // it ends at 7.95 s, before the loop point.
      add_chime(s, t0 + beat * kBeat, midi(melody[bar][beat]), last ? 0.45 : 0.9, 0.2, 4.0);
    }
  }
  // Trims back to exactly 8 s in case any note extended the buffer, so the loop length stays
  // fixed.
  s.resize(to_samples(kBars * 4 * kBeat));
  return s;
}

const std::map<std::string, std::function<Samples()>>& sound_makers() {
  // Built once on first use; keys are output file names matched against spec.name, and each
  // generator runs afresh on every write.
  static const std::map<std::string, std::function<Samples()>> makers = {
      {"open.wav", open_cue},
      {"close.wav", close_cue},
      {"select.wav", select_cue},
      {"select_2.wav", select_2_cue},
      {"page.wav", page_cue},
      {"page_2.wav", page_2_cue},
      {"page_3.wav", page_3_cue},
      {"warning.wav", warning_cue},
      {"add_super_chuti.wav", add_cue},
      {"chaojichuti_chexiao.wav", undo_cue},
      {"chaojichuti_qingkong.wav", clear_cue},
      {"tanchu_toplevel.wav", popup_cue},
      {"dadui.wav", right_cue},
      {"shanchu.wav", delete_cue},
      {"zairutimu.wav", load_cue},
      {"shuaxin.wav", refresh_cue},
      {"yunsuanfuhao.wav", operator_cue},
      {"kaishidati.wav", start_quiz_cue},
      {"dacuo.wav", wrong_cue},
      {"dingzhengcuoti.wav", correction_cue},
      {"jixunuli.wav", keep_trying_cue},
      {"perfect.wav", perfect_cue},
      {"quanbudadui.wav", all_right_cue},
      {"chongzhi.wav", reset_cue},
      {"answer.wav", boing_cue},
      {"great.wav", great_cue},
      {kAgentRecording, greeting_cue},
      {"bg_1.wav", music_loop},
  };
  return makers;
}

void put_u32(QByteArray& b, std::uint32_t v) {
  // Least significant byte first, as WAV requires.
  for (int i = 0; i < 4; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void put_u16(QByteArray& b, std::uint16_t v) {
  b.append(static_cast<char>(v & 0xFF));
  b.append(static_cast<char>(v >> 8));
}

QByteArray wav_bytes(const Samples& samples) {
  // Two bytes per 16-bit mono sample; the header before the data is 44 bytes.
  const std::uint32_t data_size = static_cast<std::uint32_t>(samples.size() * 2);
  QByteArray b;
  b.reserve(44 + data_size);
  b.append("RIFF");
  // The RIFF size counts everything after its own 8-byte chunk header: 36 header bytes plus the
  // data.
  put_u32(b, 36 + data_size);
  b.append("WAVEfmt ");
  put_u32(b, 16);
  put_u16(b, 1);  // PCM
  put_u16(b, 1);  // mono
  put_u32(b, kRate);
  // Byte rate is rate times block align: 44100 × 2 = 88200.
  put_u32(b, kRate * 2);
  put_u16(b, 2);
  put_u16(b, 16);
  b.append("data");
  put_u32(b, data_size);
  for (double v : samples) {
    const double clipped = std::clamp(v, -1.0, 1.0);
    // Scaling to 32000 rather than 32767 leaves a little headroom; casting through int16 keeps the
    // two's-complement bits for put_u16.
    put_u16(b, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clipped * 32000))));
  }
  return b;
}

}  // namespace

// Returns an empty string on success, else an error message; an unknown name writes nothing.
QString write_sound(const AssetSpec& spec, const QString& path) {
  const auto& makers = sound_makers();
  const auto it = makers.find(spec.name);
  if (it == makers.end()) return QStringLiteral("no sound is made for %1").arg(spec.name);
  Samples samples = it->second();
  // A short silence at the end keeps the mixer from cutting the tail.
  if (spec.kind == AssetKind::Cue) samples.resize(samples.size() + to_samples(0.02), 0.0);
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
  // leaves any old file in place.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  file.write(wav_bytes(samples));
  if (!file.commit()) return file.errorString();
  return {};
}

}  // namespace xingya::assets
