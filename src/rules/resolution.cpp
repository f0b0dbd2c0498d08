// Playing one card: boost, price, marks, the card's own work, riposte bonus, cells.
#include <algorithm>

#include "rules/game_state.h"

namespace vorlanes {

// Only the side and hand index are checked, and a bad one returns no events with the state
// untouched. Price and target must be settled by the caller.
Events GameState::play_trusted(int side, int index, const Target& target) {
  Events out;
  if (side < 0 || side > 1 || index < 0 || index >= static_cast<int>(castles[side].hand.size()))
    return out;
  // Copied now because _play_card erases this hand entry, while the damage note at the end still
  // needs the id.
  CardId id = castles[side].hand[static_cast<size_t>(index)];
  int before = castles[side].stats.dmg;
  bool was_in_play = _in_play;
  // The new trace lives on this stack frame, so the outer pointer must be put back before
  // returning. Saving it also lets one play run inside another.
  PlayTrace* outer = _trace;
  PlayTrace trace;
  trace.side = side;
  _in_play = true;
  _trace = &trace;
  _play_card(side, index, target, out);
  _trace = outer;
  _in_play = was_in_play;
  _note_dmg(side, false, static_cast<uint8_t>(id), before);
  return out;
}

void GameState::_play_card(int side, int index, const Target& target, Events& out) {
  Castle& c = castles[side];
  CardId id = c.hand[static_cast<size_t>(index)];
  // Chosen before payment, since the condition may compare gold: 6 against 6 is not poorer, but
  // after a price of 2 it would be.
  const CardDef& card = card_for(side, id);
  if (card.boosted) {
    GameEvent e;
    e.t = EventKind::boost;
    e.side = static_cast<int8_t>(side);
    e.card = id;
    _emit(out, e);
  }
  int price = cost_of(side, id);
  // Settled before gold, hand and last change below, so it reflects the state the card was played
  // from.
  bool riposted = riposte(side, id);
  if (riposted) {
    GameEvent e;
    e.t = EventKind::riposte;
    e.side = static_cast<int8_t>(side);
    e.type = card.kind;
    e.against = static_cast<Kind>(castles[1 - side].last);
    _emit(out, e);
    c.riposted = true;
  }
  c.gold -= price;
  c.played_turn = turn_count;
  c.redraw = true;
  c.hand.erase(static_cast<size_t>(index));
  c.discard.push_back(id);
  c.stats.cards += 1;
  c.last = static_cast<LastKind>(CardDB::kind(id));
  c.last_card = static_cast<int16_t>(id);
  if (card.again) c.again = true;

  switch (card.type) {
    case CardType::room: {
      Room r = make_room(card.room);
      r.built = turn_count;
      int col = std::clamp(target.value, 0, COLS - 1);
      Column& column = c.cols[col];
      int row;
      if (CardDB::builds_under(card.room)) {
        // The rooms already in the column move up one row, so saved positions go stale while ids
        // hold.
        column.insert(0, r);
        row = 0;
      } else {
        row = static_cast<int>(column.size());
        column.push_back(r);
      }
      c.stats.built += 1;
      _trace->last_own_room = r.id;
      GameEvent e;
      e.t = EventKind::build;
      e.side = static_cast<int8_t>(side);
      e.room = r.id;
      e.col = col;
      e.row = row;
      _emit(out, e);
      break;
    }
    case CardType::people: {
      Room* r = target.is_room() ? room(side, target.value) : nullptr;
      if (!r) {
        _surplus(side, CardDB::surplus_cls(card), out);
        break;
      }
      // A levy of 3 into a room with 2 of 4 places taken adds 2.
      int add = std::min(CardDB::levy_n(card, CardDB::room_class(r->kind)), r->cap - r->people);
      _people(side, *r, add, PeopleFx::none, out);
      break;
    }
    case CardType::spell:
      _spell(side, card, target, out);
      break;
  }
  // Runs after the card's own work because it reads the trace that work filled in.
  if (riposted && winner < 0) _riposte_bonus(side, id, out);
  check_cells(side, out);
}

void GameState::_riposte_bonus(int side, CardId id, Events& out) {
  int op = 1 - side;
  auto most_damaged = [&]() -> Room* {
    Room* best = nullptr;
    for (Room* r : all_rooms(side))
      if (r->max - r->hp >= 1 && (!best || r->max - r->hp > best->max - best->hp)) best = r;
    return best;
  };
  switch (CardDB::kind(id)) {
    case Kind::attack: {
      int target = -1;
      // Looks for the first recorded hit whose room still exists; only without one does
      // bolt_target choose.
      for (int t : _trace->hits_standing) {
        if (room(op, t)) {
          target = t;
          break;
        }
      }
      if (target < 0) target = bolt_target(op);
      if (target >= 0) _hit(side, -1, HitFx::riposte, op, target, CardDB::RIPOSTE, out);
      break;
    }
    case Kind::protect: {
      Room* r = most_damaged();
      if (r) _heal(side, *r, -1, std::min(CardDB::RIPOSTE, r->max - r->hp), HealFx::riposte, out);
      break;
    }
    case Kind::build: {
      Room* r = _trace->last_own_room >= 0 ? room(side, _trace->last_own_room) : nullptr;
      if (!r) r = most_damaged();
      if (!r) r = throne(side);
      if (!r) break;
      // The maximum rises first so that an undamaged room has space for the healing.
      r->max += CardDB::RIPOSTE;
      _heal(side, *r, -1, CardDB::RIPOSTE, HealFx::fortify, out);
      break;
    }
  }
}

void GameState::check_cells(int side, Events& out) {
  // A win already recorded, such as one from the card's own hits, is not replaced.
  if (winner >= 0) return;
  int n = cells(side);
  if (n < WIN_CELLS) return;
  winner = side;
  GameEvent e;
  e.t = EventKind::cells_win;
  e.side = static_cast<int8_t>(side);
  e.cells = n;
  _emit(out, e);
}

std::string GameState::end_reason() const {
  if (winner < 0) return "";
  // Order matters: flight comes before the rest, and the cells answer needs the loser's throne
  // still standing. What is left counts as a fallen throne.
  if (fled == 0 || fled == 1) return "fled";
  int loser = 1 - winner;
  const Room* t = throne(loser);
  if (castles[winner].last_card == static_cast<int16_t>(CardId::sommation) && !t)
    return "charivari";
  if (t && t->hp > 0 && cells(winner) >= WIN_CELLS) return "cells";
  return "throne";
}

}  // namespace vorlanes
