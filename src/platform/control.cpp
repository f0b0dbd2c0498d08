/*
 * Keeps a control's size at or above its minimum and calls on_resized only when the size really
 * changes.
 */
#include "platform/control.h"

#include <algorithm>

namespace vorlanes {

void Control::set_size(Vec2 s) {
  Vec2 m = minimum_size();
  s = {std::max(s.x, m.x), std::max(s.y, m.y)};
  if (s == size_) return;
  size_ = s;
  on_resized();
}

Vec2 Control::minimum_size() const {
  Vec2 c = content_minimum_size();
  return {std::max(c.x, custom_minimum_size.x), std::max(c.y, custom_minimum_size.y)};
}

}  // namespace vorlanes
