#pragma once
// The pixel font as the interface controls' font: sizes 11, 22 and 33 draw at scales 1 to 3.
#include <memory>

#include "art/pixel_font.h"
#include "platform/ui/font.h"

namespace vorlanes {

class PixelUiFont : public UiFont {
 public:
  explicit PixelUiFont(const BitmapFont& font) : font_(&font) {}
  // The game's font, shared.
  static std::shared_ptr<const PixelUiFont> shared();

  float text_width(std::string_view utf8, int size) const override;
  float line_height(int size) const override;
  float ascent(int size) const override;
  void draw_text(DrawTarget& target, Vec2 baseline_left, std::string_view utf8, int size,
                 const Color& color) const override;

 private:
  const BitmapFont* font_;
};

}  // namespace vorlanes
