// GameStateRecord: the saved and checksummed form of a match, and its tolerant reader.
#include <algorithm>
#include <array>
#include <set>

#include "platform/record.h"
#include "rules/game_state.h"

namespace vorlanes {

namespace {

Record card_list_record(const CardList& list) {
  Record a = Record::array();
  for (CardId id : list) a.push_back(std::string(CardDB::card_key(id)));
  return a;
}

Record room_record(const Room& r) {
  Record o = Record::object();
  o["id"] = r.id;
  o["kind"] = std::string(CardDB::room_key(r.kind));
  o["hp"] = r.hp;
  o["max"] = r.max;
  o["people"] = r.people;
  o["cap"] = r.cap;
  if (r.built != ABSENT) o["built"] = r.built;
  if (r.stun != ABSENT) o["stun"] = r.stun;
  if (r.oil) o["oil"] = true;
  return o;
}

Record stats_record(const CastleStats& s) {
  Record o = Record::object();
  o["dmg"] = s.dmg;
  o["built"] = s.built;
  o["destroyed"] = s.destroyed;
  o["cards"] = s.cards;
  o["passes"] = s.passes;
  if (s.by) {
    Record by = Record::object();
    for (const auto& e : s.by->entries) {
      std::string key = e.room ? "r:" + std::string(CardDB::room_key(static_cast<RoomKind>(e.id)))
                               : "c:" + std::string(CardDB::card_key(static_cast<CardId>(e.id)));
      by[key] = e.dmg;
    }
    o["by"] = by;
  }
  return o;
}

Record castle_record(const Castle& c) {
  Record o = Record::object();
  Record cols = Record::array();
  for (const Column& col : c.cols) {
    Record rooms = Record::array();
    for (const Room& r : col) rooms.push_back(room_record(r));
    cols.push_back(rooms);
  }
  o["cols"] = cols;
  o["gold"] = c.gold;
  o["hand"] = card_list_record(c.hand);
  o["deck"] = card_list_record(c.deck);
  o["discard"] = card_list_record(c.discard);
  o["stats"] = stats_record(c.stats);
  o["power"] = c.power.empty() ? Record::object() : *c.power.record;
  o["power_left"] = c.power_left;
  o["hand_bonus"] = c.hand_bonus;
  if (c.last == LastKind::empty) o["last"] = "";
  if (c.last >= LastKind::attack)
    o["last"] = std::string(CardDB::kind_key(static_cast<Kind>(c.last)));
  if (c.last_card == LAST_CARD_EMPTY) o["last_card"] = "";
  if (c.last_card >= 0)
    o["last_card"] = std::string(CardDB::card_key(static_cast<CardId>(c.last_card)));
  if (c.played_turn != ABSENT) o["played_turn"] = c.played_turn;
  if (c.again) o["again"] = true;
  if (c.redraw) o["redraw"] = true;
  if (c.riposted) o["riposted"] = true;
  if (c.cry != ABSENT) o["cry"] = c.cry;
  if (c.wall != ABSENT) o["wall"] = c.wall;
  if (c.wall_left != ABSENT) o["wall_left"] = c.wall_left;
  if (c.hawked != ABSENT) o["hawked"] = c.hawked;
  return o;
}

// Bounds that keep every loaded number far from overflow.
constexpr int64_t BIG = 1'000'000;

int32_t int_in(const Record& r, std::string_view key, int64_t def, int64_t lo, int64_t hi) {
  return static_cast<int32_t>(rec_int_in(r, key, def, lo, hi));
}

// An optional integer: absent stays absent; a wrong type reads as absent.
int32_t opt_int(const Record& r, std::string_view key, int64_t lo, int64_t hi) {
  const Record* v = rec_find(r, key);
  int64_t n;
  if (!v || !as_int(*v, n)) return ABSENT;
  return static_cast<int32_t>(std::clamp(n, lo, hi));
}

// Cards the catalogue lacks are dropped; `room_left` bounds a castle's piles together.
void read_cards(const Record& list, CardList& out, int& room_left) {
  if (!list.is_array()) return;
  for (const Record& v : list) {
    std::string key;
    if (room_left <= 0) return;
    if (!as_str(v, key)) continue;
    if (auto id = CardDB::find_card(key)) {
      out.push_back(*id);
      --room_left;
    }
  }
}

// The cards of a castle's piles that the catalogue knows, counted up to MAX_CARDS.
int known_cards(const Record& castle) {
  int n = 0;
  for (const char* pile : {"hand", "deck", "discard"}) {
    for (const Record& v : rec_list(castle, pile)) {
      std::string key;
      if (n == MAX_CARDS) return n;
      if (as_str(v, key) && CardDB::find_card(key)) ++n;
    }
  }
  return n;
}

std::optional<Room> read_room(const Record& r) {
  if (!r.is_object()) return std::nullopt;
  auto kind = CardDB::find_room(rec_str(r, "kind"));
  if (!kind) return std::nullopt;
  const RoomDef& def = CardDB::room_def(*kind);
  Room room;
  room.kind = *kind;
  room.id = int_in(r, "id", 0, -BIG, BIG);
  room.max = int_in(r, "max", def.hp, 1, BIG);
  // A standing room has hit points.
  room.hp = int_in(r, "hp", def.hp, 1, BIG);
  room.cap = static_cast<int8_t>(rec_int_in(r, "cap", def.cap, 0, def.cap));
  room.people = static_cast<int8_t>(rec_int_in(r, "people", 0, 0, room.cap));
  room.built = opt_int(r, "built", -BIG, BIG);
  room.stun = opt_int(r, "stun", -BIG, BIG);
  room.oil = rec_bool(r, "oil");
  return room;
}

void read_stats(const Record& r, CastleStats& s) {
  s.dmg = int_in(r, "dmg", 0, 0, BIG);
  s.built = int_in(r, "built", 0, 0, BIG);
  s.destroyed = int_in(r, "destroyed", 0, 0, BIG);
  s.cards = int_in(r, "cards", 0, 0, BIG);
  s.passes = int_in(r, "passes", 0, 0, BIG);
  const Record* by = rec_find(r, "by");
  if (!by || !by->is_object()) return;
  auto d = std::make_shared<DamageBy>();
  for (auto it = by->begin(); it != by->end(); ++it) {
    int64_t n;
    if (!as_int(it.value(), n)) continue;
    const std::string& key = it.key();
    if (key.size() < 3 || key[1] != ':') continue;
    std::string_view id(key.data() + 2, key.size() - 2);
    int dmg = static_cast<int>(std::clamp<int64_t>(n, 0, BIG));
    if (key[0] == 'c') {
      if (auto c = CardDB::find_card(id)) d->add(false, static_cast<uint8_t>(*c), dmg);
    } else if (key[0] == 'r') {
      if (auto k = CardDB::find_room(id)) d->add(true, static_cast<uint8_t>(*k), dmg);
    }
  }
  s.by = std::move(d);
}

bool read_castle(const Record& r, Castle& c, int& cards_left) {
  const Record* cols = rec_find(r, "cols");
  if (!cols || !cols->is_array() || cols->size() != COLS) return false;
  for (int i = 0; i < COLS; ++i) {
    const Record& col = (*cols)[i];
    if (!col.is_array()) return false;
    for (const Record& room : col) {
      if (c.cols[i].full()) break;  // a column holds six rooms at most
      if (auto rm = read_room(room)) c.cols[i].push_back(*rm);
    }
  }
  c.gold = int_in(r, "gold", 0, 0, GameState::GOLD_CAP);
  read_cards(rec_list(r, "hand"), c.hand, cards_left);
  read_cards(rec_list(r, "deck"), c.deck, cards_left);
  read_cards(rec_list(r, "discard"), c.discard, cards_left);
  read_stats(rec_obj(r, "stats"), c.stats);
  c.power = LordPower::from_record(rec_obj(r, "power"));
  c.power_left = int_in(r, "power_left", c.power.every, 0, BIG);
  c.hand_bonus = int_in(r, "hand_bonus", 0, -GameState::HAND_MAX, GameState::HAND_MAX);
  if (const Record* v = rec_find(r, "last"); v && v->is_string()) {
    std::string s = v->get<std::string>();
    if (s.empty())
      c.last = LastKind::empty;
    else if (auto k = CardDB::find_kind(s))
      c.last = static_cast<LastKind>(*k);
  }
  // A last card that is no card id, the empty text included, is removed.
  if (auto id = CardDB::find_card(rec_str(r, "last_card"))) c.last_card = static_cast<int16_t>(*id);
  c.played_turn = opt_int(r, "played_turn", -BIG, BIG);
  c.again = rec_bool(r, "again");
  c.redraw = rec_bool(r, "redraw");
  c.riposted = rec_bool(r, "riposted");
  c.cry = opt_int(r, "cry", 0, 1000);
  c.wall = opt_int(r, "wall", 0, 1000);
  c.wall_left = opt_int(r, "wall_left", -BIG, BIG);
  c.hawked = opt_int(r, "hawked", 0, MAX_CARDS);
  return true;
}

}  // namespace

Record GameState::to_dict() const {
  Record o = Record::object();
  Record cs = Record::array();
  for (const Castle& c : castles) cs.push_back(castle_record(c));
  o["castles"] = cs;
  o["turn_side"] = turn_side;
  o["turn_count"] = turn_count;
  o["winner"] = winner;
  o["next_id"] = next_id;
  o["seed"] = rng.get_seed();
  o["rng_state"] = rng.get_state();
  o["no_draw"] = no_draw;
  o["no_escalation"] = no_escalation;
  o["fled"] = fled;
  return o;
}

std::optional<GameState> GameState::from_dict(const Record& record) {
  const Record* castles = rec_find(record, "castles");
  if (!castles || !castles->is_array() || castles->size() != 2) return std::nullopt;
  GameState g;
  // The two castles together hold at most MAX_CARDS, so that no pile overflows wherever the
  // spy moves them. Each keeps its cards up to what the other leaves free, and never fewer than
  // set-up deals: a state of play loads whole, and no castle crowds the other out.
  const std::array<int, 2> held = {known_cards((*castles)[0]), known_cards((*castles)[1])};
  for (int side = 0; side < 2; ++side) {
    int cards_left = std::min(held[side], std::max(DECK_MAX, MAX_CARDS - held[1 - side]));
    if (!read_castle((*castles)[side], g.castles[side], cards_left)) return std::nullopt;
  }
  g.turn_side = int_in(record, "turn_side", 0, 0, 1);
  g.turn_count = int_in(record, "turn_count", 0, 0, BIG);
  g.winner = int_in(record, "winner", -1, -1, 1);
  g.next_id = int_in(record, "next_id", 1, 1, BIG);
  // The seed first: setting it resets the position, which comes last.
  g.rng.seed(rec_uint(record, "seed", 0));
  g.rng.set_state(rec_uint(record, "rng_state", g.rng.get_state()));
  g.no_draw = rec_bool(record, "no_draw");
  g.no_escalation = rec_bool(record, "no_escalation");
  g.fled = int_in(record, "fled", -1, -1, 1);
  if (g.winner < 0) g.fled = -1;  // a king flees only in a decided match

  // Room ids are unique over both castles and below next_id. A room without an id of
  // its own takes the smallest free one, so renumbered ids stay inside the bound and
  // the next reading keeps them.
  std::set<int32_t> taken;
  for (Castle& c : g.castles)
    for (Column& col : c.cols)
      for (Room& r : col)
        if (r.id > 0) taken.insert(r.id);
  std::set<int32_t> seen;
  int32_t free_id = 1;
  for (Castle& c : g.castles) {
    for (Column& col : c.cols) {
      for (Room& r : col) {
        if (r.id > 0 && seen.insert(r.id).second) continue;
        while (taken.count(free_id)) ++free_id;
        r.id = free_id;
        taken.insert(free_id);
        seen.insert(free_id);
      }
    }
  }
  int32_t max_id = taken.empty() ? 0 : *taken.rbegin();
  g.next_id = std::max(g.next_id, max_id + 1);
  return g;
}

}  // namespace vorlanes
