#pragma once
// The properties every reachable state keeps; checked after each operation by the
// random matches and the fuzzer, and before a saved match is resumed.
#include <array>
#include <string>

#include "rules/game_state.h"

namespace vorlanes {

// What every state keeps after each operation, on its own: at most six rooms a column,
// people within capacity, hit points above 0, room ids unique and below next_id, gold
// within 0..60. "" when all hold, else what broke.
std::string standing_fault(const GameState& g);

// What a match saved between two actions keeps besides, and a loaded record may still get
// wrong (loading brings numbers into range but takes rooms and piles as stored, and its
// ranges are far wider than play's): one throne a castle, in the throne's column, and one
// standing while the match goes on; no room above its maximum hit points, nor with another
// capacity than its kind's; a card at least in each side's hand, deck or discard, or that
// side could never play again; no hand above the largest that play deals; the turn counted
// from 1 and the side to move the one its parity gives (side 0 opens); and nothing far
// beyond what play reaches: a turn count past a very long match, a stun past the longest
// sabotage, a power further off than its period, a shield wall or a war cry above any card's.
// "" when the match can be resumed, else why not.
std::string resume_fault(const GameState& g);

class InvariantWatch {
 public:
  explicit InvariantWatch(const GameState& g);
  // Card moves between sides that the events report (the spy's theft).
  void on_events(const Events& events);
  // "" when every property holds, else what broke.
  std::string check(const GameState& g);

 private:
  std::array<int, 2> cards_{};
  int winner_ = -1;
};

}  // namespace vorlanes
