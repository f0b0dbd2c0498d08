#pragma once
// The battlefield's backdrop under six sky moods. Two instances: layer 0 paints the sky with its
// mountains, village, waterfall and flyers; layer 1 paints the ground with the valley, the river,
// the cellars and the creatures of the ground (ground.cpp). The still pictures are built once
// (world_images.cpp) and kept for the run; everything that moves is painted every frame from the
// instance's own clock, which runs in game time.
//
// The mood table (moods.h) and the still pictures (world_images.h), which depend on the mood
// alone, are shared by every instance; the current mood, the storm's lightning and the siege camp
// belong to the game's look (match_look.h).
#include <array>

#include "platform/color.h"
#include "platform/node.h"
#include "views/world_images.h"

namespace vorlanes {

class MatchLook;

class WorldView : public Node2D, public WorldPictures {
 public:
  // ---- one instance ----
  int layer = 0;              // 0 the sky, 1 the ground
  MatchLook* look = nullptr;  // the game's look; the tree's when unset
  double t = 0;               // this instance's clock, game time
  // Per side: the treasury gold (first element) that the ground layer shows.
  std::array<std::array<int, 2>, 2> goods{};
  std::array<float, 2> _shown{};

  // Both sides' shown gold to `goods` at once, also in the throne rooms' coin stacks (the look's
  // treasuries).
  void snap_goods();
  // Fog band k at height y, scrolling by `speed` px per second of this clock, tinted by mod.
  void _draw_fog(DrawTarget& ci, int k, float y, float speed, const Color& mod = Color::white());

  void on_enter() override;
  void process(double dt) override;
  void paint(DrawTarget& ci) override;

 private:
  void paint_sky(DrawTarget& ci, const MatchLook& look);
  void paint_village(DrawTarget& ci, int mi);
  void paint_waterfall(DrawTarget& ci, int mi);
  void paint_storm(DrawTarget& ci);
  void paint_flyers(DrawTarget& ci, int mi);
  // ground.cpp
  void paint_ground(DrawTarget& ci, const MatchLook& look);
  void draw_ground_picture(DrawTarget& ci);
  void paint_sheep(DrawTarget& ci, bool camp);
  void paint_cart(DrawTarget& ci);
  void paint_camp(DrawTarget& ci, const MatchLook& look);
  void paint_trebuchet(DrawTarget& ci, float x);
  void paint_critters(DrawTarget& ci, int mi);
  void paint_cellars(DrawTarget& ci);
  void paint_river(DrawTarget& ci, int mi);
  bool preparing_ = false;
};

}  // namespace vorlanes
