// Prices, legal targets, whether a card can be played, the riposte test and the pass.
#include <algorithm>

#include "rules/game_state.h"

namespace vorlanes {

// Each atelier with people takes 1 off, or 2 once three or more people are in it, and the sums add
// up without a cap. Ateliers holding 1 and 4 people give 1 + 2 = 3; an empty one gives nothing.
int GameState::workshop_discount(int side) const {
  int d = 0;
  for (const Column& col : castles[side].cols)
    for (const Room& r : col)
      if (r.kind == RoomKind::atelier && r.people > 0) d += r.people >= 3 ? 2 : 1;
  return d;
}

// The discount applies only to room cards costing more than 1 and never takes them below 1: a cost
// of 3 with a discount of 4 gives max(1, -1) = 1. A room card already at 0 or 1 keeps its price,
// and other cards are only kept from going negative.
int GameState::cost_of(int side, CardId id) const {
  const CardDef& card = CardDB::card(id);
  int c = card.cost;
  if (card.type == CardType::room && c > 1) {
    int d = workshop_discount(side);
    if (d > 0) return std::max(1, c - d);
  }
  return std::max(0, c);
}

// Looks at the opponent's last card, and is refused once this side's riposted mark is set.
bool GameState::riposte(int side, CardId id) const {
  if (castles[side].riposted) return false;
  LastKind last = castles[1 - side].last;
  // absent (-2) and empty (-1) both sort below attack, so this one test rules out "nothing played"
  // and "passed". It must come before the cast below, which also needs Kind and LastKind to number
  // the three kinds alike.
  if (last < LastKind::attack) return false;
  return CardDB::beats(CardDB::kind(id)) == static_cast<Kind>(last);
}

bool GameState::king_scared(int side) const {
  const Room* t = throne(side);
  if (!t) return false;
  // Multiplying instead of dividing keeps the one-third test exact: with a max of 20, 6 hp
  // qualifies (18 <= 20) and 7 does not (21). Failing that, the opponent must lead by at least
  // CHARIVARI_LEAD cells.
  return t->hp * 3 <= t->max || cells(1 - side) - cells(side) >= CHARIVARI_LEAD;
}

// Returns positions in the deck, not card ids, so the result goes stale as soon as the deck is
// drawn from or shuffled.
IndexList GameState::attack_rooms_in_deck(int side) const {
  IndexList out;
  const CardList& deck = castles[side].deck;
  for (size_t i = 0; i < deck.size(); ++i) {
    const CardDef& c = CardDB::card(deck[i]);
    if (c.type == CardType::room && CardDB::is_attack_kind(c.room))
      out.push_back(static_cast<int16_t>(i));
  }
  return out;
}

IdList GameState::oil_rooms(int side) const {
  IdList out;
  for (const Column& col : castles[side].cols)
    for (const Room& r : col)
      if (r.oil) out.push_back(r.id);
  return out;
}

// The last column has nothing in front of it. Elsewhere a room is covered when the next column
// reaches its row: two rooms there cover rows 0 and 1, so row 2 is exposed.
bool GameState::front_exposed(int side, int col, int row) const {
  if (col >= COLS - 1) return true;
  return static_cast<int>(castles[side].cols[col + 1].size()) <= row;
}

namespace {

// The precondition of a spell without a target; true when it can be cast.
bool none_spell_ready(const GameState& g, int side, const CardDef& card) {
  int enemy = 1 - side;
  switch (card.effect) {
    case Effect::revolt:
      return g.class_count(enemy, Cls::gueux) > 0;
    case Effect::volley:
    case Effect::army:
    case Effect::tocsin:
      return !g._extra_acts(side, card.effect).empty();
    case Effect::bless:
      for (const Room* r : g.all_rooms(side))
        if (r->hp < r->max) return true;
      return false;
    case Effect::desert:
      // The target pickers answer -1 when nothing qualifies, hence the >= 0 tests here and below.
      return g.desert_target(enemy) >= 0;
    case Effect::ultimatum:
      return g.king_scared(enemy);
    case Effect::coalition:
      return g.cells(enemy) > g.cells(side) && g.coalition_target(enemy) >= 0;
    case Effect::fetch_room:
      return !g.attack_rooms_in_deck(side).empty();
    case Effect::conscript:
      return g.class_space(side, Cls::gueux) > 0;
    case Effect::spy:
      return !g.castles[enemy].hand.empty();
    case Effect::pray: {
      const Room* t = g.throne(side);
      return t && t->hp < t->max;
    }
    case Effect::betray:
      // The classes come from the definition card_for returns for this side, not from the card
      // passed in.
      return g.betray_source(enemy, side, g.card_for(side, card.id).classes) >= 0;
    // Effects not listed above have no condition and can be cast at will.
    default:
      return true;
  }
}

}  // namespace

// An empty result means the card cannot be played, and can_play relies on that; a single
// Target::none() means it can be played with nothing to point at. Each branch adds at most one
// entry per room or per column, or a lone none, so the list stays within its COLS * MAX_ROWS
// places.
Targets GameState::targets_for(int side, CardId id) const {
  Targets out;
  const CardDef& card = CardDB::card(id);
  int enemy = 1 - side;
  const Castle& own = castles[side];
  const Castle& foe = castles[enemy];

  if (card.type == CardType::room) {
    // Such rooms go only in the last column; when it is full the list stays empty instead of
    // falling through to the other columns.
    if (CardDB::builds_under(card.room)) {
      if (own.cols[COLS - 1].size() < MAX_ROWS) out.push_back(Target::col(COLS - 1));
      return out;
    }
    for (int c = 0; c < COLS; ++c)
      if (own.cols[c].size() < MAX_ROWS) out.push_back(Target::col(c));
    return out;
  }
  if (card.type == CardType::people) {
    for (const Column& col : own.cols)
      for (const Room& r : col)
        if (CardDB::levy_n(card, CardDB::room_class(r.kind)) > 0 && r.people < r.cap)
          out.push_back(Target::room(r.id));
    // With no room to take these people the card is still playable, without a target.
    if (out.empty()) out.push_back(Target::none());
    return out;
  }

  switch (card.target) {
    case TargetKind::none:
      if (none_spell_ready(*this, side, card)) out.push_back(Target::none());
      break;
    case TargetKind::enemy_top:
    case TargetKind::enemy_ground:
      for (int c = 0; c < COLS; ++c)
        if (!foe.cols[c].empty()) out.push_back(Target::col(c));
      break;
    case TargetKind::enemy_people:
      for (const Column& col : foe.cols)
        for (const Room& r : col)
          if (r.kind != RoomKind::trone && r.people > 0) out.push_back(Target::room(r.id));
      break;
    case TargetKind::own_damaged:
      for (const Column& col : own.cols)
        for (const Room& r : col)
          if (r.hp < r.max) out.push_back(Target::room(r.id));
      break;
    case TargetKind::enemy_turncoat:
      for (const Column& col : foe.cols)
        for (const Room& r : col)
          if (is_attack_room(r) && r.kind != RoomKind::prison && !stunned(r) &&
              !room_acts(enemy, r.id, -1, true).empty())
            out.push_back(Target::room(r.id));
      break;
    case TargetKind::enemy_attack:
      for (const Column& col : foe.cols)
        for (const Room& r : col)
          if (is_attack_room(r)) out.push_back(Target::room(r.id));
      break;
    case TargetKind::enemy_room:
      for (const Column& col : foe.cols)
        for (const Room& r : col)
          if (r.kind != RoomKind::trone) out.push_back(Target::room(r.id));
      break;
    case TargetKind::enemy_acting:
      for (const Column& col : foe.cols) {
        for (const Room& r : col) {
          if (r.kind == RoomKind::trone || stunned(r)) continue;
          // These two kinds qualify through being staffed, even when room_acts lists no action for
          // them.
          bool passive =
              (r.kind == RoomKind::bibliotheque || r.kind == RoomKind::fauconnerie) && r.people > 0;
          if (passive || !room_acts(enemy, r.id, -1, true).empty())
            out.push_back(Target::room(r.id));
        }
      }
      break;
    case TargetKind::own_promote:
      // Without anyone to promote the list stays empty and the card is unplayable. With a source
      // but no room with space for the new class, the none target below keeps it playable.
      if (promote_source(side, card) < 0) break;
      for (const Column& col : own.cols)
        for (const Room& r : col)
          if (CardDB::room_class(r.kind) == card.to && r.people < r.cap)
            out.push_back(Target::room(r.id));
      if (out.empty()) out.push_back(Target::none());
      break;
    case TargetKind::own_move:
      for (int c = 0; c < COLS; ++c) {
        const Column& col = own.cols[c];
        if (col.empty()) continue;
        // Only the top room of a column can move, and neither the throne nor a room that builds
        // under others does.
        RoomKind top = col.back().kind;
        if (top == RoomKind::trone || CardDB::builds_under(top)) continue;
        // The destination is fixed by move_dest: column 0 goes to 1, any other goes one lower, so
        // 3 goes to 2. It needs a free row.
        if (own.cols[move_dest(c)].size() < MAX_ROWS) out.push_back(Target::col(c));
      }
      break;
    case TargetKind::own_col:
      for (int c = 0; c < COLS; ++c) {
        const Column& col = own.cols[c];
        // The bottom room decides whether a column is ruled out for its kind; empty and full
        // columns are skipped too.
        if (col.empty() || col.size() >= MAX_ROWS || CardDB::builds_under(col[0].kind)) continue;
        out.push_back(Target::col(c));
      }
      break;
    case TargetKind::own_oil:
      // At least one room of this side must already have oil. The loop then starts at row 1, so
      // ground rooms are never offered.
      if (!oil_rooms(side).empty()) break;
      for (int c = 0; c < COLS; ++c)
        for (size_t row = 1; row < own.cols[c].size(); ++row)
          if (!own.cols[c][row].oil && front_exposed(side, c, static_cast<int>(row)))
            out.push_back(Target::room(own.cols[c][row].id));
      break;
    case TargetKind::own_acting:
      for (const Column& col : own.cols)
        for (const Room& r : col)
          if (r.kind != RoomKind::trone && !stunned(r) && !room_acts(side, r.id, -1, true).empty())
            out.push_back(Target::room(r.id));
      break;
  }
  return out;
}

// The side and index are checked before anything is read with them, and the price before the
// longer search for targets.
bool GameState::can_play(int side, int index) const {
  if (side < 0 || side > 1) return false;
  const CardList& hand = castles[side].hand;
  if (index < 0 || index >= static_cast<int>(hand.size())) return false;
  CardId id = hand[static_cast<size_t>(index)];
  if (cost_of(side, id) > castles[side].gold) return false;
  return !targets_for(side, id).empty();
}

bool GameState::has_play(int side) const {
  for (size_t i = 0; i < castles[side].hand.size(); ++i)
    if (can_play(side, static_cast<int>(i))) return true;
  return false;
}

Events GameState::pass_turn(int side) {
  Events out;
  // A pass is accepted only when no card in hand is playable; otherwise the empty event list
  // signals the refusal and nothing changes.
  if (side < 0 || side > 1 || has_play(side)) return out;
  Castle& c = castles[side];
  c.redraw = true;
  // After a card was played this turn, its kind must stay in `last`, because the opponent's
  // riposte is judged against it. Only a turn without a card counts as a pass and clears it.
  if (c.played_turn != turn_count) {
    c.stats.passes += 1;
    c.last = LastKind::empty;
    c.last_card = LAST_CARD_EMPTY;
  }
  GameEvent e;
  e.t = EventKind::pass;
  e.side = static_cast<int8_t>(side);
  _emit(out, e);
  return out;
}

}  // namespace vorlanes
