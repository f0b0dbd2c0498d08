// A room view's picture, layer by layer from the back: the room, its lamp light and moving
// details, rubble and arrows, the residents or the throne's treasure, oil, shields, damage,
// pips and hp bar, the wall decorations and the top, then the match's markers over it all.
#include <algorithm>
#include <cmath>

#include "views/match_look.h"
#include "views/room_paint_util.h"
#include "views/room_view.h"

namespace vorlanes {

using namespace room_paint;

// Gives the lamp's boost, the boost times the ambient light, and the inverse of that light. The
// last two multiply back to the boost: with light 0.5 and boost 1.6 they are 0.8 and 2. The light
// must have no zero channel here, as each is divided by. Without a boost the three are white and
// change nothing.
RoomView::Lamp RoomView::_lamp(const MatchLook& lk, bool lit) {
  const Color boost = lit ? lk.lamp_boost() : Color::white();
  if (boost.is_white()) return {boost, boost, boost};
  const Color a = lk.light();
  return {boost, boost * a, Color(1 / a.r, 1 / a.g, 1 / a.b, 1)};
}

// The order of the calls is the order of the layers, so moving one changes what covers what.
// Without a look nothing is painted, and the pictures made by _baked, _look and _sprites spare
// most frames from redrawing their details.
void RoomView::paint(DrawTarget& ci) {
  const MatchLook* found = look_for(*this, look);
  if (!found) return;
  const MatchLook& lk = *found;
  const std::string_view key = CardDB::room_key(kind);
  const bool rampart = kind == RoomKind::rempart;
  const Lamp lit = _lamp(lk, !rampart);
  const Color& lamp = lit.tint;
  const float ratio = static_cast<float>(hp) / static_cast<float>(std::max(1, max_hp));

  // 1. Hit jitter: up to 2 px while the shake is above one half, then up to 1 px.
  Vec2 off;
  if (shake > 0) {
    const float m = std::ceil(2 * shake);
    off = Vec2(static_cast<float>(rng().randi_range(-1, 1)),
               static_cast<float>(rng().randi_range(-1, 1))) *
          m;
    // Holds for everything below until _draw_preview sets its own matrix or the reset at the end.
    ci.set_transform(off);
  }

  // 2-4. The room, its interior lit again by the lamp, its moving details.
  const Art& art = lk.art;
  const TextureRef tex = art.room_tex(key, side);
  // The lit room is kept and made again when the source texture or one of the two tints changes,
  // since the tints are part of what the kept picture means.
  if (tex && (!_look.tex || _look.src != tex->id() || !(_look.bake == lit.bake) ||
              !(_look.undo == lit.undo))) {
    Image img;
    if (lamp.is_white()) {
      img = tex->image();
    } else {
      // The walls in the ambient tint that `undo` takes off again, the interior in the lamp's.
      img = Image(tex->image().width(), tex->image().height());
      DrawTarget bake(img);
      bake.draw_texture(tex, {0, 0}, lk.light());
      // Has to follow the full draw: it goes over the interior just painted in the ambient tint,
      // leaving that tint on the walls.
      bake.draw_texture_rect_region(tex, INSIDE, INSIDE, lit.bake);
    }
    _look = {tex->id(), lit.bake, lit.undo,
             Texture::make(side == 1 ? img.mirrored_x() : std::move(img))};
  }
  // Drawn mirrored into a mirrored view: the picture of the texture, copied row by row.
  ci.draw_texture_rect(_look.tex, side == 1 ? Rect2(40, 0, -40, 30) : Rect2(0, 0, 40, 30),
                       lit.undo);
  art.room_anim(ci, key, t);

  // 5. The ground-floor rampart's gate (valley side) or drain (outer side).
  if (rampart && row == 0) {
    if (col == 3)
      _draw_gate(ci, lk);
    else if (col == 0)
      _draw_drain(ci, lk);
  }

  // 6. Rubble below two thirds of the hp.
  if (hp * 3 < max_hp * 2)
    ci.draw_texture(
        _baked("debris",
               [this, &lk](DrawTarget& c) { _draw_debris(c, lk, uint64_t(room_id) * 13 + 7); }),
        {0, 0}, lamp);

  // 7. Stuck arrows: shaft and feathers behind the tip, which is in the wall.
  for (const Stuck& s : stuck) {
    // A life above 1 draws the arrow opaque; it fades over the last unit.
    const float a = std::clamp(s.life, 0.0f, 1.0f);
    for (int j = 1; j <= 5; ++j) {
      const Vec2 q = s.p - s.dir * static_cast<float>(j);
      pixel(ci, std::floor(q.x), std::floor(q.y),
            (j <= 3 ? Art::WOOD : rgb(0xf2f0e6)).with_alpha(a) * lamp);
    }
  }

  // 8. Residents.
  _draw_residents(ci, lk, lit);

  // 9-10. Oil cauldron and the wall shield.
  if (oil) _draw_oil(ci);
  if (shield > 0) _draw_shield(ci);

  // 11. Damage: a crack below two thirds; below a third a second one, a veil and fire.
  if (ratio < 0.67f)
    ci.draw_texture(
        _baked("crack1", [this](DrawTarget& c) { _draw_crack(c, uint64_t(room_id) * 31); }),
        {0, 0});
  // The veil goes over the room and both cracks, and the fire after it, so the flames keep their
  // full colour.
  if (ratio < 0.34f) {
    ci.draw_texture(
        _baked("crack2", [this](DrawTarget& c) { _draw_crack(c, uint64_t(room_id) * 57 + 3); }),
        {0, 0});
    rect(ci, 0, 0, 40, 30, Color(0.1f, 0.04f, 0.06f, 0.22f));
    _draw_fire(ci);
  }

  // 12-13. People pips and the hp bar.
  if (cap > 0 && kind != RoomKind::trone) _draw_pips(ci);
  if (hp < max_hp) _draw_hp_bar(ci);

  // 14-17. Walls, top, perched animal and flag.
  _draw_sides(ci, lk);
  // -21 on a roof, -1 otherwise; the perched animal and the flag stand by this height.
  const float top_y = _draw_top(ci, lk);
  if (perch) {
    // On merlons the animal stands at their upper edge, -5. It hops with the king: the sine lifts
    // it up to 3 px, the most at king_jump = 0.175, half of 0.35.
    const float py = (is_top && roof ? top_y : -5.0f) -
                     std::floor(3 * std::sin(float(M_PI) * king_jump / 0.35f));
    const std::string& style = art.ROOF_STYLE[side];
    // The dragon's perch stays empty while it is out. For the other lords an empty style falls
    // back to the falcon on side 0 and the crow on side 1.
    if (style == "roi") {
      if (!lk.dragon_out) _draw_perched_dragon(ci, lk, py);
    } else {
      _draw_mascot(ci, lk,
                   style.empty() ? (side == 0 ? "faucon" : "corbeau") : std::string_view(style),
                   {20, py});
    }
  }
  if (flag) _draw_flag(ci, lk, top_y);

  // 18-22. The match's markers.
  const Rect2 box{0, 0, 40, 30};
  if (dim) ci.draw_rect(box, Color(0.05f, 0.03f, 0.1f, 0.35f));
  // The throne's red frame stops at 0 hp, so it warns of a fall and does not mark one.
  if (kind == RoomKind::trone && hp > 0 && hp * 3 < max_hp)
    Art::frame(ci, box,
               Color(1.0f, 0.25f, 0.2f, 0.35f + 0.35f * std::fabs(std::sin(4 * float(t)))));
  if (pulse > 0) {
    ci.draw_rect(box, Color(1.0f, 0.9f, 0.4f, 0.22f * pulse));
    Art::frame(ci, box, Color(1.0f, 0.9f, 0.4f, pulse));
  }
  if (flash > 0) ci.draw_rect(box, Color(1, 1, 1, 0.65f * flash));
  if (highlight > 0) _draw_highlight(ci);

  // 23. The preview reads left to right on both sides and does not shake.
  if (!preview.empty()) _draw_preview(ci);
  // Clears the jitter or the preview's matrix, which would otherwise shift whatever is drawn next
  // on this target.
  ci.reset_transform();
}

// In the throne room the coins come first, so the king stands before them, and an empty throne
// ends there. Elsewhere each walker cheers, or walks, or stands; one that stands and is not
// hopping also sleeps or makes the room's gesture.
void RoomView::_draw_residents(DrawTarget& ci, const MatchLook& lk, const Lamp& lit) {
  const float tf = static_cast<float>(t);
  const Color& lamp = lit.tint;
  if (kind == RoomKind::trone) {
    _draw_treasury(ci, lk, lamp);
    if (people <= 0) return;
    float h = std::floor(3 * std::sin(float(M_PI) * king_jump / 0.35f));
    if (lk.talking == side && static_cast<int64_t>(7 * t) % 2 == 0)
      h += 1;  // the speaking king bobs
    const float idle = pmod(tf + 1.3f * static_cast<float>(room_id), 9);
    // The king sinks a pixel for the first 0.35 s of his 9 s cycle, but not during a hop or while
    // he bobs in speech.
    if (h == 0 && idle < 0.35f) h = -1;
    const float facing = idle > 5 && idle < 6.2f ? -1.0f : 1.0f;
    _person(ci, lk, {20, 23 - h}, 0, facing, false, 0, lit);
    if (hp * 3 < max_hp) {
      const float k = pmod(1.4f * tf, 1);
      rect(ci, 25, 12 + std::floor(4 * k), 1, 2, Color(0.66f, 0.91f, 0.96f, 1 - 0.5f * k) * lamp);
    }
    return;
  }
  const bool night = lk.mood == "nuit";
  for (size_t i = 0; i < walkers.size(); ++i) {
    const Walker& w = walkers[i];
    if (cheer) {
      const float hop = std::floor(4 * std::fabs(std::sin(5 * (tf + w.ph))));
      const Vec2 foot{std::floor(w.x), 26 - hop};
      // The remainder by 4 picks the same tone as `skin & 3` in _person, so the hands match the
      // body.
      const Color hand = Art::SKINS[static_cast<size_t>(w.skin) % 4][0] * lamp;
      for (float dx : {-4.0f, 3.0f}) {
        rect(ci, foot.x + dx, foot.y - 11, 1, 3, Art::K * lamp);
        rect(ci, foot.x + dx, foot.y - 12, 1, 1, hand);
      }
      _person(ci, lk, foot, 0, w.dir, false, w.skin, lit);
      continue;
    }
    const float hop =
        w.jump > 0 ? std::floor(3 * std::sin(float(M_PI) * std::clamp(w.jump / 0.4f, 0.0f, 1.0f)))
                   : 0;
    _person(ci, lk, {w.x, 26 - hop}, t + w.ph, w.dir, w.wait <= 0, w.skin, lit);
    if (w.wait > 0 && hop == 0) {
      const Vec2 foot{w.x, 26};
      // At night about a third of them sleep when they stand: in room 4 those are walkers 2, 5 and
      // so on.
      if (night && (room_id + static_cast<int>(i)) % 3 == 0) {
        _draw_zzz(ci, foot, t + w.ph, lamp);
      } else {
        _draw_gesture(ci, foot, w.dir, t + w.ph, lamp);
        // The bubble needs a second resident in the room, and shows for 1.4 s in every 9 s,
        // shifted by the walker's phase.
        if (walkers.size() > 1 && pmod(tf + 3 * w.ph, 9) < 1.4f) _draw_chat(ci, foot, w.dir, lamp);
      }
    }
  }
}

// Draws one resident from a small store of tinted sprites, made as they are first needed. The
// lamp's light is baked into the sprite and `undo` is applied at the draw, as for the room itself.
void RoomView::_person(DrawTarget& ci, const MatchLook& lk, Vec2 foot, double clock, float facing,
                       bool walking, int skin, const Lamp& lit) {
  const Shades3& ban = lk.art.BANNER[side];
  // Person, banner and tint are baked into the stored sprites, so a change in one of them empties
  // the store.
  if (_sprites.person != person || _sprites.ban != ban || !(_sprites.bake == lit.bake)) {
    _sprites = {person, ban, lit.bake, {}};
  }
  // Six steps a second. The remainder is taken before the cast to int, so a very large clock
  // cannot overflow it; a negative or non-finite clock also gives a valid frame.
  const int frame = walking && std::isfinite(clock)
                        ? static_cast<int>(std::fmod(std::floor(std::fabs(clock) * 6), 2.0))
                        : 0;
  const bool flip = facing < 0;
  const int s = skin & 3;
  // Sixteen slots: frame 1, facing left, skin 2 is 8 + 4 + 2 = 14.
  TextureRef& tex = _sprites.tex[static_cast<size_t>(frame * 8 + (flip ? 4 : 0) + s)];
  if (!tex) {
    const TextureRef plain = lk.art.person_tex(person, side, frame, flip, s);
    Image img(Art::PERSON_W, Art::PERSON_H);
    DrawTarget tinted(img);
    tinted.draw_texture(plain, {0, 0}, lit.bake);
    tex = Texture::make(std::move(img));
  }
  const float fx = std::floor(foot.x), fy = std::floor(foot.y);
  // The second step lifts the body a pixel; the shadow stays on the floor.
  const float bob = walking && frame == 1 ? 1.0f : 0.0f;
  ci.draw_rect({fx - 3, fy - 1, 6, 1}, Art::K.with_alpha(0.35f));
  ci.draw_texture(tex, {fx - 4, fy - 12 - bob}, lit.undo);
}

void RoomView::_draw_treasury(DrawTarget& ci, const MatchLook& lk, const Color& lamp) {
  float coins = lk.treasury[static_cast<size_t>(side) & 1];
  // Written this way round so that NaN becomes 0 as well, before the cast to int below.
  if (!(coins > 0)) coins = 0;
  const int n = static_cast<int>(std::min(std::ceil(coins), float(MAX_COINS)));
  for (int i = 0; i < n; ++i) {
    float x, y;
    if (i < 4 * COIN_STACK) {
      // Twelve coins fill a pair of stacks, laid on the two in turn and six high. Coin 17 goes to
      // stack 2 + 1 = 3, on layer 2, at y = 20.
      x = COIN_STACKS[static_cast<size_t>(2 * (i / 12) + i % 2)];
      y = 24.0f - 2.0f * static_cast<float>((i % 12) / 2);
    } else {
      const Pt h = COIN_HEAP[static_cast<size_t>(i - 4 * COIN_STACK)];
      x = static_cast<float>(h.x);
      y = 24.0f - 2.0f * static_cast<float>(h.y);
    }
    // With 5.25 coins, coin 5 has part 0.25: it hangs floor(7.5) = 7 px above its place at alpha
    // 0.5. Coins 0 to 4 have part 1 and lie still.
    const float part =
        std::clamp(coins - static_cast<float>(i), 0.0f, 1.0f);  // a coin still arriving drops in
    y -= std::floor(10 * (1 - part));
    const float a = std::clamp(2 * part, 0.0f, 1.0f);
    rect(ci, x, y, 4, 1, Art::GOLD.with_alpha(a) * lamp);
    rect(ci, x, y + 1, 4, 1, C_COIN_D.with_alpha(a) * lamp);
  }
  if (n > 0 && static_cast<int64_t>(2 * t + side) % 5 == 0) {
    // The glint sits on the highest coin of the first pair: with 5 coins top is 4, so stack 0 at y
    // = 20.
    const int top = std::min(n, 12) - 1;
    pixel(ci, COIN_STACKS[static_cast<size_t>(top % 2)] + 1,
          24.0f - 2.0f * static_cast<float>(top / 2), rgb(0xfff6d8) * lamp);
  }
}

void RoomView::_draw_oil(DrawTarget& ci) {
  const float tf = static_cast<float>(t);
  rect(ci, 30, 2, 10, 1, Art::WOOD_D);
  rect(ci, 31, 3, 7, 5, Art::K);
  rect(ci, 32, 4, 5, 3, rgb(0x4a4458));
  rect(ci, 32, 3, 5, 1, even(6 * t) ? rgb(0xe8873a) : Art::GOLD);
  rect(ci, 38, 5, 2, 1, Art::K);
  rect(ci, 39, 6, 1, 1, rgb(0xe8873a));
  rect(ci, 32, 8, 5, 1, even(4 * t) ? rgb(0xc8323c) : rgb(0xe8873a));
  // Two wisps half a cycle apart climb 6 px from the cauldron's rim, past the room's upper edge,
  // and fade as they go.
  for (int i = 0; i < 2; ++i) {
    const float k = pmod(0.8f * tf + 0.5f * static_cast<float>(i), 1);
    pixel(
        ci,
        std::floor(32.0f + 2.0f * static_cast<float>(i) + std::sin(3 * tf + static_cast<float>(i))),
        std::floor(3 - 6 * k), Color(0.85f, 0.83f, 0.9f, 0.6f * (1 - k)));
  }
}

void RoomView::_draw_shield(DrawTarget& ci) {
  const float tf = static_cast<float>(t);
  const Color c(0.55f, 0.85f, 1.0f, 0.55f + 0.2f * std::sin(3 * tf + static_cast<float>(room_id)));
  rect(ci, 0, 0, 40, 1, c);
  rect(ci, 0, 29, 40, 1, c);
  // The side strips leave out the first and last rows, which the top and bottom strips cover; the
  // colour is translucent and would show twice as dense at the corners.
  rect(ci, 0, 1, 1, 28, c);
  rect(ci, 39, 1, 1, 28, c);
  // The glint runs round the outline at 30 px/s; held on the outline at its corners.
  const float k = pmod(30 * tf + 17 * static_cast<float>(room_id), 140);
  Vec2 g = k < 40    ? Vec2(k, 0)
           : k < 70  ? Vec2(39, k - 40)
           : k < 110 ? Vec2(110 - k, 29)
                     : Vec2(0, 140 - k);
  g = {std::clamp(std::floor(g.x), 0.0f, 39.0f), std::clamp(std::floor(g.y), 0.0f, 29.0f)};
  pixel(ci, g.x, g.y, Color(0.9f, 0.95f, 1.0f, 0.8f));
}

void RoomView::_draw_pips(DrawTarget& ci) {
  const Cls cls = CardDB::room_class(kind);
  const Color on = cls == Cls::None ? Art::GOLD : rgb(CardDB::class_def(cls).color);
  const int n = std::min(cap, 12);
  // Up to 6 pips stay in one row; more are split over two with the larger half on top, so 7 gives
  // 4 and 3.
  const int per_row = n <= 6 ? n : (n + 1) / 2;
  for (int i = 0; i < n; ++i) {
    const float x = 3.0f + 3.0f * static_cast<float>(i % per_row),
                y = 3.0f + 3.0f * static_cast<float>(i / per_row);
    rect(ci, x, y, 2, 2, Art::K);
    if (i < people) rect(ci, x, y, 2, 2, on);
  }
}

void RoomView::_draw_hp_bar(DrawTarget& ci) {
  const float ratio = static_cast<float>(hp) / static_cast<float>(std::max(1, max_hp));
  Art::frame(ci, {23, 3, 14, 3}, Art::K);
  const Color fill = ratio > 0.6f ? rgb(0x5cb85c) : ratio > 0.3f ? rgb(0xf5d061) : rgb(0xc8323c);
  // A bar of 12 px at full hp. At least 1 px is kept: 1 hp of 100 would otherwise floor to 0.
  rect(ci, 24, 4, std::max(1.0f, std::floor(12 * ratio)), 1, fill);
}

// Decorates the open walls. Ivy grows on the ground floor; above it the sum of room and wall
// decides. Room 3 gets a banner at the back (3) and a torch in front (4), while room 5 has a bare
// back wall (5).
void RoomView::_draw_sides(DrawTarget& ci, const MatchLook& lk) {
  for (int s = 0; s < 2; ++s) {
    if (!(s == 0 ? back_open : front_open)) continue;
    const float wx = s == 0 ? 0.0f : 40.0f;
    const bool front = s == 1;
    if (row == 0) {
      // The two walls need different keys, because each has its own baked picture.
      const std::string_view key = front ? "ivy1" : "ivy0";
      ci.draw_texture(
          _baked(key, [this, front](DrawTarget& c) { _draw_ivy(c, 8, front); }, {16, 30}),
          {wx - 8, 0});
    } else if ((room_id + s) % 2 == 0) {
      _draw_sconce(ci, wx, front);
    } else if ((room_id + s) % 3 == 0) {
      _draw_wall_banner(ci, lk, wx, front);
    }
  }
}

// Draws the roof or the merlons of a top room and returns the height the flag and animal are
// placed by. Finial, flag and animal all use the middle of the room, so a finial is drawn when
// neither of the others is there.
float RoomView::_draw_top(DrawTarget& ci, const MatchLook& lk) {
  if (!is_top) return -1;
  const Art& art = lk.art;
  const std::string& style = art.ROOF_STYLE[side];
  if (roof) {
    ci.draw_texture(art.roof_tex(side), {-float(Art::ROOF_OVER), -float(Art::ROOF_H)});
    if (style == "alchimiste")
      _draw_chimney_smoke(ci,
                          {float(Art::ROOF_W / 2 + 7 - Art::ROOF_OVER), float(-Art::ROOF_H + 3)});
    if (!flag && !perch) _draw_finial(ci, lk, -21);
    return -21;
  }
  const Shades4& st = art.STONE[side];
  if (!perch && !flag && room_id % 2 == 0) {
    // The guard walks to and fro behind the merlons at 4 px/s.
    const float ph = pmod(4 * static_cast<float>(t) + 7 * static_cast<float>(room_id), 56);
    const float sx = 6 + std::fabs(ph - 28);
    const float facing = ph < 28 ? -1.0f : 1.0f;
    const float fx = std::round(sx);
    art.draw_person(ci, "garde", {fx, -1}, t, facing, true, side, 1, room_id % 4, lk.light());
    if (lk.mood == "nuit" || lk.mood == "orage") {
      const float tx = fx + 3 * facing;
      const int flick = static_cast<int>(static_cast<int64_t>(8 * t) % 2);
      rect(ci, tx - 2, -12, 5, 4,
           Color(1.0f, 0.7f, 0.3f, 0.15f + 0.05f * static_cast<float>(flick)));
      rect(ci, tx, -10, 1, 2, even(8 * t) ? rgb(0xe8873a) : Art::GOLD);
    }
  }
  // Drawn after the guard, so the merlons hide his lower part as he passes behind them.
  for (float x : {0.0f, 16.0f, 32.0f}) {
    rect(ci, x, -5, 8, 5, st[3]);
    rect(ci, x + 1, -4, 6, 4, st[1]);
    rect(ci, x + 1, -4, 6, 1, st[0]);
  }
  rect(ci, 0, -1, 40, 1, st[3]);
  for (float x = 4; x <= 36; x += 8) rect(ci, x - 1, 0, 2, 1, st[3]);
  if (!flag && !perch &&
      (style == "moine" || style == "mage" || style == "soldat" || style == "roi"))
    _draw_finial(ci, lk, -5);
  return -1;
}

void RoomView::_draw_flag(DrawTarget& ci, const MatchLook& lk, float top_y) {
  const bool on_roof = is_top && roof;
  const float fy = on_roof ? top_y + 3 : -1;
  const float pole = row >= MAX_ROWS - 1 && !on_roof ? 3 : 14;  // the top row's flag stays low
  // The pole ends 3 px above fy: at top_y on a roof, at -4 on merlons, just below their upper
  // edge.
  const float top = fy - pole - 3;
  const float tf = static_cast<float>(t), wind = _wind(lk);
  const Shades3& ban = lk.art.BANNER[side];
  rect(ci, 20, top, 1, pole, Art::WOOD_D);
  rect(ci, 20, top - 1, 1, 1, Art::GOLD);
  for (int i = 0; i < 8; ++i) {
    const float x = 21.0f + static_cast<float>(i);
    // The two columns by the pole hang still; the 0.9 between the rest sends the wave outwards.
    const float w =
        i > 1 && std::sin(5 * tf * wind - 0.9f * static_cast<float>(i)) > 0.3f ? 1.0f : 0.0f;
    rect(ci, x, top - 1 + w, 1, 8, Art::K);
    rect(ci, x, top + w, 1, 6, ban[1]);
    rect(ci, x, top + 5 + w, 1, 1, ban[2]);
    if (i == 3) rect(ci, x, top + 2 + w, 1, 2, Art::GOLD);
  }
  // The dark end column moves as a ninth one would: 7.2 is 0.9 * 8.
  const float e = std::sin(5 * tf * wind - 7.2f) > 0.3f ? 1.0f : 0.0f;
  rect(ci, 29, top - 1 + e, 1, 8, Art::K);
}

// Level 2 and above gives a bright double frame and a bouncing arrow, then returns; a lower level
// gives a pulsing frame with corner brackets.
void RoomView::_draw_highlight(DrawTarget& ci) {
  const float tf = static_cast<float>(t);
  const Rect2 box{0, 0, 40, 30};
  if (highlight >= 2) {
    ci.draw_rect(box, Color(1, 1, 0.7f, 0.18f));
    Art::frame(ci, {1, 1, 38, 28}, rgb(0xfff6d8));
    Art::frame(ci, box, Art::GOLD);
    const float by = -9.0f - (is_top ? 6.0f : 0.0f) - 3 * std::fabs(std::sin(6 * tf));
    // The arrowhead narrows by a pixel on either side per row: 7, 5, 3, 1.
    for (int k = 0; k < 4; ++k) {
      const float fk = static_cast<float>(k);
      rect(ci, 17 + fk, by + fk, 7 - 2 * fk, 1, k == 0 ? Art::K : Art::GOLD);
    }
    rect(ci, 19, by - 3, 3, 3, Art::GOLD);
    return;
  }
  ci.draw_rect(box, Color(1.0f, 0.85f, 0.35f, 0.12f + 0.1f * std::fabs(std::sin(4 * tf))));
  Art::frame(ci, box, Art::GOLD.with_alpha(0.85f));
  const float g = 1 + std::floor(2 * std::fabs(std::sin(4 * tf)));
  for (const Vec2 c : {Vec2(0, 0), Vec2(40, 0), Vec2(0, 30), Vec2(40, 30)}) {
    const float dx = c.x == 0 ? 1.0f : -1.0f, dy = c.y == 0 ? 1.0f : -1.0f;
    // The brackets move outwards by 0 to 2 px. For the corner (40, 0) at g = 3 the point is (42,
    // -2), and its arm runs back from 42 to 37, hence the -5 below.
    const Vec2 o{c.x - dx * (g - 1), c.y - dy * (g - 1)};
    rect(ci, dx < 0 ? o.x - 5 : o.x, dy < 0 ? o.y - 1 : o.y, 5, 1, Art::GOLD);
    rect(ci, dx < 0 ? o.x - 1 : o.x, dy < 0 ? o.y - 5 : o.y, 1, 5, Art::GOLD);
  }
}

void RoomView::_draw_preview(DrawTarget& ci) {
  // Replaces the jitter. In a mirrored view x becomes 40 - x, which cancels the mirroring about
  // the room's middle.
  ci.set_transform_matrix(scale.x < 0 ? Transform2D{-1, 0, 0, 1, 40, 0} : Transform2D{});
  const bool minus = preview[0] == '-';
  bool lethal = false;
  // The length limits leave 1 to 8 characters after the minus, so once they are known to be digits
  // std::stol can neither throw nor overflow. "-12" against 10 hp is lethal and flashes white.
  if (minus && preview.size() > 1 && preview.size() < 10) {
    const std::string_view rest = std::string_view(preview).substr(1);
    if (std::all_of(rest.begin(), rest.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
      lethal = std::stol(std::string(rest)) >= hp;
  }
  Color c = minus ? rgb(0xff6a5a) : rgb(0x8ae07a);
  if (lethal && even(6 * t)) c = Color::white();
  // The large size is kept while the text is at most 44 px wide, 2 px over the room on either
  // side.
  const int fs = Art::text_width(preview, 22) <= 44 ? 22 : 11;
  // The backdrop covers the whole text, however wide.
  const float tw = Art::text_width(preview, fs);
  const float th = fs == 22 ? 13.0f : 8.0f;
  ci.draw_rect({std::round(20 - tw / 2) - 2, 15 - th / 2 - 1, std::round(tw) + 4, th + 2},
               Color(0.08f, 0.05f, 0.1f, 0.72f));
  Art::text_centered(ci, {20, 15}, preview, fs, c);
}

}  // namespace vorlanes
