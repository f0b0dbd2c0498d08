#include "views/match_look.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "platform/scene_tree.h"
#include "support/battlefield.h"
#include "views/castle_view.h"
#include "views/fx.h"
#include "views/world_view.h"

using namespace vorlanes;

namespace {

// A battlefield of its own, with its effects.
struct Stage : test::Battlefield {
  Fx* fx;
  explicit Stage(const char* mood) : Battlefield(mood) { fx = tree.root().add<Fx>(); }
};

}  // namespace

// What one stage's layers write into the look (the treasuries, the storm's lightning, side 1's
// dragon) and what its game sets (the sky and its glass) stay in that stage.
TEST(MatchLook, TwoStagesKeepTheirOwnLook) {
  Stage a("orage"), b("jour");
  a.ground->goods = {{{12, 0}, {7, 0}}};
  a.ground->snap_goods();
  a.fx->dragon(1);
  a.tree.frame(1.0 / 60);  // 1/60 s into the storm's cycle: its first flash
  b.tree.frame(1.0 / 60);
  EXPECT_EQ(a.look->treasury, (std::array<float, 2>{12, 7}));
  EXPECT_EQ(b.look->treasury, (std::array<float, 2>{0, 0}));
  EXPECT_EQ(a.look->lightning, 0.35f);
  EXPECT_EQ(b.look->lightning, 0);
  EXPECT_TRUE(a.look->dragon_out);
  EXPECT_FALSE(b.look->dragon_out);
  EXPECT_EQ(a.look->art.GLASS[0], WorldView::find_mood("orage")->sky[4]);
  EXPECT_EQ(b.look->art.GLASS[0], WorldView::find_mood("jour")->sky[4]);

  // b's new colours repaint b's textures only.
  const TextureRef room_a = a.look->art.room_tex("forge", 1);
  b.look->art.set_stone(1, {"102030", "203040", "304050", "405060"});
  EXPECT_EQ(a.look->art.room_tex("forge", 1), room_a);
  EXPECT_NE(b.look->art.room_tex("forge", 1)->image(), room_a->image());
}

// A view paints with the look its owner hands it, else with its tree's, else with none.
TEST(MatchLook, AViewFindsItsOwnersLookThenItsTrees) {
  SceneTree with, without;
  MatchLook* provided = with.root().add<MatchLook>();
  with.provide(provided);
  MatchLook owners;
  const struct {
    SceneTree* tree;
    bool given;
    MatchLook* found;
  } cases[] = {
      {&with, true, &owners},     {&with, false, provided}, {&without, true, &owners},
      {&without, false, nullptr}, {nullptr, true, &owners}, {nullptr, false, nullptr},
  };
  for (const auto& c : cases) {
    auto view = std::make_unique<CastleView>();
    CastleView* v = view.get();
    if (c.tree) c.tree->root().add_child(std::move(view));
    v->look = c.given ? &owners : nullptr;
    EXPECT_EQ(look_for(*v, v->look), c.found) << (c.tree == &with ? "tree with a look"
                                                  : c.tree        ? "tree without"
                                                                  : "no tree")
                                              << (c.given ? ", given" : "");
    if (c.tree) c.tree->root().remove_child(v);
  }
}
