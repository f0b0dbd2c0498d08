/*
 * Rasterises drawing calls on the CPU into the image a canvas points at. Each call multiplies its
 * colour by the tint and maps its geometry through the base transform times the local one; pixel
 * writes are clipped to the image. Without rotation, shapes become whole-pixel rectangles and
 * textures become resized, flipped and tinted copies. Rotated fills and textures instead walk a
 * bounding box and map each pixel centre back through the inverse transform. The prepared copies
 * and the font atlases sit in function-level statics, so canvases share them.
 */
#include "art/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>

#include "art/art.h"

namespace vorlanes {

namespace {

// The keys, built in texture(), name a texture by its id and not by its pixels, so an entry is
// reused whenever the same id comes back with the same size, flips, tint and region.
std::unordered_map<std::string, Image>& tex_cache() {
  static std::unordered_map<std::string, Image> c;
  return c;
}

// The atlas image of each font at its base size, fetched on first use.
const Image& atlas_of(const BitmapFont* font) {
  static std::map<const BitmapFont*, Image> atlases;
  auto it = atlases.find(font);
  // Map nodes stay put when others are added, so a returned reference remains valid after another
  // font is fetched.
  if (it == atlases.end()) it = atlases.emplace(font, font->atlas()->image()).first;
  return it->second;
}

// A real pixel coordinate as an int; NaN and values far outside any image are held at a bound
// that is still far outside, so no conversion overflows.
int to_int(float v) {
  // A float holds 2^24 exactly, and the difference of two bounded values is at most 2^25, so
  // widths computed from them still fit an int.
  constexpr float LIMIT = 1 << 24;
  // NaN fails every comparison, so the negated test catches it here and it becomes the lower
  // bound.
  if (!(v > -LIMIT)) return -(1 << 24);
  if (!(v < LIMIT)) return 1 << 24;
  return static_cast<int>(v);
}

// Halves go away from zero on both sides: 2.5 gives 3 and -2.5 gives -3.
int round_half_away(float v) {
  return to_int(v < 0 ? -std::floor(-v + 0.5f) : std::floor(v + 0.5f));
}

// Prepared images larger than this are not cached: such a texture is sampled pixel by pixel.
constexpr int PREPARED_MAX = 4096;

// Straight-alpha source-over: the weighted sum is divided by the resulting alpha. A source of
// alpha 0.5 over a fully transparent pixel gives alpha 0.5 and (s * 0.5) / 0.5 = s, so its colour
// is not darkened by what was there. The early return avoids dividing by zero when both are
// transparent.
Rgba8 over(Rgba8 dst, const Color& src) {
  const float sa = src.a, da = dst.a / 255.0f;
  const float oa = da * (1 - sa) + sa;
  if (oa <= 0) return {};
  auto ch = [&](uint8_t d, float s) { return (d / 255.0f * da * (1 - sa) + s * sa) / oa; };
  return Color(ch(dst.r, src.r), ch(dst.g, src.g), ch(dst.b, src.b), oa).to8();
}

// The pixels that a rectangle under a transform can touch, clipped to a w x h image.
struct PixelBox {
  // The upper ends are exclusive. Callers unpack the fields by position, both x values first,
  // which differs from the argument order of covered().
  int x0, x1, y0, y1;
};
// A turned rectangle can have its extremes at any corner, so all four are mapped. A 10 x 10 square
// turned 45 degrees about its corner at the origin spans x from -7.07 to 7.07, which widens to -8
// and 8 before clipping. This is only a bound: callers still test each pixel.
PixelBox transformed_box(const Transform2D& t, const Rect2& r, int w, int h) {
  const Vec2 corners[4] = {t.apply(r.pos()), t.apply({r.x + r.w, r.y}), t.apply(r.end()),
                           t.apply({r.x, r.y + r.h})};
  float lx = corners[0].x, hx = lx, ly = corners[0].y, hy = ly;
  for (const Vec2& v : corners) {
    lx = std::min(lx, v.x);
    hx = std::max(hx, v.x);
    ly = std::min(ly, v.y);
    hy = std::max(hy, v.y);
  }
  return {std::max(0, to_int(std::floor(lx))), std::min(w, to_int(std::ceil(hx))),
          std::max(0, to_int(std::floor(ly))), std::min(h, to_int(std::ceil(hy)))};
}

}  // namespace

std::shared_ptr<Canvas> Canvas::on(Image& img, const Transform2D& base, const Color& tint) {
  return std::make_shared<Canvas>(img, base, tint);
}

// Only the address of the image is kept, so the image must outlive the canvas and every shared
// pointer to it.
Canvas::Canvas(Image& img, const Transform2D& base, const Color& tint)
    : img_(&img), base_(base), tint_(tint) {}

// Replaces the previous local transform instead of adding to it; the base transform still applies
// after it.
void Canvas::draw_set_transform(Vec2 pos, float angle, Vec2 scale) {
  local_ = Transform2D::make(pos, angle, scale);
}

void Canvas::draw_set_transform_matrix(const Transform2D& m) { local_ = m; }

size_t Canvas::tex_cache_size() { return tex_cache().size(); }
void Canvas::clear_tex_cache() { tex_cache().clear(); }

// A pixel x counts when its centre x + 0.5 lies in [lx, hx): edges 0.5 and 2.5 give pixels 0 and
// 1. The half-open rule keeps rectangles that share an edge from overlapping or leaving a gap.
// Sorting the corners handles negative sizes and mirroring scales. The result is not clipped.
void Canvas::covered(const Rect2& r, int& x0, int& y0, int& x1, int& y1) const {
  const Transform2D t = eff();
  const Vec2 p = t.apply(r.pos()), q = t.apply(r.end());
  const float lx = std::min(p.x, q.x), hx = std::max(p.x, q.x);
  const float ly = std::min(p.y, q.y), hy = std::max(p.y, q.y);
  x0 = to_int(std::ceil(lx - 0.5f));
  x1 = to_int(std::ceil(hx - 0.5f));
  y0 = to_int(std::ceil(ly - 0.5f));
  y1 = to_int(std::ceil(hy - 0.5f));
}

void Canvas::fill_px(int x0, int y0, int x1, int y1, const Color& c) {
  x0 = std::max(0, x0);
  y0 = std::max(0, y0);
  x1 = std::min(img_->width(), x1);
  y1 = std::min(img_->height(), y1);
  if (x1 <= x0 || y1 <= y0 || c.a <= 0) return;
  // Nearly opaque colours overwrite whole runs, which skips the per-pixel blend.
  if (c.a >= 0.999f) {
    const Rgba8 p = c.to8();
    for (int y = y0; y < y1; ++y) std::fill(img_->row(y) + x0, img_->row(y) + x1, p);
    return;
  }
  for (int y = y0; y < y1; ++y) {
    Rgba8* row = img_->row(y);
    for (int x = x0; x < x1; ++x) row[x] = over(row[x], c);
  }
}

void Canvas::fill_rotated(const Rect2& r, const Color& c) {
  if (c.a <= 0) return;
  const Transform2D t = eff(), inv = t.inverse();
  const auto [x0, x1, y0, y1] = transformed_box(t, r, img_->width(), img_->height());
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // The pixel centre is tested in the rectangle's own coordinates, with the same half-open
      // edges as covered().
      const Vec2 l = inv.apply({x + 0.5f, y + 0.5f});
      if (l.x >= r.x && l.y >= r.y && l.x < r.x + r.w && l.y < r.y + r.h)
        img_->row(y)[x] = over(img_->row(y)[x], c);
    }
}

void Canvas::draw_rect(const Rect2& r, const Color& c, bool filled, float width, bool) {
  const Color col = c * tint_;
  if (filled) {
    if (eff().is_rotated()) {
      fill_rotated(r, col);
    } else {
      int x0, y0, x1, y1;
      covered(r, x0, y0, x1, y1);
      fill_px(x0, y0, x1, y1, col);
    }
    return;
  }
  Rect2 n = r;
  // The bands below are laid out from the top-left corner, so x = 10 with w = -4 becomes x = 6
  // with w = 4.
  if (n.w < 0) {
    n.x += n.w;
    n.w = -n.w;
  }
  if (n.h < 0) {
    n.y += n.h;
    n.h = -n.h;
  }
  // The default width of -1 ends up as 1 here.
  const float w = std::max(1.0f, width);
  // The top and bottom bands own the corners and the side bands fit between them, so a translucent
  // outline is not blended twice there. For a 10 x 10 rectangle at the origin with width 2, the
  // top band spans y -1 to 1 and the sides y 1 to 9.
  const Rect2 bands[4] = {
      {n.x - w / 2, n.y - w / 2, n.w + w, w},
      {n.x - w / 2, n.y + n.h - w / 2, n.w + w, w},
      {n.x - w / 2, n.y + w / 2, w, n.h - w},
      {n.x + n.w - w / 2, n.y + w / 2, w, n.h - w},
  };
  for (const Rect2& b : bands) {
    int x0, y0, x1, y1;
    covered(b, x0, y0, x1, y1);
    fill_px(x0, y0, x1, y1, col);
  }
}

void Canvas::draw_line(Vec2 from, Vec2 to, const Color& c, float width, bool) {
  const Color col = c * tint_;
  const Transform2D t = eff();
  const Vec2 fa = t.apply(from), fb = t.apply(to);
  // Ends snap to whole pixels first; one square is then stamped per step along the longer axis.
  // From (0, 0) to (4, 2) there are five stamps, at y 0, 1, 1, 2, 2. The width is in image pixels
  // and ignores the transform's scale.
  const float ax = std::floor(fa.x), ay = std::floor(fa.y), bx = std::floor(fb.x),
              by = std::floor(fb.y);
  const int w = std::max(1, round_half_away(width));
  // Even widths lean right and down: width 4 reaches one pixel before the point and two after.
  const int o = (w - 1) / 2;
  const int n = to_int(std::max(std::fabs(bx - ax), std::fabs(by - ay)));
  // A line within one pixel has n = 0; dividing by 1 keeps the arithmetic defined, and the loop
  // still stamps once.
  const float div = static_cast<float>(std::max(1, n));
  for (int i = 0; i <= n; ++i) {
    const int x = round_half_away(ax + (bx - ax) * static_cast<float>(i) / div);
    const int y = round_half_away(ay + (by - ay) * static_cast<float>(i) / div);
    fill_px(x - o, y - o, x - o + w, y - o + w, col);
  }
}

void Canvas::draw_texture(const TextureRef& tex, Vec2 pos, const Color& modulate) {
  // The size is read below, before texture() makes its own null test.
  if (!tex) return;
  texture(tex,
          Rect2(pos.x, pos.y, static_cast<float>(tex->width()), static_cast<float>(tex->height())),
          nullptr, modulate);
}

void Canvas::draw_texture_rect(const TextureRef& tex, const Rect2& r, bool, const Color& modulate,
                               bool) {
  texture(tex, r, nullptr, modulate);
}

void Canvas::draw_texture_rect_region(const TextureRef& tex, const Rect2& r, const Rect2& src,
                                      const Color& modulate, bool, bool) {
  texture(tex, r, &src, modulate);
}

void Canvas::texture(const TextureRef& tex, const Rect2& dst, const Rect2* src, const Color& mod) {
  if (!tex || tex->image().empty()) return;
  const Color col = mod * tint_;
  const Transform2D t = eff();
  // The source region in whole pixels, fractions cut off; only one with a positive width counts.
  int sx = 0, sy = 0, sw = 0, sh = 0;
  const bool region = src && to_int(src->w) > 0;
  if (region) {
    // Whole pixels, fractions cut off, and clipped to the texture.
    const Image& whole = tex->image();
    // Both edges are clamped before subtracting: in a texture 16 wide, x = -3 with w = 10 gives sx
    // = 0 and sw = 7. The destination is not trimmed to match, so the remaining part is stretched
    // over all of it.
    sx = std::clamp(to_int(src->x), 0, whole.width());
    sy = std::clamp(to_int(src->y), 0, whole.height());
    sw = std::clamp(to_int(src->x) + to_int(src->w), 0, whole.width()) - sx;
    sh = std::clamp(to_int(src->y) + to_int(src->h), 0, whole.height()) - sy;
    if (sw <= 0 || sh <= 0) return;
  }
  if (t.is_rotated()) {
    const Image source = region ? tex->image().crop(sx, sy, sw, sh) : tex->image();
    if (source.empty() || dst.w == 0 || dst.h == 0) return;
    const Transform2D inv = t.inverse();
    const auto [x0, x1, y0, y1] = transformed_box(t, dst, img_->width(), img_->height());
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const Vec2 l = inv.apply({x + 0.5f, y + 0.5f}) - dst.pos();
        if (!(l.x >= 0 && l.y >= 0 && l.x < dst.w && l.y < dst.h)) continue;
        const int u = to_int(l.x * source.width() / dst.w),
                  v = to_int(l.y * source.height() / dst.h);
        const Color s = source.get_color(u, v) * col;
        if (s.a > 0) img_->row(y)[x] = over(img_->row(y)[x], s);
      }
    return;
  }
  int x0, y0, x1, y1;
  covered(dst, x0, y0, x1, y1);
  const int w = x1 - x0, h = y1 - y0;
  if (w <= 0 || h <= 0) return;
  // covered() sorts the corners and so loses any mirroring; the signs of the scale bring it back.
  const int flip_x = t.a < 0 ? 1 : 0, flip_y = t.d < 0 ? 1 : 0;
  if (w > PREPARED_MAX || h > PREPARED_MAX) {
    // Stretched far beyond any baked layer: sample the covered pixels inside the image directly.
    const Image& whole = tex->image();
    const int ox = region ? sx : 0, oy = region ? sy : 0;
    // 64 bits, because i * tw can pass the int range when the destination is millions of pixels
    // wide.
    const int64_t tw = region ? sw : whole.width(), th = region ? sh : whole.height();
    for (int y = std::max(0, y0); y < std::min(img_->height(), y1); ++y)
      for (int x = std::max(0, x0); x < std::min(img_->width(), x1); ++x) {
        int64_t i = x - x0, j = y - y0;
        if (flip_x) i = w - 1 - i;
        if (flip_y) j = h - 1 - j;
        Color c =
            whole.get_color(ox + static_cast<int>(i * tw / w), oy + static_cast<int>(j * th / h));
        if (!col.is_white())
          c = {std::min(1.0f, c.r * col.r), std::min(1.0f, c.g * col.g),
               std::min(1.0f, c.b * col.b), std::min(1.0f, c.a * col.a)};
        img_->blend(x, y, c.to8());
      }
    return;
  }
  // The key must hold everything that shapes the prepared pixels; the position is left out so that
  // one copy serves every place. A whole texture writes zeros for the region, which no real region
  // can, since its width and height are positive.
  char key[160];
  std::snprintf(key, sizeof key, "%llu_%d_%d_%d_%d_%s_%d_%d_%d_%d",
                static_cast<unsigned long long>(tex->id()), w, h, flip_x, flip_y,
                Art::hex8(col).c_str(), sx, sy, sw, sh);
  auto& cache = tex_cache();
  auto it = cache.find(key);
  if (it == cache.end()) {
    // The crop comes first because the region is in source pixels, not destination ones.
    Image prepared = region ? tex->image().crop(sx, sy, sw, sh) : tex->image();
    if (prepared.width() != w || prepared.height() != h) prepared = prepared.resized(w, h);
    if (flip_x) prepared = prepared.mirrored_x();
    if (flip_y) prepared = prepared.mirrored_y();
    if (!col.is_white()) prepared.multiply(col);
    // Emptying must precede the insertion, or it would destroy the entry about to be drawn.
    if (cache.size() > 4000) cache.clear();
    it = cache.emplace(key, std::move(prepared)).first;
  }
  const Image& p = it->second;
  for (int y = std::max(0, y0); y < std::min(img_->height(), y1); ++y)
    for (int x = std::max(0, x0); x < std::min(img_->width(), x1); ++x)
      img_->blend(x, y, p.get(x - x0, y - y0));
}

void Canvas::draw_string(const BitmapFont* font, Vec2 pos, std::string_view text, int, float,
                         int font_size, const Color& modulate, int, int, int) {
  if (!font || font != &PixelFont::font()) return;
  const Color col = modulate * tint_;
  // Integer division keeps glyph pixels at a whole scale: any size below two cell heights draws at
  // 1.
  const int k = std::max(1, font_size / PixelFont::CELL_H);
  const Transform2D t = eff();
  const Vec2 origin = t.apply(pos);
  // Only the magnitudes are used, so a mirroring transform moves the text's origin but does not
  // flip its letters.
  const float sx = std::fabs(t.a), sy = std::fabs(t.d);
  const Image& atlas = atlas_of(font);
  const int bw = std::max(1, to_int(k * sx)), bh = std::max(1, to_int(k * sy));
  float pen = 0;
  for (size_t i = 0; i < text.size();) {
    // utf8_next moves i forward, which is why the loop has no increment. A character without a
    // glyph takes no width.
    const FontGlyph* g = font->glyph(utf8_next(text, i));
    if (!g) continue;
    const int rx = static_cast<int>(g->rect.x), rw = static_cast<int>(g->rect.w),
              rh = static_cast<int>(g->rect.h);
    for (int gy = 0; gy < rh; ++gy)
      for (int gx = 0; gx < rw; ++gx) {
        if (atlas.get(rx + gx, gy).a <= 127) continue;  // alpha above 0.5
        const int X = to_int(std::floor(origin.x + (pen + static_cast<float>(gx * k)) * sx));
        // Row ASCENT of the glyph sits on the origin's y, so earlier rows land above the baseline.
        const int Y =
            to_int(std::floor(origin.y + static_cast<float>((gy - PixelFont::ASCENT) * k) * sy));
        fill_px(X, Y, X + bw, Y + bh, col);
      }
    pen += static_cast<float>(g->advance * k);
  }
}

}  // namespace vorlanes
