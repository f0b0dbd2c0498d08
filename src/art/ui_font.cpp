/*
 * Measures and draws text for the interface controls by forwarding each call to one bitmap font,
 * which is pointed to and not owned, so it must outlive this object.
 */
#include "art/ui_font.h"

namespace vorlanes {

std::shared_ptr<const PixelUiFont> PixelUiFont::shared() {
  static const auto font = std::make_shared<const PixelUiFont>(PixelFont::font());
  return font;
}

float PixelUiFont::text_width(std::string_view utf8, int size) const {
  return static_cast<float>(font_->width(utf8, size));
}

float PixelUiFont::line_height(int size) const {
  // Ascent and descent are unscaled, so their sum is multiplied by this size's scale.
  return static_cast<float>((font_->ascent() + font_->descent()) * font_->scale_of(size));
}

float PixelUiFont::ascent(int size) const {
  return static_cast<float>(font_->ascent() * font_->scale_of(size));
}

void PixelUiFont::draw_text(DrawTarget& target, Vec2 baseline_left, std::string_view utf8, int size,
                            const Color& color) const {
  font_->draw(target, baseline_left, utf8, size, color);
}

}  // namespace vorlanes
