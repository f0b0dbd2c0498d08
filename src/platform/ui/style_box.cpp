/*
 * Computes the rectangles of style boxes and draws the flat and the nine-patch kind. Both draw
 * methods first widen the rectangle with expanded and stop if it has no area; content_rect works
 * from the rectangle it is given, so expand_margin changes the drawing but not the place of the
 * content.
 */
#include "platform/ui/style_box.h"

#include <algorithm>
#include <cmath>

namespace vorlanes {

Rect2 StyleBox::content_rect(const Rect2& r) const {
  const Margins& m = content_margin;
  return {r.x + m.left, r.y + m.top, std::max(0.0f, r.w - m.left - m.right),
          std::max(0.0f, r.h - m.top - m.bottom)};
}

Rect2 StyleBox::expanded(const Rect2& r) const {
  const Margins& m = expand_margin;
  return {r.x - m.left, r.y - m.top, r.w + m.left + m.right, r.h + m.top + m.bottom};
}

void StyleBoxFlat::draw(DrawTarget& t, const Rect2& rect) const {
  const Rect2 r = expanded(rect);
  if (r.w <= 0 || r.h <= 0) return;
  // Held to half of each side so that opposite strips do not overlap: a border of 10 on a height
  // of 12 is drawn as 6.
  const float b = std::min({static_cast<float>(std::max(border_width, 0)), r.w / 2, r.h / 2});
  if (draw_center) t.draw_rect({r.x + b, r.y + b, r.w - 2 * b, r.h - 2 * b}, bg);
  if (b > 0) {
    t.draw_rect({r.x, r.y, r.w, b}, border);
    t.draw_rect({r.x, r.y + r.h - b, r.w, b}, border);
    // The side strips leave out the corners the top and bottom strips cover, so a translucent
    // border is not blended twice there.
    t.draw_rect({r.x, r.y + b, b, r.h - 2 * b}, border);
    t.draw_rect({r.x + r.w - b, r.y + b, b, r.h - 2 * b}, border);
  }
}

namespace {
// Splits a length into begin, middle and end parts, shrinking begin and end to fit.
void split(float total, float a, float b, float (&out)[3]) {
  a = std::max(a, 0.0f), b = std::max(b, 0.0f);
  // A total of 10 with ends of 8 and 8 becomes 5, 0 and 5: the ends shrink in proportion and the
  // middle vanishes.
  if (a + b > total && a + b > 0) {
    a = std::floor(a * total / (a + b));
    b = std::max(0.0f, total - a);
  }
  out[0] = a, out[1] = std::max(0.0f, total - a - b), out[2] = b;
}
}  // namespace

void StyleBoxTexture::draw(DrawTarget& t, const Rect2& rect) const {
  if (!texture || texture->width() == 0 || texture->height() == 0) return;
  const Rect2 r = expanded(rect);
  if (r.w <= 0 || r.h <= 0) return;
  const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
  float sx[3], sy[3], dx[3], dy[3];
  split(tw, texture_margin.left, texture_margin.right, sx);
  split(th, texture_margin.top, texture_margin.bottom, sy);
  // The texture's own end sizes serve as the target's margins, so corners keep their size wherever
  // the rectangle has room.
  split(r.w, sx[0], sx[2], dx);
  split(r.h, sy[0], sy[2], dy);
  float srcx = 0, dstx = r.x;
  for (int i = 0; i < 3; ++i) {
    float srcy = 0, dsty = r.y;
    for (int j = 0; j < 3; ++j) {
      bool centre = i == 1 && j == 1;
      if ((!centre || draw_center) && dx[i] > 0 && dy[j] > 0 && sx[i] > 0 && sy[j] > 0)
        t.draw_texture_rect_region(texture, {dstx, dsty, dx[i], dy[j]}, {srcx, srcy, sx[i], sy[j]},
                                   modulate);
      // Positions advance even when a patch was skipped, since later patches are placed from them.
      srcy += sy[j], dsty += dy[j];
    }
    srcx += sx[i], dstx += dx[i];
  }
}

}  // namespace vorlanes
