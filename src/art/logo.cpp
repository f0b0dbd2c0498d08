// The title logo: the game's name in stone letters laid in courses, between two banners, with
// a banner sway frame and the frames of a diagonal shine.
#include <algorithm>
#include <cmath>

#include "art/art.h"

namespace vorlanes {

// Turns a word into a set of letter cells and paints each cell as a block of stonework.
// _logo_image does this, then adds the outline and both banners; _logo_base keeps the finished
// VORLANES picture in _logo_img and repaints it when the banner colours no longer match _logo_key.
// The sway and shine frames start from a copy of that picture, so they depend on where
// paint_banner puts the cloth and on the letters being more opaque than their shadow.
const std::array<Art::BoldGlyph, 1> Art::LOGO_BOLD = {{
    {U'N', "##..##|###.##|###.##|##.###|##.###|##..##|##..##"},
}};

namespace {

// Gives at least one row, even for empty text. An empty list in _logo_image therefore means that
// no glyph was found.
std::vector<std::string> split_rows(std::string_view def) {
  std::vector<std::string> rows;
  size_t start = 0;
  while (true) {
    const size_t bar = def.find('|', start);
    rows.emplace_back(def.substr(start, bar == std::string_view::npos ? def.npos : bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return rows;
}

int rows_width(const std::vector<std::string>& rows) {
  size_t w = 0;
  for (const auto& r : rows) w = std::max(w, r.size());
  return static_cast<int>(w);
}

// Joins all banner shades into one text, which _logo_base compares to notice a change of colours.
std::string banner_text(const Art& art) {
  std::string s;
  for (const auto& side : art.BANNER)
    for (const Color& c : side) s += Art::hex8(c);
  return s;
}

// Rounds down for negative a too, where plain division rounds towards zero: -1 by 5 gives -1, not
// 0. b must be positive.
int floor_div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int pos_mod(int a, int b) { return ((a % b) + b) % b; }

void paint_banner(const Art& art, Image& img, int side) {
  const int w = img.width();
  const Shades3& bn = art.BANNER[side];
  // The two sides mirror each other: the cloth covers columns 4 to 11 on the left and w - 12 to w
  // - 5 on the right, with the pole on the outer side. logo_sway_tex repeats these numbers.
  const int pole = side == 0 ? 3 : w - 4;
  Art::rect(img, pole, 2, 1, 40, Art::WOOD_D);
  Art::rect(img, pole - 1, 1, 3, 1, Art::GOLD);
  Art::px(img, pole, 0, Art::GOLD);
  const int cx = side == 0 ? 4 : w - 12;
  Art::rect(img, cx, 3, 8, 15, bn[1]);
  Art::rect(img, cx, 3, 8, 1, bn[0]);
  Art::rect(img, side == 0 ? cx + 7 : cx, 3, 1, 15, bn[2]);
  // The swallow-tail notch at the cloth's lower end.
  Art::rect(img, cx + 2, 15, 4, 1, Art::CLEAR);
  Art::rect(img, cx + 3, 16, 2, 1, Art::CLEAR);
  Art::rect(img, cx + 2, 17, 4, 1, Art::CLEAR);
  // A little gold tower.
  Art::rect(img, cx + 2, 8, 4, 4, Art::GOLD);
  Art::px(img, cx + 2, 7, Art::GOLD);
  Art::px(img, cx + 5, 7, Art::GOLD);
  Art::rect(img, cx + 3, 10, 2, 2, bn[2]);
}

}  // namespace

bool Art::_is_letter(const CellSet& cells, Pt p, int ox, int oy, int s) {
  if (s <= 0) return false;
  // Rounding down matters left of and above the letters: the pixel just before ox falls in cell
  // -1, not in cell 0.
  return cells.count({floor_div(p.x - ox, s), floor_div(p.y - oy, s)}) > 0;
}

Image Art::_logo_image(std::string_view word) const {
  constexpr int S = LOGO_S, OX = 18, OY = 3;
  CellSet cells;
  int c = 0, columns = 0;
  for (size_t i = 0; i < word.size();) {
    // The loop header has no step of its own; utf8_next has to move i forward.
    const char32_t ch = utf8_next(word, i);
    const BoldGlyph* bold = nullptr;
    for (const BoldGlyph& b : LOGO_BOLD)
      if (b.ch == ch) bold = &b;
    std::vector<std::string> rows;
    if (bold) {
      rows = split_rows(bold->rows);
    } else {
      for (const PixelFont::Def& d : PixelFont::GLYPHS)
        if (d.ch == ch) rows = split_rows(d.rows);
    }
    if (rows.empty()) continue;  // not a letter of the logo
    const int gw = rows_width(rows);
    for (size_t y = 0; y < rows.size(); ++y)
      for (size_t x = 0; x < rows[y].size(); ++x) {
        if (rows[y][x] != '#') continue;
        cells.insert({c + static_cast<int>(x), static_cast<int>(y)});
        // Font glyphs are thickened by repeating each cell one column to the right. Bold glyphs
        // have their final shape already.
        if (!bold) cells.insert({c + static_cast<int>(x) + 1, static_cast<int>(y)});
      }
    // One empty column follows each letter. A thickened glyph is itself one column wider, hence gw
    // + 2.
    const int advance = bold ? gw + 1 : gw + 2;
    c += advance;
    columns += advance;
  }
  // Drops the gap after the last letter; the max keeps an empty word from giving -1.
  columns = std::max(0, columns - 1);
  const int w = columns * S + 36, h = 7 * S + 8;
  Image img = _img(w, h);
  auto inside = [&](int x, int y) { return _is_letter(cells, {x, y}, OX, OY, S); };

  const Color shadow = K.with_alpha(0.55f);
  // All shadows go down before the first stone, or they would darken the letters to their right
  // and below.
  for (const auto& [cx, cy] : cells) rect(img, OX + cx * S + 2, OY + cy * S + 3, S, S, shadow);

  const Shades4& st = STONE[0];
  for (const auto& [cx, cy] : cells)
    for (int y = OY + cy * S; y < OY + (cy + 1) * S; ++y)
      for (int x = OX + cx * S; x < OX + (cx + 1) * S; ++x) {
        const int ly = y - OY, course = floor_div(ly, 5);
        Color col = mix(st[1], st[2], 0.7f * static_cast<float>(ly) / 35.0f);
        // Every fifth row is mortar. Upright joints come every 10 pixels and shift by 5 in odd
        // courses: at 0, 10, 20 in the first and 5, 15, 25 in the next.
        if (pos_mod(ly, 5) == 4 || pos_mod(x - OX + pos_mod(course, 2) * 5, 10) == 0)
          col = mix(col, st[3], 0.45f);
        else if (pos_mod(7 * x + 13 * y, 23) == 0)
          col = mix(col, st[0], 0.5f);
        if (!inside(x, y - 1))
          col = GOLD;
        else if (!inside(x, y - 2))
          col = st[0];
        else if (!inside(x - 1, y))
          col = mix(st[0], col, 0.3f);
        // Tested after the top and left edges, so at a corner the dark bottom or right edge wins
        // over the gold.
        if (!inside(x, y + 1))
          col = st[3];
        else if (!inside(x + 1, y))
          col = mix(st[2], st[3], 0.5f);
        px(img, x, y, col);
      }

  Image out = img;
  const Rgba8 k8 = K.to8();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (!inside(x, y) &&
          (inside(x - 1, y) || inside(x + 1, y) || inside(x, y - 1) || inside(x, y + 1)))
        out.set(x, y, k8);

  paint_banner(*this, out, 0);
  paint_banner(*this, out, 1);
  return out;
}

const Image& Art::_logo_base() const {
  const std::string key = banner_text(*this);
  // The picture is a member and is replaced in place, so callers that alter it work on a copy.
  if (_logo_img.empty() || key != _logo_key) {
    _logo_img = _logo_image("VORLANES");
    _logo_key = key;
  }
  return _logo_img;
}

TextureRef Art::logo_tex(std::string_view word) const {
  return _cached("logo_" + std::string(word), [this, word] {
    if (word == "VORLANES") return _logo_base();
    return _logo_image(word);
  });
}

TextureRef Art::logo_sway_tex() const {
  return _cached("logo_sway", [this] {
    Image img = _logo_base();
    const int b = img.width() - 12;
    for (int y = 10; y <= 17; ++y) {
      // Shifts the lower cloth one pixel towards the letters. Each loop runs against the shift, so
      // a pixel is read before it is overwritten; the freed column is then cleared.
      for (int x = 12; x >= 5; --x) img.set(x, y, img.get(x - 1, y));
      img.set(4, y, {});
      for (int x = b - 1; x <= b + 6; ++x) img.set(x, y, img.get(x + 1, y));
      img.set(b + 7, y, {});
    }
    return img;
  });
}

TextureRef Art::logo_shine_tex(int frame) const {
  return _cached("logo_shine_" + std::to_string(frame), [this, frame] {
    Image img = _logo_base();
    const int w = img.width(), h = img.height();
    const float band =
        static_cast<float>(-h) + static_cast<float>(frame) / 15.0f * static_cast<float>(w + h);
    const Color white = Color::white();
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const float d = static_cast<float>(x + y) - band;
        if (d < 0 || d > 5) continue;
        const Color c = img.get_color(x, y);
        // Leaves out the shadow, whose alpha is 0.55; the brightness test below leaves out dark
        // pixels.
        if (c.a <= 0.95f) continue;
        if (0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b <= 0.35f) continue;
        img.set_color(x, y, mix(c, white.with_alpha(c.a), d > 1 && d < 4 ? 0.55f : 0.3f));
      }
    return img;
  });
}

}  // namespace vorlanes
