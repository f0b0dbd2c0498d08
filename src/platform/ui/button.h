#pragma once
// A push or toggle button: text on one or more lines, an optional icon on the left of the
// text or centred above it, a style box and a font colour for each state.
// Theme type "Button": styles "normal", "hover", "pressed", "hover_pressed", "disabled",
// "focus" (drawn over the others while focused); colours "font_color", "font_hover_color",
// "font_pressed_color", "font_hover_pressed_color", "font_disabled_color"; constants
// "h_separation" (icon to text), "line_spacing".
// A press inside followed by a release inside presses it; a release outside does nothing.
#include <string>
#include <vector>

#include "platform/ui/ui_control.h"

namespace vorlanes {

class Button : public UiControl {
 public:
  enum class IconPlace { Left, Top };
  enum class State { Normal, Hover, Pressed, HoverPressed, Disabled };

  Button() = default;
  explicit Button(std::string t) { text = std::move(t); }

  std::string text;
  TextureRef icon;
  IconPlace icon_place = IconPlace::Left;
  bool toggle_mode = false;
  bool disabled = false;

  Signal<> pressed;
  Signal<bool> toggled;

  // The toggle's state (or, for a push button, nothing lasting).
  bool button_pressed() const { return on_; }
  void set_pressed(bool on);            // emits toggled when it changes (toggle buttons only)
  void set_pressed_no_signal(bool on);  // the same in silence

  bool is_disabled() const override { return disabled; }
  // Held down by the pointer that pressed it (which it still captures).
  bool is_held() const;
  State state() const;

  std::string_view theme_type() const override { return "Button"; }
  Vec2 content_minimum_size() const override;
  void paint(DrawTarget& t) override;
  void accept() override { activate(); }
  void on_exit() override { holding_ = false; }
  void on_press_cancelled() override { holding_ = false; }

 protected:
  bool ui_input(const InputEvent& e) override;

 private:
  void activate();
  std::vector<std::string> lines() const;
  Vec2 text_size() const;
  bool on_ = false;
  bool holding_ = false;
};

}  // namespace vorlanes
