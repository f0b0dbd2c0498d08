/*
 * Paints small images through DrawTarget and compares the resulting pixels with values worked out
 * by hand. Geometry is checked by a table: a case paints on a blank 8 × 6 image, picture() turns
 * the result into rows of letters, and these are compared with the expected rows. The tests after
 * the table read bytes directly, since they are about tinting, blending and rounding, which
 * letters can't show. DrawTarget keeps transform, tint and fill mode between draws, so the order
 * of the set_ calls and draws within a test matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/draw_target.h"

using namespace vorlanes;

namespace {

const Rgba8 R{255, 0, 0, 255}, G{0, 255, 0, 255}, B{0, 0, 255, 255}, W{255, 255, 255, 255};

// One letter per pixel: '.' transparent, 'r', 'g', 'b', 'w' for those opaque colours, '#'
// otherwise.
std::vector<std::string> picture(const Image& img) {
  std::vector<std::string> rows;
  for (int y = 0; y < img.height(); ++y) {
    std::string s;
    for (int x = 0; x < img.width(); ++x) {
      Rgba8 p = img.get(x, y);
      // Alpha is tested first, so a fully transparent pixel gives '.' whatever its colour bytes
      // hold. A translucent red does not equal R and comes out as '#'.
      s += p.a == 0 ? '.' : p == R ? 'r' : p == G ? 'g' : p == B ? 'b' : p == W ? 'w' : '#';
    }
    rows.push_back(s);
  }
  return rows;
}

// Texel i sits at x = i of a single row, so the order of the letters in a picture shows how a draw
// was mirrored or turned.
Image strip(std::vector<Rgba8> px) {
  Image img(static_cast<int>(px.size()), 1);
  for (size_t i = 0; i < px.size(); ++i) img.set(static_cast<int>(i), 0, px[i]);
  return img;
}

// The columns are alike, so a picture made from this texture shows which source rows were sampled
// but not which columns.
Image quad4() {  // 4 × 4: rows r, g, b, w
  Image img(4, 4);
  Rgba8 rows[4] = {R, G, B, W};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) img.set(x, y, rows[y]);
  return img;
}

// One row of the table. The name is printed on a mismatch, as the comparison itself sits in a
// shared loop.
struct Case {
  const char* name;
  std::function<void(DrawTarget&)> paint;
  std::vector<std::string> expect;  // 8 × 6
};

}  // namespace

TEST(Raster, CoversPixelsByTheirCentres) {
  const Color red = Color::from8(R);
  const std::vector<Case> cases = {
      {"rect at 0.4 covers pixel 0",
       [&](DrawTarget& t) {
         // The rect spans 0.4 to 1.4 on both axes: centre 0.5 is inside, centre 1.5 is not.
         t.draw_rect({0.4f, 0.4f, 1, 1}, red);
       },
       {"r.......", "........", "........", "........", "........", "........"}},
      {"rect 0.4 wide covers nothing",
       [&](DrawTarget& t) {
         t.draw_rect({0, 0, 0.4f, 1}, red);
       },
       {"........", "........", "........", "........", "........", "........"}},
      {"left and top edges on centres are inside",
       [&](DrawTarget& t) {
         // x runs from 1.5 to 4.5 and y from 2.5 to 4.5. A centre on the left or top edge counts,
         // one on the right or bottom edge does not, so columns 1 to 3 and rows 2 and 3 are filled
         // and adjoining rects share no pixel.
         t.draw_rect({1.5f, 2.5f, 3, 2}, red);
       },
       {"........", "........", ".rrr....", ".rrr....", "........", "........"}},
      {"negative size is the same rect",
       [&](DrawTarget& t) {
         // 4.5 - 3 = 1.5 and 4.5 - 2 = 2.5, the same corners as in the case above. The edges that
         // count as inside are still the left and top ones after the swap.
         t.draw_rect({4.5f, 4.5f, -3, -2}, red);
       },
       {"........", "........", ".rrr....", ".rrr....", "........", "........"}},
      {"rect clipped by the image",
       [&](DrawTarget& t) {
         t.draw_rect({-3, 4, 20, 9}, red);
       },
       {"........", "........", "........", "........", "rrrrrrrr", "rrrrrrrr"}},
      {"outline bands lie inside",
       [&](DrawTarget& t) {
         t.draw_rect_outline({1, 1, 5, 4}, red);
       },
       {"........", ".rrrrr..", ".r...r..", ".r...r..", ".rrrrr..", "........"}},
      {"outline of width 2",
       [&](DrawTarget& t) {
         // Two bands of 2 on a side of 6 leave a hole of 2 × 2 at columns and rows 2 and 3.
         t.draw_rect_outline({0, 0, 6, 6}, red, 2);
       },
       {"rrrrrr..", "rrrrrr..", "rr..rr..", "rr..rr..", "rrrrrr..", "rrrrrr.."}},
      {"vertical line through centres keeps both ends",
       [&](DrawTarget& t) {
         // Unlike a rect, a thin line includes its far end: row 5 is painted although the end
         // point lies exactly on its centre.
         t.draw_line({0.5f, 0.5f}, {0.5f, 5.5f}, red);
       },
       {"r.......", "r.......", "r.......", "r.......", "r.......", "r......."}},
      {"diagonal line",
       [&](DrawTarget& t) {
         t.draw_line({6.5f, 0.5f}, {3.5f, 3.5f}, red);
       },
       {"......r.", ".....r..", "....r...", "...r....", "........", "........"}},
      {"shallow line steps on the long axis",
       [&](DrawTarget& t) {
         // The expected rows match stepping from pixel (0, 1) to pixel (7, 3), one pixel per
         // column. At column 2 the climb is 2 × 2/7 = 0.57, rounded to 1, hence row 2; the true
         // line at centre 2.5 is at y 1.70, which would be row 1.
         t.draw_line({0, 1}, {7.9f, 3.2f}, red);
       },
       {"........", "rr......", "..rrrr..", "......rr", "........", "........"}},
      {"thick line is a band without caps",
       [&](DrawTarget& t) {
         // The band reaches 1 to each side of y = 3 and stops at x = 1 and x = 6; a cap would also
         // colour column 0 or 6.
         t.draw_line({1, 3}, {6, 3}, red, 2);
       },
       {"........", "........", ".rrrrr..", ".rrrrr..", "........", "........"}},
      {"rect after an offset and a scale",
       [&](DrawTarget& t) {
         t.set_transform({1, 1}, 0, {2, 2});
         // Scale applies before the offset: x from 0.25 to 1.25 becomes 1.5 to 3.5, which holds
         // the centres 1.5 and 2.5.
         t.draw_rect({0.25f, 0, 1, 1}, red);
       },
       {"........", ".rr.....", ".rr.....", "........", "........", "........"}},
      {"rotated rect (45 degrees) by centres",
       [&](DrawTarget& t) {
         t.set_transform({4, 0.5f}, float(M_PI / 4));
         // The square becomes a diamond with its top corner at (4, 0.5) and its bottom one near y
         // 5.59. At row 1 (centre 1.5) it reaches 1 to each side of x = 4, giving columns 3 and 4;
         // at row 5 it is only about 0.09 wide each way and meets no centre.
         t.draw_rect({0, 0, 3.6f, 3.6f}, red);
       },
       {"........", "...rr...", "..rrrr..", "..rrrr..", "...rr...", "........"}},
      {"texture mirrored by scale x = -1",
       [&](DrawTarget& t) {
         t.set_transform({4, 0}, 0, {-1, 1});
         t.draw_texture(strip({R, G, B}), {0, 0});
       },
       {".bgr....", "........", "........", "........", "........", "........"}},
      {"texture turned a quarter about a point",
       [&](DrawTarget& t) {
         t.set_transform_matrix(Transform2D::rotation_about({3, 0}, float(M_PI / 2)));
         // y grows downwards, so a positive quarter turn sends the strip's x axis down the image.
         // Its thickness then extends to the left of x = 3, which is column 2.
         t.draw_texture(strip({R, G, B}), {3, 0});
       },
       {"..r.....", "..g.....", "..b.....", "........", "........", "........"}},
      {"texture at a fractional point snaps by centres",
       [&](DrawTarget& t) {
         // The texture spans x 2.6 to 4.6, so centre 2.5 is missed and 3.5 is the first one hit.
         // In y, 1.4 to 2.4 holds just 1.5.
         t.draw_texture(strip({R, G}), {2.6f, 1.4f});
       },
       {"........", "...rg...", "........", "........", "........", "........"}},
      {"stretched texture repeats texels",
       [&](DrawTarget& t) {
         // Row y samples at (y + 0.5) × 4 / 6. Rows 1 and 4 land exactly on the texel borders 1.0
         // and 3.0, and the expected picture gives such a tie to the earlier texel: red and blue.
         t.draw_texture_rect(quad4(), {0, 0, 8, 6});
       },
       {"rrrrrrrr", "rrrrrrrr", "gggggggg", "bbbbbbbb", "bbbbbbbb", "wwwwwwww"}},
      {"texture stretched and mirrored",
       [&](DrawTarget& t) {
         t.set_transform({8, 0}, 0, {-2, 1});
         t.draw_texture(strip({R, G, B}), {0, 0});
       },
       {"..bbggrr", "........", "........", "........", "........", "........"}},
      {"region 1:1",
       [&](DrawTarget& t) {
         t.draw_texture_rect_region(quad4(), {1, 1, 2, 2}, {1, 2, 2, 2});
       },
       {"........", ".bb.....", ".ww.....", "........", "........", "........"}},
      {"stretched region with fractions cut off",
       [&](DrawTarget& t) {
         // The source rect is cut to whole numbers, {0, 1, 1, 2}: one column of rows 1 and 2,
         // green and blue, each stretched over two target rows.
         t.draw_texture_rect_region(quad4(), {0, 0, 3, 4}, {0.7f, 1.9f, 1.9f, 2.2f});
       },
       {"ggg.....", "ggg.....", "bbb.....", "bbb.....", "........", "........"}},
      {"region hanging off the texture keeps its scale",
       [&](DrawTarget& t) {
         // The source asks for rows 2 to 5 but the texture ends at row 3. The two rows that exist
         // keep their height of one pixel instead of being stretched over four, and the rest stays
         // untouched.
         t.draw_texture_rect_region(quad4(), {0, 0, 4, 4}, {0, 2, 2, 4});
       },
       {"bbbb....", "wwww....", "........", "........", "........", "........"}},
      {"transform reset mid-paint",
       [&](DrawTarget& t) {
         t.set_transform({5, 0});
         t.draw_rect({0, 0, 1, 1}, red);
         t.reset_transform();
         t.draw_rect({0, 0, 1, 1}, red);
       },
       {"r....r..", "........", "........", "........", "........", "........"}},
  };
  for (const auto& c : cases) {
    // A new image and target for each case keep a transform set by one from reaching the next.
    Image img(8, 6);
    DrawTarget t(img);
    c.paint(t);
    EXPECT_EQ(picture(img), c.expect) << c.name;
  }
}

TEST(Raster, BaseTransformComesAfterThePaintersOwn) {
  Image img(8, 6);
  DrawTarget t(img);
  t.set_base(Transform2D::translation({4, 2}), Color::white());
  // This has to follow set_base, which drops the painter's transform. The rect's corner then goes
  // from (0, 0) to (1, 1) and on by the base to (5, 3).
  t.set_transform({1, 1});
  t.draw_rect({0, 0, 1, 1}, Color::from8(R));
  EXPECT_EQ(img.get(5, 3), R);
  t.set_base(Transform2D{}, Color::white());  // a new base also drops the painter's transform
  t.draw_rect({0, 0, 1, 1}, Color::from8(G));
  EXPECT_EQ(img.get(0, 0), G);
}

TEST(Raster, TintsMultiplyInFloatThenOncePerTexel) {
  Image tex(1, 1, {100, 100, 40, 255});
  Image img(4, 1);
  DrawTarget t(img);
  t.set_base(Transform2D{}, Color(0.5f, 0.5f, 0.5f, 1));
  t.draw_texture(tex, {0, 0}, Color(4, 4, 4, 1));  // 100 × 2, not min(255, 400) × 0.5
  EXPECT_EQ(img.get(0, 0), (Rgba8{200, 200, 80, 255}));
  // This replaces the tint given to set_base instead of multiplying with it: green stays 100
  // below, where the base's 0.5 would have made it 50.
  t.set_modulate(Color(3, 1, 1, 1));
  t.draw_texture(tex, {1, 0});
  EXPECT_EQ(img.get(1, 0), (Rgba8{255, 100, 40, 255}));  // clamped
  t.set_modulate(Color(1, 1, 1, 0.5f));
  t.draw_texture(tex, {2, 0});
  // Pixels hold straight alpha: over a transparent pixel the colour bytes stay 100, 100, 40 and
  // only alpha is halved, 127.5 rounding to 128.
  EXPECT_EQ(img.get(2, 0), (Rgba8{100, 100, 40, 128}));
}

TEST(Raster, TranslucentColoursCompositeSourceOver) {
  Image img(3, 1);
  img.set(1, 0, {0, 0, 255, 255});
  img.set(2, 0, {0, 0, 255, 128});
  DrawTarget t(img);
  t.draw_rect({0, 0, 3, 1}, Color(1, 0, 0, 0.5f));
  EXPECT_EQ(img.get(0, 0), (Rgba8{255, 0, 0, 128}));  // over transparent: the colour at its alpha
  // Here alpha is rounded to a byte before blending: 128/255 of red gives 128 and leaves 127 for
  // blue. Exact fills, tested further down, give 128 for both.
  EXPECT_EQ(img.get(1, 0), (Rgba8{128, 0, 127, 255}));
  Rgba8 p = img.get(2, 0);  // 0.5 over 0.5: alpha 0.75, red two thirds
  EXPECT_EQ(p.a, 192);
  EXPECT_NEAR(p.r, 170, 1);
  EXPECT_NEAR(p.b, 85, 1);
  t.draw_rect({0, 0, 3, 1}, Color(0, 1, 0, 0));  // alpha 0 changes nothing
  EXPECT_EQ(img.get(0, 0), (Rgba8{255, 0, 0, 128}));
}

// Each draw composites a pixel at most once: 0, one draw (128) or both draws (192), never more.
TEST(Raster, TranslucentThickLineAndOutlineTouchEachPixelOnce) {
  Image img(10, 10, {0, 0, 0, 255});
  DrawTarget t(img);
  t.draw_line({1, 1}, {8, 7}, Color(1, 1, 1, 0.5f), 3);
  t.draw_rect_outline({0, 0, 10, 10}, Color(1, 1, 1, 0.5f), 2);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      Rgba8 p = img.get(x, y);
      // On opaque black the red byte counts the draws: one gives 128, a second 128 + 128 × 127/255
      // ≈ 192, and a third would give about 224.
      EXPECT_TRUE(p.r == 0 || p.r == 128 || p.r == 192) << x << "," << y << " " << int(p.r);
    }
}

TEST(Raster, TransparentTexelsLeaveTheTargetAlone) {
  Image tex(2, 1);
  tex.set(1, 0, {10, 20, 30, 255});
  Image img(2, 1, {1, 2, 3, 255});
  DrawTarget t(img);
  t.draw_texture(tex, {0, 0}, Color(2, 2, 2, 1));
  EXPECT_EQ(img.get(0, 0), (Rgba8{1, 2, 3, 255}));
  EXPECT_EQ(img.get(1, 0), (Rgba8{20, 40, 60, 255}));
}

// Coordinates from a broken computation must not crash the game or draw garbage on the image.
TEST(Raster, HugeAndNonNumericCoordinatesDrawNothingHarmful) {
  const float inf = INFINITY, nan = NAN;
  Image img(8, 6);
  DrawTarget t(img);
  Image tex(2, 2, W);
  t.draw_rect({nan, 0, 4, 4}, Color::from8(R));
  t.draw_rect({-1e30f, -1e30f, 2e30f, 2e30f}, Color::from8(R));  // covers everything
  EXPECT_EQ(img.get(7, 5), R);
  // Clears the image to transparent. The draws from here to the last one have no expected picture;
  // they are there to return without a crash.
  img.fill({});
  t.draw_line({nan, nan}, {3, 3}, Color::from8(R));
  t.draw_line({-inf, 0}, {inf, 0}, Color::from8(R), 3);
  t.draw_texture_rect_region(tex, {0, 0, 4, 4}, {nan, 1e30f, inf, 2});
  t.set_transform({0, 0}, nan, {1e30f, nan});
  t.draw_texture(tex, {0, 0});
  t.draw_rect({0, 0, 2, 2}, Color::from8(G));
  t.set_transform({4, 4}, 0.5f, {1e20f, 1e20f});
  t.draw_texture_rect(tex, {0, 0, 1, 1});
  t.reset_transform();
  t.set_modulate(Color(nan, 1, 1, 1));
  t.draw_texture(tex, {0, 0}, Color(1, inf, 1, 1));
  // The last draw covers this pixel with an opaque white texel, so its value depends on that draw
  // alone: a NaN red factor ends as 0, an infinite green one as 255.
  EXPECT_EQ(img.get(0, 0), (Rgba8{0, 255, 255, 255}));
  EXPECT_EQ(Color(nan, -inf, inf, 0.5f).to8(), (Rgba8{0, 0, 255, 128}));
  // A size too large to serve gives an empty image, so callers can test empty() after creating or
  // scaling one.
  EXPECT_TRUE(Image(1 << 20, 1 << 20).empty());
  EXPECT_TRUE(Image(64, 64).scaled(1 << 20).empty());
}

TEST(Raster, OpaqueRowCopiesKeepTheHolesOfOtherRows) {
  Image tex(3, 2, R);
  // Row 0 is opaque throughout and may be copied whole. Row 1 looks the same at both ends, so a
  // check of the ends alone would paint over the hole, where the blue below must show.
  tex.set(1, 1, {});  // opaque at both ends, a hole inside
  Image img(3, 2, B);
  DrawTarget t(img);
  t.draw_texture(tex, {0, 0});
  EXPECT_EQ(picture(img), (std::vector<std::string>{"rrr", "rbr"}));
}

// Exact fills composite from the unrounded colour: half red over blue is half of each.
TEST(Raster, ExactFillsCompositeTheUnroundedColour) {
  Image img(2, 1, {0, 0, 255, 255});
  DrawTarget t(img);
  t.set_exact_fills(true);
  t.draw_rect({0, 0, 1, 1}, Color(1, 0, 0, 0.5f));
  // 255 × 0.5 = 127.5 rounds up in both channels, because the two halves are worked out before any
  // rounding.
  EXPECT_EQ(img.get(0, 0), (Rgba8{128, 0, 128, 255}));
  Image glyph(1, 1, {255, 255, 255, 255});  // a white texel under a translucent ink is the ink
  t.draw_texture(glyph, {1, 0}, Color(1, 0, 0, 0.5f));
  EXPECT_EQ(img.get(1, 0), img.get(0, 0));
}

// A large translucent exact fill (worked out per byte value) and the same fill pixel by pixel
// give the same bytes, over opaque and translucent pixels alike.
TEST(Raster, LargeAndSmallTranslucentFillsAgree) {
  Image a(48, 48), b(48, 48);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x) {
      // The pattern spreads many byte values over the channels: x × 5 and y × 5 stay at or below
      // 235, x × y wraps at 256, and the last eight rows have alphas from 100 to 147.
      const Rgba8 p{uint8_t(x * 5), uint8_t(y * 5), uint8_t((x * y) % 256),
                    uint8_t(y < 40 ? 255 : 100 + x)};
      a.set(x, y, p);
      b.set(x, y, p);
    }
  // None of the four components is a whole number of 255ths (0.9 × 255 = 229.5), so a path that
  // rounded the colour first could show up as a difference.
  const Color c(0.9f, 0.3f, 0.55f, 0.37f);
  DrawTarget ta(a), tb(b);
  ta.set_exact_fills(true), tb.set_exact_fills(true);
  ta.draw_rect({0, 0, 48, 48}, c);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x) tb.draw_rect({float(x), float(y), 1, 1}, c);
  EXPECT_EQ(a, b);
}
