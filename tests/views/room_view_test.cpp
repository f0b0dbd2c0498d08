#include "views/room_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "support/castles.h"
#include "views/match_look.h"
#include "views/world_view.h"

using namespace vorlanes;

namespace {

Room room_of(RoomKind kind, int id, int people = 0, int hp = 10, int max = 10) {
  Room r;
  r.id = id;
  r.kind = kind;
  r.people = static_cast<int8_t>(people);
  r.cap = 8;
  r.hp = hp;
  r.max = max;
  return r;
}

// Paints a view on its own into a 120 × 90 image, its room box at (40, 40), in the tint of the
// castle it stands in.
Image paint_alone(RoomView& v, const Color& castle_tint = Color::white()) {
  Image img(120, 90);
  DrawTarget t(img);
  const Vec2 at = v.scale.x < 0 ? Vec2(80, 40) : Vec2(40, 40);
  t.set_base(Transform2D::translation(at) * Transform2D::scaling(v.scale), castle_tint);
  v.paint(t);
  return img;
}

// Views painted in a look of their own, under the daylight mood whose lamp and ambient tints
// are white.
struct RoomPaint : ::testing::Test {
  MatchLook look;
  void SetUp() override { look.set_mood("jour"); }
  std::unique_ptr<RoomView> make(RoomKind kind, int id, int side = 0, int people = 0, int hp = 10,
                                 int max = 10) {
    auto v = std::make_unique<RoomView>();
    v->look = &look;
    v->setup(room_of(kind, id, people, hp, max), side);
    v->t = 1.0;
    return v;
  }
  static Rgba8 at(const Image& img, int x, int y) { return img.get(40 + x, 40 + y); }
};

}  // namespace

TEST(RoomView, WalkersFollowThePeople) {
  RoomView v;
  v.setup(room_of(RoomKind::caserne, 3, 9), 0);
  EXPECT_EQ(v.walkers.size(), 6u);
  for (const auto& w : v.walkers) {
    EXPECT_GE(w.x, RoomView::X_MIN);
    EXPECT_LE(w.x, RoomView::X_MAX);
    EXPECT_TRUE(w.dir == 1 || w.dir == -1);
  }
  v.update_data(room_of(RoomKind::caserne, 3, 4));
  const auto kept = std::vector<RoomView::Walker>(v.walkers.begin(), v.walkers.begin() + 2);
  v.update_data(room_of(RoomKind::caserne, 3, 2));
  ASSERT_EQ(v.walkers.size(), 2u);
  for (size_t i = 0; i < 2; ++i) EXPECT_EQ(v.walkers[i].x, kept[i].x);

  // Cheering: nobody walks or counts down a wait, however long it lasts.
  v.cheer = true;
  v.walkers[0].wait = 0;
  v.walkers[1].wait = 1;
  const float x0 = v.walkers[0].x;
  for (int i = 0; i < 120; ++i) v.process(1.0 / 60);
  EXPECT_EQ(v.walkers[0].x, x0);
  EXPECT_FLOAT_EQ(v.walkers[1].wait, 1.0f);
}

TEST(RoomView, HitsArrowsAndTimers) {
  RoomView v;
  v.setup(room_of(RoomKind::archers, 5, 3), 0);
  v.hit(4);
  EXPECT_EQ(v.hp, 4);
  EXPECT_EQ(v.flash, 1);
  EXPECT_EQ(v.shake, 1);
  EXPECT_FLOAT_EQ(v.king_jump, 0.35f);
  for (const auto& w : v.walkers) EXPECT_TRUE(w.jump >= 0.3f && w.jump < 0.4f);

  for (int i = 0; i < 9; ++i) v.stick_arrow({float(i), 10}, {3, 4});
  ASSERT_EQ(v.stuck.size(), 8u);
  EXPECT_EQ(v.stuck.front().p, Vec2(1, 10));  // the first arrow went
  EXPECT_FLOAT_EQ(v.stuck.back().dir.x, 0.6f);
  for (int i = 0; i < 300; ++i) v.process(1.0 / 60);  // 5 s
  EXPECT_EQ(v.stuck.size(), 8u);
  EXPECT_EQ(v.flash, 0);
  EXPECT_EQ(v.shake, 0);
  for (int i = 0; i < 61; ++i) v.process(1.0 / 60);
  EXPECT_TRUE(v.stuck.empty());
}

TEST(RoomView, ExtraLights) {
  const struct {
    int id, row, hp;
    bool back, front;
    std::vector<Vec2> lights;
  } cases[] = {
      {2, 0, 10, true, true, {}},        {2, 0, 3, true, true, {{20, 22}}},
      {2, 1, 10, true, true, {{-2, 9}}}, {3, 1, 10, true, true, {{41, 9}}},
      {3, 2, 10, true, false, {}},       {4, 3, 2, false, false, {{20, 22}}},
  };
  for (const auto& c : cases) {
    RoomView v;
    v.setup(room_of(RoomKind::grenier, c.id, 0, c.hp), 0);
    v.row = c.row;
    v.back_open = c.back;
    v.front_open = c.front;
    EXPECT_EQ(v.extra_lights(), c.lights) << "id " << c.id << " row " << c.row;
  }
}

TEST(RoomView, ClocksStartOutOfStep) {
  RoomView a, b;
  a.setup(room_of(RoomKind::forge, 1), 0);
  b.setup(room_of(RoomKind::forge, 2), 0);
  EXPECT_NE(a.t, b.t);
  EXPECT_TRUE(a.t >= 0 && a.t < 10);
}

TEST_F(RoomPaint, RightSideIsTheMirrorOfTheLeft) {
  // Both sides in the same colours, so that only the mirroring differs.
  Art& art = look.art;
  art.set_stone(1, {art.STONE[0][0], art.STONE[0][1], art.STONE[0][2], art.STONE[0][3]});
  art.set_banner(1, {art.BANNER[0][0], art.BANNER[0][1], art.BANNER[0][2]});
  art.ROOF_STYLE[0] = art.ROOF_STYLE[1] = "";
  for (const RoomKind kind : {RoomKind::forge, RoomKind::chapelle, RoomKind::trone}) {
    auto l = make(kind, 6, 0, 3, 3, 12), r = make(kind, 6, 1, 3, 3, 12);
    for (RoomView* v : {l.get(), r.get()}) {
      v->walkers = l->walkers;
      v->is_top = v->flag = true;
      v->row = 2;
      v->back_open = v->front_open = true;
      v->shield = 2;
      v->oil = true;
      v->highlight = 1;
      v->perch = false;
      v->stick_arrow({30, 12}, {1, 0.2f});
    }
    const Image a = paint_alone(*l), b = paint_alone(*r);
    int differ = 0, inked = 0;
    for (int y = 0; y < 90; ++y)
      for (int x = 0; x < 120; ++x) {
        inked += a.get(x, y).a > 0;
        differ += !(a.get(x, y) == b.get(119 - x, y));
      }
    EXPECT_GT(inked, 1500);
    EXPECT_EQ(differ, 0) << CardDB::room_key(kind);
  }
}

TEST_F(RoomPaint, HpBarCracksAndFire) {
  const struct {
    int hp;
    Color fill;
    int width;
    bool rubble, crack, fire;
  } cases[] = {
      {12, {}, 0, false, false, false},
      {8, rgb(0x5cb85c), 8, false, true, false},  // two thirds: a crack, no rubble
      {7, rgb(0xf5d061), 7, true, true, false},
      {4, rgb(0xf5d061), 4, true, true, true},  // burning, the bar still yellow
      {3, rgb(0xc8323c), 3, true, true, true},
  };
  auto whole = make(RoomKind::grenier, 9, 0, 0, 12, 12);
  const Image base = paint_alone(*whole);
  for (const auto& c : cases) {
    auto v = make(RoomKind::grenier, 9, 0, 0, c.hp, 12);
    const Image img = paint_alone(*v);
    if (c.width > 0) {
      EXPECT_EQ(at(img, 23, 3), Art::K.to8()) << c.hp;
      EXPECT_EQ(at(img, 24, 4), c.fill.to8()) << c.hp;
      EXPECT_EQ(at(img, 23 + c.width, 4), c.fill.to8()) << c.hp;
      EXPECT_NE(at(img, 24 + c.width, 4), c.fill.to8()) << c.hp;
    }
    EXPECT_EQ(v->has_bake("debris"), c.rubble) << c.hp;
    EXPECT_EQ(v->has_bake("crack1"), c.crack) << c.hp;
    EXPECT_EQ(v->has_bake("crack2"), c.fire) << c.hp;
    // The veil of a burning room darkens its walls.
    EXPECT_EQ(at(img, 0, 15) == at(base, 0, 15), !c.fire) << c.hp;
  }
}

TEST_F(RoomPaint, ThroneDangerAndTreasury) {
  // The danger frame shows below a third of the throne's hp, not at a third.
  auto third = make(RoomKind::trone, 1, 0, 1, 4, 12), below = make(RoomKind::trone, 1, 0, 1, 3, 12);
  EXPECT_EQ(at(paint_alone(*third), 0, 15), at(paint_alone(*third), 0, 15));
  EXPECT_NE(at(paint_alone(*third), 0, 15), at(paint_alone(*below), 0, 15));

  const struct {
    float gold;
    int x, y;
    Rgba8 want;
  } cases[] = {
      {2.5f, 4, 24, Art::GOLD.to8()},
      {2.5f, 4, 25, RoomView::C_COIN_D.to8()},
      {2.5f, 32, 24, Art::GOLD.to8()},
      {2.5f, 4, 17, Art::GOLD.to8()},  // coin 2, 5 px above its place
      {45, 18, 20, Art::GOLD.to8()},
      {45, 26, 14, Art::GOLD.to8()},  // all 30 coins
  };
  for (const auto& c : cases) {
    look.treasury[0] = c.gold;
    auto v = make(RoomKind::trone, 1, 0, 0);  // no king in the way
    EXPECT_EQ(at(paint_alone(*v), c.x, c.y), c.want) << c.gold << " at " << c.x << "," << c.y;
  }
  look.treasury[0] = 0;
  auto empty = make(RoomKind::trone, 1, 0, 0);
  const Image e = paint_alone(*empty);
  look.treasury[0] = 2.25f;  // coin 2 is 7 px above its place, half transparent
  auto some = make(RoomKind::trone, 1, 0, 0);
  const Image s = paint_alone(*some);
  EXPECT_NE(at(e, 4, 24), Art::GOLD.to8());
  EXPECT_NE(at(s, 4, 15), at(e, 4, 15));
  EXPECT_NE(at(s, 4, 15), Art::GOLD.to8());
}

TEST_F(RoomPaint, Pips) {
  const struct {
    int cap;
    std::vector<Pt> pips, none;
  } cases[] = {
      {8, {{12, 3}, {3, 6}, {12, 6}}, {{15, 3}, {3, 9}}},
      {6, {{18, 3}}, {{3, 6}, {21, 3}}},
      {7, {{12, 3}, {9, 6}}, {{12, 6}, {15, 3}}},
  };
  for (const auto& c : cases) {
    auto v = make(RoomKind::caserne, 4);
    v->cap = c.cap;
    v->people = 1;
    v->walkers.clear();
    const Image img = paint_alone(*v);
    EXPECT_EQ(at(img, 3, 3), rgb(CardDB::class_def(Cls::gueux).color).to8()) << c.cap;
    for (Pt p : c.pips)
      EXPECT_EQ(at(img, p.x, p.y), Art::K.to8()) << c.cap << ": " << p.x << "," << p.y;
    for (Pt p : c.none)
      EXPECT_NE(at(img, p.x, p.y), Art::K.to8()) << c.cap << ": " << p.x << "," << p.y;
  }
}

TEST_F(RoomPaint, FlagPoles) {
  const struct {
    int row;
    bool roof;
    int pole_y, clear_y;
  } cases[] = {{3, false, -10, -20}, {5, false, -6, -10}, {2, true, -30, -37}};
  for (const auto& c : cases) {
    auto v = make(RoomKind::chapelle, 2);
    v->is_top = v->flag = true;
    v->row = c.row;
    v->roof = c.roof;
    const Image img = paint_alone(*v);
    EXPECT_EQ(at(img, 20, c.pole_y), Art::WOOD_D.to8()) << c.row;
    EXPECT_EQ(at(img, 20, c.clear_y).a, 0) << c.row;
  }
}

TEST_F(RoomPaint, GateAndDrainOnlyOnGroundRamparts) {
  const struct {
    int col, row;
    bool gate, drain;
  } cases[] = {
      {3, 0, true, false}, {0, 0, false, true}, {1, 0, false, false}, {3, 1, false, false}};
  for (const auto& c : cases) {
    auto v = make(RoomKind::rempart, 1);
    v->t = 0;  // the gate shut, the rat away
    v->col = c.col;
    v->row = c.row;
    const Image img = paint_alone(*v);
    EXPECT_EQ(at(img, 14, 12) == Art::WOOD_D.to8() && at(img, 18, 19) == rgb(0xc8a040).to8(),
              c.gate)
        << c.col << c.row;
    EXPECT_EQ(at(img, 7, 25) == rgb(0x4a4a58).to8() && at(img, 4, 26) == Art::K.to8(), c.drain)
        << c.col << c.row;
  }
}

TEST_F(RoomPaint, ShieldGlintStaysOnTheRoom) {
  // Rooms 70 and 130 start their glint exactly on the two corners where it used to step out.
  for (int id : {70, 130, 1, 2}) {
    for (double t = 0; t < 4.7; t += 0.05) {
      auto v = make(RoomKind::garde, id);
      v->t = t;
      v->shield = 1;
      v->walkers.clear();
      const Image img = paint_alone(*v);
      for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 120; ++x)
          if (img.get(x, y).a > 0) {
            ASSERT_TRUE(x >= 40 && x < 80 && y >= 40 && y < 70)
                << "room " << id << " t " << t << " at " << x << "," << y;
          }
    }
  }
}

TEST_F(RoomPaint, PreviewText) {
  auto text_pixels = [](const Image& img, Rgba8 c, int x0) {
    std::vector<Pt> out;
    for (int y = 0; y < 90; ++y)
      for (int x = 0; x < 120; ++x)
        if (img.get(x, y) == c) out.push_back({x - x0, y});
    return out;
  };
  const Rgba8 red = rgb(0xff6a5a).to8(), white = Color::white().to8();
  // Lethal: white three times a second.
  auto lethal = make(RoomKind::forge, 3, 0, 0, 5, 10);
  lethal->preview = "-5";
  lethal->t = 0.05;
  EXPECT_FALSE(text_pixels(paint_alone(*lethal), white, 0).empty());
  lethal->t = 0.2;
  EXPECT_FALSE(text_pixels(paint_alone(*lethal), red, 0).empty());
  auto safe = make(RoomKind::forge, 3, 0, 0, 6, 10);
  safe->preview = "-5";
  safe->t = 0.05;
  EXPECT_TRUE(text_pixels(paint_alone(*safe), white, 0).empty());
  safe->preview = "-5 hab.";
  EXPECT_TRUE(text_pixels(paint_alone(*safe), white, 0).empty());

  // The right side reads it the same way round.
  auto left = make(RoomKind::forge, 3, 0, 0, 20, 20),
       right = make(RoomKind::forge, 3, 1, 0, 20, 20);
  left->preview = right->preview = "-12";
  const auto lp = text_pixels(paint_alone(*left), red, 40),
             rp = text_pixels(paint_alone(*right), red, 40);
  ASSERT_FALSE(lp.empty());
  ASSERT_EQ(lp.size(), rp.size());
  for (size_t i = 0; i < lp.size(); ++i) EXPECT_TRUE(lp[i].x == rp[i].x && lp[i].y == rp[i].y);

  // A text too wide for size 22 is drawn at 11, and its backdrop covers all of it.
  auto wide = make(RoomKind::forge, 3, 0, 0, 6, 10);
  wide->preview = "+12 PV soignés";
  const Image with = paint_alone(*wide);
  wide->preview.clear();
  const Image without = paint_alone(*wide);
  const auto tp = text_pixels(with, rgb(0x8ae07a).to8(), 0);
  ASSERT_FALSE(tp.empty());
  int lo = 999, hi = -1, top = 999, bottom = -1;
  for (Pt p : tp)
    lo = std::min(lo, p.x), hi = std::max(hi, p.x), top = std::min(top, p.y),
    bottom = std::max(bottom, p.y);
  EXPECT_LE(bottom - top, 11);  // size 11
  int blo = 999, bhi = -1;
  for (int x = 0; x < 120; ++x)
    if (!(with.get(x, 50) == without.get(x, 50))) blo = std::min(blo, x), bhi = std::max(bhi, x);
  EXPECT_LT(blo, lo);
  EXPECT_GT(bhi, hi);
}

// Inside a castle tinted by the ambient light, a lit room shows its walls in the ambient and its
// interior and residents in the lamp's colour: texel × lamp, also where the lamp is far brighter
// than the ambient (the night's red and green), never clipped to the ambient.
TEST_F(RoomPaint, InteriorAndResidentsComeOutInTheLamp) {
  const struct {
    const char* mood;
    bool lamp_lit;  // whether the interior takes the lamp (else the ambient, as the walls)
  } cases[] = {{"nuit", true}, {"orage", true}, {"couchant", true}, {"aube", false}};
  auto close = [](Rgba8 got, Rgba8 want) {
    return std::abs(got.r - want.r) <= 1 && std::abs(got.g - want.g) <= 1 &&
           std::abs(got.b - want.b) <= 1 && got.a == 255;
  };
  for (const auto& c : cases) {
    look.set_mood(c.mood);
    const Mood& m = look.current();
    const Color inner = c.lamp_lit ? m.lamp : m.light;
    for (int side = 0; side < 2; ++side) {
      auto v = make(RoomKind::caserne, 5, side, 1);
      v->t = 0;
      v->cap = 0;  // no pips over the interior
      RoomView::Walker w;
      w.x = 20, w.dir = 1, w.skin = 0, w.wait = 0, w.ph = 0;  // walking, first frame, no bob
      v->walkers = {w};
      const Image shown = paint_alone(*v, m.light);
      auto local = [&](int x, int y) { return shown.get(side == 1 ? 79 - x : 40 + x, 40 + y); };
      const std::string_view key = CardDB::room_key(v->kind);

      // What the moving details cover is left out; so is the walker's box and shadow.
      Image anim(40, 30);
      DrawTarget pen(anim);
      look.art.room_anim(pen, key, 0);
      const Image& tex = look.art.room_tex(key, side)->image();
      int walls = 0, interior = 0, bad = 0;
      for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
          if (anim.get(x, y).a || tex.get(x, y).a != 255) continue;
          if (x >= 16 && x < 24 && y >= 14 && y < 26) continue;
          const bool in = RoomView::INSIDE.has_point({x + 0.5f, y + 0.5f});
          (in ? interior : walls) += 1;
          const Rgba8 want = (Color::from8(tex.get(x, y)) * (in ? inner : m.light)).to8();
          if (!close(local(x, y), want)) {
            ++bad;
            if (bad < 4)
              ADD_FAILURE() << c.mood << " side " << side << (in ? " interior " : " wall ") << x
                            << "," << y << ": " << int(local(x, y).r) << " " << int(local(x, y).g)
                            << " " << int(local(x, y).b) << " for " << int(want.r) << " "
                            << int(want.g) << " " << int(want.b);
          }
        }
      EXPECT_GT(interior, 500) << c.mood;
      EXPECT_GT(walls, 150) << c.mood;
      EXPECT_EQ(bad, 0) << c.mood << " side " << side;

      const Image& sprite = look.art.person_tex(v->person, side, 0, false, 0)->image();
      int inked = 0, off = 0;
      for (int y = 0; y < Art::PERSON_H; ++y)
        for (int x = 0; x < Art::PERSON_W; ++x) {
          if (sprite.get(x, y).a != 255) continue;
          ++inked;
          const Rgba8 want = (Color::from8(sprite.get(x, y)) * inner).to8();
          off += !close(local(16 + x, 14 + y), want);
        }
      EXPECT_GT(inked, 30);
      EXPECT_EQ(off, 0) << c.mood << " side " << side << ": walker texels off the lamp";
    }
  }
}

// The marks over the residents (a forge spark, a chat bubble, a sleeper's z) take the lamp with
// them: at night a bubble is warm, not the ambient blue.
TEST_F(RoomPaint, ResidentsMarksComeOutInTheLamp) {
  const struct {
    const char* mood;
    bool sleeper;  // only the night puts the third walker to sleep
  } cases[] = {{"nuit", true}, {"orage", false}, {"couchant", false}};
  for (const auto& c : cases) {
    look.set_mood(c.mood);
    const Mood& m = look.current();
    for (int side = 0; side < 2; ++side) {
      auto v = make(RoomKind::forge, 1, side, 3);  // room 1: walkers 0 and 1 gesture, 2 sleeps
      v->t = 0;  // the spark's first instant, every bubble shown, the z at full strength
      v->cap = 0;
      RoomView::Walker w;
      w.wait = 1, w.ph = 0;  // standing
      v->walkers = {w, w, w};
      v->walkers[0].x = 8;
      v->walkers[1].x = 32, v->walkers[1].dir = -1;
      v->walkers[2].x = 20;
      const Image shown = paint_alone(*v, m.light);
      auto local = [&](int x, int y) { return shown.get(side == 1 ? 79 - x : 40 + x, 40 + y); };
      const struct {
        int x, y;
        Color colour;
        const char* what;
      } marks[] = {{13, 19, Art::GOLD, "forge spark"},
                   {11, 7, rgb(0xf2f0e6), "bubble inside"},
                   {9, 6, Art::K, "bubble rim"},
                   {23, 12, Color(0.95f, 0.95f, 1.0f), "sleep mark"}};
      for (const auto& k : marks) {
        if (!c.sleeper && std::string_view(k.what) == "sleep mark") continue;
        const Rgba8 got = local(k.x, k.y), want = (k.colour * m.lamp).to8();
        EXPECT_LE(std::abs(got.r - want.r), 1) << c.mood << " side " << side << " " << k.what;
        EXPECT_LE(std::abs(got.g - want.g), 1) << c.mood << " side " << side << " " << k.what;
        EXPECT_LE(std::abs(got.b - want.b), 1) << c.mood << " side " << side << " " << k.what;
      }
    }
  }
}
