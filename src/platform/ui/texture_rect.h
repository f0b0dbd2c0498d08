#pragma once
// A picture in a control: at its own size, centred, or scaled to fit with its aspect kept.
#include "platform/ui/ui_control.h"

namespace vorlanes {

class TextureRect : public UiControl {
 public:
  enum class Stretch { KeepCentered, KeepAspectCentered, Scale };
  TextureRect() { mouse_filter = MouseFilter::Ignore; }
  TextureRef texture;
  Stretch stretch = Stretch::KeepCentered;
  bool expand = false;  // the texture's size is no minimum: the control's size rules

  Vec2 content_minimum_size() const override;
  // Where the picture lands in the control's rectangle.
  Rect2 draw_rect() const;
  void paint(DrawTarget& t) override;
};

}  // namespace vorlanes
