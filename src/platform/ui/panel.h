#pragma once
// Panels draw the theme's "panel" box. A panel container also holds its children inside the
// box's content margins and needs as much room as they do (it shrinks to them on reset_size).
#include "platform/ui/containers.h"

namespace vorlanes {

class Panel : public UiControl {
 public:
  std::string_view theme_type() const override { return "Panel"; }
  void paint(DrawTarget& t) override { style("panel")->draw(t, {{0, 0}, size()}); }
};

class PanelContainer : public UiContainer {
 public:
  PanelContainer() { mouse_filter = MouseFilter::Stop; }
  std::string_view theme_type() const override { return "PanelContainer"; }
  Vec2 content_minimum_size() const override;
  void sort_children() override;
  void paint(DrawTarget& t) override { style("panel")->draw(t, {{0, 0}, size()}); }
};

}  // namespace vorlanes
