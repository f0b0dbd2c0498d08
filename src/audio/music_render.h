#pragma once
// The music synthesiser: renders the three looping tracks and the drum layers
// of the two battle tracks from their scores, sample by sample.
#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "audio/music_scores.h"
#include "platform/audio_mixer.h"
#include "platform/rng.h"

namespace vorlanes {

enum class Wave { PULSE, TRI, HAT, SNARE, KICK };
enum class Buffer { MIX, LEAD, DRUMS };

// Rendered sounds by name: "title", "battle", "dragon", "battle_drums", "dragon_drums".
using MusicStreams = std::map<std::string, AudioStreamPtr>;

class MusicRenderer {
 public:
  static constexpr int RATE = 22050;
  static constexpr int STEPS_PER_BAR = 8;
  static constexpr int BARS = 16;

  MusicRenderer() = default;

  // Every track; empty when `cancel` was seen set (it is looked at before every note of a
  // melody, every bar and every pass over a whole track).
  MusicStreams render_all(const std::atomic<bool>& cancel);
  // One track (and its drum layer for the battle tracks) into `out`; false
  // when cancelled part-way. Draws its noise from this renderer's generator.
  bool render_track(const TrackScore& track, const std::atomic<bool>& cancel, MusicStreams& out);

  // Adds one tone into a render buffer, wrapping around the loop's end.
  void _tone(Buffer buffer, int64_t start, int64_t length, double frequency, Wave wave,
             double volume, double decay, double sustain, double duty = 0.5, double vibrato = 0.0);

  // Sets the three buffers to `length` zeros.
  void reset_buffers(int64_t length);
  std::vector<double>& buffer(Buffer b) { return buffers_[int(b)]; }
  Rng& generator() { return rng_; }

  // A buffer scaled to the peak `peak` as 16-bit PCM (a looping stream).
  static AudioStreamPtr normalised(const std::vector<double>& buf, double peak);
  // MIX += LEAD + amount * LEAD `delay` samples earlier, around the loop.
  void echo(int64_t delay, double amount);

 private:
  template <Wave W>
  void tone_wave(std::vector<double>& buf, int64_t start, int64_t length, double frequency,
                 double volume, double decay, double sustain, double duty, double vibrato);
  bool arrange_title(const TrackScore& track, int step, const std::atomic<bool>& cancel);
  bool arrange_battle(const TrackScore& track, int step, const std::atomic<bool>& cancel);

  Rng rng_{1234};
  std::array<std::vector<double>, 3> buffers_;
};

}  // namespace vorlanes
