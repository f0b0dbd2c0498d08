#pragma once
// The sound effects and ambience loops, synthesised from a few numbers each.
#include <array>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/audio_mixer.h"
#include "platform/rng.h"

namespace vorlanes {

enum class SfxWave { SQUARE, TRI, NOISE };

struct SfxDef {
  std::string_view name;
  std::vector<double> notes;  // Hz; a noise sound's notes only count its bursts
  double note_s;
  SfxWave wave;
  double volume;
};

// The 32 one-shot sounds, in their table order.
const std::vector<SfxDef>& sfx_table();

constexpr int AMBIENCE_SAMPLES = 4 * AUDIO_RATE;
constexpr std::array<std::string_view, 4> AMBIENCE_NAMES = {"pluie", "vent", "grillons", "oiseaux"};

// A one-shot sound: each note with a quick rise and a fall to zero, the whole
// sinking to 70 % by its end. `rng` feeds the noise wave.
AudioStreamPtr synth_sound(const std::vector<double>& notes, double note_s, SfxWave wave,
                           double volume, Rng& rng);

// Filtered noise, optionally swelling twice per loop: rain and wind.
AudioStreamPtr noise_ambience(double smoothing, double swell, Rng& rng);
// Square-wave chirps with a sine envelope, pitch raised by `sweep` at their middle.
AudioStreamPtr chirp_ambience(double frequency, double sweep, double chirp_s,
                              std::initializer_list<double> starts);
// One of AMBIENCE_NAMES; null for another name.
AudioStreamPtr make_ambience(std::string_view name, Rng& rng);

}  // namespace vorlanes
