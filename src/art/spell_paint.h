#pragma once
// Shared strokes of the spell-card icons: ground strips, merlons and edges, flags, figures
// stamped from the people templates (also enlarged to 2×), flames.
#include <cmath>
#include <string>
#include <string_view>

#include "art/art.h"

namespace vorlanes::spell {

inline Color C(uint32_t hex, float a = 1.0f) { return rgb(hex, a); }
inline Color L(char letter) { return Art::pal(letter); }  // the side letters need the art's col

// A ground strip: bottom colour with its top row in the lighter one.
inline void ground(Image& img, int x = 0, int w = 32, int y = 30, int h = 2,
                   Color low = rgb(0x4a3a2a), Color top = rgb(0x6a5a3a)) {
  Art::rect(img, x, y, w, h, low);
  Art::rect(img, x, y, w, 1, top);
}

// Merlons of a wall of side `side`: blocks w × h at the given x with their top at y, the top
// row lit (lit_top) or only the top-left pixel (lit corner).
inline void merlons(const Art& art, Image& img, int side, std::initializer_list<int> xs, int w,
                    int h, int y, bool lit_top) {
  const Shades4& st = art.STONE[side == 1 ? 1 : 0];
  for (int x : xs) {
    Art::rect(img, x, y, w, h, st[1]);
    if (lit_top)
      Art::rect(img, x, y, w, 1, st[0]);
    else
      Art::px(img, x, y, st[0]);
  }
}

// A 1-pixel K column from y0 to y1, both included.
inline void edge_x(Image& img, int x, int y0, int y1) {
  Art::rect(img, x, y0, 1, y1 - y0 + 1, Art::K);
}

inline void rows_of(Image& img, std::initializer_list<Pt> pts, const Color& c) {
  for (Pt p : pts) Art::px(img, p.x, p.y, c);
}

// A figure: ten template rows, then its legs frame (or robe rows) below them.
inline void figure_rows(const Art& art, Image& img, const std::array<std::string_view, 10>& rows,
                        char legs_letter, const std::array<std::string_view, 2>& robe, int side,
                        int frame, int x, int y, bool with_legs = true) {
  art.stamp(img, rows, x, y, side);
  if (!with_legs) return;
  if (legs_letter == 0 && !robe[0].empty())
    art.stamp(img, robe, x, y + 10, side);
  else
    art.stamp(img, Art::LEGS[frame == 1 ? 1 : 0], x, y + 10, side, legs_letter);
}

inline void figure(const Art& art, Image& img, std::string_view kind, int side, int frame, int x,
                   int y) {
  const Art::PersonDef& d = Art::person_def(kind);
  figure_rows(art, img, d.rows, d.L, d.robe, side, frame, x, y);
}

// The soldier template without the pike of its last column.
inline std::array<std::string, 10> spearless_rows() {
  const Art::PersonDef& d = Art::person_def("soldat");
  std::array<std::string, 10> out;
  for (size_t i = 0; i < 10; ++i) {
    out[i] = std::string(d.rows[i]);
    if (out[i].size() >= 8) out[i][7] = '.';
  }
  return out;
}

// An 8 × 12 figure, mirrored if asked, enlarged to 16 × 24 and blended onto the icon.
inline void large(Image& img, const Image& fig, int x, int y, bool mirror = false) {
  img.blend_image((mirror ? fig.mirrored_x() : fig).scaled(2), x, y);
}

inline Image figure_image(const Art& art, std::string_view kind, int side, int frame) {
  Image fig = Art::_img(Art::PERSON_W, Art::PERSON_H);
  figure(art, fig, kind, side, frame, 0, 0);
  return fig;
}

inline Image rows_image(const Art& art, const std::array<std::string, 10>& rows, char legs,
                        int side, int frame, bool with_legs = true) {
  std::array<std::string_view, 10> views;
  for (size_t i = 0; i < 10; ++i) views[i] = rows[i];
  Image fig = Art::_img(Art::PERSON_W, Art::PERSON_H);
  figure_rows(art, fig, views, legs, {}, side, frame, 0, 0, with_legs);
  return fig;
}

// A flame: outer triangle on the base row from x0 to x0 + 5 with its apex at (x0 + 2, top),
// inner one from x0 + 1 to x0 + 4 with its apex at (x0 + 2, inner_top).
inline void flame(Image& img, int x0, int base, int top, int inner_top, const Color& outer,
                  const Color& inner) {
  Art::tri(img, {x0, base}, {x0 + 5, base}, {x0 + 2, top}, outer);
  Art::tri(img, {x0 + 1, base}, {x0 + 4, base}, {x0 + 2, inner_top}, inner);
}

// Nearest whole number, halves away from zero.
inline int nearest(double v) {
  return static_cast<int>(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5));
}

inline void polyline(Image& img, std::initializer_list<Pt> pts, const Color& c) {
  const Pt* prev = nullptr;
  for (const Pt& p : pts) {
    if (prev) Art::line(img, prev->x, prev->y, p.x, p.y, c);
    prev = &p;
  }
}

// The gold arrow pointing right between two large figures.
inline void gold_arrow(Image& img) {
  Art::rect(img, 13, 21, 5, 1, Art::GOLD);
  Art::rect(img, 17, 19, 1, 5, Art::GOLD);
  Art::rect(img, 18, 20, 1, 3, Art::GOLD);
  Art::px(img, 19, 21, Art::GOLD);
}

bool paint_attack(const Art& art, std::string_view key, Image& img);
bool paint_defence(const Art& art, std::string_view key, Image& img);

}  // namespace vorlanes::spell
