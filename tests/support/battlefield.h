#pragma once
// A battlefield of its own, for tests of the views that share one look.
#include "platform/scene_tree.h"
#include "views/match_look.h"
#include "views/world_view.h"

namespace vorlanes::test {

// The stage's backdrop as the game builds it, in a look of its own: the sky, then the ground
// tinted by the mood's light.
struct Battlefield {
  SceneTree tree;
  MatchLook* look;
  WorldView* sky;
  WorldView* ground;
  explicit Battlefield(const char* mood) {
    look = tree.root().add<MatchLook>();
    tree.provide(look);
    look->set_mood(mood);
    sky = tree.root().add<WorldView>();
    ground = tree.root().add<WorldView>();
    ground->layer = 1;
    ground->modulate = look->light();
  }
};

}  // namespace vorlanes::test
