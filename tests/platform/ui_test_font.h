#pragma once
// A font for the interface tests: every character 6 pixels wide (times the size's scale),
// lines 11 high with the baseline at 9; a drawn character is a block of 5 × 9 pixels.
#include <memory>

#include "platform/ui/font.h"

namespace vorlanes::test {

class BlockFont : public UiFont {
 public:
  static int scale(int size) { return size >= 11 ? size / 11 : 1; }
  static int chars(std::string_view s) {
    int n = 0;
    for (char c : s)
      if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
  }
  float text_width(std::string_view s, int size) const override {
    return 6.0f * chars(s) * scale(size);
  }
  float line_height(int size) const override { return 11.0f * scale(size); }
  float ascent(int size) const override { return 9.0f * scale(size); }
  void draw_text(DrawTarget& t, Vec2 at, std::string_view s, int size,
                 const Color& c) const override {
    const float k = static_cast<float>(scale(size));
    float x = at.x;
    for (size_t i = 0; i < s.size(); ++i) {
      if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
      if (s[i] != ' ') t.draw_rect({x, at.y - 9 * k, 5 * k, 9 * k}, c);
      x += 6 * k;
    }
  }
};

inline std::shared_ptr<Theme> block_theme() {
  auto th = std::make_shared<Theme>();
  th->default_font = std::make_shared<BlockFont>();
  return th;
}

}  // namespace vorlanes::test
