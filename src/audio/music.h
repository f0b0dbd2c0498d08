#pragma once
// The music node: global, present for the whole run and running while the
// game is paused. It renders its tracks on a worker thread as soon as it
// enters the scene and plays the wanted one with cross-fades and drums.
#include <string>

#include "audio/music_player.h"
#include "platform/node.h"

namespace vorlanes {

class Music : public Node {
 public:
  static constexpr int RATE = MusicRenderer::RATE;
  static constexpr double VOLUME_DB = MusicPlayer::VOLUME_DB;
  static constexpr double SILENT_DB = MusicPlayer::SILENT_DB;
  static constexpr int STEPS_PER_BAR = MusicRenderer::STEPS_PER_BAR;

  explicit Music(AudioMixer& mixer);

  // "title", "battle" or "dragon"; the same name again changes nothing.
  void play(const std::string& track) { core_.play(track); }
  void set_enabled(bool on) { core_.set_enabled(on); }
  bool enabled() const { return core_.enabled(); }

  // Tension of the match, 0 to 1; the drum layer follows it every frame.
  double intensity = 0.0;

  const MusicPlayer& core() const { return core_; }

  void on_enter() override;
  void on_exit() override;
  void process(double dt) override;

 private:
  MusicPlayer core_;
};

}  // namespace vorlanes
