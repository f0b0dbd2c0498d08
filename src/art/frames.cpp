// Interface pieces: nine-patch panel frames, buttons, small frames and ribbons, the slider
// knob, the speech tail, the screen-edge vignette, the warm glow of room lights at night and
// the gold or ash lettering of titles.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "art/art.h"

namespace vorlanes {

// Each entry gives a room kind, its light points and how many points are in use, so the count must
// change with the list. The points follow the painted furniture: the chapelle candles start at row
// 19 in columns 7 and 32, and their lights sit at row 18. Moving one means moving the other.
const std::array<Art::LightSet, 14> Art::LIGHTS = {{
    {"trone", {{{11, 7}, {28, 7}}}, 2},
    {"forge", {{{31, 18}}}, 1},
    {"taverne", {{{27, 7}}}, 1},
    {"mage", {{{28, 16}}}, 1},
    {"chapelle", {{{7, 18}, {32, 18}, {20, 10}}}, 3},
    {"alchimie", {{{27, 22}}}, 1},
    {"chancellerie", {{{33, 9}}}, 1},
    {"mine", {{{22, 8}}}, 1},
    {"banque", {{{31, 8}}}, 1},
    {"bibliotheque", {{{33, 7}}}, 1},
    {"cathedrale", {{{6, 17}, {34, 17}}}, 2},
    {"bombarde", {{{4, 16}}}, 1},
    {"prison", {{{9, 21}}}, 1},
    {"fetes", {{{16, 6}, {19, 6}, {23, 6}}}, 3},
}};

TextureRef Art::glow_tex() const {
  return _cached("glow", [] {
    Image img = _img(21, 21);
    for (int y = 0; y < 21; ++y)
      for (int x = 0; x < 21; ++x) {
        // Dividing by 10.5 keeps d at about 0.95 at the middle of each side, just inside the
        // circle.
        const float d = std::hypot(static_cast<float>(x - 10), static_cast<float>(y - 10)) / 10.5f;
        // The glow fades twice: fewer pixels pass the dither as d grows, and those that pass get a
        // lower alpha, for example 0.17 at d = 0.5.
        if (d < 1 && bayer(x, y) > d)
          px(img, x, y, Color(1.0f, 0.78f, 0.42f, 0.22f * (1 - d) + 0.06f));
      }
    return img;
  });
}

TextureRef Art::panel_frame_tex(const Color& bg, const Color& border, const Color& gem) const {
  // All three colours are in the key; a parameter that changes the picture but is missing there
  // would return another panel's texture.
  return _cached("frame_" + hex8(bg) + "_" + hex8(border) + "_" + hex8(gem), [bg, border, gem] {
    constexpr int n = FRAME_N;
    const Color dark = darken(border, 0.35f);
    Image img = _img(n, n);
    // Each rectangle covers the middle of the one before and leaves a ring one pixel wide, so the
    // order from outside to inside matters.
    rect(img, 0, 0, n, n, K);
    rect(img, 1, 1, n - 2, n - 2, border);
    // The bottom and right edges are darkened over the border, as if light came from the upper
    // left.
    rect(img, 1, n - 2, n - 2, 1, dark);
    rect(img, n - 2, 1, 1, n - 2, dark);
    rect(img, 2, 2, n - 4, n - 4, rgb(0x2a1820));
    rect(img, 3, 3, n - 6, n - 6, dark);
    rect(img, 4, 4, n - 8, n - 8, bg);
    // Corner plates are 7 pixels wide and the far ones start at 17, ending at pixel 24. These
    // offsets are fixed numbers and must be adapted if FRAME_N changes.
    for (Pt c : {Pt{0, 0}, Pt{17, 0}, Pt{0, 17}, Pt{17, 17}}) {
      rect(img, c.x, c.y, 7, 7, K);
      rect(img, c.x + 1, c.y + 1, 5, 5, border);
      rect(img, c.x + 1, c.y + 5, 5, 1, dark);
      rect(img, c.x + 5, c.y + 1, 1, 5, dark);
      rect(img, c.x + 2, c.y + 2, 3, 3, K);
      // The 2 by 2 gem leaves the right and bottom of its 3 by 3 setting visible as a shadow.
      rect(img, c.x + 2, c.y + 2, 2, 2, gem);
      px(img, c.x + 2, c.y + 2, lighten(gem, 0.5f));
    }
    return img;
  });
}

TextureRef Art::button_tex(const Color& fill, const Color& border, bool pressed) const {
  return _cached("btn_" + hex8(fill) + "_" + hex8(border) + "_" + (pressed ? "1" : "0"),
                 [fill, border, pressed] {
                   constexpr int n = 12;
                   const Color light = lighten(fill, 0.22f), dark = darken(fill, 0.35f);
                   Image img = _img(n, n);
                   rect(img, 0, 0, n, n, K);
                   for (Pt c : {Pt{0, 0}, Pt{n - 1, 0}, Pt{0, n - 1}, Pt{n - 1, n - 1}})
                     px(img, c.x, c.y, CLEAR);
                   rect(img, 1, 1, n - 2, n - 2, border);
                   rect(img, 2, 2, n - 4, n - 4, fill);
                   // A raised button is lit at the top and left and dark at the bottom. Pressing
                   // it swaps the two and deepens the upper shadow to two rows, so the face seems
                   // to sink.
                   if (!pressed) {
                     rect(img, 2, 2, 8, 1, light);
                     // Seven rows, 2 to 8, so that the strip stops above the dark row 9.
                     rect(img, 2, 2, 1, 7, lighten(fill, 0.1f));
                     rect(img, 2, 9, 8, 1, dark);
                   } else {
                     rect(img, 2, 2, 8, 2, dark);
                     rect(img, 2, 9, 8, 1, light);
                   }
                   return img;
                 });
}

TextureRef Art::small_frame_tex(const Color& bg, const Color& border) const {
  return _cached("sframe_" + hex8(bg) + "_" + hex8(border), [bg, border] {
    constexpr int n = 12;
    Image img = _img(n, n);
    rect(img, 0, 0, n, n, K);
    rect(img, 1, 1, n - 2, n - 2, darken(border, 0.3f));
    rect(img, 1, 1, n - 2, 1, lighten(border, 0.15f));
    rect(img, 1, 1, 1, n - 2, border);
    rect(img, 2, 2, n - 4, n - 4, bg);
    // The gold corners come last because the edge strips and the ring all pass through those
    // pixels. Their 1 and 10 assume n is 12.
    for (Pt c : {Pt{1, 1}, Pt{10, 1}, Pt{1, 10}, Pt{10, 10}}) px(img, c.x, c.y, GOLD);
    return img;
  });
}

TextureRef Art::vignette_tex(float strength) const {
  char buf[32];
  // Strength enters the key with two decimals: 0.501 and 0.504 share one texture, drawn with
  // whichever value came first.
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(strength));
  return _cached(std::string("vignette_") + buf, [strength] {
    Image img = _img(320, 180);
    for (int y = 0; y < 180; ++y)
      for (int x = 0; x < 320; ++x) {
        // Both axes are scaled to run from -1 to 1, so the shading forms an ellipse that fits the
        // 16:9 image.
        const float dx = (static_cast<float>(x) + 0.5f - 160) / 160,
                    dy = (static_cast<float>(y) + 0.5f - 90) / 90;
        const float d = std::sqrt(dx * dx + dy * dy);
        // Nothing is shaded within d = 0.8. The middle of a side, at d near 1, gets about 0.19 of
        // the strength, and the corners get all of it.
        const float a = std::pow(std::clamp((d - 0.8f) / 0.6f, 0.0f, 1.0f), 1.5f) * strength;
        if (a > 0.004f) px(img, x, y, K.with_alpha(std::min(a, 1.0f)));
      }
    return img;
  });
}

TextureRef Art::speech_tail_tex() const {
  return _cached("speech_tail", [] {
    Image img = _img(7, 5);
    // Row y starts at x = y and is 7 - 2y wide: 7, 5, 3, then 1. The top row has no side outline,
    // so the tail opens into the bubble above.
    for (int y = 0; y <= 3; ++y) {
      rect(img, y, y, 7 - 2 * y, 1, rgb(0xeadcb4));
      if (y >= 1) {
        px(img, y - 1, y, K);
        px(img, 7 - y, y, K);
      }
    }
    px(img, 3, 4, K);
    return img;
  });
}

TextureRef Art::ribbon_tex(const Color& base) const {
  return _cached("ribbon_" + hex8(base), [base] {
    const Color lit = lighten(base, 0.25f), fold = darken(base, 0.4f);
    Image img = _img(32, 22);
    rect(img, 4, 2, 24, 18, K);
    rect(img, 4, 3, 24, 16, base);
    rect(img, 4, 3, 24, 1, GOLD);
    rect(img, 4, 18, 24, 1, pal('Y'));
    rect(img, 4, 5, 24, 2, lit);
    rect(img, 0, 4, 4, 16, K);
    rect(img, 28, 4, 4, 16, K);
    rect(img, 1, 5, 3, 14, fold);
    rect(img, 28, 5, 3, 14, fold);
    // The cuts come after the folds are filled: four rows in the outer column and two in the next
    // make a swallowtail notch at each end.
    rect(img, 0, 9, 1, 4, CLEAR);
    rect(img, 31, 9, 1, 4, CLEAR);
    rect(img, 1, 10, 1, 2, CLEAR);
    rect(img, 30, 10, 1, 2, CLEAR);
    return img;
  });
}

TextureRef Art::grabber_tex(bool highlighted) const {
  return _cached(std::string("grabber_") + (highlighted ? "1" : "0"), [highlighted] {
    Image img = _img(7, 11);
    rect(img, 0, 0, 7, 11, K);
    for (Pt c : {Pt{0, 0}, Pt{6, 0}, Pt{0, 10}, Pt{6, 10}}) px(img, c.x, c.y, CLEAR);
    // Highlighting changes just this face colour; the gold cap, lower shade and grip are drawn
    // over it in both states.
    rect(img, 1, 1, 5, 9, highlighted ? rgb(0xfff6d8) : rgb(0xeadcb4));
    rect(img, 1, 1, 5, 2, GOLD);
    rect(img, 1, 8, 5, 1, rgb(0xc8b48a));
    rect(img, 3, 4, 1, 3, rgb(0x9a845e));
    return img;
  });
}

// ---------------------------------------------------------------------------------------------
// Title lettering

Image Art::_title_image(std::string_view text, int scale, bool ash) {
  // A scale of at least 1 also keeps the divisions by s in in_ink valid.
  const int s = std::clamp(scale, 1, 32);
  std::set<std::pair<int, int>> cells;
  int c = 0;
  for (size_t i = 0; i < text.size();) {
    // utf8_next moves i past the character it reads, which is why the loop has no step of its own.
    const char32_t ch = utf8_next(text, i);
    const std::vector<std::string> rows = PixelFont::bitmap(ch);
    if (rows.empty()) {
      c += PixelFont::SPACE;
      continue;
    }
    size_t gw = 0;
    for (size_t y = 0; y < rows.size(); ++y) {
      gw = std::max(gw, rows[y].size());
      for (size_t x = 0; x < rows[y].size(); ++x)
        if (rows[y][x] == '#') cells.insert({c + static_cast<int>(x), static_cast<int>(y)});
    }
    // The pen advances by the widest row plus one blank column.
    c += static_cast<int>(gw) + 1;
  }
  // The 4 extra pixels hold a 1-pixel margin before the letters and the shadow, which is shifted
  // by 2.
  const int w = std::max(1, c * s + 4), h = PixelFont::CELL_H * s + 4;
  Image img = _img(w, h);
  const Color high = ash ? rgb(0xe8d8d8) : rgb(0xfff0b0);
  const Color middle = ash ? rgb(0xa88890) : GOLD;
  const Color low = ash ? rgb(0x6a3a40) : rgb(0xc8963a);
  auto ink = [&](int cx, int cy) { return cells.count({cx, cy}) > 0; };

  // All shadows are laid down before the first letter; in a single loop a shadow could darken a
  // neighbouring cell already drawn.
  for (const auto& [cx, cy] : cells)
    rect(img, 1 + cx * s + 2, 1 + cy * s + 2, s, s, K.with_alpha(0.6f));
  for (const auto& [cx, cy] : cells) {
    // The gradient runs over six rows from TOP; cells above or below, such as accents, take the
    // end colours. Three rows down, k is 0.5 and the colour is 0.8 of the way from high to middle.
    const float k = std::clamp(static_cast<float>(cy - PixelFont::TOP) / 6.0f, 0.0f, 1.0f);
    const Color colour = k < 0.6f ? mix(high, middle, std::min(1.0f, 1.6f * k))
                                  : mix(middle, low, (k - 0.6f) / 0.4f);
    const int x0 = 1 + cx * s, y0 = 1 + cy * s;
    rect(img, x0, y0, s, s, colour);
    // Bevels appear just where the cell above or below is empty, so stacked cells join without a
    // seam. At scale 1 both edges share a pixel and the dark one, drawn last, wins.
    if (!ink(cx, cy - 1)) rect(img, x0, y0, s, 1, lighten(colour, 0.35f));
    if (!ink(cx, cy + 1)) rect(img, x0, y0 + s - 1, s, 1, darken(colour, 0.25f));
  }

  Image out = img;
  auto in_ink = [&](int x, int y) {
    // The test for 1 is needed because integer division truncates towards zero: at scale 2, (0 -
    // 1) / 2 is 0 and the margin would count as column 0.
    if (x < 1 || y < 1 || x >= w || y >= h) return false;
    return ink((x - 1) / s, (y - 1) / s);
  };
  const Rgba8 k8 = K.to8();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Shadow alpha is 0.6, about 153, so shadow pixels touching a letter can still become
      // outline. Diagonal neighbours do not count.
      if (img.get(x, y).a > 229) continue;  // alpha above 0.9: a letter pixel
      if (in_ink(x - 1, y) || in_ink(x + 1, y) || in_ink(x, y - 1) || in_ink(x, y + 1))
        out.set(x, y, k8);
    }

  int first = -1, last = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (out.get(x, y).a > 12) {  // alpha above 0.05
        if (first < 0) first = y;
        last = y;
        break;
      }
  // Text without visible pixels, such as spaces alone, keeps its full height. Otherwise just empty
  // rows are trimmed and the width stays.
  if (first < 0) return out;
  return out.crop(0, first, w, last - first + 1);
}

TextureRef Art::title_tex(std::string_view text, int scale, bool ash) const {
  // The text comes last in the key, after the fixed fields, so underscores in it cannot be
  // confused with them. The lambda holds a view, so the caller's characters must stay alive until
  // it has run.
  return _cached(
      "title_" + std::to_string(scale) + "_" + (ash ? "1" : "0") + "_" + std::string(text),
      [text, scale, ash] { return _title_image(text, scale, ash); });
}

}  // namespace vorlanes
