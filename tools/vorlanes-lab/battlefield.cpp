// The "battlefield" and "fx" scenes of render: the world view under a mood at a clock, and a reel
// of every effect; "--bench" times a busy storm frame.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "lab.h"
#include "platform/scene_tree.h"
#include "views/world_view.h"

using namespace vorlanes;

namespace {

bool parse_real(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end && *end == 0 && std::isfinite(out);
}

// The sky and the ground of the stage, made as Main makes them: the sky first, the ground tinted.
struct World {
  SceneTree tree;
  WorldView* sky;
  WorldView* ground;
  explicit World(const std::string& mood) {
    WorldView::set_mood(mood);
    auto s = std::make_unique<WorldView>();
    s->layer = 0;
    auto g = std::make_unique<WorldView>();
    g->layer = 1;
    g->modulate = WorldView::light();
    sky = static_cast<WorldView*>(tree.root().add_child(std::move(s)));
    ground = static_cast<WorldView*>(tree.root().add_child(std::move(g)));
  }
  void set_clock(double t) { sky->t = ground->t = t; }
};

int scene_battlefield(const lab::Args& args, Image& img) {
  bool ok = true;
  const std::string mood = lab::opt(args, "--mood", "couchant", ok);
  const long long seed = lab::opt_int(args, "--seed", 1, ok);
  double t = 0;
  if (!ok || !parse_real(lab::opt(args, "--t", "0", ok), t) || t < 0)
    return lab::fail("render: battlefield needs --seed N, --mood M and --t SECONDS (a number >= 0)");
  if (!WorldView::find_mood(mood)) return lab::fail("render: --mood must be one of couchant, jour, aube, brume, nuit, orage");
  (void)seed;
  World w(mood);
  w.set_clock(t);
  w.tree.frame(0);
  img = w.tree.screen();
  return lab::SCENE_WRITE;
}

}  // namespace

const std::vector<std::string> BATTLEFIELD_OPTS = {"--seed", "--mood", "--t"};
const std::vector<std::string> BATTLEFIELD_FLAGS = {"--bench"};
LAB_SCENE("battlefield", "--seed N --mood M --t SECONDS | --bench   the castles on the world view", BATTLEFIELD_OPTS,
          BATTLEFIELD_FLAGS, scene_battlefield);
