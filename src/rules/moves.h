#pragma once
// Every legal move of a side, and a whole turn driven the way the match controller drives it.
#include <functional>
#include <vector>

#include "rules/game_state.h"

namespace vorlanes {

// The plays the side can make now (each card and target), or none: then it must pass.
// `out` is cleared and reused, so a caller in a loop allocates once.
void legal_moves(const GameState& g, int side, std::vector<Move>& out);

// Applies a move through the same checks as a move from the network.
Events apply_move(GameState& g, int side, const Move& m);

// The end-of-turn phase of one side: each room of the activation order acts in turn.
Events activate(GameState& g, int side);

}  // namespace vorlanes

namespace vorlanes {

// A whole match between two players that pick uniformly among their legal moves, driven
// the way the match controller drives a match. `after` (may be empty) sees the events of
// each operation and stops the match by returning false. Returns the half-turns played.
using StepHook = std::function<bool(const Events&)>;
int play_random_match(GameState& g, Rng& chooser, int first_side, int half_turn_limit,
                      const StepHook& after = {});

}  // namespace vorlanes
