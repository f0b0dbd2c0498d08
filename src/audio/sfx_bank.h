#pragma once
// The sound effects' playing logic, apart from the scene: every sound made
// once at start-up, eight voices taken first-free in a fixed order, a 40 ms
// gate per name on a real-time millisecond clock, and one ambience loop.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/audio_mixer.h"
#include "platform/rng.h"

namespace vorlanes {

class SfxBank {
 public:
  static constexpr int RATE = AUDIO_RATE;
  static constexpr int VOICES = 8;
  static constexpr double VOICE_DB = -9.0;
  static constexpr double AMBIENCE_DB = -24.0;
  static constexpr int64_t GATE_MS = 40;

  // Milliseconds of real time since the program started.
  using Clock = std::function<int64_t()>;

  // Without a clock, the steady clock. The generator feeds the noise and the
  // pitch spread; it need not repeat, so by default it is seeded from the clock.
  explicit SfxBank(AudioMixer& mixer, Clock clock = {});
  SfxBank(AudioMixer& mixer, Clock clock, uint64_t seed);

  // Makes the 32 sounds and the four ambiences (once).
  void generate();

  void play(const std::string& name, double pitch = 1.0);
  void set_ambience(const std::string& name);
  void set_enabled(bool on) { enabled = on; }

  bool enabled = true;

  const std::map<std::string, AudioStreamPtr>& sounds() const { return sounds_; }
  const std::map<std::string, AudioStreamPtr>& ambiences() const { return ambiences_; }
  const AudioPlayer& voice(int i) const { return voices_[size_t(i)]; }
  AudioPlayer& ambience() { return ambience_; }
  const AudioPlayer& ambience() const { return ambience_; }
  // The ambience the player holds, or the empty text.
  const std::string& ambience_name() const { return ambience_name_; }

 private:
  Clock clock_;
  Rng rng_;
  std::map<std::string, AudioStreamPtr> sounds_;
  std::map<std::string, AudioStreamPtr> ambiences_;
  std::map<std::string, int64_t> stamps_;
  std::array<AudioPlayer, VOICES> voices_;
  AudioPlayer ambience_;
  std::string ambience_name_;
};

// Real milliseconds since the first call in this program.
int64_t steady_ms();

}  // namespace vorlanes
