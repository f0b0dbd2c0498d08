// The computer's judgement of a position: the value of one castle against the other.
#include <algorithm>

#include "opponent/ai.h"

namespace vorlanes {

const Weights AI::W_DEFAULT{};

// Picks the weight `castle_value` puts on a room's power, and which enemy rooms make a wall worth
// having. A kind without a case here counts as support.
Role AI::role(RoomKind k) {
  switch (k) {
    case RoomKind::ecurie:
    case RoomKind::caserne:
    case RoomKind::archers:
    case RoomKind::catapulte:
    case RoomKind::mage:
    case RoomKind::alchimie:
    case RoomKind::baliste:
    case RoomKind::bombarde:
    case RoomKind::fauconnerie:
    case RoomKind::prison:
    case RoomKind::mine:
      return Role::attack;
    case RoomKind::grenier:
    case RoomKind::comptoir:
    case RoomKind::chancellerie:
    case RoomKind::banque:
    case RoomKind::atelier:
      return Role::econ;
    case RoomKind::trone:
    case RoomKind::rempart:
      return Role::none;
    default:
      return Role::support;
  }
}

// True when every column past `col` is empty; `col` itself is not looked at, so the last column
// always passes.
bool AI::_is_front_ground(const Castle& c, int col) {
  for (int k = col + 1; k < COLS; ++k)
    if (!c.cols[k].empty()) return false;
  return true;
}

// Strength of a room before most alliance bonuses, on one rough scale across kinds. `forge` is the
// attack bonus already summed by `room_power`. The max(1, ...) floors keep a manned attack room at
// 1 or more under a negative bonus, while the tests on people keep an empty room at 0 however
// large the bonus.
double AI::_power_base(const Room& r, int forge, const GameState& g, int side) {
  const double n = r.people;
  const int op = 1 - side;
  switch (r.kind) {
    case RoomKind::baliste:
      return n * std::max(1, GameState::BALLISTA + forge) * 1.1;
    case RoomKind::bombarde:
      return r.people > 0 ? std::max(1, 1 + r.people + forge) : 0;
    case RoomKind::fauconnerie: {
      int h = r.people > 0 && g.alliance_at_index(side, r.id, CardDB::ALLIANCE_CHASSE) > 0 ? 1 : 0;
      return (n + h) * 2;
    }
    case RoomKind::prison:
      return n * 2;
    case RoomKind::donjon:
      return n * 2.5;
    case RoomKind::bibliotheque:
      return n * 2.2;
    case RoomKind::atelier:
      return r.people >= 3 ? 2 : r.people >= 1 ? 1.2 : 0;
    case RoomKind::arene:
      return r.people >= 2 ? 2.6 : 0;
    case RoomKind::cathedrale:
      return n * 3;
    // Worth depends on the enemy's manned caserne and ecurie rooms: two of them give 1 + 5 = 6,
    // and an alliance bonus of 1 raises that to 8.
    case RoomKind::pontlevis: {
      int chargers = 0;
      for (const Room* e : g.all_rooms(op))
        if ((e->kind == RoomKind::caserne || e->kind == RoomKind::ecurie) && e->people > 0)
          ++chargers;
      return (1 + 2.5 * chargers) * (1 + g.alliance_bonus(side, r.id) / 3.0);
    }
    case RoomKind::grenier:
      return r.people > 0 ? n + g.place_bonus(side, r.id) : 0;
    case RoomKind::comptoir:
      return r.people > 0 ? 2 * n + g.place_bonus(side, r.id) : 0;
    case RoomKind::banque: {
      if (r.people <= 0) return 0;
      // Each person counts only while a full BANK_STEP of the side's own gold backs him.
      double v = g.place_bonus(side, r.id) +
                 std::min<int>(r.people, g.castles[side].gold / GameState::BANK_STEP);
      return v + (g.alliance_bonus(side, r.id) > 0 ? 1.5 : 0);
    }
    case RoomKind::caserne:
    case RoomKind::archers:
      return r.people > 0 ? std::max(1, r.people + forge) : 0;
    case RoomKind::catapulte:
      // Halving is in whole numbers: 3 people without a bonus give 1 + (1 + 1) = 3, the same as 2
      // people.
      return r.people > 0 ? 1 + std::max(1, 1 + r.people / 2 + forge) : 0;
    case RoomKind::mage:
      return n * std::max(1, GameState::BOLT + forge) * 1.3;
    case RoomKind::ecurie:
      return r.people > 0 ? std::max(1, 3 * r.people + forge) : 0;
    case RoomKind::chancellerie:
      // Capped by what the enemy can lose: 3 people facing 4 stealable gold give min(6, 4) * 1.25
      // = 5.
      return std::min(2 * r.people, g.stealable(op)) * 1.25;
    case RoomKind::chapelle:
      return n * GameState::HEAL * 0.6;
    case RoomKind::forge:
      return n * 1.8;
    case RoomKind::taverne:
      return std::min<int>(r.people, g.class_space(side, Cls::gueux)) * 1.2;
    case RoomKind::alchimie:
      return n * std::max<int>(1, static_cast<int>(g.potion_targets(op).size()));
    case RoomKind::mine:
      return r.people >= 2 ? std::max(1, r.people / 2 + forge) * 1.6 : 0;
    case RoomKind::fetes:
      return std::min<int>(r.people, g.class_space(side, Cls::bourgeois)) * 1.4;
    case RoomKind::garde:
      return n * 1.6 * GameState::GUARD_BLOCK;
    default:
      return 0;
  }
}

// Adds place and alliance bonuses to the base power. For the attack kinds listed they join
// `forge`, so they pass through the base formula's floors and multipliers; for other kinds the
// alliance is a flat addition afterwards.
double AI::room_power(const Room& r, int forge, const GameState& g, int side) {
  switch (r.kind) {
    case RoomKind::archers:
    case RoomKind::mage:
    case RoomKind::caserne:
    case RoomKind::ecurie:
    case RoomKind::baliste:
    case RoomKind::bombarde:
      // The grenier, comptoir and banque are left out because `_power_base` adds their place bonus
      // itself.
      forge += g.place_bonus(side, r.id);
      break;
    default:
      break;
  }
  int ab = g.alliance_bonus(side, r.id);
  switch (r.kind) {
    case RoomKind::archers:
    case RoomKind::mage:
    case RoomKind::caserne:
    case RoomKind::ecurie:
    case RoomKind::mine:
    case RoomKind::baliste:
    case RoomKind::bombarde:
    case RoomKind::fauconnerie:
      forge += ab;
      break;
    default:
      // The banque is excluded since its base already holds 1.5 for an alliance; adding here would
      // count it twice.
      if (ab > 0 && r.people > 0 && r.kind != RoomKind::banque) {
        double k = r.kind == RoomKind::chapelle       ? 0.6 * r.people
                   : r.kind == RoomKind::chancellerie ? 1.2 * r.people
                                                      : 1.2;
        return _power_base(r, forge, g, side) + ab * k;
      }
  }
  return _power_base(r, forge, g, side);
}

// Sums gold, size, rooms and defences of side `s`. The weights come from the caller, but the class
// bias is the one set for `s` itself.
double AI::castle_value(const GameState& g, int s, const Weights& w) {
  const Castle& c = g.castles[s];
  const int op = 1 - s;
  // Gold past 30 counts at the lower rate: with the default weights, 50 gold is 30 * 0.3 + 20 *
  // 0.08 = 10.6.
  double v = std::min(c.gold, 30) * w.gold_lo + std::max(0, c.gold - 30) * w.gold_hi;
  int cl = g.cells(s);
  int over = std::max(0, cl - 10);
  // Only cells past 10 count, by their square: 12 cells at the default weight add 2 * 2 * 3 * 0.5
  // = 6.
  v += over * over * w.cells * 0.5;

  int forge = g.attack_bonus(s);
  Cls bias_cls = g.ai ? g.ai->bias[s] : Cls::None;
  for (int col = 0; col < COLS; ++col) {
    const Column& column = c.cols[col];
    for (size_t row = 0; row < column.size(); ++row) {
      const Room& r = column[row];
      // Row 0 is the ground room; those above it are never front.
      bool front = row == 0 && _is_front_ground(c, col);
      if (r.kind == RoomKind::trone) {
        int cover = 0;
        // Hit points stacked over the throne protect it, counted up to 30. The throne then skips
        // the room value and power below.
        for (size_t above = row + 1; above < column.size(); ++above) cover += column[above].hp;
        v += r.hp * w.throne + std::min(cover, 30) * w.cover;
        if (front) v -= w.throne_front;
        continue;
      }
      v += w.room + r.hp * w.room_hp;
      double p = room_power(r, forge, g, s);
      if (bias_cls != Cls::None && CardDB::room_class(r.kind) == bias_cls) p *= BIAS;
      // Bias and stun multiply together: a favoured room of power 10 goes to 15, then to 6 while
      // stunned.
      if (g.stunned(r)) p *= 0.4;
      Role role_of = role(r.kind);
      double weight = role_of == Role::attack ? w.attack
                      : role_of == Role::econ ? w.econ
                                              : w.support;
      v += p * weight;
      if (front) v += r.hp * w.front_hp;
    }
  }

  // A wall is worth more the more manned attackers it faces, prisons aside: strength 2 with 3 left
  // gives 2 * 1.5 * 3 = 9 for each. An absent `wall_left` counts as 1.
  if (c.wall != ABSENT && c.wall > 0) {
    int left = c.wall_left == ABSENT ? 1 : c.wall_left;
    for (const Room* e : g.all_rooms(op))
      if (role(e->kind) == Role::attack && e->kind != RoomKind::prison && e->people > 0)
        v += c.wall * 1.5 * std::max(1, left);
  }
  if (!g.oil_rooms(s).empty())
    for (const Room* e : g.all_rooms(op))
      if ((e->kind == RoomKind::caserne || e->kind == RoomKind::ecurie) && e->people > 0) v += 3.0;
  // The penalty starts one room before the FLEE_AT count is reached, so that a search sees the
  // danger ahead of it.
  if (!g.no_escalation && g.rooms_left(s) <= GameState::FLEE_AT + 1) v -= 25.0;
  return v;
}

// A decided game is settled first, with a value meant to dwarf any castle difference. Otherwise
// both castles are measured with the weights of `side`, so the two sides' results are exact
// opposites only when their weights agree.
double AI::evaluate(const GameState& g, int side) {
  if (g.winner == side) return 100000.0;
  if (g.winner == 1 - side) return -100000.0;
  const Weights& w = g.ai ? g.ai->weights[side] : W_DEFAULT;
  return castle_value(g, side, w) - castle_value(g, 1 - side, w);
}

}  // namespace vorlanes
