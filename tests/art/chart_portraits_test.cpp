#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "art/art.h"

using namespace vorlanes;

namespace {

Rgba8 c8(const Color& c) { return c.to8(); }

std::vector<Pt> differences(const Image& a, const Image& b) {
  std::vector<Pt> out;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.get(x, y) != b.get(x, y)) out.push_back({x, y});
  return out;
}

const char* const KINDS[] = {"paysan", "moine", "mage", "soldat", "alchimiste", "roi", "inconnu"};

}  // namespace

TEST(ArtChart, FrameGridAndNoCache) {
  Art art;
  const std::vector<std::vector<int>> h = {{10, 10}, {10, 0}};
  const TextureRef a = art.hp_chart(h, 10), b = art.hp_chart(h, 10);
  EXPECT_NE(a.get(), b.get());
  EXPECT_EQ(a->image(), b->image());
  const Image& img = a->image();
  ASSERT_EQ(img.width(), 240);
  ASSERT_EQ(img.height(), 48);
  EXPECT_EQ(img.get(100, 0), c8(Art::K));
  EXPECT_EQ(img.get(100, 1), c8(Art::GOLD));
  EXPECT_EQ(img.get(100, 46), c8(art.col('Y')));
  EXPECT_EQ(img.get(1, 20), c8(art.col('Y')));
  EXPECT_EQ(img.get(100, 2), c8(Art::K));
  EXPECT_EQ(img.get(237, 20), c8(Art::K));
  EXPECT_EQ(img.get(123, 30), rgb(0x3a2e52).to8());  // a grid dot outside the shading
  // Two samples: the points lie at x 12 and 235; side 0 stays at the top, side 1 lies over it.
  EXPECT_EQ(img.get(12, 5), c8(art.BANNER[1][0]));
  EXPECT_EQ(img.get(235, 5), c8(art.BANNER[0][0]));
  EXPECT_EQ(img.get(235, 42), c8(art.BANNER[1][0]));  // side 1 falls to 0 ...
  EXPECT_EQ(img.get(233, 39), Color::white().to8());  // ... and gets the white cross
  EXPECT_EQ(img.get(233, 2), c8(Art::K));             // side 0 at 10 gets none
  // Both start at the same value: side 1's crown sits 5 pixels below side 0's.
  EXPECT_EQ(img.get(5, 3), c8(art.BANNER[0][0]));
  EXPECT_EQ(img.get(5, 5), c8(art.BANNER[0][0]));
  EXPECT_EQ(img.get(4, 3), rgb(0x1e1630).to8());
  EXPECT_EQ(img.get(5, 8), c8(art.BANNER[1][0]));
  EXPECT_EQ(img.get(5, 10), c8(art.BANNER[1][0]));

  // Fewer than two samples: frame and grid only.
  const Image empty = art.hp_chart({}, 10)->image();
  EXPECT_EQ(art.hp_chart({{5, 5}}, 10)->image(), empty);
  EXPECT_EQ(empty.get(12, 6), rgb(0x1e1630).to8());
}

TEST(ArtChart, TopIsTheGreatestValueOfAnyTurn) {
  Art art;
  // The thrones start at 20 but side 0 heals to 30: its last point reaches the top, its first
  // stands a third of the way down, instead of both being clamped to the top row.
  const Image img = art.hp_chart({{20, 12}, {30, 10}}, 20)->image();
  EXPECT_EQ(img.get(12, 17), c8(art.BANNER[0][0]));
  EXPECT_EQ(img.get(235, 5), c8(art.BANNER[0][0]));
  EXPECT_NE(img.get(12, 5), c8(art.BANNER[0][0]));
  // A top below every value, or none at all, still plots; values below 0 sit on the bottom.
  const Image low = art.hp_chart({{5, -3}, {5, 4}}, 0)->image();
  EXPECT_EQ(low.get(12, 5), c8(art.BANNER[0][0]));
  EXPECT_EQ(low.get(12, 42), c8(art.BANNER[1][0]));
  // Short samples read as 0; extra entries are ignored.
  const Image ragged = art.hp_chart({{4}, {4, 4, 99}}, 4)->image();
  EXPECT_EQ(ragged.get(12, 42), c8(art.BANNER[1][0]));
  EXPECT_EQ(ragged.get(235, 5), c8(art.BANNER[1][0]));
}

TEST(ArtPortraits, BaseFaceFrameAndVariants) {
  Art art;
  Image e(30, 30);
  Art::_ellipse(e, 13, 13, 5.5f, 6.5f, Art::K);
  int top = 99, bottom = -1, left = 99, right = -1;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x)
      if (e.get(x, y).a) {
        top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x),
        right = std::max(right, x);
      }
  EXPECT_EQ(top, 7);
  EXPECT_EQ(bottom, 18);
  EXPECT_EQ(left, 8);
  EXPECT_EQ(right, 17);

  for (const char* kind : KINDS) {
    const Image& plain = art.portrait_tex(kind)->image();
    ASSERT_EQ(plain.width(), Art::PORTRAIT_W) << kind;
    ASSERT_EQ(plain.height(), Art::PORTRAIT_H) << kind;
    EXPECT_EQ(plain.get(1, 1), c8(Art::GOLD)) << kind;
    EXPECT_EQ(plain.get(1, 28), c8(Art::GOLD)) << kind;
    EXPECT_EQ(plain.get(24, 1), c8(art.col('Y'))) << kind;
    EXPECT_EQ(plain.get(24, 28), c8(art.col('Y'))) << kind;
    EXPECT_EQ(plain.get(12, 0), c8(Art::K)) << kind;
    EXPECT_EQ(plain.get(25, 12), c8(Art::K)) << kind;
    for (Pt p : differences(plain, art.portrait_blink_tex(kind)->image()))
      EXPECT_TRUE(p.y == 13 && (p.x == 10 || p.x == 11 || p.x == 14 || p.x == 15))
          << kind << " " << p.x << "," << p.y;
    const auto talk = differences(plain, art.portrait_talk_tex(kind)->image());
    EXPECT_FALSE(talk.empty()) << kind;
    for (Pt p : talk)
      EXPECT_TRUE(p.x >= 12 && p.x <= 14 && p.y >= 17 && p.y <= 18)
          << kind << " " << p.x << "," << p.y;
  }
  // The blink covers the soldier's patched eye too, in the nose guard's end darkened.
  const Image& soldier = art.portrait_tex("soldat")->image();
  const Image& shut = art.portrait_blink_tex("soldat")->image();
  const Rgba8 lid = c8(Art::darken(Art::darken(soldier.get_color(12, 13), 0.15f), 0.35f));
  for (int x : {10, 11, 14, 15}) EXPECT_EQ(shut.get(x, 13), lid) << x;
  EXPECT_NE(soldier.get(14, 13), lid);
  EXPECT_EQ(art.portrait_talk_tex("roi")->image().get(13, 18), rgb(0xa8433f).to8());
  EXPECT_EQ(art.portrait_talk_tex("roi")->image().get(12, 18), rgb(0x3a1418).to8());
  // Bare face for an unknown kind: the base mouth and the banner-coloured clothes.
  const Image& bare = art.portrait_tex("inconnu")->image();
  EXPECT_EQ(bare.get(13, 17), rgb(0xa8433f).to8());
  EXPECT_EQ(bare.get(9, 22), c8(art.BANNER[1][1]));
  EXPECT_EQ(bare.get(7, 21), c8(Art::darken(art.BANNER[1][2], 0.2f)));
}

TEST(ArtPortraits, PaintedInTheRightBanner) {
  Art art;
  // The dithered background at (3, 21), beside the shoulders.
  auto background = [](const Shades3& b) {
    return c8(Art::bayer(3, 21) > 0.7f ? Art::mix(b[2], b[1], 0.35f) : b[2]);
  };
  const TextureRef before = art.portrait_tex("paysan");
  EXPECT_EQ(before->image().get(3, 21), background(art.BANNER[1]));
  art.set_banner(1, {"112233", "445566", "778899"});
  const TextureRef after = art.portrait_tex("paysan");
  EXPECT_NE(before.get(), after.get());
  EXPECT_EQ(after->image().get(3, 21), background(art.BANNER[1]));
  EXPECT_NE(after->image().get(3, 21), before->image().get(3, 21));
  art.set_banner(1, {Art::ENEMY_BANNER.begin(), Art::ENEMY_BANNER.end()});
}
