#pragma once
// The music's playing logic, apart from the scene: which track plays, the
// cross-fades between two players, the drum layer that follows the tension,
// and the one render thread started at entry. Driven by `update(dt)` in game
// time, so a test steps it with any clock.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "audio/music_render.h"
#include "platform/audio_mixer.h"

namespace vorlanes {

class MusicPlayer {
 public:
  static constexpr double VOLUME_DB = -10.0;
  static constexpr double SILENT_DB = -60.0;
  static constexpr double FADE_OUT_S = 0.9;
  static constexpr double FADE_IN_S = 1.2;
  static constexpr double LAYER_RATE = 0.4;  // level per second

  // Runs a call later on the main thread; callable from any thread.
  using Post = std::function<void(std::function<void()>)>;

  // Without `post`, the hand-back waits in a mailbox that `update` empties.
  explicit MusicPlayer(AudioMixer& mixer, Post post = {});
  ~MusicPlayer();
  MusicPlayer(const MusicPlayer&) = delete;
  MusicPlayer& operator=(const MusicPlayer&) = delete;

  // Starts the render thread (once); a given `post` replaces the hand-back route.
  void enter(Post post = {});
  // Cancels a running render and joins the thread; nothing is handed back.
  void exit();
  // One frame of game time (also while the game is paused).
  void update(double dt);

  void play(const std::string& track);
  void set_enabled(bool on);
  bool enabled() const { return enabled_; }

  // Tension of the match, 0 to 1, written by the match controller.
  double intensity = 0.0;

  // The hand-back's work on the main thread: adds the sounds and switches.
  // Tests hand over small sounds of their own through it.
  void adopt(MusicStreams streams);

  const MusicStreams& streams() const { return streams_; }
  const std::string& wanted() const { return wanted_; }
  const std::string& current() const { return current_; }
  int active() const { return active_; }
  const AudioPlayer& player(int i) const { return players_[i & 1]; }
  // The current track's drum layer; the previous track's one falls with that track.
  const AudioPlayer& layer() const { return layers_[layer_i_]; }
  const AudioPlayer& falling_layer() const { return layers_[1 - layer_i_]; }
  double layer_level() const { return layer_level_; }
  bool rendering() const { return job_ && !job_->joined; }
  // Wall time of the last finished render on its thread, in milliseconds.
  double render_ms() const { return render_ms_; }

 private:
  struct Fade {
    bool running = false;
    double from = 0.0, to = 0.0, duration = 0.0, elapsed = 0.0;
    bool stop_at_end = false;
  };
  struct RenderJob {
    std::atomic<bool> cancel{false};
    std::thread thread;
    bool joined = false;
  };
  struct Mailbox {
    std::mutex mutex;
    std::vector<std::function<void()>> calls;
  };

  void _switch();
  void _fade(int index, double to_db, double seconds, bool stop_at_end);
  static void step_fade(Fade& f, AudioPlayer& p, double dt);
  void step_fades(double dt);
  void step_layer(double dt);
  void drain_mailbox();

  AudioMixer& mixer_;
  Post post_;
  Mailbox mailbox_;
  bool enabled_ = true;
  MusicStreams streams_;
  std::string wanted_;
  std::string current_;
  AudioPlayer players_[2];
  Fade fades_[2];
  int active_ = 0;
  AudioPlayer layers_[2];
  int layer_i_ = 0;
  Fade falling_fade_;  // of the layer that is not the current one
  double layer_level_ = 0.0;
  std::shared_ptr<RenderJob> job_;
  double render_ms_ = 0.0;
};

}  // namespace vorlanes
