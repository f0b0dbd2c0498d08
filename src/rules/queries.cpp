// Read-only queries over one castle: positions, counts, placement, alliances, gold.
#include <algorithm>

#include "rules/game_state.h"

namespace vorlanes {

namespace {

// The alliances each room kind can receive, as indexes into ALLIANCES.
struct AllianceIndex {
  // Each entry is a position in ALLIANCES, so it must fit in a uint8_t, and one room kind has
  // space for 4 of them.
  std::array<FixedVec<uint8_t, 4>, ROOM_KIND_COUNT> to;
  AllianceIndex() {
    for (size_t i = 0; i < CardDB::ALLIANCES.size(); ++i)
      to[static_cast<int>(CardDB::ALLIANCES[i].to)].push_back(static_cast<uint8_t>(i));
  }
};
const AllianceIndex& alliance_index() {
  static const AllianceIndex index;
  return index;
}
// Built before any thread starts (static initialisation of this file).
[[maybe_unused]] const AllianceIndex& alliance_index_ready = alliance_index();

}  // namespace

// Rows count up from 0 at the ground. The first group needs height, the second the ground row, the
// third column 0 at whatever row. A banque at column 0, row 3 earns BACK_GOLD; at column 1 it
// earns 0.
int place_bonus_for(RoomKind kind, int col, int row) {
  switch (kind) {
    case RoomKind::archers:
    case RoomKind::mage:
    case RoomKind::baliste:
      return row >= GameState::HIGH_ROW ? GameState::HIGH_BONUS : 0;
    case RoomKind::bombarde:
    case RoomKind::caserne:
    case RoomKind::ecurie:
      return row == 0 ? GameState::GATE_BONUS : 0;
    case RoomKind::grenier:
    case RoomKind::comptoir:
    case RoomKind::banque:
      return col == 0 ? GameState::BACK_GOLD : 0;
    default:
      return 0;
  }
}

// The row is an index into the column, so inserting or removing a room lower down makes a saved
// Pos stale, while the id still finds the room.
Pos GameState::locate(int side, int id) const {
  const Castle& c = castles[side];
  for (int col = 0; col < COLS; ++col)
    for (size_t row = 0; row < c.cols[col].size(); ++row)
      if (c.cols[col][row].id == id) return {col, static_cast<int>(row)};
  // Callers recognise a missing id by a negative col, so a default Pos must keep such a value.
  return {};
}

// The pointer refers to the column's own element. Look the id up again after the column changes,
// as the element may then hold another room or none.
const Room* GameState::room(int side, int id) const {
  for (const Column& col : castles[side].cols)
    for (const Room& r : col)
      if (r.id == id) return &r;
  return nullptr;
}

Room* GameState::room(int side, int id) {
  return const_cast<Room*>(static_cast<const GameState*>(this)->room(side, id));
}

// Order is column 0 first, then bottom to top. Code that keeps the first of equal candidates, such
// as the riposte bonus, depends on it.
RoomRefs GameState::all_rooms(int side) {
  RoomRefs out;
  for (Column& col : castles[side].cols)
    for (Room& r : col) out.push_back(&r);
  return out;
}

ConstRoomRefs GameState::all_rooms(int side) const {
  ConstRoomRefs out;
  for (const Column& col : castles[side].cols)
    for (const Room& r : col) out.push_back(&r);
  return out;
}

const Room* GameState::throne(int side) const {
  for (const Column& col : castles[side].cols)
    for (const Room& r : col)
      if (r.kind == RoomKind::trone) return &r;
  return nullptr;
}

Room* GameState::throne(int side) {
  return const_cast<Room*>(static_cast<const GameState*>(this)->throne(side));
}

// Adds up the free places of the whole class, whereas room_space gives the largest single gap. Two
// rooms with 2 and 3 places free give 5 here and 3 there, so a group of 4 fits the class but no
// one room.
int GameState::class_space(int side, Cls cls) const {
  int n = 0;
  for (const Column& col : castles[side].cols)
    for (const Room& r : col)
      if (CardDB::room_class(r.kind) == cls) n += r.cap - r.people;
  return n;
}

int GameState::room_space(int side, Cls cls) const {
  int best = 0;
  for (const Column& col : castles[side].cols)
    for (const Room& r : col)
      if (CardDB::room_class(r.kind) == cls) best = std::max(best, r.cap - r.people);
  return best;
}

int GameState::class_count(int side, Cls cls) const {
  int n = 0;
  for (const Column& col : castles[side].cols)
    for (const Room& r : col)
      if (CardDB::room_class(r.kind) == cls) n += r.people;
  return n;
}

int GameState::rooms_left(int side) const {
  int n = 0;
  for (const Column& col : castles[side].cols)
    for (const Room& r : col)
      if (r.kind != RoomKind::trone) ++n;
  return n;
}

int GameState::forge_bonus(int side) const {
  int n = 0;
  for (const Column& col : castles[side].cols)
    for (const Room& r : col)
      if (r.kind == RoomKind::forge) n += r.people;
  return n;
}

int GameState::attack_bonus(int side) const {
  int cry = castles[side].cry;
  // ABSENT is a marker for no cry, so it must be kept out of the sum.
  return forge_bonus(side) + (cry == ABSENT ? 0 : cry);
}

int GameState::place_bonus(int side, int id) const {
  Pos p = locate(side, id);
  if (p.col < 0) return 0;
  return place_bonus_for(castles[side].cols[p.col][p.row].kind, p.col, p.row);
}

int GameState::place_bonus_at(int side, RoomKind kind, int col) const {
  if (col < 0 || col >= COLS) return 0;
  return place_bonus_for(kind, col, static_cast<int>(castles[side].cols[col].size()));
}

// The centre cell is never read, so row may equal the column's size; that is how alliances_at asks
// about a room not built yet. Results come in the order below, above, left, right, without cells
// outside the castle.
ConstRoomRefs GameState::_neighbors(int side, int col, int row) const {
  ConstRoomRefs out;
  const auto& cols = castles[side].cols;
  auto at = [&](int c, int r) {
    if (c < 0 || c >= COLS || r < 0 || r >= static_cast<int>(cols[c].size())) return;
    out.push_back(&cols[c][r]);
  };
  at(col, row - 1);
  at(col, row + 1);
  at(col - 1, row);
  at(col + 1, row);
  return out;
}

// An alliance counts once: with a bonus of 2 and two matching neighbours, the break keeps the
// total at 2, not 4.
int GameState::_alliance_bonus_at(int side, RoomKind kind, int col, int row) const {
  int total = 0;
  ConstRoomRefs near = _neighbors(side, col, row);
  for (uint8_t i : alliance_index().to[static_cast<int>(kind)]) {
    for (const Room* n : near) {
      if (n->kind == CardDB::ALLIANCES[i].with) {
        total += CardDB::ALLIANCES[i].bonus;
        break;
      }
    }
  }
  return total;
}

AllianceRefs GameState::alliances_of(int side, int id) const {
  AllianceRefs out;
  Pos p = locate(side, id);
  if (p.col < 0) return out;
  RoomKind kind = castles[side].cols[p.col][p.row].kind;
  ConstRoomRefs near = _neighbors(side, p.col, p.row);
  for (uint8_t i : alliance_index().to[static_cast<int>(kind)]) {
    for (const Room* n : near) {
      if (n->kind == CardDB::ALLIANCES[i].with) {
        out.push_back(&CardDB::ALLIANCES[i]);
        break;
      }
    }
  }
  return out;
}

int GameState::alliance_bonus(int side, int id) const {
  Pos p = locate(side, id);
  if (p.col < 0) return 0;
  return _alliance_bonus_at(side, castles[side].cols[p.col][p.row].kind, p.col, p.row);
}

int GameState::alliance_named(int side, int id, std::string_view name) const {
  for (const AllianceDef* a : alliances_of(side, id))
    if (a->name == name) return a->bonus;
  return 0;
}

int GameState::alliance_at_index(int side, int id, int index) const {
  Pos p = locate(side, id);
  if (p.col < 0) return 0;
  const AllianceDef& a = CardDB::ALLIANCES[index];
  // Alliances have a direction: a matching neighbour earns nothing unless this room is the
  // receiving kind.
  if (castles[side].cols[p.col][p.row].kind != a.to) return 0;
  for (const Room* n : _neighbors(side, p.col, p.row))
    if (n->kind == a.with) return a.bonus;
  return 0;
}

// Unlike alliances_of, this covers both directions: what the new room would receive and what it
// would bring to its neighbours.
AllianceRefs GameState::alliances_at(int side, RoomKind kind, int col) const {
  AllianceRefs out;
  if (col < 0 || col >= COLS) return out;
  int row = static_cast<int>(castles[side].cols[col].size());
  for (const Room* n : _neighbors(side, col, row)) {
    for (const AllianceDef& a : CardDB::ALLIANCES) {
      bool takes = (a.to == kind && a.with == n->kind) || (a.with == kind && a.to == n->kind);
      if (!takes) continue;
      // Two neighbours of the same kind would match one alliance twice, so repeats are dropped by
      // address.
      if (std::find(out.begin(), out.end(), &a) == out.end()) out.push_back(&a);
    }
  }
  return out;
}

// Takes the best banque instead of the sum: alliance bonuses of 2 and 3 shield 3 gold.
int GameState::vault(int side) const {
  int best = 0;
  const auto& cols = castles[side].cols;
  for (int c = 0; c < COLS; ++c)
    for (size_t r = 0; r < cols[c].size(); ++r)
      if (cols[c][r].kind == RoomKind::banque)
        best = std::max(best, _alliance_bonus_at(side, RoomKind::banque, c, static_cast<int>(r)));
  return best;
}

int GameState::stealable(int side) const { return std::max(0, castles[side].gold - vault(side)); }

// Called once the theft has been taken out of gold, hence the add-back. With 5 gold, a vault of 2
// and 6 wanted, take is 3 and gold falls to 2; min(6, 2 + 3) - 3 gives 2 kept. The sixth coin is
// not counted because the castle never had it.
int GameState::_kept(int side, int wanted, int take) const {
  if (vault(side) <= 0) return 0;
  return std::min(wanted, castles[side].gold + take) - take;
}

int GameState::revenge_dmg(int side, const CardDef& card) const {
  int behind = std::max(0, rooms_left(1 - side) - rooms_left(side));
  return std::min(card.cap, card.dmg + card.amount * behind);
}

int GameState::income_preview(int side) const {
  const Castle& c = castles[side];
  int g = BASE_INCOME;
  int tax = 0;
  for (int col = 0; col < COLS; ++col) {
    for (size_t row = 0; row < c.cols[col].size(); ++row) {
      const Room& r = c.cols[col][row];
      if (is_fresh(r) || stunned(r)) continue;
      int pb = place_bonus_for(r.kind, col, static_cast<int>(row));
      switch (r.kind) {
        case RoomKind::grenier:
          if (r.people > 0) g += r.people + pb;
          break;
        case RoomKind::comptoir:
          if (r.people > 0) g += 2 * r.people + pb;
          break;
        case RoomKind::banque:
          // Integer division counts whole steps of gold. With 3 people and gold for 2 steps this
          // adds 2, and the place bonus comes on top even when the steps give 0.
          if (r.people > 0) g += std::min<int>(r.people, c.gold / BANK_STEP) + pb;
          break;
        case RoomKind::chancellerie:
          tax += (2 + _alliance_bonus_at(side, r.kind, col, static_cast<int>(row))) * r.people;
          break;
        default:
          break;
      }
    }
  }
  // Tax from all chancelleries together is capped by what the other castle's vault leaves open.
  // The outer min keeps the result within GOLD_CAP, and a castle already above the cap gets 0
  // instead of a negative income.
  return std::min(g + std::min(tax, stealable(1 - side)), std::max(0, GOLD_CAP - c.gold));
}

int GameState::cells(int side) const {
  int n = 0;
  for (const Column& col : castles[side].cols)
    for (const Room& r : col)
      if (!is_attack_room(r)) ++n;
  return n;
}

// Comparisons between the two sides are strict, so equal counts or equal gold do not meet them,
// and a missing throne does not count as low.
bool GameState::cond_met(int side, CardId id) const {
  const CardDef& c = CardDB::card(id);
  if (!c.has_cond) return false;
  const CardCondition& k = c.cond;
  switch (k.k) {
    case CondKind::room:
      for (const Column& col : castles[side].cols)
        for (const Room& r : col)
          if (r.kind == k.room) return true;
      return false;
    case CondKind::people:
      return class_count(side, k.cls) >= k.n;
    case CondKind::more:
      return class_count(side, k.cls) > class_count(1 - side, k.cls);
    case CondKind::poorer:
      return castles[1 - side].gold > castles[side].gold;
    case CondKind::throne_low: {
      const Room* t = throne(side);
      return t && t->hp <= k.hp;
    }
    case CondKind::none:
      return false;
  }
  return false;
}

// The answer can change with gold, people or rooms, so fetch the definition before the card alters
// the castle.
const CardDef& GameState::card_for(int side, CardId id) const {
  return cond_met(side, id) ? CardDB::boosted(id) : CardDB::card(id);
}

}  // namespace vorlanes
