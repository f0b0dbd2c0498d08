/*
 * Checks how a HUD line turns keyed texts into flashes, blinks, widths and pixels. set_items
 * compares a keyed text with the last one seen under its key and fills flash, process runs the
 * flash and blink clocks, and text_color combines both into the colour to draw. The first three
 * tests use a line outside any tree; the last paints one in a small scene and reads the screen
 * back.
 */
#include "views/hud_line.h"

#include <gtest/gtest.h>

#include "art/art.h"
#include "platform/scene_tree.h"
#include "views/match_look.h"

using namespace vorlanes;

namespace {

const Color GOLD = Art::GOLD, GREY = rgb(0x9a93a8);

std::vector<HudItem> gold_line(const std::string& gold, const Color& c = GOLD) {
  return {{"or", gold, c}, {"trone", "30", GREY}, {"", "Tour 3", GREY}};
}

// The first pixel of a text's colour in the line's row, scanning from x0 (a glyph's pixel).
bool has_pixel(const Image& img, int x0, int x1, int y0, const Color& c) {
  const Rgba8 want = c.to8();
  for (int y = y0; y < y0 + 11; ++y)
    for (int x = x0; x < x1; ++x)
      if (img.get(x, y) == want) return true;
  return false;
}

}  // namespace

TEST(HudLine, OnlyAChangedTextUnderAKeyFlashes) {
  HudLine line;
  line.set_items(gold_line("11"));
  EXPECT_TRUE(line.flash.empty());  // nothing was given before: the first refresh flashes nothing
  line.set_items(gold_line("11", rgb(0xff0000)));
  EXPECT_TRUE(line.flash.empty());  // a new colour alone does not flash
  line.set_items({{"or", "12", GOLD}, {"trone", "30", GREY}, {"", "Tour 4", GREY}});
  ASSERT_EQ(line.flash.size(), 1u);  // the keyless item never flashes
  EXPECT_FLOAT_EQ(line.flash.at("or"), 0.6f);
  EXPECT_EQ(line.text_color(line.items()[0]), Color::white());
  EXPECT_EQ(line.text_color(line.items()[1]), GREY);

  // Half of the 0.6 s flash has run, so the colour lies midway between white and the item's own.
  // The second 0.3 uses up the rest and the entry is erased.
  line.process(0.3);
  const Color half = line.text_color(line.items()[0]);
  EXPECT_NEAR(half.b, GOLD.b + (1 - GOLD.b) * 0.5f, 1e-4);
  line.process(0.3);
  EXPECT_TRUE(line.flash.empty());
  EXPECT_EQ(line.text_color(line.items()[0]), GOLD);

  // A match start empties the memory: the next refresh flashes nothing, whatever changed.
  line._last.clear();
  line.set_items(gold_line("40"));
  EXPECT_TRUE(line.flash.empty());
}

TEST(HudLine, WidthsAndIconPositions) {
  HudLine line;
  // With no items the width is 0: the 6 taken off after the last item must not make it −6.
  EXPECT_EQ(line.size(), Vec2(0, 11));
  line.set_items({});
  EXPECT_EQ(line.size(), Vec2(0, 11));
  EXPECT_EQ(line.minimum_size(), Vec2(0, 11));
  line.set_items({{"or", "", GOLD}});
  EXPECT_EQ(line.size(), Vec2(7, 11));  // 11 + 2 − 6

  line.set_items({{"or", "12", GOLD}, {"", "", GREY}, {"cases", "9/20", GREY}});
  const float w12 = Art::text_width("12"), w920 = Art::text_width("9/20");
  ASSERT_GT(w12, 0);
  // An icon takes 11, a text its width plus 6, an empty text 2 instead, and 6 comes off the end.
  // The middle item, with neither key nor text, thus adds just 2.
  EXPECT_FLOAT_EQ(line.size().x, 11 + (w12 + 6) + 2 + 11 + (w920 + 6) - 6);
  EXPECT_EQ(line.minimum_size(), line.size());
  EXPECT_EQ(line.icon_pos("or"), Vec2(4.5f, 5));
  EXPECT_EQ(line.icon_pos("cases"), Vec2(11 + w12 + 6 + 2 + 4.5f, 5));
  EXPECT_EQ(line.icon_pos("trone"), Vec2(0, 0));  // not shown: absent
}

TEST(HudLine, BlinkingAlternatesEveryQuarterSecondAndStopsAtOnce) {
  HudLine line;
  const Color red = rgb(0xff8a7a);
  line.set_items({{"menace", "-6", red}, {"or", "9", GOLD}});
  line.blink.insert("menace");
  const HudItem& threat = line.items()[0];
  EXPECT_EQ(line.text_color(threat), Color::white());  // floor(4 × 0) is even
  // _bt becomes 0.26: floor(1.04) is 1, odd, so the item's own colour shows. At 0.51, floor(2.04)
  // is 2 and white returns.
  line.process(0.26);
  EXPECT_EQ(line.text_color(threat), red);
  line.process(0.25);
  EXPECT_EQ(line.text_color(threat), Color::white());
  EXPECT_EQ(line.text_color(line.items()[1]), GOLD);  // only the keys in the set blink

  // Blinking also shows through a flash.
  line.set_items({{"menace", "-8", red}, {"or", "9", GOLD}});
  line.process(0.25);  // _bt 0.76: the red phase, and the flash half gone
  // 0.35 of the flash's 0.6 s is left, so white is still mixed into the red. The item is read
  // afresh because set_items may have replaced what threat refers to.
  const Color c = line.text_color(line.items()[0]);
  EXPECT_NE(c, red);
  EXPECT_NE(c, Color::white());

  line.blink.clear();
  const double bt = line._bt;
  // Long enough to end the 0.35 s of flash still left, so the last check sees the plain red.
  line.process(1.0);
  EXPECT_EQ(line._bt, bt);  // the clock stands, not reset
  EXPECT_EQ(line.text_color(line.items()[0]), red);
}

TEST(HudLine, PaintsIconsAtRowOneAndFlashedTextsInWhite) {
  SceneTree tree(120, 20);
  tree.clear_color = rgb(0x203040);
  MatchLook* look = tree.root().add<MatchLook>();
  tree.provide(look);
  auto* line = tree.root().add<HudLine>();
  line->position = {5, 4};
  line->set_items({{"or", "11", GOLD}, {"trone", "30", GREY}});
  tree.frame(0);
  const Image& icon = look->art.hud_icon_tex("or")->image();
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x)
      if (icon.get(x, y).a == 255) {
        EXPECT_EQ(tree.screen().get(5 + x, 4 + 1 + y), icon.get(x, y)) << x << "," << y;
      }
  const int text_x0 = 5 + 11, text_x1 = text_x0 + static_cast<int>(Art::text_width("11"));
  EXPECT_TRUE(has_pixel(tree.screen(), text_x0, text_x1, 4, GOLD));
  const Color shadow =
      Color::from8(blend_over(tree.clear_color.to8(), Art::K.with_alpha(0.9f).to8()));
  EXPECT_TRUE(has_pixel(tree.screen(), text_x0 + 1, text_x1 + 1, 4, shadow));

  line->set_items({{"or", "12", GOLD}, {"trone", "30", GREY}});
  // A zero-length frame repaints without running the flash down, so the text is still pure white.
  tree.frame(0);
  EXPECT_TRUE(has_pixel(tree.screen(), text_x0, text_x1, 4, Color::white()));
  EXPECT_FALSE(has_pixel(tree.screen(), text_x0, text_x1, 4, GOLD));
  for (int i = 0; i < 40; ++i) tree.frame(1.0 / 60);  // 0.67 s
  EXPECT_TRUE(has_pixel(tree.screen(), text_x0, text_x1, 4, GOLD));
  EXPECT_FALSE(has_pixel(tree.screen(), text_x0, text_x1, 4, Color::white()));
}
