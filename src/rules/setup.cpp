// Set-up of a match, room ids, the shuffle and copying.
#include <algorithm>

#include "platform/record.h"
#include "rules/game_state.h"

namespace vorlanes {

std::string LordPower::name() const { return record ? rec_str(*record, "name") : std::string(); }

// A value that is not a filled object gives the default power. An unknown effect key leaves the
// default effect, and an unknown class becomes None.
LordPower LordPower::from_record(const Record& r) {
  LordPower p;
  if (!r.is_object() || r.empty()) return p;
  static constexpr std::pair<std::string_view, PowerEffect> EFFECTS[] = {
      {"tithe", PowerEffect::tithe},   {"prayer", PowerEffect::prayer},
      {"storm", PowerEffect::storm},   {"levy", PowerEffect::levy},
      {"miasma", PowerEffect::miasma}, {"breath", PowerEffect::breath},
  };
  std::string effect = rec_str(r, "effect");
  for (const auto& [key, e] : EFFECTS)
    if (key == effect) p.effect = e;
  // Bounded so that no stored power can drain a treasury or overflow a counter.
  p.every = static_cast<int>(rec_int_in(r, "every", 0, 0, 1000));
  p.amount = static_cast<int>(rec_int_in(r, "amount", 0, 0, 1000));
  p.cls = CardDB::find_class(rec_str(r, "cls")).value_or(Cls::None);
  // The record is copied once here; copies of the power then share that read-only copy.
  p.record = std::make_shared<const Record>(r);
  return p;
}

// Two empty powers are equal whatever else they hold. Both must be non-empty before the records
// are dereferenced.
bool LordPower::operator==(const LordPower& o) const {
  if (empty() || o.empty()) return empty() == o.empty();
  return effect == o.effect && every == o.every && amount == o.amount && cls == o.cls &&
         *record == *o.record;
}

// Rooms and cards may share a number, so is_room is part of the key: room 4 and card 4 keep
// separate totals.
void DamageBy::add(bool is_room, uint8_t id, int dmg) {
  for (Entry& e : entries) {
    if (e.room == is_room && e.id == id) {
      e.dmg += dmg;
      return;
    }
  }
  entries.push_back(Entry{is_room, id, dmg});
}

int DamageBy::get(bool is_room, uint8_t id) const {
  for (const Entry& e : entries)
    if (e.room == is_room && e.id == id) return e.dmg;
  return 0;
}

bool CastleStats::operator==(const CastleStats& o) const {
  if (dmg != o.dmg || built != o.built || destroyed != o.destroyed || cards != o.cards ||
      passes != o.passes)
    return false;
  if (!by || !o.by) return !by == !o.by;
  return *by == *o.by;
}

// Every call uses up an id from a counter shared by both castles, so call it only once the room is
// sure to be placed.
Room GameState::make_room(RoomKind kind) {
  const RoomDef& def = CardDB::room_def(kind);
  Room r;
  r.id = next_id++;
  r.kind = kind;
  r.hp = def.hp;
  r.max = def.hp;
  r.people = static_cast<int8_t>(def.start);
  r.cap = static_cast<int8_t>(def.cap);
  return r;
}

void GameState::_shuffle(CardList& list) {
  // Fisher-Yates from the end: j may equal i, so a card can stay put. Three cards take two draws
  // (i = 2, then 1); lists of 0 or 1 take none. Changing the number of draws would change
  // everything the seed yields afterwards.
  for (size_t i = list.size(); i-- > 1;) {
    size_t j = static_cast<size_t>(rng.randi_range(0, static_cast<int64_t>(i)));
    std::swap(list[i], list[j]);
  }
}

namespace {

int64_t clamp64(int64_t v, int64_t lo, int64_t hi) { return std::clamp(v, lo, hi); }

// One castle from its options, in the order the rules fix.
void build_castle(GameState& g, int side, const Record& opts) {
  // Built aside and moved into place at the end, though ids and random draws come from g itself,
  // so the order of steps decides ids and deck.
  Castle c;
  auto add_room = [&](RoomKind kind, int col, std::optional<int64_t> people) {
    Column& column = c.cols[col];
    if (column.full()) return;  // a full column is skipped and uses no id
    Room r = g.make_room(kind);
    if (people) r.people = static_cast<int8_t>(clamp64(*people, 0, r.cap));
    column.push_back(r);
  };
  // Starting rooms go in first, so they take the lower rows and earlier ids; added rooms stack on
  // them.
  for (const auto& s : GameState::START_ROOMS) add_room(s.kind, s.col, std::nullopt);
  for (const Record& entry : rec_list(opts, "rooms")) {
    if (!entry.is_array() || entry.size() < 2) continue;
    std::string kind_key;
    int64_t col;
    if (!as_str(entry[0], kind_key) || !as_int(entry[1], col)) continue;
    auto kind = CardDB::find_room(kind_key);
    // A castle keeps its one throne; an unknown kind or column is left out.
    if (!kind || *kind == RoomKind::trone || col < 0 || col >= COLS) continue;
    std::optional<int64_t> people;
    int64_t n;
    if (entry.size() >= 3 && as_int(entry[2], n)) people = n;
    add_room(*kind, static_cast<int>(col), people);
  }

  // The deck: the standard counts, then the extra copies, then the bans.
  struct Count {
    CardId id;
    int64_t n;
  };
  FixedVec<Count, CARD_COUNT> counts;
  for (const DeckEntry& e : CardDB::DECK) counts.push_back({e.id, e.copies});
  const Record& extra = rec_obj(opts, "deck");
  for (auto it = extra.begin(); it != extra.end(); ++it) {
    auto id = CardDB::find_card(it.key());
    int64_t n;
    if (!id || !as_int(it.value(), n)) continue;
    // A negative number removes copies: 3 with -5 leaves -2, which the fill loop below treats as
    // none.
    n = clamp64(n, -1000, GameState::EXTRA_COPIES_MAX);
    bool found = false;
    for (Count& k : counts) {
      if (k.id == *id) {
        k.n += n;
        found = true;
      }
    }
    if (!found) counts.push_back({*id, n});
  }
  for (const Record& b : rec_list(opts, "ban")) {
    std::string key;
    if (!as_str(b, key)) continue;
    if (auto id = CardDB::find_card(key))
      for (Count& k : counts)
        if (k.id == *id) k.n = 0;
  }
  // Copies beyond DECK_MAX are dropped before the shuffle, so cards late in the count list lose
  // out first.
  for (const Count& k : counts)
    for (int64_t i = 0; i < k.n && c.deck.size() < GameState::DECK_MAX; ++i) c.deck.push_back(k.id);
  g._shuffle(c.deck);

  c.gold = static_cast<int32_t>(
      clamp64(GameState::START_GOLD[side] + clamp64(rec_int(opts, "gold"), -1000, 1000), 0,
              GameState::GOLD_CAP));
  // An adjustment of -50 on a throne of 20 hp gives max(1, -30), so 1.
  int64_t throne = clamp64(rec_int(opts, "throne"), -1000, 1000);
  for (Column& col : c.cols) {
    for (Room& r : col) {
      if (r.kind != RoomKind::trone) continue;
      // A throne always keeps at least 1 hp.
      r.max = static_cast<int32_t>(std::max<int64_t>(1, r.max + throne));
      r.hp = static_cast<int32_t>(std::max<int64_t>(1, r.hp + throne));
    }
  }
  c.power = LordPower::from_record(rec_obj(opts, "power"));
  c.power_left = c.power.empty() ? 0 : c.power.every;
  c.hand_bonus = static_cast<int32_t>(
      clamp64(rec_int(opts, "hand_bonus"), -GameState::HAND_MAX, GameState::HAND_MAX));
  g.castles[side] = std::move(c);
}

}  // namespace

void GameState::setup(int64_t seed_value) { setup(seed_value, std::array<Record, 2>{}); }

void GameState::setup(int64_t seed_value, const std::array<Record, 2>& foes) {
  // A seed of 0 or more repeats the same draws; a negative one asks for a random state.
  if (seed_value >= 0)
    rng.seed(static_cast<uint64_t>(seed_value));
  else
    rng.randomize();
  next_id = 1;
  winner = -1;
  turn_count = 0;
  // Side 0 comes first: side 1's ids and shuffle continue from where it stopped.
  for (int side = 0; side < 2; ++side) build_castle(*this, side, foes[side]);
}

GameState GameState::clone() const {
  GameState copy = *this;
  // The trace belongs to a play running on the source state, so the copy must not keep a pointer
  // to it.
  copy._in_play = false;
  copy._trace = nullptr;
  return copy;
}

}  // namespace vorlanes
