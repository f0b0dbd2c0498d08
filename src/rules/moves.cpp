#include "rules/moves.h"

namespace vorlanes {

void legal_moves(const GameState& g, int side, std::vector<Move>& out) {
  out.clear();
  const Castle& c = g.castles[side];
  for (size_t i = 0; i < c.hand.size(); ++i) {
    CardId id = c.hand[i];
    if (g.cost_of(side, id) > c.gold) continue;
    for (const Target& t : g.targets_for(side, id)) out.push_back(Move::play(static_cast<int>(i), t));
  }
}

Events apply_move(GameState& g, int side, const Move& m) {
  if (m.kind == Move::Kind::pass) return g.pass_turn(side);
  return g.play(side, m.idx, m.target);
}

Events activate(GameState& g, int side) {
  Events out;
  for (int id : g.activation_order(side)) {
    if (g.winner >= 0) break;
    for (const RoomAction& a : g.room_acts(side, id)) {
      if (g.winner >= 0) break;
      Events e = g.do_act(side, id, a);
      out.insert(out.end(), e.begin(), e.end());
    }
  }
  return out;
}

}  // namespace vorlanes
