#pragma once
// Style boxes: what a control draws behind its content, and how far the content stays from
// the edges. Flat boxes are a fill and a border; texture boxes are nine-patches.
#include <memory>

#include "platform/color.h"
#include "platform/draw_target.h"
#include "platform/geometry.h"
#include "platform/image.h"

namespace vorlanes {

struct Margins {
  float left = 0, top = 0, right = 0, bottom = 0;
  static constexpr Margins all(float m) { return {m, m, m, m}; }
};

class StyleBox;
using StyleBoxRef = std::shared_ptr<StyleBox>;

// The empty box: draws nothing, keeps its content margins.
class StyleBox {
 public:
  virtual ~StyleBox() = default;
  Margins content_margin;
  Margins expand_margin;  // drawn this far beyond the control's rectangle

  virtual void draw(DrawTarget& target, const Rect2& rect) const { (void)target, (void)rect; }
  virtual StyleBoxRef clone() const { return std::make_shared<StyleBox>(*this); }

  Vec2 minimum_size() const {
    return {content_margin.left + content_margin.right, content_margin.top + content_margin.bottom};
  }
  Rect2 content_rect(const Rect2& r) const;

 protected:
  Rect2 expanded(const Rect2& r) const;
};

class StyleBoxFlat : public StyleBox {
 public:
  Color bg = Color(0.2f, 0.2f, 0.2f, 1);
  Color border = Color::white();
  int border_width = 0;  // pixels, inside the rectangle
  bool draw_center = true;

  void draw(DrawTarget& target, const Rect2& rect) const override;
  StyleBoxRef clone() const override { return std::make_shared<StyleBoxFlat>(*this); }
};

// A nine-patch: the texture's corners at their own size, its edges stretched along one axis,
// its centre stretched both ways. Margins larger than the rectangle shrink to fit it.
class StyleBoxTexture : public StyleBox {
 public:
  TextureRef texture;
  Margins texture_margin;
  Color modulate = Color::white();
  bool draw_center = true;

  void draw(DrawTarget& target, const Rect2& rect) const override;
  StyleBoxRef clone() const override { return std::make_shared<StyleBoxTexture>(*this); }
};

}  // namespace vorlanes
