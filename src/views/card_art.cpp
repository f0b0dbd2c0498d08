// The card's art window, the 64 × 36 picture in the upper half of the face: a room before its
// castle wall under the current sky, residents in a zoomed room, a levy's classes with their
// counts, or a spell's little landscape with its icon and a looping animation. Landscapes and
// wall backdrops are built once per key and kept for the run.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/hash.h"
#include "platform/rng.h"
#include "views/card_view.h"
#include "views/match_look.h"
#include "views/moods.h"

namespace vorlanes {

namespace {

// WIN_POS repeats the corner of WIN; the two must move together, since backdrops are drawn at
// WIN_POS while the veils and stretched room pictures fill WIN.
constexpr Vec2 WIN_POS{4, 14};
constexpr Rect2 WIN{4, 14, 64, 36};
// The icon's corner lies 16 px right of and 2 px below the window's corner. Marks clips to x
// -16..48 and y -2..34 on that basis (64 - 16 = 48, 36 - 2 = 34), so moving the icon or resizing
// the window means changing those bounds too.
constexpr Vec2 ICON_POS{20, 16};
constexpr double PI = std::numbers::pi;

// ---- spell tables ---------------------------------------------------------------------------

enum class Theme : uint8_t { none, night, fire, siege, army, faith, plague, build, village };

// `bg` is the base tone from which sky, hills and ground are all derived by darkening or warming;
// `glow` tints the halo and the specks; `theme` picks the props.
struct SpellRow {
  Effect effect;
  uint32_t bg, glow;
  Theme theme;
};

// Rows are found by their effect and not by position, so their order is free. The first match wins
// if an effect is listed twice.
constexpr SpellRow SPELLS[] = {
    {Effect::army, 0x3a1e24, 0xe8873a, Theme::army},
    {Effect::assassin, 0x221c2e, 0xc45a6a, Theme::night},
    {Effect::betray, 0x2e2440, 0xc45ab3, Theme::night},
    {Effect::blaze, 0x401a14, 0xe8873a, Theme::fire},
    {Effect::bless, 0x3a3628, 0xfff6d8, Theme::faith},
    {Effect::coalition, 0x2e2a24, 0xf0a050, Theme::siege},
    {Effect::conscript, 0x2e3a2e, 0xc89a5a, Theme::siege},
    {Effect::desert, 0x2e2a2e, 0xa7a9be, Theme::night},
    {Effect::dragon, 0x2a1830, 0xc8323c, Theme::fire},
    {Effect::fetch_room, 0x2e3440, 0xa8c8f8, Theme::build},
    {Effect::fire, 0x3a1418, 0xe8873a, Theme::fire},
    {Effect::fortify, 0x3a3a2e, 0xeadcb4, Theme::build},
    {Effect::greek, 0x1e3424, 0x8ae07a, Theme::fire},
    {Effect::hourds, 0x3a2c20, 0xc89a5a, Theme::siege},
    {Effect::move_room, 0x34302a, 0xc89a5a, Theme::build},
    {Effect::oil, 0x3a2418, 0xe8873a, Theme::fire},
    {Effect::order, 0x3a2e1a, 0xf5d061, Theme::siege},
    {Effect::plague, 0x26301e, 0x8ac05a, Theme::plague},
    {Effect::pray, 0x3a3628, 0xfff6d8, Theme::faith},
    {Effect::promote, 0x2e3450, 0xf5d061, Theme::army},
    {Effect::quake, 0x40281e, 0xe8873a, Theme::siege},
    {Effect::rain, 0x33404e, 0xa8c8f8, Theme::siege},
    {Effect::ram, 0x3e3028, 0xc89a5a, Theme::siege},
    {Effect::repair, 0x3e4458, 0xc8cadc, Theme::build},
    {Effect::revenge, 0x3a1c1c, 0xe86a5a, Theme::siege},
    {Effect::revolt, 0x3a2a1a, 0xe8873a, Theme::village},
    {Effect::sabotage, 0x3a2e24, 0xc89a5a, Theme::siege},
    {Effect::sally, 0x2a3440, 0xa8c8f8, Theme::siege},
    {Effect::sape, 0x4a3228, 0xc89a5a, Theme::siege},
    {Effect::shieldwall, 0x2a3048, 0xa8c8f8, Theme::siege},
    {Effect::spy, 0x2a3a44, 0xa8c8f8, Theme::night},
    {Effect::steal, 0x3a2e1a, 0xf5d061, Theme::night},
    {Effect::tocsin, 0x2e3048, 0xf5d061, Theme::siege},
    {Effect::trebuchet, 0x33302a, 0xc8b48a, Theme::siege},
    {Effect::turncoat, 0x261e30, 0xc45ab3, Theme::night},
    {Effect::ultimatum, 0x3a2a1a, 0xf5d061, Theme::village},
    {Effect::underpin, 0x34343e, 0xeadcb4, Theme::build},
    {Effect::volley, 0x3a1e24, 0xe8873a, Theme::siege},
    {Effect::warcry, 0x3e1e1e, 0xe8873a, Theme::siege},
};

// An effect without a row still gets a landscape: a slate base, a pale glow and no props.
SpellRow spell_row(Effect e) {
  for (const SpellRow& r : SPELLS)
    if (r.effect == e) return r;
  return {e, 0x33404e, 0xfff6d8, Theme::none};
}

// A small sprite written as text. Only the first `h` rows are read and each must hold at least `w`
// characters, because the painter indexes them unchecked. A dot is transparent, '#' takes a dark
// tone of the spell's own base colour, and other letters are looked up in Art::pal.
struct Prop {
  int w, h;
  std::array<std::string_view, 13> rows;
};

const Prop ROCK{8, 4, {"..kkkk..", ".kllgdk.", "klgggddk", "kkkkkkkk"}};
const Prop PINE{7,
                12,
                {"...k...", "..kek..", "..kek..", ".keGek.", ".keeek.", "keGeeek", ".keeek.",
                 "keeGeek", "keeeeek", "kkkbkkk", "...b...", "...b..."}};
const Prop BANNER{6,
                  13,
                  {"y.....", "bkkkk.", "brrrrk", "brRrk.", "brrk..", "bk....", "b.....", "b.....",
                   "b.....", "b.....", "b.....", "b.....", "kk...."}};
const Prop CRATE{6, 5, {"kkkkkk", "kMBBMk", "kBMMBk", "kMBBMk", "kkkkkk"}};
const Prop TOMB{5, 7, {".kkk.", "klllk", "klgdk", "kgggk", "klgdk", "kgggk", "kkkkk"}};
const Prop HOUSE{9,
                 9,
                 {"...kkk...", "..kRRRk..", ".kRrrrRk.", "kRrrrrrRk", "kkkkkkkkk", "kMMMMMMMk",
                  "kMykMbbMk", "kMMMMbbMk", "kkkkkkkkk"}};
const Prop FENCE{9, 4, {"B...B...B", "BBBBBBBBB", "B...B...B", "b...b...b"}};
const Prop TOWER{5,
                 12,
                 {"#.#.#", "#####", "#####", ".###.", ".#y#.", ".###.", ".###.", ".###.", ".###.",
                  "#####", "#####", "#####"}};
const Prop MOON{5, 5, {".ww..", "wl...", "wl...", "wl...", ".ww.."}};
const Prop SNAG{
    6,
    9,
    {"b...b.", ".b.b..", "..b..b", "..b.b.", "..bb..", "..b...", "..b...", "..b...", ".bbb.."}};

// `x` is the column the prop is centred on, in window pixels. The height is not stored, because it
// follows the ground line at that column.
struct Placed {
  const Prop* prop;
  int x;
};

// Props are painted in list order, so later ones cover earlier ones: in the siege scene the rock
// centred on 61 starts at column 57 and overlaps the crate, which spans 54 to 59.
std::vector<Placed> theme_props(Theme th) {
  switch (th) {
    case Theme::night:
      return {{&MOON, 6}, {&ROCK, 7}, {&PINE, 57}};
    case Theme::fire:
      return {{&TOWER, 57}, {&ROCK, 7}};
    case Theme::siege:
      return {{&BANNER, 7}, {&CRATE, 57}, {&ROCK, 61}};
    case Theme::army:
      return {{&BANNER, 7}, {&BANNER, 59}};
    case Theme::faith:
      return {{&TOMB, 7}, {&PINE, 57}};
    case Theme::plague:
      return {{&TOMB, 7}, {&SNAG, 57}};
    case Theme::build:
      return {{&CRATE, 7}, {&ROCK, 57}};
    case Theme::village:
      return {{&HOUSE, 7}, {&FENCE, 57}};
    case Theme::none:
      break;
  }
  return {};
}

// ---- colour helpers -------------------------------------------------------------------------

// Hue kept, saturation times `ks` and value times `kv`, each at most 1.
Color warmed(const Color& c, float ks, float kv) {
  // Converts to hue, saturation and value and back. With ks 1.35 and kv 1.5, 0x40281e has
  // saturation 0.53 and value 0.25; these become 0.72 and 0.38, giving about 0x602f1b.
  const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
  const float d = mx - mn;
  float h = 0;
  // A grey has no hue and would divide by zero here, so it keeps h = 0; its saturation is 0, so
  // the hue does not matter.
  if (d > 0) {
    // Hue is counted in sixths of the colour wheel, 0 up to 6. Adding 6 before the fmod keeps it
    // from going negative when blue exceeds green.
    if (mx == c.r)
      h = std::fmod((c.g - c.b) / d + 6.0f, 6.0f);
    else if (mx == c.g)
      h = (c.b - c.r) / d + 2;
    else
      h = (c.r - c.g) / d + 4;
  }
  // The mx test spares black a division by zero. The cap at 1 keeps the rebuilt channels from
  // dropping below zero.
  const float s = std::min(1.0f, (mx > 0 ? d / mx : 0) * ks);
  const float v = std::min(1.0f, mx * kv);
  // `cc` is the spread between the largest and smallest channel, `x` the middle channel above the
  // smallest, and `m` the smallest, added back to all three at the end.
  const float cc = v * s, x = cc * (1 - std::fabs(std::fmod(h, 2.0f) - 1)), m = v - cc;
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(h) % 6) {
    case 0:
      r = cc, g = x;
      break;
    case 1:
      r = x, g = cc;
      break;
    case 2:
      g = cc, b = x;
      break;
    case 3:
      g = x, b = cc;
      break;
    case 4:
      r = x, b = cc;
      break;
    default:
      r = cc, b = x;
      break;
  }
  return {r + m, g + m, b + m, c.a};
}

// Paints from back to front: sky, wall, merlons, shading, grass. `mood` must not be null;
// _room_backdrop sees to that with its fallback.
Image build_room_backdrop(const Art& art, const Mood* mood, int sd) {
  const Shades4& st = art.STONE[sd];
  Image img = Art::_img(64, 36);
  // The sky is dithered from sky[3] at the top towards sky[4]: the threshold y / 12 is 0 in the
  // first row and about 0.92 in the last. The wall then covers everything from row 5, so only rows
  // 0 to 4 remain visible, between and above the merlons.
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 64; ++x)
      Art::px(img, x, y, y / 12.0f < 0.9f * Art::bayer(x, y) + 0.1f ? mood->sky[3] : mood->sky[4]);
  art._stone_wall(img, 0, 5, 64, 28, sd);
  // Merlons 5 px wide repeat every 8 px, leaving 3 px gaps of sky. Starting at -1 cuts the first
  // one at the left edge, so the wall seems to run on past the window.
  for (int x = -1; x <= 63; x += 8) {
    Art::rect(img, x, 1, 5, 4, st[1]);
    Art::rect(img, x, 1, 5, 1, st[0]);
    Art::rect(img, x + 4, 1, 1, 4, st[3]);
  }
  Art::rect(img, 0, 5, 64, 1, st[3]);
  // Dims the wall only, in a dither of two strengths, so that a room drawn in front stands out.
  // The merlons in rows 1 to 4 keep their full brightness.
  for (int y = 5; y <= 32; ++y)
    for (int x = 0; x < 64; ++x)
      img.set_color(x, y,
                    Art::darken(img.get_color(x, y), Art::bayer(x, y) < 0.5f ? 0.25f : 0.12f));
  Art::rect(img, 0, 33, 64, 3, rgb(0x3e7a3a));
  Art::rect(img, 0, 33, 64, 1, rgb(0x6aa84f));
  // Grass tips reach one row up onto the wall. They have to come after the dimming pass, which
  // includes row 32 and would darken them.
  for (int x = 1; x <= 61; x += 5) Art::px(img, x, 32, rgb(0x6aa84f));
  return img;
}

// Paints a whole landscape from the effect alone, which is why one cached picture per effect is
// enough. The layers go from far to near, and the darkened border comes last so that it falls on
// the props as well.
Image build_spell_backdrop(Effect effect) {
  const SpellRow row = spell_row(effect);
  const Color base = rgb(row.bg), glow = rgb(row.glow);
  const Color warm = warmed(base, 1.35f, 1.5f);
  const std::array<Color, 3> tones = {Art::darken(base, 0.3f), warm,
                                      Art::mix(Art::lighten(warm, 0.25f), glow, 0.25f)};
  // Seeding from the effect's key gives a spell the same specks and hills each time it is built.
  // The order of the draws matters too: the specks take theirs before the phase `ph`, so one more
  // speck would reshape the hills.
  Rng rng(static_cast<uint64_t>(hash_abs(hash32(CardDB::effect_key(effect)))));
  Image img = Art::_img(64, 36);
  for (int y = 0; y < 36; ++y) {
    // `f` runs from 0 at the top row to 2 at the bottom, across the three tones. At y = 10 it is
    // 0.57, so pixels with a dither threshold below 0.57 take tones[1] and the others tones[0]. At
    // y = 35 it is exactly 2, and the min calls keep the index within the array.
    const float f = 2.0f * y / 35.0f;
    const int i = static_cast<int>(f);
    for (int x = 0; x < 64; ++x) {
      Color c = f - i > Art::bayer(x, y) ? tones[std::min(i + 1, 2)] : tones[std::min(i, 2)];
      // A dithered halo in an ellipse of radii 30 and 17 around the middle, behind the icon. Its
      // density falls from 0.4 at the centre to nothing at the rim.
      const float dx = (x - 32) / 30.0f, dy = (y - 18) / 17.0f;
      const float d = std::sqrt(dx * dx + dy * dy);
      if (d < 1 && Art::bayer(x, y) < 0.4f * (1 - d)) c = Art::mix(c, glow, 0.18f);
      Art::px(img, x, y, c);
    }
  }
  // Specks stay in rows 1 to 14, clear of the hills, whose highest possible row is 21. Every third
  // one is brightened towards white.
  for (int k = 0; k < 9; ++k) {
    const int x = static_cast<int>(rng.randi_range(1, 62));
    const int y = static_cast<int>(rng.randi_range(1, 14));
    Art::px(img, x, y, k % 3 == 0 ? Art::mix(glow, Color::white(), 0.4f) : Art::darken(glow, 0.2f));
  }
  // One phase drives both the hills and the ground line; the props need the same value to stand on
  // the ground that was drawn.
  const float ph = static_cast<float>(rng.randf() * 2 * PI);
  for (int x = 0; x < 64; ++x) {
    // The two waves sway by at most 4 rows together, so the hills begin between rows 21 and 29,
    // always above the ground.
    const int top =
        static_cast<int>(25 + 2.5 * std::sin(0.09 * x + ph) + 1.5 * std::sin(0.23 * x + 2 * ph));
    for (int y = top; y < 36; ++y) Art::px(img, x, y, Art::darken(base, 0.4f));
  }
  for (int x = 0; x < 64; ++x) {
    const int g = CardView::_ground_y(static_cast<float>(x), ph);
    for (int y = g; y < 36; ++y) Art::px(img, x, y, Art::darken(base, 0.62f));
    // The ground's top row is a little lighter than the soil below, which draws a visible edge.
    Art::px(img, x, g, Art::darken(base, 0.45f));
  }
  const Color hash_col = Art::darken(base, 0.5f);
  for (const Placed& p : theme_props(row.theme)) {
    const int left = p.x - p.prop->w / 2;
    // The prop's last row lands on the ground line: a 13-row banner over ground row 33 starts at
    // 21 and ends at 33. The moon alone hangs at a fixed height.
    const int top =
        p.prop == &MOON ? 3 : CardView::_ground_y(static_cast<float>(p.x), ph) + 1 - p.prop->h;
    for (int ry = 0; ry < p.prop->h; ++ry)
      for (int rx = 0; rx < p.prop->w; ++rx) {
        const char ch = p.prop->rows[ry][rx];
        if (ch == '.') continue;
        Art::px(img, left + rx, top + ry, ch == '#' ? hash_col : Art::pal(ch));
      }
  }
  for (int y = 0; y < 36; ++y)
    for (int x = 0; x < 64; ++x) {
      // `e` measures closeness to the nearest border, about 0.98 in the outermost columns.
      // Darkening starts at 0.82 and thickens outwards: at 0.98 about two thirds of the dither
      // thresholds pass. Shifting the dither by one column keeps it from lining up with the halo's
      // pattern.
      const float e = std::max(std::fabs(x - 31.5f) / 32.0f, std::fabs(y - 17.5f) / 18.0f);
      if (e > 0.82f && Art::bayer(x + 1, y) < 4 * (e - 0.82f))
        img.set_color(x, y, Art::darken(img.get_color(x, y), 0.35f));
    }
  return img;
}

// ---- the caches -----------------------------------------------------------------------------

struct RoomBackdropEntry {
  // Mood, side and stone colours together form the key. The stone is compared by value because two
  // looks may bring art with different wall colours for the same side.
  std::string mood;
  int side;
  Shades4 stone;
  TextureRef tex;
};
std::vector<RoomBackdropEntry>& room_backdrops() {
  static std::vector<RoomBackdropEntry> v;
  return v;
}
// One slot per effect, empty until the spell is first drawn.
std::array<TextureRef, 64>& spell_backdrops() {
  static std::array<TextureRef, 64> a;
  return a;
}

// ---- the animation's marks --------------------------------------------------------------------

Color P(char letter) { return Art::pal(letter); }
Color H(uint32_t hex, float a = 1) { return rgb(hex, a); }
// Halves round away from zero, so a gliding mark settles on the closest pixel; coordinates passed
// on unrounded are floored by Marks::px instead.
int nearest(double v) { return static_cast<int>(std::round(v)); }

// Marks in icon coordinates, floored and clipped to the window (icon rect (-16, -2, 64 × 36)).
struct Marks {
  // Built afresh for a single paint call and holding references to the target and the art, so it
  // must not outlive that call. `t` is the clock in seconds for smooth motion, `f` counts eighths
  // of a second for motion in steps.
  DrawTarget& ci;
  const Art& art;
  Vec2 o;
  double t;
  int f;

  // A sawtooth from 0 up to 1 that restarts `r` times a second, with `c` shifting its start. With
  // r = 0.8, c = 0.5 and t = 2 it gives 2.1, hence 0.1. It relies on t not being negative, which
  // _spell_anim ensures.
  double ph(double r, double c) const { return std::fmod(r * t + c, 1.0); }
  // True for the first `m` of every `n` frames: blink(4, 2) is a quarter second on, a quarter
  // second off.
  bool blink(int n, int m) const { return f % n < m; }

  // Flooring, unlike a cast, moves marks evenly across zero, where many of them travel. The size
  // is cut to what lies inside: x = -17.5 with width 5 starts at -18, is clipped to -16 and keeps
  // 3 columns. Marks fully outside draw nothing, so animations may start and end beyond the
  // window.
  void px(double x, double y, int w, int h, const Color& c) const {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const int a = std::max(x0, -16), b = std::max(y0, -2);
    const int e = std::min(x0 + w, 48), g = std::min(y0 + h, 34);
    if (e <= a || g <= b) return;
    ci.draw_rect({o.x + a, o.y + b, static_cast<float>(e - a), static_cast<float>(g - b)}, c);
  }
  void dot(double x, double y, const Color& c) const { px(x, y, 1, 1, c); }
  void sparkle(double x, double y, const Color& c) const {
    dot(x, y, Color::white());
    dot(x - 1, y, c);
    dot(x + 1, y, c);
    dot(x, y - 1, c);
    dot(x, y + 1, c);
  }
  // The strokes overlap in the middle, so with a translucent colour the centre pixel is painted
  // twice.
  void cross(double x, double y, const Color& c) const {
    px(x - 1, y, 3, 1, c);
    px(x, y - 1, 1, 3, c);
  }
};

// One throw lasts about 2.2 seconds. The arm rests at 127 degrees, whips round faster and faster
// to 307, holds there while the stone flies, then swings back to 127 so that the loop closes
// without a jump. As y grows downwards, 127 points down and left, 307 up and right.
void anim_trebuchet(const Marks& m) {
  const double k = m.ph(0.45, 0);
  double th;
  if (k < 0.2)
    th = 127;
  else if (k < 0.4)
    th = 127 + 180 * std::pow((k - 0.2) / 0.2, 2);
  else if (k < 0.7)
    th = 307;
  else
    th = 307 - 180 * (k - 0.7) / 0.3;
  const double a = th * PI / 180;
  const double dx = std::cos(a), dy = std::sin(a);
  const double px0 = 11, py0 = 12;
  // The pivot is (11, 12). The short end with the weight reaches 5 px to one side, the throwing
  // end 13 px to the other.
  const double cx = px0 - 5 * dx, cy = py0 - 5 * dy, tx = px0 + 13 * dx, ty = py0 + 13 * dy;
  // 36 half-pixel steps cover the beam's 18 px; whole steps could leave gaps once both coordinates
  // are rounded.
  for (int i = 0; i <= 36; ++i) {
    const int qx = nearest(cx + 0.5 * i * dx), qy = nearest(cy + 0.5 * i * dy);
    m.dot(qx, qy, P('k'));
    m.dot(qx, qy + 1, P('B'));
  }
  // The weight is placed from the beam's end without regard to the angle, so it always hangs
  // straight down.
  const int nx = nearest(cx), ny = nearest(cy);
  m.px(nx, ny, 1, 2, P('k'));
  m.px(nx - 2, ny + 2, 5, 5, P('k'));
  m.px(nx - 1, ny + 3, 3, 3, P('g'));
  m.dot(nx - 1, ny + 3, P('l'));
  m.dot(11, 12, P('l'));
  auto ball = [&](double bx, double by) {
    const int bxn = nearest(bx), byn = nearest(by);
    m.px(bxn - 1, byn - 1, 3, 3, P('g'));
    m.dot(bxn - 1, byn - 1, P('l'));
    m.px(bxn - 1, byn + 1, 3, 1, P('k'));
  };
  if (k < 0.4) {
    ball(tx + 2 * dx, ty + 2 * dy);
  } else if (k < 0.7) {
    // The flight begins 15 px from the pivot at 307 degrees, about (20, 0), exactly where the
    // loaded stone was (13 px of beam plus 2), so the release shows no jump. It ends at (26, 12),
    // lifted by up to 4 px halfway.
    const double ax = px0 + 15 * std::cos(307 * PI / 180), ay = py0 + 15 * std::sin(307 * PI / 180);
    auto arc = [&](double u, double& bx, double& by) {
      bx = ax + u * (26 - ax);
      by = ay + u * (12 - ay) - 4 * std::sin(PI * u);
    };
    const double u = (k - 0.4) / 0.3;
    double bx, by;
    const double trail_a[2] = {0.6, 0.35};
    for (int j = 0; j < 2; ++j) {
      // Two fainter copies follow 0.14 and 0.28 of the flight behind. Clamping at 0 holds them at
      // the release point until the stone is far enough ahead.
      arc(std::max(0.0, u - 0.14 * (j + 1)), bx, by);
      m.dot(nearest(bx), nearest(by), P('l').with_alpha(static_cast<float>(trail_a[j])));
    }
    arc(u, bx, by);
    ball(bx, by);
  }
  // The spark sits where the flight ends, and two chips fall from it for 0.12 of the cycle while
  // the arm is already returning.
  if (k >= 0.7 && k < 0.82) {
    m.sparkle(26, 12, Color::white());
    const double e = (k - 0.7) / 0.12;
    m.dot(23, 13 + 14 * e, m.art.STONE[1][1]);
    m.dot(29, 11 + 10 * e, m.art.STONE[1][2]);
  }
}

// Every mark is computed from the clock alone and nothing is kept between frames, so a given time
// always gives the same picture. The alphas fall with the phase so that marks fade before they
// restart. An effect without a case shows its icon unanimated.
void anim_effect(const Marks& m, Effect effect) {
  const double t = m.t;
  const int f = m.f;
  switch (effect) {
    case Effect::trebuchet:
      anim_trebuchet(m);
      break;
    case Effect::army: {
      if (m.blink(4, 2)) m.px(13, 3, 1, 6, P('n'));
      for (int i = 0; i < 4; ++i)
        if ((f / 3 + i) % 2 == 0) m.px(11 + 6 * i, 25 + i % 2, 1, 3, P('d'));
      m.sparkle(13 + 6 * ((f / 4) % 4), 4 + (f / 4) % 2, H(0xfff6d8));
      break;
    }
    case Effect::assassin: {
      // Inside the blink f % 8 is only 0 to 3, so the glint steps down through rows 11, 14, 17 and
      // 20, then pauses for half a second.
      if (m.blink(8, 4)) m.sparkle(16, 11 + 3 * (f % 8), P('w'));
      const double k = m.ph(0.9, 0);
      m.px(18, nearest(27 + 6 * k), 1, 2, P('r').with_alpha(static_cast<float>(1 - 0.6 * k)));
      break;
    }
    case Effect::betray: {
      m.dot(13 + f % 7, 21, H(0xfff6d8));
      if (m.blink(4, 2)) m.px((f / 4) % 2 == 0 ? 7 : 30, 2, 1, 5, Color(0, 0, 0, 0.25f));
      break;
    }
    case Effect::blaze: {
      for (int i = 0; i < 5; ++i) {
        const double k = m.ph(1.1, 0.2 * i);
        const Color cs[3] = {P('y'), P('o'), P('r')};
        m.dot(8 + 4 * i + 1.5 * std::sin(5 * t + i), 2 - 10 * k,
              cs[std::min(2, static_cast<int>(3 * k))]);
      }
      const double d = m.ph(0.9, 0);
      m.dot(nearest(20 + std::sin(9 * d)), nearest(12 + 10 * d),
            P('o').with_alpha(static_cast<float>(1 - 0.5 * d)));
      break;
    }
    case Effect::bless: {
      if (m.blink(4, 3)) m.sparkle(16 + 8 * std::cos(2 * t), 6 + 8 * std::sin(2 * t), P('y'));
      for (int i = 0; i < 3; ++i) {
        const double k = m.ph(0.8, i / 3.0);
        // The crosses are dropped at 0.6 of their climb, when their alpha has fallen to 0.4.
        if (k < 0.6)
          m.cross(nearest(9 + 7 * i), nearest(18 - 14 * k), H(0x8ae07a, static_cast<float>(1 - k)));
      }
      break;
    }
    case Effect::coalition: {
      for (int i = 0; i < 3; ++i) {
        const double d = m.ph(0.8, i / 3.0);
        m.px(20 + 3 * i, nearest(2 + 26 * d), 2, 2, H(0xb8b0a0, static_cast<float>(1 - 0.7 * d)));
      }
      if (m.blink(4, 2))
        for (int i = 0; i < 3; ++i) m.px(7 + 5 * i, 12 + 2 * i, 1, 4, Color(0, 0, 0, 0.3f));
      break;
    }
    case Effect::conscript: {
      static constexpr int tips[3][2] = {{10, 4}, {19, 5}, {28, 4}};
      const int n = static_cast<int>(2.5 * t) % 3;
      m.sparkle(tips[n][0], tips[n][1], P('w'));
      if (m.blink(4, 2)) m.px(8, 1, 1, 5, m.art.col('q', 0));
      break;
    }
    case Effect::desert: {
      for (int i = 0; i < 3; ++i) {
        const double d = m.ph(1.5, i / 3.0);
        m.dot(nearest(16 - 5 * d), nearest(28 - 3 * d),
              P('l').with_alpha(static_cast<float>(1 - d)));
      }
      break;
    }
    case Effect::dragon: {
      // Six puffs, evenly spaced in phase, stream right from x = 31 to the window's edge. As they
      // go their wave widens from 1 to 4 px, they shrink from 3 px to 1 and they run through the
      // four colours.
      for (int i = 0; i < 6; ++i) {
        const double k = m.ph(1.6, i / 6.0);
        const double x = 31 + 16 * k, y = 17 + (1 + 3 * k) * std::sin(9 * t + i);
        const Color cs[4] = {P('y'), P('o'), P('r'), H(0x5a4a5a, 0.8f)};
        const int s = k < 0.3 ? 3 : (k < 0.75 ? 2 : 1);
        m.px(x - s / 2.0, y - s / 2.0, s, s, cs[std::min(3, static_cast<int>(4 * k))]);
      }
      break;
    }
    case Effect::fetch_room: {
      m.dot(16 + 6 * std::cos(1.5 * t), 20 + 3 * std::sin(1.5 * t), P('u'));
      // The stack grows by one bar every half second, from none to four, then starts over.
      const int n = static_cast<int>(2 * t) % 5;
      for (int j = 0; j < n; ++j) m.px(9, 24 - 3 * j, 6, 1, H(0x3a5a9a));
      break;
    }
    case Effect::fire: {
      for (int i = 0; i < 4; ++i) {
        const double k = m.ph(0.9, 0.25 * i);
        const Color cs[4] = {P('y'), P('o'), P('r'), P('R')};
        m.dot(20 - 22 * k - 2 * i, 18 - 16 * k + 1.5 * std::sin(6 * t + i),
              cs[std::min(3, static_cast<int>(4 * k))]);
      }
      for (int i = 0; i < 3; ++i) {
        // The angle follows the frame number, so the sparks jump 8 times a second instead of
        // gliding. The offset of 2.1 radians is close to a third of a turn and spreads the three
        // around the circle.
        const double a = 0.9 * f + 2.1 * i;
        m.dot(21 + 7.5 * std::cos(a), 21 + 7.5 * std::sin(a), P('y'));
      }
      break;
    }
    case Effect::fortify: {
      for (int i = 0; i < 2; ++i) {
        const double k = m.ph(0.7, 0.5 * i);
        const int x = i == 0 ? 3 : 28, y = nearest(29 - 12 * k);
        const Color c = P('y').with_alpha(static_cast<float>(1 - 0.7 * k));
        m.dot(x, y, c);
        // Two dots on each side, each one row lower, make a chevron pointing up.
        for (int s = 1; s <= 2; ++s) {
          m.dot(x - s, y + s, c);
          m.dot(x + s, y + s, c);
        }
      }
      if (m.blink(8, 2)) m.sparkle(13, 19, H(0xfff6d8));
      break;
    }
    case Effect::greek: {
      for (int i = 0; i < 4; ++i) {
        const double k = m.ph(1.3, 0.25 * i);
        m.dot(16 + 4 * i + nearest(std::sin(7 * t + i)), nearest(26 - 20 * k),
              H(0xb8f070, static_cast<float>(1 - 0.6 * k)));
      }
      if (m.blink(4, 2)) m.sparkle(11, 3, P('Y'));
      break;
    }
    case Effect::hourds: {
      const double k = m.ph(0.8, 0);
      if (k < 0.55) {
        // Squaring the phase makes the stone accelerate from row 14 to 28. It then lies there with
        // two chips beside it until 0.7, and the rest of the cycle is empty.
        const int y = nearest(14 + 14 * std::pow(k / 0.55, 2));
        m.px(6, y, 2, 2, P('g'));
        m.dot(6, y, P('l'));
      } else if (k < 0.7) {
        m.px(6, 28, 2, 2, P('g'));
        m.dot(4, 28, P('l'));
        m.dot(9, 27, P('l'));
      }
      if (m.blink(5, 2)) m.sparkle(10 + 6 * ((f / 5) % 3), 5, H(0xfff6d8));
      break;
    }
    case Effect::move_room: {
      m.dot(8 + 4 * std::cos(2 * t), 23 + 4 * std::sin(2 * t), H(0xfff6d8));
      m.dot(19 + 3 * (static_cast<int>(4 * t) % 3), 26, P('y'));
      break;
    }
    case Effect::oil: {
      if (m.blink(4, 2)) m.dot(12 + 3 * ((f / 4) % 3), 9, P('y'));
      m.px(24, 15 + std::floor(12 * m.ph(1.4, 0)), 1, 2, P('o'));
      break;
    }
    case Effect::order: {
      const double k = m.ph(0.7, 0);
      // Three stages share the cycle: dots arc over to the right up to 0.35, a frame lights where
      // they arrive until 0.5, and from 0.45 an arrow flies off to the right edge, briefly
      // overlapping the frame.
      if (k < 0.35)
        for (int i = 0; i < 3; ++i) {
          const double u = std::clamp(k / 0.35 - 0.15 * i, 0.0, 1.0);
          // The later dots start 0.15 behind one another; the strict bounds hide a dot that has
          // not left yet or has already arrived.
          if (u > 0 && u < 1)
            m.dot(nearest(14 + 10 * u), nearest(5 + 9 * u - 4 * std::sin(PI * u)),
                  i == 0 ? P('y') : P('y').with_alpha(0.5f));
        }
      if (k >= 0.35 && k < 0.5) {
        m.px(23, 15, 7, 1, P('Y'));
        m.px(23, 22, 7, 1, P('Y'));
        m.px(23, 16, 1, 6, P('Y'));
        m.px(29, 16, 1, 6, P('Y'));
      }
      if (k >= 0.45 && k < 0.85) {
        const int x = nearest(29 + 18 * (k - 0.45) / 0.4);
        m.px(x, 18, 4, 1, P('B'));
        m.dot(x + 4, 18, P('w'));
        m.px(x - 1, 17, 1, 3, P('w'));
      }
      break;
    }
    case Effect::plague: {
      for (int i = 0; i < 5; ++i) {
        const double k = m.ph(0.35, 0.2 * i);
        const int s = i % 2 == 0 ? 2 : 1;
        // The columns run from -10 to 38, so these bubbles rise across the whole window and not
        // just over the icon.
        m.px(-10 + 12 * i + 2 * std::sin(2 * t + 1.7 * i), 33 - 36 * k, s, s,
             H(k < 0.7 ? 0x8ac05a : 0x5a8a3a));
      }
      if (m.blink(10, 2)) m.dot(13, 7, H(0xe8ffd0));
      if (m.blink(4, 2)) {
        m.dot(20, 29, H(0xc08080));
        m.dot(19, 28, H(0xc08080));
      }
      break;
    }
    case Effect::pray: {
      for (int i = 0; i < 2; ++i) {
        const double k = m.ph(0.7, 0.5 * i);
        m.cross(23 + 4 * i, nearest(18 - 14 * k), H(0x8ae07a, static_cast<float>(1 - 0.7 * k)));
      }
      if (m.blink(5, 2)) m.sparkle(22, 2, P('y'));
      break;
    }
    case Effect::promote: {
      static constexpr int at[6][2] = {{4, 1}, {28, 3}, {14, 13}, {30, 16}, {-6, 10}, {40, 8}};
      // The offset of 3 frames in a cycle of 9 lights the points in pairs, 0 with 3, 1 with 4 and
      // 2 with 5, each pair for two frames.
      for (int i = 0; i < 6; ++i)
        if ((f + 3 * i) % 9 < 2) m.sparkle(at[i][0], at[i][1], P('y'));
      break;
    }
    case Effect::quake: {
      for (int i = 0; i < 2; ++i) {
        const double k = m.ph(1.2, 0.5 * i);
        m.px((i == 0 ? 11 : 24) + 2 * k, nearest(7 + 19 * k * k), 2, 2, m.art.STONE[1][2]);
      }
      if (m.blink(4, 2)) {
        m.px(0, 14, 1, 4, P('w'));
        m.px(31, 10, 1, 4, P('w'));
      }
      break;
    }
    case Effect::rain: {
      for (int i = 0; i < 3; ++i) {
        const double k = m.ph(0.7, 0.37 * i);
        // An arrow starts with its tip still above the window and ends with its tail at row 34,
        // just below the clip, so neither the start nor the restart of the loop is seen.
        const double x = -14 + 22 * i + 16 * k, y = -14 + 48 * k;
        for (int j = 0; j < 5; ++j) m.px(x + j, y + 2 * j, 1, 2, j < 4 ? P('B') : P('w'));
        m.dot(x - 1, y, P('w'));
      }
      break;
    }
    case Effect::ram: {
      // Each streak skips one frame in three, in turn, while its start wraps through 8 columns
      // from -14 to -7.
      for (int i = 0; i < 3; ++i)
        if ((f + i) % 3 != 0) m.px(-14 + (3 * f + 5 * i) % 8, 13 + 2 * i, 5, 1, H(0xeadcb4, 0.7f));
      for (int i = 0; i < 2; ++i) {
        const double k = m.ph(1.2, 0.5 * i);
        const int s = k < 0.5 ? 2 : 1;
        m.px(3 - 16 * k, 26 - 4 * k, s, s, H(0xb8a080, static_cast<float>(1 - 0.6 * k)));
      }
      break;
    }
    case Effect::repair: {
      const double k = m.ph(0.55, 0);
      // The block is lowered from row 1 to 11 in the first half of the cycle and stays there; the
      // rope above it is y + 2 px long, so it always reaches from the window's top to the block.
      const int y = nearest(1 + 10 * std::min(1.0, 2 * k));
      m.px(27, -2, 1, y + 2, P('k'));
      m.px(24, y, 8, 5, P('k'));
      m.px(25, y + 1, 6, 3, m.art.STONE[0][1]);
      m.px(25, y + 1, 6, 1, m.art.STONE[0][0]);
      if (k >= 0.5 && k < 0.8 && f % 4 < 2) {
        if (f % 8 < 4)
          m.sparkle(23, 14, H(0xfff6d8));
        else
          m.sparkle(26, 17, H(0xfff6d8));
      }
      break;
    }
    case Effect::revenge: {
      const double k = m.ph(0.9, 0);
      if (k < 0.6) {
        const double u = k / 0.6;
        const double x = 10 + 10 * u, y = 15 - 10 * std::sin(PI * u) - 4 * u;
        m.px(x, y, 2, 2, P('Y'));
        m.dot(x - 2, y + 1, P('o'));
      } else if (k < 0.75) {
        m.px(20, 6, 5, 6, P('Y').with_alpha(0.7f));
        m.sparkle(23, 9, Color::white());
      }
      break;
    }
    case Effect::revolt: {
      for (int i = 0; i < 8; ++i)
        if ((f + i) % 3 == 0) m.dot(3 + 4 * i, 23 - (5 * i) % 6, P('o'));
      for (int i = 0; i < 4; ++i) {
        const double k = m.ph(0.6, 0.25 * i);
        m.dot(-8 + 13 * i + 2 * std::sin(3 * t + i), 30 - 32 * k, k < 0.5 ? P('y') : P('r'));
      }
      break;
    }
    case Effect::sabotage: {
      if (m.blink(6, 2)) {
        m.sparkle(27, 10, H(0xf5d061));
        m.dot(5, 9, H(0xfff6d8));
      }
      break;
    }
    case Effect::sally: {
      if (m.blink(6, 2)) m.sparkle(28, 12, H(0xfff6d8));
      for (int i = 0; i < 2; ++i) {
        const double k = m.ph(1.4, 0.5 * i);
        m.dot(nearest(12 - 7 * k), nearest(30 - 4 * k), H(0xc8b8a0, static_cast<float>(1 - k)));
      }
      const double s = m.ph(0.8, 0);
      if (s < 0.4) m.dot(nearest(27 + 8 * s), nearest(20 - 10 * s + 20 * s * s), P('B'));
      break;
    }
    case Effect::sape: {
      const Color cs[3] = {H(0x8a6a4a), P('g'), H(0x6e4e34)};
      for (int i = 0; i < 3; ++i) {
        const double k = m.ph(0.8, 0.33 * i);
        m.dot(7 + 7 * i, nearest(18 + 9 * k), cs[i]);
      }
      if (m.blink(6, 2)) m.sparkle(14, 23, H(0xfff6d8));
      if (m.blink(12, 3)) m.dot(15, 0, H(0x8a6a4a));
      break;
    }
    case Effect::shieldwall: {
      // Each arrow flies in from the right edge to its shield until 0.4, glances back up and to
      // the right until 0.7, then is gone for the rest. The phases are a third apart, so the hits
      // come one after another.
      for (int i = 0; i < 3; ++i) {
        const double k = m.ph(0.7, i / 3.0);
        const double hx = 10 + 10 * i, hy = 15 + 3 * (i % 2);
        if (k < 0.4) {
          const double u = k / 0.4, sx = 46, sy = hy - 6;
          const int x = nearest(sx + u * (hx - sx)), y = nearest(sy + u * (hy - sy));
          m.px(x, y, 4, 1, P('B'));
          m.dot(x - 1, y, P('w'));
          m.px(x + 4, y - 1, 1, 3, P('w'));
        } else if (k < 0.7) {
          const double u = (k - 0.4) / 0.3;
          const int x = nearest(hx + 8 * u), y = nearest(hy - 9 * u + 6 * u * u);
          m.dot(x, y, P('w'));
          m.px(x + 1, y + 1, 2, 1, P('B'));
          if (u < 0.35) m.sparkle(hx + 1, hy, H(0xfff6d8));
        }
      }
      break;
    }
    case Effect::spy: {
      // Four half-second steps: nothing, a dark band with two lit dots, nothing, the dark band
      // alone.
      const int s = (f / 4) % 4;
      if (s == 1 || s == 3) m.px(11, 12, 5, 1, H(0x12121c));
      if (s == 1) {
        m.dot(12, 12, P('y'));
        m.dot(16, 12, P('y'));
      }
      if (m.blink(8, 2)) m.sparkle(25, 20, H(0xfff6d8));
      break;
    }
    case Effect::steal: {
      for (int i = 0; i < 3; ++i) {
        const double d = m.ph(2, i / 3.0);
        m.dot(nearest(13 - 6 * d), nearest(28 - 3 * d),
              P('M').with_alpha(static_cast<float>(1 - d)));
      }
      const double k = m.ph(0.8, 0);
      const int x = nearest(10 - 4 * k), y = nearest(16 + 13 * k * k);
      m.px(x - 1, y - 1, 3, 3, P('k'));
      m.dot(x, y, P('y'));
      if (m.blink(6, 2)) m.sparkle(6, 19, P('y'));
      break;
    }
    case Effect::tocsin: {
      // The bell sways by up to 2 px, its clapper moves the opposite way, and the rope stays at
      // column 8. The dark shapes are painted first and the yellow ones inside them, which leaves
      // an outline.
      const int dx = nearest(2 * std::sin(6 * t));
      m.dot(8, 9, P('k'));
      m.px(5 + dx, 10, 7, 6, P('k'));
      m.px(6 + dx, 11, 5, 5, P('y'));
      m.px(7 + dx, 11, 1, 3, P('Y'));
      m.px(4 + dx, 15, 9, 2, P('k'));
      m.px(5 + dx, 15, 7, 1, P('y'));
      m.dot(8 - dx, 17, P('k'));
      m.px(8, 18, 1, 11, H(0xc8a878));
      const double v = m.ph(1.6, 0);
      const Color wave(1, 0.95f, 0.7f, static_cast<float>(1 - v));
      m.px(8 - 6 - static_cast<int>(5 * v), 11, 1, 4, wave);
      m.px(8 + 6 + static_cast<int>(5 * v), 11, 1, 4, wave);
      if (m.blink(6, 2)) m.sparkle(29, 3, H(0xfff6d8));
      break;
    }
    case Effect::turncoat: {
      // Nine frames take the angle from 0 to half a turn inclusive, so the dot goes from (29, 9)
      // over (23, 3) to (17, 9) and starts again on the right.
      const double a = PI * (f % 9) / 8;
      m.dot(nearest(23 + 6 * std::cos(a)), nearest(9 - 6 * std::sin(a)), H(0xfff6d8));
      if (m.blink(6, 3)) m.dot(11, 19, H(0xff8ae8));
      break;
    }
    case Effect::ultimatum: {
      if (m.blink(4, 2)) {
        m.px(1, 17, 3, 1, P('w'));
        m.px(0, 21, 4, 1, P('w'));
      }
      if (m.blink(6, 3)) m.sparkle(4, 2, P('w'));
      break;
    }
    case Effect::underpin:
      m.px(27, 19 - 4 * (static_cast<int>(3 * t) % 3), 1, 2, H(0xfff6d8));
      break;
    case Effect::volley: {
      if (m.blink(4, 2)) m.px(0, 2, 1, 6, m.art.col('q', 0));
      if (m.blink(8, 4)) {
        if ((f / 8) % 2 == 0)
          m.sparkle(21, 2, H(0xfff6d8));
        else
          m.sparkle(6, 18, H(0xfff6d8));
      }
      const double k = m.ph(0.8, 0);
      m.dot(nearest(27 - 2 * k), nearest(8 + 21 * k), P('l'));
      break;
    }
    case Effect::warcry: {
      const int j = static_cast<int>(6 * t) % 3;
      // The bars stand at x = 25, 28 and 31 with heights 7, 11 and 15. Each starts 2 px higher
      // than the one before, so all stay centred on the same row.
      m.px(25 + 3 * j, 13 - 2 * j, 1, 7 + 4 * j, P('Y'));
      if (m.blink(4, 2)) m.px(11, 0, 1, 6, m.art.col('q', 0));
      break;
    }
    default:
      break;
  }
}

// Promotion is one effect with two icons, chosen by the target class: noble has its own, any other
// target gets the chevalier one. Backdrop and animation go by the effect alone and are shared by
// both.
std::string_view icon_id(const CardDef& c) {
  if (c.effect == Effect::promote)
    return c.to == Cls::noble ? "promote_noble" : "promote_chevalier";
  return CardDB::effect_key(c.effect);
}

}  // namespace

// The row always falls between 31 and 34, so at least two rows of ground show in the 36-row
// window. `x` and the result are window pixels.
int CardView::_ground_y(float x, float ph) {
  return static_cast<int>(33 + 1.2 * std::sin(0.17 * x + ph));
}

TextureRef CardView::_room_backdrop(const MatchLook& lk, int sd) {
  sd = sd == 1 ? 1 : 0;
  const Mood* m = Moods::find_mood(lk.mood);
  // An unknown mood falls back to the first one. The key is taken from the mood actually used, so
  // unknown names share its entry instead of adding one each.
  if (!m) m = &Moods::MOODS[0];
  const std::string mood(m->id);
  const Shades4& stone = lk.art.STONE[sd];
  auto& cache = room_backdrops();
  for (const RoomBackdropEntry& e : cache)
    if (e.side == sd && e.stone == stone && e.mood == mood) return e.tex;
  cache.push_back({mood, sd, stone, Texture::make(build_room_backdrop(lk.art, m, sd))});
  // Returned by value, because the next push_back may move the entries and a reference into the
  // vector would dangle.
  return cache.back().tex;
}

TextureRef CardView::_spell_backdrop(Effect effect) {
  // The remainder keeps the index inside the array. Effects keep separate pictures only while
  // their enum values stay below 64.
  TextureRef& slot = spell_backdrops()[static_cast<size_t>(effect) % 64];
  if (!slot) slot = Texture::make(build_spell_backdrop(effect));
  return slot;
}

void CardView::_backdrop(DrawTarget& ci, const MatchLook& lk) const {
  ci.draw_texture(_room_backdrop(lk, side), WIN_POS);
}

void CardView::paint_art(DrawTarget& ci, const MatchLook& lk) const {
  const CardDef& c = CardDB::card(card_id);
  // The levy test comes first so that a levy card gets its own picture whatever its type says.
  if (c.is_levy)
    _draw_levy(ci, lk.art, c);
  else if (c.type == CardType::room)
    draw_room(ci, lk, c);
  else if (c.type == CardType::people)
    draw_people(ci, lk.art, c);
  else
    draw_spell(ci, lk.art, c);
}

void CardView::draw_room(DrawTarget& ci, const MatchLook& lk, const CardDef& c) const {
  _backdrop(ci, lk);
  // The room goes over the wall backdrop, and the pips come last so that neither hides them.
  lk.art.draw_room_card(ci, CardDB::room_key(c.room), {16, 17}, t, side == 1 ? 1 : 0);
  if (const Cls cls = CardDB::room_class(c.room); cls != Cls::None) _class_pips(ci, cls);
}

void CardView::draw_people(DrawTarget& ci, const Art& art, const CardDef& c) const {
  const int sd = side == 1 ? 1 : 0;
  // The first room listed for the class serves as the scene. Its 32 × 18 region is exactly doubled
  // to fill the window; a class without rooms gets only the veil over what was already painted.
  const std::vector<RoomKind> rooms = CardDB::class_rooms(c.cls);
  if (!rooms.empty())
    ci.draw_texture_rect_region(art.room_tex(CardDB::room_key(rooms.front()), sd), WIN,
                                {4, 9, 32, 18});
  ci.draw_rect(WIN, Color(0.08f, 0.05f, 0.12f, 0.45f));
  // At least one and at most three residents are shown, whatever the card's count.
  const int n = std::clamp(c.n, 1, 3);
  const float gap = n <= 2 ? 20.0f : 15.0f;
  const std::string_view sprite = CardDB::class_def(c.cls).sprite;
  for (int i = 0; i < n; ++i) {
    // The group is centred on the window's middle, x = 36: two stand at 26 and 46, three at 21, 36
    // and 51.
    const float x = 36 + (static_cast<float>(i) - (n - 1) / 2.0f) * gap;
    // Each resident is raised 1 px for half a second out of every three; the 1.9 * i offset keeps
    // them from hopping together.
    const bool hop = static_cast<int64_t>(std::floor(2 * t + 1.9 * i)) % 6 == 0;
    art.draw_person(ci, sprite, {x, hop ? 45.0f : 46.0f}, t + i, 1, false, sd, 2, i % 4);
  }
  _class_pips(ci, c.cls);
}

void CardView::_draw_levy(DrawTarget& ci, const Art& art, const CardDef& c) const {
  const int sd = side == 1 ? 1 : 0;
  ci.draw_texture_rect_region(art.room_tex("caserne", sd), WIN, {4, 9, 32, 18});
  // A heavier veil than on the people cards, as numbers have to be readable on top of it.
  ci.draw_rect(WIN, Color(0.08f, 0.05f, 0.12f, 0.55f));
  std::array<Cls, CLASS_COUNT> shown{};
  int m = 0;
  for (Cls cls : CardDB::CLASS_ORDER)
    if (CardDB::levy_n(c, cls) > 0) shown[m++] = cls;
  for (int i = 0; i < m; ++i) {
    const ClassDef& def = CardDB::class_def(shown[i]);
    // The span from x = 16 to 68 is split evenly among the classes shown: two stand at 29 and 55.
    // With none the loop does not run, so the division by m is not reached.
    const float x = 16 + (52.0f / m) * (i + 0.5f);
    const bool hop = static_cast<int64_t>(std::floor(2 * t + 1.7 * i)) % 7 == 0;
    art.draw_person(ci, def.sprite, {x, hop ? 45.0f : 46.0f}, t + 1.3 * i, 1, false, sd, 2, i % 4);
    Art::text_centered(ci, {x, 20}, std::to_string(CardDB::levy_n(c, shown[i])), 11,
                       Art::lighten(rgb(def.color), 0.35f));
  }
}

void CardView::draw_spell(DrawTarget& ci, const Art& art, const CardDef& c) const {
  ci.draw_texture(_spell_backdrop(c.effect), WIN_POS);
  ci.draw_texture(art.spell_tex(icon_id(c)), ICON_POS);
  // The marks go over the icon and take its corner as their origin, so both calls must use the
  // same position.
  _spell_anim(ci, art, c.effect, ICON_POS);
}

void CardView::_class_pips(DrawTarget& ci, Cls cls) const {
  const int r = CardDB::class_rank(cls);
  // A negative rank means no pips. Otherwise rank r draws r + 1 of them from the right edge
  // leftwards, 5 px apart: rank 2 puts them at x = 62, 57 and 52.
  if (r < 0) return;
  const Color col = rgb(CardDB::class_def(cls).color);
  for (int i = 0; i <= r; ++i) {
    ci.draw_rect({62.0f - 5 * i, 16, 4, 4}, Art::K);
    ci.draw_rect({63.0f - 5 * i, 17, 2, 2}, col);
  }
}

void CardView::_spell_anim(DrawTarget& ci, const Art& art, Effect effect, Vec2 o) const {
  // A clock that is negative, infinite or not a number counts as 0. Casting such a value to int
  // could be undefined, and a negative time would give negative remainders, which the effects use
  // as table indexes.
  const double tt = std::isfinite(t) && t > 0 ? t : 0;
  const Marks m{ci, art, o, tt, static_cast<int>(8 * tt)};
  anim_effect(m, effect);
}

}  // namespace vorlanes
