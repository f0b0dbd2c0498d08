/*
 * Judges a move against the state and carries it out only when nothing stands against it.
 * play_move goes through check_move first, so a refused move leaves the state as it was.
 * legal_moves applies the same cost and target tests to list plays, but leaves the turn and the
 * winner to its caller. activate drives an Activation to its end and joins the events.
 */
#include "rules/moves.h"

#include <algorithm>

namespace vorlanes {

std::string_view refusal_key(Refusal r) {
  switch (r) {
    case Refusal::none:
      return "none";
    case Refusal::no_such_side:
      return "no_such_side";
    case Refusal::match_over:
      return "match_over";
    case Refusal::not_your_turn:
      return "not_your_turn";
    case Refusal::no_such_card:
      return "no_such_card";
    case Refusal::too_dear:
      return "too_dear";
    case Refusal::bad_target:
      return "bad_target";
    case Refusal::must_play:
      return "must_play";
  }
  return "none";
}

// The side is tested first because it indexes castles further down.
Refusal check_move(const GameState& g, int side, const Move& m) {
  if (side < 0 || side > 1) return Refusal::no_such_side;
  if (g.winner >= 0) return Refusal::match_over;
  if (side != g.turn_side) return Refusal::not_your_turn;
  if (m.kind == Move::Kind::pass) return g.has_play(side) ? Refusal::must_play : Refusal::none;
  const CardList& hand = g.castles[side].hand;
  // A negative index has to be caught here, before the cast to size_t would turn it into a huge
  // one.
  if (m.idx < 0 || m.idx >= static_cast<int>(hand.size())) return Refusal::no_such_card;
  CardId id = hand[static_cast<size_t>(m.idx)];
  if (g.cost_of(side, id) > g.castles[side].gold) return Refusal::too_dear;
  Targets legal = g.targets_for(side, id);
  if (std::find(legal.begin(), legal.end(), m.target) == legal.end()) return Refusal::bad_target;
  return Refusal::none;
}

MoveResult play_move(GameState& g, int side, const Move& m) {
  MoveResult r;
  r.refusal = check_move(g, side, m);
  if (r.played()) r.events = play_trusted_move(g, side, m);
  return r;
}

void legal_moves(const GameState& g, int side, std::vector<Move>& out) {
  out.clear();
  const Castle& c = g.castles[side];
  for (size_t i = 0; i < c.hand.size(); ++i) {
    CardId id = c.hand[i];
    if (g.cost_of(side, id) > c.gold) continue;
    // A card gives one move per target, so one without a target gives none.
    for (const Target& t : g.targets_for(side, id))
      out.push_back(Move::play(static_cast<int>(i), t));
  }
}

Events activate(GameState& g, int side) {
  Events out;
  // Each action is carried out before next looks at the state again, so a winner it brings ends
  // the loop there.
  for (Activation rooms(g, side); rooms.next(g);) {
    Events e = rooms.act(g);
    out.insert(out.end(), e.begin(), e.end());
  }
  return out;
}

}  // namespace vorlanes
