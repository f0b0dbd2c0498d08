/*
 * Draws into small images and reads the pixels back to pin down the rasteriser's exact coverage,
 * blending and sampling. A test gets a Canvas from Canvas::on, draws, then checks the same Image
 * with no flush in between, since the canvas writes straight into it. A transform set on a canvas
 * applies to the draws that follow. Prepared textures go into a static cache that outlives a
 * single canvas, so the cache test clears it before counting.
 */
#include "art/canvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "art/art.h"

using namespace vorlanes;

namespace {

// Counts pixels by alpha alone, so a wrong colour passes here and needs its own check.
int count_set(const Image& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += img.get(x, y).a > 0;
  return n;
}

const Color RED = rgb(0xc8323c);

}  // namespace

TEST(Canvas, RectCoverage) {
  Image img(4, 4);
  auto c = Canvas::on(img);
  c->draw_rect(Rect2(0, 0, 0.4f, 1), RED);
  // A pixel is painted only if its centre is covered: the centre at x 0.5 lies outside 0 to 0.4.
  EXPECT_EQ(count_set(img), 0);
  c->draw_rect(Rect2(0.4f, 0.4f, 1, 1), RED);
  // From 0.4 to 1.4 the rectangle holds the centre 0.5 but not 1.5, hence a single pixel.
  EXPECT_EQ(count_set(img), 1);
  EXPECT_EQ(img.get(0, 0), RED.to8());
  c->draw_rect(Rect2(0, 0, 4, 4), RED.with_alpha(0));
  // Drawing at alpha 0 neither adds pixels nor erases the red one already there.
  EXPECT_EQ(count_set(img), 1);
}

TEST(Canvas, TranslucentRectComposites) {
  Image img(2, 1);
  img.set(1, 0, Rgba8{0, 0, 255, 255});
  auto c = Canvas::on(img);
  c->draw_rect(Rect2(0, 0, 2, 1), Color(1, 0, 0, 0.5f));
  EXPECT_EQ(img.get(0, 0), (Rgba8{255, 0, 0, 128}));  // over transparent: the colour at half alpha
  EXPECT_EQ(img.get(1, 0), (Rgba8{128, 0, 128, 255}));
  // Two halves over transparent: alpha 0.75, colour unchanged.
  c->draw_rect(Rect2(0, 0, 1, 1), Color(1, 0, 0, 0.5f));
  EXPECT_EQ(img.get(0, 0).r, 255);
  // The first pass was stored as 128, not 127.5, so the exact second result depends on rounding;
  // one step of slack allows for it.
  EXPECT_NEAR(img.get(0, 0).a, 191, 1);
}

// A band is centred on its edge. The right one spans 9.5 to 10.5 and takes the centre 9.5, while
// the left one spans −0.5 to 0.5 and leaves out the centre 0.5. So only the last column and last
// row are painted: 10 + 10 less the shared corner, 19.
TEST(Canvas, OutlineBandsStraddleTheEdges) {
  Image img(10, 10);
  auto c = Canvas::on(img);
  c->draw_rect(Rect2(0, 0, 10, 10), RED, false, 1);
  for (int x = 0; x < 10; ++x) EXPECT_EQ(img.get(x, 9), RED.to8()) << x;
  for (int y = 0; y < 9; ++y) EXPECT_EQ(img.get(9, y), RED.to8()) << y;
  EXPECT_EQ(count_set(img), 19);
}

TEST(Canvas, Lines) {
  Image img(12, 12);
  auto c = Canvas::on(img);
  c->draw_line({2.5f, 2.5f}, {2.5f, 7.5f}, RED);
  EXPECT_EQ(count_set(img), 6);
  for (int y = 2; y <= 7; ++y) EXPECT_EQ(img.get(2, y), RED.to8());
  Image thick(12, 12);
  // A line of no length still draws a square of its width, here 3 by 3 around pixel (5, 5).
  Canvas::on(thick)->draw_line({5, 5}, {5, 5}, RED, 3);
  EXPECT_EQ(count_set(thick), 9);
  for (int y = 4; y <= 6; ++y)
    for (int x = 4; x <= 6; ++x) EXPECT_EQ(thick.get(x, y), RED.to8());
}

TEST(Canvas, TexturesMirroredAndStretched) {
  Image src(8, 12);
  // Red holds the column and green the row, so any texel can be told from its neighbours after
  // mirroring.
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 8; ++x)
      src.set(x, y, Rgba8{static_cast<uint8_t>(x * 10), static_cast<uint8_t>(y * 10), 0, 255});
  TextureRef t = Texture::make(src);
  Image img(24, 12);
  auto c = Canvas::on(img);
  // With x scaled by −1 from 20, the 8-wide texture lands on columns 12 to 19, and the centre 12.5
  // reads local 7.5, which is texel 7.
  c->draw_set_transform({20, 0}, 0, {-1, 1});
  c->draw_texture(t, {0, 0});
  for (int x = 0; x < 24; ++x) EXPECT_EQ(img.get(x, 0).a > 0, x >= 12 && x <= 19) << x;
  EXPECT_EQ(img.get(12, 3), src.get(7, 3));  // mirrored
  EXPECT_EQ(img.get(19, 5), src.get(0, 5));

  Image four(4, 4);
  for (int i = 0; i < 16; ++i)
    four.set(i % 4, i / 4, Rgba8{static_cast<uint8_t>(i * 16), 0, 0, 255});
  Image big(8, 8);
  Canvas::on(big)->draw_texture_rect(Texture::make(four), Rect2(0, 0, 8, 8));
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(big.get(x, y), four.get(x / 2, y / 2));

  Image part(2, 2);
  // The source region is cut to whole texels: x 1, y 2, 2 by 2. Unrounded, the first pixel would
  // sample x 1.7 + 0.25 · 2.9 = 2.425 and read column 2 instead of 1.
  Canvas::on(part)->draw_texture_rect_region(Texture::make(four), Rect2(0, 0, 2, 2),
                                             Rect2(1.7f, 2.2f, 2.9f, 2));
  EXPECT_EQ(part.get(0, 0), four.get(1, 2));
  EXPECT_EQ(part.get(1, 1), four.get(2, 3));
  Canvas::on(part)->draw_texture(nullptr, {0, 0});  // nothing, no crash
}

TEST(Canvas, RotatedRectAndTexture) {
  Image img(20, 20);
  auto c = Canvas::on(img);
  c->draw_set_transform({10, 10}, 3.14159265f / 2);
  c->draw_rect(Rect2(0, 0, 4, 2), RED);
  // A quarter turn maps x to y and y to −x: the rectangle covers x 8–9, y 10–13.
  EXPECT_EQ(count_set(img), 8);
  EXPECT_EQ(img.get(8, 10), RED.to8());
  EXPECT_EQ(img.get(9, 13), RED.to8());
  Image tex(2, 1);
  tex.set(0, 0, Rgba8{255, 0, 0, 255});
  tex.set(1, 0, Rgba8{0, 255, 0, 255});
  Image out(20, 20);
  auto d = Canvas::on(out);
  d->draw_set_transform({10, 10}, 3.14159265f / 2);
  d->draw_texture_rect(Texture::make(tex), Rect2(0, 0, 2, 1));
  // Local y 0 to 1 turns into x 10 down to 9, so the texture's single row becomes column 9,
  // running downwards.
  EXPECT_EQ(out.get(9, 10), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(out.get(9, 11), (Rgba8{0, 255, 0, 255}));
}

TEST(Canvas, StringsAtWholeScales) {
  const BitmapFont* f = &Art::font();
  Image a(20, 20);
  Canvas::on(a)->draw_string(f, {0, 10}, "A", 0, -1, 22, Color::white());
  // Row 5 of "A" is full: at scale 2 that is rows 10 and 11 from a cell top at −8, so y 2–3.
  for (int x = 0; x < 8; ++x) EXPECT_EQ(a.get(x, 2).a, 255) << x;
  EXPECT_EQ(a.get(0, 3).a, 255);
  EXPECT_EQ(a.get(8, 2).a, 0);
  // Size 16 draws at scale 1; the second glyph starts one advance on.
  Image b(20, 12);
  // Baseline 9 less the ascent of 9 puts the cell top at row 0, so the full row of "A" is row 5
  // here; column 4 is the gap between the glyphs.
  Canvas::on(b)->draw_string(f, {0, 9}, "AA", 0, -1, 16, Color::white());
  EXPECT_EQ(b.get(5, 5).a, 255);
  EXPECT_EQ(b.get(4, 5).a, 0);
  // Another font, or a character outside the font, draws nothing and takes no room.
  Image c(20, 12);
  Canvas::on(c)->draw_string(nullptr, {0, 9}, "A");
  EXPECT_EQ(count_set(c), 0);
  Canvas::on(c)->draw_string(f, {0, 9}, "€A", 0, -1, 11);
  EXPECT_EQ(c.get(0, 5).a, 255);
}

TEST(Canvas, TintHalvesAlpha) {
  Image img(4, 4);
  // The canvas tint multiplies rectangles and textures alike.
  auto c = Canvas::on(img, {}, Color(1, 1, 1, 0.5f));
  c->draw_rect(Rect2(0, 0, 1, 1), RED);
  EXPECT_EQ(img.get(0, 0), RED.with_alpha(0.5f).to8());
  Image tex(1, 1, RED.to8());
  c->draw_texture(Texture::make(tex), {2, 2});
  EXPECT_EQ(img.get(2, 2), RED.with_alpha(0.5f).to8());
}

TEST(Canvas, PreparedImageCacheEmptiesPastFourThousand) {
  // Entries left by earlier draws would shift the counts below.
  Canvas::clear_tex_cache();
  Image target(2, 2);
  auto c = Canvas::on(target);
  std::vector<TextureRef> keep;
  for (int i = 0; i < 4001; ++i) {
    keep.push_back(Texture::make(Image(1, 1, Rgba8{1, 2, 3, 255})));
    c->draw_texture(keep.back(), {0, 0});
  }
  EXPECT_EQ(Canvas::tex_cache_size(), 4001u);
  // The limit is tested before the new entry goes in: the draw that finds 4001 entries empties the
  // cache, then stores its own, leaving 1.
  keep.push_back(Texture::make(Image(1, 1)));
  c->draw_texture(keep.back(), {0, 0});
  EXPECT_EQ(Canvas::tex_cache_size(), 1u);
}

TEST(Canvas, WildCoordinatesStayInsideTheImage) {
  Image img(8, 8);
  auto c = Canvas::on(img);
  c->draw_rect(Rect2(-1e30f, -1e30f, 2e30f, 2e30f), RED);
  EXPECT_EQ(count_set(img), 64);
  Image nan(8, 8);
  auto d = Canvas::on(nan);
  // Nothing is asserted about the pixels for NaN input or the huge rotated rectangle; these calls
  // only have to return without a crash.
  d->draw_rect(Rect2(std::nanf(""), 0, 4, 4), RED);
  d->draw_line({0, 0}, {std::nanf(""), 3}, RED);
  d->draw_set_transform({0, 0}, 0.5f);
  d->draw_rect(Rect2(0, 0, 1e30f, 1e30f), RED);
  // A texture stretched far beyond the image is sampled, not prepared whole.
  Image two(2, 1);
  two.set(0, 0, Rgba8{255, 0, 0, 255});
  two.set(1, 0, Rgba8{0, 0, 255, 255});
  Image out(8, 8);
  auto e = Canvas::on(out);
  e->draw_texture_rect(Texture::make(two), Rect2(0, 0, 100000, 100000));
  EXPECT_EQ(out.get(7, 7), (Rgba8{255, 0, 0, 255}));
  Image flipped(8, 8);
  auto m = Canvas::on(flipped);
  m->draw_set_transform({8, 0}, 0, {-1, 1});
  m->draw_texture_rect(Texture::make(two), Rect2(0, 0, 8, 5000));
  EXPECT_EQ(flipped.get(0, 0), (Rgba8{0, 0, 255, 255}));  // mirrored
  EXPECT_EQ(flipped.get(7, 7), (Rgba8{255, 0, 0, 255}));
  // A source region reaching past the texture is clipped to it.
  Image part(4, 4);
  // Clipping leaves just the blue texel at x 1, which then fills the whole target.
  Canvas::on(part)->draw_texture_rect_region(Texture::make(two), Rect2(0, 0, 4, 4),
                                             Rect2(1, 0, 1e9f, 1e9f));
  EXPECT_EQ(part.get(0, 0), (Rgba8{0, 0, 255, 255}));
  EXPECT_EQ(part.get(3, 3), (Rgba8{0, 0, 255, 255}));
}
