#pragma once
// The battlefield's geometry: the logical screen, the two castle grids of 4 columns by 6 rows
// of 40 × 30 cells, the ground line under them, the outline of the two mountains and the valley,
// and each side's front edge and facing. The only source of cell and castle positions.
#include <array>

#include "platform/geometry.h"

namespace vorlanes {

struct Layout {
  static constexpr float W = 640.0f, H = 360.0f;
  static constexpr Vec2 CELL{40, 30};
  static constexpr float BASE_Y = 214.0f;  // bottom edge of row 0 in both castles
  static constexpr float MARGIN = 40.0f;   // screen edge to the outer side of its castle
  static constexpr std::array<Vec2, 12> HALF_PROFILE = {{
      {0, 252},
      {14, 238},
      {26, 224},
      {34, 214},
      {206, 214},
      {216, 219},
      {232, 229},
      {252, 239},
      {272, 247},
      {292, 253},
      {306, 256},
      {320, 257},
  }};
  static constexpr int PROFILE_N = 23;

  // The whole outline: the half, then its mirror image without the valley bottom twice.
  static const std::array<Vec2, PROFILE_N>& profile();
  // The ground's height at screen x (the end heights beyond the screen).
  static float terrain_y(float x);
  // Any column and row, also outside the grid.
  static Rect2 cell_rect(int side, int col, int row);
  static Rect2 castle_rect(int side);
  static float front_x(int side);  // the valley-facing edge
  static float dir(int side);      // +1 from the left castle toward the valley, −1 from the right
};

}  // namespace vorlanes
