// Small sprites of the battlefield and the panels: threat marks, the alliance link, the tip
// arrow, the dragon flying and perched, the battering ram, and the chart's reveal.
#include <algorithm>
#include <cmath>

#include "art/art.h"

namespace vorlanes {

namespace {
// Draws small battlefield sprites pixel by pixel, and covers the hidden part of a chart. The
// texture methods share one path: they build a text key, then hand _cached that key and a lambda
// that paints the picture. Whatever alters the picture must therefore be in the key, or two
// variants would share one entry. Sprites with a direction are painted facing one way and flipped
// as the last step. The chart function stands apart: it edits a copy of the image it is given and
// returns it without a cache key.
int nearest(double v) {
  return static_cast<int>(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5));
}
}  // namespace

TextureRef Art::threat_tex(std::string_view kind, const Color& c, bool mirror) const {
  // Kind, colour and mirroring all change the picture, so all three are in the key. An unmirrored
  // sword gives "t_sword_", the colour in hex, then "_0".
  const std::string key = "t_" + std::string(kind) + "_" + hex8(c) + "_" + (mirror ? "1" : "0");
  // kind is captured as a view, not a copy, so the lambda may run only while the caller's text is
  // alive. A kind that matches no branch gets no strokes.
  return _cached(key, [kind, c, mirror] {
    Image img = _img(7, 7);
    const Color white = Color::white();
    if (kind == "arrow") {
      line(img, 0, 6, 5, 1, c);
      rect(img, 4, 0, 3, 1, c);
      rect(img, 6, 0, 1, 3, c);
      px(img, 0, 4, c);
      px(img, 2, 6, c);
    } else if (kind == "boulder") {
      disc(img, 3, 3, 3.0f, c);
      px(img, 2, 2, white);
    } else if (kind == "sword") {
      // The blade climbs from (2, 4) to (6, 0). The guard's two pixels lie on either side of its
      // lower end, and the darker grip continues the diagonal to (0, 6).
      for (int k = 0; k <= 4; ++k) px(img, 2 + k, 4 - k, c);
      px(img, 1, 3, c);
      px(img, 3, 5, c);
      px(img, 1, 5, darken(c, 0.3f));
      px(img, 0, 6, darken(c, 0.3f));
    } else if (kind == "bolt") {
      line(img, 4, 0, 1, 3, c);
      line(img, 1, 3, 5, 3, c);
      line(img, 5, 3, 2, 6, c);
    } else if (kind == "target") {
      static constexpr Pt ring[16] = {{2, 0}, {3, 0}, {4, 0}, {0, 2}, {0, 3}, {0, 4},
                                      {6, 2}, {6, 3}, {6, 4}, {2, 6}, {3, 6}, {4, 6},
                                      {1, 1}, {5, 1}, {1, 5}, {5, 5}};
      for (Pt p : ring) px(img, p.x, p.y, c);
      // The centre keeps a fixed colour, whatever c is.
      px(img, 3, 3, rgb(0xff6a5a));
    } else if (kind == "potion") {
      rect(img, 3, 0, 1, 2, c);
      rect(img, 2, 2, 3, 1, c);
      rect(img, 1, 3, 5, 4, c);
      px(img, 2, 4, white);
    }
    return mirror ? img.mirrored_x() : img;
  });
}

TextureRef Art::link_tex() const {
  return _cached("link", [] {
    Image img = _img(8, 6);
    rect(img, 0, 0, 8, 6, K);
    rect(img, 1, 1, 6, 4, GOLD);
    rect(img, 2, 2, 4, 2, K);
    px(img, 1, 1, pal('Y'));
    px(img, 6, 4, pal('Y'));
    return img;
  });
}

TextureRef Art::tip_arrow_tex() const {
  return _cached("tip_arrow", [] {
    Image img = _img(9, 9);
    rect(img, 3, 0, 3, 4, K);
    rect(img, 4, 0, 1, 4, GOLD);
    for (int k = 0; k <= 4; ++k) {
      rect(img, k, 4 + k, 9 - 2 * k, 1, K);
      // The gold lies one pixel inside the dark row. The last row, k = 4, is one pixel wide and
      // has no inside: the width would be 7 - 8 = -1.
      if (k < 4) rect(img, k + 1, 4 + k, 7 - 2 * k, 1, GOLD);
    }
    return img;
  });
}

TextureRef Art::dragon_perch_tex(int frame) const {
  // Any frame other than 1 counts as 0, so there are just two cache entries.
  const int f = frame == 1 ? 1 : 0;
  return _cached("dperch_" + std::to_string(f), [f] {
    const Color body = pal('R'), light = pal('r'), belly = rgb(0xe8c060), bone = rgb(0xe8dcc0);
    Image img = _img(PERCH_SIZE.x, PERCH_SIZE.y);
    for (int k = 0; k <= 7; ++k) {
      const int x = 3 - k / 4, y = 6 + k;
      rect(img, x, y, 2, 1, K);
      px(img, x, y, body);
    }
    tri(img, {0, 12}, {3, 12}, {1, 13}, K);
    for (int y = 5; y <= 12; ++y)
      for (int x = 3; x <= 18; ++x) {
        // Tests pixel centres, hence the 0.5, against an ellipse around (11, 9) with radii 7.5 and
        // 3.8. d is 1 on its border.
        const double dx = (x + 0.5 - 11) / 7.5, dy = (y + 0.5 - 9) / 3.8;
        const double d = dx * dx + dy * dy;
        if (d > 1) continue;
        // The rim test comes first so that the light back and the belly never break the outline.
        // At x = 11, y = 5 gives d of about 0.85 and K, while y = 6 gives about 0.44 and the light
        // colour.
        px(img, x, y, d > 0.78 ? K : y <= 6 ? light : y >= 11 ? belly : body);
      }
    tri(img, {6, 7}, {15, 7}, {8, 1}, K);
    tri(img, {7, 6}, {14, 6}, {8, 2}, darken(pal('p'), 0.3f));
    rect(img, 16, 4, 3, 4, K);
    rect(img, 17, 5, 2, 3, body);
    rect(img, 18, 2, 5, 4, K);
    rect(img, 19, 3, 4, 2, body);
    rect(img, 22, 4, 2, 2, K);
    px(img, 22, 4, light);
    px(img, 18, 1, bone);
    px(img, 17, 0, bone);
    // The eye is the one pixel that differs between the two frames: gold in frame 0, body colour
    // in frame 1.
    px(img, 20, 3, f == 0 ? GOLD : body);
    px(img, 8, 13, K);
    px(img, 14, 13, K);
    return img;
  });
}

TextureRef Art::dragon_tex(int frame, bool mirror) const {
  const int f = frame == 1 ? 1 : 0;
  return _cached("dragon_" + std::to_string(f) + "_" + (mirror ? "1" : "0"), [f, mirror] {
    const Color body = pal('R'), light = pal('r'), belly = rgb(0xe8c060), bone = rgb(0xe8dcc0);
    const Color membrane = pal('p'), membrane_l = pal('P');
    Image img = _img(DRAGON_SIZE.x, DRAGON_SIZE.y);
    // Far wing.
    if (f == 0)
      tri(img, {18, 13}, {26, 13}, {12, 1}, darken(membrane, 0.45f));
    else
      tri(img, {18, 15}, {26, 15}, {13, 27}, darken(membrane, 0.45f));
    // Tail curling up to the left, with its arrow tip.
    for (int k = 0; k <= 14; ++k) {
      // The tail runs left from x = 15 and rises with the square of k: r is 16 at k = 0 and 16 -
      // 196 / 22 = 8 at k = 14. The dark column starts one row above the body colour and ends one
      // below.
      const int x = 15 - k, r = 16 - (k * k) / 22, t = k < 6 ? 3 : 2;
      rect(img, x, r - 1, 1, t + 1, K);
      rect(img, x, r, 1, t - 1, body);
    }
    tri(img, {0, 4}, {4, 6}, {1, 10}, K);
    tri(img, {1, 5}, {3, 6}, {1, 8}, light);
    // Body.
    for (int y = 11; y <= 21; ++y)
      for (int x = 12; x <= 31; ++x) {
        const double dx = (x + 0.5 - 22) / 9.5, dy = (y + 0.5 - 16) / 5;
        const double d = dx * dx + dy * dy;
        if (d > 1) continue;
        Color c = body;
        if (d > 0.82)
          c = K;
        else if (y <= 13)
          c = light;
        else if (y >= 18)
          c = (x + (y % 2)) % 3 == 0 ? pal('Y') : belly;
        px(img, x, y, c);
      }
    // Back spikes. They follow the body because their lower pixels sit right at its top edge.
    for (int x : {15, 18, 21, 24, 27}) {
      px(img, x, 10, K);
      px(img, x + 1, 9, K);
      px(img, x + 1, 10, light);
    }
    for (int x : {16, 26}) {
      rect(img, x, 20, 3, 4, K);
      rect(img, x + 1, 20, 1, 3, body);
      px(img, x, 23, bone);
      px(img, x + 2, 23, bone);
    }
    // Neck.
    for (int k = 0; k <= 5; ++k) {
      // Six overlapping discs climb from (29, 13) to (36, 6.5). Each dark rim cuts into the disc
      // before it, which separates the neck into segments, so the order must run from body to
      // head.
      const float cx = 29 + 1.4f * static_cast<float>(k), cy = 13 - 1.3f * static_cast<float>(k);
      disc(img, cx, cy, 2.6f, K);
      disc(img, cx, cy, 1.7f, k % 2 == 0 ? body : light);
      px(img, static_cast<int>(cx), static_cast<int>(cy) + 1, belly);
    }
    // Head.
    for (int y = 2; y <= 9; ++y)
      for (int x = 33; x <= 43; ++x) {
        const double dx = (x + 0.5 - 37.5) / 5, dy = (y + 0.5 - 5.5) / 3.2;
        // The head is an ellipse joined with a block for the snout, columns 38 to 43 on rows 4 to
        // 6.
        if (dx * dx + dy * dy <= 1 || (x >= 38 && y >= 4 && y <= 6)) px(img, x, y, body);
      }
    rect(img, 34, 3, 6, 1, light);
    rect(img, 38, 7, 6, 1, K);
    rect(img, 37, 9, 6, 1, K);
    rect(img, 38, 8, 5, 1, darken(rgb(0x7a1f2e), 0.4f));
    px(img, 39, 8, Color::white());
    px(img, 41, 8, Color::white());
    px(img, 42, 4, K);
    px(img, 37, 4, GOLD);
    px(img, 38, 4, K);
    for (int k = 0; k <= 4; ++k) {
      // The horn sweeps back and up: y is 2, 1, 1, 0, 0 for k = 0 to 4, so it just stays within
      // the top row.
      px(img, 35 - k, 2 - (k + 1) / 2, bone);
      px(img, 35 - k, 3 - (k + 1) / 2, darken(bone, 0.3f));
    }
    // Near wing, its scalloped edge and its bones.
    const Pt s = f == 0 ? Pt{23, 13} : Pt{23, 15};
    const std::array<Pt, 3> tips = f == 0 ? std::array<Pt, 3>{{{3, 3}, {14, 0}, {29, 1}}}
                                          : std::array<Pt, 3>{{{6, 27}, {15, 27}, {28, 26}}};
    tri(img, s, tips[0], tips[1], membrane);
    tri(img, s, tips[1], tips[2], membrane_l);
    for (int i = 0; i < 2; ++i) {
      const Pt a = tips[i], b = tips[i + 1];
      const double mx = (a.x + b.x) / 2.0, my = (a.y + b.y) / 2.0;
      // Moves the midpoint of two tips 14 % towards the shoulder. With tips (3, 3) and (14, 0) and
      // s = (23, 13), the midpoint (8.5, 1.5) becomes (10, 3). Clearing the triangle up to it
      // scoops out the wing's edge.
      const Pt m = {static_cast<int>(mx + (s.x - mx) * 0.14),
                    static_cast<int>(my + (s.y - my) * 0.14)};
      tri(img, a, b, m, CLEAR);
    }
    // The bones come after the scallops, which would otherwise erase their ends.
    for (Pt t : tips) line(img, s.x, s.y, t.x, t.y, K);
    px(img, s.x, s.y, light);
    return mirror ? img.mirrored_x() : img;
  });
}

TextureRef Art::ram_tex(bool mirror) const {
  return _cached(std::string("ram_") + (mirror ? "1" : "0"), [mirror] {
    Image img = _img(RAM_SIZE.x, RAM_SIZE.y);
    for (int y = 0; y <= 5; ++y) {
      // Half the roof's width, growing by two per row: y = 0 covers columns 8 to 11, y = 4 covers
      // 0 to 19.
      const int h = 2 + 2 * y;
      rect(img, 10 - h, 1 + y, 2 * h, 1, y % 2 == 0 ? rgb(0x8a6a4a) : rgb(0xa8845a));
    }
    rect(img, 0, 6, 20, 1, WOOD_D);
    // The marks follow the roof's slope, sinking away from the middle: x = 9 lands on row 3, x = 5
    // on row 4, x = 1 on row 5.
    for (int x : {1, 5, 9, 13, 17}) px(img, x, 3 + std::abs(x - 10) / 4, rgb(0x6a4a32));
    rect(img, 1, 7, 2, 5, WOOD_D);
    rect(img, 17, 7, 2, 5, WOOD_D);
    rect(img, 0, 11, 20, 2, WOOD);
    rect(img, 0, 12, 20, 1, WOOD_D);
    line(img, 5, 7, 5, 9, rgb(0xc8b48a));
    line(img, 14, 7, 14, 9, rgb(0xc8b48a));
    // The beam is laid in K and then half covered with wood, leaving a dark underside and end. It
    // passes in front of the posts, and its head is added on top.
    rect(img, 2, 9, 19, 2, K);
    rect(img, 2, 9, 18, 1, WOOD);
    rect(img, 20, 8, 4, 4, K);
    rect(img, 20, 8, 3, 3, pal('l'));
    px(img, 21, 7, pal('l'));
    px(img, 22, 6, pal('l'));
    px(img, 23, 9, pal('g'));
    px(img, 23, 7, pal('g'));
    px(img, 21, 9, K);
    for (int x : {3, 10, 17}) {
      disc(img, static_cast<float>(x) + 0.5f, 13.5f, 2.4f, K);
      disc(img, static_cast<float>(x) + 0.5f, 13.5f, 1.5f, WOOD);
      px(img, x, 13, WOOD_D);
    }
    return mirror ? img.mirrored_x() : img;
  });
}

Image Art::chart_reveal_image(const Image& chart, float fraction) {
  Image out = chart;
  const int w = chart.width(), h = chart.height();
  const int x0 = 12, x1 = w - 5, y0 = 5, y1 = h - 6;
  // NaN is handled first because clamp would let it through, and converting it to int is
  // undefined.
  const float f = std::isnan(fraction) ? 0.0f : std::clamp(fraction, 0.0f, 1.0f);
  // Last column still shown. With w = 100 and f = 0.5 it is 12 + int(41.5) = 53, so the cover runs
  // from 54 to 96. At f = 1 just column w - 4 is covered and the dot loop doesn't run.
  const int lim = x0 + static_cast<int>(f * static_cast<float>(x1 - x0));
  rect(out, lim + 1, 3, (w - 4) - lim, (h - 4) - 3 + 1, rgb(0x1e1630));
  const Color dot = rgb(0x3a2e52);
  for (int x = lim + 1; x <= x1 - 1; ++x) {
    // Counted from x0 rather than from lim, so the dots keep their places while the cover shrinks.
    if ((x - x0) % 3 != 0) continue;
    // Four dots spread evenly from y0 to y1. For h = 60 they fall on rows 5, 21, 38 and 54.
    for (int k = 0; k <= 3; ++k) px(out, x, y0 + nearest(k / 3.0 * (y1 - y0)), dot);
  }
  return out;
}

}  // namespace vorlanes
