// Every point of damage passes here: protections in a fixed order, never below 1.
#include <algorithm>

#include "rules/game_state.h"

namespace vorlanes {

namespace {

// Tells whether the guards of the struck column help. Effects that fall to the default, such as
// assault, sape or quake, ignore them.
bool shielded(HitFx fx) {
  switch (fx) {
    case HitFx::arrow:
    case HitFx::boulder:
    case HitFx::splash:
    case HitFx::fire:
    case HitFx::rain:
    case HitFx::dragon:
    case HitFx::bolt:
    case HitFx::potion:
    case HitFx::drip:
      return true;
    default:
      return false;
  }
}

bool charge(HitFx fx) { return fx == HitFx::assault || fx == HitFx::ram; }

bool unshieldable(HitFx fx) {
  return fx == HitFx::surrender || fx == HitFx::dagger || fx == HitFx::demolish;
}

}  // namespace

// Each garde room holds back GUARD_BLOCK plus its alliance bonus for each person in it: 3 people
// with a bonus of 1 give (2 + 1) * 3 = 9. A column outside the castle gives 0.
int GameState::shield(int side, int col) const {
  if (col < 0 || col >= COLS) return 0;
  int total = 0;
  const Column& c = castles[side].cols[col];
  for (size_t row = 0; row < c.size(); ++row)
    if (c[row].kind == RoomKind::garde)
      total +=
          (GUARD_BLOCK + _alliance_bonus_at(side, RoomKind::garde, col, static_cast<int>(row))) *
          c[row].people;
  return total;
}

// Counts the protect rooms sharing the throne's column, staffed or not. The count is returned only
// after the whole column is read, as walls may stand above or below the throne.
int GameState::throne_guard(int side) const {
  for (const Column& col : castles[side].cols) {
    bool has_throne = false;
    int walls = 0;
    for (const Room& r : col) {
      if (r.kind == RoomKind::trone)
        has_throne = true;
      else if (CardDB::kind(r.kind) == Kind::protect)
        ++walls;
    }
    if (has_throne) return walls;
  }
  return 0;
}

// Counts people in donjons anywhere in the castle, whatever the column.
int GameState::keep_guard(int side) const {
  int total = 0;
  for (const Column& col : castles[side].cols)
    for (const Room& r : col)
      if (r.kind == RoomKind::donjon) total += r.people;
  return total;
}

int GameState::drawbridge(int side) const {
  int total = 0;
  const auto& cols = castles[side].cols;
  for (int c = 0; c < COLS; ++c)
    for (size_t r = 0; r < cols[c].size(); ++r)
      if (cols[c][r].kind == RoomKind::pontlevis)
        total += DRAWBRIDGE + _alliance_bonus_at(side, RoomKind::pontlevis, c, static_cast<int>(r));
  return total;
}

HitResult GameState::_hit(int side, int src, HitFx fx, int tside, int target, int dmg,
                          Events& out) {
  Pos p = locate(tside, target);
  if (p.col < 0) {
    _emit(out, GameEvent{});  // {"t": "none"}
    return {};
  }
  Castle& defender = castles[tside];
  Room& r = defender.cols[p.col][p.row];
  bool is_throne = r.kind == RoomKind::trone;
  int blocked = 0;
  uint8_t names = 0;
  // Each protection holds back at most what is left minus 1.
  auto hold = [&](int amount, uint8_t name) {
    // With 5 damage, a shield of 3 leaves 2; a keep of 4 can then hold only 1, leaving 1 and a
    // blocked total of 4.
    int b = std::min(amount, dmg - 1);
    if (b <= 0) return;
    dmg -= b;
    blocked += b;
    names |= name;
  };
  // The order does not alter the final damage but decides who is named: once 1 is left, later
  // protections hold nothing and set no bit.
  if (shielded(fx)) hold(shield(tside, p.col), PROT_GUARDS);
  if (is_throne && fx != HitFx::surrender && fx != HitFx::dagger && dmg > 1)
    hold(throne_guard(tside), PROT_THRONE_WALLS);
  // Unlike the walls above, the keep also works against a dagger.
  if (is_throne && fx != HitFx::surrender && dmg > 1) hold(keep_guard(tside), PROT_KEEP);
  if (charge(fx) && dmg > 1) hold(drawbridge(tside), PROT_DRAWBRIDGE);
  if (defender.wall != ABSENT && defender.wall > 0 && !unshieldable(fx) && dmg > 1)
    hold(defender.wall, PROT_SHIELDS);

  r.hp -= dmg;
  // Damage a side does to its own castle is credited to its opponent.
  int credit = side != tside ? side : 1 - tside;
  // hp may now be negative, and the excess is taken back out: a room with 3 hp hit for 5 ends at
  // -2 and counts for 3.
  castles[credit].stats.dmg += dmg + std::min(0, r.hp);

  // The event is filled before the erase below, which shifts the rooms above down one row and
  // leaves `r` no longer naming the struck room.
  GameEvent e;
  e.t = EventKind::hit;
  e.side = static_cast<int8_t>(side);
  e.src = src;
  e.fx = fx;
  e.tside = tside;
  e.target = target;
  e.col = p.col;
  e.row = p.row;
  e.dmg = dmg;
  e.hp_after = std::max(0, r.hp);
  e.kind = r.kind;
  e.blocked = blocked;
  e.blocked_by = names;

  HitResult result{true, false};
  if (r.hp <= 0) {
    defender.cols[p.col].erase(static_cast<size_t>(p.row));
    e.destroyed = true;
    result.destroyed = true;
    castles[credit].stats.destroyed += 1;
    if (is_throne) {
      // The first winner stands; later hits of the same play cannot replace it.
      if (winner < 0) winner = 1 - tside;
    } else if (winner < 0 && !no_escalation && rooms_left(tside) <= FLEE_AT) {
      // The throne is looked up again after the erase, since its row may have changed. A king who
      // flees loses the match with the throne still standing but emptied of people.
      if (Room* t = throne(tside)) {
        winner = 1 - tside;
        fled = tside;
        e.flee = true;
        t->people = 0;
      }
    }
  }
  if (_trace && tside == 1 - _trace->side && !result.destroyed)
    _trace->hits_standing.push_back(target);
  _emit(out, e);
  return result;
}

// `before` is the side's stats.dmg read ahead of the action, so the difference is what this source
// caused. A shared table is cloned before the write, or other copies of the state would see their
// totals change.
void GameState::_note_dmg(int side, bool by_room, uint8_t id, int before) {
  int d = castles[side].stats.dmg - before;
  if (d <= 0 || !record_events) return;
  auto& by = castles[side].stats.by;
  if (!by)
    by = std::make_shared<DamageBy>();
  else if (by.use_count() > 1)
    by = std::make_shared<DamageBy>(*by);
  by->add(by_room, id, d);
}

}  // namespace vorlanes
