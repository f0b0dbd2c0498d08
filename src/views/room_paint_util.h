#pragma once
// Small helpers of the room painters: whole-pixel rectangles and the clock arithmetic.
#include <cmath>
#include <cstdint>

#include "platform/draw_target.h"

namespace vorlanes::room_paint {

// The remainder in [0, b) for a positive b.
inline float pmod(float a, float b) {
  const float r = std::fmod(a, b);
  return r < 0 ? r + b : r;
}
// Whether the whole part of v (cut toward zero) is even.
inline bool even(double v) { return static_cast<int64_t>(v) % 2 == 0; }

inline void rect(DrawTarget& ci, float x, float y, float w, float h, const Color& c) {
  ci.draw_rect({x, y, w, h}, c);
}
inline void pixel(DrawTarget& ci, float x, float y, const Color& c) {
  ci.draw_rect({x, y, 1, 1}, c);
}

}  // namespace vorlanes::room_paint
