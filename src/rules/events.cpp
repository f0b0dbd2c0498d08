/*
 * Turns typed events and room actions into keyed records, and reads room actions back from them.
 * An enum value picks its text from a table, then a switch adds just the fields that its kind
 * uses. Events go one way only, while the action table serves both directions. The tables and the
 * enums in the header therefore have to keep the same order.
 */
#include "rules/events.h"

#include <algorithm>

#include "platform/record.h"

namespace vorlanes {

namespace {

// Indexed by EventKind: hit has the value 3 and finds "hit" in fourth place. A kind inserted in
// the enum needs its key at the same place here, or all later events get a wrong name.
constexpr std::string_view EVENT_KEYS[] = {
    "gold",    "power", "heal",      "hit",   "people", "pass",     "boost",
    "riposte", "build", "cells_win", "oil",   "draw",   "turncoat", "wall",
    "stun",    "order", "cry",       "steal", "none",
};
// Indexed by HitFx in the same way; ram, value 15, is the sixteenth entry.
constexpr std::string_view HIT_FX_KEYS[] = {
    "assault", "arrow", "boulder", "splash",   "bolt",      "potion",  "drip",
    "sape",    "fire",  "rain",    "quake",    "dragon",    "greek",   "sally",
    "revenge", "ram",   "dagger",  "demolish", "surrender", "riposte",
};
// The first entry only holds the place of PeopleFx::none, for which no "fx" key is written.
constexpr std::string_view PEOPLE_FX_KEYS[] = {"",       "plague",  "desert", "revolt",
                                               "betray", "promote", "jail",   "oil"};
// Indexed by bit number, not by bit value: PROT_KEEP is 4, or 1 << 2, and so gives entry 2.
constexpr std::string_view PROTECTION_NAMES[] = {"gardes", "remparts du trône", "donjon",
                                                 "pont-levis", "boucliers"};
// Used by value when writing and searched by text when reading, so a changed key also makes
// records written with the old one unreadable.
constexpr std::string_view ACT_KEYS[] = {
    "gold", "assault", "arrow",    "boulder", "bolt", "tax",   "heal",      "recruit",
    "mine", "court",   "ballista", "bombard", "jail", "train", "bless_all", "potion",
};

std::string s(std::string_view v) { return std::string(v); }

}  // namespace

// The view points into a constant table and stays valid for the whole run.
std::string_view hit_fx_key(HitFx fx) { return HIT_FX_KEYS[static_cast<int>(fx)]; }

Record GameEvent::to_record() const {
  Record r = Record::object();
  r["t"] = s(EVENT_KEYS[static_cast<int>(t)]);
  // A none event carries "t" alone, without even a side.
  if (t == EventKind::none) return r;
  r["side"] = side;
  switch (t) {
    case EventKind::gold:
      r["src"] = src;
      r["amount"] = amount;
      break;
    case EventKind::power:
      r["name"] = name;
      break;
    case EventKind::heal:
      r["src"] = src;
      r["target"] = target;
      r["amount"] = amount;
      r["hp_after"] = hp_after;
      // A plain heal gets no "fx" key; its absence is what marks it.
      if (hfx == HealFx::riposte) r["fx"] = "riposte";
      if (hfx == HealFx::fortify) r["fx"] = "fortify";
      break;
    case EventKind::hit: {
      r["src"] = src;
      r["fx"] = s(hit_fx_key(fx));
      r["tside"] = tside;
      r["target"] = target;
      r["col"] = col;
      r["row"] = row;
      r["dmg"] = dmg;
      r["hp_after"] = hp_after;
      r["destroyed"] = destroyed;
      r["kind"] = s(CardDB::room_key(kind));
      r["blocked"] = blocked;
      Record names = Record::array();
      // The loop must cover as many bits as there are protections. A mask of 5 (1 + 4) lists
      // entries 0 and 2, in the order the protections were applied.
      for (int i = 0; i < 5; ++i)
        if (blocked_by & (1 << i)) names.push_back(s(PROTECTION_NAMES[i]));
      r["blocked_by"] = names;
      if (flee) r["flee"] = true;
      // The test is against NO_VALUE rather than 0, so a genuine zero is still written.
      if (n != NO_VALUE) r["n"] = n;
      if (horse) r["horse"] = true;
      break;
    }
    case EventKind::people:
      r["room"] = room;
      r["delta"] = delta;
      r["kind"] = s(CardDB::class_key(cls));
      if (pfx != PeopleFx::none) r["fx"] = s(PEOPLE_FX_KEYS[static_cast<int>(pfx)]);
      // These four are independent of each other: each key appears only if the rule that made the
      // event filled it in.
      if (src != NO_VALUE) r["src"] = src;
      if (src_side != NO_VALUE) r["src_side"] = src_side;
      if (jailer != NO_VALUE) r["jailer"] = jailer;
      if (oil_room != NO_VALUE) r["oil_room"] = oil_room;
      break;
    case EventKind::boost:
      r["card"] = s(CardDB::card_key(card));
      break;
    case EventKind::riposte:
      r["type"] = s(CardDB::kind_key(type));
      r["against"] = s(CardDB::kind_key(against));
      break;
    case EventKind::build:
      r["room"] = room;
      r["col"] = col;
      r["row"] = row;
      if (moved) r["moved"] = true;
      break;
    case EventKind::cells_win:
      r["cells"] = cells;
      break;
    case EventKind::oil:
    case EventKind::order:
      r["room"] = room;
      break;
    case EventKind::draw:
      // A draw names either the card fetched or the side it was taken from, never both.
      if (fetched)
        r["fetched"] = s(CardDB::card_key(card));
      else
        r["from"] = from;
      break;
    case EventKind::turncoat:
    case EventKind::stun:
      r["tside"] = tside;
      r["room"] = room;
      break;
    case EventKind::wall:
      r["amount"] = amount;
      r["turns"] = turns;
      break;
    case EventKind::cry:
      r["amount"] = amount;
      break;
    case EventKind::steal:
      r["amount"] = amount;
      r["got"] = got;
      r["kept"] = kept;
      if (src != NO_VALUE) r["src"] = src;
      break;
    // A pass needs nothing beyond "t" and "side"; none has already returned above and is listed to
    // complete the switch.
    case EventKind::pass:
    case EventKind::none:
      break;
  }
  return r;
}

// Keeps the events in the order they happened.
Record events_record(const Events& events) {
  Record a = Record::array();
  for (const GameEvent& e : events) a.push_back(e.to_record());
  return a;
}

// Writes only the numbers that the action kind uses, so a field set on the wrong kind is silently
// left out.
Record RoomAction::to_record() const {
  Record r = Record::object();
  r["a"] = s(ACT_KEYS[static_cast<int>(a)]);
  switch (a) {
    case ActKind::gold:
    case ActKind::tax:
    case ActKind::heal:
    case ActKind::bless_all:
      r["amount"] = amount;
      break;
    case ActKind::assault:
      r["dmg"] = dmg;
      r["n"] = n;
      if (horse) r["horse"] = true;
      break;
    case ActKind::arrow:
      r["dmg"] = dmg;
      r["n"] = n;
      break;
    case ActKind::boulder:
      r["dmg"] = dmg;
      r["splash"] = splash;
      break;
    case ActKind::bolt:
    case ActKind::mine:
    case ActKind::ballista:
    case ActKind::bombard:
    case ActKind::potion:
      r["dmg"] = dmg;
      break;
    case ActKind::jail:
      r["ransom"] = ransom;
      break;
    // These actions are fully described by their key.
    case ActKind::recruit:
    case ActKind::court:
    case ActKind::train:
      break;
  }
  return r;
}

bool RoomAction::from_record(const Record& r, RoomAction& out) {
  std::string key = rec_str(r, "a");
  auto it = std::find(std::begin(ACT_KEYS), std::end(ACT_KEYS), key);
  // An unknown key returns before `out` is touched, so the caller's action keeps its former value.
  if (it == std::end(ACT_KEYS)) return false;
  out = RoomAction{};
  // The position found is the enum value: "heal" sits at index 6, which is ActKind::heal.
  out.a = static_cast<ActKind>(it - std::begin(ACT_KEYS));
  // All numbers are read whatever the kind, each with its own limits: dmg from 1 to 1000, the
  // others from 0 to 1000.
  out.amount = static_cast<int32_t>(rec_int_in(r, "amount", 0, 0, 1000));
  out.dmg = static_cast<int32_t>(rec_int_in(r, "dmg", 1, 1, 1000));
  out.n = static_cast<int32_t>(rec_int_in(r, "n", 0, 0, 1000));
  out.splash = static_cast<int32_t>(rec_int_in(r, "splash", 0, 0, 1000));
  out.ransom = static_cast<int32_t>(rec_int_in(r, "ransom", 0, 0, 1000));
  out.horse = rec_bool(r, "horse");
  return true;
}

}  // namespace vorlanes
