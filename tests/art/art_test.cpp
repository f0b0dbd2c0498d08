/*
 * Holds the art code to exact results: palette letters, colour arithmetic, cache drops, raster
 * primitives, text and cost plates. The raster and text tests draw on small images and compare
 * single pixels or counts of painted ones. A test that needs side colours or the cache makes an
 * Art of its own, so what it sets does not carry into the next. CacheProbe puts made-up keys in
 * the cache, which shows what a colour setter drops without painting real pictures.
 */
#include "art/art.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace vorlanes;

namespace {

Rgba8 hex(uint32_t h) { return rgb(h).to8(); }

int count_set(const Image& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += img.get(x, y).a > 0;
  return n;
}

std::vector<ColorArg> args(const Shades3& s) { return {s.begin(), s.end()}; }

// Puts one dummy texture under each key and tells which keys a colour change made paint again.
struct CacheProbe {
  Art art;
  // How often each key has been painted since the probe was made. It is never reset, so a change
  // is measured against a copy taken just before it.
  std::map<std::string, int> builds;
  void fill(const std::vector<std::string>& keys) {
    for (const auto& k : keys)
      art._cached(k, [this, k] {
        ++builds[k];
        return Image(1, 1);
      });
  }
  // Fills the cache first so that every key is there to be dropped, notes the counts, makes the
  // change and asks again; the maker runs only for a missing key, so a count that rose, say from 1
  // to 2, means a drop. The result keeps the order of `keys`, and the second fill leaves the cache
  // full for the next call.
  std::vector<std::string> rebuilt_after(const std::vector<std::string>& keys,
                                         const std::function<void()>& change) {
    fill(keys);
    std::map<std::string, int> before = builds;
    change();
    fill(keys);
    std::vector<std::string> out;
    for (const auto& k : keys)
      if (builds[k] != before[k]) out.push_back(k);
    return out;
  }
};

// Test keys of every family (none of them a key a real maker forms).
const std::vector<std::string> KEYS = {
    "r_test",           "p_test",     "roof_test", "portrait_test",  "logo_test",  "s_test",
    "medal_test",       "bonus_test", "map_test",  "ribbon_test",    "plate_test", "sframe_test",
    "speech_tail_test", "hud_test",   "tri_test",  "card_back_test", "glow_test2", "ticon_test",
};
// Listed in the order of KEYS, because the vectors are compared element by element. Families are
// told apart by the prefix with its underscore: s_test is dropped but sframe_test and
// speech_tail_test are not, and r_test is but ribbon_test is not.
const std::vector<std::string> SIDE_COLOURED = {"r_test",        "p_test",     "roof_test",
                                                "portrait_test", "logo_test",  "s_test",
                                                "medal_test",    "bonus_test", "map_test"};

}  // namespace

TEST(ArtPalette, LettersAndSideLetters) {
  Art art;
  EXPECT_EQ(art.col('k').to8(), hex(0x1a1423));
  EXPECT_EQ(art.col('h').to8(), hex(0xe8c060));
  // Q and q are not fixed colours: they read the middle and dark shades of the given side's
  // banner, and of side 0 when none is given.
  EXPECT_EQ(art.col('Q', 1).to8(), hex(0xc8323c));
  EXPECT_EQ(art.col('q', 1).to8(), hex(0x7a1f2e));
  EXPECT_EQ(art.col('Q').to8(), hex(0x3b6fd6));
  // A letter the palette does not know comes out magenta, and so does L when no legs letter goes
  // with it.
  EXPECT_EQ(art.col('Z').to8(), hex(0xff00ff));
  EXPECT_EQ(art.col('L').to8(), hex(0xff00ff));
  EXPECT_EQ(Art::PAL.size(), 24u);
  // The default banners' mid and dark shades are the palette's blues and reds.
  EXPECT_EQ(art.BANNER[0][1], art.col('u'));
  EXPECT_EQ(art.BANNER[0][2], art.col('n'));
  EXPECT_EQ(art.BANNER[1][1], art.col('r'));
  EXPECT_EQ(art.BANNER[1][2], art.col('R'));

  art.set_banner(1, {"112233", "445566", "778899"});
  EXPECT_EQ(art.col('Q', 1).to8(), hex(0x445566));
  EXPECT_EQ(art.col('q', 1).to8(), hex(0x778899));
  art.set_banner(1, args(Art::ENEMY_BANNER));
  EXPECT_EQ(art.col('Q', 1).to8(), hex(0xc8323c));
}

TEST(ArtPalette, ColourArithmetic) {
  // The red and green channels are 128 and 64. Lightening by 0.5 goes half of the way to white, so
  // red becomes about 0.75; darkening by 0.25 keeps three quarters, so green becomes about 0.19.
  // Only mix blends the alpha as well.
  const Color c = rgb(0x804020, 0.5f);
  EXPECT_NEAR(Art::lighten(c, 0.5f).r, (128 / 255.0f + 1) / 2, 1e-6);
  EXPECT_EQ(Art::lighten(c, 0.5f).a, 0.5f);
  EXPECT_NEAR(Art::darken(c, 0.25f).g, 64 / 255.0f * 0.75f, 1e-6);
  EXPECT_EQ(Art::mix(c, Color::white(), 1.0f), Color::white());
  EXPECT_NEAR(Art::mix(c, Color::white(), 0.5f).a, 0.75f, 1e-6);
  EXPECT_EQ(Art::hex8(rgb(0x1a1423)), "1a1423ff");
}

// The steps share one Art and each starts from the colours the last one left, so their order
// matters. Going back to the default colours is a change like any other and drops the same
// families again.
TEST(ArtCache, SideColourChangesDropExactlyTheColouredFamilies) {
  CacheProbe probe;
  Art& art = probe.art;
  // Setting the colours a side already has drops nothing.
  EXPECT_TRUE(
      probe.rebuilt_after(KEYS, [&] { art.set_banner(1, args(Art::ENEMY_BANNER)); }).empty());
  EXPECT_TRUE(
      probe
          .rebuilt_after(KEYS,
                         [&] {
                           art.set_stone(1, {Art::ENEMY_STONE.begin(), Art::ENEMY_STONE.end()});
                         })
          .empty());
  EXPECT_EQ(probe.rebuilt_after(KEYS,
                                [&] {
                                  art.set_banner(1, {"112233", "445566", "778899"});
                                }),
            SIDE_COLOURED);
  EXPECT_EQ(probe.rebuilt_after(KEYS, [&] { art.set_banner(1, args(Art::ENEMY_BANNER)); }),
            SIDE_COLOURED);
  EXPECT_EQ(probe.rebuilt_after(KEYS,
                                [&] {
                                  art.set_stone(1, {"010203", "040506", "070809", "0a0b0c"});
                                }),
            SIDE_COLOURED);
  EXPECT_EQ(
      probe.rebuilt_after(KEYS,
                          [&] {
                            art.set_stone(1, {Art::ENEMY_STONE.begin(), Art::ENEMY_STONE.end()});
                          }),
      SIDE_COLOURED);
  // A list of the wrong length is refused and drops nothing.
  EXPECT_TRUE(probe.rebuilt_after(KEYS, [&] { art.set_banner(1, {"112233"}); }).empty());
  EXPECT_EQ(art.BANNER[1], Art::ENEMY_BANNER);
}

TEST(ArtCache, GlassChangesDropRoomsOnly) {
  CacheProbe probe;
  Art& art = probe.art;
  const Shades3 old = art.GLASS;
  EXPECT_TRUE(probe.rebuilt_after(KEYS, [&] { art.set_glass(old[0], old[1], old[2]); }).empty());
  EXPECT_EQ(probe.rebuilt_after(
                KEYS, [&] { art.set_glass(rgb(0x102030), rgb(0x405060), rgb(0x708090)); }),
            std::vector<std::string>{"r_test"});
  art.set_glass(old[0], old[1], old[2]);
  EXPECT_EQ(art.GLASS[0], Art::SKY_GLASS);
}

TEST(ArtCache, SameKeySameTexture) {
  Art art;
  int builds = 0;
  auto build = [&] {
    ++builds;
    return Image(2, 2);
  };
  TextureRef a = art._cached("glow_test", build), b = art._cached("glow_test", build);
  EXPECT_EQ(a.get(), b.get());
  EXPECT_EQ(builds, 1);
}

TEST(ArtRaster, PixelsAndRectsClip) {
  Image img = Art::_img(6, 6);
  EXPECT_EQ(img.get(0, 0), Rgba8{});
  Art::px(img, -1, 0, Art::K);
  Art::px(img, 6, 0, Art::K);
  EXPECT_EQ(count_set(img), 0);
  // The rectangle spans -2 to 2 on both axes, of which 0 to 2 lies on the image: 3 × 3 = 9 pixels.
  Art::rect(img, -2, -2, 5, 5, Art::GOLD);
  EXPECT_EQ(count_set(img), 9);
  EXPECT_EQ(img.get(2, 2), Art::GOLD.to8());
  EXPECT_EQ(img.get(3, 3), Rgba8{});
  Art::rect(img, 1, 1, 0, 4, Art::K);
  EXPECT_EQ(count_set(img), 9);
  // No blending: a translucent colour is stored as it is, and the clear colour erases.
  Art::px(img, 0, 0, Art::K.with_alpha(0.5f));
  EXPECT_EQ(img.get(0, 0), Art::K.with_alpha(0.5f).to8());
  Art::rect(img, 0, 0, 2, 2, Art::CLEAR);
  EXPECT_EQ(img.get(1, 1), Rgba8{});
  Image b = Art::_img(4, 4);
  // A box has a one-pixel outline in K. At 2 wide the outline takes all 2 × 4 = 8 pixels and no
  // gold shows; at 4 wide, columns 1 and 2 are left for the fill.
  Art::box(b, 0, 0, 2, 4, Art::GOLD);
  EXPECT_EQ(count_set(b), 8);
  EXPECT_EQ(b.get(1, 1), Art::K.to8());
  Art::box(b, 0, 0, 4, 4, Art::GOLD);
  EXPECT_EQ(b.get(1, 1), Art::GOLD.to8());
  EXPECT_EQ(b.get(3, 1), Art::K.to8());
}

TEST(ArtRaster, Discs) {
  Image one = Art::_img(5, 5);
  Art::disc(one, 2, 2, 0, Art::K);
  EXPECT_EQ(count_set(one), 1);
  EXPECT_EQ(one.get(2, 2), Art::K.to8());
  Image img = Art::_img(8, 8);
  Art::disc(img, 3, 3, 3.0f, Art::K);
  EXPECT_EQ(count_set(img), 29);
  // These widths fit dx² + dy² ≤ 9: two rows off the centre leaves dx² ≤ 5, so dx runs from -2 to
  // 2 and the row is 5 wide. They add up to 29, so the count above rules out paint elsewhere.
  const int widths[7] = {1, 5, 5, 7, 5, 5, 1};
  for (int y = 0; y < 7; ++y) {
    int n = 0, sum = 0;
    for (int x = 0; x < 8; ++x)
      if (img.get(x, y).a) ++n, sum += x;
    EXPECT_EQ(n, widths[y]) << y;
    EXPECT_EQ(sum, 3 * n) << y;  // centred on column 3
  }
}

TEST(ArtRaster, LinesAndTriangles) {
  Image img = Art::_img(8, 8);
  Art::line(img, 0, 6, 5, 1, Art::K);
  EXPECT_EQ(count_set(img), 6);
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(img.get(i, 6 - i), Art::K.to8());
  Image dot = Art::_img(4, 4);
  Art::line(dot, 2, 1, 2, 1, Art::K);
  EXPECT_EQ(count_set(dot), 1);
  Image t = Art::_img(6, 4);
  // Three corners on one row enclose no area and paint nothing, unlike the line above, whose equal
  // ends still give one pixel.
  Art::tri(t, {0, 0}, {4, 0}, {2, 0}, Art::K);
  EXPECT_EQ(count_set(t), 0);
  // The edges belong to the triangle: rows 0, 1 and 2 are 5, 3 and 1 wide, 9 in all.
  Art::tri(t, {0, 0}, {4, 0}, {2, 2}, Art::K);
  EXPECT_EQ(count_set(t), 9);
  const int widths[3] = {5, 3, 1};
  for (int y = 0; y < 3; ++y) {
    int n = 0;
    for (int x = 0; x < 6; ++x) n += t.get(x, y).a > 0;
    EXPECT_EQ(n, widths[y]);
  }
  EXPECT_EQ(t.get(2, 2), Art::K.to8());
}

TEST(ArtRaster, StampReadsLettersAndSides) {
  Art art;
  const std::string_view rows[] = {"kQ.", "qLy"};
  Image img = Art::_img(3, 2);
  Art::px(img, 2, 0, Art::GOLD);
  art.stamp(img, rows, 0, 0, 1, 'u');
  EXPECT_EQ(img.get(0, 0), hex(0x1a1423));
  EXPECT_EQ(img.get(1, 0), hex(0xc8323c));
  EXPECT_EQ(img.get(2, 0), Art::GOLD.to8());  // "." leaves the pixel
  EXPECT_EQ(img.get(0, 1), hex(0x7a1f2e));
  EXPECT_EQ(img.get(1, 1), hex(0x3b6fd6));
  art.stamp(img, rows, 0, 0);
  EXPECT_EQ(img.get(1, 1), hex(0xff00ff));  // legs letter missing
  EXPECT_EQ(img.get(1, 0), hex(0x3b6fd6));
}

TEST(ArtRaster, Bayer) {
  EXPECT_FLOAT_EQ(Art::bayer(0, 0), 1.0f / 32);
  EXPECT_FLOAT_EQ(Art::bayer(-4, -4), 1.0f / 32);
  EXPECT_FLOAT_EQ(Art::bayer(0, 3), 31.0f / 32);
  // The pattern repeats every 4 pixels below zero too: -1 counts as 3 and -3 as 1. C++'s % keeps
  // the sign, so -1 % 4 alone would give -1.
  EXPECT_FLOAT_EQ(Art::bayer(-1, -3), Art::bayer(3, 1));
  // Over an aligned 4 × 4 block a fraction m/16 dithers exactly m pixels.
  for (int m = 0; m <= 16; ++m) {
    // The comparison is strict: at m = 0 nothing exceeds a threshold, and at m = 16 the value 1
    // exceeds even 31/32. The shifts by 8 and -4 keep the block aligned.
    int n = 0;
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) n += m / 16.0f > Art::bayer(x + 8, y - 4);
    EXPECT_EQ(n, m);
  }
}

// Lines break at newlines and at spaces, runs of which shrink to one. The space before !, ? or :
// becomes a no-break space, so the mark stays with its word even when the pair is wider than the
// limit; a single word that is too wide also stays whole. A line exactly as wide as the limit
// fits.
TEST(ArtText, Wrap) {
  using L = std::vector<std::string>;
  struct Case {
    const char* text;
    float max_w;
    L lines;
  };
  const Case cases[] = {
      {"", 100, {""}},
      {"un deux trois", 1000, {"un deux trois"}},
      {"un deux trois", Art::text_width("un deux"), {"un deux", "trois"}},
      {"  un   deux  ", 1000, {"un deux"}},
      {"un\n\ndeux", 1000, {"un", "", "deux"}},
      {"VICTOIRE !", 10, {"VICTOIRE\u00a0!"}},
      {"Quoi ? Oui : non", Art::text_width("Quoi"), {"Quoi\u00a0?", "Oui\u00a0:", "non"}},
      {"anticonstitutionnellement oui", 20, {"anticonstitutionnellement", "oui"}},
      {"\n", 100, {"", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(Art::wrap(c.text, c.max_w), c.lines) << c.text;
  EXPECT_EQ(Art::wrap("un deux", Art::text_width("un deux"), 22), (L{"un", "deux"}));
  EXPECT_EQ(Art::wrap("un deux", Art::text_width("un deux", 22), 22), (L{"un deux"}));
}

TEST(ArtText, CentredTextAndShadow) {
  struct Case {
    int size;
    Vec2 centre;
    Pt ink;     // a pixel of row 5 of "A" ("####") in the colour
    Pt shadow;  // a pixel of the shadow's row 5 that the text leaves uncovered
  };
  // Size 11: "A" is 5 wide, left at 20 − 2.5 → 17, baseline 13, cell top 4, row 5 at y 9.
  // Size 22: left at 30 − 5 → 25, baseline 37, cell top 19, row 5 at y 29–30; shadow 2 right, 2
  // down. Size 33: left at 40 − 7.5 → 32, baseline 50, cell top 23, row 5 at y 38–40; shadow 3
  // right, 3 down.
  const Case cases[] = {
      {11, {20, 10}, {17, 9}, {21, 10}},
      {22, {30, 30}, {25, 29}, {34, 31}},
      {33, {40, 40}, {32, 38}, {44, 41}},
  };
  for (const Case& c : cases) {
    Image img(80, 80);
    DrawTarget target(img);
    target.set_exact_fills(true);  // as the art's canvas composites
    Art::text_centered(target, c.centre, "A", c.size, Color::white());
    EXPECT_EQ(img.get(c.ink.x, c.ink.y), (Rgba8{255, 255, 255, 255})) << c.size;
    // This is column 2 of row 4, which gets neither ink nor the shadow of row 3's column 1, as
    // both are empty. At size 22 it is (25 + 4, 29 - 1) = (29, 28).
    EXPECT_EQ(img.get(c.ink.x + 2 * (c.size / 11), c.ink.y - 1), Rgba8{})
        << c.size;  // rows 3 and 4 of "A" are "#..#"
    EXPECT_EQ(img.get(c.shadow.x, c.shadow.y), Art::K.with_alpha(0.9f).to8()) << c.size;
    Image plain(80, 80);
    DrawTarget plain_target(plain);
    Art::text_centered(plain_target, c.centre, "A", c.size, Color::white(), false);
    EXPECT_EQ(plain.get(c.shadow.x, c.shadow.y), Rgba8{});
  }
  // A view's target composites the 8-bit colour: within one step.
  Image img(40, 20);
  DrawTarget target(img);
  Art::text_centered(target, {20, 10}, "A", 11, Color::white());
  EXPECT_EQ(img.get(17, 9), (Rgba8{255, 255, 255, 255}));
  EXPECT_NEAR(img.get(21, 10).a, Art::K.with_alpha(0.9f).to8().a, 1);
}

TEST(ArtText, FrameBandsDoNotOverlap) {
  Image img(10, 10);
  DrawTarget target(img);
  // Half alpha makes an overlap visible: 0.5 laid once is stored as 128, while corners laid twice
  // would come out near 191.
  Art::frame(target, Rect2(1, 1, 8, 6), Color(1, 1, 1, 0.5f), 2);
  int set = 0;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x)
      if (img.get(x, y).a) {
        ++set;
        EXPECT_EQ(img.get(x, y).a, 128) << x << "," << y;  // laid once
      }
  // The frame lies inside its rectangle: 8 × 6 less the 4 × 2 hole that bands of 2 pixels leave
  // makes 40.
  EXPECT_EQ(set, 8 * 6 - 4 * 2);
}

TEST(ArtPlates, DigitsOutlineAndShades) {
  Art art;
  TextureRef seven = art.cost_plate_tex(7, 0);
  EXPECT_EQ(seven.get(), art.cost_plate_tex(7, 0).get());
  const Image& a = seven->image();
  ASSERT_EQ(a.width(), 11);
  ASSERT_EQ(a.height(), 11);
  const Rgba8 white{255, 255, 255, 255}, k = Art::K.to8();
  const Color gold = rgb(0xc8902a);
  struct Probe {
    int x, y;
    Rgba8 c;
  };
  // The 7 takes columns 4 to 6 and rows 3 to 7 of the plate, outlined in K: (3, 3) and (7, 3) are
  // the outline beside its top bar, and (4, 7) lies beside its foot.
  const Probe probes7[] = {
      {0, 0, k},
      {4, 3, white},
      {6, 3, white},
      {3, 3, k},
      {7, 3, k},
      {5, 7, white},
      {4, 7, k},
      {5, 1, Art::lighten(gold, 0.45f).to8()},
      {1, 5, Art::lighten(gold, 0.2f).to8()},
      {1, 9, Art::darken(gold, 0.3f).to8()},
      {8, 6, gold.to8()},
  };
  for (const Probe& p : probes7) EXPECT_EQ(a.get(p.x, p.y), p.c) << p.x << "," << p.y;
  const Image& b = art.cost_plate_tex(12, 2)->image();
  const Rgba8 pink = hex(0xff8a7a);
  // With two digits, the 1 takes columns 2 to 4 and the 2 takes columns 6 to 8; column 5 between
  // them holds only outline.
  const Probe probes12[] = {{3, 3, pink},          {2, 7, pink}, {4, 7, pink}, {2, 3, k},
                            {6, 3, pink},          {8, 3, pink}, {6, 7, pink}, {8, 7, pink},
                            {9, 2, hex(0x5a4a5e)}, {5, 5, k}};
  for (const Probe& p : probes12) EXPECT_EQ(b.get(p.x, p.y), p.c) << p.x << "," << p.y;
  // Every digit of the cost plates is made of the 3 × 5 masks and stays inside the plate.
  for (int cost = 0; cost <= 40; ++cost)
    for (int kind = 0; kind < 3; ++kind) EXPECT_EQ(art.cost_plate_tex(cost, kind)->width(), 11);
  EXPECT_EQ(art.cost_plate_tex(1)->image().get(5, 3), white);
  // Out of range: clamped, never a crash.
  EXPECT_EQ(art.cost_plate_tex(-5, 7)->image(), art.cost_plate_tex(0, 0)->image());
  // Costs stop at 0 and 99, so a plate never needs a third digit; the kind 7 passed just above is
  // drawn as kind 0, not as the nearest kind, 2.
  EXPECT_EQ(art.cost_plate_tex(250)->image(), art.cost_plate_tex(99)->image());
}
