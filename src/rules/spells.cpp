// The effects of the 40 spells, and what a people card does when no room has space.
#include <algorithm>

#include "rules/game_state.h"

namespace vorlanes {

namespace {

// Ids are taken instead of pointers because a hit can remove rooms and shift the rest. The given
// column order becomes the hit order.
IdList column_tops(const Castle& c, std::initializer_list<int> order) {
  IdList out;
  for (int col : order)
    if (!c.cols[col].empty()) out.push_back(c.cols[col].back().id);
  return out;
}

IdList column_bottoms(const Castle& c, std::initializer_list<int> order) {
  IdList out;
  for (int col : order)
    if (!c.cols[col].empty()) out.push_back(c.cols[col][0].id);
  return out;
}

}  // namespace

// Actions are worked out for a room when its turn comes, so they see what earlier rooms did. The
// winner is tested before each action because the match can end midway.
void GameState::_act_rooms(int side, const IdList& ids, Events& out) {
  for (int id : ids) {
    if (winner >= 0) return;
    for (const RoomAction& a : room_acts(side, id, -1, true)) {
      if (winner >= 0) return;
      _do_act(side, id, a, -1, out);
    }
  }
}

// The card is already paid for and discarded when this runs, so a case that breaks off early
// refunds nothing. Helpers that pick a target return a negative number for none.
void GameState::_spell(int side, const CardDef& card, const Target& target, Events& out) {
  int op = 1 - side;
  Castle& own = castles[side];
  Castle& foe = castles[op];
  // The list was made before the first hit, so a room may have fallen since; the lookup filters
  // those out.
  auto hit_all = [&](const IdList& ids, HitFx fx, int dmg) {
    for (int id : ids) {
      if (winner >= 0) return;
      if (!room(op, id)) continue;
      _hit(side, -1, fx, op, id, dmg, out);
    }
  };
  // Null covers a target of another type, a column out of range and an empty column, so callers
  // may use back() and [0] without further tests.
  auto col_of = [&](const Castle& c) -> const Column* {
    if (!target.is_col() || target.value < 0 || target.value >= COLS) return nullptr;
    const Column& col = c.cols[target.value];
    return col.empty() ? nullptr : &col;
  };
  // Recording the room lets a build riposte fortify it, moved rooms included. _trace can be null,
  // as in a fresh clone.
  auto emit_build = [&](int id, int col, int row, bool moved) {
    if (_trace) _trace->last_own_room = id;
    GameEvent e;
    e.t = EventKind::build;
    e.side = static_cast<int8_t>(side);
    e.room = id;
    e.col = col;
    e.row = row;
    e.moved = moved;
    _emit(out, e);
  };
  // The maximum goes up before the healing, so a room at full hp gains as well.
  auto fortify = [&](Room& r, int amount) {
    r.max += amount;
    _heal(side, r, -1, amount, HealFx::fortify, out);
  };

  switch (card.effect) {
    // ---- single hits
    case Effect::fire:
      if (const Column* col = col_of(foe))
        _hit(side, -1, HitFx::fire, op, col->back().id, card.dmg, out);
      break;
    case Effect::sape:
      if (const Column* col = col_of(foe))
        _hit(side, -1, HitFx::sape, op, (*col)[0].id, card.dmg, out);
      break;
    case Effect::sally:
      if (target.is_room()) _hit(side, -1, HitFx::sally, op, target.value, card.dmg, out);
      break;
    case Effect::greek:
      if (target.is_room()) _hit(side, -1, HitFx::greek, op, target.value, card.dmg, out);
      break;
    case Effect::revenge:
      if (target.is_room())
        _hit(side, -1, HitFx::revenge, op, target.value, revenge_dmg(side, card), out);
      break;
    case Effect::ram: {
      int t = front_ground(op);
      if (t >= 0) _hit(side, -1, HitFx::ram, op, t, card.dmg, out);
      break;
    }
    case Effect::assassin:
      if (const Room* t = throne(op)) _hit(side, -1, HitFx::dagger, op, t->id, card.dmg, out);
      break;
    case Effect::coalition: {
      // The rival must be strictly ahead in cells; at 4 against 4 nothing happens.
      if (cells(op) <= cells(side)) break;
      int t = coalition_target(op);
      if (t >= 0) _hit(side, -1, HitFx::demolish, op, t, room(op, t)->hp, out);
      break;
    }
    case Effect::ultimatum: {
      const Room* t = throne(op);
      if (t && king_scared(op)) _hit(side, -1, HitFx::surrender, op, t->id, t->hp, out);
      break;
    }

    // ---- several hits
    case Effect::blaze: {
      const Column* col = col_of(foe);
      if (!col) break;
      // Saved before the first hit, which may remove the top room and shift what size() - 2 means.
      // In a column of 3 this is the room at row 1; a lone room gives -1.
      int under = col->size() >= 2 ? (*col)[col->size() - 2].id : -1;
      _hit(side, -1, HitFx::fire, op, col->back().id, card.dmg, out);
      if (winner < 0 && under >= 0 && room(op, under))
        _hit(side, -1, HitFx::fire, op, under, card.dmg, out);
      break;
    }
    case Effect::trebuchet: {
      int c = boulder_col(op);
      if (c < 0) break;
      const Column& col = foe.cols[c];
      int under = col.size() >= 2 ? col[col.size() - 2].id : -1;
      _hit(side, -1, HitFx::boulder, op, col.back().id, card.dmg, out);
      // The second hit is skipped if the match is over or the room below is gone after the first.
      if (winner < 0 && under >= 0 && room(op, under))
        _hit(side, -1, HitFx::splash, op, under, 3, out);
      break;
    }
    case Effect::rain:
      hit_all(column_tops(foe, {0, 1, 2, 3}), HitFx::rain, card.dmg);
      break;
    case Effect::quake:
      hit_all(column_bottoms(foe, {3, 2, 1, 0}), HitFx::quake, card.dmg);
      break;
    case Effect::dragon:
      hit_all(column_tops(foe, {3, 2, 1, 0}), HitFx::dragon, card.dmg);
      break;

    // ---- rooms that act at once
    case Effect::volley:
    case Effect::tocsin:
      _act_rooms(side, _extra_acts(side, card.effect), out);
      break;
    case Effect::army:
      // The list is asked for again on the second pass, so it is drawn up from the state the first
      // pass left.
      for (int pass = 0; pass < 2 && winner < 0; ++pass)
        _act_rooms(side, _extra_acts(side, Effect::army), out);
      break;
    case Effect::order: {
      if (!target.is_room() || !room(side, target.value)) break;
      GameEvent e;
      e.t = EventKind::order;
      e.side = static_cast<int8_t>(side);
      e.room = target.value;
      _emit(out, e);
      IdList one;
      one.push_back(target.value);
      _act_rooms(side, one, out);
      break;
    }
    case Effect::turncoat: {
      if (!target.is_room() || !room(op, target.value)) break;
      GameEvent e;
      e.t = EventKind::turncoat;
      e.side = static_cast<int8_t>(side);
      e.tside = op;
      e.room = target.value;
      _emit(out, e);
      // The room still acts as part of op's castle; the last target argument is op, where
      // _act_rooms passes -1.
      for (const RoomAction& a : room_acts(op, target.value, -1, true)) {
        if (winner >= 0) break;
        _do_act(op, target.value, a, op, out);
      }
      break;
    }

    // ---- healing and fortifying
    case Effect::bless:
      for (Room* r : all_rooms(side))
        if (r->hp < r->max)
          _heal(side, *r, -1, std::min(card.amount, r->max - r->hp), HealFx::none, out);
      break;
    case Effect::pray:
      if (Room* t = throne(side))
        _heal(side, *t, -1, std::min(card.amount, t->max - t->hp), HealFx::none, out);
      break;
    case Effect::repair:
      if (Room* r = target.is_room() ? room(side, target.value) : nullptr)
        _heal(side, *r, -1, std::min(card.amount, std::max(0, r->max - r->hp)), HealFx::none, out);
      break;
    case Effect::hourds:
      // Only the top room of each column gains here. The fortify case below takes the ground
      // rooms, and a lone room counts as both.
      for (int c = 0; c < COLS; ++c)
        if (!own.cols[c].empty()) fortify(own.cols[c].back(), card.amount);
      break;
    case Effect::fortify:
      for (int c = 0; c < COLS; ++c)
        if (!own.cols[c].empty()) fortify(own.cols[c][0], card.amount);
      break;

    // ---- people
    case Effect::desert: {
      int t = desert_target(op);
      if (t >= 0) {
        Room* r = room(op, t);
        _people(op, *r, -r->people, PeopleFx::desert, out);
      }
      break;
    }
    case Effect::conscript:
      // The amount applies per room, not as a total to share out: an amount of 2 can bring 6
      // people into three rooms.
      for (Room* r : all_rooms(side))
        if (CardDB::room_class(r->kind) == Cls::gueux && r->people < r->cap)
          _people(side, *r, std::min(card.amount, r->cap - r->people), PeopleFx::none, out);
      break;
    case Effect::plague:
      if (Room* r = target.is_room() ? room(op, target.value) : nullptr)
        if (r->people > 0) _people(op, *r, -plague_loss(r->people), PeopleFx::plague, out);
      break;
    case Effect::betray: {
      int src = betray_source(op, side, card.classes);
      if (src < 0) break;
      Room* from = room(op, src);
      Cls cls = CardDB::room_class(from->kind);
      // The destination is found before anyone leaves, so with no free place both castles stay as
      // they were.
      int dest = betray_dest(side, cls);
      if (dest < 0) break;
      _people(op, *from, -1, PeopleFx::betray, out);
      _people(side, *room(side, dest), 1, PeopleFx::none, out, src, op);
      break;
    }
    case Effect::promote: {
      int src = promote_source(side, card);
      if (src < 0) break;
      _people(side, *room(side, src), -card.take, PeopleFx::promote, out);
      // card.take people leave and one arrives, so a take of 2 turns two into one. If the target
      // is missing or full, that one becomes a surplus of class card.to instead of being lost.
      Room* to = target.is_room() ? room(side, target.value) : nullptr;
      if (to && to->people < to->cap)
        _people(side, *to, 1, PeopleFx::none, out, src);
      else
        _surplus(side, card.to, out);
      break;
    }
    case Effect::revolt:
      for (Room* r : all_rooms(op))
        if (CardDB::room_class(r->kind) == Cls::gueux && r->people > 0)
          _people(op, *r, -std::min<int>(card.amount, r->people), PeopleFx::revolt, out);
      break;

    // ---- gold and cards
    case Effect::steal: {
      // Paid first, whatever the theft yields; it also uses up space below GOLD_CAP before got is
      // worked out.
      _gain_gold(side, -1, card.bonus, out);
      int wanted = card.amount;
      int take = std::min(wanted, stealable(op));
      if (take > 0) {
        // Must come before _kept, which adds take back to find the gold held earlier.
        foe.gold -= take;
        // The thief keeps only what fits. With a cap of 50, 48 gold and a take of 5, got is 2 and
        // the other 3 are lost to both sides.
        int got = std::min(GOLD_CAP, own.gold + take) - own.gold;
        own.gold += got;
        GameEvent e;
        e.t = EventKind::steal;
        e.side = static_cast<int8_t>(side);
        e.amount = take;
        e.got = got;
        e.kept = _kept(op, wanted, take);
        _emit(out, e);
      } else if (int kept = _kept(op, wanted, 0); kept > 0) {
        GameEvent e;
        e.t = EventKind::steal;
        e.side = static_cast<int8_t>(side);
        e.kept = kept;
        _emit(out, e);
      }
      break;
    }
    case Effect::fetch_room: {
      IndexList pool = attack_rooms_in_deck(side);
      if (pool.empty()) break;
      int k = static_cast<int>(rng.randi_range(0, static_cast<int64_t>(pool.size()) - 1));
      size_t at = static_cast<size_t>(pool[static_cast<size_t>(k)]);
      CardId fetched = own.deck[at];
      own.deck.erase(at);
      own.hand.push_back(fetched);
      GameEvent e;
      e.t = EventKind::draw;
      e.side = static_cast<int8_t>(side);
      e.fetched = true;
      e.card = fetched;
      _emit(out, e);
      break;
    }
    case Effect::spy: {
      if (foe.hand.empty()) break;
      int k = static_cast<int>(rng.randi_range(0, static_cast<int64_t>(foe.hand.size()) - 1));
      // Copied before the erase, which takes the card out of that position. The event sets no
      // card, unlike the fetch above.
      own.hand.push_back(foe.hand[static_cast<size_t>(k)]);
      foe.hand.erase(static_cast<size_t>(k));
      GameEvent e;
      e.t = EventKind::draw;
      e.side = static_cast<int8_t>(side);
      e.from = op;
      _emit(out, e);
      break;
    }

    // ---- marks and building
    case Effect::oil:
      if (Room* r = target.is_room() ? room(side, target.value) : nullptr) {
        r->oil = true;
        GameEvent e;
        e.t = EventKind::oil;
        e.side = static_cast<int8_t>(side);
        e.room = r->id;
        _emit(out, e);
      }
      break;
    case Effect::shieldwall: {
      // A new wall replaces the old strength and duration; nothing adds up.
      own.wall = card.amount;
      own.wall_left = card.turns;
      GameEvent e;
      e.t = EventKind::wall;
      e.side = static_cast<int8_t>(side);
      e.amount = card.amount;
      e.turns = card.turns;
      _emit(out, e);
      break;
    }
    case Effect::sabotage:
      if (Room* r = target.is_room() ? room(op, target.value) : nullptr) {
        // Each extra sabotage turn adds 2 to the turn count: at turn 10, a SABOTAGE_TURNS of 1
        // gives 11 and 2 gives 13.
        r->stun = turn_count + 1 + 2 * (SABOTAGE_TURNS - 1);
        GameEvent e;
        e.t = EventKind::stun;
        e.side = static_cast<int8_t>(side);
        e.tside = op;
        e.room = r->id;
        _emit(out, e);
      }
      break;
    case Effect::warcry: {
      // Overwrites an earlier cry; attack_bonus adds it for as long as it is not ABSENT.
      own.cry = card.amount;
      GameEvent e;
      e.t = EventKind::cry;
      e.side = static_cast<int8_t>(side);
      e.amount = card.amount;
      _emit(out, e);
      break;
    }
    case Effect::move_room: {
      if (!target.is_col() || target.value < 0 || target.value >= COLS) break;
      Column& from = own.cols[target.value];
      int dest = move_dest(target.value);
      // Both ends are tested before the room is lifted, so it cannot be left without a column.
      if (from.empty() || own.cols[dest].full()) break;
      // The whole Room is copied, so id, hp, people and marks go with it.
      Room moved = from.back();
      from.pop_back();
      own.cols[dest].push_back(moved);
      emit_build(moved.id, dest, static_cast<int>(own.cols[dest].size()) - 1, true);
      break;
    }
    case Effect::underpin: {
      if (!target.is_col() || target.value < 0 || target.value >= COLS) break;
      Column& col = own.cols[target.value];
      // Tested before make_room so that a full column uses no id.
      if (col.full()) break;
      Room r = make_room(RoomKind::rempart);
      // The rest of the column moves up a row, which can change place bonuses and side neighbours.
      col.insert(0, r);
      emit_build(r.id, target.value, 0, false);
      break;
    }
    case Effect::none:
      break;
  }
}

// SURPLUS is read by fixed position: 0 gueux, 1 bourgeois, 2 chevalier, 3 noble. Keep the table in
// that order.
void GameState::_surplus(int side, Cls cls, Events& out) {
  int op = 1 - side;
  switch (cls) {
    case Cls::gueux: {
      int t = front_ground(op);
      if (t >= 0) _hit(side, -1, HitFx::ram, op, t, CardDB::SURPLUS[0].dmg, out);
      break;
    }
    case Cls::bourgeois:
      _gain_gold(side, -1, CardDB::SURPLUS[1].gold, out, /*report_zero=*/true);
      break;
    case Cls::chevalier:
      if (Room* t = throne(side)) {
        // Healing is measured against the raised maximum: a throne at 18 of 20, with max 2 and
        // heal 3, has a gap of 4 after the raise, so all 3 are healed.
        t->max += CardDB::SURPLUS[2].max;
        _heal(side, *t, -1, std::min(CardDB::SURPLUS[2].heal, t->max - t->hp), HealFx::fortify,
              out);
      }
      break;
    case Cls::noble: {
      int t = bolt_target(op);
      if (t >= 0) _hit(side, -1, HitFx::bolt, op, t, CardDB::SURPLUS[3].dmg, out);
      break;
    }
    case Cls::None:
      break;
  }
}

}  // namespace vorlanes
