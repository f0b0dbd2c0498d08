/*
 * Drives the scene tree by hand: frames advance by the fixed step, and synthetic input goes
 * through feed to wait for the next one.
 */
#include "platform/headless_host.h"

namespace vorlanes {

void HeadlessHost::step(int n) {
  for (int i = 0; i < n; ++i) tree_.frame(dt_);
}

void HeadlessHost::run_for(double seconds) {
  // Rounds to the nearest frame: 0.02 s at 1/60 s gives 1.2 + 0.5, cut to 1.
  int n = dt_ > 0 ? static_cast<int>(seconds / dt_ + 0.5) : 1;
  step(n < 1 ? 1 : n);
}

void HeadlessHost::click(Vec2 p, bool touch_press) {
  InputEvent move = InputEvent::mouse_motion(p);
  InputEvent down = InputEvent::mouse_button(MouseButton::Left, true, p);
  InputEvent up = InputEvent::mouse_button(MouseButton::Left, false, p);
  move.touch = down.touch = up.touch = touch_press;
  feed(move);
  feed(down);
  feed(up);
}

void HeadlessHost::set_window_pixels(PixelSize s) {
  if (s == window_) return;
  // Stored before the signal, so a listener calling window_pixels() reads the new size.
  window_ = s;
  window_resized.emit(s);
}

void HeadlessHost::key(int logical, int physical) {
  feed(InputEvent::key_event(logical, true, physical));
  feed(InputEvent::key_event(logical, false, physical));
}

}  // namespace vorlanes
