/*
 * Places a texture in the control by its stretch mode and draws it; a missing or zero-sized
 * texture gives an empty rectangle, which paint skips.
 */
#include "platform/ui/texture_rect.h"

#include <algorithm>
#include <cmath>

namespace vorlanes {

Vec2 TextureRect::content_minimum_size() const {
  if (expand || !texture) return {};
  return {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}

Rect2 TextureRect::draw_rect() const {
  if (!texture || texture->width() == 0 || texture->height() == 0) return {};
  const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
  const Vec2 s = size();
  switch (stretch) {
    case Stretch::Scale:
      return {{0, 0}, s};
    case Stretch::KeepAspectCentered: {
      // The smaller ratio lets the whole texture fit: 200 by 100 in a square of 100 gives 0.5,
      // drawn 100 by 50 at y 25.
      const float k = std::min(s.x / tw, s.y / th);
      // The small addition keeps a product such as 99.99999 from being floored to 99.
      const float w = std::floor(tw * k + 1e-3f), h = std::floor(th * k + 1e-3f);
      return {std::floor((s.x - w) / 2), std::floor((s.y - h) / 2), w, h};
    }
    case Stretch::KeepCentered:
      break;
  }
  // A texture larger than the control gets negative offsets and overhangs about evenly on both
  // sides.
  return {std::floor((s.x - tw) / 2), std::floor((s.y - th) / 2), tw, th};
}

void TextureRect::paint(DrawTarget& t) {
  const Rect2 r = draw_rect();
  if (r.w > 0 && r.h > 0) t.draw_texture_rect(texture, r);
}

}  // namespace vorlanes
