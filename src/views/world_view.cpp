/*
 * Paints the moving sky over pictures held in static caches, and keeps the clock and the shown
 * gold for both layers. Entering the scene prepares the ground and the current mood at once, while
 * the sky layer spawns a task that spreads the other moods over later frames. process advances t
 * and writes treasury and lightning into the shared MatchLook; paint reads that look and leaves
 * the clock alone. The sky's motion is computed from t instead of being stored, so painting twice
 * at the same t gives the same picture.
 */
#include "views/world_view.h"

#include <algorithm>
#include <cmath>

#include "art/art.h"
#include "audio/sfx.h"
#include "platform/rng.h"
#include "platform/scene_tree.h"
#include "platform/task.h"
#include "views/layout.h"
#include "views/match_look.h"
#include "views/world_paint.h"

namespace vorlanes {

using namespace world_paint;

namespace {

// One mood per frame after start-up, then the fog; stops once the sky layer leaves the scene.
Task<void> prepare_all(Handle<WorldView> sky) {
  for (int mi = 0; mi < WorldView::MOOD_COUNT; ++mi) {
    co_await next_frame();
    // The view may have been freed or taken out of the tree while the task waited, so the handle
    // is tested again after each wait.
    if (!sky || !sky->inside_tree()) co_return;
    WorldView::_prepare(mi);
  }
  // _draw_fog builds the bands on demand, so they may exist by now.
  if (WorldView::_fog[0] || !sky || !sky->inside_tree()) co_return;
  co_await next_frame();
  if (sky && sky->inside_tree()) WorldView::_prepare_fog();
}

}  // namespace

void WorldView::on_enter() {
  _prepare_ground();
  const MatchLook* l = look_for(*this, look);
  // The first paint needs this mood, so it can't wait for the task. An unknown mood gives a
  // negative index and falls back to mood 0, as in paint_sky.
  _prepare(l ? std::max(0, mood_index(l->mood)) : 0);
  if (layer == 0 && !preparing_) {
    preparing_ = true;
    tree()->spawn(prepare_all(handle<WorldView>()));
  }
}

// ---- the frame step -------------------------------------------------------------------------

void WorldView::snap_goods() {
  // Skips the gradual count in process. Negative gold shows as 0.
  MatchLook* l = look_for(*this, look);
  for (int s = 0; s < 2; ++s) {
    _shown[s] = static_cast<float>(std::max(0, goods[s][0]));
    if (l) l->treasury[s] = _shown[s];
  }
}

void WorldView::process(double dt) {
  // Written as a negated test so that a NaN step also becomes 0 and can't spoil t for good.
  if (!(dt > 0)) dt = 0;
  const double before = fmod_pos(t, 7);
  t += dt;
  MatchLook* l = look_for(*this, look);
  for (int s = 0; s < 2; ++s) {
    const float target = static_cast<float>(std::max(0, goods[s][0]));
    const float gap = target - _shown[s];
    // Speed follows the gap, with a floor of 4 gold per second so the count does finish. A gap of
    // 30 with dt 0.1 moves 9; a gap of 1 moves 0.4. A gap no larger than the step lands exactly on
    // the target.
    const float step = static_cast<float>(dt) * std::max(4.0f, 3.0f * std::fabs(gap));
    _shown[s] = std::fabs(gap) <= step ? target : _shown[s] + (gap > 0 ? step : -step);
    // Both instances run this loop on their own goods, but only the ground layer may publish, or
    // the two would overwrite each other.
    if (layer == 1 && l) l->treasury[s] = _shown[s];
  }
  if (layer == 0 && l) {
    const bool storm = l->mood == "orage";
    const double c = fmod_pos(t, 7);
    // Two flashes open each 7-second cycle. paint_storm tests the same windows for its white
    // sheet, so change both together.
    l->lightning = storm && (c < 0.06 || (c > 0.11 && c < 0.15)) ? 0.35f : 0.0f;
    // Thunder sounds on the frame that crosses 0.4 s, for instance from 0.39 to 0.41, which is why
    // the phase before the step is kept.
    if (storm && before < 0.4 && c >= 0.4 && tree())
      if (Sfx* sfx = tree()->service<Sfx>()) sfx->play("thunder");
  }
}

void WorldView::paint(DrawTarget& ci) {
  const MatchLook* l = look_for(*this, look);
  if (!l) return;
  if (layer == 0)
    paint_sky(ci, *l);
  else
    paint_ground(ci, *l);
}

void WorldView::_draw_fog(DrawTarget& ci, int k, float y, float speed, const Color& mod) {
  if (k < 0 || k > 2) return;
  if (!_fog[k]) _prepare_fog();
  // Two copies side by side cover the 640-pixel width at any offset. With speed -5 at t = 10, -50
  // wraps to 590, so they start at -50 and 590.
  const double off = std::floor(fmod_pos(t * speed, 640));
  ci.draw_texture(_fog[k], {static_cast<float>(off - 640), y}, mod);
  ci.draw_texture(_fog[k], {static_cast<float>(off), y}, mod);
}

// ---- the sky layer --------------------------------------------------------------------------

void WorldView::paint_sky(DrawTarget& ci, const MatchLook& look) {
  int mi = mood_index(look.mood);
  if (mi < 0) mi = 0;
  _prepare(mi);
  const std::string_view m = MOODS[mi].id;
  const bool storm = m == "orage";
  ci.draw_texture(_skies[mi], {0, 0});

  const int clouds = storm ? 9 : 5;
  const double f = storm ? 2.5 : 1.0;
  for (int i = 0; i < clouds; ++i) {
    // x runs from -60 to 659. The widest cloud is 52 pixels, so the jump back happens out of
    // sight.
    const double x = std::floor(fmod_pos(157.0 * i + t * (2 + 0.6 * i) * f, 720) - 60);
    const int y = storm ? 14 + (23 * i) % 60 : 30 + (37 * i) % 90;
    ci.draw_texture(_clouds[mi][i % 3], {static_cast<float>(x), static_cast<float>(y)});
  }
  paint_village(ci, mi);
  paint_waterfall(ci, mi);
  if (storm) {
    paint_storm(ci);
    return;
  }
  if (m == "brume") {
    _draw_fog(ci, 0, 148, 3);
    _draw_fog(ci, 1, 176, -5);
  }
  paint_flyers(ci, mi);
}

void WorldView::paint_village(DrawTarget& ci, int mi) {
  if (!_village_at[mi]) return;
  const VillagePoints& v = *_village_at[mi];
  const std::string_view m = MOODS[mi].id;
  const Color S = Art::darken(MOODS[mi].ranges[2][0], 0.45f);
  if (m == "nuit" || m == "couchant" || m == "orage") {
    for (size_t i = 0; i < v.windows.size(); ++i) {
      // The step changes every 4 seconds and one step in nine is dark; 1.7 * i keeps the windows
      // from going out together.
      if (pmod(ifloor(0.25 * t + 1.7 * i), 9) == 0) continue;
      const float k = static_cast<float>(0.85 + 0.15 * std::sin(6 * t + 2.3 * i));
      px(ci, v.windows[i].x, v.windows[i].y, Color(0.96f * k, 0.78f * k, 0.38f * k));
    }
  }
  for (size_t i = 0; i < v.chimneys.size(); ++i)
    for (int k = 0; k < 3; ++k) {
      // Three puffs a third of a cycle apart; each rises 9 pixels and fades out over 2 seconds.
      const double p = fmod_pos(0.5 * t + k / 3.0 + 0.37 * i, 1);
      px(ci, v.chimneys[i].x + ifloor(1.5 * std::sin(t + 2 * k + i) + 3 * p),
         v.chimneys[i].y - ifloor(9 * p),
         Color(0.85f, 0.82f, 0.9f, static_cast<float>(0.45 * (1 - p))));
    }
  const Color cloth = Art::lighten(S, 0.15f);
  for (int k = 0; k < 4; ++k) {
    const double a = 0.9 * t + k * M_PI / 2, ux = std::cos(a), uy = std::sin(a);
    for (int r = 1; r <= 6; ++r) {
      // (uy, -ux) is perpendicular to the sail, so the cloth lies beside the arm on its outer
      // pixels.
      px(ci, ifloor(v.mill.x + r * ux), ifloor(v.mill.y + r * uy), S);
      if (r >= 3)
        px(ci, ifloor(v.mill.x + r * ux + 1.2 * uy), ifloor(v.mill.y + r * uy - 1.2 * ux), cloth);
    }
  }
  px(ci, ifloor(v.mill.x), ifloor(v.mill.y), Art::WOOD_D);
}

void WorldView::paint_waterfall(DrawTarget& ci, int mi) {
  const int top = _fall_top[mi] ? static_cast<int>(*_fall_top[mi]) : 192;
  const Color haze = MOODS[mi].ranges[2][1];
  const Color water = Art::mix(haze, rgb(0x6a9ae0), 0.3f),
              foam = Art::mix(haze, rgb(0xcfeaf4), 0.35f);
  const Color sheen = Art::mix(water, foam, 0.4f);
  struct Seg {
    int x, y, h;
  };
  std::array<Seg, FALL_STEPS.size()> segs{};
  int n = 0, x = static_cast<int>(FALL_X), y = top;
  const int bottom = static_cast<int>(FALL_BOTTOM);
  for (const auto& st : FALL_STEPS) {
    if (y >= bottom) break;
    // A step takes h + 1 rows, the extra one for its foam. From top 192 the ninth step starts at
    // 252 and is cut from 10 to 4 to end at 256.
    const int h = std::min(st[0], bottom - y), dx = st[1];
    rect(ci, x, y, y < top + 3 ? 1 : 2, h, water);
    rect(ci, x, y, 1, h, sheen);
    segs[n++] = {x, y, h};
    y += h;
    rect(ci, x - 1, y, 4, 1, foam);
    // The ledge spans the old and new columns in the row where the next segment starts, so the
    // water stays joined.
    if (dx != 0) rect(ci, std::min(x, x + dx), y + 1, std::abs(dx) + 2, 1, water);
    x += dx;
    y += 1;
  }
  rect(ci, 290, top, 3, 1, foam);
  for (int i = 0; i < n; ++i) {
    const double q = fmod_pos(1.6 * t + 0.37 * i, 1);
    px(ci, segs[i].x, ifloor(segs[i].y + q * std::max(segs[i].h - 1, 0)), foam);
  }
}

void WorldView::paint_storm(DrawTarget& ci) {
  const Color rain(0.65f, 0.7f, 0.85f, 0.35f);
  for (int i = 0; i < 70; ++i)
    rect(ci, ifloor(fmod_pos(97.0 * i + 140 * t, 680) - 20),
         ifloor(fmod_pos(61.0 * i + 260 * t, 225) - 10), 1, 3, rain);
  const double c = fmod_pos(t, 7);
  if (c >= 0.18) return;
  if (c < 0.06 || (c > 0.11 && c < 0.15))
    ci.draw_rect({0, 0, 640, HORIZON}, Color(0.85f, 0.88f, 1.0f, 0.35f));
  // Seeding with the cycle number redraws the same bolt for its 0.18 seconds: t = 14.0 and 14.1
  // both give 2. The order of the draws shapes the bolt too.
  Rng rng(static_cast<uint64_t>(static_cast<int64_t>(t / 7)));
  Vec2 p(static_cast<float>(rng.randi_range(60, 580)), 0);
  for (int s = 0; s < 9; ++s) {
    const float dx = static_cast<float>(rng.randi_range(-10, 10));
    const float dy = static_cast<float>(rng.randi_range(10, 18));
    const Vec2 q = p + Vec2(dx, dy);
    ci.draw_line(p + Vec2(0.5f, 0.5f), q + Vec2(0.5f, 0.5f), rgb(0xf2f4ff));
    p = q;
  }
}

void WorldView::paint_flyers(DrawTarget& ci, int mi) {
  const std::string_view m = MOODS[mi].id;
  const bool night = m == "nuit";
  if (m == "jour" || m == "aube" || m == "couchant") {
    const double g = fmod_pos(t + 8, 25);
    if (g < 11) {
      const double lx = 670 - 730 * g / 11, ly = 52 + nearest(2 * std::sin(0.8 * t));
      for (int j = 0; j < 7; ++j) {
        // r is the rank behind the leader: j = 0 leads, 1 and 2 share rank 1, and so on. Odd birds
        // go above, even ones below, forming a V.
        const int r = (j + 1) / 2;
        const int bx = ifloor(lx + 5 * r), by = ifloor(ly + (j % 2 == 0 ? 3 : -3) * r);
        px(ci, bx, by, Art::K);
        px(ci, bx - 1, by, Art::K);
        rect(ci, bx + 1, by + (pmod(ifloor(5 * t + 0.7 * j), 2) == 0 ? 0 : 1), 2, 1, Art::K);
      }
    }
  }
  if (night) {
    const double s = fmod_pos(t, 9);
    if (s < 0.6) {
      const double k = s / 0.6;
      // The seed holds for the whole 9-second cycle, so the start point stays put while the head
      // moves 60 across and 22 down.
      Rng rng(static_cast<uint64_t>(static_cast<int64_t>(t / 9) + 3));
      const double sx = static_cast<double>(rng.randi_range(80, 560));
      const double sy = static_cast<double>(rng.randi_range(10, 50));
      const double len = std::hypot(60.0, 22.0), ux = 60 / len, uy = 22 / len;
      const double hx = sx + 60 * k, hy = sy + 22 * k;
      for (int i = 0; i < 8; ++i)
        px(ci, ifloor(hx - 1.5 * i * ux), ifloor(hy - 1.5 * i * uy),
           Color(1.0f, 0.97f, 0.85f, static_cast<float>((1 - i / 8.0) * (1 - 0.6 * k))));
    }
    for (int i = 0; i < 12; ++i)
      if (pmod(ifloor(3 * t + 1.7 * i), 5) == 0)
        px(ci, (211 * i) % 640, 6 + (53 * i) % 90, rgb(0xfff6d8));
  }
  for (int i = 0; i < 3; ++i) {
    const double bx = fmod_pos(80 + 30.0 * i + 9 * t, 700) - 30;
    const int by = 92 + 6 * i + nearest(2 * std::sin(2 * t + i));
    if (!night) {
      const int x = ifloor(bx), row = by + (pmod(ifloor(6 * t + i), 2) == 0 ? 0 : 1);
      px(ci, x, by, Art::K);
      px(ci, x - 1, row, Art::K);
      px(ci, x + 1, row, Art::K);
    } else {
      const int jx = ifloor(bx + 3 * std::sin(7 * t + 2 * i)),
                jy = by - 30 + nearest(4 * std::sin(5 * t + i));
      rect(ci, jx, jy, 1, 2, Art::K);
      const bool even = pmod(ifloor(10 * t + i), 2) == 0;
      // The inner and outer wing pixels swap rows ten times a second, which makes the flap.
      const int a = even ? 0 : 1, b = even ? 1 : 0;
      for (int d : {-1, 1}) {
        px(ci, jx + d, jy + a, Art::K);
        px(ci, jx + 2 * d, jy + b, Art::K);
      }
    }
  }
}

}  // namespace vorlanes
