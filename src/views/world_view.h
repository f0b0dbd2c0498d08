#pragma once
// The battlefield's backdrop under six sky moods. Two instances: layer 0 paints the sky with its
// mountains, village, waterfall and flyers; layer 1 paints the ground with the valley, the river,
// the cellars and the creatures of the ground (ground.cpp). The still pictures are built once
// (world_images.cpp) and kept for the run; everything that moves is painted every frame from the
// instance's own clock, which runs in game time.
//
// The mood table and the still pictures, which depend on the mood alone, are shared by every
// instance; the current mood, the storm's lightning and the siege camp belong to the game's look
// (match_look.h).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/image.h"
#include "platform/node.h"

namespace vorlanes {

class MatchLook;

struct Mood {
  std::string_view id;
  std::string_view label;    // the sky button's French name
  std::array<Color, 7> sky;  // top of the sky down to the horizon
  float stars;               // the sky picture gets int(150 × stars) stars
  bool has_sun;
  Vec2 sun_pos;
  float sun_r;
  std::array<Color, 3> sun;                    // core, rim, halo
  std::array<std::array<Color, 2>, 3> ranges;  // far, middle, near: body and crest
  std::array<Color, 2> snow;
  std::array<Color, 4> cloud;  // body, underside, lower band, top edge
  Color light;                 // ambient tint
  Color lamp;                  // lamp tint
};

// What the sky builder records of a mood's village for the animation.
struct VillagePoints {
  std::vector<Vec2> windows;   // seven, in house order
  std::vector<Vec2> chimneys;  // four
  Vec2 mill;                   // the windmill's hub
};

class WorldView : public Node2D {
 public:
  static constexpr int MOOD_COUNT = 6;
  // In preparation order: "couchant", "jour", "aube", "brume", "nuit", "orage".
  static const std::array<Mood, MOOD_COUNT> MOODS;
  // The record of a mood id, or nullptr for an id outside MOODS.
  static const Mood* find_mood(std::string_view id);
  static int mood_index(std::string_view id);  // -1 outside MOODS

  static constexpr float HORIZON = 205.0f;
  static constexpr std::array<Vec2, 3> CRYSTALS = {{{30, 257}, {222, 257}, {612, 258}}};
  static constexpr float FALL_X = 291.0f, FALL_BOTTOM = 256.0f;
  static constexpr std::array<std::array<int, 2>, 9> FALL_STEPS = {
      {{4, -2}, {6, 3}, {5, -3}, {7, 2}, {6, -2}, {8, 3}, {7, -2}, {9, 2}, {10, 0}}};
  static constexpr std::array<uint32_t, 6> STRATA = {0x6b4a3a, 0x5a3a30, 0x4a2f2e,
                                                     0x3e2836, 0x30202e, 0x251828};
  static constexpr std::array<float, 5> STRATA_DEPTH = {9, 20, 36, 58, 88};
  static constexpr int VILLAGE_X0 = 296, VILLAGE_X1 = 350;
  static constexpr uint32_t C_CHEST = 0x7a4a2a, C_CHEST_D = 0x5a3418, C_COIN_D = 0xc8963a;

  // Side s's cellar under its castle, and the river's surface line.
  static Rect2 _cave_rect(int s);
  static float _river_y();

  // ---- picture caches, filled once and kept for the run (indexed like MOODS) ----
  static inline std::array<TextureRef, MOOD_COUNT> _skies{};
  static inline std::array<std::array<TextureRef, 3>, MOOD_COUNT> _clouds{};
  static inline TextureRef _ground_tex;
  static inline int _ground_top = 0;  // the ground picture's first row with a visible pixel
  static inline std::array<TextureRef, 3> _fog{};
  static inline std::array<std::optional<float>, MOOD_COUNT> _fall_top{};
  static inline std::array<std::optional<VillagePoints>, MOOD_COUNT> _village_at{};

  static void _prepare(int mood_index);
  static void _prepare_ground();
  static void _prepare_fog();

  // ---- the still pictures (world_images.cpp) ----
  // The 640 × 360 sky of a mood; records its waterfall top and village points.
  static Image _make_sky(int mood_index);
  static Image _make_cloud(int i, int mood_index);  // (36 + 8i) × 11
  static Image _make_ground();                      // 640 × 360, transparent above the terrain
  static Image _make_fog(int k);                    // 640 × 22 (bands 0, 1) or 640 × 30 (band 2)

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
