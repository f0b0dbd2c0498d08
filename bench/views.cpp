// Figures for the battlefield's castles: both castles of a full match (48 rooms with people,
// decorations, hp bars) painted into the 640 × 360 frame, and one whole frame of their tree.
#include <benchmark/benchmark.h>

#include "platform/scene_tree.h"
#include "rules/game_state.h"
#include "views/castle_view.h"
#include "views/match_look.h"

using namespace vorlanes;

namespace {

constexpr RoomKind KINDS[] = {RoomKind::caserne, RoomKind::archers,  RoomKind::forge,
                              RoomKind::taverne, RoomKind::chapelle, RoomKind::mage,
                              RoomKind::grenier, RoomKind::garde,    RoomKind::alchimie,
                              RoomKind::ecurie,  RoomKind::banque,   RoomKind::catapulte};

// Every column full: six rooms high, every room manned and a little damaged.
GameState full_match() {
  GameState g;
  g.setup(7);
  int k = 0;
  for (int s = 0; s < 2; ++s)
    for (int col = 0; col < COLS; ++col) {
      Column& c = g.castles[s].cols[col];
      c.clear();
      for (int row = 0; row < MAX_ROWS; ++row) {
        Room r = g.make_room(col == 1 && row == 0 ? RoomKind::trone : KINDS[k++ % 12]);
        if (r.kind != RoomKind::trone) {
          r.cap = 6;
          r.people = 6;
        }
        r.hp = r.max - 1 - (k % 3);
        c.push_back(r);
      }
    }
  g.castles[0].wall = 2;
  g.castles[0].wall_left = 2;
  return g;
}

struct Stage {
  SceneTree tree;
  MatchLook* look = nullptr;
  std::array<CastleView*, 2> cv{};
  explicit Stage(const GameState& g, const char* mood = "couchant") {
    look = tree.root().add<MatchLook>();
    tree.provide(look);
    look->set_mood(mood);
    look->treasury = {30, 30};
    for (int s = 0; s < 2; ++s) {
      cv[s] = tree.root().add<CastleView>();
      cv[s]->setup(s);
      cv[s]->sync(g.castles[s], false);
    }
    tree.frame(1.0 / 60);  // decals baked, textures cached
  }
};

// The paint of both castles and their 48 rooms, as the tree paints them.
void BM_PaintCastles(benchmark::State& st) {
  const GameState g = full_match();
  Stage stage(g, st.range(0) ? "nuit" : "jour");
  Image screen(640, 360, {0, 0, 0, 255});
  DrawTarget t(screen);
  for (auto _ : st) {
    for (CastleView* cv : stage.cv) {
      t.set_base(Transform2D{}, Color::white());
      cv->paint(t);
      for (RoomView* v : cv->views) {
        t.set_base(v->local_transform(), Color::white());
        v->paint(t);
      }
    }
    benchmark::DoNotOptimize(screen.row(0));
  }
  st.SetLabel(st.range(0) ? "nuit (lamp tint)" : "jour");
}

// A whole frame of a tree that holds only the two castles: updates, walkers and paint.
void BM_CastleFrame(benchmark::State& st) {
  const GameState g = full_match();
  Stage stage(g);
  for (auto _ : st) stage.tree.frame(1.0 / 60);
}

}  // namespace

BENCHMARK(BM_PaintCastles)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CastleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
