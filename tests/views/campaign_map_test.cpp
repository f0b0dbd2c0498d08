#include "views/campaign_map.h"

#include <gtest/gtest.h>

#include <cmath>

#include "art/art.h"
#include "audio/sfx.h"
#include "campaign/campaign_state.h"
#include "platform/audio_backend.h"
#include "platform/headless_host.h"
#include "views/match_look.h"

using namespace vorlanes;

namespace {

const CampaignMap::Place& place(std::string_view id) {
  for (const auto& p : CampaignMap::places())
    if (p.id == id) return p;
  throw std::runtime_error("no place");
}

// The map alone on a screen of its size, at the origin.
struct Painted {
  SceneTree tree{512, 184};
  MatchLook* look;
  CampaignMap* map;
  Painted() {
    look = tree.root().add<MatchLook>();
    tree.provide(look);
    map = tree.root().add<CampaignMap>();
  }
  const Image& paint() {
    tree.frame(0);
    return tree.screen();
  }
};

// The road's i-th dot between two places, as the map lays them out.
Vec2 road_dot(std::string_view a, std::string_view b, int i) {
  const Vec2 A = place(a).pos, B = place(b).pos;
  const int n = static_cast<int>((B - A).length() / 3);
  const Vec2 p = A + (B - A) * (static_cast<float>(i) / static_cast<float>(n));
  return {std::floor(p.x), std::floor(p.y)};
}

Rgba8 px(const Image& img, Vec2 p) { return img.get(static_cast<int>(p.x), static_cast<int>(p.y)); }

void win_next(CampaignState& c) {
  c.start(c.next_main());
  c.win();
}

}  // namespace

TEST(CampaignMap, PicksThePlaceStrictlyWithinElevenPixelsOfItsHitPoint) {
  CampaignMap map;
  EXPECT_EQ(map.size(), Vec2(512, 184));
  const Vec2 hit = place("vorlane").pos - Vec2(0, 3);
  EXPECT_EQ(map._loc_at(hit), "vorlane");
  EXPECT_EQ(map._loc_at(hit + Vec2(11, 0)), "");
  EXPECT_EQ(map._loc_at(hit + Vec2(10.9f, 0)), "vorlane");
  EXPECT_EQ(map._loc_at(hit + Vec2(0, -11)), "");
  EXPECT_EQ(map._loc_at(place("nid").pos), "nid");  // 3 px below its hit point
  EXPECT_EQ(map._loc_at({256, 20}), "");
}

TEST(CampaignMap, ALeftPressOnAPlaceEmitsPickedAndHoverTicksOncePerPlace) {
  AudioMixer mixer;
  AudioSilentBackend out{mixer};
  int64_t now = 1000;
  HeadlessHost host;
  auto* sfx = host.tree().root().add<Sfx>(mixer, [&] { return now; });  // makes the sounds
  host.tree().provide(sfx);
  auto ticks = [&] {
    int n = 0;
    for (int i = 0; i < SfxBank::VOICES; ++i) n += sfx->bank().voice(i).is_playing();
    return n;
  };

  auto* map = host.tree().root().add<CampaignMap>();
  map->position = {64, 100};
  std::vector<std::string> picks;
  map->picked.connect([&](const std::string& loc) { picks.push_back(loc); });
  host.step();

  auto screen = [&](std::string_view id) { return map->position + place(id).pos - Vec2(0, 3); };
  host.feed(InputEvent::mouse_motion(screen("combes")));
  host.step();
  EXPECT_EQ(map->hovered, "combes");
  EXPECT_EQ(ticks(), 1);
  now += 100;
  host.feed(InputEvent::mouse_motion(screen("combes") + Vec2(2, 1)));  // still on it
  host.step();
  EXPECT_EQ(ticks(), 1);
  host.feed(InputEvent::mouse_motion(map->position + Vec2(60, 60)));  // off into the open
  host.step();
  EXPECT_EQ(map->hovered, "");
  EXPECT_EQ(ticks(), 1);
  now += 100;
  host.feed(InputEvent::mouse_motion(screen("tour")));
  host.step();
  EXPECT_EQ(map->hovered, "tour");
  EXPECT_EQ(ticks(), 2);

  host.click(screen("pont"));
  host.click(screen("nid") + Vec2(5, 5), true);  // a touch is a press of the primary button
  host.click(map->position + Vec2(60, 60));      // nothing there
  host.feed(InputEvent::mouse_button(MouseButton::Right, true, screen("marais")));
  host.feed(InputEvent::mouse_button(MouseButton::Right, false, screen("marais")));
  host.step();
  EXPECT_EQ(picks, (std::vector<std::string>{"pont", "nid"}));

  // Leaving the map takes the name label with the pointer.
  host.feed(InputEvent::mouse_motion(screen("tour")));
  host.step();
  host.feed(InputEvent::mouse_motion({630, 350}));
  host.step();
  EXPECT_EQ(map->hovered, "");
}

TEST(CampaignMap, QuestMarksRingsAndRoadsWithoutACampaign) {
  Painted p;
  const Image& img = p.paint();
  const Image ground = CampaignMap::_ground_image();
  // Marks: gold over a main quest, pale blue over a challenge, bobbing with sin(5t + x).
  const Vec2 combes = place("combes").pos, tour = place("tour").pos;
  const float bob_c = std::round(std::sin(combes.x)), bob_t = std::round(std::sin(tour.x));
  EXPECT_EQ(px(img, {combes.x + 6, combes.y - 13 - 3 + bob_c}), Art::GOLD.to8());
  EXPECT_EQ(px(img, {combes.x + 6, combes.y - 13 - 3 + bob_c + 5}), Art::GOLD.to8());  // the dot
  EXPECT_EQ(px(img, {combes.x + 6, combes.y - 13 - 3 + bob_c + 4}), Art::K.to8());     // the gap
  EXPECT_EQ(px(img, {tour.x + 6, tour.y - 16 + bob_t}), rgb(0xa8c8f8).to8());
  // The pulse ring's rightmost dot at t = 0 (radius 9.5): on every place but the hub and the
  // market.
  for (std::string_view id : {"combes", "vorlane", "marche"}) {
    const Vec2 c = place(id).pos + Vec2(9.5f, 1);
    const Rgba8 under = px(ground, c);
    const Rgba8 want = id == "combes" ? blend_over(under, Art::GOLD.with_alpha(0.7f).to8()) : under;
    EXPECT_EQ(px(img, c), want) << id;
  }
  // Every road open: its second dot in the road colour.
  EXPECT_EQ(px(img, road_dot("combes", "col", 10)), rgb(0xe0c080).to8());
  EXPECT_EQ(px(img, {0, 0}), Art::K.to8());  // the frame
  EXPECT_EQ(px(img, {511, 183}), Art::K.to8());
}

TEST(CampaignMap, StatesOfAnUnfoldingCampaign) {
  CampaignState c = CampaignState::create(5);
  Painted p;
  p.map->campaign = &c;
  const Image& fresh = p.paint();
  // The second place is locked behind the first: a sparse grey road, its icon a silhouette.
  const Rgba8 closed = rgb(0x4a5a44).to8();
  EXPECT_EQ(px(fresh, road_dot("combes", "col", 10)), closed);
  EXPECT_NE(px(fresh, road_dot("combes", "col", 11)), closed);
  EXPECT_EQ(px(fresh, road_dot("vorlane", "combes", 10)), rgb(0xe0c080).to8());
  const Vec2 col = place("col").pos;
  const Image locked = CampaignMap::_icon_image(p.look->art, "foret", true);
  for (int y = 0; y < 17; ++y)
    for (int x = 0; x < 17; ++x)
      if (locked.get(x, y).a) {
        EXPECT_EQ(fresh.get(static_cast<int>(col.x) - 8 + x, static_cast<int>(col.y) - 13 + y),
                  locked.get(x, y));
      }

  // The first quest won: its place flies a small flag and the road onward opens.
  win_next(c);
  ASSERT_EQ(c.location_state("combes"), "done");
  const Image& won = p.paint();
  const Vec2 combes = place("combes").pos;
  const float flag_y = combes.y - 13 - 1;
  EXPECT_EQ(px(won, {combes.x + 5, flag_y}), Art::WOOD_D.to8());
  EXPECT_EQ(px(won, {combes.x + 5, flag_y + 4}), Art::WOOD_D.to8());
  EXPECT_EQ(px(won, {combes.x + 7, flag_y + 1}), rgb(0x3b6fd6).to8());
  for (float bob : {-1.0f, 0.0f, 1.0f})
    EXPECT_NE(px(won, {combes.x + 6, combes.y - 16 + bob}), Art::GOLD.to8());  // no mark
  EXPECT_EQ(px(won, road_dot("combes", "col", 10)), rgb(0xe0c080).to8());
}

TEST(CampaignMap, ObjectiveArrowAndNameLabelsAboveOrBelow) {
  Painted p;
  p.map->target = "pont";
  p.map->hovered = "nid";
  const Image& img = p.paint();
  const Vec2 pont = place("pont").pos;
  // t = 0: no hop; the point's rows 7, 5, 3 and 1 px wide, the stem above.
  EXPECT_EQ(px(img, {pont.x - 3, pont.y - 23}), Art::GOLD.to8());
  EXPECT_EQ(px(img, {pont.x + 3, pont.y - 23}), Art::GOLD.to8());
  EXPECT_EQ(px(img, {pont.x, pont.y - 20}), Art::GOLD.to8());
  EXPECT_NE(px(img, {pont.x + 1, pont.y - 20}), Art::GOLD.to8());
  EXPECT_EQ(px(img, {pont.x - 1, pont.y - 26}), Art::GOLD.to8());

  // The dragon's lair (y 40) has its label below the icon: rows 48 to 58, dark frame and fill.
  const Vec2 nid = place("nid").pos;
  const float w = Art::text_width(place("nid").name) + 6;
  const int x0 = static_cast<int>(std::ceil(nid.x - w / 2 - 0.5f));
  EXPECT_EQ(img.get(x0, 53), Art::K.to8());
  EXPECT_EQ(img.get(x0 + static_cast<int>(w) - 1, 53), Art::K.to8());
  EXPECT_EQ(img.get(x0 + 1, 49), rgb(0x2a1d45).to8());
  EXPECT_EQ(img.get(x0 + 1, 48), Art::K.to8());
  EXPECT_EQ(img.get(x0 + 1, 58), Art::K.to8());

  // A place lower down: above its icon, from 33 px above its position.
  p.map->hovered = "serres";
  const Image& img2 = p.paint();
  const Vec2 serres = place("serres").pos;
  const float w2 = Art::text_width(place("serres").name) + 6;
  const int x2 = static_cast<int>(std::ceil(serres.x - w2 / 2 - 0.5f));
  EXPECT_EQ(img2.get(x2 + 1, static_cast<int>(serres.y) - 33), Art::K.to8());
  EXPECT_EQ(img2.get(x2 + 1, static_cast<int>(serres.y) - 32), rgb(0x2a1d45).to8());
  EXPECT_NE(img2.get(x2 + 1, static_cast<int>(serres.y) + 9), rgb(0x2a1d45).to8());
}

TEST(CampaignMap, GroundAndIconsArePaintedAlikeEveryTime) {
  const Image g = CampaignMap::_ground_image();
  EXPECT_EQ(g, CampaignMap::_ground_image());
  EXPECT_EQ(CampaignMap::_ground()->image(), g);
  EXPECT_EQ(CampaignMap::_ground(), CampaignMap::_ground());  // made once
  // The river over the peaks at its source, its light centre line broken: rows 0 and 1 of
  // every five.
  auto glints = [&](int y) {
    int n = 0;
    for (int x = 250; x < 270; ++x) n += g.get(x, y) == rgb(0x69d2e7).to8();
    return n;
  };
  EXPECT_GT(glints(0), 0);
  EXPECT_GT(glints(1), 0);
  EXPECT_EQ(glints(3), 0);
  EXPECT_EQ(g.get(262, 3), rgb(0x3b6fd6).to8());
  for (int y = 0; y < g.height(); ++y)
    for (int x = 0; x < g.width(); ++x) ASSERT_EQ(g.get(x, y).a, 255) << x << "," << y;

  const Art art;
  const Rgba8 K = Art::K.to8(), shade = rgb(0x2c2a3c).to8();
  for (const auto& pl : CampaignMap::places()) {
    const Image lit = CampaignMap::_icon_image(art, pl.kind, false),
                dim = CampaignMap::_icon_image(art, pl.kind, true);
    int drawn = 0;
    for (int y = 0; y < 17; ++y)
      for (int x = 0; x < 17; ++x) {
        const Rgba8 a = lit.get(x, y), b = dim.get(x, y);
        drawn += a.a != 0;
        if (a.a == 0)
          EXPECT_EQ(b.a, 0);
        else
          EXPECT_EQ(b, a == K ? K : shade) << pl.kind;
      }
    EXPECT_GT(drawn, 40) << pl.kind;
    EXPECT_EQ(CampaignMap::_icon(art, pl.kind, true), CampaignMap::_icon(art, pl.kind, true));
  }
  // The ruined tower's broken top is cut out again.
  EXPECT_EQ(CampaignMap::_icon_image(art, "ruines", false).get(10, 5).a, 0);
  EXPECT_EQ(CampaignMap::_icon_image(art, "ruines", false).get(6, 5), art.STONE[0][2].to8());
}

TEST(CampaignMap, PlaceIconsFollowTheLeftSidesColours) {
  Art art;
  const TextureRef before = CampaignMap::_icon(art, "ruines", false);
  EXPECT_EQ(CampaignMap::_icon(art, "ruines", false), before);
  art.set_stone(0, {"102030", "203040", "304050", "405060"});
  const TextureRef after = CampaignMap::_icon(art, "ruines", false);
  EXPECT_NE(after, before);
  EXPECT_EQ(after->image().get(6, 5),
            rgb(0x304050).to8());  // the ruined tower in the new dark stone
}
