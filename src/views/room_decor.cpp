// The small pictures a room view is dressed with: the lords' rooftop animals and the perched
// dragon, finials, chimney smoke, the residents' chat, sleep and gestures, ivy, wall torches
// and banners, fire, the rampart's gate and drain, and the rubble and cracks of damage.
#include <algorithm>
#include <cmath>

#include "views/match_look.h"
#include "views/room_paint_util.h"
#include "views/room_view.h"

namespace vorlanes {

using namespace room_paint;

namespace {

// Rounds down, not towards zero, so that points left of or above the room's origin step by whole
// pixels just as those inside it do.
Vec2 floored(Vec2 p) { return {std::floor(p.x), std::floor(p.y)}; }

// A rectangle relative to an anchor.
struct At {
  DrawTarget& ci;
  Vec2 o;
  void operator()(float x, float y, float w, float h, const Color& c) const {
    rect(ci, o.x + x, o.y + y, w, h, c);
  }
};

}  // namespace

// Compares `style` with the known names in turn and draws nothing for another one. The foot is
// floored once and the parts are placed from it, so an animal moves as one piece when the caller
// lifts it.
void RoomView::_draw_mascot(DrawTarget& ci, const MatchLook& lk, std::string_view style,
                            Vec2 foot) {
  const float tf = static_cast<float>(t);
  const At r{ci, floored(foot)};
  if (style == "paysan") {  // the rooster crows 0.8 s in every 6 s
    const bool crows = pmod(tf, 6) < 0.8f;
    // Head, comb, beak and eye share this offset; the body stays put, and the beak is 2 px tall
    // while the head is up.
    const float hy = crows ? -1.0f : 0.0f;
    r(-3, -5, 5, 3, rgb(0xc8702c));
    r(-3, -5, 5, 1, rgb(0xe8a050));
    r(-5, -8, 2, 3, rgb(0x2e4a2e));
    r(-6, -9, 1, 2, rgb(0x2e4a2e));
    r(1, -8 + hy, 2, 3, rgb(0xf2f0e6));
    r(1, -9 + hy, 2, 1, rgb(0xc8323c));
    r(3, -7 + hy, 1, crows ? 2.0f : 1.0f, Art::GOLD);
    r(2, -7 + hy, 1, 1, Art::K);
    r(-1, -2, 1, 2, Art::GOLD);
    r(1, -2, 1, 2, Art::GOLD);
  } else if (style == "moine") {  // a dove on a ledge, flapping now and then
    const Color white = rgb(0xf2f0e6), orange = rgb(0xe8873a);
    r(-3, -1, 6, 1, rgb(0x8a86a0));
    r(-4, -4, 2, 2, rgb(0xc8c4d4));
    r(-2, -4, 4, 2, white);
    r(-1, -3, 2, 1, rgb(0xc8c4d4));
    r(2, -6, 2, 2, white);
    r(3, -6, 1, 1, Art::K);
    r(4, -5, 1, 1, orange);
    r(0, -2, 1, 1, orange);
    r(1, -2, 1, 1, orange);
    if (pmod(tf, 5) < 0.5f && even(10 * t)) r(-1, -6, 3, 2, white);
  } else if (style == "mage") {  // an owl that blinks for 0.15 s every 3.9 s
    const Color plume = rgb(0x6a5a7e), face = rgb(0xb8a8c8);
    // A blink needs no lids: the eyes are painted in the colour of the face around them.
    const Color eyes = pmod(tf + 1.3f, 3.9f) < 0.15f ? face : Art::GOLD;
    r(-3, -7, 1, 6, Art::K);
    r(2, -7, 1, 6, Art::K);
    r(-2, -7, 4, 6, plume);
    r(-2, -8, 1, 1, Art::darken(plume, 0.3f));
    r(1, -8, 1, 1, Art::darken(plume, 0.3f));
    r(-2, -6, 4, 2, face);
    r(-2, -6, 1, 1, eyes);
    r(1, -6, 1, 1, eyes);
    r(-1, -5, 2, 1, rgb(0xe8873a));
    r(-1, -4, 2, 2, rgb(0xa898b8));
    r(-2, -1, 1, 2, Art::GOLD);
    r(1, -1, 1, 2, Art::GOLD);
  } else if (style == "soldat") {  // a sentry with his pike
    lk.art.draw_person(ci, "soldat", r.o + Vec2(0, 1), t, 1, false, side);
    r(4, -14, 1, 13, Art::WOOD);
    r(4, -16, 1, 2, rgb(0xc6cadc));
  } else if (style == "corbeau") {  // a crow that caws for 0.6 s every 7 s
    const float caw = pmod(tf + 2, 7) < 0.6f ? -1.0f : 0.0f;
    const Color body = rgb(0x1a1423), grey = rgb(0x6c7090);
    r(-5, -4, 2, 1, body);
    r(-3, -5, 5, 3, body);
    r(-2, -5, 3, 2, rgb(0x3a3448));
    r(2, -6, 2, 2, body);
    r(3, -6, 1, 1, rgb(0xc8323c));
    r(4, -5 + caw, 2, 1, grey);
    r(-1, -2, 1, 2, grey);
    r(1, -2, 1, 2, grey);
  } else if (style == "faucon") {  // a falcon looking to the valley, then back, every 2.5 s
    const Color dark = rgb(0x6b3f2a);
    r(-3, -3, 2, 2, dark);
    r(-2, -6, 4, 5, rgb(0x8a5a32));
    r(-2, -6, 1, 4, dark);
    r(0, -5, 2, 3, rgb(0xe8d8b8));
    r(0, -8, 3, 2, dark);
    r(1, -9, 1, 1, lk.art.BANNER[side][1]);
    r(pmod(tf, 5) < 2.5f ? 2.0f : 0.0f, -8, 1, 1, Art::GOLD);
    r(-1, -1, 1, 2, Art::GOLD);
    r(1, -1, 1, 2, Art::GOLD);
  } else if (style == "alchimiste") {  // a black cat whose tail rises and falls
    const Color black = rgb(0x1a1423), fur = rgb(0x5e5878);
    // Low, the tail fills rows -3 and -2; raised, it is one pixel longer and fills rows -5 to -3.
    const float up = std::sin(2 * tf) > 0 ? 1.0f : 0.0f;
    r(-2, -5, 4, 5, black);
    r(0, -7, 3, 3, black);
    r(0, -8, 1, 1, black);
    r(2, -8, 1, 1, black);
    r(-1, -4, 1, 2, fur);
    r(1, -7, 1, 1, fur);
    r(2, -6, 1, 1, rgb(0x8ae07a));
    r(-3, -1, 1, 1, black);
    r(-4, -3 - 2 * up, 1, 2 + up, black);
  }
}

// Centres the picture on x = 20, the middle of the 40 px room, with its lower edge 4 px below `y`.
// The second frame shows for 0.15 s in every 4.3 s.
void RoomView::_draw_perched_dragon(DrawTarget& ci, const MatchLook& lk, float y) {
  const float tf = static_cast<float>(t);
  const int frame = pmod(tf, 4.3f) < 0.15f ? 1 : 0;
  const Vec2 p = floored({20.0f - float(Art::PERCH_SIZE.x) / 2, y - float(Art::PERCH_SIZE.y) + 4});
  ci.draw_texture(lk.art.dragon_perch_tex(frame), p);
  // Two puffs half a cycle apart. Each has faded to nothing when k wraps from 1 to 0, so its jump
  // back to the start is not seen.
  for (int i = 0; i < 2; ++i) {
    const float k = pmod(0.7f * tf + 0.5f * static_cast<float>(i), 1);
    const Vec2 q = floored(p + Vec2(23 + 3 * k, 4 - 8 * k));
    pixel(ci, q.x, q.y, Color(0.6f, 0.58f, 0.62f, 0.7f * (1 - k)));
  }
}

// `top_y` is the line the finial stands on: _draw_top passes -21 for a roof and -5 for merlons.
// For merlons it calls this with the four named styles alone, so the pennant of the last branch
// flies from roofs.
void RoomView::_draw_finial(DrawTarget& ci, const MatchLook& lk, float top_y) {
  const std::string& style = lk.art.ROOF_STYLE[side];
  const float tf = static_cast<float>(t);
  const At r{ci, {0, top_y}};
  if (style == "moine") {
    r(19, -9, 3, 9, Art::K);
    r(17, -7, 7, 3, Art::K);
    r(20, -8, 1, 8, rgb(0xf2f0e6));
    r(18, -6, 5, 1, rgb(0xf2f0e6));
  } else if (style == "mage") {
    const float k = 0.5f + 0.5f * std::sin(3 * tf);
    r(20, -4, 1, 4, Art::WOOD_D);
    r(18, -8, 5, 4, Art::K);
    r(19, -9, 3, 6, Art::K);
    r(19, -8, 3, 4, rgb(0x8a5ac8));
    r(19, -8, 1, 1, rgb(0xe8d0ff));
    r(17, -10, 7, 8, Color(0.78f, 0.6f, 1.0f, 0.12f * k));
    // The spark is lit for a quarter of a second in every 1.25 s.
    if (static_cast<int64_t>(4 * t) % 5 == 0) r(23, -11, 1, 1, rgb(0xe8d0ff));
  } else if (style == "soldat") {
    r(19, -9, 3, 9, Art::K);
    r(20, -10, 1, 1, Art::K);
    r(20, -9, 1, 9, rgb(0x9a9eb6));
    r(20, -9, 1, 2, rgb(0xe8ecf4));
  } else if (style == "roi") {
    // The factor d mirrors the horns about column 20: the lower parts fall on columns 18 and 22,
    // the tips on 17 and 23.
    for (float d : {-1.0f, 1.0f}) {
      r(20 + 2 * d, -5, 1, 4, rgb(0xe8dcc0));
      r(20 + 3 * d, -7, 1, 2, rgb(0xe8dcc0));
    }
    r(19, -3, 3, 3, Art::K);
    r(20, -2, 1, 1, static_cast<int64_t>(2 * t) % 4 == 0 ? rgb(0x7a1f2e) : rgb(0xff5a4a));
  } else {  // a pennant on a pole
    const float w = std::sin(4 * tf * _wind(lk)) > 0 ? 1.0f : 0.0f;
    r(20, -6, 1, 6, Art::WOOD_D);
    r(19, -7, 3, 1, Art::GOLD);
    r(21, -6 + w, 4, 2, lk.art.BANNER[side][0]);
    r(25, -5 + w, 2, 1, lk.art.BANNER[side][0]);
  }
}

// Four puffs a quarter of a cycle apart, each living 2 s. At t = 1 puff 1 has k = 0.75: it is 12
// px up, 3 px wide and at alpha 0.15, close to the zero at which it starts again.
void RoomView::_draw_chimney_smoke(DrawTarget& ci, Vec2 p) {
  const float tf = static_cast<float>(t);
  for (int i = 0; i < 4; ++i) {
    const float fi = static_cast<float>(i);
    const float k = pmod(0.5f * tf + 0.25f * fi, 1);
    const Vec2 q = floored(p + Vec2(std::round(2 * std::sin(2 * tf + 1.3f * fi)) + 4 * k, -16 * k));
    const float s = k < 0.6f ? 2.0f : 3.0f;
    rect(ci, q.x, q.y, s, s, Color(0.45f, 0.85f, 0.65f, 0.6f * (1 - k)));
  }
}

// The bubble is 7 px wide and lies on the side that `dir` faces, so the offset to the left is -8
// and not -1. With the foot at 26 its top is at y = 6.
void RoomView::_draw_chat(DrawTarget& ci, Vec2 foot, float dir, const Color& lamp) {
  Vec2 p = floored(foot + Vec2(dir > 0 ? 1.0f : -8.0f, -20));
  p.x = std::clamp(p.x, 2.0f, 31.0f);  // a bubble by a wall stays inside the room
  if (p.y < 1) return;
  const Color ink = Art::K * lamp, dots = rgb(0x3a2420) * lamp;
  rect(ci, p.x, p.y, 7, 5, ink);
  rect(ci, p.x + 1, p.y + 1, 5, 3, rgb(0xf2f0e6) * lamp);
  // The tail hangs under the end nearer the speaker: column 1 of the bubble for dir = 1, column 5
  // for dir = -1.
  pixel(ci, p.x + 3 - 2 * dir, p.y + 5, ink);
  for (int i = 0; i < 3; ++i) pixel(ci, p.x + 1 + 2 * static_cast<float>(i), p.y + 2, dots);
}

// Two letters half a cycle apart, each made of two bars and a middle pixel, that drift up 9 px
// while they fade. The callers' `tt` carries the resident's own phase, so sleepers in one room are
// out of step.
void RoomView::_draw_zzz(DrawTarget& ci, Vec2 foot, double tt, const Color& lamp) {
  for (int i = 0; i < 2; ++i) {
    const float k = pmod(0.6f * static_cast<float>(tt) + 0.5f * static_cast<float>(i), 1);
    const Vec2 p = floored(foot + Vec2(3 + 4 * k, -14 - 9 * k));
    // Goes on to the other letter, which may still be low enough to draw.
    if (p.y < 1) continue;
    const Color c = Color(0.95f, 0.95f, 1.0f, 1 - k) * lamp;
    rect(ci, p.x, p.y, 3, 1, c);
    rect(ci, p.x + 1, p.y + 1, 1, 1, c);
    rect(ci, p.x, p.y + 2, 3, 1, c);
  }
}

// Picks the gesture by the kind of room; a kind without a case draws nothing. Most cases run on
// `ph`, the place in a 1.2 s cycle, and start from `hand`, 4 px ahead of the foot and 6 px above
// it.
void RoomView::_draw_gesture(DrawTarget& ci, Vec2 foot, float dir, double tt, const Color& lamp) {
  const float ttf = static_cast<float>(tt);
  const Vec2 hand = foot + Vec2(4 * dir, -6);
  const float ph = pmod(ttf, 1.2f);
  // Both helpers floor the position and apply the lamp tint, so the cases below name plain
  // colours; the blade, drawn as a line, has to do both itself.
  auto px = [&](Vec2 p, const Color& c) {
    const Vec2 q = floored(p);
    pixel(ci, q.x, q.y, c * lamp);
  };
  auto box = [&](Vec2 p, float w, float h, const Color& c) {
    const Vec2 q = floored(p);
    rect(ci, q.x, q.y, w, h, c * lamp);
  };
  switch (kind) {
    case RoomKind::forge:
      // Sparks fly for the first quarter second, the farther ones rising faster: at ph = 0.2 the
      // three are 0, 1.6 and 3.2 px above where they began.
      if (ph < 0.25f)
        for (int i = 0; i < 3; ++i) {
          const float fi = static_cast<float>(i);
          px(hand + Vec2(dir * (1 + fi), -1 - 8 * fi * ph), i % 2 == 0 ? Art::GOLD : rgb(0xe8873a));
        }
      break;
    case RoomKind::mage:
      // The dots light in turn, a fifth of a second each: with n = int(5 * tt), dot 0 shows at n %
      // 3 = 0, dot 1 at 1, and neither at 2.
      for (int i = 0; i < 2; ++i)
        if (static_cast<int64_t>(5 * tt + 2 * i) % 3 == 0)
          px(foot + Vec2(4 * dir + 2 * static_cast<float>(i) - 1, -13 - 2 * static_cast<float>(i)),
             rgb(0xe8d0ff));
      break;
    case RoomKind::chapelle:
      if (ph < 0.8f) box(foot + Vec2(-2, -14), 4, 1, Color(1.0f, 0.9f, 0.5f, 0.8f));
      break;
    case RoomKind::alchimie: {
      const float k = pmod(0.8f * ttf, 1);
      px(hand + Vec2(0, -8 * k), Color(0.55f, 0.88f, 0.48f, 1 - k));
      break;
    }
    case RoomKind::taverne: {
      const float up = ph < 0.5f ? 2.0f : 0.0f;
      box(hand + Vec2(0, -up), 2, 2, rgb(0xe8b040));
      box(hand + Vec2(0, -up - 1), 2, 1, rgb(0xfff6d8));
      break;
    }
    case RoomKind::caserne: {
      // The blade is held up for 0.6 s, then points forward and low; a white pixel marks its tip
      // for the first 0.1 s of the blow.
      const Vec2 tip = ph < 0.6f ? Vec2(3 * dir, -5) : Vec2(5 * dir, -1);
      const Vec2 a = floored(hand + Vec2(0, -1)), b = floored(hand + tip);
      // The half pixel puts both ends of the line at pixel centres.
      ci.draw_line(a + Vec2(0.5f, 0.5f), b + Vec2(0.5f, 0.5f), rgb(0xc6cadc) * lamp);
      if (ph >= 0.6f && ph < 0.7f) px(hand + tip, Color::white());
      break;
    }
    case RoomKind::archers:
      if (ph < 0.8f) {
        // The string hand is at 0 for 0.4 s and one pixel back for the next 0.4 s; then bow hand
        // and string vanish until the cycle restarts.
        const float pull = std::floor(2 * ph / 0.8f);
        px(hand + Vec2(-dir * pull, -1), Art::WOOD);
        px(hand + Vec2(2 * dir, -1), rgb(0xa7a9be));
      }
      break;
    case RoomKind::garde:
      if (ph < 0.2f) px(foot + Vec2(3 * dir, -15), Color::white());
      break;
    case RoomKind::ecurie:
      box(hand + Vec2(std::floor(1.5f * std::sin(6 * ttf)), 0), 2, 1, Art::WOOD_D);
      break;
    case RoomKind::chancellerie:
      box(hand + Vec2(-1, 0), 3, 2, rgb(0xeadcb4));
      px(hand + Vec2(0, 1), rgb(0x3a2420));
      break;
    case RoomKind::catapulte:
      box(hand + Vec2(-1, -1), 2, 2, rgb(0x6b6d80));
      break;
    case RoomKind::grenier:
    case RoomKind::comptoir:
    case RoomKind::banque:
      px(hand, ph < 0.15f ? Color::white() : Art::GOLD);
      break;
    default:
      break;
  }
}

// Grows two stems downwards from row 6 to 16 as far as row 29, stepping inwards or outwards at
// random. `wx` is the wall's column in the target, which is 8 in the 16 px wide picture that
// _draw_sides bakes.
void RoomView::_draw_ivy(DrawTarget& ci, float wx, bool front) {
  // The plant depends on the room and the wall alone, so a rebaked picture is the same. The shape
  // also rests on the order of the random calls: one more or one fewer changes what follows it.
  Rng g(uint64_t(room_id) * 97 + (front ? 7 : 0));
  const int d = front ? -1 : 1;
  const int w = static_cast<int>(wx);
  // With the wall at 8, stems keep to columns 4 to 9 at the front and 6 to 11 at the back. Leaves
  // reach one column further, still inside the picture.
  const int lo = front ? w - 4 : w - 2, hi = front ? w + 1 : w + 3;
  static const Color leaves[3] = {rgb(0x3e7a3a), rgb(0x4e8a42), rgb(0x6aa84f)};
  for (int k = 0; k < 2; ++k) {
    // The extra -1 makes the front mirror the back: columns 7, 6, 5 against 8, 9, 10.
    int x = w + d * static_cast<int>(g.randi_range(0, 2)) - (front ? 1 : 0);
    const int top = static_cast<int>(g.randi_range(6, 16));
    for (int y = top; y <= 29; ++y) {
      if (g.randf() < 0.25) {
        x += g.randf() < 0.5 ? d : -d;
        x = std::clamp(x, lo, hi);
      }
      pixel(ci, float(x), float(y), rgb(0x2e5a30));
      if (g.randf() < 0.45) {
        const int lx = g.randf() < 0.5 ? x + 1 : x - 1;
        pixel(ci, float(lx), float(y), leaves[g.randi_range(0, 2)]);
      }
    }
  }
}

void RoomView::_draw_sconce(DrawTarget& ci, float wx, bool front) {
  // The torch hangs on the outer face of the wall, in columns 40 and 41 at the front or -2 and -1
  // at the back. `o` picks the column away from the wall for the stick and flame.
  const float x = front ? wx : wx - 2;
  const float o = front ? 1.0f : 0.0f;
  // Three flame shapes of an eighth of a second each: tall, short, and short with a lick beside
  // it. Adding room_id puts neighbouring rooms out of step.
  const int64_t f = static_cast<int64_t>(8 * t + room_id) % 3;
  rect(ci, x, 14, 2, 1, Art::K);
  rect(ci, x + o, 11, 1, 4, Art::WOOD_D);
  if (f == 0)
    rect(ci, x + o, 8, 1, 3, rgb(0xe8873a));
  else
    rect(ci, x + o, 9, 1, 2, rgb(0xe8873a));
  rect(ci, x + o, 10, 1, 1, Art::GOLD);
  if (f == 2) pixel(ci, x + 1 - o, 9, rgb(0xe8873a));
}

void RoomView::_draw_fire(DrawTarget& ci) {
  const float tf = static_cast<float>(t);
  Rng g(uint64_t(room_id) * 31 + 5);  // the same places at every frame
  for (int f = 0; f < 2; ++f) {
    const float fx = static_cast<float>(g.randi_range(6, 32));
    const float phase = 10 * static_cast<float>(g.randf());
    for (int i = 0; i < 5; ++i) {
      const float fi = static_cast<float>(i);
      const float x = fx + fi - 2;
      // Whole heights from 2 to 5 px, standing on the floor line at 26; the 1.3 between columns
      // keeps them from rising together.
      const float h = 2 + std::trunc(3 * std::fabs(std::sin(9 * tf + phase + 1.3f * fi)));
      const bool outer = i == 0 || i == 4;
      rect(ci, x, 26 - h, 1, h, outer ? rgb(0xc8323c) : rgb(0xe8873a));
      if (!outer) rect(ci, x, 24, 1, 2, Art::GOLD);
    }
  }
  for (int x = 2; x <= 37; ++x)
    if (Art::bayer(x, 2) < 0.4f) pixel(ci, float(x), 2, Color(0.05f, 0.03f, 0.05f, 0.5f));
  // The smoke begins 4 px above the room and climbs 34 px more, so it is drawn for a top room
  // alone.
  if (!is_top) return;
  for (int i = 0; i < 7; ++i) {
    const float fi = static_cast<float>(i);
    const float k = pmod(0.35f * tf + fi / 7, 1);
    const float y = -4 - 34 * k, x = 12 + 3 * std::sin(1.3f * tf + 2.1f * fi) + 10 * k,
                s = 2 + 4 * k;
    rect(ci, std::floor(x), std::floor(y), std::floor(s), std::floor(0.7f * s),
         Color(0.22f, 0.2f, 0.24f, 0.55f * (1 - k)));
  }
}

void RoomView::_draw_wall_banner(DrawTarget& ci, const MatchLook& lk, float wx, bool front) {
  const Art& art = lk.art;
  Shades3 ban = art.BANNER[side];
  // Trophies go round in even rooms of side 0: with three of them, rooms 0, 2, 4 and 6 take
  // trophies 0, 1, 2 and 0. The test for an empty list must come first, as the remainder by its
  // size would divide by zero.
  if (side == 0 && !art.TROPHIES.empty() && room_id % 2 == 0)
    ban = art.TROPHIES[static_cast<size_t>(room_id / 2) % art.TROPHIES.size()];
  const float x = front ? wx : wx - 4;
  const float tw = 2 * static_cast<float>(t) * _wind(lk);
  rect(ci, x - 1, 4, 6, 1, Art::WOOD_D);
  for (int i = 0; i < 4; ++i) {
    const float fi = static_cast<float>(i);
    // Column 0 hangs still; the others drop by a pixel one after another, which makes the ripple.
    const float w = i > 0 && std::sin(tw + fi) > 0.6f ? 1.0f : 0.0f;
    rect(ci, x + fi, 5 + w, 1, 12, i == 1 || i == 2 ? ban[1] : ban[2]);
    rect(ci, x + fi, 5 + w, 1, 1, ban[0]);
  }
  rect(ci, x + 1, 9, 2, 2, Art::GOLD);
  rect(ci, x + 1, 17, 2, 1, ban[2]);
  rect(ci, x, 17, 1, 2, ban[2]);
  rect(ci, x + 3, 17, 1, 2, ban[2]);
}

void RoomView::_draw_gate(DrawTarget& ci, const MatchLook& lk) {
  const Shades4& st = lk.art.STONE[side];
  rect(ci, 12, 8, 16, 22, st[3]);
  rect(ci, 13, 9, 14, 1, st[0]);
  rect(ci, 14, 10, 12, 20, Art::K);
  // Open 3 s in every 14 s: half a second to open, two open, half a second to close.
  const float c = pmod(static_cast<float>(t) + 3.1f * static_cast<float>(room_id), 14);
  // At c = 10.25 the gate is half open, open = 0.5, and a leaf is floor(3.75) = 3 px wide. Shut
  // leaves are 6 px and meet at column 20; fully open ones keep 1 px at the jambs.
  const float open =
      c > 10 && c < 13 ? std::clamp(std::min(c - 10, 13 - c) / 0.5f, 0.0f, 1.0f) : 0.0f;
  const float lw = std::floor(6 * (1 - 0.75f * open));
  // Drawn before the leaves, so that these cover the figure while they are still wide.
  if (open > 0) {
    rect(ci, 19, 16, 3, 2, rgb(0x8a8ca0));
    rect(ci, 22, 12, 1, 14, Art::WOOD.with_alpha(0.8f));
    rect(ci, 22, 11, 1, 1, rgb(0xc8cadc));
  }
  for (const float lx : {14.0f, 26 - lw}) {
    rect(ci, lx, 10, lw, 20, Art::WOOD_D);
    for (float q = 1; q < lw; q += 3) rect(ci, lx + q, 11, 1, 19, Art::WOOD);
    for (const float y : {14.0f, 23.0f}) {
      rect(ci, lx, y, lw, 1, rgb(0x4a4a58));
      rect(ci, lx + 1, y, 1, 1, rgb(0x8a8ca0));
    }
  }
  if (open <= 0) {
    rect(ci, 18, 19, 1, 2, rgb(0xc8a040));
    rect(ci, 21, 19, 1, 2, rgb(0xc8a040));
  }
}

void RoomView::_draw_drain(DrawTarget& ci, const MatchLook& lk) {
  const Shades4& st = lk.art.STONE[side];
  const float tf = static_cast<float>(t), id = static_cast<float>(room_id);
  rect(ci, 3, 23, 8, 5, st[3]);
  rect(ci, 4, 24, 6, 4, Art::K);
  rect(ci, 5, 23, 4, 1, Art::K);
  rect(ci, 7, 24, 1, 4, rgb(0x4a4a58));
  rect(ci, 5, 28, 3, 2, Color(0.42f, 0.48f, 0.36f, 0.55f));
  const float k = pmod(0.7f * tf + 0.37f * id, 1);
  pixel(ci, 6, 27 + std::floor(3 * k), rgb(0x7a8a62));
  // A rat peeks out for 2.2 s in every 19 s.
  const float c = pmod(tf + 1.7f * id, 19);
  if (c < 2.2f) {
    // Half a second out, a pause, half a second back: at c = 0.25 out is 0.5 and the rat stands at
    // 8 - 2 = 6, on its way to 4.
    const float out = std::clamp(std::min(c, 2.2f - c) / 0.5f, 0.0f, 1.0f);
    const float rx = 8 - std::floor(4 * out);
    rect(ci, rx, 26, 3, 2, rgb(0x6a6070));
    rect(ci, rx - 1, 27, 1, 1, rgb(0xc8a0a8));
    rect(ci, rx, 26, 1, 1, Art::K);
  }
}

// Scatters three stones on the floor line at 26, in plain stone colours: paint bakes the picture
// once and applies the lamp when it draws it. A given seed yields the same stones.
void RoomView::_draw_debris(DrawTarget& ci, const MatchLook& lk, uint64_t seed) {
  if (kind == RoomKind::rempart) return;
  const Shades4& st = lk.art.STONE[side];
  Rng g(seed);
  for (int i = 0; i < 3; ++i) {
    const float x = static_cast<float>(g.randi_range(5, 32));
    const bool big = g.randf() < 0.5;
    const float w = big ? 3.0f : 2.0f, h = big ? 2.0f : 1.0f;
    rect(ci, x, 26 - h, w, h, st[2]);
    rect(ci, x, 26 - h, w - 1, 1, st[1]);
    rect(ci, x + w, 25, 1, 1, st[1].with_alpha(0.7f));
  }
}

// Six joined strokes from the ceiling, each 3 to 5 px down, so a crack ends 18 to 30 px deep. x is
// held within 1 to 38, and the next stroke starts from the held point.
void RoomView::_draw_crack(DrawTarget& ci, uint64_t seed) {
  Rng g(seed);
  Vec2 p{static_cast<float>(g.randi_range(4, 34)), 0};
  for (int i = 0; i < 6; ++i) {
    const float dx = static_cast<float>(g.randi_range(-3, 3));
    const float dy = static_cast<float>(g.randi_range(3, 5));
    Vec2 q = p + Vec2(dx, dy);
    q.x = std::clamp(q.x, 1.0f, 38.0f);
    ci.draw_line(p + Vec2(0.5f, 0.5f), q + Vec2(0.5f, 0.5f), Art::K);
    p = q;
  }
}

}  // namespace vorlanes
