/*
 * Checks the small people from their letter templates up to their place on screen. The first test
 * reads only Art's static tables; the next ones paint sprites with person_tex and compare them
 * with palette letters or with each other. The last one draws through draw_person and rebuilds the
 * expected picture from the foot point, the scale and the walking frame, taking the sprite itself
 * from person_tex. A fault in person_tex can therefore show up in the earlier tests and still pass
 * the placement test.
 */
#include <gtest/gtest.h>

#include <string>

#include "art/art.h"

using namespace vorlanes;

namespace {

// side matters for letters such as Q and q, which take the shades of that side's banner.
Rgba8 letter(const Art& art, char ch, int side = 0) { return art.col(ch, side).to8(); }

// '.' leaves its pixel clear, and Q and q depend on the side, so these three are accepted without
// a look in PAL.
bool known_letter(char ch) {
  if (ch == '.' || ch == 'Q' || ch == 'q') return true;
  for (const auto& e : Art::PAL)
    if (e.letter == ch) return true;
  return false;
}

// A person without a leg letter has robe rows instead, and so nothing that moves when walking.
bool robed(const Art::PersonDef& p) { return p.L == 0; }

TEST(People, TemplatesAreEightByTenOfPaletteLettersWithLegsOrRobe) {
  ASSERT_EQ(Art::PEOPLE.size(), 14u);
  int robes = 0;
  for (const auto& p : Art::PEOPLE) {
    SCOPED_TRACE(std::string(p.kind));
    for (auto row : p.rows) {
      // The width has to be certain before rows[3][5] is read further down, hence an ASSERT, which
      // ends the test at the first bad row.
      ASSERT_EQ(row.size(), 8u);
      for (char ch : row) EXPECT_TRUE(known_letter(ch)) << ch;
    }
    if (robed(p)) {
      ++robes;
      for (auto row : p.robe) {
        ASSERT_EQ(row.size(), 8u);
        for (char ch : row) EXPECT_TRUE(known_letter(ch)) << ch;
      }
    } else {
      // '.' passes known_letter, but as a leg letter it would leave the legs unpainted, so it is
      // ruled out separately.
      EXPECT_TRUE(known_letter(p.L) && p.L != '.');
    }
    // The convention of every template: one eye at column 5 of row 3, nothing on the left
    // edge of the head rows.
    EXPECT_EQ(p.rows[3][5], 'k');
  }
  EXPECT_EQ(robes, 4);  // roi, mage, moine, alchimiste
}

TEST(People, TheSoldatTemplateAndTheLegFrames) {
  Art art;
  const auto& s = Art::person_def("soldat");
  // The template covers rows 0 to 9 of the sprite. Rows 10 and 11 are the legs, painted from the
  // letter L and the frame.
  const char* rows[10] = {".......l", "...ggg.l", "..glllgB", "..sssksB", "..sssssB",
                          "..QQQQ.B", ".QQqQQsB", ".QQqQQ.B", "..QqQQ.B", "..kkkk.B"};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(s.rows[i], rows[i]);
  EXPECT_EQ(s.L, 'g');

  // Probes in side 1's banner shades, both frames.
  const Image f0 = art.person_tex("soldat", 1, 0, false)->image();
  const Image f1 = art.person_tex("soldat", 1, 1, false)->image();
  ASSERT_EQ(f0.width(), Art::PERSON_W);
  ASSERT_EQ(f0.height(), Art::PERSON_H);
  // A probe (x, y) is character x of template row y: (3, 6) is the q in ".QQqQQsB". In the leg
  // rows frame 0 has a leg in column 2 and a foot in column 5; frame 1 spreads them to columns 1
  // and 6, and leaves column 2 clear.
  struct Probe {
    const Image* img;
    int x, y;
    Rgba8 want;
  } probes[] = {
      {&f0, 7, 0, letter(art, 'l')},
      {&f0, 5, 3, letter(art, 'k')},
      {&f0, 2, 5, letter(art, 'Q', 1)},
      {&f0, 3, 6, letter(art, 'q', 1)},
      {&f0, 2, 10, letter(art, 'g')},
      {&f0, 5, 11, letter(art, 'k')},
      {&f0, 1, 10, Rgba8{}},
      {&f1, 1, 10, letter(art, 'g')},
      {&f1, 6, 11, letter(art, 'k')},
      {&f1, 2, 10, Rgba8{}},
      {&f0, 0, 0, Rgba8{}},
      {&f0, 3, 3, letter(art, 's')},
  };
  for (const auto& p : probes) EXPECT_EQ(p.img->get(p.x, p.y), p.want) << p.x << "," << p.y;
}

TEST(People, MirrorFramesSkinsAndUnknownKinds) {
  Art art;
  for (const auto& p : Art::PEOPLE) {
    SCOPED_TRACE(std::string(p.kind));
    for (int side = 0; side < 2; ++side)
      for (int frame = 0; frame < 2; ++frame) {
        const Image plain = art.person_tex(p.kind, side, frame, false)->image();
        EXPECT_EQ(art.person_tex(p.kind, side, frame, true)->image(), plain.mirrored_x());
        for (int y = 0; y < plain.height(); ++y)
          for (int x = 0; x < plain.width(); ++x) EXPECT_NE(plain.get(x, y), Art::MAGENTA.to8());
      }
    // Tested in both directions: a robed person must not change between frames, and anyone with
    // legs must.
    const bool same_frames = art.person_tex(p.kind, 0, 0, false)->image() ==
                             art.person_tex(p.kind, 0, 1, false)->image();
    EXPECT_EQ(same_frames, robed(p));
  }

  // Only the light skin tone is used in the templates; skins wrap modulo 4; 0 or less keeps it.
  const Image base = art.person_tex("paysan", 0, 0, false, 0)->image();
  // At (3, 3) the face takes the tone of the chosen skin, while (3, 5) is clothing and must not
  // follow it.
  const Image dark = art.person_tex("paysan", 0, 0, false, 3)->image();
  EXPECT_EQ(base.get(3, 3), Art::SKINS[0][0].to8());
  EXPECT_EQ(dark.get(3, 3), Art::SKINS[3][0].to8());
  EXPECT_EQ(dark.get(3, 5), base.get(3, 5));
  EXPECT_EQ(art.person_tex("paysan", 0, 0, false, 4)->image(), base);
  EXPECT_EQ(art.person_tex("paysan", 0, 0, false, -2)->image(), base);
  // Skins 0 and 4 look the same but are separate textures: the number is wrapped when the sprite
  // is painted, not when the stored texture is looked up.
  EXPECT_NE(art.person_tex("paysan", 0, 0, false, 4), art.person_tex("paysan", 0, 0, false, 0));
  // The chevalier shows no skin, so each tone paints the same picture.
  for (int skin = 1; skin < 4; ++skin)
    EXPECT_EQ(art.person_tex("chevalier", 0, 0, false, skin)->image(),
              art.person_tex("chevalier", 0, 0, false, 0)->image());

  // A kind without a template is drawn as the paysan, and side, frame, mirroring and skin still
  // apply to it.
  EXPECT_EQ(art.person_tex("xyz", 0, 0, false)->image(), base);
  EXPECT_EQ(art.person_tex("", 1, 1, true, 2)->image(),
            art.person_tex("paysan", 1, 1, true, 2)->image());
}

// The person's shadow and sprite placed around the foot point, at scale 1 and 2.
TEST(People, DrawPersonStandsOnTheFootPoint) {
  Art art;
  const Rgba8 bg{10, 200, 10, 255};
  // The foot point is cut down to whole pixels: 20.7 has to act as 20, where rounding would give
  // 21. top is the foot row 30 minus 12 rows times the scale, less one more row when the walk
  // bobs.
  struct Case {
    float fx, fy;
    int scale;
    double t;
    bool walking;
    float facing;
    int top;  // sprite's top row
    bool flip;
  } cases[] = {
      {20.7f, 30.2f, 2, 0.0, false, 1, 30 - 24, false},
      {20.0f, 30.0f, 1, 0.2, true, 1, 30 - 12 - 1, false},  // frame 1 bobs one pixel up
      {20.0f, 30.0f, 2, 0.2, true, 1, 30 - 24 - 1, false},  // the bob is not scaled
      {20.0f, 30.0f, 1, 0.4, true, -0.5f, 30 - 12, true},   // frame 0, mirrored
      {20.0f, 30.0f, 1, 0.0, false, 0, 30 - 12, false},     // facing 0 is not mirrored
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scale << " t=" << c.t << " facing=" << c.facing);
    Image img(48, 40, bg);
    DrawTarget target(img);
    art.draw_person(target, "soldat", {c.fx, c.fy}, c.t, c.facing, c.walking, 0, c.scale);
    // The sprite is 8 · s wide and centred on the foot point; at scale 2 it starts at 20 − 8 = 12.
    const int s = c.scale, x0 = 20 - 4 * s;
    // Walking changes frame six times a second: t = 0.2 gives int(1.2) = 1, and t = 0.4 gives
    // int(2.4) = 2, which is frame 0 again. Standing people stay on frame 0.
    const int frame = c.walking ? static_cast<int>(c.t * 6) % 2 : 0;
    const Image sprite = art.person_tex("soldat", 0, frame, c.flip)->image().scaled(s);
    // The sprite: its helmet pixel and the rows around it.
    for (int y = 0; y < 10 * s; ++y)
      for (int x = 0; x < 8 * s; ++x) {
        // Only opaque sprite pixels are compared, because the background shows through the others.
        const Rgba8 want = sprite.get(x, y);
        if (want.a == 255) {
          ASSERT_EQ(img.get(x0 + x, c.top + y), want) << x << "," << y;
        }
      }
    EXPECT_EQ(img.get(x0 - 1, c.top + 5 * s), bg);
    // The shadow: 6·scale wide, scale high, its bottom on the foot row, not bobbing.
    // The sprite covers it where the feet are.
    const Rgba8 shade = blend_over(bg, Art::K.with_alpha(0.35f).to8());
    int shaded = 0;
    for (int y = 30 - s; y < 30; ++y)
      for (int x = 20 - 3 * s; x < 20 + 3 * s; ++x) {
        // Back to sprite coordinates. sy needs its range check because the bob lifts the sprite
        // off the shadow: at scale 1 with top 17, row 29 gives sy = 12, one past the last row. sx
        // runs from s to 7 · s − 1 and so always lies within the sprite.
        const int sx = x - x0, sy = y - c.top;
        const bool under_sprite = sy >= 0 && sy < 12 * s && sprite.get(sx, sy).a > 0;
        if (!under_sprite) {
          EXPECT_EQ(img.get(x, y), shade) << x << "," << y;
          ++shaded;
        }
      }
    // Guards against a loop that checked nothing. At scale 2 the shadow has 12 × 2 = 24 pixels,
    // and at least 8 of them must be visible.
    EXPECT_GE(shaded, 2 * s * s);
    // The pixels just left, right and below the shadow stay background, which fixes its exact
    // extent.
    EXPECT_EQ(img.get(20 - 3 * s - 1, 29), bg);
    EXPECT_EQ(img.get(20 + 3 * s, 29), bg);
    EXPECT_EQ(img.get(20, 30), bg);
  }

  // A tint multiplies the sprite and leaves the shadow alone.
  Image a(48, 40, bg);
  DrawTarget ta(a);
  art.draw_person(ta, "garde", {20, 30}, 0, 1, false, 1, 1, 2, Color(0.5f, 0.5f, 0.5f));
  // Sprite pixel (3, 0) lands at x = 20 − 4 + 3 = 19 and y = 30 − 12 = 18. The tolerance of 1
  // allows the tint to be rounded at another stage than here.
  const Rgba8 helm = art.person_tex("garde", 1, 0, false, 2)->image().get(3, 0);
  const Rgba8 tinted = (Color::from8(helm) * Color(0.5f, 0.5f, 0.5f)).to8();
  EXPECT_NEAR(a.get(16 + 3, 18).r, tinted.r, 1);
  EXPECT_NEAR(a.get(16 + 3, 18).b, tinted.b, 1);
  // Column 17 is the shadow's first, 20 − 3, which the feet leave uncovered. Had the tint reached
  // the shadow, its colour would differ from the plain blend.
  const Rgba8 shade = a.get(17, 29), want = blend_over(bg, Art::K.with_alpha(0.35f).to8());
  EXPECT_NEAR(shade.r, want.r, 1);
  EXPECT_NEAR(shade.g, want.g, 1);
  EXPECT_NEAR(shade.b, want.b, 1);
  EXPECT_EQ(shade.a, 255);
}

}  // namespace
