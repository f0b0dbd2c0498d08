/*
 * Computes samples as doubles and turns them into 16-bit PCM through to_pcm as the last step. A
 * one-shot runs all its notes through a single oscillator or noise filter, shaped per note and
 * over the whole, while an ambience fills a loop of fixed length. Noise comes from the caller's
 * generator, so the order of calls decides which random values each sound gets.
 */
#include "audio/sfx_synth.h"

#include <algorithm>
#include <cmath>

namespace vorlanes {

namespace {
constexpr double PI = 3.141592653589793;

// The clamp comes before the cast: 1.2 becomes 32767 instead of going beyond int16_t.
int16_t to_pcm(double v) { return int16_t(int(std::clamp(v, -1.0, 1.0) * 32767.0)); }
double frac(double x) { return x - std::floor(x); }
double noise_value(Rng& rng) { return rng.randf() * 2.0 - 1.0; }
}  // namespace

const std::vector<SfxDef>& sfx_table() {
  using W = SfxWave;
  static const std::vector<SfxDef> table = {
      {"card", {660, 990}, 0.045, W::SQUARE, 0.22},
      {"click", {880}, 0.03, W::SQUARE, 0.15},
      {"tick", {1200}, 0.015, W::TRI, 0.1},
      {"error", {196, 147}, 0.07, W::SQUARE, 0.2},
      {"coin", {988, 1319}, 0.035, W::SQUARE, 0.12},
      {"build", {196, 262, 392, 523}, 0.045, W::TRI, 0.5},
      {"people", {784, 988, 1175}, 0.04, W::TRI, 0.3},
      {"heal", {523, 659, 784, 1047}, 0.05, W::TRI, 0.3},
      {"arrow", {1400, 900, 500}, 0.03, W::TRI, 0.3},
      {"throw", {220, 330, 440}, 0.04, W::TRI, 0.35},
      {"hit", {90, 60}, 0.09, W::NOISE, 0.6},
      {"crash", {70, 60, 50, 40}, 0.1, W::NOISE, 0.75},
      {"bolt", {1800, 600, 1600, 400, 1200}, 0.025, W::SQUARE, 0.18},
      {"march", {140, 110, 140, 110, 140, 110}, 0.07, W::NOISE, 0.25},
      {"promote", {523, 659, 784, 1047}, 0.07, W::SQUARE, 0.16},
      {"gallop", {620, 470, 780, 620, 470, 780, 620, 470, 780}, 0.04, W::TRI, 0.3},
      {"fire", {200, 120, 260, 90, 180}, 0.06, W::NOISE, 0.35},
      {"quake", {50, 45, 55, 40, 50, 35, 45, 30}, 0.09, W::NOISE, 0.8},
      {"roar", {330, 300, 260, 220, 180, 150}, 0.07, W::SQUARE, 0.25},
      {"potion", {600, 900, 700, 1100}, 0.035, W::TRI, 0.25},
      {"steal", {1319, 988, 1319, 1568}, 0.03, W::SQUARE, 0.12},
      {"turn", {392, 523, 659}, 0.06, W::SQUARE, 0.16},
      {"enemy", {330, 311, 262}, 0.07, W::SQUARE, 0.14},
      {"win", {523, 659, 784, 1047, 784, 1047}, 0.11, W::SQUARE, 0.2},
      {"lose", {392, 349, 311, 262, 196}, 0.15, W::TRI, 0.45},
      {"thunder", {45, 40, 50, 35, 42, 30, 38, 28, 25}, 0.12, W::NOISE, 0.7},
      {"firework", {1500, 1100, 700, 420}, 0.04, W::TRI, 0.2},
      {"vault", {196, 147, 1175}, 0.05, W::SQUARE, 0.25},
      {"bell", {880, 1318, 880, 1318, 880, 1318}, 0.09, W::TRI, 0.32},
      {"mallet", {330, 110, 294}, 0.05, W::SQUARE, 0.18},
      {"cluck", {740, 560, 180, 740, 560, 180, 820, 600}, 0.045, W::SQUARE, 0.16},
      {"collapse", {60, 60, 50, 50, 40, 40, 30, 30}, 0.13, W::NOISE, 0.7},
  };
  return table;
}

AudioStreamPtr synth_sound(const std::vector<double>& notes, double note_s, SfxWave wave,
                           double volume, Rng& rng) {
  auto out = std::make_shared<AudioStream>();
  // A NaN, infinite or non-positive length gives 0 samples per note, and the result is then a
  // stream without samples, not null. The check also keeps NaN out of the integer cast.
  const int64_t per_note = std::isfinite(note_s) && note_s > 0.0 ? int64_t(AUDIO_RATE * note_s) : 0;
  const int64_t count = int64_t(notes.size());
  const int64_t total = per_note * count;
  if (total <= 0) return out;
  out->pcm.resize(size_t(total));
  double phase = 0.0, noise = 0.0;
  for (int64_t i = 0; i < total; ++i) {
    const int64_t index = std::min(i / per_note, count - 1);
    const double f = notes[size_t(index)];
    const double local = double(i - index * per_note) / double(per_note);
    // Adding up f / AUDIO_RATE keeps the wave unbroken when the pitch changes; a phase computed
    // from i * f would jump at each new note.
    phase += f / AUDIO_RATE;
    double v;
    switch (wave) {
      case SfxWave::SQUARE:
        v = frac(phase) < 0.5 ? 1.0 : -1.0;
        break;
      case SfxWave::TRI:
        // Phase 0 gives 1, 0.25 gives 0, 0.5 gives -1 and 0.75 gives 0 again.
        v = std::fabs(frac(phase) * 4.0 - 2.0) - 1.0;
        break;
      default:
        // Moves 35 % of the way to a new random value, which dulls the noise and lowers its level;
        // the 1.6 below makes up for some of that.
        noise += (noise_value(rng) - noise) * 0.35;
        v = 1.6 * noise;
        break;
    }
    // Starts at 0, is held down during the first 1/60 of the note and then falls to nearly 0, so
    // that notes join without a click. Halfway through, 0.5 to the power 1.4 leaves about 0.38.
    const double env = std::pow(1.0 - local, 1.4) * std::min(1.0, 60.0 * local);
    const double fade = 1.0 - 0.3 * double(i) / double(total);
    out->pcm[size_t(i)] = to_pcm(v * volume * env * fade);
  }
  return out;
}

AudioStreamPtr noise_ambience(double smoothing, double swell, Rng& rng) {
  auto out = std::make_shared<AudioStream>();
  out->loop = true;
  out->pcm.resize(AMBIENCE_SAMPLES);
  double noise = 0.0;
  for (int i = 0; i < AMBIENCE_SAMPLES; ++i) {
    noise += (noise_value(rng) - noise) * smoothing;
    const double t = double(i) / AMBIENCE_SAMPLES;
    // With swell 0.35 the level moves between 0.65 and 1; two whole cycles bring it back to its
    // starting value at the seam.
    const double amp = 1.0 - swell + swell * (0.5 + 0.5 * std::sin(2.0 * PI * 2.0 * t));
    // The last noise values don't match the first ones, so both ends fade over 1/40 of the loop,
    // 0.1 s, to hide the seam.
    const double edge = std::min(1.0, 40.0 * std::min(t, 1.0 - t));
    out->pcm[size_t(i)] = to_pcm(noise * 0.5 * amp * edge);
  }
  return out;
}

AudioStreamPtr chirp_ambience(double frequency, double sweep, double chirp_s,
                              std::initializer_list<double> starts) {
  std::vector<double> buf(AMBIENCE_SAMPLES, 0.0);
  for (double start : starts) {
    const int64_t first = int64_t(start * AUDIO_RATE);
    const int64_t n = int64_t(chirp_s * AUDIO_RATE);
    double phase = 0.0;
    for (int64_t i = 0; i < n; ++i) {
      const double k = double(i) / double(n);
      // At the middle of a chirp k is 0.5 and the sine is 1, so 2600 with sweep 900 peaks at 3500
      // Hz.
      phase += (frequency + sweep * std::sin(PI * k)) / AUDIO_RATE;
      const double env = std::sin(PI * k);
      const int64_t at = first + i;
      // Samples beyond the loop are dropped, not wrapped, so a chirp that starts too late is cut
      // short.
      if (at >= 0 && at < AMBIENCE_SAMPLES)
        buf[size_t(at)] += (frac(phase) < 0.5 ? 1.0 : -1.0) * env * 0.35;
    }
  }
  auto out = std::make_shared<AudioStream>();
  out->loop = true;
  out->pcm.resize(buf.size());
  for (size_t i = 0; i < buf.size(); ++i) out->pcm[i] = to_pcm(buf[i]);
  return out;
}

AudioStreamPtr make_ambience(std::string_view name, Rng& rng) {
  if (name == "pluie") return noise_ambience(0.55, 0.0, rng);
  if (name == "vent") return noise_ambience(0.06, 0.35, rng);
  if (name == "grillons")
    return chirp_ambience(4400, 0, 0.05, {0.2, 0.3, 0.4, 1.4, 1.5, 1.6, 2.7, 2.8, 2.9, 3.5, 3.6});
  if (name == "oiseaux") return chirp_ambience(2600, 900, 0.09, {0.3, 0.45, 1.9, 2.3, 2.4, 3.3});
  return nullptr;
}

}  // namespace vorlanes
