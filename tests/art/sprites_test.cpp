/*
 * Pins the smaller sprites, the campaign map and the health chart by size, by single pixels and by
 * how frames relate to each other. Mirrored sprites are compared with the mirror image of the
 * plain ones, and animation frames by the pixels that move between them. The map tests compute
 * each castle's place with the local peak() and probe at offsets from it. The last tests feed
 * extreme frames, fractions, scales and words, and expect a picture of normal size or a defined
 * fallback.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "art/art.h"
#include "campaign/campaign.h"
#include "platform/record.h"

using namespace vorlanes;

namespace {

Rgba8 c8(const Color& c) { return c.to8(); }

// Pixels where two images of one size differ.
std::vector<Pt> differences(const Image& a, const Image& b) {
  // Scans row by row over the size of a, so b must be at least as large. Points come out in
  // reading order.
  std::vector<Pt> out;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.get(x, y) != b.get(x, y)) out.push_back({x, y});
  return out;
}

// The probes below use c as a column and T as a row, and count upwards from T.
struct Peak {
  int c, T;
};
// Places are 64 columns apart, and the height varies with i. For i = 5: c = 32 + 320 = 352, the
// height is 24 + 2 * 5 + 10 = 44, and T = 74 - 44 = 30.
Peak peak(int i) { return {32 + 64 * i, 80 - 6 - (24 + ((7 * i) % 3) * 5 + 2 * i)}; }

}  // namespace

TEST(ArtSprites, Sizes) {
  Art art;
  // Holds a painter as a closure, so one loop can size sprites whose functions take different
  // arguments.
  struct Sized {
    std::string name;
    std::function<TextureRef()> make;
    int w, h;
  };
  const Sized table[] = {
      {"threat", [&] { return art.threat_tex("arrow", rgb(0xf2f0e6)); }, 7, 7},
      {"link", [&] { return art.link_tex(); }, 8, 6},
      {"tip", [&] { return art.tip_arrow_tex(); }, 9, 9},
      {"perch", [&] { return art.dragon_perch_tex(1); }, Art::PERCH_SIZE.x, Art::PERCH_SIZE.y},
      {"dragon", [&] { return art.dragon_tex(1, true); }, Art::DRAGON_SIZE.x, Art::DRAGON_SIZE.y},
      {"ram", [&] { return art.ram_tex(); }, Art::RAM_SIZE.x, Art::RAM_SIZE.y},
      {"map", [&] { return art.map_tex(2, 3); }, 384, 80},
  };
  for (const auto& s : table) {
    EXPECT_EQ(s.make()->width(), s.w) << s.name;
    EXPECT_EQ(s.make()->height(), s.h) << s.name;
  }
  // The table compares sprites with these same constants, so a changed constant would go unnoticed
  // there. The literal numbers catch it.
  EXPECT_EQ(Art::DRAGON_SIZE.x, 44);
  EXPECT_EQ(Art::PERCH_SIZE.y, 14);
  EXPECT_EQ(Art::RAM_SIZE.x, 26);
}

TEST(ArtSprites, ThreatsLinkAndArrow) {
  Art art;
  const Color c = rgb(0xf2f0e6);
  const TextureRef target = art.threat_tex("target", c),
                   mirrored = art.threat_tex("target", c, true);
  // The mirror flag yields a separate texture even though the target is symmetrical and its pixels
  // come out equal.
  EXPECT_NE(target.get(), mirrored.get());
  EXPECT_EQ(target->image(), mirrored->image());
  // The centre keeps its own red whatever colour is passed in. The pixel at (1, 1) takes the
  // passed colour.
  EXPECT_EQ(target->image().get(3, 3), rgb(0xff6a5a).to8());
  EXPECT_EQ(target->image().get(1, 1), c8(c));
  // The sword's blade rises to the right, and to the left when mirrored.
  const Image& sword = art.threat_tex("sword", c)->image();
  EXPECT_EQ(sword.get(6, 0), c8(c));
  EXPECT_EQ(sword.get(0, 6), c8(Art::darken(c, 0.3f)));
  EXPECT_EQ(art.threat_tex("sword", c, true)->image(), sword.mirrored_x());
  // In a sprite 7 wide, mirroring sends column x to 6 - x, so the blade's end moves from (6, 0) to
  // (0, 0).
  EXPECT_EQ(art.threat_tex("sword", c, true)->image().get(0, 0), c8(c));
  EXPECT_EQ(art.threat_tex("potion", c)->image().get(2, 4), Color::white().to8());
  // An unknown kind gives a blank picture of the usual size.
  EXPECT_EQ(art.threat_tex("nothing", c)->image(), Image(7, 7));

  const Image& link = art.link_tex()->image();
  EXPECT_EQ(link.get(0, 0), c8(Art::K));
  EXPECT_EQ(link.get(1, 1), c8(art.col('Y')));
  EXPECT_EQ(link.get(2, 1), c8(Art::GOLD));
  EXPECT_EQ(link.get(3, 2), c8(Art::K));
  // The arrow points down. Its left corner is at row 4, column 0 is empty from there to row 5, and
  // the middle column ends in K at row 8.
  const Image& tip = art.tip_arrow_tex()->image();
  EXPECT_EQ(tip.get(4, 0), c8(Art::GOLD));
  EXPECT_EQ(tip.get(3, 0), c8(Art::K));
  EXPECT_EQ(tip.get(0, 4), c8(Art::K));
  EXPECT_EQ(tip.get(4, 7), c8(Art::GOLD));
  EXPECT_EQ(tip.get(4, 8), c8(Art::K));
  EXPECT_EQ(tip.get(0, 5), Rgba8{});
}

TEST(ArtSprites, DragonAndRam) {
  Art art;
  // The two perch frames may differ in one pixel only, the eye at (20, 3), which is gold in frame
  // 0.
  const auto eye = differences(art.dragon_perch_tex(0)->image(), art.dragon_perch_tex(1)->image());
  ASSERT_EQ(eye.size(), 1u);
  EXPECT_EQ(eye[0].x, 20);
  EXPECT_EQ(eye[0].y, 3);
  EXPECT_EQ(art.dragon_perch_tex(0)->image().get(20, 3), c8(Art::GOLD));

  // The flag must give an exact mirror image in both frames, not a drawing of its own.
  for (int f = 0; f < 2; ++f)
    EXPECT_EQ(art.dragon_tex(f, true)->image(), art.dragon_tex(f, false)->image().mirrored_x());
  EXPECT_NE(art.dragon_tex(0)->image(), art.dragon_tex(1)->image());
  const Image& up = art.dragon_tex(0)->image();
  EXPECT_EQ(up.get(10, 2).a, 0);                // a notch between the first two wing tips
  EXPECT_EQ(up.get(23, 13), c8(art.col('r')));  // the shoulder
  EXPECT_EQ(up.get(37, 4), c8(Art::GOLD));
  EXPECT_EQ(up.get(38, 4), c8(Art::K));

  EXPECT_EQ(art.ram_tex(true)->image(), art.ram_tex(false)->image().mirrored_x());
  const Image& ram = art.ram_tex()->image();
  EXPECT_EQ(ram.get(21, 9), c8(Art::K));
  EXPECT_EQ(ram.get(10, 13), c8(Art::WOOD_D));
  EXPECT_EQ(ram.get(0, 6), c8(Art::WOOD_D));
  EXPECT_EQ(ram.get(25, 0).a, 0);
}

TEST(ArtSprites, CampaignPanorama) {
  Art art;
  const int n = Campaign::count();
  // The probes rely on six castles: six steps of 64 columns fill the map's width of 384.
  ASSERT_EQ(n, 6);
  // Checks the helper itself at both ends before it is used to aim the probes.
  EXPECT_EQ(peak(0).T, 50);
  EXPECT_EQ(peak(5).T, 30);
  // Every lord beaten: the player's stone and banner everywhere, no marker, fireworks.
  const Image& done = art.map_tex(n, 0)->image();
  for (int i = 0; i < n; ++i) {
    const Peak p = peak(i);
    EXPECT_EQ(done.get(p.c - 3, p.T - 4), c8(art.STONE[0][1])) << i;
    EXPECT_EQ(done.get(p.c + 2, p.T - 15), c8(art.BANNER[0][1])) << i;
    // T - 24 is where frame 0 shows the gold marker when a castle is still to be taken.
    EXPECT_NE(art.map_tex(n, 2)->image().get(p.c, p.T - 24), c8(Art::GOLD)) << i;
  }
  EXPECT_EQ(done.get(80, 16), Color::white().to8());  // burst 0, age 0
  // The burst's centre goes from white to gold and is no longer gold by frame 2.
  EXPECT_EQ(art.map_tex(n, 1)->image().get(80, 16), c8(Art::GOLD));
  EXPECT_NE(art.map_tex(n, 2)->image().get(80, 16), c8(Art::GOLD));

  // Nothing beaten: the first castle is marked and waves; frame 1 lifts the marker, dips the flag.
  const Image& f0 = art.map_tex(0, 0)->image();
  const Image& f1 = art.map_tex(0, 1)->image();
  const Peak p = peak(0);
  EXPECT_EQ(f0.get(p.c, p.T - 24), c8(Art::GOLD));
  // With T = 50 the marker's gold moves up from row 26 to row 25, and row 28 is free of it.
  EXPECT_EQ(f1.get(p.c, p.T - 25), c8(Art::GOLD));
  EXPECT_NE(f1.get(p.c, p.T - 22), c8(Art::GOLD));
  // Entry 1 of the foe's banner is the shade painted on the flag, as with BANNER[0][1] above.
  const Color flag = Color::hex(Campaign::FOES[std::size_t(0)]["banner"][1].get<std::string>());
  // The flag's colour is at T - 16 in frame 0. In frame 1 it has left that row and shows lower
  // down, at T - 13.
  EXPECT_EQ(f0.get(p.c + 2, p.T - 16), c8(flag));
  EXPECT_NE(f1.get(p.c + 2, p.T - 16), c8(flag));
  EXPECT_EQ(f1.get(p.c + 2, p.T - 13), c8(flag));
  EXPECT_EQ(f0.get(80, 16), art.map_tex(0, 3)->image().get(80, 16));  // no fireworks
  // The later lords' flags are dimmed.
  const Color later = Color::hex(Campaign::FOES[std::size_t(3)]["banner"][1].get<std::string>());
  EXPECT_EQ(f0.get(peak(3).c + 2, peak(3).T - 15), c8(Art::darken(later, 0.3f)));

  // A change of the right castle's stone paints it again, with the same stars and trees.
  const TextureRef before = art.map_tex(0, 0);
  const Image copy = before->image();
  art.set_stone(1, {"010203", "040506", "070809", "0a0b0c"});
  const TextureRef after = art.map_tex(0, 0);
  EXPECT_NE(before.get(), after.get());
  // Equal pixels also show that the right castle's stone does not appear in this map. Random
  // details must therefore come out the same on a repaint.
  EXPECT_EQ(after->image(), copy);
  art.set_stone(1, {Art::ENEMY_STONE.begin(), Art::ENEMY_STONE.end()});
}

TEST(ArtSprites, ChartReveal) {
  Art art;
  // Three entries of two values each, on a scale of 10.
  const std::vector<std::vector<int>> h = {{10, 10}, {8, 6}, {5, 0}};
  const Image full = art.hp_chart(h, 10)->image();
  const Image keep = full;
  EXPECT_EQ(Art::chart_reveal_image(full, 1.0f), full);
  // Fractions are clamped: 1.5 reveals as much as 1, and -1 as little as 0.
  EXPECT_EQ(Art::chart_reveal_image(full, 1.5f), full);
  EXPECT_EQ(Art::chart_reveal_image(full, -1.0f), Art::chart_reveal_image(full, 0.0f));
  // The reveal works on a copy, so its source must be unchanged after the calls above.
  EXPECT_EQ(full, keep);
  const Image none = Art::chart_reveal_image(full, 0.0f);
  const Rgba8 bg = rgb(0x1e1630).to8(), dot = rgb(0x3a2e52).to8();
  for (int y = 3; y <= 44; ++y)
    for (int x = 13; x <= 236; ++x) {
      // Blanked ground still carries the dotted grid: rows 5, 17, 30 and 42, with a dot in each
      // third column from 15 to 234.
      const bool grid = (x - 12) % 3 == 0 && x < 235 && (y == 5 || y == 17 || y == 30 || y == 42);
      ASSERT_EQ(none.get(x, y), grid ? dot : bg) << x << "," << y;
    }
  // Columns 0 to 12 lie left of the revealed area and stay as painted even at fraction 0.
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x <= 12; ++x) ASSERT_EQ(none.get(x, y), full.get(x, y)) << x << "," << y;
  // Half way: columns up to 12 + 111 stay.
  const Image half = Art::chart_reveal_image(full, 0.5f);
  // Column 123 is the last one kept and 124 the first one blanked. Row 20 carries no grid dots, so
  // plain background is expected.
  EXPECT_EQ(half.get(123, 20), full.get(123, 20));
  EXPECT_EQ(half.get(124, 20), bg);
  // The chart's own reveal blanks the same way.
  EXPECT_EQ(art.hp_chart(h, 10, 0.0f)->image(), none);
  EXPECT_EQ(art.hp_chart(h, 10, 0.5f)->image(), half);
}

TEST(ArtSprites, OutOfRangeArgumentsPaintSomethingSound) {
  Art art;
  // Steps and frames outside the campaign's range: no castle is marked, nothing is cut short.
  EXPECT_EQ(art.map_tex(-3, 0)->width(), 384);
  EXPECT_EQ(art.map_tex(99, 7)->height(), 80);
  EXPECT_EQ(art.map_tex(99, -5)->height(), 80);
  // Frames other than 0 and 1 read as frame 0 (perch) or 1 (any other non-zero).
  EXPECT_EQ(art.dragon_perch_tex(7)->image(), art.dragon_perch_tex(0)->image());
  EXPECT_EQ(art.dragon_tex(-2)->image(), art.dragon_tex(0)->image());
  // A chart of no pixels, or a NaN fraction, gives a copy and never writes outside it.
  EXPECT_TRUE(Art::chart_reveal_image(Image(), 0.5f).empty());
  const Image full = art.hp_chart({{3, 3}, {2, 1}}, 3)->image();
  // NaN slips through ordinary less-than and greater-than clamps, and converting it to int is
  // undefined. It has to be caught first and is read as 0.
  EXPECT_EQ(Art::chart_reveal_image(full, std::nanf("")), Art::chart_reveal_image(full, 0.0f));
  EXPECT_EQ(art.hp_chart({{3, 3}, {2, 1}}, 3, std::nanf(""))->image(),
            Art::chart_reveal_image(full, 0.0f));
  // Titles at wild scales and words of no letters.
  EXPECT_EQ(art.title_tex("A", 0)->height(), art.title_tex("A", 1)->height());
  EXPECT_LE(art.title_tex("A", 1000)->height(), 11 * 32 + 4);
  // With nothing to draw the logo still has a width of 36, the same for an empty word as for signs
  // that are not letters.
  EXPECT_EQ(art.logo_tex("")->width(), 36);
  EXPECT_EQ(art.logo_tex("~~")->width(), 36);
  EXPECT_EQ(art.vignette_tex(std::nanf(""))->width(), 320);
}
