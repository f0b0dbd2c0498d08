#pragma once
// Small whole-pixel helpers of the world's and the effects' painting.
#include <cmath>

#include "platform/color.h"
#include "platform/draw_target.h"

namespace vorlanes::world_paint {

// The non-negative remainder.
inline double fmod_pos(double a, double m) {
  const double r = std::fmod(a, m);
  return r < 0 ? r + m : r;
}
inline int pmod(int a, int m) { return ((a % m) + m) % m; }
// Toward minus infinity, held to the int range (a NaN counts as 0).
inline int ifloor(double v) {
  if (!(v == v)) return 0;
  const double f = std::floor(v);
  if (f < -2e9) return -2000000000;
  if (f > 2e9) return 2000000000;
  return static_cast<int>(f);
}
inline int nearest(double v) { return ifloor(v + 0.5); }

inline void rect(DrawTarget& ci, float x, float y, float w, float h, const Color& c) {
  ci.draw_rect({x, y, w, h}, c);
}
inline void rect(DrawTarget& ci, int x, int y, int w, int h, const Color& c) {
  ci.draw_rect(
      {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)},
      c);
}
inline void px(DrawTarget& ci, int x, int y, const Color& c) { rect(ci, x, y, 1, 1, c); }
inline void px(DrawTarget& ci, float x, float y, const Color& c) { rect(ci, x, y, 1.0f, 1.0f, c); }

}  // namespace vorlanes::world_paint
