/*
 * Paints a TriangleView into an off-screen image and compares chosen pixels and ring textures with
 * expected colours, beside plain checks of the counter table, the hot kind, the flash timer and
 * the chip names. The tests set the view's fields directly, and render() then paints whatever
 * state they leave. Tests that render also give the view a MatchLook, whose art supplies the ring
 * and plate textures used for comparison.
 */
#include "views/triangle_view.h"

#include <gtest/gtest.h>

#include <cmath>

#include "art/art.h"
#include "platform/utf8.h"
#include "views/card_view.h"
#include "views/match_look.h"

using namespace vorlanes;

namespace {

Image render(TriangleView& v) {
  Image img(248, 60);
  DrawTarget t(img);
  v.paint(t);
  return img;
}

TEST(Triangle, CounterIsTheKindThatBeats) {
  EXPECT_EQ(TriangleView::counter(Kind::attack), Kind::protect);
  EXPECT_EQ(TriangleView::counter(Kind::build), Kind::attack);
  EXPECT_EQ(TriangleView::counter(Kind::protect), Kind::build);
  EXPECT_EQ(TriangleView::counter(std::nullopt), std::nullopt);
  EXPECT_EQ(TriangleView::chip_rect(0), Rect2(4, 24, 80, 14));
  // The chips mirror each other across the 248 px view: 4 px of margin on the left, and 164 + 80 =
  // 244 leaves 4 on the right.
  EXPECT_EQ(TriangleView::chip_rect(1), Rect2(164, 24, 80, 14));
}

TEST(Triangle, HotKindOnlyOnTheLocalTurnAfterAnOpponentsCard) {
  TriangleView v;
  v.last[1] = Kind::attack;
  EXPECT_EQ(v.hot(), std::nullopt) << "not my turn";
  v.my_turn = true;
  EXPECT_EQ(v.hot(), Kind::protect);
  v.last[1] = std::nullopt;
  EXPECT_EQ(v.hot(), std::nullopt) << "the opponent passed or has not played";
  // The opponent's slot follows me: with me = 1 it is last[0], so protect there makes build hot.
  v.me = 1;
  v.last[0] = Kind::protect;
  EXPECT_EQ(v.hot(), Kind::build);
}

TEST(Triangle, GoldArrowRingAndBonusMarkTheHotKind) {
  MatchLook look;
  TriangleView v;
  v.look = &look;
  v.last[1] = Kind::attack;
  // The protect-to-attack shaft starts at nearest((124, 10) + 8u) = (120, 17).
  const Rgba8 dim = render(v).get(120, 17);
  EXPECT_NE(dim, Art::GOLD.to8());
  // Without this the inequality above would also pass on a pixel nothing had painted.
  EXPECT_GT(dim.a, 0);
  v.my_turn = true;
  v.t = 0.1;  // floor(3t) even: the gold ring shows
  Image img = render(v);
  EXPECT_EQ(img.get(120, 17), Art::GOLD.to8());
  EXPECT_EQ(img.get(113, 29), Art::GOLD.to8()) << "the chevron at the shaft's midpoint";
  // (139, 34) lies close to the line from build's centre (146, 48) to protect's (124, 10), so that
  // side of the triangle must not turn gold.
  EXPECT_NE(img.get(146 - 7, 48 - 14), Art::GOLD.to8());
  // The gold ring, centred on protect (top-left at nearest(124 - 10.5, 10 - 10.5) = (114, -1)).
  const Image& ring = look.art.tri_ring_tex(-1)->image();
  int same = 0, opaque = 0;
  // The ring's top is at y = -1, so its row 0 falls outside the image and row y lands on image row
  // y - 1.
  for (int y = 1; y < 21; ++y)
    for (int x = 0; x < 21; ++x)
      if (ring.get(x, y).a == 255) ++opaque, same += img.get(114 + x, y - 1) == ring.get(x, y);
  // Guards the next check, which would hold trivially if no opaque pixel had been compared.
  EXPECT_GT(opaque, 10);
  EXPECT_EQ(same, opaque);
  // "+2" beside protect at its right: gold ink somewhere around (146, 10), none on the left.
  auto gold_near = [&](int cx, int cy) {
    for (int y = cy - 5; y <= cy + 5; ++y)
      for (int x = cx - 6; x <= cx + 6; ++x)
        if (img.get(x, y) == Art::GOLD.to8()) return true;
    return false;
  };
  EXPECT_TRUE(gold_near(146, 10));
  EXPECT_FALSE(gold_near(102, 10));
  // floor(3 * 0.4) = 1 is odd, so the gold ring is hidden.
  v.t = 0.4;  // the ring's off third
  img = render(v);
  EXPECT_NE(img.get(114 + 10, 0), ring.get(10, 1));
  EXPECT_TRUE(gold_near(146, 10)) << "the bonus always shows";
}

TEST(Triangle, BothRingsOnOneTokenSideOneOnTop) {
  MatchLook look;
  TriangleView v;
  v.look = &look;
  v.last[0] = v.last[1] = Kind::build;
  const Image img = render(v);
  // Comparing with side 1's texture alone fixes the drawing order: where the two rings overlap,
  // side 1's must be painted last.
  const Image& r1 = look.art.tri_ring_tex(1)->image();
  // Build's ring: top-left nearest(146 - 10.5, 48 - 10.5) = (136, 38) (halves away from zero).
  int checked = 0;
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 21; ++x)
      if (r1.get(x, y).a == 255) {
        ++checked;
        EXPECT_EQ(img.get(136 + x, 38 + y), r1.get(x, y));
      }
  EXPECT_GT(checked, 10);
}

TEST(Triangle, FlashGrowsFadesAndRestarts) {
  MatchLook look;
  TriangleView v;
  v.look = &look;
  v.flash(1, Kind::attack);
  EXPECT_FLOAT_EQ(v.flash_left(), 0.9f);
  // Smallest square: 16 px from (94, 40).
  Image img = render(v);
  EXPECT_EQ(img.get(94, 40), Art::GOLD.to8());
  EXPECT_EQ(img.get(109, 55), Art::GOLD.to8());
  // The square is centred on (102, 48). It starts at 102 - 8 = 94; here 102 - 17 = 85 and 48 - 17
  // = 31 give the corner read below.
  v.process(0.45);  // half way: r = 17, alpha 0.5
  img = render(v);
  EXPECT_EQ(img.get(85, 31).a, Art::GOLD.with_alpha(0.5f).to8().a);
  v.flash(0, Kind::attack);
  EXPECT_FLOAT_EQ(v.flash_left(), 0.9f);
  // Stepping 2 s past a 0.9 s flash must stop at exactly 0, not go negative.
  v.process(2);
  EXPECT_EQ(v.flash_left(), 0);
}

TEST(Triangle, ChipsShowADashOrTheLastCard) {
  MatchLook look;
  TriangleView v;
  v.look = &look;
  Image img = render(v);
  const Rgba8 fill = Color(0.06f, 0.04f, 0.1f, 0.5f).to8();
  EXPECT_EQ(img.get(40, 30), fill);
  // The border is translucent, so its expected colour is blended over the fill.
  EXPECT_EQ(img.get(4, 24), blend_over(fill, Color(1, 1, 1, 0.25f).to8()));
  v.last_cards[1] = CardId::boule_feu;
  img = render(v);
  EXPECT_EQ(img.get(164, 37), Art::K.to8());
  EXPECT_EQ(img.get(165 + 77, 30), CardView::main_col(Kind::attack).to8());
  EXPECT_EQ(img.get(240, 35), CardView::dark_col(Kind::attack).to8());
  EXPECT_EQ(img.get(240, 26), Art::lighten(CardView::dark_col(Kind::attack), 0.3f).to8());
  const Image& plate = look.art.cost_plate_tex(CardDB::card(CardId::boule_feu).cost)->image();
  EXPECT_EQ(img.get(165 + 5, 25 + 5), plate.get(5, 5));
}

TEST(Triangle, ChipNamesFitAndEndInOneFullStop) {
  for (int i = 0; i < CARD_COUNT; ++i) {
    const CardId id = static_cast<CardId>(i);
    const std::string name = TriangleView::chip_name(id);
    const std::string full(CardDB::card(id).name), title(CardDB::face_title(id));
    if (Art::text_width(full) <= 66) {
      EXPECT_EQ(name, full);
    } else if (Art::text_width(title) <= 66) {
      EXPECT_EQ(name, title);
    } else {
      EXPECT_LE(Art::text_width(name), 66) << name;
      EXPECT_TRUE(name.ends_with(".") && !name.ends_with("..")) << name;
      // Without its full stop, a shortened name must be a prefix of the title.
      EXPECT_EQ(title.substr(0, name.size() - 1), name.substr(0, name.size() - 1)) << name;
    }
  }
}

}  // namespace
