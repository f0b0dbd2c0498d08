/*
 * Breaks the text into lines, measures them for the layout and draws them with an optional shadow.
 * Measuring and painting both go through lines(), which wraps again only when text, width, font or
 * size has changed, so the height asked for matches the lines drawn at that width.
 */
#include "platform/ui/label.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/text.h"

namespace vorlanes {

std::vector<std::string> Label::lines() const {
  if (text.empty()) return {};
  float w = autowrap ? std::max(size().x, custom_minimum_size.x) : 0.0f;
  if (autowrap && w <= 0) w = 1;  // nothing fits: a word a line
  const UiFont* f = font();
  const int s = effective_font_size();
  if (wrap_.width != w || wrap_.font != f || wrap_.size != s || wrap_.text != text) {
    wrap_.lines = wrap_text(f, text, s, w);
    wrap_.text = text, wrap_.width = w, wrap_.font = f, wrap_.size = s;
  }
  return wrap_.lines;
}

float Label::line_step() const {
  const UiFont* f = font();
  const int s = effective_font_size();
  return (f ? f->line_height(s) : static_cast<float>(s)) + constant("line_spacing", 0);
}

Vec2 Label::content_minimum_size() const {
  const auto ls = lines();
  const UiFont* f = font();
  const int s = effective_font_size();
  float w = 0;
  // A wrapping label asks for no width of its own; its height follows from the width it is given.
  if (!autowrap)
    for (const auto& l : ls) w = std::max(w, text_width(f, l, s));
  const float lh = f ? f->line_height(s) : static_cast<float>(s);
  // Spacing goes between lines, not after the last: 3 lines of height 10 with spacing 2 need 10 +
  // 2 * 12 = 34.
  const float h = ls.empty() ? 0 : lh + (ls.size() - 1) * line_step();
  return {w, std::max(0.0f, h)};
}

void Label::paint(DrawTarget& t) {
  const UiFont* f = font();
  if (!f || text.empty()) return;
  const int s = effective_font_size();
  const Color fg = color("font_color", Color::white());
  const Color shadow = color("font_shadow_color", Color::transparent());
  const Vec2 off(static_cast<float>(constant("shadow_offset_x", 1)),
                 static_cast<float>(constant("shadow_offset_y", 1)));
  const float step = line_step(), asc = f->ascent(s);
  float y = 0;
  for (const auto& l : lines()) {
    const float w = text_width(f, l, s);
    float x = align == HAlign::Left     ? 0
              : align == HAlign::Center ? std::floor((size().x - w) / 2)
                                        : size().x - w;
    // The shadow goes first so that the text covers it.
    if (shadow.a > 0) f->draw_text(t, {x + off.x, y + asc + off.y}, l, s, shadow);
    f->draw_text(t, {x, y + asc}, l, s, fg);
    y += step;
  }
}

}  // namespace vorlanes
