/*
 * Pins the pixels and sizes of the logo, the window frames and the title lettering that Art
 * paints. Each test builds its own Art, asks it for a texture and compares chosen pixels with
 * colours taken from Art's constants, derived with its lighten and darken helpers, or written as
 * hex. The logo tests start from the shared base picture and measure the shine and sway frames
 * against it. Where texture pointers are compared instead of images, the question is whether two
 * requests share one stored texture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "art/art.h"

using namespace vorlanes;

namespace {

// Probes compare 8-bit pixels, so an expected float colour has to be rounded by to8 before it can
// match exactly.
Rgba8 c8(const Color& c) { return c.to8(); }
Rgba8 hex(uint32_t h) { return rgb(h).to8(); }

// make is a deferred call: the texture is requested in the checking loop, where name can label a
// failure.
struct Sized {
  std::string name;
  std::function<TextureRef()> make;
  int w, h;
};

}  // namespace

TEST(ArtInterface, Sizes) {
  Art art;
  const Color bg(0.07f, 0.05f, 0.12f, 0.95f);
  // The lambdas hold art and bg by reference, so both must be declared before the table and stay
  // alive while it is used.
  std::vector<Sized> table = {
      {"logo", [&] { return art.logo_tex(); }, 281, 43},
      {"sway", [&] { return art.logo_sway_tex(); }, 281, 43},
      {"panel", [&] { return art.panel_frame_tex(bg, rgb(0xe8c060)); }, 24, 24},
      {"button", [&] { return art.button_tex(rgb(0x2a1d45), rgb(0x6b5a8e)); }, 12, 12},
      {"small", [&] { return art.small_frame_tex(rgb(0xeadcb4), rgb(0x8a6a4a)); }, 12, 12},
      {"vignette", [&] { return art.vignette_tex(0.55f); }, 320, 180},
      {"tail", [&] { return art.speech_tail_tex(); }, 7, 5},
      {"ribbon", [&] { return art.ribbon_tex(); }, 32, 22},
      {"grabber", [&] { return art.grabber_tex(true); }, 7, 11},
      {"glow", [&] { return art.glow_tex(); }, 21, 21},
      {"OPTIONS", [&] { return art.title_tex("OPTIONS"); }, 109, 24},
      {"empty title", [&] { return art.title_tex(""); }, 4, 37},
      {"empty title 2", [&] { return art.title_tex("", 2); }, 4, 26},
  };
  // f is captured by copy because the lambdas run after this loop has ended, when a reference to f
  // would dangle.
  for (int f = 0; f < Art::SHINE_FRAMES; ++f)
    table.push_back(
        {"shine " + std::to_string(f), [&, f] { return art.logo_shine_tex(f); }, 281, 43});
  for (const auto& s : table) {
    const TextureRef t = s.make();
    // ASSERT rather than EXPECT, since the next lines dereference t.
    ASSERT_TRUE(t) << s.name;
    EXPECT_EQ(t->width(), s.w) << s.name;
    EXPECT_EQ(t->height(), s.h) << s.name;
  }
  // Accents on capitals add rows above the letters.
  EXPECT_GT(art.title_tex("DÉFAITE")->height(), 24);
  EXPECT_EQ(Art::LIGHTS.size(), 14u);
  EXPECT_EQ(Art::LIGHTS[4].kind, "chapelle");
  EXPECT_EQ(Art::LIGHTS[4].count, 3);
  EXPECT_EQ(Art::LIGHTS[4].points[2].x, 20);
}

TEST(ArtLogo, BannersLettersAndFrames) {
  Art art;
  const Image& base = art._logo_base();
  // Probes on the right banner count from b = 281 − 12 = 269. The two banners mirror each other:
  // column 11 on the left pairs with 280 − 11 = 269 on the right, and both take their own banner's
  // third shade.
  const int w = base.width(), b = w - 12;
  const Shades3& left = art.BANNER[0];
  const Shades3& right = art.BANNER[1];
  struct Probe {
    int x, y;
    Rgba8 want;
  };
  // Rgba8{} marks a pixel nobody painted. At column 6, row 15 is clear while row 16 has cloth, so
  // the gap between the cloths is part of the picture and must not be filled.
  const Probe probes[] = {
      {3, 0, c8(Art::GOLD)},
      {2, 1, c8(Art::GOLD)},
      {3, 30, c8(Art::WOOD_D)},
      {6, 5, c8(left[1])},
      {6, 3, c8(left[0])},
      {11, 5, c8(left[2])},
      {6, 15, Rgba8{}},
      {7, 16, Rgba8{}},
      {6, 16, c8(left[1])},
      {6, 9, c8(Art::GOLD)},
      {6, 7, c8(Art::GOLD)},
      {7, 11, c8(left[2])},
      {w - 4, 0, c8(Art::GOLD)},
      {b + 2, 5, c8(right[1])},
      {b, 5, c8(right[2])},
      {b + 2, 15, Rgba8{}},
      {b + 4, 9, c8(Art::GOLD)},
      // The top pixel row of the first letter (V, cell column 0) is gold, its outline K.
      {18, 3, c8(Art::GOLD)},
      {18, 2, c8(Art::K)},
  };
  for (const Probe& p : probes) EXPECT_EQ(base.get(p.x, p.y), p.want) << p.x << "," << p.y;

  // Shine frame 0 lies above the image; the sway moves only the lower cloths.
  EXPECT_EQ(art.logo_shine_tex(0)->image(), base);
  EXPECT_NE(art.logo_shine_tex(8)->image(), base);
  // The temporary TextureRef is gone after this statement, so the image reference depends on art
  // still holding the texture.
  const Image& sway = art.logo_sway_tex()->image();
  for (int y = 0; y < base.height(); ++y)
    for (int x = 0; x < w; ++x) {
      // The only area the sway may change: rows 10 to 17, columns 4 to 12 on the left and 268 to
      // 276 on the right. Everything else has to equal the base picture.
      const bool cloth = y >= 10 && y <= 17 && ((x >= 4 && x <= 12) || (x >= b - 1 && x <= b + 7));
      if (!cloth) {
        EXPECT_EQ(sway.get(x, y), base.get(x, y)) << x << "," << y;
      }
    }
  // In row 12 the left cloth moves one column to the right: column 5 shows what the base has at 4,
  // and column 4 is left clear. On the right banner the vacated column is b + 7 = 276, the outer
  // one, so that cloth moves inwards.
  EXPECT_EQ(sway.get(5, 12), base.get(4, 12));
  EXPECT_EQ(sway.get(4, 12), Rgba8{});
  EXPECT_EQ(sway.get(b + 7, 12), Rgba8{});
}

TEST(ArtLogo, FollowsTheRightBanner) {
  Art art;
  const TextureRef before = art.logo_tex();
  const Image* base = &art._logo_base();
  art.set_banner(1, {"112233", "445566", "778899"});
  const TextureRef after = art.logo_tex();
  // before is still held here, so the old texture stays alive and the new one cannot land on its
  // address; different pointers therefore mean a real repaint.
  EXPECT_NE(before.get(), after.get());
  // Width − 10 is column 271, the b + 2 probed in the test above, where the second shade of the
  // right banner shows.
  EXPECT_EQ(after->image().get(after->width() - 10, 5), hex(0x445566));
  EXPECT_EQ(&art._logo_base(), base);  // the same stored image, painted again
  // With no colour changed in between, another request must leave the key as it was.
  const std::string key = art._logo_key;
  art._logo_base();
  EXPECT_EQ(art._logo_key, key);
  // Putting the enemy colours back must also change the logo back: the stored picture follows the
  // current banner, not just the first change.
  art.set_banner(1, {Art::ENEMY_BANNER.begin(), Art::ENEMY_BANNER.end()});
  EXPECT_EQ(art.logo_tex()->image().get(art.logo_tex()->width() - 10, 5), c8(Art::ENEMY_BANNER[1]));
}

TEST(ArtLogo, CellsBelowAndLeftOfTheOriginAreNeverLetters) {
  // Two neighbouring cells of 5 pixels with their origin at (18, 3). Pixel (27, 7) gives (9 / 5, 4
  // / 5) = cell (1, 0), while (28, 3) gives column 2, which is not in the set. Pixel (17, 3) has
  // offset −1, which plain integer division would turn into cell 0, so the cell must be found by
  // rounding down.
  const Art::CellSet cells = {{0, 0}, {1, 0}};
  EXPECT_TRUE(Art::_is_letter(cells, {18, 3}, 18, 3, 5));
  EXPECT_TRUE(Art::_is_letter(cells, {27, 7}, 18, 3, 5));
  EXPECT_FALSE(Art::_is_letter(cells, {28, 3}, 18, 3, 5));
  EXPECT_FALSE(Art::_is_letter(cells, {17, 3}, 18, 3, 5));  // cell -1, not 0
  EXPECT_FALSE(Art::_is_letter(cells, {18, 2}, 18, 3, 5));
}

TEST(ArtFrames, PanelButtonSmallFrameRibbon) {
  Art art;
  const Color bg = rgb(0x101020), border = rgb(0xe8c060), gem = rgb(0xc8323c);
  const Image& p = art.panel_frame_tex(bg, border, gem)->image();
  // The border is bevelled: its top line keeps the border colour, while the bottom and right
  // lines, at 22 of 24 pixels, use this darker shade. Going down column 10 the rows are K, border,
  // the hex tone, this shade again, then the background.
  const Rgba8 dark = c8(Art::darken(border, 0.35f));
  EXPECT_EQ(p.get(10, 0), c8(Art::K));
  EXPECT_EQ(p.get(10, 1), c8(border));
  EXPECT_EQ(p.get(10, 22), dark);
  EXPECT_EQ(p.get(22, 10), dark);
  EXPECT_EQ(p.get(10, 2), hex(0x2a1820));
  EXPECT_EQ(p.get(10, 3), dark);
  EXPECT_EQ(p.get(10, 10), c8(bg));
  // The corner gem is shaded along the diagonal: highlight at 19, plain colour at 20, outline at
  // 21.
  EXPECT_EQ(p.get(19, 19), c8(Art::lighten(gem, 0.5f)));
  EXPECT_EQ(p.get(20, 20), c8(gem));
  EXPECT_EQ(p.get(21, 21), c8(Art::K));
  EXPECT_EQ(p.get(22, 18), dark);

  const Color fill = rgb(0x2a1d45), edge = rgb(0x6b5a8e);
  const Image& up = art.button_tex(fill, edge)->image();
  const Image& down = art.button_tex(fill, edge, true)->image();
  EXPECT_NE(up, down);
  // A pressed button may differ only in the inner 8 × 8 pixels, 2 to 9 on each axis; the rim has
  // to stay identical so the button does not seem to move.
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x)
      if (x < 2 || x > 9 || y < 2 || y > 9) {
        EXPECT_EQ(up.get(x, y), down.get(x, y)) << x << "," << y;
      }
  EXPECT_EQ(up.get(0, 0), Rgba8{});
  EXPECT_EQ(up.get(5, 2), c8(Art::lighten(fill, 0.22f)));
  EXPECT_EQ(down.get(5, 3), c8(Art::darken(fill, 0.35f)));

  const Image& s = art.small_frame_tex(bg, border)->image();
  EXPECT_EQ(s.get(10, 10), c8(Art::GOLD));
  EXPECT_EQ(s.get(5, 1), c8(Art::lighten(border, 0.15f)));
  EXPECT_EQ(s.get(10, 5), c8(Art::darken(border, 0.3f)));
  EXPECT_EQ(s.get(1, 5), c8(border));

  const Image& r = art.ribbon_tex()->image();
  // The notches cut into both ends. The ribbon is 32 wide, so columns 30 and 31 belong to the
  // right end.
  for (Pt hole : {Pt{0, 9}, Pt{0, 12}, Pt{1, 10}, Pt{31, 9}, Pt{30, 11}, Pt{0, 2}})
    EXPECT_EQ(r.get(hole.x, hole.y), Rgba8{});
  EXPECT_EQ(r.get(10, 3), c8(Art::GOLD));
  EXPECT_EQ(r.get(10, 18), hex(0xc8963a));
  EXPECT_EQ(r.get(2, 8), c8(Art::darken(rgb(0x7a1f2e), 0.4f)));

  const Image& tail = art.speech_tail_tex()->image();
  // The tail narrows to its tip in column 3: fill at (3, 3), with outline beside it at (2, 3) and
  // below it at (3, 4).
  EXPECT_EQ(tail.get(0, 0), hex(0xeadcb4));
  EXPECT_EQ(tail.get(3, 3), hex(0xeadcb4));
  EXPECT_EQ(tail.get(2, 3), c8(Art::K));
  EXPECT_EQ(tail.get(3, 4), c8(Art::K));
  EXPECT_EQ(tail.get(0, 2), Rgba8{});
}

TEST(ArtFrames, GlowVignetteAndTitles) {
  Art art;
  const Image& glow = art.glow_tex()->image();
  // The tolerance covers 8-bit alpha: 0.28 × 255 = 71.4 is stored as 71, which reads back as about
  // 0.278.
  EXPECT_NEAR(glow.get_color(10, 10).a, 0.28f, 0.01f);
  EXPECT_EQ(glow.get(0, 0), Rgba8{});
  // Both strengths must give the very same texture, so the strength is rounded before it picks a
  // stored one; otherwise a slowly changing value would create a new 320 × 180 texture at every
  // step.
  EXPECT_EQ(art.vignette_tex(0.5f).get(), art.vignette_tex(0.504f).get());
  const Image& v = art.vignette_tex(0.5f)->image();
  // (160, 90) is the centre, where nothing darkens; the corner reaches the full requested
  // strength.
  EXPECT_EQ(v.get(160, 90), Rgba8{});
  EXPECT_NEAR(v.get_color(0, 0).a, 0.5f, 0.01f);

  // First the flag must select another texture, then that texture must also look different.
  EXPECT_NE(art.title_tex("OPTIONS", 3, false).get(), art.title_tex("OPTIONS", 3, true).get());
  EXPECT_NE(art.title_tex("OPTIONS", 3, false)->image(),
            art.title_tex("OPTIONS", 3, true)->image());
  // The first letter's top row is its colour lightened, outlined in K above it.
  const Image& t = art.title_tex("OPTIONS")->image();
  // The outline is searched along the whole top row, so the check does not depend on where the
  // first letter starts.
  bool outlined = false;
  for (int x = 0; x < t.width(); ++x) outlined |= t.get(x, 0) == c8(Art::K);
  EXPECT_TRUE(outlined);
  // A gap of three columns for a space: "I I" is one glyph column and a space wider than "II".
  EXPECT_EQ(art.title_tex("I I", 1)->width() - art.title_tex("II", 1)->width(), 3);
}
