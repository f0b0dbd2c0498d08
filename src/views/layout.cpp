/*
 * Builds the full outline from its left half once, on first use, and answers height and rectangle
 * queries from it and the grid constants.
 */
#include "views/layout.h"

#include <algorithm>

#include "rules/game_state.h"

namespace vorlanes {

const std::array<Vec2, Layout::PROFILE_N>& Layout::profile() {
  static const std::array<Vec2, PROFILE_N> pts = [] {
    std::array<Vec2, PROFILE_N> p{};
    for (size_t i = 0; i < HALF_PROFILE.size(); ++i) p[i] = HALF_PROFILE[i];
    for (size_t i = 0; i + 1 < HALF_PROFILE.size(); ++i) {
      // Starts one before the valley bottom, so that point is not repeated: i = 0 mirrors {306,
      // 256} to {334, 256} at index 12, and 12 + 11 points fill the 23.
      const Vec2 q = HALF_PROFILE[HALF_PROFILE.size() - 2 - i];
      p[HALF_PROFILE.size() + i] = {W - q.x, q.y};
    }
    return p;
  }();
  return pts;
}

float Layout::terrain_y(float x) {
  const auto& p = profile();
  if (!(x > p[0].x)) return p[0].y;  // also NaN
  for (int i = 1; i < PROFILE_N; ++i) {
    if (x <= p[i].x) {
      const float span = std::max(0.001f, p[i].x - p[i - 1].x);
      return p[i - 1].y + (p[i].y - p[i - 1].y) * (x - p[i - 1].x) / span;
    }
  }
  return p[PROFILE_N - 1].y;
}

Rect2 Layout::cell_rect(int side, int col, int row) {
  // Side 1 counts its columns from the right: column 0 is at 560 and column 3 at 440, its front
  // edge.
  const float x = side == 0 ? 40.0f + 40.0f * col : 600.0f - 40.0f * (col + 1);
  return {x, BASE_Y - 30.0f * (row + 1), CELL.x, CELL.y};
}

Rect2 Layout::castle_rect(int side) {
  const float w = CELL.x * COLS, h = CELL.y * MAX_ROWS;
  const float x = side == 0 ? MARGIN : W - MARGIN - w;
  return {x, BASE_Y - h, w, h};
}

float Layout::front_x(int side) { return side == 0 ? 200.0f : 440.0f; }

float Layout::dir(int side) { return side == 0 ? 1.0f : -1.0f; }

}  // namespace vorlanes
