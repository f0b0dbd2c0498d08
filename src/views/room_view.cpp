// A room view's life: set-up from its room, the walkers, hits and stuck arrows, its place on
// the stage and its per-frame update.
#include "views/room_view.h"

#include <algorithm>
#include <cmath>

#include "views/match_look.h"

namespace vorlanes {

namespace {
float uniform(Rng& r, float a, float b) { return a + static_cast<float>(r.randf()) * (b - a); }
}  // namespace

Rng& RoomView::rng() {
  static Rng r;
  return r;
}

float RoomView::_wind(const MatchLook& lk) { return lk.mood == "orage" ? 1.8f : 1.0f; }

// kind has to be set before the person is looked up. Any s other than 1 means the left side, and
// the random start of t keeps the rooms from animating in step.
void RoomView::setup(const Room& r, int s) {
  room_id = r.id;
  kind = r.kind;
  side = s == 1 ? 1 : 0;
  person = std::string(CardDB::room_def(kind).person);
  t = uniform(rng(), 0, 10);
  scale = {side == 1 ? -1.0f : 1.0f, 1.0f};
  update_data(r);
}

void RoomView::update_data(const Room& r) {
  oil = r.oil;
  hp = r.hp;
  max_hp = r.max;
  people = r.people;
  cap = r.cap;
  _sync_walkers();
}

// Only the difference is added, or dropped from the end, so walkers already on the floor keep
// their place. people is clamped first: 9 gives 6 walkers, and a negative count gives 0 instead of
// a huge size_t.
void RoomView::_sync_walkers() {
  const size_t shown = static_cast<size_t>(std::clamp(people, 0, MAX_WALKERS));
  Rng& g = rng();
  while (walkers.size() < shown) {
    Walker w;
    w.x = uniform(g, X_MIN, X_MAX);
    w.dir = g.randf() < 0.5 ? -1.0f : 1.0f;
    w.skin = static_cast<int>(g.randi_range(0, 3));
    w.speed = uniform(g, 3, 6);
    w.wait = uniform(g, 0, 2);
    w.ph = uniform(g, 0, 10);
    walkers.push_back(w);
  }
  if (walkers.size() > shown) walkers.resize(shown);
}

void RoomView::hit(int hp_after) {
  hp = hp_after;
  flash = 1;
  shake = 1;
  king_jump = 0.35f;
  for (Walker& w : walkers) w.jump = 0.3f + uniform(rng(), 0, 0.1f);
}

void RoomView::stick_arrow(Vec2 p, Vec2 dir) {
  if (stuck.size() >= static_cast<size_t>(MAX_STUCK)) stuck.erase(stuck.begin());
  const float len = dir.length();
  // An arrow without a direction gets {1, 0}, as a zero length cannot be divided by.
  const Vec2 unit = len > 0 ? dir / len : Vec2{1, 0};
  stuck.push_back({p, unit, STUCK_LIFE});
}

Rect2 RoomView::world_rect() const {
  const float x = scale.x < 0 ? position.x - SIZE.x : position.x;
  return {x, position.y, SIZE.x, SIZE.y};
}

Vec2 RoomView::center() const {
  const Rect2 r = world_rect();
  return {r.x + r.w / 2, r.y + r.h / 2};
}

std::vector<Vec2> RoomView::extra_lights() const {
  std::vector<Vec2> out;
  // 1 hp of 3 gives 0.333 and lights the fire, 2 of 5 does not; the lower bound of 1 keeps a
  // max_hp of 0 out of the division.
  if (static_cast<float>(hp) / static_cast<float>(std::max(1, max_hp)) < 0.34f)
    out.push_back({20, 22});
  if (row > 0) {
    if (back_open && room_id % 2 == 0) out.push_back({-2, 9});
    if (front_open && room_id % 2 != 0) out.push_back({41, 9});
  }
  return out;
}

void RoomView::erase_bake(std::string_view key) {
  for (size_t i = 0; i < BAKE_KEYS.size(); ++i)
    if (BAKE_KEYS[i] == key) _bake[i].reset();
}

bool RoomView::has_bake(std::string_view key) const {
  for (size_t i = 0; i < BAKE_KEYS.size(); ++i)
    if (BAKE_KEYS[i] == key) return _bake[i] != nullptr;
  return false;
}

const TextureRef& RoomView::_baked(std::string_view key, const Painter& draw, Pt size) {
  // The loop stops at the last slot without comparing it, so key has to be one of BAKE_KEYS. The
  // painter runs only while the slot is empty, which is how erase_bake brings about a fresh
  // picture.
  size_t i = 0;
  while (i + 1 < BAKE_KEYS.size() && BAKE_KEYS[i] != key) ++i;
  if (!_bake[i]) {
    Image img(size.x, size.y);
    DrawTarget target(img);
    draw(target);
    _bake[i] = Texture::make(std::move(img));
  }
  return _bake[i];
}

void RoomView::process(double dt_d) {
  const float dt = static_cast<float>(dt_d);
  t += dt_d;
  z_index = highlight;
  Rng& g = rng();
  for (Walker& w : walkers) {
    if (w.jump > 0) w.jump = std::max(0.0f, w.jump - dt);
    if (cheer) continue;
    if (w.wait > 0) {
      w.wait -= dt;
      continue;
    }
    w.x += w.dir * w.speed * dt;
    // Clamping as well as turning matters: a walker left outside the span could turn again on the
    // next frame and stay stuck at the wall.
    if (w.x < X_MIN || w.x > X_MAX) {
      w.dir = -w.dir;
      w.x = std::clamp(w.x, X_MIN, X_MAX);
    }
    // Scaling by the frame time makes this about 0.35 pauses per second of walking at any usual
    // frame rate.
    if (g.randf() < 0.35 * dt_d) {
      w.wait = uniform(g, 0.6f, 2.2f);
      if (g.randf() < 0.5) w.dir = -w.dir;
    }
  }
  for (Stuck& s : stuck) s.life -= dt;
  std::erase_if(stuck, [](const Stuck& s) { return !(s.life > 0); });
  king_jump = std::max(0.0f, king_jump - dt);
  // From 1, flash fades in a third of a second, shake in a quarter and pulse in two thirds.
  flash = std::max(0.0f, flash - 3 * dt);
  shake = std::max(0.0f, shake - 4 * dt);
  pulse = std::max(0.0f, pulse - 1.5f * dt);
}

}  // namespace vorlanes
