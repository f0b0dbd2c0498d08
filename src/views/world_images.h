#pragma once
// The still pictures behind the battlefield, built once and kept for the run: per mood a sky and
// three clouds, once the ground and three fog bands, with the measures they are drawn to. They
// depend on the mood alone, so the game's look prepares its mood's pictures when it takes it on,
// and the world view paints from them.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/geometry.h"
#include "platform/image.h"
#include "views/moods.h"

namespace vorlanes {

// What the sky builder records of a mood's village for the animation.
struct VillagePoints {
  std::vector<Vec2> windows;   // seven, in house order
  std::vector<Vec2> chimneys;  // four
  Vec2 mill;                   // the windmill's hub
};

struct WorldPictures : Moods {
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

  // ---- the still pictures ----
  // The 640 × 360 sky of a mood; records its waterfall top and village points.
  static Image _make_sky(int mood_index);
  static Image _make_cloud(int i, int mood_index);  // (36 + 8i) × 11
  static Image _make_ground();                      // 640 × 360, transparent above the terrain
  static Image _make_fog(int k);                    // 640 × 22 (bands 0, 1) or 640 × 30 (band 2)
};

}  // namespace vorlanes
