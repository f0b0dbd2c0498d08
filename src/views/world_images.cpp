// The still pictures behind the animated world: per mood a sky (gradient, stars, sun or moon,
// dawn rays, three mountain ranges with snow, pines, a village with a windmill) and three clouds;
// once the ground (soil and strata, stones, nuggets, cellars, roots, bones, a fossil, crystals,
// a mine gallery, the river, the bridge, pines, tufts) and three fog bands. Every random choice
// comes from a generator the builder seeds itself, so a picture is the same every time.
#include "views/world_images.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "art/art.h"
#include "platform/rng.h"
#include "views/layout.h"

namespace vorlanes {

namespace {

constexpr float TAU = 6.28318530717958647692f;

int whole(double v) { return static_cast<int>(v); }  // drops the fraction
int nearest(double v) { return static_cast<int>(std::lround(v)); }
int pmod(int a, int m) { return ((a % m) + m) % m; }

double real(Rng& r, double a, double b) { return a + (b - a) * r.randf(); }
int draw(Rng& r, int a, int b) { return static_cast<int>(r.randi_range(a, b)); }

Color pixel(const Image& img, int x, int y) { return img.get_color(x, y); }

// A pine: trunk, rows of needles widening downward with a notch every fourth row, a tip.
void pine(Image& img, int x, int base, int height, const Color& col, const Color& lit) {
  Art::rect(img, x, base - 2, 1, 3, rgb(0x4a2f2e));
  for (int i = 0; i < height; ++i) {
    const int y = base - 2 - i;
    // For a height of 11 the half-widths from the bottom are 4, 5, 3, 3, 2, 3 and so on: the 0.4
    // slope cut to whole pixels, plus one on rows 1, 5 and 9, which makes the ragged outline.
    const int h = whole(0.4 * (height - i)) + (i % 4 == 1 ? 1 : 0);
    Art::rect(img, x - h, y, 2 * h + 1, 1, col);
    if (h > 0) Art::px(img, x - h, y, lit);
  }
  Art::px(img, x, base - 2 - height, col);
}

// The hamlet on the near ridge: five houses (one a chapel) and a windmill.
VillagePoints village(Image& img, const Color& S, const std::function<int(int)>& ridge) {
  static constexpr int HOUSES[5][3] = {
      {298, 7, 5}, {306, 9, 6}, {316, 5, 12}, {322, 8, 5}, {331, 7, 6}};
  const Color R = Art::darken(S, 0.25f), pane = Art::darken(S, 0.4f);
  VillagePoints at;
  for (const auto& hs : HOUSES) {
    const int hx = hs[0], hw = hs[1], hh = hs[2], c = hw / 2;
    const int ground = ridge(hx + c) + 2;
    Art::rect(img, hx, ground - hh, hw, hh + 3, S);
    const int half = c + 1;
    // Each roof row is two pixels narrower than the one below. A house 7 wide gets rows of 9, 7, 5
    // and 3, so the lowest overhangs the wall by one pixel on each side.
    for (int k = 0; k < half; ++k)
      Art::rect(img, hx + c - half + k, ground - hh - 1 - k, 2 * (half - k) + (hw % 2), 1, R);
    std::vector<Pt> windows;
    // Of the five houses only the one 12 high passes this test: it gets a cross and one window,
    // and no chimney point.
    if (hh > 10) {
      Art::rect(img, hx + c, ground - hh - half - 4, 1, 4, R);
      Art::px(img, hx + c - 1, ground - hh - half - 3, R);
      Art::px(img, hx + c + 1, ground - hh - half - 3, R);
      windows.push_back({hx + c, ground - hh + 3});
    } else {
      windows.push_back({hx + 2, ground - hh + 2});
      if (hw > 7) windows.push_back({hx + hw - 3, ground - hh + 2});
      at.chimneys.push_back(Vec2(hx + hw - 2, ground - hh - 2));
      Art::rect(img, hx + hw - 2, ground - hh - 3, 1, 2, R);
    }
    for (const Pt& w : windows) {
      Art::px(img, w.x, w.y, pane);
      at.windows.push_back(Vec2(w.x, w.y));
    }
  }
  const int g = ridge(343) + 2;
  Art::rect(img, 341, g - 9, 5, 11, S);
  Art::rect(img, 340, g - 11, 7, 2, R);
  Art::rect(img, 342, g - 12, 3, 1, R);
  Art::px(img, 343, g - 13, R);
  // The half pixel puts the mill's point on the centre of column 343, the axis of its tower and
  // cap.
  at.mill = {343.5f, g - 9.5f};
  return at;
}

bool in_cloud(const std::vector<std::array<double, 3>>& blobs, int x, int y) {
  // Rows from 10 on count as outside, so row 9 is the lowest a cloud can reach, and the caller's
  // look one row down sees its flat underside as an edge.
  if (y < 0 || y >= 10) return false;
  for (const auto& b : blobs) {
    // Shrinking the horizontal distance widens the blobs: a radius of 5 reaches 5 pixels up but
    // 8.3 sideways.
    const double dx = (x - b[0]) * 0.6, dy = y - b[1];
    if (std::sqrt(dx * dx + dy * dy) <= b[2]) return true;
  }
  return false;
}

// A cellar under a castle: brick courses, four vaulted bays with pillars, a floor, cobwebs.
void cellar(Image& img, const Rect2& r) {
  const int cx = whole(r.x), cy = whole(r.y), cw = whole(r.w), ch = whole(r.h);
  const Color wall = rgb(0x3a2834), mortar = rgb(0x251a24), lit = Art::lighten(wall, 0.08f);
  Art::rect(img, cx - 1, cy - 1, cw + 2, ch + 2, Art::K);
  for (int y = cy; y < cy + ch; ++y) {
    const int ly = y - cy;
    for (int x = cx; x < cx + cw; ++x) {
      // Every fourth row is mortar. The upright joints are 7 columns apart and shift by 3 columns
      // per course: at 0, 7, 14 in the first, at 4, 11, 18 in the second.
      const bool joint = ly % 4 == 3 || pmod(x - cx + 3 * (ly / 4), 7) == 0;
      Art::px(img, x, y, joint ? mortar : pmod(5 * x + 3 * y, 17) == 0 ? lit : wall);
    }
  }
  const int bw = cw / 4;
  for (int b = 0; b < 4; ++b) {
    const int bx = cx + bw * b;
    for (int y = cy; y <= cy + 5; ++y)
      for (int x = bx + 3; x <= bx + bw - 4; ++x) {
        const double q = std::fabs(x - bx - 16.0) / 16.0;
        // The dark area hangs from the ceiling: one row deep at the bay's centre, where q is 0,
        // and four rows deep 13 columns to the side, where q is 0.81. The inner max keeps the root
        // defined when a bay is wider than 32.
        if (y - cy < 6 * (1 - std::sqrt(std::max(0.0, 1 - q * q))) + 1)
          Art::px(img, x, y, rgb(0x1e1420));
      }
    if (b > 0) {
      Art::rect(img, bx - 1, cy, 3, ch - 2, rgb(0x4a3642));
      Art::rect(img, bx - 1, cy, 1, ch - 2, rgb(0x5e4652));
      Art::rect(img, bx + 1, cy, 1, ch - 2, rgb(0x2e2028));
    }
  }
  Art::rect(img, cx, cy + ch - 2, cw, 2, rgb(0x4a3238));
  for (int x = cx + 3; x < cx + cw; x += 9) Art::px(img, x, cy + ch - 2, rgb(0x2e2028));
  const Pt corners[2] = {{cx, cy}, {cx + cw - 1, cy}};
  for (int k = 0; k < 2; ++k) {
    const int d = k == 0 ? 1 : -1, x0 = corners[k].x;
    for (int i = 0; i <= 4; ++i) {
      Art::px(img, x0 + d * i, cy + 4 - i, rgb(0x8a8098));
      Art::px(img, x0 + d * i, cy, rgb(0x8a8098));
    }
    Art::px(img, x0 + 2 * d, cy + 1, rgb(0x6a6078));
  }
}

// Roots, two skulls with bones, a fossil, crystals, seeping water and a mine gallery.
void underground(Image& img, Rng& rng) {
  const Color root = rgb(0x4a2f2e), root_d = Art::darken(root, 0.2f);
  for (int n = 0; n < 60; ++n) {
    int x = draw(rng, 4, 636);
    // This leaves the middle columns free. It comes before the length is drawn, so the generator's
    // sequence depends on the test, and changing the 26 moves the later roots too.
    if (std::abs(x - 320) < 26) continue;
    const int y = whole(Layout::terrain_y(static_cast<float>(x))) + 4;
    const int len = draw(rng, 3, 9);
    for (int i = 0; i < len; ++i) {
      Art::px(img, x, y + i, root);
      if (rng.randf() < 0.35) x += rng.randf() < 0.5 ? 1 : -1;
      if (rng.randf() < 0.2) Art::px(img, rng.randf() < 0.5 ? x + 1 : x - 1, y + i, root_d);
    }
  }
  for (const Pt s : {Pt{10, 250}, Pt{598, 252}}) {
    const Color bone = rgb(0xd8d0c0);
    Art::rect(img, s.x, s.y, 5, 4, bone);
    Art::rect(img, s.x + 1, s.y + 4, 3, 1, bone);
    Art::px(img, s.x + 1, s.y + 1, Art::K);
    Art::px(img, s.x + 3, s.y + 1, Art::K);
    Art::px(img, s.x + 2, s.y + 3, rgb(0x8a8070));
    for (int i = 0; i < 6; ++i) Art::px(img, s.x + 7 + i, s.y + 3 + i / 3, rgb(0xc8c0b0));
    Art::px(img, s.x + 7, s.y + 2, rgb(0xc8c0b0));
    Art::px(img, s.x + 12, s.y + 5, rgb(0xc8c0b0));
  }
  for (int a = 0; a <= 25; ++a) {
    // Both angle and radius grow with a: the shell ends after 10.5 radians, about 1.7 turns, at a
    // radius of 4.6.
    const double ang = 0.42 * a, rad = 0.6 + 0.16 * a;
    Art::px(img, 204 + nearest(rad * std::cos(ang)), 248 + nearest(rad * std::sin(ang)),
            a % 3 == 0 ? rgb(0xa8987a) : rgb(0x8a7a6a));
  }
  for (const Vec2 c : WorldPictures::CRYSTALS) {
    const int xs = whole(c.x), ys = whole(c.y);
    for (int i = 0; i < 3; ++i) {
      const int hh = 3 + (2 * i) % 4;
      for (int j = 0; j < hh; ++j) {
        Art::px(img, xs + 3 * i, ys - j, j == hh - 1 ? rgb(0xe8d0ff) : rgb(0xb48ae0));
        Art::px(img, xs + 3 * i + 1, ys - j, rgb(0x7b4bb5));
      }
    }
  }
  for (int i = 0; i < 8; ++i) {
    const int x = 306 + 4 * i + i % 2, y = 263 + (7 * i) % 18;
    Art::px(img, x, y, rgb(0x3b6fd6));
    Art::px(img, x, y + 1, rgb(0x69d2e7));
  }
  Art::rect(img, 392, 250, 54, 8, rgb(0x1e1420));
  Art::rect(img, 392, 257, 54, 1, rgb(0x4a3238));
  for (int x : {394, 408, 422, 436}) {
    Art::rect(img, x, 250, 1, 7, Art::WOOD_D);
    Art::rect(img, x - 2, 250, 5, 1, Art::WOOD_D);
  }
  Art::rect(img, 392, 256, 54, 1, rgb(0x6b6d80));
  Art::box(img, 414, 251, 9, 4, rgb(0x6b6d80), Art::K);
  Art::rect(img, 415, 250, 7, 1, Art::GOLD);
  Art::px(img, 415, 255, Art::K);
  Art::px(img, 421, 255, Art::K);
  Art::px(img, 404, 254, rgb(0xe8873a));
}

// Grass tufts, flowers and rocks along the terrain line, clear of the river and the castles.
void surface(Image& img) {
  // A generator of its own keeps the tufts where they are when the underground steps draw more or
  // fewer numbers.
  Rng rng(23);
  static constexpr uint32_t FLOWERS[4] = {0xf2f0e6, 0xf5d061, 0xe070a0, 0xb48ae0};
  const Rect2 c0 = Layout::castle_rect(0), c1 = Layout::castle_rect(1);
  for (int n = 0; n < 140; ++n) {
    const int x = draw(rng, 2, 637);
    if (std::abs(x - 320) < 24) continue;
    if ((x > c0.x - 4 && x < c0.x + c0.w + 4) || (x > c1.x - 4 && x < c1.x + c1.w + 4)) continue;
    const int y = nearest(Layout::terrain_y(static_cast<float>(x)));
    const double roll = rng.randf();
    if (roll < 0.55) {
      Art::px(img, x, y - 1, rgb(0x6aa84f));
      Art::px(img, x + 1, y - 2, rgb(0x8ac85a));
      if (rng.randf() < 0.5) Art::px(img, x + 2, y - 1, rgb(0x4e8a42));
    } else if (roll < 0.85) {
      Art::px(img, x, y - 1, rgb(0x4e8a42));
      Art::px(img, x, y - 2, rgb(FLOWERS[draw(rng, 0, 3)]));
    } else {
      Art::rect(img, x, y - 2, 4, 2, rgb(0x6b6d80));
      Art::rect(img, x + 1, y - 3, 2, 1, rgb(0x8a8ca0));
      Art::px(img, x + 3, y - 1, rgb(0x4a4458));
    }
  }
}

}  // namespace

// Besides the picture it fills _village_at and _fall_top for the mood, because both follow from
// the near ridge, whose phases are drawn here. The order of the draws matters: the stars come
// first, so a mood's star count also changes its mountains.
Image WorldPictures::_make_sky(int mi) {
  const Mood& md = MOODS[mi];
  Image img(static_cast<int>(Layout::W), static_cast<int>(Layout::H));
  const int W = img.width(), H = img.height();

  // 1. The gradient, neighbouring bands blended by the ordered dither.
  for (int y = 0; y < H; ++y) {
    const double k = std::min(y / double(HORIZON), 1.0), f = 6 * k;
    // At and below HORIZON f is 6, so i is already the last of the seven stops and the min keeps i
    // + 1 in range. At f = 2.25 a pixel takes stop 3 where the dither threshold is under 0.25 and
    // stop 2 elsewhere.
    const int i = whole(f);
    const Rgba8 lo = md.sky[i].to8(), hi = md.sky[std::min(i + 1, 6)].to8();
    Rgba8* row = img.row(y);
    for (int x = 0; x < W; ++x) row[x] = f - i > Art::bayer(x, y) ? hi : lo;
  }

  // 2. Stars: the generator's first draws.
  Rng rng(11);
  const int stars = whole(150.0 * md.stars + 1e-6);
  for (int n = 0; n < stars; ++n) {
    const int sx = draw(rng, 1, 638), sy = draw(rng, 1, 100);
    const double b = rng.randf();
    // Below row 60 only the brightest 15 % stay, thinning the stars toward the horizon. The test
    // follows all three draws, so a skipped star uses as many numbers as a kept one.
    if (sy > 60 && b < 0.85) continue;
    Art::px(img, sx, sy, b > 0.85 ? rgb(0xfff6d8) : b > 0.4 ? rgb(0xb9a8e0) : rgb(0x5e4f8e));
    if (b > 0.97)
      for (const Pt d : {Pt{-1, 0}, Pt{1, 0}, Pt{0, -1}, Pt{0, 1}})
        Art::px(img, sx + d.x, sy + d.y, rgb(0x8a78c0));
  }

  // 3. The sun or the moon with its dithered halo.
  if (md.has_sun) {
    const double cx = md.sun_pos.x, cy = md.sun_pos.y, r = md.sun_r, R = r + 9.5;
    for (int y = whole(cy - R); y <= whole(cy + R); ++y)
      for (int x = whole(cx - R); x <= whole(cx + R); ++x) {
        if (!img.contains(x, y)) continue;
        const double d = std::hypot(x - cx, y - cy);
        const float th = Art::bayer(x, y);
        // The first colour is solid up to 0.66 of the radius and dithered up to 0.85, then the
        // second takes over. The halo's limit is 9.5 / 18, about 0.53, at the disc's edge and
        // falls to nothing at R.
        if (d <= r)
          Art::px(img, x, y, d < 0.66 * r || (d < 0.85 * r && th < 0.5f) ? md.sun[0] : md.sun[1]);
        else if (d <= R && th < (R - d) / 18)
          Art::px(img, x, y, md.sun[2]);
      }
    if (md.id == "nuit") {
      const int mx = whole(cx), my = whole(cy);
      for (const Pt c : {Pt{mx - 3, my - 2}, Pt{mx + 2, my + 3}, Pt{mx + 3, my - 3}}) {
        Art::px(img, c.x, c.y, rgb(0xb8b8cc));
        Art::px(img, c.x + 1, c.y, rgb(0xc8c8d8));
      }
    }

    // 4. Dawn rays fanning from the sun, above its centre.
    if (md.id == "aube") {
      const Color ray_c = rgb(0xfff0d0);
      for (int y = 0; y < whole(cy); ++y)
        for (int x = 0; x < W; ++x) {
          const double vx = x - cx, vy = y - cy;
          const double ray = std::sin(11 * std::atan2(vy, vx) + 0.6);
          if (ray < 0.55) continue;
          const double fade = std::clamp(1 - std::hypot(vx, vy) / 260, 0.0, 1.0);
          // At a crest near the sun the limit is 0.45 * 2.2 * 0.5 = 0.495; it falls to 0 at 260
          // pixels. Mixing with the pixel already there keeps the gradient visible under the ray.
          if (Art::bayer(x, y) < (ray - 0.55) * 2.2 * fade * 0.5)
            Art::px(img, x, y, Art::mix(pixel(img, x, y), ray_c, 0.35f));
        }
    }
  }

  // 5. The three ranges, far to near; the far one has peaks and snow.
  struct Range {
    double base, amp;
  };
  // Each range is filled down to the bottom of the picture, so they have to be drawn far to near
  // for the nearer to cover the farther.
  static constexpr Range RANGES[3] = {{150, 46}, {178, 26}, {204, 14}};
  double near_p1 = 0, near_p2 = 0;
  for (int ri = 0; ri < 3; ++ri) {
    const double p1 = TAU * rng.randf(), p2 = TAU * rng.randf();
    std::array<std::array<double, 3>, 7> peaks{};
    if (ri == 0)
      for (int k = 0; k < 7; ++k) {
        peaks[k][0] = 100 * k + real(rng, -20, 30);
        peaks[k][1] = real(rng, 55, 95);
        peaks[k][2] = real(rng, 0.6, 1.0);
      }
    const Color body = md.ranges[ri][0], crest = md.ranges[ri][1];
    const Rgba8 body8 = body.to8();
    for (int x = 0; x < W; ++x) {
      double n = 0.6 * std::sin(0.011 * x + p1) + 0.4 * std::sin(0.027 * x + p2);
      if (ri == 0) {
        // The floor of 0.1 fills the gaps between peaks. With the small wave at 0, a peak of 1
        // gives n = 1.05 and row 101, while a gap gives n = -0.21 and row 159.
        double best = 0.1;
        for (const auto& pk : peaks)
          best = std::max(best, (1 - std::fabs(x - pk[0]) / pk[1]) * pk[2]);
        n = 1.4 * best - 0.35 + 0.06 * n;
      }
      const int top = whole(RANGES[ri].base - RANGES[ri].amp * n);
      for (int y = std::max(top, 0); y < H; ++y) img.row(y)[x] = body8;
      Art::px(img, x, top, crest);
      if (x % 2 == 0) Art::px(img, x, top + 1, crest);
      if (ri == 0) {
        // Snow reaches deeper on higher ground: a crest at row 120 gets 10 rows, one at row 101
        // the limit of 14, and one at or below row 150 none. The dither thins it on the way down.
        const double depth = std::clamp((RANGES[0].base - top) / 3, 0.0, 14.0);
        for (int y = std::max(top, 0); y < top + depth; ++y)
          if (Art::bayer(x, y) < 1 - (y - top) / std::max(depth, 1.0))
            Art::px(img, x, y, x % 3 == 0 ? md.snow[1] : md.snow[0]);
      }
    }
    near_p1 = p1, near_p2 = p2;
  }

  // 5.5. Along the near ridge: pines, then the village and the waterfall's top.
  auto ridge = [near_p1, near_p2](int x) {
    return whole(204 -
                 14 * (0.6 * std::sin(0.011 * x + near_p1) + 0.4 * std::sin(0.027 * x + near_p2)));
  };
  const Color pine_c = Art::darken(md.ranges[2][0], 0.35f);
  for (int x = 3; x < 637;) {
    // The height is drawn only where a pine is planted. Columns 285 to 297 stay free, as does the
    // village with 4 columns on each side.
    if ((x < VILLAGE_X0 - 4 || x > VILLAGE_X1 + 4) && std::abs(x - 291) > 6)
      pine(img, x, ridge(x) + 3, draw(rng, 8, 15), pine_c, pine_c);
    x += draw(rng, 5, 20);
  }
  _village_at[mi] = village(img, Art::darken(md.ranges[2][0], 0.3f), ridge);
  _fall_top[mi] = static_cast<float>(ridge(static_cast<int>(FALL_X)));
  return img;
}

Image WorldPictures::_make_cloud(int i, int mi) {
  const Mood& md = MOODS[mi];
  // The seed depends on i alone, so cloud i has the same shape in every mood and only the colours
  // differ.
  Rng rng(static_cast<uint64_t>(40 + i));
  const int w = 36 + 8 * i, h = 11;
  std::vector<std::array<double, 3>> blobs;
  for (int b = 0; b < 4 + i; ++b) {
    const double bx = real(rng, 6, w - 6), by = real(rng, 5, 8), r = real(rng, 3.0, 5.5);
    blobs.push_back({bx, by, r});
  }
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!in_cloud(blobs, x, y)) continue;
      Color c = md.cloud[0];
      if (!in_cloud(blobs, x, y + 1))
        c = md.cloud[1];
      else if (!in_cloud(blobs, x, y + 2) && Art::bayer(x, y) < 0.5f)
        c = md.cloud[2];
      else if (!in_cloud(blobs, x, y - 1))
        c = md.cloud[3];
      Art::px(img, x, y, c);
    }
  return img;
}

Image WorldPictures::_make_ground() {
  Image img(static_cast<int>(Layout::W), static_cast<int>(Layout::H));
  const int W = img.width(), H = img.height();
  auto ty = [](int x) { return Layout::terrain_y(static_cast<float>(x)); };

  // 1. Soil: the grass edge, its dark band, then the dithered earth strata.
  for (int x = 0; x < W; ++x) {
    const int top = nearest(ty(x));
    // Pixels above the terrain line stay transparent; _prepare_ground relies on that to find the
    // first filled row.
    for (int y = std::max(top, 0); y < H; ++y) {
      const int d = y - top;
      Color c;
      if (d == 0)
        c = (7 * x) % 5 == 0 ? rgb(0x8ac85a) : rgb(0x6aa84f);
      else if (d <= 2)
        c = (x + y) % 4 == 0 ? rgb(0x4e8a42) : rgb(0x3e7a3a);
      else if (d == 3 && x % 3 != 0)
        c = rgb(0x2e5a30);
      else {
        // The two sines shift the depth by up to 5 rows either way, so the strata boundaries
        // undulate instead of copying the surface.
        const double dd = d + 3 * std::sin(0.045 * x + 0.02 * d) + 2 * std::sin(0.13 * x);
        int j = 5;
        for (int s = 0; s < 5; ++s)
          if (dd <= STRATA_DEPTH[s]) {
            j = s;
            break;
          }
        c = rgb(STRATA[j]);
        if (j < 5) {
          // Over the last 2.5 rows of a layer the next colour creeps in: with a gap of 0.5 it
          // takes the pixels whose threshold is above 0.2. The deepest layer has no next one,
          // hence the test of j.
          const double gap = STRATA_DEPTH[j] - dd;
          if (gap < 2.5 && Art::bayer(x, y) > gap / 2.5) c = rgb(STRATA[j + 1]);
        }
      }
      Art::px(img, x, y, c);
    }
  }

  // Stones, nuggets and roots share this generator, so a draw added to one step moves what the
  // later ones place.
  Rng rng(7);
  // 2. Stones.
  for (int n = 0; n < 110; ++n) {
    const int x = draw(rng, 2, 634);
    const int y = whole(ty(x)) + draw(rng, 14, 140);
    if (y > 356) continue;
    const int r = draw(rng, 1, 2);
    Art::rect(img, x, y, r + 2, r + 1, rgb(0x1e1420));
    Art::rect(img, x, y, r + 1, r, rng.randf() < 0.5 ? rgb(0x7a6a78) : rgb(0x5e5064));
    Art::px(img, x, y, rgb(0xa89aa8));
  }
  // 3. Gold nuggets.
  for (int n = 0; n < 16; ++n) {
    const int x = draw(rng, 10, 630);
    const int y = whole(ty(x)) + draw(rng, 50, 130);
    for (int j = 0; j < 4; ++j) {
      const int px = x + draw(rng, -2, 2);
      const int py = y + draw(rng, -1, 1);
      Art::px(img, px, py, j % 2 == 0 ? Art::GOLD : rgb(C_COIN_D));
    }
  }
  // 4. The cellars with their stairs and torch sticks.
  for (int s = 0; s < 2; ++s) {
    cellar(img, _cave_rect(s));
    for (int k = 0; k < 4; ++k)
      Art::rect(img, s == 0 ? 179 - 3 * k : 455 + 3 * k, 221 + 2 * k, 4, 2, rgb(0x4a3238));
    Art::rect(img, s == 0 ? 120 : 520, 233, 1, 3, rgb(0x6b3f2a));
  }
  // 5. Below the surface.
  underground(img, rng);
  // 6. The river.
  for (int x = 298; x <= 342; ++x) {
    // The bed follows the dip of the terrain while the water level is fixed at row 255, so the
    // depth varies along the river.
    const int top = nearest(ty(x));
    for (int y = 255; y <= top + 2; ++y)
      Art::px(img, x, y, y == 255 ? rgb(0x69d2e7) : rgb(0x3b6fd6));
    Art::px(img, x, top + 3, rgb(0x263063));
  }
  // 7. The bridge.
  for (int x = 296; x <= 344; ++x) {
    Art::px(img, x, 252, x % 3 == 0 ? Art::WOOD_D : Art::WOOD);
    Art::px(img, x, 253, Art::WOOD_D);
  }
  for (int x = 296; x <= 344; x += 12) {
    Art::rect(img, x, 248, 1, 4, Art::WOOD_D);
    // The piles run to one row below the terrain line: with the line at row 270 they take 18 rows,
    // 254 to 271. The max covers banks higher than the bridge.
    Art::rect(img, x, 254, 1, std::max(0, nearest(ty(x)) - 252), rgb(0x4a2f2e));
  }
  Art::rect(img, 296, 248, 49, 1, Art::WOOD);
  // 8. Pines on both slopes.
  for (int x : {8, 22, 212, 226, 241, 258, 276, 290})
    for (int px : {x, W - x}) pine(img, px, nearest(ty(px)) + 1, 11, rgb(0x1e4a2e), rgb(0x3e7a3a));
  // 9. Tufts.
  surface(img);
  return img;
}

Image WorldPictures::_make_fog(int k) {
  const int h = k < 2 ? 22 : 30, W = static_cast<int>(Layout::W);
  Image img(W, h);
  const double dens = k < 2 ? 0.75 : 0.9;
  for (int y = 0; y < h; ++y) {
    const double vy = 1 - std::fabs((y - h / 2.0) / (h / 2.0));
    for (int x = 0; x < W; ++x) {
      // Both waves fit a whole number of times into 640 columns, 3 and 7, so the pattern joins up
      // with itself at that width.
      const double a = TAU * x / 640.0;
      const double n = 0.5 + 0.3 * std::sin(3 * a + 2 * k) + 0.2 * std::sin(7 * a + k);
      const double d = vy * n * dens;
      if (Art::bayer(x, y) < d)
        Art::px(img, x, y, Color(0.9f, 0.9f, 0.96f, static_cast<float>(0.16 + 0.1 * d)));
    }
  }
  return img;
}

// ---- the measures, and the caches filled on first use ----------------------------------------

Rect2 WorldPictures::_cave_rect(int s) {
  const Rect2 c = Layout::castle_rect(s == 1 ? 1 : 0);
  return {c.x + 16, Layout::BASE_Y + 13, c.w - 32, 18};
}

float WorldPictures::_river_y() { return Layout::terrain_y(320) - 2; }

void WorldPictures::_prepare(int mi) {
  // The sky doubles as the mark that a mood is done, and an index out of range is ignored.
  // Building the sky also sets the village points and the waterfall's top.
  if (mi < 0 || mi >= MOOD_COUNT || _skies[mi]) return;
  _skies[mi] = Texture::make(_make_sky(mi));
  for (int i = 0; i < 3; ++i) _clouds[mi][i] = Texture::make(_make_cloud(i, mi));
}

void WorldPictures::_prepare_ground() {
  if (_ground_tex) return;
  Image img = _make_ground();
  // The full height stands for not found yet: the outer loop ends once a filled row replaces it,
  // and it stays if the whole picture is transparent. The scan has to come before the picture is
  // moved into the texture.
  _ground_top = img.height();
  for (int y = 0; y < img.height() && _ground_top == img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.get(x, y).a) {
        _ground_top = y;
        break;
      }
  _ground_tex = Texture::make(std::move(img));
}

void WorldPictures::_prepare_fog() {
  for (int k = 0; k < 3; ++k)
    if (!_fog[k]) _fog[k] = Texture::make(_make_fog(k));
}

}  // namespace vorlanes
