#pragma once
// A drawing target that bakes a view's drawing calls into an image: the same calls as a
// view's paint, rasterised with straight-alpha source-over, so a layer that never changes
// can be painted once and kept as a texture.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "art/pixel_font.h"
#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/image.h"

namespace vorlanes {

class Canvas {
 public:
  // A canvas painting into `img` through `base`, every colour multiplied by `tint`.
  static std::shared_ptr<Canvas> on(Image& img, const Transform2D& base = {},
                                    const Color& tint = Color::white());
  Canvas(Image& img, const Transform2D& base, const Color& tint);

  Image& img() { return *img_; }

  // `local` becomes: scale, then rotate by `angle`, then move to `pos`.
  void draw_set_transform(Vec2 pos, float angle = 0, Vec2 scale = {1, 1});
  void draw_set_transform_matrix(const Transform2D& m);

  void draw_rect(const Rect2& r, const Color& c, bool filled = true, float width = -1,
                 bool antialiased = false);
  void draw_line(Vec2 from, Vec2 to, const Color& c, float width = -1, bool antialiased = false);
  void draw_texture(const TextureRef& tex, Vec2 pos, const Color& modulate = Color::white());
  void draw_texture_rect(const TextureRef& tex, const Rect2& r, bool tile = false,
                         const Color& modulate = Color::white(), bool transpose = false);
  void draw_texture_rect_region(const TextureRef& tex, const Rect2& r, const Rect2& src,
                                const Color& modulate = Color::white(), bool transpose = false,
                                bool clip_uv = true);
  // Only the pixel font is drawn; any other font draws nothing. Alignment, width and the
  // layout arguments after the colour are accepted and ignored.
  void draw_string(const BitmapFont* font, Vec2 pos, std::string_view text, int alignment = 0,
                   float width = -1, int font_size = 16, const Color& modulate = Color::white(),
                   int justification = 3, int direction = 0, int orientation = 0);

  // Prepared texture images shared by every canvas; emptied whole past 4000 entries.
  static size_t tex_cache_size();
  static void clear_tex_cache();

 private:
  Transform2D eff() const { return base_ * local_; }
  // Pixel rectangle of the pixels whose centres lie in the transformed rectangle.
  void covered(const Rect2& r, int& x0, int& y0, int& x1, int& y1) const;
  void fill_px(int x0, int y0, int x1, int y1, const Color& c);
  void fill_rotated(const Rect2& r, const Color& c);
  void texture(const TextureRef& tex, const Rect2& dst, const Rect2* src, const Color& mod);

  Image* img_;
  Transform2D base_, local_;
  Color tint_;
};

}  // namespace vorlanes
