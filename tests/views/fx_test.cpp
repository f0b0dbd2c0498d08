#include "views/fx.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "art/art.h"
#include "platform/scene_tree.h"
#include "platform/task.h"
#include "views/layout.h"
#include "views/match_look.h"

using namespace vorlanes;

namespace {

struct FxFixture : testing::Test {
  SceneTree tree;
  MatchLook* look = nullptr;
  Fx* fx = nullptr;
  void SetUp() override {
    tree.clear_color = Color::transparent();
    look = tree.root().add<MatchLook>();
    tree.provide(look);
    fx = tree.root().add<Fx>();
    fx->rng.seed(5);
  }
  void frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) tree.frame(dt);
  }
  // The rows with a visible pixel in the columns [x0, x1).
  std::pair<int, int> inked_rows(int x0, int x1) {
    int lo = 1000, hi = -1;
    const Image& s = tree.screen();
    for (int y = 0; y < s.height(); ++y)
      for (int x = x0; x < x1; ++x)
        if (s.get(x, y).a) lo = std::min(lo, y), hi = std::max(hi, y);
    return {lo, hi};
  }
  bool blank() {
    const Image& s = tree.screen();
    for (int y = 0; y < s.height(); ++y)
      for (int x = 0; x < s.width(); ++x)
        if (s.get(x, y).a) return false;
    return true;
  }
};

Task<void> await_landing(Fx::Landing l, int* resumed) {
  co_await l;
  ++*resumed;
}

}  // namespace

TEST_F(FxFixture, AwaitedShotResumesWhenItLandsOrIsCleared) {
  int landed = 0;
  tree.spawn(await_landing(fx->shot("boulder", {100, 100}, {300, 100}, 0.5f, 30), &landed));
  frames(29);
  EXPECT_EQ(landed, 0);
  EXPECT_EQ(fx->shots.size(), 1u);
  frames(2);
  EXPECT_EQ(landed, 1);
  frames(1);
  EXPECT_TRUE(fx->shots.empty());  // gone once its caller was told

  int cleared = 0;
  tree.spawn(await_landing(fx->shot("fire", {100, 100}, {300, 100}, 5, 30), &cleared));
  tree.spawn(await_landing(fx->march(0, 3, {400, 214}), &cleared));
  frames(3);
  fx->clear();
  EXPECT_EQ(cleared, 0);  // at the next frame, not inside clear
  EXPECT_EQ(fx->count(), 0u);
  frames(1);
  EXPECT_EQ(cleared, 2);

  // A layer that leaves the scene lets its waiters go too.
  int gone = 0;
  tree.spawn(await_landing(fx->shot("arrow", {0, 0}, {10, 0}, 9, 0), &gone));
  auto owned = tree.root().remove_child(fx);
  frames(1);
  EXPECT_EQ(gone, 1);
}

TEST_F(FxFixture, MarchArrivesAndHoldsSixFigures) {
  int arrived = 0;
  tree.spawn(await_landing(fx->march(1, 9, {250, 214}, false, "chevalier"), &arrived));
  ASSERT_EQ(fx->marches.size(), 1u);
  const Fx::March& m = fx->marches[0];
  EXPECT_EQ(m.n, 6);
  EXPECT_FLOAT_EQ(m.x0, 443);
  EXPECT_FLOAT_EQ(m.x1, 264);
  EXPECT_FLOAT_EQ(m.dur, 1.2f);
  frames(71);
  EXPECT_EQ(arrived, 0);
  frames(2);
  EXPECT_EQ(arrived, 1);
}

TEST_F(FxFixture, FlightPathAndArrivalCounts) {
  const Fx::Shot flat{Fx::ShotKind::Arrow, {0, 100}, {200, 100}, 0, 1, 0, nullptr};
  const Fx::Shot arc{Fx::ShotKind::Arrow, {0, 100}, {200, 140}, 0, 1, 60, nullptr};
  EXPECT_EQ(Fx::flight_point(flat, 0.5f), Vec2(100, 100));
  EXPECT_EQ(Fx::flight_point(arc, 0.5f), Vec2(100, 60));
  EXPECT_EQ(Fx::flight_point(arc, 1), Vec2(200, 140));

  fx->arrive(0, 8, "paysan");
  fx->leave(1, 0, "gueux");
  EXPECT_EQ(fx->arrivals[0].n, 5);
  EXPECT_FLOAT_EQ(fx->arrivals[0].dur, 2);
  EXPECT_EQ(fx->arrivals[1].n, 1);
  EXPECT_FLOAT_EQ(fx->arrivals[1].dur, 1);
  frames(61);
  EXPECT_EQ(fx->arrivals.size(), 1u);
}

TEST_F(FxFixture, ArrivingWalkersStandOnTheTerrain) {
  // Halfway, a lone walker of side 0 is at x 18, where the ground lies at 233 (the base line is
  // 214).
  fx->arrive(0, 1, "paysan");
  frames(30);
  const auto [top, bottom] = inked_rows(8, 30);
  const int foot = static_cast<int>(Layout::terrain_y(18));
  EXPECT_GE(bottom, foot - 1);
  EXPECT_LE(bottom, foot + 2);
  EXPECT_GE(top, foot - 14);
}

TEST_F(FxFixture, DragBrakesButNeverReverses) {
  fx->parts.push_back({{100, 100}, {40, 0}, 100, 100, Color::white(), 0, 2, 1});
  fx->process(1.0);  // 1 − drag × dt would be −1
  EXPECT_EQ(fx->parts[0].vel.x, 0);
  EXPECT_EQ(fx->parts[0].pos.x, 100);
  fx->parts[0].vel = {40, 0};
  fx->process(0.25);
  EXPECT_FLOAT_EQ(fx->parts[0].vel.x, 20);
}

TEST_F(FxFixture, DirectionlessBoltsAndArrowsDrawNothing) {
  fx->bolt({200, 100}, {200, 100});
  EXPECT_TRUE(fx->bolts.empty());
  EXPECT_TRUE(fx->parts.empty());
  (void)fx->shot("arrow", {50, 50}, {50, 50}, 1, 0);
  (void)fx->shot("carreau", {80, 50}, {80, 50}, 1, 0);
  frames(1);
  EXPECT_TRUE(blank());
  fx->clear();
  fx->bolt({200, 100}, {260, 160});
  ASSERT_EQ(fx->bolts.size(), 1u);
  EXPECT_EQ(fx->bolts[0].pts[0], Vec2(200, 100));
  EXPECT_EQ(fx->bolts[0].pts[7], Vec2(260, 160));
  EXPECT_EQ(fx->parts.size(), 10u);
}

TEST_F(FxFixture, FloatingTextsStackAndSnapToWholeScales) {
  for (int i = 0; i < 6; ++i) fx->float_text({300, 200}, "+1", Color::white());
  ASSERT_EQ(fx->texts.size(), 6u);
  const float ys[] = {200, 190, 180, 170, 160, 160};  // four moves at most
  for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(fx->texts[i].pos.y, ys[i]) << i;
  fx->float_text({100, 100}, "quatorze", Color::white(), 14);
  EXPECT_EQ(fx->texts.back().size, 11);  // the font only scales by whole factors
  fx->float_text({500, 100}, "grand", Color::white(), 17);
  EXPECT_EQ(fx->texts.back().size, 22);
}

// The line height comes from the size asked for (10 px at 11, 140/11 px at 14, 20 px at 22),
// not from the whole scale the text is drawn at.
TEST_F(FxFixture, FloatingTextsStackOneLineHeightOfTheirSizeApart) {
  for (const int size : {11, 14, 22}) {
    fx->texts.clear();
    for (int i = 0; i < 6; ++i) fx->float_text({300, 200}, "+1", Color::white(), size);
    ASSERT_EQ(fx->texts.size(), 6u);
    const float L = 10.0f * static_cast<float>(size) / 11.0f;
    for (int i = 0; i < 6; ++i)
      EXPECT_NEAR(fx->texts[i].pos.y, 200 - L * static_cast<float>(std::min(i, 4)), 1e-4)
          << "size " << size << " text " << i;
  }
  // A text of 14 that lies a line of 11 (10 px) above another still moves on: 10 < 140/11.
  fx->texts.clear();
  fx->float_text({100, 100}, "+2", Color::white(), 14);
  fx->float_text({100, 90}, "+3", Color::white(), 14);
  EXPECT_NEAR(fx->texts[1].pos.y, 90 - 140.0f / 11, 1e-4);
}

TEST_F(FxFixture, BigTextPopsForItsFirstMoment) {
  fx->float_text({320, 100}, "Victoire", Art::GOLD, 22);
  frames(1, 0.05);
  const auto [top0, bottom0] = inked_rows(200, 440);
  frames(3, 0.05);  // 0.2 s in
  const auto [top1, bottom1] = inked_rows(200, 440);
  EXPECT_GT(bottom0 - top0, bottom1 - top1 + 5);  // 33 then 22
}

TEST_F(FxFixture, RingRubbleAndDragon) {
  fx->ring({100, 100}, Color::white(), 70, 0.6f, 30);
  const Fx::Ring& r = fx->rings[0];
  const float k = 0.5f, rad = r.r0 + (r.r1 - r.r0) * (1 - (1 - k) * (1 - k));
  EXPECT_GT(rad, 50);

  fx->ruins({300, 200}, rgb(0x9a845e));
  fx->rubble[0].life = 1.5f;  // its last 1.5 s: still full at the start of them
  fx->rings.clear();
  tree.frame(0);
  EXPECT_EQ(tree.screen().get(291, 201).a, 255);

  fx->dragon(1);
  EXPECT_FLOAT_EQ(fx->dragon_pos().x, 470);
  frames(1);
  EXPECT_TRUE(look->dragon_out);
  frames(60 * 4);
  EXPECT_FALSE(fx->dragon_flying());
  EXPECT_FALSE(look->dragon_out);
  EXPECT_EQ(fx->dragon_pos(), Vec2(0, 0));
  fx->dragon(0);
  fx->drag->x = 679;
  fx->process(1.0 / 170);
  EXPECT_TRUE(fx->dragon_flying());
  fx->process(1.0 / 170);
  EXPECT_FALSE(fx->dragon_flying());
  fx->dragon(1);
  fx->process(0.01);
  fx->clear();
  EXPECT_FALSE(look->dragon_out);
}

// Side 1's dragon keeps its perch empty through the frame in which it leaves the screen; the
// perch shows it again from the next frame on. Side 0's dragon never empties that perch.
TEST_F(FxFixture, DragonIsOutUntilTheFrameAfterItLeaves) {
  const struct {
    int side;
    float x;     // where it flies at the start of the step
    bool flies;  // after one step of 1/170 s (one pixel)
    bool out;    // the perch's flag during that frame
  } cases[] = {
      {1, 470, true, true},  {1, -38.5f, true, true},   {1, -39.5f, false, true},
      {0, 170, true, false}, {0, 679.5f, false, false},
  };
  for (const auto& c : cases) {
    fx->clear();
    fx->dragon(c.side);
    fx->drag->x = c.x;
    fx->process(1.0 / 170);
    EXPECT_EQ(fx->dragon_flying(), c.flies) << "side " << c.side << " at " << c.x;
    EXPECT_EQ(look->dragon_out, c.out) << "side " << c.side << " at " << c.x;
    if (!c.flies) {
      fx->process(1.0 / 60);
      EXPECT_FALSE(look->dragon_out) << "side " << c.side << " the frame after it left";
    }
  }
  fx->clear();
}
