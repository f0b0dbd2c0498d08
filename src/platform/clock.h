#pragma once
// The three clocks of a frame. Game time is real time times the time scale and stands still
// while the game is paused; the always-running clock is scaled but never paused; real time is
// neither (long presses and the computer's thinking budget use it).
namespace vorlanes {

enum class ClockKind { Game, Always, Real };

class Clocks {
 public:
  // Scales below 0 count as 0.
  void set_time_scale(double scale) { scale_ = scale > 0 ? scale : 0; }
  double time_scale() const { return scale_; }
  void set_paused(bool paused) { paused_ = paused; }
  bool paused() const { return paused_; }

  // One frame of `real_dt` seconds (negative counts as 0).
  void advance(double real_dt) {
    if (!(real_dt > 0)) real_dt = 0;
    dt_[2] = real_dt;
    dt_[1] = real_dt * scale_;
    dt_[0] = paused_ ? 0 : dt_[1];
    for (int i = 0; i < 3; ++i) now_[i] += dt_[i];
  }
  // This frame's step and the time since the start on a clock.
  double dt(ClockKind k) const { return dt_[static_cast<int>(k)]; }
  double now(ClockKind k) const { return now_[static_cast<int>(k)]; }

 private:
  double scale_ = 1;
  bool paused_ = false;
  double dt_[3] = {0, 0, 0}, now_[3] = {0, 0, 0};
};

}  // namespace vorlanes
