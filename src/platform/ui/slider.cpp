/*
 * Keeps a value inside a range and on its steps, and maps it to and from the knob's place on the
 * track. Pointer positions become values in value_at, keys add a step, and both end in set_value,
 * which emits value_changed only when the snapped value differs. paint and value_at share
 * grabber_size, so the drawn knob and the pointer agree.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene_tree.h"

namespace vorlanes {

// The current value is snapped to the new range without a signal, so whoever mirrors it has to
// read it again.
void HSlider::set_range(double lo, double hi, double st) {
  if (!std::isfinite(lo)) lo = 0;
  if (!std::isfinite(hi) || hi < lo) hi = lo;
  min_ = lo, max_ = hi;
  step_ = std::isfinite(st) && st > 0 ? st : 0;
  value_ = snapped(value_);
}

double HSlider::snapped(double v) const {
  if (!std::isfinite(v)) v = min_;
  // Steps count from the minimum, not from 0: in a range of 5 to 20 with step 10, 12 becomes 15.
  // The clamp comes last because rounding can overshoot: 20 rounds to 25 and is cut back to 20.
  if (step_ > 0) v = min_ + std::round((v - min_) / step_) * step_;
  return std::clamp(v, min_, max_);
}

void HSlider::set_value(double v) {
  v = snapped(v);
  if (v == value_) return;
  value_ = v;
  value_changed.emit(v);
}

void HSlider::set_value_no_signal(double v) { value_ = snapped(v); }

TextureRef HSlider::grabber() const {
  const bool lit = (hovered() || dragging_ || has_focus()) && editable;
  TextureRef t = lit ? theme_texture("grabber_highlight") : nullptr;
  return t ? t : theme_texture("grabber");
}

// Measured on the plain knob even while the highlighted one is shown, so lighting up moves
// nothing.
Vec2 HSlider::grabber_size() const {
  TextureRef g = theme_texture("grabber");
  return g ? Vec2(static_cast<float>(g->width()), static_cast<float>(g->height())) : Vec2(8, 8);
}

Vec2 HSlider::content_minimum_size() const {
  const Vec2 g = grabber_size();
  return {g.x, std::max(g.y, style("slider")->minimum_size().y)};
}

double HSlider::value_at(float x) const {
  const float gw = grabber_size().x, span = size().x - gw;
  // The knob's centre travels from gw / 2 to the width less gw / 2. With a width of 110 and a knob
  // of 10, x = 55 gives (55 - 5) / 100 = 0.5. A control no wider than its knob gives the minimum.
  const double f = span > 0 ? std::clamp((x - gw / 2) / span, 0.0f, 1.0f) : 0.0;
  return snapped(min_ + f * (max_ - min_));
}

void HSlider::paint(DrawTarget& t) {
  const Vec2 s = size(), g = grabber_size();
  const float track_h = std::max(1.0f, style("slider")->minimum_size().y);
  const float ty = std::floor((s.y - track_h) / 2);
  style("slider")->draw(t, {0, ty, s.x, track_h});
  // An empty range would divide by zero; the knob then rests at the left.
  const double f = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0;
  const float gx = std::floor(static_cast<float>(f) * (s.x - g.x));
  const bool lit = (hovered() || dragging_ || has_focus()) && editable;
  StyleBoxRef fill = lit ? style("grabber_area_highlight") : style("grabber_area");
  // The filled part ends under the middle of the knob.
  if (gx + g.x / 2 > 0) fill->draw(t, {0, ty, std::floor(gx + g.x / 2), track_h});
  if (TextureRef k = grabber()) t.draw_texture(k, {gx, std::floor((s.y - g.y) / 2)});
}

bool HSlider::ui_input(const InputEvent& e) {
  // A slider that is not editable still takes mouse buttons, but not motion.
  if (!editable) return e.kind == InputEvent::Kind::MouseButton;
  if (e.kind == InputEvent::Kind::MouseButton && e.button == MouseButton::Left) {
    dragging_ = e.pressed;
    if (e.pressed) {
      if (focus_mode == FocusMode::All) grab_focus();
      set_value(value_at(e.pos.x));
    }
    return true;
  }
  if (e.kind == InputEvent::Kind::MouseMotion && dragging_) {
    if (tree()->pointer_capture() != this) {  // the drag ended while the slider was hidden
      dragging_ = false;
      return false;
    }
    set_value(value_at(e.pos.x));
    return true;
  }
  return false;
}

bool HSlider::focus_input(const InputEvent& e) {
  if (!editable || !e.pressed) return false;
  int dir = 0;
  if (e.kind == InputEvent::Kind::Key) dir = e.key == key::Left ? -1 : e.key == key::Right ? 1 : 0;
  if (e.kind == InputEvent::Kind::Focus)
    dir = e.action == FocusAction::Left ? -1 : e.action == FocusAction::Right ? 1 : 0;
  if (dir == 0) return false;
  // Without a step a key moves by a twentieth of the range, 5 in 0 to 100.
  const double st = step_ > 0 ? step_ : (max_ - min_) / 20;
  set_value(value_ + dir * st);
  // Taken at the end of the range too, where the value no longer changes.
  return true;
}

}  // namespace vorlanes
