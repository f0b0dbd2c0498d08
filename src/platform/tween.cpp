#include "platform/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/node.h"

namespace vorlanes {

namespace {
double bounce_out(double t) {
  const double n = 7.5625, d = 2.75;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return t -= 1.5 / d, n * t * t + 0.75;
  if (t < 2.5 / d) return t -= 2.25 / d, n * t * t + 0.9375;
  return t -= 2.625 / d, n * t * t + 0.984375;
}
}  // namespace

double ease(Ease e, double t) {
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::QuadIn:
      return t * t;
    case Ease::QuadOut:
      return t * (2 - t);
    case Ease::SineInOut:
      return t >= 1 ? 1 : -(std::cos(M_PI * t) - 1) / 2;
    case Ease::BackOut: {
      const double s = 1.70158, u = t - 1;
      return t >= 1 ? 1 : 1 + (s + 1) * u * u * u + s * u * u;
    }
    case Ease::BounceOut:
      return t >= 1 ? 1 : bounce_out(t);
  }
  return t;
}

Tweener& Tween::append(double seconds) {
  bool join = !steps_.empty() && !force_new_ && (join_next_ || all_parallel_);
  join_next_ = false;
  force_new_ = false;
  if (!join) steps_.emplace_back();
  steps_.back().push_back(std::make_unique<Tweener>());
  Tweener& t = *steps_.back().back();
  t.duration_ = seconds > 0 ? seconds : 0;
  return t;
}

bool Tween::can_run(const Clocks& clocks, double& dt) const {
  Pause p = pause_;
  if (bound_) {
    if (node_life_.expired()) return false;
    p = node_->runs_always() ? Pause::Always : Pause::Pausable;
  }
  dt = clocks.dt(p == Pause::Always ? ClockKind::Always : ClockKind::Game);
  return true;
}

void Tween::end() {
  running_ = false;
  ended_.complete();
}

bool Tween::step(const Clocks& clocks) {
  if (!running_) return false;
  double dt = 0;
  if (!can_run(clocks, dt)) {
    end();  // its node is gone
    return false;
  }
  if (!advance(dt)) return running_;
  running_ = false;
  finished_ = true;
  finished.emit();
  end();
  return false;
}

// Runs the current step for dt seconds and carries what is left into the following ones.
// True when every step has ended.
bool Tween::advance(double dt) {
  while (current_ < steps_.size()) {
    double left = dt;  // the least time left over after a tweener's end
    bool all_done = true;
    for (auto& tp : steps_[current_]) {
      Tweener& t = *tp;
      if (!running_) return false;
      if (bound_ && node_life_.expired()) return end(), false;
      if (t.done_) continue;
      t.elapsed_ += dt;
      double local = t.elapsed_ - t.delay_;
      if (local < 0) {
        all_done = false;
        continue;
      }
      if (!t.started_) {
        t.started_ = true;
        if (t.start_) t.apply_ = t.start_();
        if (t.callback_) t.callback_();
        if (!running_) return false;  // the callback killed the tween
      }
      // Sums of frame steps drift by rounding: a hair short of the end is the end.
      bool ends = local >= t.duration_ - 1e-9;
      double k = ends ? 1.0 : local / t.duration_;
      if (t.apply_) t.apply_(ease(t.ease_, k));
      if (ends) {
        t.done_ = true;
        left = std::min(left, std::max(0.0, local - t.duration_));
      } else {
        all_done = false;
      }
    }
    if (!all_done) return false;
    ++current_;
    dt = left;
  }
  return true;
}

TweenRef TweenRunner::make_bound(const Node* node) {
  auto t = std::make_shared<Tween>();
  if (node) {
    t->bound_ = true;
    t->node_ = node;
    t->node_life_ = node->life();
  }
  return t;
}

TweenRef TweenRunner::create(const Node* bound) {
  TweenRef t = make_bound(bound);
  tweens_.push_back(t);
  return t;
}

void TweenRunner::adopt(TweenRef t) {
  if (t && t->is_running()) tweens_.push_back(std::move(t));
}

void TweenRunner::clear() {
  auto all = std::move(tweens_);
  tweens_.clear();
  for (auto& t : all) t->kill();
}

void TweenRunner::step(const Clocks& clocks) {
  size_t n = tweens_.size();  // tweens made by callbacks wait for the next frame
  for (size_t i = 0; i < n && i < tweens_.size(); ++i) {
    TweenRef t = tweens_[i];  // callbacks may add tweens and move the vector
    t->step(clocks);
  }
  std::erase_if(tweens_, [](const TweenRef& t) { return !t->is_running(); });
}

}  // namespace vorlanes
