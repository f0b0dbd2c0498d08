#pragma once
// The curtain of every screen transition: an iron gate that falls over the stage and darkens
// it, drawn from its fall fraction alone. Shown exactly while it is down at all, and then it
// takes the pointer, so nothing under it can be pressed during a transition.
#include "art/art.h"
#include "platform/ui/ui_control.h"

namespace vorlanes {

class Portcullis : public UiControl {
 public:
  static constexpr int BAR_W = 6;   // a vertical bar's width
  static constexpr int GAP_X = 26;  // between vertical bars
  static constexpr int GAP_Y = 26;  // between cross bars
  static constexpr Color IRON = rgb(0x3e3a4a);
  static constexpr Color IRON_LIGHT = rgb(0x6b6d80);  // its light edge
  static constexpr Color IRON_DARK = rgb(0x1e1a26);   // its dark edge

  explicit Portcullis(Vec2 size = {640, 360});

  // The fall fraction: 0 raised (hidden), 1 down (the stage black).
  float k() const { return k_; }
  void set_k(float k);

  void paint(DrawTarget& ci) override;

 private:
  float k_ = 0;
};

}  // namespace vorlanes
