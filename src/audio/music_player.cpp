/*
 * Plays the wanted track from sounds rendered on a worker thread. The finished streams come back
 * as a posted call that joins the thread, stores them and starts the track last asked for, so play
 * may come before the sounds exist. On a change the old player fades out while the other fades in,
 * and a second pair of players carries the drums. The playing state has no lock, so apart from the
 * render itself everything must run on one thread.
 */
#include "audio/music_player.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace vorlanes {

namespace {
// A NaN, infinite or negative step becomes 0, so the fades stand still instead of running
// backwards or turning into NaN.
double clean_dt(double dt) { return std::isfinite(dt) && dt > 0.0 ? dt : 0.0; }
}  // namespace

MusicPlayer::MusicPlayer(AudioMixer& mixer, Post post)
    : mixer_(mixer),
      post_(std::move(post)),
      players_{AudioPlayer(mixer), AudioPlayer(mixer)},
      layers_{AudioPlayer(mixer), AudioPlayer(mixer)} {
  if (!post_) {
    post_ = [box = &mailbox_](std::function<void()> call) {
      std::lock_guard lock(box->mutex);
      box->calls.push_back(std::move(call));
    };
  }
  for (AudioPlayer& p : players_) p.set_volume_db(SILENT_DB);
  for (AudioPlayer& l : layers_) l.set_volume_db(SILENT_DB);
}

MusicPlayer::~MusicPlayer() { exit(); }

void MusicPlayer::enter(Post post_to) {
  // The job is kept after exit, so a later enter does nothing either.
  if (job_) return;
  if (post_to) post_ = std::move(post_to);
  job_ = std::make_shared<RenderJob>();
  RenderJob* job = job_.get();
  std::weak_ptr<RenderJob> weak = job_;
  Post post = post_;
  job->thread = std::thread([this, job, weak, post] {
    const auto t0 = std::chrono::steady_clock::now();
    MusicRenderer renderer;
    MusicStreams out = renderer.render_all(job->cancel);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    if (job->cancel.load() || out.empty()) return;
    auto result = std::make_shared<MusicStreams>(std::move(out));
    // The hand-back: `this` is still alive whenever the job is, since the
    // player joins the thread and drops the job before it goes.
    post([this, weak, result, ms] {
      std::shared_ptr<RenderJob> j = weak.lock();
      if (!j || j->joined) return;
      // The post route must defer the call to another thread: run on the render thread itself,
      // this would be a thread joining itself.
      j->thread.join();
      j->joined = true;
      render_ms_ = ms;
      adopt(std::move(*result));
    });
  });
}

void MusicPlayer::exit() {
  if (!job_) return;
  job_->cancel.store(true);
  if (!job_->joined && job_->thread.joinable()) job_->thread.join();
  // Also turns away a hand-back that was posted but has not run yet.
  job_->joined = true;
}

void MusicPlayer::drain_mailbox() {
  std::vector<std::function<void()>> calls;
  {
    std::lock_guard lock(mailbox_.mutex);
    // Taken out under the lock but run after it is released, so a call may post again without
    // deadlock.
    calls.swap(mailbox_.calls);
  }
  for (auto& call : calls) call();
}

void MusicPlayer::adopt(MusicStreams streams) {
  for (auto& [name, stream] : streams) streams_[name] = std::move(stream);
  _switch();
}

void MusicPlayer::play(const std::string& track) {
  if (track == wanted_) return;
  wanted_ = track;
  _switch();
}

void MusicPlayer::set_enabled(bool on) {
  enabled_ = on;
  _switch();
}

void MusicPlayer::_fade(int index, double to_db, double seconds, bool stop_at_end) {
  Fade& f = fades_[index];
  // Any earlier fade ends here; a new one starts from the player's present volume, so turning
  // round halfway makes no jump.
  f.running = false;
  if (!players_[index].is_playing()) return;
  f = Fade{true, players_[index].volume_db(), to_db, seconds, 0.0, stop_at_end};
}

void MusicPlayer::_switch() {
  if (streams_.empty()) return;
  const std::string target = enabled_ ? wanted_ : std::string();
  if (target == current_) return;
  current_ = target;
  _fade(active_, SILENT_DB, FADE_OUT_S, true);
  if (target.empty()) return;
  auto it = streams_.find(target);
  if (it == streams_.end()) return;  // not a track of ours: silence
  active_ = 1 - active_;
  AudioPlayer& p = players_[active_];
  p.set_stream(it->second);
  p.set_volume_db(SILENT_DB);
  auto drums = streams_.find(target + "_drums");
  if (drums != streams_.end()) {
    // Drums still sounding go down with their own track instead of being cut.
    if (layers_[layer_i_].is_playing()) {
      AudioPlayer& old = layers_[layer_i_];
      falling_fade_ = Fade{true, old.volume_db(), SILENT_DB, FADE_OUT_S, 0.0, true};
      layer_i_ = 1 - layer_i_;
    }
    AudioPlayer& layer = layers_[layer_i_];
    layer.set_stream(drums->second);
    layer_level_ = 0.0;
    layer.set_volume_db(SILENT_DB);
    AudioPlayer::play_together(p, layer);
  } else {
    p.play();
  }
  // Must follow the start, because _fade ignores a player that is not playing.
  _fade(active_, VOLUME_DB, FADE_IN_S, false);
}

void MusicPlayer::step_fade(Fade& f, AudioPlayer& p, double dt) {
  if (!f.running) return;
  f.elapsed += dt;
  // A fade ends on the frame its time is up (within the rounding of summed steps).
  const double k = f.elapsed >= f.duration - 1e-9 ? 1.0 : f.elapsed / f.duration;
  // Linear in decibels: a fade from -10 to -60 over 0.9 s stands at -35 after 0.45 s.
  p.set_volume_db(f.from + (f.to - f.from) * k);
  if (k >= 1.0) {
    f.running = false;
    if (f.stop_at_end) p.stop();
  }
}

void MusicPlayer::step_fades(double dt) {
  for (int i = 0; i < 2; ++i) step_fade(fades_[i], players_[i], dt);
  step_fade(falling_fade_, layers_[1 - layer_i_], dt);
}

void MusicPlayer::step_layer(double dt) {
  const bool on = enabled_ && !current_.empty() && streams_.count(current_ + "_drums") > 0;
  const double tension = std::isfinite(intensity) ? std::clamp(intensity, 0.0, 1.0) : 0.0;
  // Drums that are on never drop below a quarter: tension 0.5 gives 0.625, reached from 0 in about
  // 1.6 s and played about 4 dB under VOLUME_DB.
  const double goal = on ? 0.25 + 0.75 * tension : 0.0;
  const double max_step = LAYER_RATE * dt;
  if (std::fabs(goal - layer_level_) <= max_step + 1e-12)
    layer_level_ = goal;
  else
    layer_level_ += goal > layer_level_ ? max_step : -max_step;
  AudioPlayer& layer = layers_[layer_i_];
  if (layer.is_playing()) {
    layer.set_volume_db(VOLUME_DB + 20.0 * std::log10(std::max(layer_level_, 0.001)));
    if (layer_level_ <= 0.0 && !on) layer.stop();
  }
}

void MusicPlayer::update(double dt) {
  // Comes first so that a finished render starts sounding in this same frame.
  drain_mailbox();
  dt = clean_dt(dt);
  step_fades(dt);
  step_layer(dt);
}

}  // namespace vorlanes
