#include "rules/invariants.h"

#include <set>

namespace vorlanes {

namespace {
int card_total(const Castle& c) {
  return static_cast<int>(c.hand.size() + c.deck.size() + c.discard.size());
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
  for (int s = 0; s < 2; ++s) {
    const Castle& c = g.castles[s];
    const std::string side = "side " + std::to_string(s);
    int thrones = 0;
    for (const Column& col : c.cols) {
      for (const Room& r : col) {
        thrones += r.kind == RoomKind::trone;
        if (r.hp > r.max) return "room " + std::to_string(r.id) + " above its maximum hp";
      }
    }
    if (thrones > 1) return side + " has two thrones";
    if (thrones == 0 && g.winner < 0) return side + " has no throne while the match goes on";
    if (card_total(c) == 0) return side + " has no card at all";
    if (c.hand.size() > static_cast<size_t>(GameState::HAND_MAX))
      return side + " holds more cards than a hand takes";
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
