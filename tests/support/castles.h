#pragma once
// Small castles built by hand, for tests of the queries and rules.
#include <initializer_list>
#include <string>
#include <vector>

#include "rules/game_state.h"

namespace vorlanes::test {

struct Spec {
  std::string kind;
  int col;
  int people = -1;  // -1: the room's start
};

// Clears castle `side` and builds these rooms in order, each on top of its column.
template <class Specs>
void castle_of(GameState& g, int side, const Specs& rooms) {
  for (Column& c : g.castles[side].cols) c.clear();
  for (const Spec& s : rooms) {
    Room r = g.make_room(*CardDB::find_room(s.kind));
    if (s.people >= 0) r.people = static_cast<int8_t>(s.people);
    g.castles[side].cols[s.col].push_back(r);
  }
}

inline void castle(GameState& g, int side, std::initializer_list<Spec> rooms) {
  castle_of(g, side, rooms);
}
inline void castle(GameState& g, int side, const std::vector<Spec>& rooms) {
  castle_of(g, side, rooms);
}

// The id of the first room of that kind in castle order, -1 when none.
inline int id_of(const GameState& g, int side, const std::string& kind) {
  for (const Room* r : g.all_rooms(side))
    if (CardDB::room_key(r->kind) == kind) return r->id;
  return -1;
}

inline GameState empty_state() {
  GameState g;
  g.setup(1);
  castle(g, 0, {});
  castle(g, 1, {});
  return g;
}

}  // namespace vorlanes::test
