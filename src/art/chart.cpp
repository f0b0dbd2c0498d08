// The end-of-match chart: both sides' values over the turns, in their banner colours.
#include <algorithm>
#include <cmath>

#include "art/art.h"

namespace vorlanes {

namespace {
// The plot spans 223 columns and 37 rows. Its ranges must stay inside the 3-pixel frame that
// hp_chart draws.
constexpr int CW = 240, CH = 48, X0 = 12, X1 = CW - 5, Y0 = 5, Y1 = CH - 6;
const Color PLOT_BG = rgb(0x1e1630);
const Color GRID = rgb(0x3a2e52);

// Halves round away from zero on both sides: 2.5 gives 3 and -2.5 gives -3.
int nearest(double v) {
  return static_cast<int>(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5));
}

void grid_dots(Image& img, int from_x) {
  for (int x = std::max(X0, from_x); x < X1; x += 1) {
    // The phase counts from X0, not from from_x, so a partial redraw puts its dots in the same
    // columns as the first full pass.
    if ((x - X0) % 3 != 0) continue;
    for (int k = 0; k <= 3; ++k) Art::px(img, x, Y0 + nearest(k / 3.0 * (Y1 - Y0)), GRID);
  }
}
}  // namespace

TextureRef Art::hp_chart(const std::vector<std::vector<int>>& history, int max_hp,
                         float reveal) const {
  Image img = _img(CW, CH);
  rect(img, 0, 0, CW, CH, K);
  rect(img, 1, 1, CW - 2, CH - 2, pal('Y'));
  rect(img, 1, 1, CW - 2, 1, GOLD);
  rect(img, 2, 2, CW - 4, CH - 4, K);
  rect(img, 3, 3, CW - 6, CH - 6, PLOT_BG);
  grid_dots(img, X0);

  // Thrones can gain hit points during a match: the top is never below the greatest value.
  auto value = [&](size_t i, int s) {
    const auto& row = history[i];
    return static_cast<size_t>(s) < row.size() ? row[static_cast<size_t>(s)] : 0;
  };
  // Starting from 1 keeps the later division valid when max_hp and the values are all zero.
  int top = std::max(1, max_hp);
  for (size_t i = 0; i < history.size(); ++i) top = std::max({top, value(i, 0), value(i, 1)});

  const size_t n = history.size();
  // A single turn would make n - 1 zero as a divisor, so shorter histories show the bare grid.
  if (n >= 2) {
    std::array<std::vector<Pt>, 2> pts;
    for (int s = 0; s < 2; ++s)
      for (size_t i = 0; i < n; ++i) {
        const double v = std::clamp(static_cast<double>(value(i, s)) / top, 0.0, 1.0);
        pts[s].push_back(
            {X0 + nearest(static_cast<double>(i) / static_cast<double>(n - 1) * (X1 - X0)),
             Y0 + nearest((1 - v) * (Y1 - Y0))});
      }
    // Both fills come before any line, so neither side's shading covers the other's curve.
    for (int s = 0; s < 2; ++s) {
      const Color shade = BANNER[s][0].with_alpha(0.18f);
      for (size_t i = 0; i + 1 < n; ++i) {
        const Pt a = pts[s][i], b = pts[s][i + 1];
        for (int x = a.x; x <= b.x; ++x) {
          // In a long match two turns can share a column; the divisor of 1 then simply yields a.y.
          const int row =
              nearest(a.y + static_cast<double>(b.y - a.y) * (x - a.x) / std::max(1, b.x - a.x));
          for (int y = row + 2; y <= Y1; ++y)
            if ((x + y) % 2 == 0) px(img, x, y, shade);
        }
      }
    }
    for (int s = 0; s < 2; ++s) {
      const Color light = BANNER[s][0], dark = BANNER[s][2];
      for (size_t i = 0; i + 1 < n; ++i) {
        const Pt a = pts[s][i], b = pts[s][i + 1];
        line(img, a.x, a.y + 1, b.x, b.y + 1, dark);
        line(img, a.x, a.y, b.x, b.y, light);
      }
      int t = pts[s][0].y - 2;
      // Equal starting heights would stack both markers; 5 rows down leaves one free row between
      // them.
      if (s == 1 && std::abs(pts[1][0].y - pts[0][0].y) < 5) t += 5;
      rect(img, 3, t + 1, 5, 3, light);
      for (int x : {3, 5, 7}) px(img, x, t, light);
      if (value(n - 1, s) <= 0) {
        const Pt l = pts[s][n - 1];
        for (int k = -2; k <= 2; ++k) {
          px(img, l.x - 2 + k, l.y - 3 + k, Color::white());
          px(img, l.x - 2 + k, l.y - 3 - k, Color::white());
        }
      }
    }
  }

  // Written as a negation so that NaN also enters, where it counts as 0.
  if (!(reveal >= 1.0f)) {
    const float r = std::isnan(reveal) ? 0.0f : std::clamp(reveal, 0.0f, 1.0f);
    const int lim = X0 + static_cast<int>(r * static_cast<float>(X1 - X0));
    if (lim + 1 < CW - 3) {
      // The curve is already complete; the part right of lim is painted over. A reveal of 0.5
      // gives lim = 12 + 111 = 123, so columns 124 to 236 are wiped and their dots restored.
      rect(img, lim + 1, 3, (CW - 4) - lim, CH - 6, PLOT_BG);
      grid_dots(img, lim + 1);
    }
  }
  return Texture::make(std::move(img));
}

}  // namespace vorlanes
