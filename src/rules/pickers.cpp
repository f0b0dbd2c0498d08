// The pickers that choose the room a shot, a charge or a spell strikes: never chance.
#include "rules/game_state.h"

namespace vorlanes {

// The highest-numbered column that holds a room, or -1 when the castle has none.
int GameState::arrow_col(int side) const {
  for (int c = COLS - 1; c >= 0; --c)
    if (!castles[side].cols[c].empty()) return c;
  return -1;
}

int GameState::boulder_col(int side) const {
  const auto& cols = castles[side].cols;
  for (int c = 0; c < COLS; ++c)
    for (const Room& r : cols[c])
      if (r.kind == RoomKind::trone) return c;
  // Without a throne standing the choice falls back to the arrow's column, so -1 still means no
  // room at all.
  return arrow_col(side);
}

int GameState::front_ground(int side) const {
  int c = arrow_col(side);
  // arrow_col returns only columns with a room, so row 0 exists here.
  return c < 0 ? -1 : castles[side].cols[c][0].id;
}

int GameState::bolt_target(int side) const {
  const Room* best = nullptr;
  // The strict comparison keeps the first room met among equals: the lowest column, then the
  // lowest row.
  for (const Column& col : castles[side].cols)
    for (const Room& r : col)
      if (!best || r.hp < best->hp) best = &r;
  return best ? best->id : -1;
}

int GameState::tallest_col(int side) const {
  int best = -1;
  size_t height = 0;
  for (int c = COLS - 1; c >= 0; --c) {
    // Height starts at 0, so an empty column is never taken. Scanning from the last column with a
    // strict comparison gives a tie to the higher-numbered one: heights 2, 4, 4 in columns 0 to 2
    // give column 2.
    if (castles[side].cols[c].size() > height) {
      height = castles[side].cols[c].size();
      best = c;
    }
  }
  return best;
}

int GameState::tallest_top(int side) const {
  int c = tallest_col(side);
  return c < 0 ? -1 : castles[side].cols[c].back().id;
}

IdList GameState::potion_targets(int side) const {
  IdList out;
  int c = tallest_col(side);
  if (c < 0) return out;
  const Column& col = castles[side].cols[c];
  // From the top room down. The test comes before the decrement, so the unsigned index stops at 0
  // without wrapping: a size of 3 visits 2, 1, 0.
  for (size_t i = col.size(); i-- > 0;) out.push_back(col[i].id);
  return out;
}

// The first room of that class with a free place, or -1 when each one is full or none stands.
int GameState::betray_dest(int side, Cls cls) const {
  for (const Column& col : castles[side].cols)
    for (const Room& r : col)
      if (CardDB::room_class(r.kind) == cls && r.people < r.cap) return r.id;
  return -1;
}

template <class Fn>
int GameState::_top_class_room(int side, Fn test) const {
  const Room* best = nullptr;
  int best_key = -1;
  for (const Column& col : castles[side].cols) {
    for (const Room& r : col) {
      Cls cls = CardDB::room_class(r.kind);
      if (cls == Cls::None || r.people <= 0 || !test(cls)) continue;
      // Rank outweighs people as long as a room holds fewer than 100: rank 2 with 1 person scores
      // 201 and beats rank 1 with 6, at 106. Equal keys keep the room met first.
      int key = CardDB::class_rank(cls) * 100 + r.people;
      if (key > best_key) {
        best_key = key;
        best = &r;
      }
    }
  }
  return best ? best->id : -1;
}

int GameState::betray_source(int side, int to_side, ClassSet classes) const {
  return _top_class_room(side, [&](Cls cls) {
    // An empty set of classes admits them all. A class counts only if to_side has a free place for
    // it, so a source found here has a destination too.
    if (classes != 0 && !(classes & class_bit(cls))) return false;
    return betray_dest(to_side, cls) >= 0;
  });
}

int GameState::promote_source(int side, const CardDef& card) const {
  const Room* best = nullptr;
  for (const Column& col : castles[side].cols) {
    for (const Room& r : col) {
      if (CardDB::room_class(r.kind) != card.from || r.people < card.take) continue;
      // The fullest room that can give card.take people; a tie stays with the first one met.
      if (!best || r.people > best->people) best = &r;
    }
  }
  return best ? best->id : -1;
}

int GameState::jail_target(int side) const {
  const Room* best = nullptr;
  for (const Column& col : castles[side].cols) {
    for (const Room& r : col) {
      if (r.kind == RoomKind::trone || r.people < 1) continue;
      Cls cls = CardDB::room_class(r.kind);
      if (cls != Cls::gueux && cls != Cls::bourgeois) continue;
      if (!best || r.people > best->people) best = &r;
    }
  }
  return best ? best->id : -1;
}

int GameState::desert_target(int side) const {
  const Room* best = nullptr;
  for (const Column& col : castles[side].cols) {
    for (const Room& r : col) {
      if (r.kind == RoomKind::trone || r.people <= 0) continue;
      // Lowest hp first, then most people: of two rooms at 2 hp holding 1 and 3, the one with 3 is
      // chosen.
      if (!best || r.hp < best->hp || (r.hp == best->hp && r.people > best->people)) best = &r;
    }
  }
  return best ? best->id : -1;
}

int GameState::coalition_target(int side) const {
  const Room* best = nullptr;
  int best_row = -1;
  for (int c = COLS - 1; c >= 0; --c) {
    const Column& col = castles[side].cols[c];
    for (size_t row = 0; row < col.size(); ++row) {
      const Room& r = col[row];
      if (r.kind == RoomKind::trone || is_attack_room(r)) continue;
      // Rows are compared across columns, so the highest eligible room wins even under a throne or
      // an attack room. On equal rows the higher-numbered column, scanned first, keeps its place.
      if (static_cast<int>(row) > best_row) {
        best_row = static_cast<int>(row);
        best = &r;
      }
    }
  }
  return best ? best->id : -1;
}

}  // namespace vorlanes
