// A side's turn start: counters, marks, income, the hand, falcons and the lord's power.
#include <algorithm>

#include "rules/game_state.h"

namespace vorlanes {

// Credits what still fits under GOLD_CAP and reports that, not the amount asked for: 3 below the
// cap, an amount of 5 adds 3 and the event says 3. At the cap the event is left out unless
// report_zero asks for it.
void GameState::_gain_gold(int side, int src, int amount, Events& out, bool report_zero) {
  Castle& c = castles[side];
  int g = std::min(GOLD_CAP, c.gold + amount) - c.gold;
  c.gold += g;
  if (g > 0 || report_zero) {
    GameEvent e;
    e.t = EventKind::gold;
    e.side = static_cast<int8_t>(side);
    e.src = src;
    e.amount = g;
    _emit(out, e);
  }
}

// Does not stop at r.max, so the caller limits the amount first, as the prayer power does.
void GameState::_heal(int side, Room& r, int src, int amount, HealFx fx, Events& out) {
  r.hp += amount;
  GameEvent e;
  e.t = EventKind::heal;
  e.side = static_cast<int8_t>(side);
  e.src = src;
  e.target = r.id;
  e.amount = amount;
  e.hp_after = r.hp;
  e.hfx = fx;
  _emit(out, e);
}

// Applies delta unchecked; the caller keeps the result between 0 and r.cap. When a trace follows
// this side, the room becomes its last own room.
void GameState::_people(int side, Room& r, int delta, PeopleFx fx, Events& out, int32_t src,
                        int32_t src_side, int32_t jailer, int32_t oil_room) {
  r.people = static_cast<int8_t>(r.people + delta);
  if (_trace && side == _trace->side) _trace->last_own_room = r.id;
  GameEvent e;
  e.t = EventKind::people;
  e.side = static_cast<int8_t>(side);
  e.room = r.id;
  e.delta = delta;
  e.cls = CardDB::room_class(r.kind);
  e.pfx = fx;
  e.src = src;
  e.src_side = src_side;
  e.jailer = jailer;
  e.oil_room = oil_room;
  _emit(out, e);
}

Events GameState::start_turn(int side) {
  Events out;
  Castle& c = castles[side];
  turn_side = side;
  turn_count += 1;
  // Both sides' cries end here, not just that of the side whose turn starts.
  castles[0].cry = ABSENT;
  castles[1].cry = ABSENT;
  c.again = false;
  if (c.wall != ABSENT) {
    // A wall with no count is treated as having 1 left and falls now. One with 2 left survives
    // this start and falls at the next.
    c.wall_left = (c.wall_left == ABSENT ? 1 : c.wall_left) - 1;
    if (c.wall_left <= 0) {
      c.wall = ABSENT;
      c.wall_left = ABSENT;
    }
  }
  c.riposted = false;
  int gain = no_escalation ? 0 : std::min(GOLD_CAP, c.gold + BASE_INCOME) - c.gold;
  c.gold += gain;
  // The redraw comes first because it deals a fresh hand without counting falcons; draw_to then
  // adds cards only if the hand is still short.
  if (c.redraw) redraw(side);
  draw_to(side, hand_size(side));
  c.hawked = 0;
  int enemy_falcons = falcons(1 - side);
  // Falcons already lower hand_size, so this loop takes cards held beyond it, at most one per
  // falcon. After a redraw to 6 against 2 falcons, with a floor of 4 or less, the size is 4 and
  // two cards go.
  while (static_cast<int>(c.hand.size()) > hand_size(side) && c.hawked < enemy_falcons) {
    c.discard.push_back(c.hand.back());
    c.hand.pop_back();
    c.hawked += 1;
  }
  if (gain > 0) {
    const Room* t = throne(side);
    GameEvent e;
    e.t = EventKind::gold;
    e.side = static_cast<int8_t>(side);
    e.src = t ? t->id : -1;
    e.amount = gain;
    _emit(out, e);
  }
  if (!c.power.empty()) {
    // With every at 3 and power_left at 3, the count runs 2, 1, 0 and the power fires on the third
    // start, then begins again.
    c.power_left -= 1;
    if (c.power_left <= 0) {
      c.power_left = c.power.every;
      GameEvent e;
      e.t = EventKind::power;
      e.side = static_cast<int8_t>(side);
      if (record_events) e.name = c.power.name();
      _emit(out, e);
      _power_into(side, c.power, out);
    }
  }
  return out;
}

// Staffed, unstunned libraries add one card per person, plus one for an alliance with a working
// falconry next door. With hawks false the enemy falcons are ignored.
int GameState::hand_size(int side, bool hawks) const {
  const Castle& c = castles[side];
  int n = HAND_SIZE + c.hand_bonus;
  for (int col = 0; col < COLS; ++col) {
    for (size_t row = 0; row < c.cols[col].size(); ++row) {
      const Room& r = c.cols[col][row];
      if (r.kind != RoomKind::bibliotheque || stunned(r)) continue;
      n += r.people;
      if (r.people > 0 && alliance_at_index(side, r.id, CardDB::ALLIANCE_MESSAGES) > 0 &&
          _falconry_near(side, r.id))
        n += 1;
    }
  }
  n = std::min(HAND_MAX, n);
  if (!hawks) return n;
  // The cap is applied before the falcons subtract. They cannot push the size under HAND_FLOOR,
  // but a size already below it stays: with a floor of 3, 5 less 4 falcons gives 3, while 2
  // remains 2.
  return std::max(std::min(n, HAND_FLOOR), n - falcons(1 - side));
}

bool GameState::_falconry_near(int side, int id) const {
  Pos p = locate(side, id);
  if (p.col < 0) return false;
  for (const Room* n : _neighbors(side, p.col, p.row))
    if (n->kind == RoomKind::fauconnerie && n->people > 0 && !stunned(*n)) return true;
  return false;
}

int GameState::falcons(int side) const {
  int total = 0;
  for (const Column& col : castles[side].cols) {
    for (const Room& r : col) {
      if (r.kind != RoomKind::fauconnerie || stunned(r) || r.people <= 0) continue;
      total += r.people;
      if (alliance_at_index(side, r.id, CardDB::ALLIANCE_CHASSE) > 0) total += 1;
    }
  }
  return total;
}

// Only adds cards; a hand already at n or above is untouched. The top of the deck is its back, and
// the draw stops short when deck and discard are both empty.
void GameState::draw_to(int side, int n) {
  if (no_draw) return;
  Castle& c = castles[side];
  while (static_cast<int>(c.hand.size()) < n) {
    if (c.deck.empty()) {
      if (c.discard.empty()) return;
      c.deck = c.discard;
      c.discard.clear();
      _shuffle(c.deck);
    }
    c.hand.push_back(c.deck.back());
    c.deck.pop_back();
  }
}

// The flag is cleared even when no_draw stops the redraw, so the request does not linger.
void GameState::redraw(int side) {
  Castle& c = castles[side];
  c.redraw = false;
  if (no_draw) return;
  for (CardId id : c.discard) c.deck.push_back(id);
  for (CardId id : c.hand) c.deck.push_back(id);
  c.discard.clear();
  c.hand.clear();
  _shuffle(c.deck);
  draw_to(side, hand_size(side, false));
}

// Asking uses up the extra play, even when the answer is false because the match is decided or the
// hand is empty.
bool GameState::take_again(int side) {
  Castle& c = castles[side];
  if (!c.again) return false;
  c.again = false;
  return winner < 0 && !c.hand.empty();
}

int GameState::_reinforce_n(const Room& r) const {
  Cls cls = CardDB::room_class(r.kind);
  if (cls == Cls::None) return 0;
  return std::min(CardDB::REINFORCE[static_cast<int>(cls)], r.cap - r.people);
}

Events GameState::_power(int side, const LordPower& power) {
  Events out;
  _power_into(side, power, out);
  return out;
}

void GameState::_power_into(int side, const LordPower& power, Events& out) {
  int op = 1 - side;
  int amount = power.amount;
  switch (power.effect) {
    case PowerEffect::tithe: {
      const Room* t = throne(side);
      _gain_gold(side, t ? t->id : -1, amount, out);
      break;
    }
    case PowerEffect::prayer: {
      RoomRefs hurt;
      for (Room* r : all_rooms(side))
        if (r->hp < r->max) hurt.push_back(r);
      // Most damaged first; castle order among equals.
      std::stable_sort(hurt.begin(), hurt.end(), [](const Room* a, const Room* b) {
        return a->max - a->hp > b->max - b->hp;
      });
      for (size_t i = 0; i < hurt.size() && i < 3; ++i) {
        int h = std::min(amount, hurt[i]->max - hurt[i]->hp);
        _heal(side, *hurt[i], -1, h, HealFx::none, out);
      }
      break;
    }
    case PowerEffect::storm: {
      int t = bolt_target(op);
      if (t >= 0) _hit(side, -1, HitFx::bolt, op, t, amount, out);
      break;
    }
    case PowerEffect::levy:
      for (Room* r : all_rooms(side)) {
        if (power.cls != Cls::None && CardDB::room_class(r->kind) != power.cls) continue;
        // The multiplied amount needs its own limit: with 1 of 4 people, a reinforcement of 2 and
        // amount 2, the product is 4 but only 3 fit.
        int add = std::min(_reinforce_n(*r) * amount, r->cap - r->people);
        if (add > 0) _people(side, *r, add, PeopleFx::none, out);
      }
      break;
    case PowerEffect::miasma:
      // Rooms with a single person are spared, so miasma empties none.
      for (Room* r : all_rooms(op))
        if (r->kind != RoomKind::trone && r->people >= 2)
          _people(op, *r, -1, PeopleFx::plague, out);
      break;
    case PowerEffect::breath: {
      // The ids are gathered before the first hit, so a room uncovered by a falling top is not
      // struck in the same breath.
      IdList tops;
      for (int c = COLS - 1; c >= 0; --c)
        if (!castles[op].cols[c].empty()) tops.push_back(castles[op].cols[c].back().id);
      for (int id : tops) {
        if (winner >= 0) break;
        _hit(side, -1, HitFx::dragon, op, id, amount, out);
      }
      break;
    }
    case PowerEffect::none:
      break;
  }
}

}  // namespace vorlanes
