#pragma once
// The immediate drawing calls of a `paint`, rasterised into an Image.
//
// Fill rule (one rule for every primitive): a pixel (i, j) is the square [i, i+1) × [j, j+1);
// it is covered when its centre (i + 0.5, j + 0.5), in target pixels after the transform, lies
// inside the shape, with the left and top edges inside and the right and bottom edges outside.
// For an unrotated rectangle whose transformed corners span [lo, hi) that is the columns
// ceil(lo.x − 0.5) up to, not including, ceil(hi.x − 0.5), and the rows likewise: the rectangle
// (0.4, 0.4, 1, 1) covers pixel (0, 0), the rectangle (0, 0, 0.4, 1) covers nothing.
// A 1-pixel line is the exception that keeps its ends: it lights floor() of each transformed
// end point and the pixels between them, one per step along its longer axis (a line from
// (x + 0.5, y + 0.5) to (x + 0.5, y + 5.5) lights six pixels of one column).
// A thick line is the rectangle of that width centred on the segment (no caps), filled by the rule.
// Textures cover pixels by the same rule. Unrotated, the covered block shows the texture resized
// to it as Image::resized does (covered column k takes texel floor(k × width / columns)), mirrored
// when the transform or a negative size flips an axis; rotated, each covered pixel's centre is
// mapped back into the texture.
//
// Colours: the colour of a call is multiplied in float by the target's modulate (whose channels may
// exceed 1); for textures that one colour multiplies every texel once, each channel clamped to 1.
// Opaque results replace pixels; translucent ones are composited with straight-alpha source-over
// of the colour's 8-bit form. With exact fills on, translucent fills (and tinted texels that come
// out translucent) composite in float from the unrounded colour instead, as the art's baking
// canvas does: the lab's art sheets are painted so, and stay what that canvas made of them.
#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/image.h"

namespace vorlanes {

class DrawTarget {
 public:
  explicit DrawTarget(Image& target) : img_(&target) {}

  Image& image() { return *img_; }

  // The frame the painter draws in and the tint it draws with; the scene tree sets them for
  // each node before its paint (its global transform and inherited modulate).
  void set_base(const Transform2D& base, const Color& modulate);
  const Transform2D& base() const { return base_; }
  void set_modulate(const Color& modulate) { modulate_ = modulate; }
  const Color& modulate() const { return modulate_; }
  // Float compositing of translucent fills (see above); off by default (the screen).
  void set_exact_fills(bool on) { exact_fills_ = on; }
  bool exact_fills() const { return exact_fills_; }

  // The painter's own transform, applied before the base; reset goes back to the base alone.
  void set_transform_matrix(const Transform2D& local) {
    local_ = local;
    update();
  }
  // Scale, then rotate by `angle` radians, then move to `pos`.
  void set_transform(Vec2 pos, float angle = 0, Vec2 scale = {1, 1}) {
    set_transform_matrix(Transform2D::make(pos, angle, scale));
  }
  void reset_transform() { set_transform_matrix(Transform2D{}); }
  const Transform2D& transform() const { return eff_; }  // local, then base

  void draw_rect(const Rect2& r, const Color& c);
  // One band of `width` (at least 1) along each edge, inside the rectangle.
  void draw_rect_outline(const Rect2& r, const Color& c, float width = 1);
  // Width 1 or less: the 1-pixel line; more: a band of that width.
  void draw_line(Vec2 from, Vec2 to, const Color& c, float width = 1);
  // The image at its own size with its top-left at `pos`.
  void draw_texture(const Image& tex, Vec2 pos, const Color& mod = Color::white());
  // The whole image stretched over `dst` (nearest texel).
  void draw_texture_rect(const Image& tex, const Rect2& dst, const Color& mod = Color::white());
  // The part `src` of the image (whole pixels, fractions cut off, clipped to the image)
  // stretched over `dst`.
  void draw_texture_rect_region(const Image& tex, const Rect2& dst, const Rect2& src,
                                const Color& mod = Color::white());

  void draw_texture(const TextureRef& t, Vec2 pos, const Color& mod = Color::white()) {
    if (t) draw_texture(t->image(), pos, mod);
  }
  void draw_texture_rect(const TextureRef& t, const Rect2& dst, const Color& mod = Color::white()) {
    if (t) draw_texture_rect(t->image(), dst, mod);
  }
  void draw_texture_rect_region(const TextureRef& t, const Rect2& dst, const Rect2& src,
                                const Color& mod = Color::white()) {
    if (t) draw_texture_rect_region(t->image(), dst, src, mod);
  }

 private:
  void update() { eff_ = base_ * local_; }
  void fill_rect_px(int x0, int y0, int x1, int y1, const Color& c);
  void fill_quad(const Vec2 (&q)[4], const Color& c);
  void blit(const Image& tex, int sx, int sy, int sw, int sh, const Rect2& dst, const Color& mod);

  Image* img_;
  Transform2D base_, local_, eff_;
  Color modulate_ = Color::white();
  bool exact_fills_ = false;
  std::vector<int> cols_;  // reused column map of scaled blits
};

}  // namespace vorlanes
