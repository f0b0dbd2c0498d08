// Room interiors: the stone frame, the back wall with its pattern and shade, the plank floor,
// the rampart's own interior and the throne room's decor for each roof style.
#include <algorithm>

#include "art/art.h"
#include "platform/rng.h"

namespace vorlanes {

// Builds a room's 40 × 30 picture from lookup tables and small drawing helpers. room_tex gives
// _cached a key and a call to _room_image, which covers the image in stone and then takes one of
// two paths: the rampart, or a coloured back wall with its pattern, edge shading, floor and
// furniture. Later layers cover earlier ones, so the order of the steps is part of the result.
// Random detail comes from a fixed seed, which keeps a rebuilt picture identical.
const std::array<Art::RoomBg, 28> Art::ROOM_BG = {{
    {"trone", rgb(0x6e1c2c), rgb(0x4a1224)},       {"grenier", rgb(0x8a6038), rgb(0x664426)},
    {"comptoir", rgb(0x5c4a3a), rgb(0x40322a)},    {"caserne", rgb(0x5e5660), rgb(0x443e4e)},
    {"archers", rgb(0x4e5a48), rgb(0x384234)},     {"catapulte", rgb(0x5a5560), rgb(0x423e4c)},
    {"mage", rgb(0x3a2a5e), rgb(0x261c44)},        {"chapelle", rgb(0x8e88a0), rgb(0x68627e)},
    {"forge", rgb(0x3e2c2c), rgb(0x281c1e)},       {"taverne", rgb(0x7a4a2e), rgb(0x583420)},
    {"alchimie", rgb(0x3e4a3a), rgb(0x2a3428)},    {"garde", rgb(0x4e4a58), rgb(0x383444)},
    {"ecurie", rgb(0x6a5434), rgb(0x4a3a24)},      {"chancellerie", rgb(0x4a2e4e), rgb(0x321e36)},
    {"mine", rgb(0x4a3a2e), rgb(0x30241c)},        {"banque", rgb(0x3e4a3a), rgb(0x2a3428)},
    {"baliste", rgb(0x4a4038), rgb(0x322a24)},     {"bombarde", rgb(0x3a3434), rgb(0x262222)},
    {"fauconnerie", rgb(0x4a3e2a), rgb(0x32281c)}, {"prison", rgb(0x2e2e36), rgb(0x1e1e26)},
    {"donjon", rgb(0x44404a), rgb(0x2e2a34)},      {"bibliotheque", rgb(0x4a2e2a), rgb(0x321e1c)},
    {"atelier", rgb(0x4a3a2a), rgb(0x32261c)},     {"arene", rgb(0x5a4430), rgb(0x3e2e20)},
    {"cathedrale", rgb(0x3a3e5a), rgb(0x262a40)},  {"fetes", rgb(0x6a3446), rgb(0x4a2232)},
    {"rempart", rgb(0x808080), rgb(0x606060)},     {"pontlevis", rgb(0x4a3a2e), rgb(0x30241c)},
}};

// The rampart needs no row, because _room_image returns before it reaches the pattern. The size is
// written into the type, so a new row means raising 27.
const std::array<Art::WallPattern, 27> Art::WALL_PATTERN = {{
    {"trone", "papier"},         {"grenier", "planches"},    {"comptoir", "planches"},
    {"caserne", "briques"},      {"archers", "briques"},     {"catapulte", "briques"},
    {"mage", "etoiles"},         {"chapelle", "briques"},    {"forge", "briques"},
    {"taverne", "planches"},     {"alchimie", "briques"},    {"garde", "briques"},
    {"ecurie", "planches"},      {"chancellerie", "papier"}, {"mine", "briques"},
    {"banque", "planches"},      {"baliste", "planches"},    {"bombarde", "briques"},
    {"fauconnerie", "planches"}, {"prison", "briques"},      {"donjon", "briques"},
    {"bibliotheque", "papier"},  {"atelier", "planches"},    {"arene", "briques"},
    {"cathedrale", "papier"},    {"fetes", "papier"},        {"pontlevis", "briques"},
}};

// A kind without a row gets row 3, the colours of caserne, so that row must keep its place in
// ROOM_BG.
const Art::RoomBg& Art::room_bg(std::string_view kind) {
  for (const RoomBg& e : ROOM_BG)
    if (e.kind == kind) return e;
  return ROOM_BG[3];
}

namespace {

// Returns null for an unknown kind, which room_bg hides behind its fallback. The pointer leads
// into the static table and must not be freed.
const Art::RoomBg* find_bg(std::string_view kind) {
  for (const Art::RoomBg& e : Art::ROOM_BG)
    if (e.kind == kind) return &e;
  return nullptr;
}

// An empty result makes _wall_pattern draw nothing.
std::string_view pattern_of(std::string_view kind) {
  for (const Art::WallPattern& e : Art::WALL_PATTERN)
    if (e.kind == kind) return e.pattern;
  return {};
}

// The rampart has no back wall: a walkway, a plinth, three arrow slits and a little moss.
void rampart(const Art& art, Image& img, int side) {
  // side is used directly as an index, so it must be 0 or 1; _room_image has already reduced it.
  const Shades4& st = art.STONE[side];
  Art::rect(img, 0, 3, 40, 2, st[0]);
  Art::rect(img, 0, 5, 40, 1, st[3]);
  Art::rect(img, 0, 25, 40, 5, st[2]);
  for (int x : {9, 19, 29, 39}) Art::rect(img, x, 25, 1, 5, st[3]);
  // Drawn after the joints, so the light top edge runs across them unbroken.
  Art::rect(img, 0, 25, 40, 1, st[0]);
  for (int x : {9, 19, 29}) {
    // The surround is four wide and the black opening two, which leaves one column of stone on
    // either side.
    Art::rect(img, x - 1, 9, 4, 11, st[2]);
    Art::rect(img, x, 8, 2, 12, Art::K);
    Art::px(img, x, 7, st[2]);
    Art::px(img, x + 1, 7, st[2]);
  }
  // The seed depends only on side. Numbers are taken in sequence, so one more draw here would move
  // all the moss after it.
  Rng rng(static_cast<uint64_t>(11 + side));
  for (int i = 0; i < 9; ++i) {
    const int mx = static_cast<int>(rng.randi_range(0, 39));
    Art::px(img, mx, 24, rgb(0x4e8a42));
    if (rng.randf() < 0.5) Art::px(img, mx + 1, 24, rgb(0x3e7a3a));
  }
  for (int i = 0; i < 4; ++i) {
    const int x = static_cast<int>(rng.randi_range(1, 38));
    const int y = static_cast<int>(rng.randi_range(10, 22));
    Art::px(img, x, y, rgb(0x5a8a4a));
  }
}

}  // namespace

// Bricks are counted from x0, y0 and not from the clipped corner, so a wall cut by the image
// border keeps its pattern. Odd rows shift by half a brick. With 8 × 5 bricks laid from 0, 0,
// pixel 10, 7 is in row 1, has rx = (10 + 4) % 8 = 6 and takes shade 2.
void Art::_stone_wall(Image& img, int x0, int y0, int w, int h, int side, int bw, int bh) const {
  const Shades4& st = STONE[side == 1 ? 1 : 0];
  // Zero or less picks the default size, which also keeps the divisions below from dividing by
  // zero.
  if (bw <= 0) bw = 8;
  if (bh <= 0) bh = 5;
  const int xa = std::max(x0, 0), ya = std::max(y0, 0);
  const int xb = std::min(img.width(), x0 + std::max(w, 0)),
            yb = std::min(img.height(), y0 + std::max(h, 0));
  for (int y = ya; y < yb; ++y) {
    const int row = (y - y0) / bh, ry = (y - y0) % bh;
    const int shift = row % 2 == 1 ? bw / 2 : 0;
    for (int x = xa; x < xb; ++x) {
      const int rx = (x - x0 + shift) % bw;
      const Color* c = &st[1];
      // The order of the tests settles the corners: dark joints win over light edges, and those
      // over the inner shadow. The last test speckles the brick face by a formula on the position,
      // so it needs no random numbers.
      if (ry == bh - 1 || rx == bw - 1)
        c = &st[3];
      else if (ry == 0 || rx == 0)
        c = &st[0];
      else if (ry == bh - 2 || rx == bw - 2)
        c = &st[2];
      else if ((7 * x + 13 * y + 5 * row) % 11 == 0)
        c = &st[2];
      px(img, x, y, *c);
    }
  }
}

void Art::_wall_pattern(Image& img, std::string_view kind, const Color& base) {
  const std::string_view pattern = pattern_of(kind);
  const Color dark = darken(base, 0.14f), lite = lighten(base, 0.07f);
  if (pattern == "briques") {
    for (int y = 2; y <= 25; ++y) {
      // Joints move by 4 of 8 columns per course: row 2 has them at x 8, 16, 24 and 32, row 6 at
      // 4, 12, 20, 28 and 36.
      const int course = (y - 2) / 4;
      for (int x = 2; x <= 37; ++x)
        if ((y - 2) % 4 == 3 || (x + 4 * course) % 8 == 0) px(img, x, y, dark);
    }
  } else if (pattern == "planches") {
    for (int x = 7; x <= 37; x += 6) rect(img, x, 2, 1, 24, dark);
    for (Pt k : {Pt{7, 9}, Pt{19, 15}, Pt{31, 6}, Pt{25, 20}}) rect(img, k.x, k.y, 2, 1, dark);
  } else if (pattern == "papier") {
    // y % 8 alternates between 3 and 7, so the dots start at x 3 on one row and 5 on the next.
    for (int y = 3; y <= 23; y += 4)
      for (int x = (y % 8 == 3) ? 3 : 5; x <= 37; x += 4) px(img, x, y, lite);
  } else if (pattern == "etoiles") {
    const Color star = lighten(lite, 0.2f);
    for (Pt p : {Pt{6, 6}, Pt{14, 11}, Pt{22, 5}, Pt{33, 9}, Pt{9, 18}, Pt{27, 16}, Pt{18, 22}})
      px(img, p.x, p.y, star);
  }
}

// Paints over the picture it is given, and a style not named here leaves it unchanged. Black discs
// come before slightly smaller coloured ones and stay visible as outlines.
void Art::_throne_decor(Image& img, std::string_view style) {
  const Color y = pal('y'), Y = pal('Y');
  if (style == "paysan") {
    for (int x : {5, 32}) {
      rect(img, x, 19, 3, 7, Y);
      px(img, x, 18, y);
      px(img, x + 2, 18, y);
      px(img, x + 1, 17, y);
      rect(img, x, 22, 3, 1, pal('b'));
    }
  } else if (style == "moine") {
    disc(img, 20, 4, 1.9f, K);
    disc(img, 20, 4, 1.3f, pal('u'));
    px(img, 20, 4, y);
    for (int x : {6, 34}) {
      rect(img, x, 19, 1, 7, pal('w'));
      px(img, x, 18, y);
      rect(img, x - 1, 25, 3, 1, y);
    }
  } else if (style == "mage") {
    rect(img, 5, 22, 5, 4, pal('b'));
    disc(img, 7.5f, 19.5f, 2.6f, K);
    disc(img, 7.5f, 19.5f, 2.0f, rgb(0xc89ae8));
    px(img, 7, 19, rgb(0xf2e8ff));
    rect(img, 31, 25, 6, 2, pal('r'));
    rect(img, 31, 23, 5, 2, pal('u'));
    rect(img, 31, 21, 4, 2, pal('p'));
    for (Pt p : {Pt{20, 3}, Pt{17, 4}, Pt{23, 2}}) px(img, p.x, p.y, rgb(0xe8d0ff));
  } else if (style == "soldat") {
    // The two diagonals meet at x 20, row 5 when i = 3; the rectangles after them cover their
    // upper ends.
    for (int i = 0; i <= 3; ++i) {
      px(img, 17 + i, 2 + i, pal('B'));
      px(img, 23 - i, 2 + i, pal('B'));
    }
    rect(img, 16, 2, 2, 2, pal('l'));
    rect(img, 23, 2, 2, 2, pal('l'));
    rect(img, 31, 24, 6, 2, pal('b'));
    for (int x : {32, 34, 36}) {
      rect(img, x, 17, 1, 7, pal('B'));
      px(img, x, 16, pal('l'));
    }
  } else if (style == "alchimiste") {
    const std::array<Color, 4> fills = {rgb(0x5ad2b4), rgb(0x8ac05a), pal('P'), pal('o')};
    const std::array<int, 4> xs = {4, 7, 31, 34};
    for (int i = 0; i < 4; ++i) {
      rect(img, xs[i], 22, 2, 4, fills[i]);
      px(img, xs[i], 21, pal('l'));
      px(img, xs[i], 22, rgb(0xf2fff8));
    }
  } else if (style == "roi") {
    const Color bone = rgb(0xe8dcc0);
    rect(img, 17, 2, 7, 3, bone);
    rect(img, 18, 5, 5, 1, rgb(0xc8b898));
    px(img, 18, 3, K);
    px(img, 22, 3, K);
    for (Pt p : {Pt{16, 3}, Pt{24, 3}, Pt{15, 2}, Pt{25, 2}}) px(img, p.x, p.y, bone);
    for (Pt c : {Pt{5, 24}, Pt{8, 24}, Pt{6, 22}, Pt{31, 24}, Pt{34, 24}, Pt{33, 22}}) {
      disc(img, static_cast<float>(c.x), static_cast<float>(c.y), 1.7f, y);
      px(img, c.x - 1, c.y - 1, Y);
    }
  }
}

Image Art::_room_image(std::string_view kind, int side) const {
  side = side == 1 ? 1 : 0;
  Image img = _img(40, 30);
  _stone_wall(img, 0, 0, 40, 30, side);
  if (kind == "rempart") {
    rampart(*this, img, side);
    return img;
  }
  const RoomBg& bg = room_bg(kind);
  rect(img, 2, 2, 36, 24, bg.wall);
  _wall_pattern(img, kind, bg.wall);
  for (int y = 2; y <= 25; ++y)
    for (int x = 2; x <= 37; ++x) {
      // d is 0 at the top and sides and reaches 1 seven rows down or four columns in. Comparing it
      // with the Bayer threshold gives a dithered fade: at 20, 4, d is 2 / 7, so the pixel is
      // shaded where the threshold is above 0.29. The bottom edge is left out.
      const float d = std::min({(y - 2) / 7.0f, (x - 2) / 4.0f, (37 - x) / 4.0f});
      if (d < 1 && bayer(x, y) > d) px(img, x, y, bg.shade);
    }
  rect(img, 2, 26, 36, 1, pal('B'));
  rect(img, 2, 27, 36, 1, pal('b'));
  for (int x : {4, 11, 18, 25, 32}) px(img, x, 26, pal('b'));
  // A kind without a row in ROOM_BG gets the fallback wall and a floor but no furniture.
  if (find_bg(kind)) _furniture(img, kind, side);
  return img;
}

TextureRef Art::room_tex(std::string_view kind, int side) const {
  side = side == 1 ? 1 : 0;
  // Only the throne room's key carries the roof style, so a different style leads to a different
  // key. Other keys end in a bare underscore, as in r_forge_1_.
  const std::string style = kind == "trone" ? ROOF_STYLE[side] : std::string();
  const std::string key = "r_" + std::string(kind) + "_" + std::to_string(side) + "_" + style;
  const std::string k(kind);
  // The lambda refers to the local k, so it is valid only during this call.
  return _cached(key, [this, &k, side] { return _room_image(k, side); });
}

}  // namespace vorlanes
