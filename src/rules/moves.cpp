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

namespace vorlanes {

int play_random_match(GameState& g, Rng& chooser, int first_side, int half_turn_limit,
                      const StepHook& after) {
  std::vector<Move> moves;
  moves.reserve(64);
  auto step = [&](const Events& e) { return !after || after(e); };
  int side = first_side;
  int half = 0;
  for (; g.winner < 0 && half < half_turn_limit; ++half, side = 1 - side) {
    if (!step(g.start_turn(side))) return half;
    while (g.winner < 0) {
      legal_moves(g, side, moves);
      Events e;
      if (moves.empty()) {
        e = g.pass_turn(side);
      } else {
        const Move& m = moves[chooser.randi_range(0, static_cast<int64_t>(moves.size()) - 1)];
        e = g.play_trusted(side, m.idx, m.target);
      }
      if (!step(e)) return half;
      if (!g.take_again(side)) break;
    }
    if (!step(activate(g, side))) return half;
    if (g.winner < 0) g.redraw(side);
    if (!step({})) return half;
  }
  return half;
}

}  // namespace vorlanes
