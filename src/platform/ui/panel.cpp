/*
 * Asks for the size of the largest child plus the box's margins, and fits each laid-out child into
 * the same inner rectangle, so several children overlap.
 */
#include "platform/ui/panel.h"

#include <algorithm>

namespace vorlanes {

Vec2 PanelContainer::content_minimum_size() const {
  return memo_minimum([this] {
    Vec2 m;
    for (Control* c : layout_children()) {
      Vec2 k = c->minimum_size();
      m = {std::max(m.x, k.x), std::max(m.y, k.y)};
    }
    return m + style("panel")->minimum_size();
  });
}

void PanelContainer::sort_children() {
  const Rect2 inner = style("panel")->content_rect({{0, 0}, size()});
  for (Control* c : layout_children()) fit_child(c, inner);
}

}  // namespace vorlanes
