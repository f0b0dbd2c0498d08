#pragma once
// The one thing the controls know of type: measure a UTF-8 text, give the height of a line,
// draw a text with its baseline-left at a point. The game's pixel font implements it (art).
#include <memory>
#include <string_view>

#include "platform/color.h"
#include "platform/draw_target.h"
#include "platform/geometry.h"

namespace vorlanes {

class UiFont {
 public:
  virtual ~UiFont() = default;
  virtual float text_width(std::string_view utf8, int size) const = 0;
  // Height of one line at the size (no spacing), and the part of it above the baseline.
  virtual float line_height(int size) const = 0;
  virtual float ascent(int size) const = 0;
  virtual void draw_text(DrawTarget& target, Vec2 baseline_left, std::string_view utf8, int size,
                         const Color& color) const = 0;
};

using FontRef = std::shared_ptr<const UiFont>;

}  // namespace vorlanes
