// Castle roofs: one style per side, painted in that side's banner shades (or the style's own
// thatch, copper or slate), with a dormer window on every roof.
#include <algorithm>
#include <cmath>

#include "art/art.h"

namespace vorlanes {

namespace {

// The names set_roof accepts. roof_tex has no branch for moine, which gets the banner shades and
// the last pattern.
constexpr std::array<std::string_view, 6> STYLES = {"paysan", "moine",      "mage",
                                                    "soldat", "alchimiste", "roi"};

// Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int nearest(double v) {
  return static_cast<int>(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5));
}
int floordiv(int a, int b) { return static_cast<int>(std::floor(static_cast<double>(a) / b)); }

}  // namespace

// A side other than 0 or 1 is ignored, while an unknown style is stored as empty, for which
// roof_tex draws the banner-coloured tiles.
void Art::set_roof(int side, std::string_view style) {
  if (side != 0 && side != 1) return;
  const bool known = std::find(STYLES.begin(), STYLES.end(), style) != STYLES.end();
  ROOF_STYLE[side] = known ? std::string(style) : std::string();
}

TextureRef Art::roof_tex(int side) const {
  side = side == 1 ? 1 : 0;
  // Copied, captured by value and made part of the key, so a change through set_roof leads to a
  // texture of its own.
  const std::string style = ROOF_STYLE[side];
  return _cached("roof_" + std::to_string(side) + "_" + style, [this, side, style] {
    const Shades3& ban = BANNER[side];
    Color dark = darken(ban[2], 0.25f), mid = mix(ban[2], ban[1], 0.35f),
          lit = mix(ban[1], ban[0], 0.3f);
    if (style == "paysan") {
      dark = rgb(0x8a6a30), mid = rgb(0xc8a050), lit = rgb(0xe8c870);
    } else if (style == "alchimiste") {
      dark = rgb(0x2e6a5a), mid = rgb(0x4e9a84), lit = rgb(0x8ad0b8);
    } else if (style == "roi") {
      dark = rgb(0x1a1420), mid = rgb(0x2e2436), lit = rgb(0x4a3a50);
    }
    Image img = _img(ROOF_W, ROOF_H);
    for (int y = 0; y < ROOF_H; ++y) {
      // h runs from 1 to 23, giving columns 22 to 23 on row 0, 12 to 33 on row 10 and 0 to 45 on
      // row 21.
      const int h = nearest(1 + 22.0 * y / 21.0);
      const int x0 = 23 - h, x1 = 22 + h;
      for (int x = x0; x <= x1; ++x) {
        Color c = mid;
        const int band = floordiv(y, 4);
        if (style == "paysan") {
          if (y % 4 == 3 && (7 * x + y) % 3 != 0)
            c = dark;
          else if ((x + band) % 3 == 0)
            c = darken(mid, 0.12f);
        } else if (style == "soldat") {
          c = band % 2 == 0 ? mid : darken(ban[0], 0.1f);
          if (y % 4 == 3) c = dark;
        } else if (style == "alchimiste") {
          // Seams lie six columns apart and shift by three per band, so they alternate: column 24
          // in band 0, columns 21 and 27 in band 1.
          if (y % 4 == 3 || (x + 3 * band) % 6 == 0)
            c = dark;
          else if (bayer(x, y) < 0.18f)
            c = lit;
        } else {
          if (y % 3 == 2)
            c = dark;
          else if ((x + 2 * floordiv(y, 3)) % 4 == 0)
            c = mix(dark, mid, 0.5f);
          // 13 and 31 share no factor, so along a row a dot comes once in 31 columns, replacing
          // the tile colour.
          if (style == "mage" && (13 * x + 7 * y) % 31 == 0) c = rgb(0xe8d0ff);
        }
        px(img, x, y, c);
      }
      // Light from the left: the row's two leftmost pixels lit, its rightmost one shaded.
      for (int x = x0; x <= std::min(x0 + 1, x1); ++x)
        px(img, x, y, mix(img.get_color(x, y), lit, 0.6f));
      // The colour is read back from the image, so the pattern still shows through the shading.
      px(img, x1, y, darken(img.get_color(x1, y), 0.3f));
      const Color edge = style == "roi" ? rgb(0xc8323c) : K;
      px(img, 22 - h, y, edge);
      px(img, 23 + h, y, edge);
    }
    if (style == "paysan") {
      // A ragged thatch fringe.
      for (int x = 0; x < ROOF_W; ++x)
        rect(img, x, 19, 1, 1 + (5 * x) % 3, x % 2 == 0 ? rgb(0xb89040) : rgb(0x8a6a30));
    } else {
      rect(img, 0, 20, ROOF_W, 2, K);
      rect(img, 1, 20, 44, 1, WOOD_D);
    }
    if (style == "roi") {
      const Color horn = rgb(0xe8dcc0), tip = rgb(0xfff6d8);
      for (Pt p : {Pt{1, 19}, Pt{1, 18}, Pt{1, 17}, Pt{0, 16}}) {
        px(img, p.x, p.y, horn);
        px(img, ROOF_W - 1 - p.x, p.y, horn);
      }
      px(img, 0, 15, tip);
      px(img, 45, 15, tip);
    }
    if (style == "alchimiste") {
      // On row 4 the slope ends at column 27, so the chimney's top stands clear of it, while its
      // foot on row 13 lies within the slope.
      rect(img, 30, 4, 5, 10, K);
      rect(img, 31, 6, 3, 8, STONE[side][2]);
      rect(img, 31, 6, 3, 1, STONE[side][0]);
      rect(img, 31, 4, 3, 1, STONE[side][1]);
    }
    // The dormer window.
    rect(img, 20, 12, 6, 6, K);
    // The bars on row 15 and column 23 then split this lit opening into four panes.
    rect(img, 21, 13, 4, 4, rgb(0xf5c860));
    rect(img, 21, 15, 4, 1, K);
    rect(img, 23, 13, 1, 4, K);
    return img;
  });
}

}  // namespace vorlanes
