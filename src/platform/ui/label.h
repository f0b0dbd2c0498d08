#pragma once
// A text in the theme's font: one or more lines, left, centred or right, optionally wrapped
// to the control's width, with a colour, a shadow and a line spacing from the theme.
// Theme type "Label": colours "font_color", "font_shadow_color"; constants "shadow_offset_x",
// "shadow_offset_y", "line_spacing".
#include <string>
#include <vector>

#include "platform/ui/ui_control.h"

namespace vorlanes {

class Label : public UiControl {
 public:
  Label() { mouse_filter = MouseFilter::Ignore; }
  explicit Label(std::string t) : Label() { text = std::move(t); }

  std::string text;
  HAlign align = HAlign::Left;
  bool autowrap = false;  // wraps at the control's width (at least the custom minimum width)

  std::string_view theme_type() const override { return "Label"; }
  // The lines as drawn at the current width.
  std::vector<std::string> lines() const;
  float line_step() const;  // line height plus spacing
  Vec2 content_minimum_size() const override;
  void paint(DrawTarget& t) override;

 private:
  // The last wrap, kept while text, width, font and size stay the same.
  mutable struct {
    std::string text;
    float width = -1;
    const UiFont* font = nullptr;
    int size = 0;
    std::vector<std::string> lines;
  } wrap_;
};

}  // namespace vorlanes
