#pragma once
// A one-line text field: typed text at the caret, Backspace and Delete, Left and Right along the
// text, Enter submits. Characters come from the host's text events (what the keyboard layout
// typed), never from key codes; the field turns the host's text input on while it holds the
// focus, with its keyboard hint. Printable key presses are taken while it has the focus, so
// typing into it sets off no shortcut. A placeholder shows while it is empty; the text may be
// centred; a length cap (in characters) refuses what would go beyond it.
// Theme type "LineEdit": styles "normal", "focus"; colours "font_color",
// "font_placeholder_color", "caret_color".
#include <string>

#include "platform/ui/ui_control.h"

namespace vorlanes {

class LineEdit : public UiControl {
 public:
  LineEdit();

  const std::string& text() const { return text_; }
  void set_text(std::string_view s);  // cut to the cap; the caret goes to the end
  std::string placeholder;
  HAlign align = HAlign::Left;
  int max_length = 0;  // characters; 0 for no cap
  bool editable = true;
  TextHint text_hint = TextHint::Text;  // the on-screen keyboard a handheld shows
  int caret() const { return caret_; }
  void set_caret(int c);
  int length() const;  // characters

  Signal<std::string> text_submitted;

  bool is_disabled() const override { return !editable; }
  std::string_view theme_type() const override { return "LineEdit"; }
  Vec2 content_minimum_size() const override;
  void paint(DrawTarget& t) override;
  bool focus_input(const InputEvent& e) override;
  void on_exit() override;

  // Inserts at the caret as far as the cap allows.
  void insert_text(std::string_view s);

 protected:
  bool ui_input(const InputEvent& e) override;

 private:
  size_t byte_of(int cp) const;
  void text_input(bool on);
  std::string text_;
  bool text_input_on_ = false;
  int caret_ = 0;
};

}  // namespace vorlanes
