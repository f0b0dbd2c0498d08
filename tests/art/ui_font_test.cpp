/*
 * Checks that the pixel font's adapter for the interface reports metrics matching the bitmap font,
 * then draws a label through a headless host and looks for its ink in the frame.
 */
#include "art/ui_font.h"

#include <gtest/gtest.h>

#include "platform/headless_host.h"
#include "platform/ui/label.h"

using namespace vorlanes;

TEST(UiFont, PixelFontServesTheControlsAtThreeSizes) {
  const auto font = PixelUiFont::shared();
  const BitmapFont& bf = PixelFont::font();
  // Sizes are whole multiples of the 11-pixel design, so size 33 gives k = 3, a line of 33 and an
  // ascent of 27.
  for (int size : {11, 22, 33}) {
    const int k = size / 11;
    EXPECT_EQ(font->line_height(size), 11.0f * k);
    EXPECT_EQ(font->ascent(size), 9.0f * k);
    EXPECT_EQ(font->text_width("Château", size), static_cast<float>(bf.width("Château", size)));
  }
  EXPECT_EQ(font->text_width("Tour", 22), 2 * font->text_width("Tour", 11));

  // A label in the pixel font: ink lands inside its line, at the label's colour.
  HeadlessHost host;
  auto theme = std::make_shared<Theme>();
  theme->default_font = font;
  auto* l = host.tree().root().add<Label>("I");
  l->theme = theme;
  l->position = {10, 10};
  l->add_color_override("font_color", Color::hex("f5d061"));
  host.step();
  // Read after the step, once the host has run a frame with the label in it.
  EXPECT_EQ(l->size(), Vec2(font->text_width("I", 11), 11));
  int ink = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x)
      if (host.frame().get(x, y) == Color::hex("f5d061").to8()) {
        ++ink;
        // Tests the pixel's centre, hence the added half, so that edge pixels fall clearly inside
        // or outside.
        EXPECT_TRUE(Rect2(10, 10, l->size().x, 11).has_point({x + 0.5f, y + 0.5f}))
            << x << "," << y;
      }
  EXPECT_GT(ink, 4);
}
