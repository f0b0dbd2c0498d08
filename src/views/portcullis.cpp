/*
 * Draws the iron gate from one stored fraction: set_k keeps it and decides the visibility, and
 * paint works out the gate's lower edge from it, then the darkness above and below that edge and
 * the bars that hang down to it.
 */
#include "views/portcullis.h"

#include <algorithm>
#include <cmath>

#include "art/art.h"

namespace vorlanes {

Portcullis::Portcullis(Vec2 size) {
  set_size(size);
  mouse_filter = MouseFilter::Stop;
  visible = false;
}

void Portcullis::set_k(float k) {
  k_ = k;
  visible = k > 0.001f;
}

void Portcullis::paint(DrawTarget& ci) {
  if (!(k_ > 0)) return;
  const float w = size().x, h = size().y;
  const float bottom =
      std::floor(h * k_) + 8;  // the gate's lower edge, 8 px below the screen at k = 1

  ci.draw_rect({0, 0, w, std::min(h, bottom)}, Art::K.with_alpha(std::min(1.3f * k_, 1.0f)));
  if (bottom < h) ci.draw_rect({0, bottom, w, h - bottom}, Art::K.with_alpha(0.45f * k_));

  // Stepped upwards from the lower edge, so the cross bars travel down with the gate.
  for (float y = bottom - 10; y > -GAP_Y; y -= GAP_Y) {
    ci.draw_rect({0, y, w, 4}, IRON);
    ci.draw_rect({0, y, w, 1}, IRON_LIGHT);
    ci.draw_rect({0, y + 4, w, 1}, IRON_DARK);
  }

  const Color rivet = Art::darken(Art::GOLD, 0.35f);
  const float len = bottom - 4;
  for (float x = BAR_W; x < w; x += GAP_X) {
    ci.draw_rect({x, 0, BAR_W, len}, IRON);
    ci.draw_rect({x, 0, 1, len}, IRON_LIGHT);
    ci.draw_rect({x + BAR_W - 1, 0, 1, len}, IRON_DARK);
    // The inset i / 2 runs 0, 0, 1, 1, 2, 2, so a 6 px bar ends in a 2 px point.
    for (int i = 0; i < 6; ++i) {
      const float in = static_cast<float>(i / 2);
      ci.draw_rect({x + in, len + i, BAR_W - 2 * in, 1}, i == 5 ? IRON_LIGHT : IRON);
    }
    for (float ry = bottom - 10; ry > -GAP_Y; ry -= GAP_Y)
      ci.draw_rect({x + 2, ry + 1, 2, 2}, rivet);
  }
}

}  // namespace vorlanes
