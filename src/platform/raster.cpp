// The one rasteriser behind DrawTarget (the fill rule is written down in draw_target.h).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/draw_target.h"

namespace vorlanes {

namespace {

// Coordinates far off the image (or not numbers at all) are held to a range that converts to
// int safely; nothing drawn there could land on the image anyway.
inline float held(float v) {
  if (!(v > -1e8f)) return -1e8f;
  return v < 1e8f ? v : 1e8f;
}

// First pixel whose centre is at or right of v.
inline int first_px(float v) { return static_cast<int>(std::ceil(held(v) - 0.5f)); }

inline int floor_px(float v) { return static_cast<int>(std::floor(held(v))); }

inline int round_half_away(float v) {
  return static_cast<int>(v < 0 ? -std::floor(-v + 0.5f) : std::floor(v + 0.5f));
}

// A colour's channels as 16.16 fixed-point factors, negative ones as 0.
struct Mul {
  uint32_t r, g, b, a;
  bool identity;
  explicit Mul(const Color& c) {
    auto fx = [](float v) {
      return v > 0 ? static_cast<uint32_t>(std::min(v, 255.0f) * 65536.0f + 0.5f) : 0u;
    };
    r = fx(c.r), g = fx(c.g), b = fx(c.b), a = fx(c.a);
    identity = r == 65536 && g == 65536 && b == 65536 && a == 65536;
  }
  // Factors are capped at 255, so 255 × factor + one half still fits 32 bits.
  static uint8_t ch(uint8_t v, uint32_t k) {
    uint32_t p = (v * k + 32768u) >> 16;
    return static_cast<uint8_t>(p > 255u ? 255u : p);
  }
  Rgba8 operator()(Rgba8 p) const { return {ch(p.r, r), ch(p.g, g), ch(p.b, b), ch(p.a, a)}; }
};

// Whether every pixel of a run has alpha 255 (one AND over whole pixels, which vectorises).
inline bool all_opaque(const Rgba8* p, int n) {
  if (n <= 0 || p[0].a != 255 || p[n - 1].a != 255) return false;  // sprites fade at their edges
  uint32_t acc = 0xFFFFFFFFu;
  for (int i = 0; i < n; ++i) {
    uint32_t v;
    std::memcpy(&v, p + i, 4);
    acc &= v;
  }
  unsigned char bytes[4];  // the pixel's bytes are r, g, b, a in memory
  std::memcpy(bytes, &acc, 4);
  return bytes[3] == 255;
}

inline void put(Rgba8& d, Rgba8 s) {
  if (s.a == 255)
    d = s;
  else if (s.a)
    d = blend_over(d, s);
}

// A translucent colour of a fill, composited in float from the colour itself (not from its
// 8-bit form), so that a fill over an image gives the same bytes whatever made the colour.
struct Over {
  Color c;
  // Inlined into the fill loops: it runs once per translucent pixel.
  // The same arithmetic over an opaque pixel (the screen's), its constants worked out once:
  // the same operations on the same values, so the same bytes.
  float keep = 1 - c.a, sr = c.r * c.a, sg = c.g * c.a, sb = c.b * c.a, oa1 = 1.0f * keep + c.a;
  uint8_t a1 = unit_to8(oa1);
  [[gnu::always_inline]] Rgba8 operator()(Rgba8 dst) const {
    if (dst.a == 255) {
      if (oa1 == 1.0f) {  // x / 1 is x: the division can go
        auto ch = [&](uint8_t d, float s) { return unit_to8(d / 255.0f * keep + s); };
        return {ch(dst.r, sr), ch(dst.g, sg), ch(dst.b, sb), a1};
      }
      auto ch = [&](uint8_t d, float s) { return unit_to8((d / 255.0f * keep + s) / oa1); };
      return {ch(dst.r, sr), ch(dst.g, sg), ch(dst.b, sb), a1};
    }
    const float sa = c.a, da = dst.a / 255.0f;
    const float oa = da * (1 - sa) + sa;
    if (oa <= 0) return {};
    auto ch = [&](uint8_t d, float s) { return (d / 255.0f * da * (1 - sa) + s * sa) / oa; };
    return Color(ch(dst.r, c.r), ch(dst.g, c.g), ch(dst.b, c.b), oa).to8();
  }
};

// A texel under a tint that is not white: the 8-bit product when it comes out opaque, else the
// texel's colour times the tint (each channel clamped to 1) composited in float, as a fill of
// that colour would be (a white glyph texel under a translucent ink paints the ink itself).
struct Tinted {
  Mul mul;
  Color tint;
  bool exact;
  Tinted(const Color& c, bool exact_fills) : mul(c), tint(c), exact(exact_fills) {}
  [[gnu::always_inline]] void put(Rgba8& d, Rgba8 s) const {
    const Rgba8 m = mul(s);
    if (m.a == 255) {
      d = m;
    } else if (m.a && !exact) {
      d = blend_over(d, m);
    } else if (m.a) {
      auto k = [](uint8_t v, float t) { return std::min(1.0f, v / 255.0f * t); };
      d = Over{Color(k(s.r, tint.r), k(s.g, tint.g), k(s.b, tint.b), k(s.a, tint.a))}(d);
    }
  }
};

// Over for the many pixels of one fill: over an opaque pixel each channel's result depends on
// that channel's byte alone, so it is worked out once per byte value met (the same bytes).
struct OverMemo {
  const Over& o;
  int16_t seen[3][256];
  explicit OverMemo(const Over& over) : o(over) { std::memset(seen, 0xFF, sizeof seen); }
  Rgba8 over(Rgba8 d) {
    if (d.a != 255) return o(d);
    auto ch = [&](int k, uint8_t v, float s) {
      int16_t& m = seen[k][v];
      if (m < 0)
        m = o.oa1 == 1.0f ? unit_to8(v / 255.0f * o.keep + s)
                          : unit_to8((v / 255.0f * o.keep + s) / o.oa1);
      return static_cast<uint8_t>(m);
    };
    return {ch(0, d.r, o.sr), ch(1, d.g, o.sg), ch(2, d.b, o.sb), o.a1};
  }
};

// The paint of a solid fill: a plain store when opaque, Over when translucent, nothing when clear.
struct Solid {
  Rgba8 opaque;
  Over over;
  bool clear, solid, exact;
  Solid(const Color& c, bool exact_fills)
      : opaque(c.to8()),
        over{c},
        clear(opaque.a == 0),
        solid(opaque.a == 255),
        exact(exact_fills) {}
  Rgba8 blend(Rgba8 d) const { return exact ? over(d) : blend_over(d, opaque); }
  void put(Rgba8& d) const {
    if (solid)
      d = opaque;
    else if (!clear)
      d = blend(d);
  }
};

// Calls span(row, x0, x1) for the covered pixels of each row of a convex polygon.
template <class Span>
void scan_convex(const Vec2* p, int n, int width, int height, Span span) {
  float ymin = p[0].y, ymax = p[0].y;
  for (int i = 1; i < n; ++i) ymin = std::min(ymin, p[i].y), ymax = std::max(ymax, p[i].y);
  int j0 = std::max(0, first_px(ymin)), j1 = std::min(height, first_px(ymax));
  for (int j = j0; j < j1; ++j) {
    float yc = j + 0.5f, xl = INFINITY, xr = -INFINITY;
    for (int i = 0; i < n; ++i) {
      Vec2 a = p[i], b = p[(i + 1) % n];
      if (a.y == b.y) continue;
      float lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
      if (yc < lo || yc >= hi) continue;
      float x = a.x + (b.x - a.x) * (yc - a.y) / (b.y - a.y);
      xl = std::min(xl, x), xr = std::max(xr, x);
    }
    if (xl > xr) continue;
    int i0 = std::max(0, first_px(xl)), i1 = std::min(width, first_px(xr));
    if (i0 < i1) span(j, i0, i1);
  }
}

}  // namespace

void DrawTarget::set_base(const Transform2D& base, const Color& modulate) {
  base_ = base;
  local_ = Transform2D{};
  modulate_ = modulate;
  update();
}

void DrawTarget::fill_rect_px(int x0, int y0, int x1, int y1, const Color& color) {
  const Solid c(color, exact_fills_);
  x0 = std::max(x0, 0), y0 = std::max(y0, 0);
  x1 = std::min(x1, img_->width()), y1 = std::min(y1, img_->height());
  if (x0 >= x1 || y0 >= y1 || c.clear) return;
  if (c.exact && !c.solid && (x1 - x0) * (y1 - y0) >= 1024) {  // large enough to repay the memo
    OverMemo memo(c.over);
    for (int j = y0; j < y1; ++j) {
      Rgba8* d = img_->row(j);
      for (int i = x0; i < x1; ++i) d[i] = memo.over(d[i]);
    }
    return;
  }
  for (int j = y0; j < y1; ++j) {
    Rgba8* d = img_->row(j);
    if (c.solid) {
      std::fill(d + x0, d + x1, c.opaque);  // opaque rows are plain fills
    } else {
      for (int i = x0; i < x1; ++i) d[i] = c.blend(d[i]);
    }
  }
}

void DrawTarget::fill_quad(const Vec2 (&q)[4], const Color& color) {
  const Solid c(color, exact_fills_);
  if (c.clear) return;
  scan_convex(q, 4, img_->width(), img_->height(), [&](int j, int i0, int i1) {
    Rgba8* d = img_->row(j);
    for (int i = i0; i < i1; ++i) c.put(d[i]);
  });
}

void DrawTarget::draw_rect(const Rect2& r, const Color& color) {
  const Color c = color * modulate_;
  if (c.to8().a == 0) return;
  if (!eff_.is_rotated()) {
    Vec2 p0 = eff_.apply(r.pos()), p1 = eff_.apply(r.end());
    fill_rect_px(first_px(std::min(p0.x, p1.x)), first_px(std::min(p0.y, p1.y)),
                 first_px(std::max(p0.x, p1.x)), first_px(std::max(p0.y, p1.y)), c);
    return;
  }
  Vec2 q[4] = {eff_.apply(r.pos()), eff_.apply({r.x + r.w, r.y}), eff_.apply(r.end()),
               eff_.apply({r.x, r.y + r.h})};
  fill_quad(q, c);
}

void DrawTarget::draw_rect_outline(const Rect2& in, const Color& c, float width) {
  Rect2 r = in;
  if (r.w < 0) r.x += r.w, r.w = -r.w;
  if (r.h < 0) r.y += r.h, r.h = -r.h;
  float bw = std::max(1.0f, width);
  if (2 * bw >= r.w || 2 * bw >= r.h) {
    draw_rect(r, c);
    return;
  }
  draw_rect({r.x, r.y, r.w, bw}, c);
  draw_rect({r.x, r.y + r.h - bw, r.w, bw}, c);
  draw_rect({r.x, r.y + bw, bw, r.h - 2 * bw}, c);
  draw_rect({r.x + r.w - bw, r.y + bw, bw, r.h - 2 * bw}, c);
}

void DrawTarget::draw_line(Vec2 from, Vec2 to, const Color& color, float width) {
  const Color c = color * modulate_;
  const Solid paint(c, exact_fills_);
  if (paint.clear) return;
  if (width > 1) {
    Vec2 d = to - from;
    float len = d.length();
    if (len <= 0) return;
    Vec2 n = Vec2{-d.y, d.x} * (width * 0.5f / len);
    Vec2 q[4] = {eff_.apply(from + n), eff_.apply(to + n), eff_.apply(to - n),
                 eff_.apply(from - n)};
    fill_quad(q, c);
    return;
  }
  Vec2 a = eff_.apply(from), b = eff_.apply(to);
  float ax = floor_px(a.x), ay = floor_px(a.y), bx = floor_px(b.x), by = floor_px(b.y);
  // Far outside the image a line could be very long: clamp the step count.
  int n = static_cast<int>(std::min(1e6f, std::max(std::fabs(bx - ax), std::fabs(by - ay))));
  int steps = std::max(1, n);
  for (int i = 0; i <= n; ++i) {
    float t = static_cast<float>(i) / steps;
    int x = round_half_away(ax + (bx - ax) * t), y = round_half_away(ay + (by - ay) * t);
    if (img_->contains(x, y)) paint.put(img_->row(y)[x]);
  }
}

void DrawTarget::draw_texture(const Image& tex, Vec2 pos, const Color& mod) {
  blit(tex, 0, 0, tex.width(), tex.height(),
       {pos.x, pos.y, static_cast<float>(tex.width()), static_cast<float>(tex.height())}, mod);
}

void DrawTarget::draw_texture_rect(const Image& tex, const Rect2& dst, const Color& mod) {
  blit(tex, 0, 0, tex.width(), tex.height(), dst, mod);
}

void DrawTarget::draw_texture_rect_region(const Image& tex, const Rect2& dst, const Rect2& src,
                                          const Color& mod) {
  int sx = static_cast<int>(held(src.x)), sy = static_cast<int>(held(src.y));
  int sw = static_cast<int>(held(src.w)), sh = static_cast<int>(held(src.h));
  int x0 = std::clamp(sx, 0, tex.width()), y0 = std::clamp(sy, 0, tex.height());
  int x1 = std::clamp(sx + std::max(0, sw), 0, tex.width()),
      y1 = std::clamp(sy + std::max(0, sh), 0, tex.height());
  if (x0 >= x1 || y0 >= y1) return;
  // A region clipped by the image edge keeps its scale: shrink the destination with it.
  float kx = dst.w / sw, ky = dst.h / sh;
  Rect2 d{dst.x + (x0 - sx) * kx, dst.y + (y0 - sy) * ky, (x1 - x0) * kx, (y1 - y0) * ky};
  blit(tex, x0, y0, x1 - x0, y1 - y0, d, mod);
}

void DrawTarget::blit(const Image& tex, int sx, int sy, int sw, int sh, const Rect2& dst,
                      const Color& color) {
  if (sw <= 0 || sh <= 0 || dst.w == 0 || dst.h == 0) return;
  const Tinted tinted(color * modulate_, exact_fills_);
  const Mul& mul = tinted.mul;
  if (mul.a == 0) return;
  const int W = img_->width(), H = img_->height();
  if (eff_.is_rotated()) {
    const Transform2D inv = eff_.inverse();
    Vec2 q[4] = {eff_.apply(dst.pos()), eff_.apply({dst.x + dst.w, dst.y}), eff_.apply(dst.end()),
                 eff_.apply({dst.x, dst.y + dst.h})};
    const float kx = sw / dst.w, ky = sh / dst.h;
    scan_convex(q, 4, W, H, [&](int j, int i0, int i1) {
      Rgba8* d = img_->row(j);
      for (int i = i0; i < i1; ++i) {
        Vec2 l = inv.apply({i + 0.5f, j + 0.5f}) - dst.pos();
        int tx = std::clamp(floor_px(l.x * kx), 0, sw - 1);
        int ty = std::clamp(floor_px(l.y * ky), 0, sh - 1);
        Rgba8 s = tex.row(sy + ty)[sx + tx];
        if (mul.identity)
          put(d[i], s);
        else
          tinted.put(d[i], s);
      }
    });
    return;
  }

  Vec2 p0 = eff_.apply(dst.pos()), p1 = eff_.apply(dst.end());
  int x0 = first_px(std::min(p0.x, p1.x)), x1 = first_px(std::max(p0.x, p1.x));
  int y0 = first_px(std::min(p0.y, p1.y)), y1 = first_px(std::max(p0.y, p1.y));
  const int cx0 = std::max(0, x0), cx1 = std::min(W, x1), cy0 = std::max(0, y0),
            cy1 = std::min(H, y1);
  if (cx0 >= cx1 || cy0 >= cy1) return;

  // Unrotated: the texture resized to the covered pixels as Image::resized does (covered column
  // k takes texel floor(k × sw / n)), mirrored when the transform or the rectangle flips an axis.
  const int n_cols = x1 - x0, n_rows = y1 - y0;
  const bool flip_x = (eff_.a < 0) != (dst.w < 0), flip_y = (eff_.d < 0) != (dst.h < 0);
  auto src_x = [&](int i) {
    int t = static_cast<int>(static_cast<int64_t>(i - x0) * sw / n_cols);
    return flip_x ? sw - 1 - t : t;
  };
  auto src_y = [&](int j) {
    int t = static_cast<int>(static_cast<int64_t>(j - y0) * sh / n_rows);
    return flip_y ? sh - 1 - t : t;
  };

  const bool one_to_one = n_cols == sw && n_rows == sh && !flip_x && !flip_y;
  if (one_to_one) {
    // Untransformed blit: texel (i − x0, j − y0), row by row.
    for (int j = cy0; j < cy1; ++j) {
      const Rgba8* s = tex.row(sy + j - y0) + sx + (cx0 - x0);
      Rgba8* d = img_->row(j);
      if (mul.identity) {
        if (all_opaque(s, cx1 - cx0)) {
          std::memcpy(d + cx0, s, sizeof(Rgba8) * (cx1 - cx0));  // opaque rows are plain copies
          continue;
        }
        for (int i = cx0; i < cx1; ++i, ++s) put(d[i], *s);
      } else {
        for (int i = cx0; i < cx1; ++i, ++s)
          if (s->a) tinted.put(d[i], *s);
      }
    }
    return;
  }

  cols_.resize(cx1 - cx0);
  for (int i = cx0; i < cx1; ++i) cols_[i - cx0] = sx + src_x(i);
  for (int j = cy0; j < cy1; ++j) {
    const Rgba8* s = tex.row(sy + src_y(j));
    Rgba8* d = img_->row(j);
    const int* col = cols_.data() - cx0;
    if (mul.identity) {
      for (int i = cx0; i < cx1; ++i) put(d[i], s[col[i]]);
    } else {
      for (int i = cx0; i < cx1; ++i)
        if (const Rgba8 t = s[col[i]]; t.a) tinted.put(d[i], t);  // a clear texel leaves the pixel
    }
  }
}

}  // namespace vorlanes
