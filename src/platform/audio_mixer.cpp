/*
 * Mixes a fixed table of player slots into one mono block. Control calls and the mix take the same
 * mutex, so a slot is never seen half changed and new settings are heard from the next block on.
 * Starting a slot rewinds it and marks it fresh; the mix then advances its position until the
 * sound ends or wraps. AudioPlayer holds one slot index and gives the slot back when destroyed.
 */
#include "platform/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace vorlanes {

namespace {
constexpr int RAMP_SAMPLES = 64;  // a volume change glides over ~3 ms instead of clicking

double clean_pitch(double p) {
  // The negated comparison also catches NaN, which compares false with everything.
  if (!(p > 0.0) || !std::isfinite(p)) return 1.0;
  return std::clamp(p, 1.0 / 16.0, 16.0);
}
double clean_db(double db, double fallback) {
  // std::clamp would let NaN through, so the caller's fallback, the value already set, is kept
  // instead.
  if (std::isnan(db)) return fallback;
  return std::clamp(db, -200.0, 40.0);
}
}  // namespace

// Amplitude decibels: 20 dB gives a gain of 10, -20 dB gives 0.1.
double AudioMixer::db_to_gain(double db) { return std::pow(10.0, db / 20.0); }

int AudioMixer::open_player() {
  std::lock_guard lock(mutex_);
  for (int i = 0; i < MAX_PLAYERS; ++i) {
    if (!slots_[i].open) {
      slots_[i] = Slot{};
      slots_[i].open = true;
      return i;
    }
  }
  return -1;
}

void AudioMixer::close_player(int id) {
  // Locals are destroyed in reverse order, so declaring this before the guard means a last
  // reference frees its samples without making the mix wait.
  AudioStreamPtr old;  // released after the lock
  std::lock_guard lock(mutex_);
  if (!valid(id)) return;
  old = std::move(slots_[id].stream);
  slots_[id] = Slot{};
}

void AudioMixer::set_stream(int id, AudioStreamPtr stream) {
  {
    std::lock_guard lock(mutex_);
    if (!valid(id)) return;
    Slot& s = slots_[id];
    s.stream.swap(stream);
    s.playing = false;
    s.pos = 0.0;
  }
  // `stream` now holds the old sound, freed here on the caller's thread.
}

AudioStreamPtr AudioMixer::stream(int id) const {
  std::lock_guard lock(mutex_);
  return valid(id) ? slots_[id].stream : nullptr;
}

void AudioMixer::start_locked(Slot& s) {
  // An empty stream must never be marked playing, because the mix reads pcm[i0] before it checks
  // for the end.
  if (!s.stream || s.stream->pcm.empty()) {
    s.playing = false;
    return;
  }
  s.playing = true;
  s.pos = 0.0;
  s.fresh = true;
}

void AudioMixer::play(int id) {
  std::lock_guard lock(mutex_);
  if (valid(id)) start_locked(slots_[id]);
}

// One lock spans both starts, so no block can be mixed between them.
void AudioMixer::play_together(int a, int b) {
  std::lock_guard lock(mutex_);
  if (valid(a)) start_locked(slots_[a]);
  if (valid(b)) start_locked(slots_[b]);
}

void AudioMixer::stop(int id) {
  std::lock_guard lock(mutex_);
  if (valid(id)) slots_[id].playing = false;
}

bool AudioMixer::is_playing(int id) const {
  std::lock_guard lock(mutex_);
  return valid(id) && slots_[id].playing;
}

int64_t AudioMixer::position(int id) const {
  std::lock_guard lock(mutex_);
  return valid(id) && slots_[id].playing ? int64_t(slots_[id].pos) : 0;
}

void AudioMixer::set_volume_db(int id, double db) {
  std::lock_guard lock(mutex_);
  if (valid(id)) slots_[id].volume_db = clean_db(db, slots_[id].volume_db);
}

double AudioMixer::volume_db(int id) const {
  std::lock_guard lock(mutex_);
  return valid(id) ? slots_[id].volume_db : 0.0;
}

void AudioMixer::set_pitch_scale(int id, double scale) {
  std::lock_guard lock(mutex_);
  if (valid(id)) slots_[id].pitch = clean_pitch(scale);
}

double AudioMixer::pitch_scale(int id) const {
  std::lock_guard lock(mutex_);
  return valid(id) ? slots_[id].pitch : 1.0;
}

void AudioMixer::set_master_db(double db) {
  std::lock_guard lock(mutex_);
  master_db_ = clean_db(db, master_db_);
}

double AudioMixer::master_db() const {
  std::lock_guard lock(mutex_);
  return master_db_;
}

void AudioMixer::mix(float* out, int frames) {
  if (frames <= 0) return;
  std::fill(out, out + frames, 0.0f);
  std::lock_guard lock(mutex_);
  const double master = master_db_ <= MASTER_MIN_DB ? 0.0 : db_to_gain(master_db_);
  for (Slot& s : slots_) {
    if (!s.open || !s.playing) continue;
    const std::vector<int16_t>& pcm = s.stream->pcm;
    const int64_t n = int64_t(pcm.size());
    const float target = float(db_to_gain(s.volume_db) * master);
    float gain = s.fresh ? target : s.gain_now;
    s.fresh = false;
    // Going from gain 1.0 to 0.5 moves by -0.0078125 per sample, and the 64th step assigns the
    // target exactly so that rounding leaves no remainder. A block shorter than the ramp saves the
    // gain it reached, and the next block starts a new ramp from there.
    const float ramp_step = (target - gain) / RAMP_SAMPLES;
    int ramp_left = gain == target ? 0 : RAMP_SAMPLES;
    const float scale = 1.0f / 32768.0f;
    double pos = s.pos;
    const double step = s.pitch;
    for (int i = 0; i < frames; ++i) {
      const int64_t i0 = int64_t(pos);
      const float frac = float(pos - double(i0));
      int64_t i1 = i0 + 1;
      // The neighbour to interpolate towards. Past the last sample a loop blends into its first
      // sample, while a one-shot sound blends into silence.
      float b;
      if (i1 < n)
        b = pcm[i1];
      else
        b = s.stream->loop ? pcm[0] : 0.0f;
      const float a = pcm[i0];
      if (ramp_left > 0) {
        gain += ramp_step;
        if (--ramp_left == 0) gain = target;
      }
      out[i] += (a + (b - a) * frac) * scale * gain;
      pos += step;
      // Keeps pos below n for the next read. With n = 100 and a step of 1.5, position 99 becomes
      // 100.5 and a loop resumes at 0.5, keeping the fraction. fmod is used because a step of up
      // to 16 can exceed the whole length of a very short loop.
      if (pos >= double(n)) {
        if (s.stream->loop) {
          pos = std::fmod(pos, double(n));
        } else {
          s.playing = false;
          break;
        }
      }
    }
    s.pos = pos;
    s.gain_now = gain;
  }
  // Limited only after summing, since several players together can exceed full scale.
  for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

AudioPlayer::AudioPlayer(AudioMixer& mixer) : mixer_(&mixer), id_(mixer.open_player()) {}

AudioPlayer::~AudioPlayer() {
  if (valid()) mixer_->close_player(id_);
}

// The source is left invalid so that its destructor does not close the slot now owned here.
AudioPlayer::AudioPlayer(AudioPlayer&& o) noexcept : mixer_(o.mixer_), id_(o.id_) {
  o.mixer_ = nullptr;
  o.id_ = -1;
}

AudioPlayer& AudioPlayer::operator=(AudioPlayer&& o) noexcept {
  if (this != &o) {
    // The slot held so far is given back first, or it would stay taken in its mixer.
    if (valid()) mixer_->close_player(id_);
    mixer_ = o.mixer_;
    id_ = o.id_;
    o.mixer_ = nullptr;
    o.id_ = -1;
  }
  return *this;
}

void AudioPlayer::play_together(AudioPlayer& a, AudioPlayer& b) {
  if (a.valid() && b.valid() && a.mixer_ == b.mixer_) {
    a.mixer_->play_together(a.id_, b.id_);
    return;
  }
  a.play();
  b.play();
}

}  // namespace vorlanes
