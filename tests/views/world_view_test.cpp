#include "views/world_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "art/art.h"
#include "audio/sfx.h"
#include "platform/scene_tree.h"
#include "support/battlefield.h"
#include "views/fx.h"
#include "views/layout.h"
#include "views/match_look.h"

using namespace vorlanes;

namespace {

Rgba8 c8(uint32_t hex) { return rgb(hex).to8(); }
int mi(const char* id) { return WorldView::mood_index(id); }

using World = test::Battlefield;

// The sound node as the game provides it to the tree, its 40 ms gate on the sky's clock.
// Nothing runs its voices down in a test, so each thunder started keeps its voice.
struct Thunder {
  AudioMixer mixer;  // outlives the tree, whose sound node plays on it
  Sfx* sfx = nullptr;
  void provide(SceneTree& tree, const WorldView* sky) {
    sfx = tree.root().add<Sfx>(mixer, [sky] { return static_cast<int64_t>(sky->t * 1000); });
    tree.provide(sfx);
  }
  int count() const {
    const AudioStreamPtr thunder = sfx->bank().sounds().at("thunder");
    int n = 0;
    for (int i = 0; i < SfxBank::VOICES; ++i)
      n += sfx->bank().voice(i).is_playing() && sfx->bank().voice(i).stream() == thunder;
    return n;
  }
};

}  // namespace

TEST(WorldImages, SkyProbes) {
  // The top row is the first sky colour; jour's sun core sits on its centre; nuit's moon has
  // its crater pair to the upper left of the centre.
  for (int m = 0; m < WorldView::MOOD_COUNT; ++m) {
    const Image sky = WorldView::_make_sky(m);
    ASSERT_EQ(sky.width(), 640);
    ASSERT_EQ(sky.height(), 360);
    for (int x : {0, 5, 200, 639})
      EXPECT_EQ(sky.get(x, 0), WorldView::MOODS[m].sky[0].to8()) << m << " x " << x;
    // Below the near range's lowest ridge everything is that range's body.
    EXPECT_EQ(sky.get(10, 359), WorldView::MOODS[m].ranges[2][0].to8()) << m;
  }
  const Image jour = WorldView::_make_sky(mi("jour"));
  EXPECT_EQ(jour.get(330, 82), c8(0xfffbe8));
  const Image nuit = WorldView::_make_sky(mi("nuit"));
  EXPECT_EQ(nuit.get(477, 56), c8(0xb8b8cc));
  EXPECT_EQ(nuit.get(478, 56), c8(0xc8c8d8));
}

TEST(WorldImages, GroundProbes) {
  const Image g = WorldView::_make_ground();
  const struct {
    int x, y;
    uint32_t hex;
  } cases[] = {
      {100, 214, 0x8ac85a},  // the grass edge, lit where 7x is a multiple of 5
      {101, 214, 0x6aa84f}, {101, 215, 0x4e8a42},  // (x + y) a multiple of 4 under the edge
      {102, 215, 0x3e7a3a}, {315, 255, 0x69d2e7},  // the river's surface
      {315, 256, 0x3b6fd6}, {301, 252, 0xb07a4a},  // the bridge deck, dark every third plank
      {300, 252, 0x6b3f2a}, {301, 253, 0x6b3f2a}, {301, 248, 0xb07a4a},  // the rail
      {308, 250, 0x6b3f2a},                                              // a railing post
      {57, 243, 0x4a3238},  // the floor of the left cellar
      {55, 230, 0x1a1423},  // its outline
  };
  for (const auto& c : cases) EXPECT_EQ(g.get(c.x, c.y), c8(c.hex)) << c.x << "," << c.y;
  // Transparent above the terrain, except the river, the bridge, the pines and the tufts.
  for (int x = 0; x < 640; x += 7) EXPECT_EQ(g.get(x, 150).a, 0) << x;
  EXPECT_EQ(g.get(100, 200).a, 0);
  EXPECT_EQ(g.get(320, 240).a, 0);
  EXPECT_EQ(WorldView::_cave_rect(0), Rect2(56, 227, 128, 18));
  EXPECT_EQ(WorldView::_cave_rect(1), Rect2(456, 227, 128, 18));
  EXPECT_FLOAT_EQ(WorldView::_river_y(), 255);
}

TEST(WorldImages, MoodsWithoutStarsShareTheirRidges) {
  // The stars draw first from the sky's generator, so only moods with as many stars share
  // their mountains, pines, village and waterfall top.
  auto pines = [](int m) {
    const Image sky = WorldView::_make_sky(m);
    const Rgba8 pine = Art::darken(WorldView::MOODS[m].ranges[2][0], 0.35f).to8();
    std::vector<bool> mask;
    for (int y = 150; y < 230; ++y)
      for (int x = 0; x < 640; ++x) mask.push_back(sky.get(x, y) == pine);
    return mask;
  };
  const auto jour = pines(mi("jour"));
  EXPECT_EQ(jour, pines(mi("brume")));
  EXPECT_EQ(jour, pines(mi("orage")));
  EXPECT_NE(jour, pines(mi("couchant")));
  EXPECT_NE(pines(mi("aube")), pines(mi("nuit")));
  for (const char* m : {"brume", "orage"}) {
    EXPECT_EQ(WorldView::_fall_top[mi(m)], WorldView::_fall_top[mi("jour")]) << m;
    EXPECT_EQ(WorldView::_village_at[mi(m)]->windows, WorldView::_village_at[mi("jour")]->windows)
        << m;
    EXPECT_EQ(WorldView::_village_at[mi(m)]->mill, WorldView::_village_at[mi("jour")]->mill) << m;
  }
  const VillagePoints& v = *WorldView::_village_at[mi("jour")];
  EXPECT_EQ(v.windows.size(), 7u);
  EXPECT_EQ(v.chimneys.size(), 4u);
  EXPECT_EQ(v.mill.x, 343.5f);
}

TEST(WorldImages, CloudShapesAreTheSameInEveryMood) {
  for (int i = 0; i < 3; ++i) {
    const Image a = WorldView::_make_cloud(i, 0);
    EXPECT_EQ(a.width(), 36 + 8 * i);
    EXPECT_EQ(a.height(), 11);
    for (int x = 0; x < a.width(); ++x) EXPECT_EQ(a.get(x, 10).a, 0);  // the bottom row is empty
    for (int m = 1; m < WorldView::MOOD_COUNT; ++m) {
      const Image b = WorldView::_make_cloud(i, m);
      for (int y = 0; y < 11; ++y)
        for (int x = 0; x < a.width(); ++x)
          ASSERT_EQ(a.get(x, y).a, b.get(x, y).a) << i << " " << m;
    }
  }
}

TEST(WorldView, UnknownMoodIsDuskAndPassesItsGlass) {
  MatchLook look;
  look.set_mood("jour");
  look.set_mood("");
  EXPECT_EQ(look.mood, "couchant");
  EXPECT_EQ(look.art.GLASS[0], rgb(0x85375c));
  EXPECT_EQ(look.art.GLASS[1], rgb(0xe8894a));
  EXPECT_EQ(look.art.GLASS[2], rgb(0x6e4a82));
  EXPECT_TRUE(WorldView::_skies[0]);
}

TEST(WorldView, PreparesTheOtherMoodsOnePerFrame) {
  for (auto& s : WorldView::_skies) s.reset();
  for (auto& f : WorldView::_fog) f.reset();
  auto ready = [] {
    int n = 0;
    for (auto& s : WorldView::_skies) n += s ? 1 : 0;
    return n;
  };
  World w("nuit");
  EXPECT_EQ(ready(), 1);  // the current mood at once
  w.tree.frame(1.0 / 60);
  EXPECT_EQ(ready(), 2);
  for (int i = 0; i < 6; ++i) w.tree.frame(1.0 / 60);
  EXPECT_EQ(ready(), 6);
  EXPECT_TRUE(WorldView::_fog[2]);
}

TEST(WorldView, GoldEasesAndLandsExactly) {
  MatchLook look;
  WorldView g;
  g.look = &look;
  g.layer = 1;
  g.goods = {{{30, 0}, {50, 0}}};
  g.snap_goods();
  EXPECT_EQ(look.treasury[1], 50);
  g.goods = {{{30, 0}, {20, 0}}};
  g._shown[0] = 0;
  g.process(0.01);
  EXPECT_NEAR(g._shown[0], 0.9f, 1e-4);  // 90 gold a second at first
  EXPECT_NEAR(g._shown[1], 49.1f, 1e-4);
  for (int i = 0; i < 400; ++i) {
    g.process(1.0 / 60);
    ASSERT_LE(g._shown[0], 30);
    ASSERT_GE(g._shown[1], 20);
  }
  EXPECT_EQ(g._shown[0], 30);
  EXPECT_EQ(g._shown[1], 20);
  EXPECT_EQ(look.treasury[0], 30);
  g.goods[0][0] = -5;  // below zero shows as none
  for (int i = 0; i < 600; ++i) g.process(1.0 / 60);
  EXPECT_EQ(g._shown[0], 0);
}

TEST(WorldView, StormFlashesAndThunderOncePerCycle) {
  Thunder sound;
  SceneTree tree;
  MatchLook* look = tree.root().add<MatchLook>();
  tree.provide(look);
  look->set_mood("orage");
  WorldView* sky = tree.root().add<WorldView>();
  sound.provide(tree, sky);
  const struct {
    double t;
    float lightning;
  } phases[] = {{0.0, 0.35f}, {0.05, 0.35f}, {0.08, 0},    {0.12, 0.35f},
                {0.16, 0},    {3.0, 0},      {7.02, 0.35f}};
  for (const auto& p : phases) {
    sky->t = p.t;
    sky->process(0);
    EXPECT_EQ(look->lightning, p.lightning) << p.t;
  }
  EXPECT_EQ(sound.count(), 0);
  sky->t = 0;
  for (int i = 0; i < 60 * 14; ++i) sky->process(1.0 / 60);  // two cycles
  EXPECT_EQ(sound.count(), 2);
  sky->t = 7.3;
  sky->process(7.0);  // from 0.3 past the next cycle's 0.3: no thunder in that cycle
  EXPECT_EQ(sound.count(), 2);
  tree.provide<Sfx>(nullptr);
  sky->t = 14.39;
  sky->process(0.02);  // without a sound node the storm is silent
  EXPECT_EQ(sound.count(), 2);
  look->set_mood("jour");
  sky->process(1.0 / 60);
  EXPECT_EQ(look->lightning, 0);
}

TEST(WorldView, TwiceTheSpeedIsTwiceTheTimeAndPauseFreezes) {
  for (const char* mood : {"orage", "nuit", "brume", "jour"}) {
    Thunder sound_fast, sound_slow;
    World fast(mood);
    fast.tree.set_time_scale(2);
    Fx* fx_fast = fast.tree.root().add<Fx>();
    (void)fx_fast->shot("arrow", {100, 100}, {400, 120}, 3, 40);
    fx_fast->plant_flag({300, 200}, 1);
    sound_fast.provide(fast.tree, fast.sky);
    for (int i = 0; i < 240; ++i) fast.tree.frame(1.0 / 60);
    const Image a = fast.tree.screen();

    World slow(mood);
    Fx* fx_slow = slow.tree.root().add<Fx>();
    (void)fx_slow->shot("arrow", {100, 100}, {400, 120}, 3, 40);
    fx_slow->plant_flag({300, 200}, 1);
    sound_slow.provide(slow.tree, slow.sky);
    for (int i = 0; i < 480; ++i) slow.tree.frame(1.0 / 60);
    EXPECT_NEAR(fast.sky->t, 8.0, 1e-9);
    EXPECT_NEAR(slow.sky->t, 8.0, 1e-9);
    EXPECT_TRUE(a == slow.tree.screen()) << mood;
    EXPECT_EQ(sound_fast.count(), sound_slow.count()) << mood;
    EXPECT_EQ(sound_slow.count(), std::string_view(mood) == "orage" ? 2 : 0) << mood;

    slow.tree.set_paused(true);
    for (int i = 0; i < 30; ++i) slow.tree.frame(1.0 / 60);
    EXPECT_TRUE(a == slow.tree.screen()) << mood << " paused";
    EXPECT_NEAR(slow.ground->t, 8.0, 1e-9);
    EXPECT_NEAR(fx_slow->t, 8.0, 1e-9);
  }
}

TEST(WorldView, GroundLayerProbes) {
  // The chest shows its heap from 10 gold; the bridge carries the cart on its deck line.
  World w("jour");
  w.ground->goods = {{{10, 0}, {9, 0}}};
  w.ground->snap_goods();
  w.tree.frame(0);
  const Image& s = w.tree.screen();
  EXPECT_EQ(s.get(174, 236), Art::GOLD.to8());                  // side 0's heap
  EXPECT_NE(s.get(464, 236), Art::GOLD.to8());                  // side 1 has 9
  EXPECT_EQ(s.get(172, 237), Art::K.to8());                     // the chest's box
  EXPECT_EQ(s.get(173, 239), rgb(WorldView::C_CHEST_D).to8());  // its band
  // At t = 6 the cart is at x 320, over the river: it rides on the deck line (252), its wheel
  // from 249 to 251 with the hub at (316, 250).
  w.sky->t = w.ground->t = 6;
  w.tree.frame(0);
  EXPECT_EQ(w.tree.screen().get(316, 250), Art::WOOD_D.to8());
  EXPECT_EQ(w.tree.screen().get(315, 251), Art::K.to8());
  EXPECT_EQ(w.tree.screen().get(316, 252), Art::WOOD.to8());
}

TEST(WorldView, SiegeCampByWave) {
  World w("nuit");
  w.look->camp = true;
  auto tent_at = [&](int x) {
    const Image& s = w.tree.screen();
    const int y = static_cast<int>(Layout::terrain_y(static_cast<float>(x))) - 3;
    return s.get(x, y).r > 100;  // a tent's stripe, not the dark night behind
  };
  w.look->camp_wave = 1;
  w.tree.frame(0);
  EXPECT_TRUE(tent_at(352));
  EXPECT_FALSE(tent_at(372));
  w.look->camp_wave = 2;
  w.tree.frame(0);
  EXPECT_TRUE(tent_at(372));
}
