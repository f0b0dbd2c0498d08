#pragma once
// The properties every reachable state keeps; checked after each operation by the
// random matches and the fuzzer.
#include <array>
#include <string>

#include "rules/game_state.h"

namespace vorlanes {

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
