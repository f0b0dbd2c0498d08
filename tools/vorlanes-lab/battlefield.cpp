// The "battlefield" and "fx" scenes of render: the castles of a seeded set-up on the world view
// under a mood at a clock, and a reel of every effect; "--bench" times a busy storm frame.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "art/art.h"
#include "lab.h"
#include "platform/scene_tree.h"
#include "rules/game_state.h"
#include "views/castle_view.h"
#include "views/fx.h"
#include "views/layout.h"
#include "views/match_look.h"
#include "views/world_view.h"

using namespace vorlanes;

namespace {

// The stage as Main builds it: the sky, the ground and both castles tinted by the mood's light,
// then the effects layer.
struct Stage {
  // The pointers below refer to nodes added under this tree's root, so they must not be used after
  // it is gone.
  SceneTree tree;
  MatchLook* look;
  WorldView* sky;
  WorldView* ground;
  CastleView* castles[2];
  Fx* fx;

  Stage(const std::string& mood, uint64_t seed) {
    look = tree.root().add<MatchLook>();
    tree.provide(look);
    // Set before the light() calls below, because the ground and the castles take their tint from
    // the mood at that point.
    look->set_mood(mood);
    // The rooms' generator is reached through the class, not through one room, so it is seeded
    // before any castle is set up. The effects have their own, seeded below.
    RoomView::rng().seed(seed);
    sky = tree.root().add<WorldView>();
    sky->layer = 0;
    ground = tree.root().add<WorldView>();
    ground->layer = 1;
    ground->modulate = look->light();
    for (int s = 0; s < 2; ++s) {
      castles[s] = tree.root().add<CastleView>();
      castles[s]->setup(s);
      castles[s]->modulate = look->light();
    }
    fx = tree.root().add<Fx>();
    fx->z_index = 3;
    fx->rng.seed(seed);
  }
  void sync(const GameState& g) {
    for (int s = 0; s < 2; ++s) {
      castles[s]->sync(g.castles[s], false);
      ground->goods[s] = {g.castles[s].gold, 0};
    }
    // Shows the new gold at once; otherwise the counters would ease towards it over the following
    // frames.
    ground->snap_goods();
  }
  // Reaches just the room views that exist at the time of the call, so call it after sync(). The
  // clock of the effects is left alone.
  void set_clock(double t) {
    sky->t = ground->t = t;
    for (CastleView* c : castles)
      for (RoomView* v : c->views) v->t = t;
  }
};

// Both castles full: four columns of six rooms each, the throne among them.
GameState full_castles() {
  GameState g;
  g.setup(7);
  // Not reset between the castles, so no two rooms share an id.
  int id = 1;
  for (int s = 0; s < 2; ++s) {
    Castle& c = g.castles[s];
    for (int col = 0; col < COLS; ++col) {
      c.cols[col].clear();
      for (int row = 0; row < MAX_ROWS; ++row) {
        Room r;
        r.id = id++;
        // Column 1, row 0 holds the throne. Elsewhere the remainder plus 1 stays within 1 to 26,
        // so kind 0 is not picked: side 1, column 3, row 5 gives 1 + 28 % 26 = 3.
        r.kind = col == 1 && row == 0 ? RoomKind::trone
                                      : static_cast<RoomKind>(1 + (col * 6 + row + s * 5) % 26);
        r.hp = r.max = 6;
        r.people = 2;
        r.cap = 3;
        c.cols[col].push_back(r);
      }
    }
    c.gold = 24;
  }
  return g;
}

// Keeps about a dozen effects in flight: shots between the castles, bursts, a march, texts.
void keep_busy(Stage& st, int frame) {
  Fx& fx = *st.fx;
  static constexpr std::string_view KINDS[] = {"arrow",      "boulder", "fire",
                                               "cannonball", "carreau", "falcon"};
  // Relies on shot() adding to fx.shots, which both ends the loop and moves k on. From an empty
  // list at frame 0, k runs from 0 to 5, firing each kind once from alternating sides.
  while (fx.shots.size() < 6) {
    const int k = static_cast<int>(fx.shots.size() + frame) % 6, side = (frame + k) % 2;
    const Vec2 from(side == 0 ? 190.0f : 450.0f, 120.0f + 10 * k),
        to(side == 0 ? 470.0f : 170.0f, 150.0f);
    (void)fx.shot(KINDS[k], from, to, 0.9f + 0.1f * k, 40);
  }
  // Twice a second at 60 frames a second, switching sides: frame 30 bursts at x = 180, frame 60 at
  // x = 460.
  if (frame % 30 == 0) {
    const Vec2 p(frame % 60 == 0 ? 460.0f : 180.0f, 160);
    fx.boom(p);
    fx.debris(p, rgb(0xc9b48a), 8);
    fx.ring(p, Art::GOLD, 20);
    fx.float_text(p - Vec2(0, 20), "-3", rgb(0xff8a7a), 11);
  }
  // A new march starts when none is left, its side given by the parity of the frame.
  if (fx.marches.empty())
    (void)fx.march(frame % 2, 4, {frame % 2 == 0 ? 440.0f : 200.0f, 214}, true);
  if (frame % 45 == 0) fx.smoke({320, 200}, 6);
}

int bench(Stage& st) {
  st.sync(full_castles());
  for (int i = 0; i < 30; ++i) {  // every mood prepared, the fog too
    keep_busy(st, i);
    st.tree.frame(1.0 / 60);
  }
  using clock = std::chrono::steady_clock;
  auto median_run = [&](int frames) {
    std::vector<double> ms;
    // The frame number restarts at 0 in each run, so the timed bursts and smoke fall on the same
    // frames whichever part is shown.
    for (int i = 0; i < frames; ++i) {
      keep_busy(st, i);
      // The clock starts after keep_busy(), so launching effects is not timed. The median keeps a
      // few slow frames from shifting the result.
      const auto a = clock::now();
      st.tree.frame(1.0 / 60);
      ms.push_back(std::chrono::duration<double, std::milli>(clock::now() - a).count());
    }
    return lab::percentile(ms, 0.5);
  };
  const double frame_ms = median_run(600);
  std::printf("frame_ms: %.3f\n", frame_ms);
  // Where the time goes: the same frame with one part shown at a time.
  struct Part {
    const char* name;
    std::vector<Node2D*> nodes;
  };
  const Part parts[] = {{"sky_ms", {st.sky}},
                        {"ground_ms", {st.ground}},
                        {"castles_ms", {st.castles[0], st.castles[1]}},
                        {"fx_ms", {st.fx}}};
  std::vector<Node2D*> all = {st.sky, st.ground, st.castles[0], st.castles[1], st.fx};
  for (const Part& p : parts) {
    for (Node2D* n : all)
      n->visible = std::find(p.nodes.begin(), p.nodes.end(), n) != p.nodes.end();
    std::printf("%s: %.3f\n", p.name, median_run(200));
  }
  for (Node2D* n : all) n->visible = false;
  // With all five nodes hidden, this is the baseline to read the part figures against.
  std::printf("update_ms: %.3f\n", median_run(200));
  // Counted once, after the last run. The sum covers five lists and has no separate term for the
  // debris and smoke that keep_busy() also launches.
  std::printf("effects_in_flight: %zu\n", st.fx->shots.size() + st.fx->marches.size() +
                                              st.fx->booms.size() + st.fx->rings.size() +
                                              st.fx->texts.size());
  return lab::SCENE_DONE;
}

int scene_battlefield(const lab::Args& args, Image& img) {
  bool ok = true;
  // Tested before the other options, so a bench run needs no seed and always uses a storm with
  // seed 1.
  if (lab::has_flag(args, "--bench")) {
    Stage st("orage", 1);
    return bench(st);
  }
  // Presence is checked apart from the value, because the default of 0 passed below is also a
  // valid seed.
  if (!lab::has_flag(args, "--seed")) return lab::fail("render battlefield: --seed N is required");
  const long long seed = lab::opt_int(args, "--seed", 0, ok);
  if (!ok || seed < 0)
    return lab::fail("render battlefield: --seed needs a whole number of 0 or more");
  const std::string mood = lab::opt(args, "--mood", "couchant", ok);
  // An unknown name has to be refused here, since MatchLook would quietly replace it with
  // couchant.
  if (!ok || !WorldView::find_mood(mood))
    return lab::fail(
        "render battlefield: --mood must be one of couchant, jour, aube, brume, nuit, orage");
  double t = 0;
  if (!lab::parse_real(lab::opt(args, "--t", "0", ok), t) || !ok || t < 0)
    return lab::fail("render battlefield: --t needs a number of seconds, 0 or more");
  GameState g;
  g.setup(seed);
  Stage st(mood, static_cast<uint64_t>(seed));
  st.sync(g);
  st.set_clock(t);
  // A step of 0 draws the stage without moving the clock on from t.
  st.tree.frame(0);
  img = st.tree.screen();
  return lab::SCENE_WRITE;
}

// Every effect fired at clock 0, then stepped at 60 frames a second up to t, over the world at
// dusk.
void fire_reel(Fx& fx) {
  for (size_t i = 0; i < Fx::SHOT_KINDS.size(); ++i) {
    // Lanes are 48 px apart and each shot flies 40, leaving 8 px between them: shot 1 goes from x
    // = 64 to 104.
    const float x = 16 + 48.0f * i;
    (void)fx.shot(Fx::SHOT_KINDS[i], {x, 70}, {x + 40, 70}, 1.6f, 24);
  }
  (void)fx.march(0, 4, {330, 214});
  (void)fx.march(1, 3, {250, 214}, true, "chevalier");
  fx.arrive(0, 3, "paysan");
  fx.leave(1, 3, "bourgeois");
  fx.spark({60, 130}, Art::GOLD, 14, 40, 0.9f);
  fx.debris({130, 130}, rgb(0xc9b48a), 12);
  fx.dust({200, 140});
  fx.smoke({270, 140});
  fx.crosses({340, 140});
  fx.ring({410, 130}, rgb(0x69d2e7), 22, 1.2f);
  fx.boom({480, 130});
  fx.impact({540, 130}, 5);
  fx.bolt({590, 95}, {610, 150});
  fx.float_text({120, 100}, "+3", rgb(0x8ae07a));
  fx.float_text({120, 100}, "+3", rgb(0x8ae07a));
  fx.float_text({200, 100}, "taille 14", Art::GOLD, 14);
  fx.float_text({320, 100}, "Victoire !", Art::GOLD, 22);
  fx.fall("soldat", 0, {180, 90});
  fx.fall("gueux", 1, {460, 90});
  fx.ruins({120, 212}, rgb(0x9a845e));
  fx.plant_flag({520, 212}, 0);
  fx.circle_crows({560, 60});
  fx.dragon(0);
}

int scene_fx(const lab::Args& args, Image& img) {
  bool ok = true;
  double t = 0;
  // The limit of 600 s keeps the loop below to 36000 steps.
  if (!lab::parse_real(lab::opt(args, "--t", "0.5", ok), t) || !ok || t < 0 || t > 600)
    return lab::fail("render fx: --t needs a number of seconds from 0 to 600");
  Stage st("couchant", 1);
  GameState g;
  g.setup(1);
  st.sync(g);
  // Fired before the first frame, so all the effects start together at clock 0.
  fire_reel(*st.fx);
  const int steps = static_cast<int>(std::lround(t * 60));
  for (int i = 0; i < steps; ++i) st.tree.frame(1.0 / 60);
  // Rounding can overshoot t. At t = 0.99, 59 steps leave about 0.0067 s to run; at t = 0.995, 60
  // steps already reach 1.0, so the rest is negative and a step of 0 is used. This last frame also
  // gives t = 0 a picture.
  const double rest = t - steps / 60.0;
  st.tree.frame(rest > 0 ? rest : 0);
  img = st.tree.screen();
  return lab::SCENE_WRITE;
}

// Objects at this level are initialised in the order written, so these lists stand above the
// LAB_SCENE lines that use them.
const std::vector<std::string> BATTLEFIELD_OPTS = {"--seed", "--mood", "--t"};
const std::vector<std::string> BATTLEFIELD_FLAGS = {"--bench"};
const std::vector<std::string> FX_OPTS = {"--t"};

}  // namespace

LAB_SCENE("battlefield",
          "--seed N --mood M --t SECONDS | --bench   the castles on the world view, no interface",
          BATTLEFIELD_OPTS, BATTLEFIELD_FLAGS, scene_battlefield);
LAB_SCENE("fx", "[--t SECONDS]   a reel of every effect kind at that clock", FX_OPTS, {}, scene_fx);
