#include "rules/invariants.h"

#include <algorithm>
#include <set>

namespace vorlanes {

namespace {
int card_total(const Castle& c) {
  return static_cast<int>(c.hand.size() + c.deck.size() + c.discard.size());
}

// The stun, the shield wall and the war cry may reach this many times what play gives them,
// so that no save of a real match is refused (a card's numbers may change between versions);
// what passes stays far from the bounds that loading clamps to. The capacity and the power's
// count are copied from their tables and only lowered in play: those bounds are exact.
constexpr int MARGIN = 2;
// The longest match kept: 50000 turns a side. The computer's duels end within a few hundred
// turns, a few matches of players picking at random in a thousand run past 4000 turn starts,
// and the loader clamps the count at a million.
constexpr int TURN_COUNT_MAX = 100'000;
// A sabotage stuns its room up to this many turn starts ahead of the one it was played in,
// and the count only grows afterwards.
constexpr int STUN_AHEAD = 1 + 2 * (GameState::SABOTAGE_TURNS - 1);

// The largest amount and turns that the catalogue's cards of an effect give (their boosted
// forms included): the shield wall's and the war cry's are copied from the card.
struct Reach {
  int amount = 0, turns = 0;
};
Reach reach_of(Effect effect) {
  Reach r;
  for (const CardDef& card : CardDB::CARDS) {
    for (const CardDef* c : {&card, &CardDB::boosted(card.id)}) {
      if (c->effect != effect) continue;
      r.amount = std::max(r.amount, c->amount);
      r.turns = std::max(r.turns, c->turns);
    }
  }
  return r;
}
}  // namespace

std::string standing_fault(const GameState& g) {
  std::set<int> ids;
  for (int s = 0; s < 2; ++s) {
    const Castle& c = g.castles[s];
    for (int col = 0; col < COLS; ++col) {
      if (c.cols[col].size() > MAX_ROWS) return "a column holds more than 6 rooms";
      for (const Room& r : c.cols[col]) {
        if (r.people < 0 || r.people > r.cap)
          return "people outside 0..cap in room " + std::to_string(r.id);
        if (r.hp <= 0) return "a standing room without hp: " + std::to_string(r.id);
        if (!ids.insert(r.id).second) return "room id used twice: " + std::to_string(r.id);
        if (r.id >= g.next_id) return "room id at or above next_id: " + std::to_string(r.id);
      }
    }
    if (c.gold < 0 || c.gold > GameState::GOLD_CAP) return "gold outside 0..60";
  }
  return {};
}

std::string resume_fault(const GameState& g) {
  if (std::string f = standing_fault(g); !f.empty()) return f;
  // Side 0 opens every match, so each turn start of side 0 makes the count odd.
  if (g.turn_count < 1 || g.turn_count > TURN_COUNT_MAX)
    return "turn_count outside 1.." + std::to_string(TURN_COUNT_MAX);
  if (g.turn_side != (g.turn_count % 2 == 1 ? 0 : 1))
    return "turn_side " + std::to_string(g.turn_side) + " at turn_count " +
           std::to_string(g.turn_count);
  static const Reach wall = reach_of(Effect::shieldwall), cry = reach_of(Effect::warcry);
  for (int s = 0; s < 2; ++s) {
    const Castle& c = g.castles[s];
    const std::string side = "side " + std::to_string(s);
    int thrones = 0;
    for (int col = 0; col < COLS; ++col) {
      for (const Room& r : c.cols[col]) {
        const std::string room = "room " + std::to_string(r.id);
        if (r.kind == RoomKind::trone) {
          ++thrones;
          // No card moves a throne: the carpenters leave a column topped by one.
          if (col != GameState::THRONE_COL) return side + "'s throne outside its column";
        }
        if (r.hp > r.max) return room + " above its maximum hp";
        if (r.cap != CardDB::room_def(r.kind).cap)
          return room + " with another cap than its kind's";
        if (r.stun != ABSENT && r.stun > g.turn_count + MARGIN * STUN_AHEAD)
          return room + " stunned for longer than a sabotage lasts";
      }
    }
    if (thrones > 1) return side + " has two thrones";
    if (thrones == 0 && g.winner < 0) return side + " has no throne while the match goes on";
    if (card_total(c) == 0) return side + " has no card at all";
    if (c.hand.size() > static_cast<size_t>(GameState::HAND_MAX))
      return side + " holds more cards than a hand takes";
    // Set-up and each firing of the power set the count to its period; turn starts lower it.
    if (c.power_left > std::max(c.power.every, 0))
      return side + "'s power further off than its period";
    if (c.wall != ABSENT && c.wall > MARGIN * wall.amount)
      return side + "'s shield wall above any card's";
    if (c.wall_left != ABSENT && c.wall_left > MARGIN * wall.turns)
      return side + "'s shield wall lasting longer than any card's";
    if (c.cry != ABSENT && c.cry > MARGIN * cry.amount) return side + "'s war cry above any card's";
  }
  return {};
}

InvariantWatch::InvariantWatch(const GameState& g) {
  for (int s = 0; s < 2; ++s) cards_[s] = card_total(g.castles[s]);
  winner_ = g.winner;
}

void InvariantWatch::on_events(const Events& events) {
  for (const GameEvent& e : events) {
    if (e.t == EventKind::draw && !e.fetched && (e.from == 0 || e.from == 1)) {
      cards_[e.side] += 1;
      cards_[e.from] -= 1;
    }
  }
}

std::string InvariantWatch::check(const GameState& g) {
  if (std::string f = standing_fault(g); !f.empty()) return f;
  for (int s = 0; s < 2; ++s)
    if (card_total(g.castles[s]) != cards_[s])
      return "cards of side " + std::to_string(s) + " not conserved";
  if (winner_ >= 0 && g.winner != winner_) return "the winner changed";
  winner_ = g.winner;
  return {};
}

}  // namespace vorlanes
