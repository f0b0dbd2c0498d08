/*
 * Turns left mouse presses and releases into a push or toggle button and draws it with the style
 * and colour of its current state. Input only changes the hold flag and the toggle flag; the look
 * is worked out from them, the hover and the pointer capture at each paint, so no drawn state is
 * stored. A press starts a hold, and a release over the button ends in activate(), which emits the
 * signals. Sizing and painting lay out icon and text by the same arithmetic, which must change in
 * both places together.
 */
#include "platform/ui/button.h"

#include <algorithm>
#include <cmath>

#include "platform/scene_tree.h"
#include "platform/ui/text.h"

namespace vorlanes {

// Emits `toggled` only on a real change, so a listener that sets the same value again does not
// recurse. `pressed` is not emitted from here.
void Button::set_pressed(bool on) {
  if (!toggle_mode || on == on_) return;
  on_ = on;
  toggled.emit(on);
}

void Button::set_pressed_no_signal(bool on) {
  if (toggle_mode) on_ = on;
}

// The flag alone is not enough: the capture can be lost without a release reaching ui_input.
bool Button::is_held() const { return holding_ && tree() && tree()->pointer_capture() == this; }

Button::State Button::state() const {
  if (disabled) return State::Disabled;
  // A held button looks pressed only while hovered, so dragging off shows Normal; a toggled-on one
  // stays down without the pointer.
  const bool down = on_ || (is_held() && hovered());
  if (down) return hovered() ? State::HoverPressed : State::Pressed;
  return hovered() ? State::Hover : State::Normal;
}

std::vector<std::string> Button::lines() const {
  return wrap_text(font(), text, effective_font_size(), 0);
}

Vec2 Button::text_size() const {
  if (text.empty()) return {};
  const UiFont* f = font();
  const int s = effective_font_size();
  const auto ls = lines();
  float w = 0;
  for (const auto& l : ls) w = std::max(w, text_width(f, l, s));
  const float lh = f ? f->line_height(s) : static_cast<float>(s);
  // Spacing goes between lines only: three lines of height 10 with spacing 2 give 10 + 2 * 12 =
  // 34.
  return {w, lh + (ls.size() - 1) * (lh + constant("line_spacing", 0))};
}

Vec2 Button::content_minimum_size() const {
  Vec2 ts = text_size();
  Vec2 is =
      icon ? Vec2(static_cast<float>(icon->width()), static_cast<float>(icon->height())) : Vec2();
  const float gap = icon && !text.empty() ? static_cast<float>(constant("h_separation", 4)) : 0;
  // A 16x16 icon, gap 4 and 30x10 text need 50x16 side by side, or 30x30 stacked.
  Vec2 c = icon_place == IconPlace::Left ? Vec2(is.x + gap + ts.x, std::max(is.y, ts.y))
                                         : Vec2(std::max(is.x, ts.x), is.y + gap + ts.y);
  // Measured with the normal style whatever the state, so hovering or pressing does not change the
  // minimum size.
  Vec2 m = style("normal")->minimum_size();
  return c + m;
}

namespace {
const char* style_name(Button::State s) {
  switch (s) {
    case Button::State::Hover:
      return "hover";
    case Button::State::Pressed:
      return "pressed";
    case Button::State::HoverPressed:
      return "hover_pressed";
    case Button::State::Disabled:
      return "disabled";
    case Button::State::Normal:
      break;
  }
  return "normal";
}
const char* color_name(Button::State s) {
  switch (s) {
    case Button::State::Hover:
      return "font_hover_color";
    case Button::State::Pressed:
      return "font_pressed_color";
    case Button::State::HoverPressed:
      return "font_hover_pressed_color";
    case Button::State::Disabled:
      return "font_disabled_color";
    case Button::State::Normal:
      break;
  }
  return "font_color";
}
}  // namespace

void Button::paint(DrawTarget& t) {
  const State st = state();
  const Rect2 whole({0, 0}, size());
  StyleBoxRef box = style(style_name(st));
  box->draw(t, whole);
  const Rect2 inner = box->content_rect(whole);
  const UiFont* f = font();
  const int s = effective_font_size();
  // A state without its own colour falls back to `font_color`, then to white.
  const Color fg = color(color_name(st), color("font_color", Color::white()));

  const Vec2 ts = text_size();
  const Vec2 is =
      icon ? Vec2(static_cast<float>(icon->width()), static_cast<float>(icon->height())) : Vec2();
  const float gap = icon && !text.empty() ? static_cast<float>(constant("h_separation", 4)) : 0;
  const Vec2 content = icon_place == IconPlace::Left
                           ? Vec2(is.x + gap + ts.x, std::max(is.y, ts.y))
                           : Vec2(std::max(is.x, ts.x), is.y + gap + ts.y);
  // The icon and the text together, centred in the content rectangle.
  const Vec2 at(inner.x + std::floor((inner.w - content.x) / 2),
                inner.y + std::floor((inner.h - content.y) / 2));
  Vec2 text_at = at;
  if (icon) {
    Vec2 ip = icon_place == IconPlace::Left ? Vec2(at.x, at.y + std::floor((content.y - is.y) / 2))
                                            : Vec2(at.x + std::floor((content.x - is.x) / 2), at.y);
    t.draw_texture(icon, ip, is_disabled() ? Color(1, 1, 1, 0.5f) : Color::white());
    text_at = icon_place == IconPlace::Left
                  ? Vec2(at.x + is.x + gap, at.y + std::floor((content.y - ts.y) / 2))
                  : Vec2(at.x, at.y + is.y + gap);
  }
  if (f && !text.empty()) {
    const float lh = f->line_height(s), step = lh + constant("line_spacing", 0);
    float y = text_at.y;
    // Under a stacked icon, lines are centred across the wider of icon and text: a 30-wide line
    // below a 40-wide icon starts 5 in.
    const float block_w = icon_place == IconPlace::Left || !icon ? ts.x : content.x;
    for (const auto& l : lines()) {
      const float w = text_width(f, l, s);
      f->draw_text(t, {text_at.x + std::floor((block_w - w) / 2), y + f->ascent(s)}, l, s, fg);
      y += step;
    }
  }
  if (has_focus()) style("focus")->draw(t, whole);
}

bool Button::ui_input(const InputEvent& e) {
  // A hold whose capture was lost (the button was hidden meanwhile) is over.
  if (e.kind == InputEvent::Kind::MouseMotion && holding_ && !is_held()) holding_ = false;
  if (e.kind != InputEvent::Kind::MouseButton || e.button != MouseButton::Left) return false;
  if (disabled) {
    // Drops a hold begun before disabling, so its release cannot activate the button later.
    holding_ = false;
    return true;  // a disabled button still stops the press
  }
  if (e.pressed) {
    holding_ = true;
    if (focus_mode == FocusMode::All) grab_focus();
    return true;
  }
  // The hold is cleared before activate(), whose listeners may free the button; no member is
  // touched after that call. A release outside just cancels.
  const bool was = holding_;
  holding_ = false;
  if (was && has_point(e.pos)) activate();
  return true;
}

void Button::activate() {
  if (disabled) return;
  // A `toggled` listener may free the button, so the handle is checked before `pressed`, a member,
  // is used.
  Handle<Button> me = handle<Button>();
  if (toggle_mode) {
    on_ = !on_;
    toggled.emit(on_);
    if (!me.alive()) return;
  }
  pressed.emit();
}

}  // namespace vorlanes
