// The "castles" scene of render: the two castles of a seeded set-up in their castle views,
// with no animation pending, every room's clock at one time, over a transparent backdrop.
#include <cstdlib>
#include <string>

#include "lab.h"
#include "platform/scene_tree.h"
#include "rules/game_state.h"
#include "views/castle_view.h"
#include "views/match_look.h"

using namespace vorlanes;

namespace {

int scene_castles(const lab::Args& args, Image& img) {
  bool ok = true;
  if (!lab::has_flag(args, "--seed")) return lab::fail("render castles: --seed N is required");
  const long long seed = lab::opt_int(args, "--seed", 0, ok);
  if (!ok || seed < 0) return lab::fail("render castles: --seed needs a whole number of 0 or more");
  double t = 0;
  const std::string t_text = lab::opt(args, "--t", "0", ok);
  if (!ok || !lab::parse_real(t_text, t) || t < 0)
    return lab::fail("render castles: --t needs a number of seconds, 0 or more");

  GameState g;
  g.setup(seed);
  RoomView::rng().seed(static_cast<uint64_t>(seed));
  SceneTree tree;
  tree.clear_color = Color::transparent();
  tree.provide(tree.root().add<MatchLook>());
  CastleView* views[2];
  for (int s = 0; s < 2; ++s) {
    views[s] = tree.root().add<CastleView>();
    views[s]->setup(s);
    views[s]->sync(g.castles[s], false);
    for (RoomView* v : views[s]->views) v->t = t;
  }
  tree.frame(0);
  img = tree.screen();
  return lab::SCENE_WRITE;
}

}  // namespace

LAB_SCENE("castles",
          "--seed N [--t SECONDS]   the two castles of a seeded set-up on a transparent backdrop",
          (std::vector<std::string>{"--seed", "--t"}), {}, scene_castles);
