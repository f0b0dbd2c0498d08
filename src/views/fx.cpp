/*
 * Keeps the battlefield's short-lived effects, steps them and paints them. Each kind of effect has
 * its own list of plain records: the firing methods append to it, `process` ages the records and
 * drops those that are over, and `paint` draws what is left without changing it. Shots and marches
 * also carry a Completion that callers can await; it is completed in the step that brings them to
 * their goal, and the record goes one step later. Flags and crows have no end of their own and
 * stay until `clear`. The clock `t` drives the looping animations, and the particles left by shots
 * and rubble are made inside `process`.
 */
#include "views/fx.h"

#include <algorithm>
#include <cmath>

#include "art/art.h"
#include "views/layout.h"
#include "views/match_look.h"
#include "views/world_paint.h"

namespace vorlanes {

using namespace world_paint;

namespace {

constexpr float PI = 3.14159265358979f;

// Rounds towards minus infinity, so positions left of or above the origin keep to the same pixel
// grid: -0.5 becomes -1, where a plain cast would give 0.
Vec2 floored(Vec2 p) { return {std::floor(p.x), std::floor(p.y)}; }
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float ground(float x) { return Layout::terrain_y(x); }

// Drops the records for which `done` holds, keeping the others in order.
template <class V, class F>
void drop_if(V& v, F done) {
  v.erase(std::remove_if(v.begin(), v.end(), done), v.end());
}

// Draws a rectangle offset by whole pixels from p. The casts truncate towards zero, so callers
// hand in a point that is already floored.
void at(DrawTarget& ci, Vec2 p, int dx, int dy, int w, int h, const Color& c) {
  rect(ci, static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy, w, h, c);
}
// Floors the point itself, so it takes the fractional points along a shot's trail as they are.
void dot(DrawTarget& ci, Vec2 p, const Color& c) { px(ci, ifloor(p.x), ifloor(p.y), c); }

}  // namespace

// The position in this table is the enum value, since `shot_kind` casts the index. The order must
// follow the declaration of ShotKind, and a new kind goes in at the same place in both.
const std::array<std::string_view, 13> Fx::SHOT_KINDS = {
    "arrow",      "boulder", "fire",  "heal",     "rocket",   "coin",  "carreau",
    "cannonball", "falcon",  "carte", "saboteur", "prisoner", "potion"};

// A name that is not in the table gives Unknown: such a shot still flies and completes on time,
// but `paint_shot` draws nothing for it.
Fx::ShotKind Fx::shot_kind(std::string_view name) {
  for (size_t i = 0; i < SHOT_KINDS.size(); ++i)
    if (SHOT_KINDS[i] == name) return static_cast<ShotKind>(i);
  return ShotKind::Unknown;
}

Fx::~Fx() { release_waiters(); }

void Fx::on_exit() { release_waiters(); }

// Every awaited shot and march counts as landed: their callers resume at the next drain.
void Fx::release_waiters() {
  // The records stay in their lists, so `on_exit` followed by the destructor completes the same
  // ones again; `complete` has to bear repeated calls.
  for (Shot& s : shots) {
    s.t = 1;
    s.landed->complete();
  }
  for (March& m : marches) {
    m.t = 1;
    m.arrived->complete();
  }
}

// ---- firing -----------------------------------------------------------------------------------

Fx::Landing Fx::shot(std::string_view kind, Vec2 from, Vec2 to, float dur, float h) {
  // The record and the returned Landing are built on the same Completion: completing it through
  // the record is what the awaiting caller sees.
  auto c = std::make_shared<Completion>();
  shots.push_back({shot_kind(kind), from, to, 0, dur, h, c});
  return Landing(c);
}

// Only the x of the target counts, as the height comes from the terrain when painting. The head
// starts 3 px behind the castle's front and stops 14 px short of the target: marching right to x =
// 400, it halts at 386. With n = 0 nobody walks, which leaves the ram alone if there is one.
Fx::Landing Fx::march(int side, int n, Vec2 to, bool ram, std::string_view sprite) {
  const float d = Layout::dir(side);
  auto c = std::make_shared<Completion>();
  marches.push_back({side, std::clamp(n, 0, 6), Layout::front_x(side) - 3 * d, to.x - 14 * d, 0,
                     sprite == "chevalier" ? 1.2f : 1.7f, ram, std::string(sprite), c});
  return Landing(c);
}

void Fx::add_walkers(int side, int n, std::string_view sprite, bool out) {
  n = std::clamp(n, 1, 5);
  // Each walker needs one second and sets out a quarter second after the one before, so three take
  // 1.5 s. `paint` multiplies by the same 1 + 0.25 * (n - 1) to get back to seconds; the two
  // formulas must change together.
  arrivals.push_back({side, n, std::string(sprite), 0, 1 + 0.25f * (n - 1), out});
}
void Fx::arrive(int side, int n, std::string_view sprite) { add_walkers(side, n, sprite, false); }
void Fx::leave(int side, int n, std::string_view sprite) { add_walkers(side, n, sprite, true); }

void Fx::spark(Vec2 pos, const Color& col, int n, float speed, float life, float grav, float size) {
  for (int i = 0; i < n; ++i) {
    const float a = randf(0, 2 * PI), v = speed * randf(0.3f, 1.0f);
    const float l = life * randf(0.6f, 1.0f);
    const int sz = std::max(1, static_cast<int>(std::lround(size * randf(0.7f, 1.4f))));
    // The particle lives for l, but its fade is measured against the full `life`: `paint` starts
    // fading it at half of that. With life 0.5 a particle lasts 0.3 to 0.5 s and fades over its
    // last 0.25 s.
    parts.push_back({pos, Vec2(std::cos(a), std::sin(a)) * v, l, life, col, grav, 1.5f, sz});
  }
}

void Fx::debris(Vec2 pos, const Color& col, int n, float power) {
  for (int i = 0; i < n; ++i) {
    const Vec2 p = pos + Vec2(randf(-4, 4), randf(-3, 3));
    // y grows downwards, so angles from PI to 2 PI throw the pieces up or sideways, and the
    // gravity of 210 brings them back down.
    const float a = randf(PI, 2 * PI), v = randf(24, 80) * power;
    // A positive k moves the colour towards white, a negative one away from it, so the pieces
    // differ slightly in shade.
    const float l = randf(0.6f, 1.2f), k = randf(-0.2f, 0.15f);
    const Color c(col.r + (1 - col.r) * k, col.g + (1 - col.g) * k, col.b + (1 - col.b) * k, col.a);
    const int sz = randi(1, 2 + static_cast<int>(power));
    parts.push_back({p, Vec2(std::cos(a), std::sin(a)) * v, l, 1.2f, c, 210, 0.3f, sz});
  }
}

void Fx::dust(Vec2 pos, int n, const Color& col) {
  for (int i = 0; i < n; ++i) {
    const Vec2 p = pos + Vec2(randf(-12, 12), 0);
    const float a = randf(PI, 2 * PI);
    // The direction is squashed to 24 across and 10 up, which spreads the dust low over the
    // ground; the negative gravity then lifts it slowly.
    parts.push_back({p, Vec2(24 * std::cos(a), 10 * std::sin(a)), randf(0.5f, 1.0f), 1.0f, col, -4,
                     2, randi(1, 3)});
  }
}

void Fx::smoke(Vec2 pos, int n) {
  const Color c(0.2f, 0.18f, 0.22f, 0.75f);
  for (int i = 0; i < n; ++i) {
    const Vec2 p = pos + Vec2(randf(-10, 10), randf(-4, 4));
    const Vec2 v(randf(-6, 6), randf(-18, -8));
    parts.push_back({p, v, randf(0.9f, 1.6f), 1.6f, c, -6, 0.8f, randi(2, 4)});
  }
}

void Fx::crosses(Vec2 pos, int n) {
  for (int i = 0; i < n; ++i) {
    const Vec2 p = pos + Vec2(randf(-12, 12), randf(-4, 6));
    const Vec2 v(randf(-4, 4), randf(-22, -14));
    // The last value sets `plus`, which makes `paint` draw a small cross and ignore the size.
    parts.push_back({p, v, randf(0.7f, 1.1f), 1.1f, rgb(0x8ae07a), 0, 0.5f, 1, true});
  }
}

void Fx::ring(Vec2 pos, const Color& col, float r1, float life, float r0) {
  // `paint` divides by the lifetime, so a ring without a positive one is not added; written this
  // way the test also turns away NaN.
  if (!(life > 0)) return;
  rings.push_back({floored(pos), r0, r1, life, life, col});
}

void Fx::boom(Vec2 pos) { booms.push_back({floored(pos), 0}); }

void Fx::impact(Vec2 pos, int size) { flashes.push_back({floored(pos), 0.12f, size}); }

void Fx::bolt(Vec2 a, Vec2 b) {
  const Vec2 d = b - a;
  const float len = d.length();
  if (!(len > 1e-4f)) return;  // no direction: nothing to draw
  const Vec2 nrm(-d.y / len, d.x / len);
  Bolt bo;
  bo.pts[0] = floored(a);
  // The six inner points sit at sevenths of the line and are pushed up to 5 px to either side of
  // it. The two ends stay put, so the bolt starts and strikes exactly where asked.
  for (int i = 1; i <= 6; ++i)
    bo.pts[i] = floored(a + d * (i / 7.0f) + nrm * static_cast<float>(randi(-5, 5)));
  bo.pts[7] = floored(b);
  // `paint` divides the remaining life by this same 0.35 to fade the bolt; change both together.
  bo.life = 0.35f;
  bolts.push_back(bo);
  spark(b, rgb(0xa8e8f4), 10, 50, 0.5f, 0);
}

void Fx::float_text(Vec2 pos, std::string_view s, const Color& col, int size) {
  // The line height follows the size asked for; the text is drawn at the nearest whole scale.
  const float L = 10.0f * static_cast<float>(size) / 11.0f;
  // This overwrites the size asked for, so L has to be worked out before it.
  size = PixelFont::CELL_H *
         std::max(1, static_cast<int>(std::lround(size / float(PixelFont::CELL_H))));
  // Lifts the text line by line while a text less than 0.4 s old (over 0.9 of its 1.3 s left) is
  // in the way. Texts of size 11 shown together at y = 100 land at 100, 90, 80, 70 and 60. After
  // four moves the place is taken as it is, so a sixth overlaps the fifth at 60.
  for (int moves = 0; moves < 4; ++moves) {
    const bool crowded = std::any_of(texts.begin(), texts.end(), [&](const Text& o) {
      return o.life > 0.9f && std::fabs(o.pos.x - pos.x) <= 24 && std::fabs(o.pos.y - pos.y) < L;
    });
    if (!crowded) break;
    pos.y -= L;
  }
  texts.push_back({pos, std::string(s), col, 1.3f, size});
}

void Fx::fall(std::string_view kind, int side, Vec2 pos) {
  // Against the side's marching direction: the figure is thrown backwards and spins the same way.
  // It starts upwards at 120 px/s and, with the 260 px/s² added in `process`, turns to fall after
  // about 0.46 s.
  const float e = -Layout::dir(side);
  fallers.push_back({std::string(kind), side, pos, Vec2(e * randf(30, 50), -120), 0, 9 * e, 2.5f});
}

void Fx::ruins(Vec2 pos, const Color& col) { rubble.push_back({floored(pos), 6, col}); }

void Fx::plant_flag(Vec2 pos, int side) { flags.push_back({floored(pos), side, 0}); }

void Fx::circle_crows(Vec2 pos) { crows.push_back(pos); }

// There is one dragon at a time: a second call replaces the one in flight. It starts 30 px behind
// its castle's front.
void Fx::dragon(int side) {
  side = side == 1 ? 1 : 0;
  drag = Dragon{side, Layout::front_x(side) - 30 * Layout::dir(side), 70};
}

Vec2 Fx::dragon_pos() const {
  if (!drag) return {0, 0};
  // The height depends on x alone, so the path is the same at any frame rate; it sways between 64
  // and 76.
  return {drag->x, 70 + 6 * std::sin(0.05f * drag->x)};
}

void Fx::clear() {
  // Lowered here because `process` would do it only at its next step, leaving the perch empty
  // until then.
  if (MatchLook* lk = look_for(*this, look)) lk->dragon_out = false;
  // Must come before the lists are emptied: the Completions are reached through the records, and a
  // caller still waiting on a dropped one would not be resumed.
  release_waiters();
  parts.clear(), texts.clear(), shots.clear(), bolts.clear(), marches.clear(), fallers.clear();
  rubble.clear(), rings.clear(), flashes.clear(), booms.clear(), arrivals.clear(), flags.clear();
  crows.clear();
  drag.reset();
  quake_t = 0;
}

Vec2 Fx::flight_point(const Shot& s, float k) {
  // A straight line lifted by a parabola that is zero at both ends and exactly h at the middle.
  // With h = 40 the shot is 30 px above the line at k = 0.25 and 40 px at k = 0.5.
  return s.from + (s.to - s.from) * k - Vec2(0, 4 * s.h * k * (1 - k));
}

size_t Fx::count() const {
  return parts.size() + texts.size() + shots.size() + bolts.size() + marches.size() +
         fallers.size() + rubble.size() + rings.size() + flashes.size() + booms.size() +
         arrivals.size() + flags.size() + crows.size() + (drag ? 1 : 0);
}

// ---- the frame step ---------------------------------------------------------------------------

void Fx::process(double step) {
  // Negative steps and NaN count as zero. A zero step still runs everything below, so a shot with
  // no duration lands even then.
  if (!(step > 0)) step = 0;
  const float dt = static_cast<float>(step);
  t += step;

  for (Faller& f : fallers) {
    f.life -= dt;
    f.vel.y += 260 * dt;
    f.pos += f.vel * dt;
    f.rot += f.spin * dt;
  }
  drop_if(fallers, [](const Faller& f) { return f.life <= 0; });

  for (size_t i = 0; i < rubble.size(); ++i) {
    rubble[i].life -= dt;
    // The chance grows with the step, which gives about three puffs a second whatever the frame
    // rate: 0.05 per step at 60 steps a second. These puffs join `parts` before the particle loop
    // and are moved in this same step.
    if (rng.randf() < 3 * dt)
      spark(rubble[i].pos + Vec2(randf(-6, 6), -2), Color(0.55f, 0.5f, 0.5f, 0.6f), 1, 6, 1.4f, -14,
            2);
  }
  drop_if(rubble, [](const Rubble& r) { return r.life <= 0; });

  // Air drag slows a particle but never turns it around, however long the step.
  for (Particle& p : parts) {
    p.life -= dt;
    p.vel.y += p.grav * dt;
    p.vel = p.vel * std::max(0.0f, 1 - p.drag * dt);
    p.pos += p.vel * dt;
  }
  drop_if(parts, [](const Particle& p) { return p.life <= 0; });

  for (Text& x : texts) {
    x.life -= dt;
    x.pos.y -= 10 * dt;
  }
  drop_if(texts, [](const Text& x) { return x.life <= 0; });

  // A shot that landed last frame goes now; its caller has been told.
  drop_if(shots, [](const Shot& s) { return s.landed->done(); });
  for (size_t i = 0; i < shots.size(); ++i) {
    Shot& s = shots[i];
    // Progress runs from 0 to 1 and is capped, so a long step cannot carry the shot past its
    // target. A duration of 0 or less lands at once.
    s.t = s.dur > 0 ? std::min(1.0f, s.t + dt / s.dur) : 1.0f;
    const Vec2 P = flight_point(s, s.t);
    const ShotKind kind = s.kind;
    if (kind == ShotKind::Fire) {
      static constexpr uint32_t FIRE[3] = {0xe8873a, 0xf5d061, 0xc8323c};
      spark(P, rgb(FIRE[randi(0, 2)]), 1, 16, 0.35f, -16);
    } else if (kind == ShotKind::Rocket) {
      spark(P, rng.randf() < 0.5 ? Art::GOLD : rgb(0xfff6d8), 1, 6, 0.35f, 20);
    } else if (kind == ShotKind::Heal) {
      if (rng.randf() < 0.5) spark(P, rgb(0x8ae07a), 1, 6, 0.4f, -8);
    } else if (kind == ShotKind::Boulder) {
      if (rng.randf() < 0.3) spark(P, rgb(0x6b6d80), 1, 3, 0.5f, 0);
    }
    // Completed, but kept in the list until the next step, so a paint in between still shows the
    // shot at its target.
    if (shots[i].t >= 1) shots[i].landed->complete();
  }

  for (Bolt& b : bolts) b.life -= dt;
  drop_if(bolts, [](const Bolt& b) { return b.life <= 0; });
  for (Ring& r : rings) r.life -= dt;
  drop_if(rings, [](const Ring& r) { return r.life <= 0; });
  for (Flash& f : flashes) f.life -= dt;
  drop_if(flashes, [](const Flash& f) { return f.life <= 0; });
  for (Boom& b : booms) b.t += dt;
  drop_if(booms, [](const Boom& b) { return b.t >= BOOM_DUR; });

  drop_if(marches, [](const March& m) { return m.arrived->done(); });
  for (March& m : marches) {
    m.t = m.dur > 0 ? std::min(1.0f, m.t + dt / m.dur) : 1.0f;
    if (m.t >= 1) m.arrived->complete();
  }
  for (Flag& f : flags) f.t += dt;
  // The duration is at least 1, because `add_walkers` lets n go no lower than 1; the division
  // needs that.
  for (Arrival& a : arrivals) a.t += dt / a.dur;
  drop_if(arrivals, [](const Arrival& a) { return a.t >= 1; });

  quake_t = std::max(0.0f, quake_t - dt);

  // Side 1's dragon is out for as long as it flies at the start of the step: the frame in which
  // it leaves still keeps the perch empty.
  if (MatchLook* lk = look_for(*this, look)) lk->dragon_out = drag && drag->side == 1;
  if (drag) {
    drag->x += 170 * dt * Layout::dir(drag->side);
    // Only the bound ahead of the dragon is tested, so where it starts cannot end its flight.
    if ((drag->side == 0 && drag->x > 680) || (drag->side == 1 && drag->x < -40)) drag.reset();
  }
}

// ---- painting ---------------------------------------------------------------------------------

void Fx::paint(DrawTarget& ci) {
  // Without a look nothing is drawn, though `process` goes on ageing and completing. Below, the
  // order of the loops is the stacking order: particles and texts come last and cover the rest.
  const MatchLook* lk = look_for(*this, look);
  if (!lk) return;
  const Art& art = lk->art;
  for (const Rubble& r : rubble) {
    const float a = clamp01(r.life / 1.5f);
    for (int k = 0; k < 5; ++k) {
      const Color c = Art::darken(r.col, 0.1f * k);
      at(ci, r.pos, -8 + 3 * k, -1 - k % 3, 6 - k, 2 + k % 2, c.with_alpha(c.a * a));
    }
    at(ci, r.pos, -9, 1, 18, 1, Art::K.with_alpha(a));
  }

  for (const Faller& f : fallers) {
    ci.set_transform(f.pos, f.rot);
    ci.draw_texture(art.person_tex(f.kind, f.side, 0, f.side == 1), {-4, -6});
    // The transform would otherwise shift and turn everything drawn after the faller.
    ci.reset_transform();
  }

  for (const March& m : marches) paint_march(ci, art, m);

  for (const Vec2 c : crows)
    for (int i = 0; i < 3; ++i) {
      // The crows start a third of a circle apart, but each has its own speed (0.9, 1.05 and 1.2),
      // so the spacing keeps changing.
      const double ang = t * (0.9 + 0.15 * i) + 2 * M_PI * i / 3;
      const Vec2 p = floored(c + Vec2(static_cast<float>(std::cos(ang) * (26 + 6 * i)),
                                      static_cast<float>(std::sin(ang) * 7 - 4 * i)));
      const int w = pmod(ifloor(t * 7 + 2 * i), 2) == 0 ? -1 : 1;
      at(ci, p, 0, 0, 2, 1, Art::K);
      at(ci, p, -2, w, 2, 1, Art::K);
      at(ci, p, 2, w, 2, 1, Art::K);
    }

  for (const Flag& f : flags) {
    const Shades3& B = art.BANNER[f.side == 1 ? 1 : 0];
    // The pole grows to 30 px in 0.25 s, and only then does the cloth unroll to 14 px over another
    // 0.3 s: at 0.4 s it is about half out.
    const float h = 30 * std::min(1.0f, f.t / 0.25f);
    const Vec2 b = f.pos;
    rect(ci, b.x - 1, b.y - h, 3.0f, h, Art::K);
    rect(ci, b.x, b.y - h, 1.0f, h, Art::WOOD);
    rect(ci, b.x - 1, b.y - h - 2, 3.0f, 2.0f, Art::GOLD);
    if (f.t <= 0.25f) continue;
    const float w = 14 * std::min(1.0f, (f.t - 0.25f) / 0.3f);
    auto wave = [this](int x) {
      return static_cast<float>(nearest(1.2 * std::sin(6 * t - 0.6 * x)));
    };
    for (int x = 0; x < static_cast<int>(w); ++x) {
      const float y = b.y - h + 1 + wave(x);
      rect(ci, b.x + 1 + x, y, 1.0f, 8.0f, x % 6 == 5 ? B[2] : B[1]);
      rect(ci, b.x + 1 + x, y, 1.0f, 1.0f, B[0]);
    }
    // The emblem waits until the cloth is fully out and takes its height from the wave, so that it
    // ripples along.
    if (w >= 14) rect(ci, b.x + 7, b.y - h + 4 + wave(7), 2.0f, 2.0f, Art::GOLD);
  }

  for (const Arrival& a : arrivals) {
    const float d = Layout::dir(a.side);
    const float x0 = a.side == 0 ? -4.0f : 644.0f;
    const float x1 = a.side == 0 ? Layout::castle_rect(0).x
                                 : Layout::castle_rect(1).x + Layout::castle_rect(1).w;
    for (int i = 0; i < a.n; ++i) {
      // The walker's own progress, in seconds since it set out. For three walkers at a.t = 0.5,
      // 0.75 s have passed and they stand at 0.75, 0.5 and 0.25 of the way; at 0 or below a walker
      // has yet to start, at 1 it has arrived, and neither is drawn.
      const float kk = clamp01(a.t * (1 + 0.25f * (a.n - 1)) - 0.25f * i);
      if (kk <= 0 || kk >= 1) continue;
      const float x = a.leave ? x1 + (x0 - x1) * kk : x0 + (x1 - x0) * kk;
      // Walkers stand on the terrain, which lies lower than the base line outside the castles.
      art.draw_person(ci, a.sprite, {x, ground(x) + 1}, t * 1.3 + 0.7 * i, a.leave ? -d : d, true,
                      a.side, 1, i % 4);
    }
  }

  for (const Shot& s : shots) paint_shot(ci, s);

  if (drag) {
    const Vec2 p = floored(dragon_pos());
    ci.draw_texture(art.dragon_tex(pmod(ifloor(t * 8), 2), drag->side == 1), p - Vec2(22, 14));
  }

  for (const Bolt& b : bolts) {
    const float a = clamp01(b.life / 0.35f);
    const Vec2 h(0.5f, 0.5f);
    // The wide blue line is drawn in full before the white core, otherwise each blue segment would
    // cover the end of the core before it.
    for (size_t i = 0; i + 1 < b.pts.size(); ++i)
      ci.draw_line(b.pts[i] + h, b.pts[i + 1] + h, Color(0.41f, 0.82f, 0.9f, a), 3);
    for (size_t i = 0; i + 1 < b.pts.size(); ++i)
      ci.draw_line(b.pts[i] + h, b.pts[i + 1] + h, Color(1, 1, 1, a), 1);
  }

  for (const Ring& r : rings) {
    const float k = 1 - r.life / r.max;
    // Fast at first, then slowing: halfway through its life the ring has covered three quarters of
    // the way from r0 to r1.
    const float rad = r.r0 + (r.r1 - r.r0) * (1 - (1 - k) * (1 - k));
    const Color c = r.col.with_alpha(r.col.a * (1 - k));
    const int steps = std::max(12, static_cast<int>(5 * rad));
    int lx = 0, ly = 0;
    for (int i = 0; i < steps; ++i) {
      const float a = 2 * PI * i / steps;
      const int x = static_cast<int>(r.pos.x + std::cos(a) * rad),
                y = static_cast<int>(r.pos.y + 0.8f * std::sin(a) * rad);
      // Neighbouring steps often fall on one pixel; drawing it twice would make a translucent ring
      // blotchy. The first step has no predecessor to compare with.
      if (i > 0 && x == lx && y == ly) continue;
      px(ci, x, y, c);
      lx = x, ly = y;
    }
  }

  for (const Boom& b : booms) {
    const int frame = std::min(BOOM_FRAMES - 1, static_cast<int>(b.t / BOOM_DUR * BOOM_FRAMES));
    ci.draw_texture(art.boom_tex(frame), b.pos - Vec2(14, 14));
  }

  for (const Flash& f : flashes) {
    at(ci, f.pos, -f.size, 0, 2 * f.size + 1, 1, Color::white());
    at(ci, f.pos, 0, -f.size, 1, 2 * f.size + 1, Color::white());
    at(ci, f.pos, -1, -1, 3, 3, rgb(0xfff6d8));
  }

  for (const Particle& p : parts) {
    const float a = clamp01(2 * p.life / p.max);
    const Color c = p.col.with_alpha(p.col.a * a);
    const Vec2 q = floored(p.pos);
    if (p.plus) {
      at(ci, q, -1, 0, 3, 1, c);
      at(ci, q, 0, -1, 1, 3, c);
    } else {
      at(ci, q, 0, 0, p.size, p.size, c);
    }
  }

  for (const Text& x : texts) {
    const float a = clamp01(x.life / 0.4f);
    // Big texts pop: for the first 0.14 s of their 1.3 s they are drawn 11 larger, so 22 shows as
    // 33.
    const int size = x.size >= 22 && x.life > 1.16f ? x.size + 11 : x.size;
    Art::text_centered(ci, x.pos, x.text, size, x.col.with_alpha(x.col.a * a));
  }
}

void Fx::paint_shot(DrawTarget& ci, const Shot& s) {
  const Vec2 cur = flight_point(s, s.t);
  // The heading is taken from a point slightly earlier on the arc, so arrows tilt up while rising
  // and down while falling. At progress 0 both points coincide, and u falls back to pointing
  // right.
  const Vec2 prev = flight_point(s, std::max(0.0f, s.t - 0.05f));
  const Vec2 d = cur - prev;
  const float len = d.length();
  const Vec2 u = len > 0.01f ? d / len : Vec2(1, 0);
  const Vec2 p = floored(cur);
  auto trail = [&](int j) { return p - u * static_cast<float>(j); };
  const bool aimless = s.from == s.to;  // an arrow or a bolt with nowhere to point
  switch (s.kind) {
    case ShotKind::Arrow:
      if (aimless) return;
      // Drawn from the tail forwards, so where two steps floor to the same pixel the one nearer
      // the head wins.
      for (int j = 5; j >= 0; --j) dot(ci, trail(j), j >= 4 ? rgb(0xf2f0e6) : Art::WOOD);
      dot(ci, p + u, rgb(0xa7a9be));
      break;
    case ShotKind::Boulder: {
      at(ci, p, -2, -3, 4, 6, Art::K);
      at(ci, p, -3, -2, 6, 4, Art::K);
      at(ci, p, -2, -2, 4, 4, rgb(0x6b6d80));
      at(ci, p, -1, -2, 2, 1, rgb(0x8a8ca0));
      at(ci, p, -2, -1, 1, 2, rgb(0x8a8ca0));
      at(ci, p, 1, 1, 1, 1, rgb(0x4a4458));
      // The four centre pixels in circular order: the glint moves on 12 times a second, three
      // turns in all, and makes the stone seem to roll.
      static constexpr int G[4][2] = {{-1, -1}, {0, -1}, {0, 0}, {-1, 0}};
      const int g = pmod(ifloor(t * 12), 4);
      at(ci, p, G[g][0], G[g][1], 1, 1, rgb(0xa7a9be));
      break;
    }
    case ShotKind::Fire: {
      const int f = pmod(ifloor(t * 20), 2) == 0 ? 1 : 0;
      at(ci, p, -5, -4, 10, 8, Color(1, 0.55f, 0.2f, 0.18f));
      at(ci, p, -4, -3 - f, 8, 6 + f, rgb(0xc8323c));
      at(ci, p, -3, -4, 6, 8, rgb(0xc8323c));
      at(ci, p, -3, -2, 6, 4, rgb(0xe8873a));
      at(ci, p, -2, -3, 4, 6, rgb(0xe8873a));
      at(ci, p, -1, -1, 3, 2, Art::GOLD);
      at(ci, p, 0, 0, 1, 1, rgb(0xfff6d8));
      break;
    }
    case ShotKind::Heal:
      at(ci, p, -1, 0, 3, 1, rgb(0x8ae07a));
      at(ci, p, 0, -1, 1, 3, rgb(0x8ae07a));
      at(ci, p, 0, 0, 1, 1, Color::white());
      break;
    case ShotKind::Rocket:
      at(ci, p, 0, -1, 1, 3, rgb(0xfff6d8));
      at(ci, p, 0, 2, 1, 1, Art::GOLD);
      break;
    case ShotKind::Coin:
      at(ci, p, -2, -2, 4, 4, Art::K);
      at(ci, p, -1, -1, 2, 2, Art::GOLD);
      break;
    case ShotKind::Carreau:
      if (aimless) return;
      for (int j = 9; j >= 0; --j) dot(ci, trail(j), j >= 8 ? rgb(0xc8a878) : rgb(0x4a2e1a));
      at(ci, floored(p + u), 0, 0, 2, 2, rgb(0xc8cadc));
      dot(ci, p + u * 2, Color::white());
      break;
    case ShotKind::Cannonball:
      for (int j = 1; j <= 4; ++j)
        at(ci, floored(p - u * (3.0f * j)), 0, 0, 2, 2,
           Color(0.75f, 0.73f, 0.8f, 0.45f - 0.09f * j));
      at(ci, p, -1, -2, 3, 5, Art::K);
      at(ci, p, -2, -1, 5, 3, Art::K);
      at(ci, p, -1, -1, 3, 3, rgb(0x2e2c38));
      at(ci, p, -1, -1, 1, 1, rgb(0x8a8ca0));
      break;
    case ShotKind::Falcon: {
      const bool up = pmod(ifloor(t * 14), 2) == 0;
      const Vec2 side(-u.y, u.x);
      at(ci, p, -1, -1, 3, 2, rgb(0x6a4a2a));
      dot(ci, p + u * 2, rgb(0xe8dcc0));
      dot(ci, p + u * 3, Art::GOLD);
      for (float sg : {-1.0f, 1.0f}) {
        // The wings spread across the line of flight, but the beat is added straight up or down on
        // the screen, whichever way the bird flies.
        const Vec2 w = side * (sg * (up ? 3.0f : 2.0f)) + Vec2(0, up ? -2.0f : 1.0f);
        dot(ci, p + w / 2, rgb(0x8a6a4a));
        dot(ci, p + w, rgb(0x8a6a4a));
      }
      at(ci, floored(p - u * 2), 0, 0, 2, 1, rgb(0x4a2e1a));
      break;
    }
    case ShotKind::Carte: {
      // Switching between 5 and 3 px wide makes the card seem to spin; the offsets below derive
      // from w and keep it centred.
      const int w = pmod(ifloor(t * 10), 2) == 0 ? 5 : 3;
      at(ci, p, -(w / 2 + 1), -4, w + 2, 9, Art::K);
      at(ci, p, -(w / 2), -3, w, 7, Art::GOLD);
      at(ci, p, -(w / 2 - 1), -2, std::max(1, w - 2), 5, rgb(0xa8283a));
      break;
    }
    case ShotKind::Saboteur: {
      const int st = pmod(ifloor(t * 12), 2);
      at(ci, p, -1, -5, 3, 7, Art::K);
      at(ci, p, 0, -4, 1, 5, rgb(0x3a3448));
      at(ci, p, -1, -6, 3, 2, rgb(0x2a2438));
      at(ci, p, -1 + 2 * st, 2, 1, 2, Art::K);
      at(ci, p, 2, -2, 1, 1, st == 0 ? rgb(0xe8873a) : rgb(0xf5d061));
      break;
    }
    case ShotKind::Prisoner:
      at(ci, p, -1, -3, 3, 6, Art::K);
      at(ci, p, 0, -2, 1, 4, rgb(0x6a6070));
      at(ci, p, -1, -5, 2, 2, rgb(0xc89a7a));
      at(ci, p, 2, 0, 1, 1, pmod(ifloor(t * 10), 2) == 0 ? rgb(0xc8cadc) : rgb(0x8a8ca0));
      break;
    case ShotKind::Potion:
      at(ci, p, -2, -1, 4, 4, Art::K);
      at(ci, p, -1, 0, 2, 2, rgb(0x8ac05a));
      at(ci, p, -1, -2, 2, 1, Art::WOOD);
      break;
    case ShotKind::Unknown:
      break;
  }
}

void Fx::paint_march(DrawTarget& ci, const Art& art, const March& m) {
  const float k = m.t, d = Layout::dir(m.side);
  const float head = m.x0 + (m.x1 - m.x0) * k;
  if (m.ram) {
    const float rx = head + 6 * d;
    const float top = std::floor(ground(rx)) - Art::RAM_SIZE.y + 1;
    // The texture is placed by its left edge, so marching left its width is taken off to keep the
    // ram's front at rx.
    const float left = d > 0 ? std::floor(rx) : std::floor(rx) - Art::RAM_SIZE.x;
    ci.draw_texture(art.ram_tex(d < 0), {left, top});
  }
  const bool riders = m.sprite == "chevalier";
  const float g = riders ? 14.0f : 9.0f;
  for (int i = 0; i < m.n; ++i) {
    const float x = head - i * g * d;
    // Multiplying by d lets one test serve both directions. Marching right from x0 = 100 with the
    // head at 112 and gaps of 9, the men are at 112, 103 and 94, and the third is not drawn yet.
    if ((x - m.x0) * d < 0) continue;  // still behind the castle's front
    const double c = t * 1.3 + 0.7 * i;
    if (riders)
      paint_rider(ci, art, x, d, c, i, m.side);
    else
      art.draw_person(ci, m.sprite, {x, ground(x) + 1}, c, d, true, m.side, 1, i % 4);
  }
}

void Fx::paint_rider(DrawTarget& ci, const Art& art, float x, float d, double c, int i, int side) {
  static constexpr uint32_t COATS[4] = {0x8a5a32, 0x5a3a22, 0xc8c0b0, 0x3a2a22};
  const Color coat = rgb(COATS[i % 4]);
  const int g = ifloor(ground(x)) + 1, f = pmod(ifloor(10 * c), 2), b = ifloor(x) - 5;
  const Color leg = Art::darken(coat, 0.3f);
  for (int o : {1, 3, 6, 8}) {
    // The left and right pairs of legs take turns being a pixel short, in time with f, which also
    // lifts body, head and rider by a pixel: together they give the gallop.
    const bool short_leg = (o % 2 == 1 && f == 1) || (o % 2 == 0 && f == 0);
    rect(ci, b + o, g - 3, 1, short_leg ? 2 : 3, leg);
  }
  rect(ci, b, g - 7 - f, 10, 4, coat);
  rect(ci, b, g - 7 - f, 10, 1, Art::lighten(coat, 0.15f));
  // The body covers b to b + 9; the head goes at the end it rides towards and the tail at the
  // other.
  const int hx = d > 0 ? b + 9 : b - 2;
  rect(ci, hx, g - 10 - f, 3, 4, coat);
  px(ci, d > 0 ? hx + 2 : hx, g - 9 - f, Art::K);
  rect(ci, d > 0 ? b - 1 : b + 10, g - 7 - f, 1, 3, Art::darken(coat, 0.4f));
  rect(ci, b + 2, g - 5 - f, 6, 2, art.BANNER[side == 1 ? 1 : 0][1]);
  // The rider's height includes f, so he stays in the saddle as the horse bobs.
  art.draw_person(ci, "chevalier", {x, static_cast<float>(g - 5 - f)}, 0, d, false, side, 1, i % 4);
}

}  // namespace vorlanes
