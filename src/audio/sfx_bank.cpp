/*
 * Plays ready-made streams by name: generate fills the two maps, then play looks for a free voice
 * and set_ambience drives the single looping player. Until generate has run neither finds a name,
 * so play does nothing and set_ambience only stops the player.
 */
#include "audio/sfx_bank.h"

#include <chrono>
#include <cmath>

#include "audio/sfx_synth.h"

namespace vorlanes {

int64_t steady_ms() {
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               start)
      .count();
}

SfxBank::SfxBank(AudioMixer& mixer, Clock clock)
    : SfxBank(mixer, std::move(clock), Rng().get_seed()) {}

// An empty std::function throws when called, so steady_ms stands in for a missing clock.
SfxBank::SfxBank(AudioMixer& mixer, Clock clock, uint64_t seed)
    : clock_(clock ? std::move(clock) : Clock(steady_ms)), rng_(seed), ambience_(mixer) {
  for (AudioPlayer& v : voices_) {
    v = AudioPlayer(mixer);
    v.set_volume_db(VOICE_DB);
  }
  ambience_.set_volume_db(AMBIENCE_DB);
}

void SfxBank::generate() {
  if (!sounds_.empty()) return;
  for (const SfxDef& d : sfx_table())
    sounds_[std::string(d.name)] = synth_sound(d.notes, d.note_s, d.wave, d.volume, rng_);
  for (std::string_view name : AMBIENCE_NAMES)
    ambiences_[std::string(name)] = make_ambience(name, rng_);
}

void SfxBank::play(const std::string& name, double pitch) {
  if (!enabled) return;
  auto it = sounds_.find(name);
  if (it == sounds_.end()) return;
  const int64_t now = clock_();
  auto stamp = stamps_.find(name);
  // -1000 lets a first request through even at clock 0, since 0 + 1000 is past the gate.
  const int64_t last = stamp == stamps_.end() ? -1000 : stamp->second;
  if (now - last < GATE_MS) return;
  // Stamped before the voice search, so a request dropped for want of a voice also holds the gate.
  stamps_[name] = now;
  if (!std::isfinite(pitch) || pitch <= 0.0) pitch = 1.0;
  for (AudioPlayer& v : voices_) {
    if (v.is_playing()) continue;
    v.set_stream(it->second);
    v.set_pitch_scale(pitch * (0.97 + 0.06 * rng_.randf()));
    v.play();
    return;
  }
  // Every voice busy: the request is dropped, nothing playing is cut.
}

void SfxBank::set_ambience(const std::string& name) {
  auto it = ambiences_.find(name);
  if (!enabled || name.empty() || it == ambiences_.end()) {
    ambience_.stop();
    return;
  }
  // stop() leaves ambience_name_ as it was, so the name alone can't show that the loop still runs.
  if (ambience_name_ == name && ambience_.is_playing()) return;
  ambience_.set_stream(it->second);
  ambience_name_ = name;
  ambience_.play();
}

}  // namespace vorlanes
