// The ground layer of the world view: on the baked ground picture, the valley's sheep and hay
// cart (or the besiegers' camp), fireflies or butterflies, glinting crystals, the treasure chests,
// torches and mice of the cellars, and the river's fish, ducks and ripples. Main tints the whole
// layer with the mood's ambient light.
#include <algorithm>
#include <cmath>

#include "art/art.h"
#include "views/layout.h"
#include "views/match_look.h"
#include "views/world_paint.h"
#include "views/world_view.h"

namespace vorlanes {

using namespace world_paint;

namespace {

float ty(double x) { return Layout::terrain_y(static_cast<float>(x)); }

void line_px(DrawTarget& ci, Vec2 a, Vec2 b, const Color& c) {
  // Pixel ends given as points: floor() of each end is lit, as the one-pixel line does.
  ci.draw_line(a, b, c);
}

// The ground picture is transparent above the terrain: only its rows from the first inked one
// are drawn. Under a steady tint (the mood's light) a copy baked in that tint is drawn instead,
// which gives the same pixels as the tinted texture without a multiply per pixel every frame.
struct TintedGround {
  Color tint;
  TextureRef tex;
};
std::vector<TintedGround>& tinted_grounds() {
  static std::vector<TintedGround> v;
  return v;
}

}  // namespace

// Takes one of three routes: the plain picture when the tint is white or the target is rotated, a
// cached copy that already carries the tint, or, once the cache is full, the plain picture tinted
// while it is drawn.
void WorldView::draw_ground_picture(DrawTarget& ci) {
  const int top = _ground_top;
  const float h = Layout::H - top;
  const Rect2 band(0, static_cast<float>(top), Layout::W, h);
  const Color tint = ci.modulate();
  if (tint.is_white() || ci.transform().is_rotated()) {
    ci.draw_texture_rect_region(_ground_tex, band, band);
    return;
  }
  auto& cache = tinted_grounds();
  auto it = std::find_if(cache.begin(), cache.end(),
                         [&](const TintedGround& g) { return g.tint == tint; });
  if (it == cache.end()) {
    // Tints match only when exactly equal, so a fading light would otherwise add a copy per frame;
    // eight whole pictures is the ceiling on memory.
    if (cache.size() >= 8) {  // a tint that keeps changing: draw it tinted as it comes
      ci.draw_texture_rect_region(_ground_tex, band, band);
      return;
    }
    Image baked(_ground_tex->width(), _ground_tex->height());
    DrawTarget bt(baked);
    bt.set_base(Transform2D{}, tint);
    bt.draw_texture(_ground_tex, {0, 0});
    cache.push_back({tint, Texture::make(std::move(baked))});
    // push_back may have moved the storage, which leaves the old iterator unusable, so it is taken
    // again.
    it = cache.end() - 1;
  }
  // The copy has the tint in its pixels, so it must be drawn with a white modulate or the tint
  // would apply twice. The tint is put back afterwards for whatever is drawn next.
  ci.set_modulate(Color::white());
  ci.draw_texture_rect_region(it->tex, band, band);
  ci.set_modulate(tint);
}

void WorldView::paint_ground(DrawTarget& ci, const MatchLook& look) {
  _prepare_ground();
  int mi = mood_index(look.mood);
  // An unknown mood falls back to the first record. The painters called below index MOODS with mi
  // unchecked, so it must not stay negative.
  if (mi < 0) mi = 0;
  const std::string_view m = MOODS[mi].id;
  draw_ground_picture(ci);
  if (m == "brume") _draw_fog(ci, 2, 226, 2);
  paint_sheep(ci, look.camp);
  if (look.camp)
    paint_camp(ci, look);
  else
    paint_cart(ci);
  paint_critters(ci, mi);
  paint_cellars(ci);
  paint_river(ci, mi);
}

void WorldView::paint_sheep(DrawTarget& ci, bool camp) {
  static constexpr float BASES[3] = {222, 246, 398};
  const Color fleece = rgb(0xf2f0e6), belly = rgb(0xc8c0b0), dark = rgb(0x3e3a4a);
  for (int i = 0; i < (camp ? 2 : 3); ++i) {
    const double sx = BASES[i] + 3 * std::sin(0.15 * t + 2 * i), sy = ty(sx) - 1;
    // The grazing step advances every 1.25 s, and one step in three lowers the head by a pixel. At
    // t = 0 the steps are 0, 1 and 3, so the first and third sheep graze while the second looks
    // up.
    const bool right = i != 1, grazing = pmod(ifloor(0.8 * t + 1.7 * i), 3) == 0;
    const int X = ifloor(sx), Y = ifloor(sy);
    rect(ci, X - 2, Y - 3, 5, 3, fleece);
    rect(ci, X - 2, Y - 1, 5, 1, belly);
    rect(ci, right ? X + 3 : X - 3, grazing ? Y - 2 : Y - 3, 1, 2, dark);
    px(ci, X - 1, Y, dark);
    px(ci, X + 1, Y, dark);
  }
}

void WorldView::paint_cart(DrawTarget& ci) {
  // Each 30 s cycle is a 12 s crossing and 18 s of empty road, and the direction flips with the
  // cycle's parity. At t = 36, c is 6 and the cycle is 1, so x = 426 − 106 = 320 and the cart
  // heads left.
  const double c = fmod_pos(t, 30);
  if (c > 12) return;
  const double k = c / 12;
  const bool even = pmod(ifloor(t / 30), 2) == 0;
  const double x = even ? 214 + 212 * k : 426 - 212 * k;
  const int d = even ? 1 : -1;
  double g = ty(x);
  // Smaller y is higher, so min lifts the cart: at x = 320 the terrain is at 257 and the cart
  // rides at 252.
  if (x > 296 && x < 345) g = std::min(g, 252.0);  // on the bridge's deck, not the river bed
  const int bob = pmod(ifloor(8 * t), 2) == 0 ? 1 : 0, G = ifloor(g);
  const Color horse = rgb(0x8a5a32), hoof = rgb(0x4a2e1a);
  const int H = ifloor(x + 6 * d);
  rect(ci, H - 3, G - 6, 6, 3, horse);
  rect(ci, d > 0 ? H + 3 : H - 5, G - 8 + bob, 2, 3, horse);
  rect(ci, H - 2, G - 3, 1, 3 - bob, hoof);
  rect(ci, H + 1, G - 3, 1, 3, hoof);
  const int X = ifloor(x - 4 * d);
  rect(ci, X - 4, G - 6, 8, 3, Art::WOOD);
  rect(ci, X - 4, G - 6, 8, 1, Art::WOOD_D);
  rect(ci, X - 3, G - 9, 6, 3, rgb(0xe8c060));
  rect(ci, X - 1, G - 3, 3, 3, Art::K);
  px(ci, X, G - 2, Art::WOOD_D);
}

void WorldView::paint_camp(DrawTarget& ci, const MatchLook& look) {
  const Shades3& B = look.art.BANNER[1];
  const int camp_wave = look.camp_wave;
  if (camp_wave >= 4) paint_trebuchet(ci, 428);
  static constexpr float CX[3] = {354, 410, 374};
  for (int i = 0; i < (camp_wave <= 1 ? 2 : 3); ++i) {
    const double cx = CX[i], w = i == 1 ? 18 : 16, h = i == 1 ? 14 : 12;
    const int base = ifloor(ty(cx));
    const double apex = base - h;
    // Each pixel column runs from the roof slope down to the terrain under that column, so the
    // tent's foot follows the hillside.
    for (int x = static_cast<int>(cx - w / 2); x < cx + w / 2; ++x) {
      const double dx = std::fabs(x + 0.5 - cx);
      const int y0 = ifloor(apex + dx * h / (w / 2)), y1 = ifloor(ty(x)) + 1;
      // On the uphill side the ground can reach the slope. For the tent at 354, base is 251 and
      // apex 239; at x = 361 the slope gives 250 and the ground 249 + 1 = 250, leaving no height
      // to draw.
      if (y1 <= y0) continue;
      Color c = (x / 2) % 2 == 0 ? B[1] : rgb(0xeadcb4);
      if (x + 0.5 > cx) c = Art::darken(c, 0.25f);
      rect(ci, x, y0, 1, y1 - y0, c);
      px(ci, x, y0, Art::K);
    }
    const int fx = ifloor(cx), ap = static_cast<int>(apex);
    rect(ci, fx - 1, base - 4, 3, 5, Art::K);
    rect(ci, fx, ap - 5, 1, 5, Art::WOOD_D);
    rect(ci, fx + 1, ap - 5 + (std::sin(4 * t + i) > 0 ? 1 : 0), 3, 2, B[0]);
  }
  const int F = ifloor(ty(395)), f = pmod(ifloor(10 * t), 3);
  rect(ci, 392, F - 1, 7, 1, Art::WOOD_D);
  rect(ci, 394, F - 3 - f % 2, 3, 2 + f % 2, rgb(0xe8873a));
  rect(ci, 395, F - 4 - (f == 2 ? 1 : 0), 1, 2, Art::GOLD);
  if (look.mood == "nuit" || look.mood == "orage")
    ci.draw_texture(look.art.glow_tex(), {385, static_cast<float>(F - 13)},
                    Color(1, 1, 1, 0.85f + 0.15f * (f % 2)));
  // Three smoke puffs share a 2 s cycle, about a third apart; p runs from 0 to 1 as a puff climbs
  // 14 pixels and its alpha drops from 0.45 to 0.
  for (int k = 0; k < 3; ++k) {
    const double p = fmod_pos(0.5 * t + 0.33 * k, 1);
    rect(ci, ifloor(395 + 2 * std::sin(t + k) + 3 * p), ifloor(F - 6 - 14 * p), 2, 2,
         Color(0.6f, 0.58f, 0.62f, static_cast<float>(0.45 * (1 - p))));
  }
}

void WorldView::paint_trebuchet(DrawTarget& ci, float x) {
  const int gy = ifloor(ty(x)) + 1, bx = ifloor(x);
  rect(ci, bx - 6, gy - 3, 13, 2, Art::WOOD_D);
  rect(ci, bx - 5, gy - 2, 2, 2, Art::K);
  rect(ci, bx + 4, gy - 2, 2, 2, Art::K);
  const Vec2 pivot(bx + 0.5f, gy - 13 + 0.5f);
  line_px(ci, {bx - 4 + 0.5f, gy - 3 + 0.5f}, pivot, Art::WOOD_D);
  line_px(ci, {bx + 4 + 0.5f, gy - 3 + 0.5f}, pivot, Art::WOOD_D);
  const double a = 0.6 + 0.08 * std::sin(0.8 * t);
  const Vec2 u(static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a)));
  const Vec2 P(static_cast<float>(bx), static_cast<float>(gy - 13));
  // y grows downward, so L is the long arm's tip, up and to the left of the pivot, and S the
  // counterweight end, down and to the right. At a = 0.6 their offsets are about (−11.6, −7.9) and
  // (4.0, 2.8).
  const Vec2 L = P - u * 14, S = P + u * (0.35f * 14);
  line_px(ci, S, L, Art::WOOD);
  rect(ci, ifloor(S.x) - 1, ifloor(S.y), 3, 3, rgb(0x5e5262));
  line_px(ci, L, L + Vec2(0, 5), rgb(0xc8b898));
}

void WorldView::paint_critters(DrawTarget& ci, int mi) {
  const std::string_view m = MOODS[mi].id;
  if (m == "nuit") {
    for (int i = 0; i < 14; ++i) {
      const double x = 200 + (37 * i) % 240 + 9 * std::sin(0.7 * t + 1.9 * i);
      const double y = ty(x) - 6 - 3 * (i % 4) + 3 * std::sin(1.1 * t + i);
      const double b = 0.5 + 0.5 * std::sin(3 * t + 2.3 * i);
      // b swings between 0 and 1: up to 0.35 the firefly is dark, and above 0.85 it gains a faint
      // halo three pixels wide.
      if (b <= 0.35) continue;
      px(ci, ifloor(x), ifloor(y), Color(0.85f, 1.0f, 0.45f, static_cast<float>(b)));
      if (b > 0.85) rect(ci, ifloor(x) - 1, ifloor(y), 3, 1, Color(0.85f, 1.0f, 0.45f, 0.25f));
    }
  } else if (m == "jour" || m == "aube") {
    static constexpr uint32_t WINGS[3] = {0xf2f0e6, 0xf5d061, 0xe070a0};
    for (int i = 0; i < 4; ++i) {
      const double x = 214 + 58 * i + 16 * std::sin(0.5 * t + 2 * i) + 4 * std::sin(1.7 * t + i);
      const double y = ty(x) - 9 + 4 * std::sin(2.3 * t + 1.3 * i);
      const int X = ifloor(x), Y = ifloor(y);
      const int wy = pmod(ifloor(10 * t + 3 * i), 2) == 0 ? Y - 1 : Y;
      px(ci, X, Y, Art::K);
      px(ci, X - 1, wy, rgb(WINGS[i % 3]));
      px(ci, X + 1, wy, rgb(WINGS[i % 3]));
    }
  }
  // Crystal glints: half a second in every four and a half.
  const Color glint(0.91f, 0.82f, 1.0f, 0.6f);
  for (const Vec2 c : CRYSTALS)
    for (int i = 0; i < 3; ++i) {
      // The crystal's x and the glint's index shift the phase, so the glints do not all light
      // together.
      if (pmod(ifloor(2 * t + 0.13 * c.x + 1.7 * i), 9) != 0) continue;
      const int tx = static_cast<int>(c.x) + 3 * i, tyy = static_cast<int>(c.y) - (2 + (2 * i) % 4);
      px(ci, tx, tyy, Color::white());
      rect(ci, tx - 1, tyy, 3, 1, glint);
      rect(ci, tx, tyy - 1, 1, 3, glint);
    }
}

void WorldView::paint_cellars(DrawTarget& ci) {
  for (int s = 0; s < 2; ++s) {
    const Rect2 C = _cave_rect(s);
    // The chest stands at the valley end of its cellar: on the right for side 0, on the left for
    // side 1.
    const int Px = s == 0 ? static_cast<int>(C.x + C.w) - 12 : static_cast<int>(C.x) + 6;
    const int Py = static_cast<int>(C.y + C.h) - 8;
    rect(ci, Px, Py, 10, 6, Art::K);
    rect(ci, Px + 1, Py + 1, 8, 4, rgb(C_CHEST));
    rect(ci, Px + 1, Py + 2, 8, 1, rgb(C_CHEST_D));
    // From 10 on, gold shows above the lid, with a glint for half a second in every two.
    if (_shown[s] >= 10) {
      rect(ci, Px + 2, Py - 1, 6, 1, Art::GOLD);
      if (pmod(ifloor(2 * t + s), 4) == 0) px(ci, Px + 4, Py - 2, rgb(0xfff6d8));
    }
  }
  for (int s = 0; s < 2; ++s) {
    const Rect2 C = _cave_rect(s);
    const int cx = static_cast<int>(C.x + C.w / 2), f = pmod(ifloor(8 * t + 3 * s), 2);
    rect(ci, cx - 6, 228, 13, 7, Color(1.0f, 0.6f, 0.2f, 0.06f + 0.03f * f));
    rect(ci, cx, 231 - f, 1, 2 + f, rgb(0xe8873a));
    px(ci, cx, 232, Art::GOLD);
    const double mm = fmod_pos(t + 8.5 * s, 17);
    // The mouse runs for 2.4 s in every 17, with side 1 half a period off. This continue ends the
    // pass for the side, so anything drawn every frame belongs above it.
    if (mm >= 2.4) continue;
    const double k = mm / 2.4;
    const bool left = s == 0;
    const int right_edge = static_cast<int>(C.x + C.w), left_edge = static_cast<int>(C.x);
    const double x = left ? (right_edge - 4) - 120 * k : (left_edge + 4) + 120 * k;
    const int mx = ifloor(x), my = static_cast<int>(C.y + C.h) - 3;
    rect(ci, mx, my, 3, 2, rgb(0x8a8090));
    rect(ci, left ? mx + 3 : mx - 2, my + 1, 2, 1, rgb(0xc8a0a8));
    px(ci, left ? mx - 1 : mx + 3, my + 1, rgb(0x4a4050));
    px(ci, mx + pmod(ifloor(16 * t), 2), my + 2, rgb(0x4a4050));
  }
}

void WorldView::paint_river(DrawTarget& ci, int mi) {
  const int ry = static_cast<int>(_river_y());
  const double c = fmod_pos(t, 11);
  // The leap takes 0.7 s of every 11. Halfway, k = 0.5 puts the fish 4 pixels along and 7 above
  // the water; the first and last 15% add a splash where it leaves and where it lands.
  if (c < 0.7) {
    const double k = c / 0.7;
    const int x0 = pmod(ifloor(t / 11), 2) == 0 ? 306 : 319;
    const int fx = ifloor(x0 + 8 * k), fy = ifloor(ry - 7 * std::sin(M_PI * k));
    rect(ci, fx, fy, 3, 1, rgb(0xc8cadc));
    px(ci, fx - 1, fy, rgb(0x8a8ca0));
    if (k < 0.15) rect(ci, x0 - 1, ry, 3, 1, rgb(0xf2f4ff));
    if (k > 0.85) rect(ci, x0 + 7, ry, 3, 1, rgb(0xf2f4ff));
  }
  const std::string_view m = MOODS[mi].id;
  if (m == "jour" || m == "aube" || m == "couchant") {
    const double dc = fmod_pos(t + 5, 23);
    if (dc < 9) {
      const double k = dc / 9;
      const int sy = 257;
      for (int i = 0; i < 3; ++i) {
        const int dx = ifloor(296 + 52 * k - 5 * i);
        // The path starts left of the water, so the mother and her ducklings, 5 pixels apart, come
        // into view one after another.
        if (dx < 298 || dx > 340) continue;
        const int bob = pmod(ifloor(3 * t + i), 2) == 0 ? 1 : 0;
        const bool mother = i == 0;
        if (mother)
          rect(ci, dx - 2, sy - 1, 4, 1, rgb(0x8a6a3a));
        else
          rect(ci, dx - 1, sy - 1, 3, 1, rgb(0xe8c060));
        px(ci, dx + 1, sy - 2 - bob, mother ? rgb(0x2e6a3a) : rgb(0xe8c060));
        px(ci, dx + 2, sy - 2, rgb(0xe8873a));
        rect(ci, mother ? dx - 2 : dx - 1, sy, 3, 1, Color(0.66f, 0.91f, 0.96f, 0.5f));
      }
    }
  }
  // Four ripples start 11 pixels apart and drift right at 6 pixels a second, wrapping after 36 so
  // that their left ends stay within 302 to 337.
  for (int i = 0; i < 4; ++i)
    rect(ci, ifloor(302 + fmod_pos(11.0 * i + 6 * t, 36)), 256, 2, 1, rgb(0xa8e8f4));
}

}  // namespace vorlanes
