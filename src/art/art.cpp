/*
 * Holds the palette and side colours of the pixel art, and the routines that paint shapes,
 * letter-coded sprites, text and cost plates. Sprite rows name their colours by letter: most
 * letters come from the fixed palette, while two follow the banner of the side being drawn.
 * Finished textures are cached under text keys, so a setter that really changes a side's stone or
 * banner, or the glass, must also drop the keys whose pictures depend on it. Image routines write
 * whole pixels into an Image, while the text and frame helpers draw straight onto a DrawTarget.
 */
#include "art/art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/ui/text.h"

namespace vorlanes {

const std::array<Art::PalEntry, 24> Art::PAL = {{
    {'k', rgb(0x1a1423)}, {'s', rgb(0xf0c8a0)}, {'S', rgb(0xc8906a)}, {'w', rgb(0xf2f0e6)},
    {'y', rgb(0xf5d061)}, {'Y', rgb(0xc8963a)}, {'r', rgb(0xc8323c)}, {'R', rgb(0x7a1f2e)},
    {'b', rgb(0x6b3f2a)}, {'B', rgb(0xb07a4a)}, {'l', rgb(0xa7a9be)}, {'g', rgb(0x6b6d80)},
    {'d', rgb(0x3b3a4a)}, {'u', rgb(0x3b6fd6)}, {'n', rgb(0x263063)}, {'c', rgb(0x69d2e7)},
    {'p', rgb(0x7b4bb5)}, {'P', rgb(0xc45ab3)}, {'e', rgb(0x2e6b3a)}, {'G', rgb(0x5cb85c)},
    {'o', rgb(0xe8873a)}, {'m', rgb(0x7a4a2a)}, {'M', rgb(0xa8743e)}, {'h', rgb(0xe8c060)},
}};

const std::array<Shades4, 2> Art::DEFAULT_STONE = {{
    {rgb(0xeadcb4), rgb(0xc9b48a), rgb(0x9a845e), rgb(0x5e4a38)},
    {rgb(0xc6cadc), rgb(0x9a9eb6), rgb(0x6c7090), rgb(0x42445e)},
}};
const std::array<Shades3, 2> Art::DEFAULT_BANNER = {{
    {rgb(0x5b8ee6), rgb(0x3b6fd6), rgb(0x263063)},
    {rgb(0xe0605a), rgb(0xc8323c), rgb(0x7a1f2e)},
}};
const Shades3 Art::DEFAULT_GLASS = {rgb(0x69d2e7), rgb(0xa8e8f4), rgb(0xffffff)};

// These repeat side 1 of DEFAULT_STONE as hex text, and ENEMY_BANNER repeats side 1 of
// DEFAULT_BANNER. They are separate copies, so editing one leaves the other as it was.
const std::array<std::string_view, 4> Art::ENEMY_STONE = {"c6cadc", "9a9eb6", "6c7090", "42445e"};
const Shades3 Art::ENEMY_BANNER = {rgb(0xe0605a), rgb(0xc8323c), rgb(0x7a1f2e)};

// A 4 by 4 grid stored row by row, holding each rank from 0 to 15 once; bayer() turns a rank into
// a threshold.
const std::array<int, 16> Art::BAYER = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};

// Key prefixes dropped when a stone or banner changes. A cached picture that uses those colours
// needs its prefix here, or it would keep the old ones. Cost plates use fixed colours, and
// "plate_" matches none of these.
const std::array<std::string_view, 9> Art::BANNER_KEYS = {
    "r_", "p_", "roof_", "portrait_", "logo_", "s_", "medal_", "bonus_", "map_"};

// Indexed by digit, then by row from the top. The low three bits of a row are its pixels, 4 being
// the left column and 1 the right.
const std::array<std::array<uint8_t, 5>, 10> Art::COST_DIGITS = {{
    {7, 5, 5, 5, 7},
    {2, 6, 2, 2, 7},
    {7, 1, 7, 4, 7},
    {7, 1, 3, 1, 7},
    {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7},
    {7, 1, 2, 2, 2},
    {7, 5, 7, 5, 7},
    {7, 5, 7, 1, 7},
}};

// ---------------------------------------------------------------------------------------------
// Colours

Color Art::lighten(const Color& c, float f) {
  // At f = 0 the colour is unchanged and at f = 1 it is white; alpha is kept.
  return {c.r + (1 - c.r) * f, c.g + (1 - c.g) * f, c.b + (1 - c.b) * f, c.a};
}

Color Art::darken(const Color& c, float f) {
  return {c.r * (1 - f), c.g * (1 - f), c.b * (1 - f), c.a};
}

Color Art::mix(const Color& c, const Color& d, float t) {
  return {c.r + (d.r - c.r) * t, c.g + (d.g - c.g) * t, c.b + (d.b - c.b) * t,
          c.a + (d.a - c.a) * t};
}

std::string Art::hex8(const Color& c) {
  // Eight hex digits, alpha last, plus the terminating zero fill the nine bytes exactly.
  Rgba8 p = c.to8();
  char buf[9];
  std::snprintf(buf, sizeof buf, "%02x%02x%02x%02x", p.r, p.g, p.b, p.a);
  return buf;
}

Color Art::col(char letter, int side) const {
  // Any side other than 1 counts as side 0, so the index stays in range.
  const int s = side == 1 ? 1 : 0;
  if (letter == 'Q') return BANNER[s][1];
  if (letter == 'q') return BANNER[s][2];
  return pal(letter);
}

Color Art::pal(char letter) {
  for (const PalEntry& e : PAL)
    if (e.letter == letter) return e.color;
  // Letters are case-sensitive, and one missing from the palette gives magenta rather than an
  // error.
  return MAGENTA;
}

float Art::bayer(int x, int y) {
  // The remainder of a negative number is negative in C++, so 4 is added before the second one: x
  // = -1 gives -1, then 3. The pattern thus repeats evenly across zero.
  const int mx = ((x % 4) + 4) % 4, my = ((y % 4) + 4) % 4;
  // The half step keeps thresholds between 0.03125 and 0.96875, so a level of 0 lies below them
  // all and a level of 1 above.
  return (static_cast<float>(BAYER[my * 4 + mx]) + 0.5f) / 16.0f;
}

// ---------------------------------------------------------------------------------------------
// Side colours and the cache

void Art::forget_prefixes(std::span<const std::string_view> prefixes) {
  auto& c = cache_;
  for (auto it = c.begin(); it != c.end();) {
    bool drop = false;
    for (std::string_view p : prefixes)
      if (std::string_view(it->first).substr(0, p.size()) == p) {
        drop = true;
        break;
      }
    // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
    it = drop ? c.erase(it) : std::next(it);
  }
}

namespace {
// Returns true only when the stored shades really changed. A list of the wrong length is ignored
// whole, and equal colours return false so that the caller keeps its cached textures.
template <size_t N>
bool store_shades(std::array<Color, N>& dst, const std::vector<ColorArg>& colors) {
  if (colors.size() != N) return false;
  std::array<Color, N> next;
  for (size_t i = 0; i < N; ++i) next[i] = colors[i].c;
  if (next == dst) return false;
  dst = next;
  return true;
}
}  // namespace

void Art::set_stone(int side, const std::vector<ColorArg>& colors) {
  if (side != 0 && side != 1) return;
  if (store_shades(STONE[side], colors)) forget_prefixes(BANNER_KEYS);
}

void Art::set_banner(int side, const std::vector<ColorArg>& colors) {
  if (side != 0 && side != 1) return;
  if (store_shades(BANNER[side], colors)) forget_prefixes(BANNER_KEYS);
}

void Art::set_glass(const Color& glass, const Color& gleam, const Color& cloud) {
  Shades3 next = {glass, gleam, cloud};
  if (next == GLASS) return;
  GLASS = next;
  // Only keys under "r_" are dropped for the glass; the other prefixes stay cached.
  static constexpr std::array<std::string_view, 1> rooms = {"r_"};
  forget_prefixes(rooms);
}

// ---------------------------------------------------------------------------------------------
// Raster primitives

Image Art::_img(int w, int h) { return Image(w, h); }

void Art::px(Image& img, int x, int y, const Color& c) { img.set(x, y, c.to8()); }

void Art::rect(Image& img, int x, int y, int w, int h, const Color& c) {
  if (w <= 0 || h <= 0) return;
  // The fill writes to the rows directly, so the rectangle is first cut to the image: x = -3 with
  // w = 5 covers columns 0 and 1.
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(img.width(), x + w), y1 = std::min(img.height(), y + h);
  if (x1 <= x0 || y1 <= y0) return;
  const Rgba8 p = c.to8();
  for (int j = y0; j < y1; ++j) std::fill(img.row(j) + x0, img.row(j) + x1, p);
}

// The outline is painted as a full rectangle and the fill laid over it, one pixel in. With a width
// or height of 2 or less the inner rectangle is empty and only outline shows.
void Art::box(Image& img, int x, int y, int w, int h, const Color& fill, const Color& outline) {
  rect(img, x, y, w, h, outline);
  rect(img, x + 1, y + 1, w - 2, h - 2, fill);
}

void Art::disc(Image& img, float cx, float cy, float r, const Color& c) {
  const Rgba8 p = c.to8();
  // The slack widens the tips of the disc: with r = 4 around a whole pixel, the offset (1, 4) is
  // 4.12 away and still drawn, so the top row has three pixels instead of one.
  const float lim = r + 0.15f;
  for (int y = static_cast<int>(std::floor(cy - r)); y <= static_cast<int>(std::ceil(cy + r)); ++y)
    for (int x = static_cast<int>(std::floor(cx - r)); x <= static_cast<int>(std::ceil(cx + r));
         ++x) {
      const float dx = static_cast<float>(x) - cx, dy = static_cast<float>(y) - cy;
      if (std::sqrt(dx * dx + dy * dy) <= lim) img.set(x, y, p);
    }
}

// Bresenham's line in whole numbers, both ends included; equal ends give one pixel. From (0, 0) to
// (3, 1) it sets (0, 0), (1, 0), (2, 1) and (3, 1).
void Art::line(Image& img, int x0, int y0, int x1, int y1, const Color& c) {
  const Rgba8 p = c.to8();
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int e = dx + dy;
  while (true) {
    img.set(x0, y0, p);
    if (x0 == x1 && y0 == y1) break;
    // Both tests use the error as it was before either step; a pass that meets both moves
    // diagonally.
    const int e2 = 2 * e;
    if (e2 >= dy) {
      e += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      e += dx;
      y0 += sy;
    }
  }
}

namespace {
// Nearest whole number, halves away from zero.
int round_half_away(double v) {
  return static_cast<int>(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5));
}
}  // namespace

// Fills row by row between the leftmost and rightmost edge crossings, borders included. For (0,
// 0), (4, 0), (0, 4), row 2 crosses at x = 2 and x = 0, so columns 0 to 2 are set.
void Art::tri(Image& img, Pt a, Pt b, Pt c, const Color& col) {
  const Rgba8 p = col.to8();
  const Pt edges[3][2] = {{a, b}, {b, c}, {c, a}};
  const int ylo = std::min({a.y, b.y, c.y}), yhi = std::max({a.y, b.y, c.y});
  for (int y = ylo; y <= yhi; ++y) {
    double lo = 0, hi = 0;
    int n = 0;
    for (const auto& e : edges) {
      const Pt& s = e[0];
      const Pt& t = e[1];
      // A level edge would divide by zero below; its two ends are also ends of the other edges, so
      // its row is still filled.
      if (s.y == t.y || y < std::min(s.y, t.y) || y > std::max(s.y, t.y)) continue;
      const double x = s.x + static_cast<double>(t.x - s.x) * (y - s.y) / (t.y - s.y);
      lo = n == 0 ? x : std::min(lo, x);
      hi = n == 0 ? x : std::max(hi, x);
      ++n;
    }
    // Three corners on one row leave no usable edge, and nothing is drawn.
    if (n < 2) continue;
    for (int x = round_half_away(lo); x <= round_half_away(hi); ++x) img.set(x, y, p);
  }
}

void Art::stamp(Image& img, Rows rows, int x, int y, int side, char legs) const {
  for (size_t j = 0; j < rows.size(); ++j)
    for (size_t i = 0; i < rows[j].size(); ++i) {
      char ch = rows[j][i];
      // A dot leaves the pixel beneath untouched. This test precedes the swap of 'L', so legs must
      // itself be a colour letter.
      if (ch == '.') continue;
      if (ch == 'L') ch = legs;
      px(img, x + static_cast<int>(i), y + static_cast<int>(j), col(ch, side));
    }
}

// ---------------------------------------------------------------------------------------------
// Text

const BitmapFont& Art::font() { return PixelFont::font(); }

float Art::text_width(std::string_view s, int size) {
  return static_cast<float>(font().width(s, size));
}

std::vector<std::string> Art::wrap(std::string_view text, float max_w, int size) {
  // The lines keep a no-break space before ":", "!" and "?", which the font draws as a space.
  return fill_lines<std::string>(
      bind_marks(text), [&](std::string& line, std::string_view word, bool) {
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        // Refusing a word leaves the line as it was. An empty line takes any word, even one wider
        // than max_w.
        if (!line.empty() && text_width(candidate, size) > max_w) return false;
        line = std::move(candidate);
        return true;
      });
}

void Art::draw_string(DrawTarget& t, Vec2 pos, std::string_view s, int size, const Color& c) {
  font().draw(t, pos, s, size, c);
}

namespace {
struct Centred {
  Vec2 pos;
  float k;
};
Centred centred_at(Vec2 center, std::string_view s, int size) {
  const float w = Art::text_width(s, size);
  // The whole-number scale of the font, at least 1. It sets the shadow's offset and the shift
  // added to y, which is cut to a whole pixel: 3 at scale 1, 7 at scale 2.
  const int k = std::max(1, size / PixelFont::CELL_H);
  return {{std::floor(center.x - w / 2),
           std::floor(center.y) + static_cast<float>(static_cast<int>(3.5 * k))},
          static_cast<float>(k)};
}
// The side strips stop short of the top and bottom ones, so a translucent colour is not laid twice
// on the corners.
void frame_on(DrawTarget& t, const Rect2& r, const Color& c, float w) {
  t.draw_rect(Rect2(r.x, r.y, r.w, w), c);
  t.draw_rect(Rect2(r.x, r.y + r.h - w, r.w, w), c);
  t.draw_rect(Rect2(r.x, r.y + w, w, r.h - 2 * w), c);
  t.draw_rect(Rect2(r.x + r.w - w, r.y + w, w, r.h - 2 * w), c);
}
}  // namespace

void Art::text_centered(DrawTarget& t, Vec2 center, std::string_view s, int size, const Color& c,
                        bool shadow) {
  const Centred at = centred_at(center, s, size);
  // Drawn first to lie under the text, and its alpha follows the text's so both fade together: 0.5
  // gives 0.45.
  if (shadow) draw_string(t, at.pos + Vec2(at.k, at.k), s, size, K.with_alpha(0.9f * c.a));
  draw_string(t, at.pos, s, size, c);
}

void Art::frame(DrawTarget& t, const Rect2& r, const Color& c, float w) { frame_on(t, r, c, w); }

// ---------------------------------------------------------------------------------------------
// Cost plates

TextureRef Art::cost_plate_tex(int cost, int kind) const {
  // Both values are brought into range before the key is made, so a cost of 120 shares the plate
  // of 99.
  cost = std::clamp(cost, 0, 99);
  if (kind < 0 || kind > 2) kind = 0;
  return _cached("plate_" + std::to_string(cost) + "_" + std::to_string(kind), [cost, kind] {
    static constexpr uint32_t fills[3] = {0xc8902a, 0x3e8a3a, 0x5a4a5e};
    const Color fill = rgb(fills[kind]);
    const Color ink = kind == 2 ? rgb(0xff8a7a) : Color::white();
    Image img = _img(11, 11);
    rect(img, 0, 0, 11, 11, K);
    rect(img, 1, 1, 9, 9, fill);
    rect(img, 1, 1, 9, 1, lighten(fill, 0.45f));
    rect(img, 1, 2, 1, 8, lighten(fill, 0.2f));
    // Painted after the left highlight, so the dark edge takes their shared corner at (1, 9).
    rect(img, 1, 9, 9, 1, darken(fill, 0.3f));
    std::vector<int> digits;
    if (cost < 10)
      digits = {cost};
    else
      digits = {cost / 10, cost % 10};
    // Digits are three pixels wide with a gap of one. One digit is 3 wide and starts at column 4;
    // two are 7 wide and start at column 2, both centred on column 5.
    const int width = 4 * static_cast<int>(digits.size()) - 1;
    const int x0 = 6 - (width + 1) / 2;
    bool mask[11][11] = {};
    for (size_t d = 0; d < digits.size(); ++d)
      for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
          if (COST_DIGITS[digits[d]][row] & (4 >> col))
            mask[3 + row][x0 + 4 * static_cast<int>(d) + col] = true;
    auto inked = [&](int x, int y) { return x >= 0 && y >= 0 && x < 11 && y < 11 && mask[y][x]; };
    // Outlines the digits: an unmarked pixel directly beside, above or below a marked one turns
    // dark, diagonals excepted. Rows 2 to 8 reach one past the digits' rows 3 to 7.
    for (int y = 2; y <= 8; ++y)
      for (int x = 1; x <= 9; ++x)
        if (!mask[y][x] &&
            (inked(x, y - 1) || inked(x, y + 1) || inked(x - 1, y) || inked(x + 1, y)))
          px(img, x, y, K);
    for (int y = 3; y <= 7; ++y)
      for (int x = 1; x <= 9; ++x)
        if (mask[y][x]) px(img, x, y, ink);
    return img;
  });
}

}  // namespace vorlanes
