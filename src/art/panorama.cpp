// The campaign panorama: the lords' peaks at night, a castle on each, the beaten ones in the
// player's colours, the next one marked, and fireworks once every lord has fallen.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/art.h"
#include "campaign/campaign.h"
#include "platform/record.h"
#include "platform/rng.h"

namespace vorlanes {

namespace {

// A lord's list of hex shades, or the fallback when it has not the expected count.
template <size_t N>
std::array<Color, N> lord_shades(const Record& foe, const char* key,
                                 const std::array<Color, N>& fallback) {
  // The key is tested before it is read, and the size before the entries. A list of the wrong
  // length is dropped whole, while a single entry that is not text keeps its fallback shade.
  if (!foe.contains(key) || !foe[key].is_array() || foe[key].size() != N) return fallback;
  std::array<Color, N> out = fallback;
  for (size_t i = 0; i < N; ++i)
    if (foe[key][i].is_string()) out[i] = Color::hex(foe[key][i].get<std::string>());
  return out;
}

}  // namespace

// step counts the beaten lords: those below it are beaten, the one equal to it is next. The scene
// is painted from back to front, so each layer may cover the ones before.
TextureRef Art::map_tex(int step, int frame) const {
  return _cached("map_" + std::to_string(step) + "_" + std::to_string(frame), [this, step, frame] {
    constexpr int W = 384, H = 80;
    Image img = _img(W, H);
    const int n = Campaign::count();

    const Color sky[4] = {rgb(0x170f30), rgb(0x2c1a4a), rgb(0x4e2557), rgb(0x85375c)};
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const float f = static_cast<float>(y) / H * 3;
        int i = static_cast<int>(f);
        // The fraction of f decides how many pixels take the next shade. On row 40, f is 1.5, so
        // pixels with a bayer value below 0.5 use sky[2] and the rest sky[1].
        if (f - static_cast<float>(i) > bayer(x, y)) ++i;
        px(img, x, y, sky[std::min(i, 3)]);
      }

    // A fixed seed keeps stars and trees in place across steps and frames. The trees go on drawing
    // from the same sequence, so one more draw per star would move them all.
    Rng rng(17);
    for (int i = 0; i < 46; ++i) {
      const int x = static_cast<int>(rng.randi_range(1, W - 2));
      const int y = static_cast<int>(rng.randi_range(1, 30));
      px(img, x, y, rng.randf() < 0.3 ? rgb(0xfff6d8) : rgb(0x8a78c0));
    }

    disc(img, 258, 11, 5.2f, rgb(0xe8e0c8));
    // Covers part of the moon with the top sky colour, leaving a crescent.
    disc(img, 260, 10, 4.4f, rgb(0x170f30));

    for (int x = 0; x < W; ++x) {
      const int t = static_cast<int>(46 + 6 * std::sin(0.05 * x) + 4 * std::sin(0.13 * x + 1.0));
      px(img, x, t, rgb(0x4e2a66));
      rect(img, x, t + 1, 1, H - t - 1, rgb(0x3a2050));
    }

    std::vector<Pt> tops;
    for (int i = 0; i < n; ++i) {
      // Peaks stand 64 pixels apart, and the remainder varies their height: p is 24, 31, 38 and
      // then 30 for the first four.
      const int c = 32 + 64 * i, p = 24 + ((7 * i) % 3) * 5 + 2 * i, T = H - 6 - p;
      tops.push_back({c, T});
      for (int y = T; y < H; ++y) {
        const int h = static_cast<int>((y - T) * 1.15) + 2;
        // The foot of a peak can pass the image's edge: the first one reaches x = -3 on the last
        // row, so px has to cope with that.
        for (int x = c - h; x <= c + h; ++x) {
          const bool lit = x < c - (y - T) / 4;
          Color col = lit ? rgb(0x6b4a3a) : rgb(0x4a2f2e);
          // Snow thins out over six rows: full at the top, about half three rows down.
          if (y - T < 6 && bayer(x, y) < 1 - static_cast<float>(y - T) / 6)
            col = lit ? rgb(0xe8c8d8) : rgb(0xc8a0bc);
          px(img, x, y, col);
        }
      }
    }

    for (int y = H - 12; y <= H - 5; ++y)
      for (int x = 0; x < W; ++x)
        if (bayer(x, y) < static_cast<float>(y - (H - 12)) / 10 * 0.6f)
          px(img, x, y, rgb(0x8a6a9a));

    for (int i = 0; i < 40; ++i) {
      const int x = static_cast<int>(rng.randi_range(2, W - 3));
      const int base = H - static_cast<int>(rng.randi_range(1, 5));
      const int height = static_cast<int>(rng.randi_range(4, 7));
      for (int j = 0; j < height; ++j) {
        const int a = (height - j) / 3;
        rect(img, x - a, base - j, 2 * a + 1, 1, j == 0 ? rgb(0x2a1a1c) : rgb(0x1e3a2e));
      }
    }

    for (int i = 0; i + 1 < n; ++i) {
      const double ax = tops[i].x + 6, ay = tops[i].y + 12, bx = tops[i + 1].x - 6,
                   by = tops[i + 1].y + 12;
      // Eight dots per stretch. The last has t = 21/23, short of the next peak, and the sine makes
      // the path sag by up to 10 pixels.
      for (int k = 0; k <= 21; k += 3) {
        const double t = k / 23.0;
        const double x = ax + (bx - ax) * t,
                     y = ay + (by - ay) * t + 10 * std::sin(std::numbers::pi * t);
        px(img, static_cast<int>(x), static_cast<int>(y), rgb(0xe8c060));
      }
    }

    for (int i = 0; i < n; ++i) {
      const Record& foe = Campaign::FOES[static_cast<size_t>(i)];
      const int c = tops[i].x, T = tops[i].y;
      Shades4 enemy;
      for (size_t k = 0; k < 4; ++k) enemy[k] = Color::hex(ENEMY_STONE[k]);
      const Shades4 st = i < step ? STONE[0] : lord_shades<4>(foe, "stone", enemy);
      box(img, c - 5, T - 6, 11, 7, st[1]);
      for (int mx : {c - 5, c - 1, c + 3}) {
        rect(img, mx, T - 8, 2, 2, st[1]);
        px(img, mx, T - 9, K);
      }
      px(img, c, T - 3, K);
      px(img, c, T - 2, K);
      const Color own = lord_shades<3>(foe, "banner", ENEMY_BANNER)[1];
      // Beaten lords fly the player's colour, the next one his own, and those after him a darkened
      // version.
      const Color flag = i < step ? BANNER[0][1] : i == step ? own : darken(own, 0.3f);
      rect(img, c, T - 16, 1, 8, WOOD_D);
      const int dip = i == step && frame == 1 ? 1 : 0;
      rect(img, c + 1, T - 16 + dip, 5, 3, flag);
      px(img, c + 5, T - 14 + dip, darken(flag, 0.3f));
      // Rows of 5, 3 and 1 pixels form an arrow pointing down, raised by one pixel per frame.
      if (i == step)
        for (int k = 0; k <= 2; ++k) rect(img, c - 2 + k, T - 24 + k - frame, 5 - 2 * k, 1, GOLD);
    }

    if (step >= n) {
      struct Burst {
        Pt c;
        Color col;
      };
      const Burst bursts[4] = {{{80, 16}, GOLD},
                               {{200, 12}, rgb(0xff6a5a)},
                               {{310, 18}, rgb(0x8ae07a)},
                               {{140, 22}, rgb(0x69d2e7)}};
      for (int b = 0; b < 4; ++b) {
        // Staggers the bursts: at frame 0 their ages are 0, 3, 2 and 1. Ages 2 and 3 are skipped,
        // so two bursts show at a time.
        const int age = ((frame - b + 4) % 4 + 4) % 4;
        if (age > 1) continue;
        const Burst& br = bursts[b];
        const double radius = age == 0 ? 4 : 9;
        for (int k = 0; k < 12; ++k) {
          const double a = 2 * std::numbers::pi * k / 12;
          px(img, static_cast<int>(br.c.x + radius * std::cos(a)),
             static_cast<int>(br.c.y + radius * std::sin(a)), br.col);
          if (age == 1)
            px(img, static_cast<int>(br.c.x + 5.5 * std::cos(a)),
               static_cast<int>(br.c.y + 5.5 * std::sin(a)) + 1, darken(br.col, 0.35f));
        }
        px(img, br.c.x, br.c.y, age == 0 ? Color::white() : br.col);
      }
    }
    return img;
  });
}

}  // namespace vorlanes
