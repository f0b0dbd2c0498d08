#include "views/castle_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/record.h"
#include "platform/scene_tree.h"
#include "support/castles.h"
#include "views/layout.h"
#include "views/match_look.h"

using namespace vorlanes;
using test::castle;

namespace {

// A castle whose columns hold these numbers of plain rooms.
Castle heights(GameState& g, std::vector<int> h) {
  Castle c;
  for (int col = 0; col < COLS; ++col)
    for (int i = 0; i < h[col]; ++i) c.cols[col].push_back(g.make_room(RoomKind::grenier));
  return c;
}

// A stage with one castle view of each side, stepped at 60 frames a second.
struct Stage {
  SceneTree tree;
  std::array<CastleView*, 2> cv{};
  Stage() {
    tree.provide(tree.root().add<MatchLook>());
    for (int s = 0; s < 2; ++s) {
      cv[s] = tree.root().add<CastleView>();
      cv[s]->setup(s);
    }
  }
  void run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) tree.frame(1.0 / 60);
  }
  // Every view of the side stands in its room's cell, fully opaque.
  void expect_in_cells(const GameState& g, int s) {
    for (int col = 0; col < COLS; ++col)
      for (int row = 0; row < static_cast<int>(g.castles[s].cols[col].size()); ++row) {
        const RoomView* v = cv[s]->view_of(g.castles[s].cols[col][row].id);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->position, cv[s]->room_pos(col, row)) << "col " << col << " row " << row;
        EXPECT_FLOAT_EQ(v->opacity(), 1.0f);
      }
    EXPECT_EQ(cv[s]->views.size(), static_cast<size_t>(g.rooms_left(s) + (g.throne(s) ? 1 : 0)));
  }
};

}  // namespace

TEST(CastleView, RoofColumn) {
  GameState g;
  g.setup(3);
  const struct {
    std::vector<int> h;
    int roof;
  } cases[] = {{{3, 3, 3, 1}, 1},  {{3, 2, 3, 1}, 0}, {{2, 2, 4, 2}, 2}, {{6, 2, 1, 1}, 0},
               {{1, 1, 1, 1}, -1}, {{0, 2, 2, 0}, 1}, {{0, 0, 0, 0}, -1}};
  for (const auto& c : cases)
    EXPECT_EQ(CastleView::roof_col(heights(g, c.h)), c.roof)
        << c.h[0] << c.h[1] << c.h[2] << c.h[3];

  // A full highest column carries no roof, and no other column carries it instead.
  CastleView cv;
  cv.setup(0);
  cv.sync(heights(g, {6, 2, 1, 1}), false);
  for (RoomView* v : cv.views) EXPECT_FALSE(v->roof);
}

TEST(CastleView, PlacesAndFlags) {
  GameState g = test::empty_state();
  castle(
      g, 1,
      {{"rempart", 0}, {"trone", 1}, {"grenier", 1}, {"caserne", 2}, {"archers", 3}, {"mage", 3}});
  g.castles[1].wall = 2;
  CastleView cv;
  cv.setup(1);
  cv.sync(g.castles[1], false);
  EXPECT_EQ(cv.room_pos(0, 0), Vec2(600, 184));
  const RoomView* ramp = cv.view_of(test::id_of(g, 1, "rempart"));
  ASSERT_NE(ramp, nullptr);
  EXPECT_EQ(ramp->position, Vec2(600, 184));
  EXPECT_EQ(ramp->scale.x, -1);
  EXPECT_EQ(ramp->world_rect(), Rect2(560, 184, 40, 30));
  EXPECT_EQ(ramp->center(), Vec2(580, 199));
  EXPECT_EQ(cv.center_of(ramp->room_id), Vec2(580, 199));
  EXPECT_EQ(cv.center_of(999, {7, 8}), Vec2(7, 8));

  const struct {
    const char* kind;
    bool top, flag, roof, back, front;
  } cases[] = {
      {"rempart", true, false, false, true, false},  {"trone", false, false, false, false, false},
      {"grenier", true, true, true, true, true},     {"caserne", true, false, false, false, false},
      {"archers", false, false, false, false, true}, {"mage", true, false, false, true, true},
  };
  for (const auto& c : cases) {
    const RoomView* v = cv.view_of(test::id_of(g, 1, c.kind));
    ASSERT_NE(v, nullptr) << c.kind;
    EXPECT_EQ(v->is_top, c.top) << c.kind;
    EXPECT_EQ(v->flag, c.flag) << c.kind;
    EXPECT_EQ(v->roof, c.roof) << c.kind;
    EXPECT_EQ(v->back_open, c.back) << c.kind;
    EXPECT_EQ(v->front_open, c.front) << c.kind;
    EXPECT_EQ(v->shield, 1) << c.kind;  // raised shields without a count last one turn
  }
  EXPECT_EQ(cv.view_of(test::id_of(g, 1, "trone"))->person, "roi");
  // The perch: the highest battlement without the flag and below the top row.
  EXPECT_TRUE(cv.view_of(test::id_of(g, 1, "mage"))->perch);
  EXPECT_EQ(cv.empty_cols, std::vector<int>{});

  castle(g, 1, {{"caserne", 2}});
  cv.sync(g.castles[1], false);
  EXPECT_EQ(cv.views.size(), 1u);
  EXPECT_EQ(cv.empty_cols, (std::vector<int>{0, 1, 3}));
}

TEST(CastleView, PerchOfTheDragonLord) {
  GameState g = test::empty_state();
  MatchLook look;
  look.art.set_roof(1, "roi");
  CastleView cv;
  cv.look = &look;
  cv.setup(1);
  // The roof on column 2, away from the throne column: the dragon sits on it.
  castle(g, 1, {{"trone", 1}, {"grenier", 2}, {"forge", 2}, {"mage", 0}});
  cv.sync(g.castles[1], false);
  EXPECT_TRUE(cv.view_of(test::id_of(g, 1, "forge"))->perch);
  // The roof on the throne column: the highest battlement without the flag.
  castle(g, 1, {{"trone", 1}, {"grenier", 1}, {"forge", 2}, {"mage", 0}});
  cv.clear();
  cv.sync(g.castles[1], false);
  EXPECT_TRUE(cv.view_of(test::id_of(g, 1, "mage"))->perch);  // equal height: the first made
  EXPECT_FALSE(cv.view_of(test::id_of(g, 1, "forge"))->perch);
}

TEST(CastleView, SyncSequencesEndInTheirCells) {
  Stage st;
  GameState g;
  g.setup(11);
  for (int s = 0; s < 2; ++s) st.cv[s]->sync(g.castles[s], false);
  for (int s = 0; s < 2; ++s) st.expect_in_cells(g, s);

  // A room built on top drops in; one put in under column 3 rises and lifts the others.
  Castle& c = g.castles[0];
  c.cols[2].push_back(g.make_room(RoomKind::forge));
  c.cols[3].insert(0, g.make_room(RoomKind::pontlevis));
  st.cv[0]->sync(c);
  const RoomView* forge = st.cv[0]->view_of(c.cols[2].back().id);
  EXPECT_EQ(forge->position, st.cv[0]->room_pos(2, 1) + Vec2(0, -56));
  EXPECT_FLOAT_EQ(forge->opacity(), 0.0f);
  EXPECT_EQ(st.cv[0]->view_of(c.cols[3][0].id)->position, st.cv[0]->room_pos(3, 0) + Vec2(0, 18));
  st.run(0.6);
  st.expect_in_cells(g, 0);

  // A room destroyed: the ones above fall, each "landed" 0.14 s into its fall.
  std::vector<Vec2> landed;
  st.cv[0]->landed.connect([&](Vec2 p) { landed.push_back(p); });
  const int gone = c.cols[3][0].id;
  c.cols[3].erase(0);
  st.cv[0]->remove_view(gone);
  st.cv[0]->sync(c, true, false);
  st.run(0.1);
  EXPECT_TRUE(landed.empty());
  st.run(0.1);
  ASSERT_EQ(landed.size(), c.cols[3].size());
  EXPECT_EQ(landed[0], Vec2(180, 214));
  st.run(0.4);
  st.expect_in_cells(g, 0);

  // A room moved to the next column and, a frame later, moved back: it ends where it started.
  Room moved = c.cols[2].back();
  c.cols[2].pop_back();
  c.cols[1].push_back(moved);
  st.cv[0]->sync(c);
  st.run(1.0 / 60);
  c.cols[1].pop_back();
  c.cols[2].push_back(moved);
  st.cv[0]->sync(c);
  st.run(0.6);
  st.expect_in_cells(g, 0);

  // Moved, then moved back before a single frame has run.
  const size_t falls = landed.size();
  c.cols[2].pop_back();
  c.cols[0].push_back(moved);
  st.cv[0]->sync(c);
  c.cols[0].pop_back();
  c.cols[2].push_back(moved);
  st.cv[0]->sync(c);
  st.run(0.6);
  st.expect_in_cells(g, 0);
  EXPECT_EQ(landed.size(), falls);
}

TEST(CastleView, ASecondSyncDoesNotRestartAMove) {
  Stage st;
  GameState g = test::empty_state();
  castle(g, 0, {{"grenier", 0}, {"forge", 0}});
  st.cv[0]->sync(g.castles[0], false);
  RoomView* forge = st.cv[0]->view_of(test::id_of(g, 0, "forge"));
  g.castles[0].cols[0].erase(0);
  st.cv[0]->sync(g.castles[0]);
  const TweenRef first = forge->tw;
  st.run(0.1);
  st.cv[0]->sync(g.castles[0]);
  EXPECT_EQ(forge->tw, first);
  st.run(0.5);
  EXPECT_EQ(forge->position, st.cv[0]->room_pos(0, 0));
}

TEST(CastleView, RemoveFalseKeepsTheViewAndItsFlags) {
  GameState g = test::empty_state();
  castle(g, 0, {{"trone", 1}, {"grenier", 1}, {"grenier", 0}, {"forge", 0}, {"mage", 2}});
  CastleView cv;
  cv.setup(0);
  cv.sync(g.castles[0], false);
  const int forge = test::id_of(g, 0, "forge");
  EXPECT_TRUE(cv.view_of(forge)->perch);
  g.castles[0].cols[0].pop_back();
  cv.sync(g.castles[0], false, false);
  ASSERT_NE(cv.view_of(forge), nullptr);
  EXPECT_TRUE(cv.view_of(forge)->is_top);
  EXPECT_TRUE(cv.view_of(forge)->perch);  // still the highest battlement
  cv.sync(g.castles[0], false);
  EXPECT_EQ(cv.view_of(forge), nullptr);
  cv.remove_view(12345);  // no view: nothing happens
}

TEST(CastleView, FoundationAndRuins) {
  GameState g = test::empty_state();
  MatchLook look;
  for (int s = 0; s < 2; ++s) {
    CastleView cv;
    cv.look = &look;
    cv.setup(s);
    cv.sync(g.castles[s], false);
    EXPECT_EQ(cv.empty_cols, (std::vector<int>{0, 1, 2, 3}));
    Image img(640, 360);
    DrawTarget t(img);
    cv.paint(t);
    const Shades4& st = look.art.STONE[s];
    const int x0 = s == 0 ? 36 : 436;
    EXPECT_EQ(img.get(x0, 214), st[3].to8());
    EXPECT_EQ(img.get(x0 + 167, 219), st[3].to8());
    EXPECT_EQ(img.get(x0 + 1, 215), st[1].to8());
    EXPECT_EQ(img.get(x0 + 8, 216), st[2].to8());
    EXPECT_EQ(img.get(x0 + 9, 216), st[3].to8());  // the gap between two blocks
    EXPECT_EQ(img.get(x0 + 151, 218), st[2].to8());
    EXPECT_EQ(img.get(x0, 220), Art::K.to8());
    EXPECT_EQ(img.get(x0 - 1, 216).a, 0);
    EXPECT_EQ(img.get(x0 + 168, 216).a, 0);
    // Every empty ground cell shows a ruin, the same at every redraw.
    for (int col = 0; col < COLS; ++col) {
      const Rect2 r = Layout::cell_rect(s, col, 0);
      int inked = 0;
      for (int y = 184; y < 214; ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x)
          inked += img.get(x, y).a > 0;
      EXPECT_GT(inked, 40) << "side " << s << " col " << col;
    }
    Image again(640, 360);
    DrawTarget t2(again);
    cv.paint(t2);
    EXPECT_TRUE(img == again);
  }
}

TEST(CastleView, ShowingAMatchLeavesTheRulesGeneratorAlone) {
  GameState g;
  g.setup(21);
  g.start_turn(0);
  const Record before = g.to_dict();
  Stage st;
  for (int s = 0; s < 2; ++s) st.cv[s]->sync(g.castles[s], false);
  st.run(0.5);
  for (RoomView* v : st.cv[1]->views) v->hit(v->hp - 1);
  Castle c = g.castles[0];
  c.cols[3].push_back(g.clone().make_room(RoomKind::forge));
  st.cv[0]->sync(c);
  st.run(1.0);
  EXPECT_EQ(g.to_dict(), before);
}
