#pragma once
// Audio output: a fixed pool of players mixed into one 22050 Hz mono stream.
// The main thread drives the players (stream, play, stop, volume, pitch); a
// backend's audio thread pulls mixed samples with `mix`. Mixing allocates
// nothing; the one lock is held for the mix of a single short block.
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace vorlanes {

constexpr int AUDIO_RATE = 22050;

// A generated sound: 16-bit signed mono PCM at AUDIO_RATE. A looping stream
// plays forward over its whole length, from sample 0 to its last sample.
struct AudioStream {
  std::vector<int16_t> pcm;
  bool loop = false;

  double seconds() const { return double(pcm.size()) / AUDIO_RATE; }
};
using AudioStreamPtr = std::shared_ptr<const AudioStream>;

class AudioMixer {
 public:
  static constexpr int MAX_PLAYERS = 32;
  // At or below this master volume the mixer is silent.
  static constexpr double MASTER_MIN_DB = -80.0;

  AudioMixer() = default;
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // A free player slot, or -1 when all are taken. Every call below ignores -1
  // and any slot that is not open.
  int open_player();
  void close_player(int id);

  // A new stream stops the player; it keeps its volume and pitch.
  void set_stream(int id, AudioStreamPtr stream);
  AudioStreamPtr stream(int id) const;
  // Plays from the first sample; nothing when the player has no stream.
  void play(int id);
  // Starts both players from their first sample on the same output sample.
  void play_together(int a, int b);
  void stop(int id);
  bool is_playing(int id) const;
  // Sample position of a playing player (whole samples of its stream).
  int64_t position(int id) const;

  void set_volume_db(int id, double db);
  double volume_db(int id) const;
  // Speed and pitch together; 1 is the stream's own rate. Clamped to [1/16, 16];
  // a value that is not a positive number counts as 1.
  void set_pitch_scale(int id, double scale);
  double pitch_scale(int id) const;

  void set_master_db(double db);
  double master_db() const;

  // Audio side: overwrites out[0..frames) with the mix at AUDIO_RATE, in [-1, 1].
  void mix(float* out, int frames);

  static double db_to_gain(double db);

 private:
  struct Slot {
    bool open = false;
    bool playing = false;
    AudioStreamPtr stream;  // kept alive here; the mix reads it under the lock
    double volume_db = 0.0;
    double pitch = 1.0;
    double pos = 0.0;       // position in samples of the stream
    float gain_now = 0.0f;  // gain reached by the last mixed sample (de-click ramp)
    bool fresh = true;      // started since the last mix: no ramp from the old gain
  };

  void start_locked(Slot& s);
  bool valid(int id) const { return id >= 0 && id < MAX_PLAYERS && slots_[id].open; }

  mutable std::mutex mutex_;
  std::array<Slot, MAX_PLAYERS> slots_{};
  double master_db_ = 0.0;
};

// A player slot owned for the lifetime of the handle. A handle made when the
// mixer was full (or without a mixer) does nothing and reports silence.
class AudioPlayer {
 public:
  AudioPlayer() = default;
  explicit AudioPlayer(AudioMixer& mixer);
  ~AudioPlayer();
  AudioPlayer(AudioPlayer&& o) noexcept;
  AudioPlayer& operator=(AudioPlayer&& o) noexcept;
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  bool valid() const { return mixer_ && id_ >= 0; }
  int id() const { return id_; }

  void set_stream(AudioStreamPtr s) {
    if (valid()) mixer_->set_stream(id_, std::move(s));
  }
  AudioStreamPtr stream() const { return valid() ? mixer_->stream(id_) : nullptr; }
  void play() {
    if (valid()) mixer_->play(id_);
  }
  void stop() {
    if (valid()) mixer_->stop(id_);
  }
  bool is_playing() const { return valid() && mixer_->is_playing(id_); }
  int64_t position() const { return valid() ? mixer_->position(id_) : 0; }
  void set_volume_db(double db) {
    if (valid()) mixer_->set_volume_db(id_, db);
  }
  double volume_db() const { return valid() ? mixer_->volume_db(id_) : 0.0; }
  void set_pitch_scale(double p) {
    if (valid()) mixer_->set_pitch_scale(id_, p);
  }
  double pitch_scale() const { return valid() ? mixer_->pitch_scale(id_) : 1.0; }

  // Both from their first sample, in step; each alone when they sit on different mixers.
  static void play_together(AudioPlayer& a, AudioPlayer& b);

 private:
  AudioMixer* mixer_ = nullptr;
  int id_ = -1;
};

}  // namespace vorlanes
