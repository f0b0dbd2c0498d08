#pragma once
// The sound-effect node: global, present for the whole run and running while
// the game is paused. It makes every sound when it enters the scene, then
// plays them by name on its voices and keeps one ambience looping.
#include <string>

#include "audio/sfx_bank.h"
#include "platform/node.h"

namespace vorlanes {

class Sfx : public Node {
 public:
  static constexpr int RATE = SfxBank::RATE;

  explicit Sfx(AudioMixer& mixer, SfxBank::Clock clock = {});

  void play(const std::string& sound, double pitch = 1.0) { bank_.play(sound, pitch); }
  // An ambience name, or the empty text for none.
  void set_ambience(const std::string& name) { bank_.set_ambience(name); }
  void set_enabled(bool on) { bank_.set_enabled(on); }
  bool enabled() const { return bank_.enabled; }
  AudioPlayer& ambience() { return bank_.ambience(); }

  const SfxBank& bank() const { return bank_; }

  void on_enter() override { bank_.generate(); }

 private:
  SfxBank bank_;
};

}  // namespace vorlanes
