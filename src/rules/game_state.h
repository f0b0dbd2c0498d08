#pragma once
// The whole state of one match and the home of every rule. Typed and flat:
// `clone` is a plain copy of two castles of fixed-capacity columns and piles.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/record_fwd.h"
#include "platform/rng.h"
#include "rules/cards.h"
#include "rules/events.h"
#include "rules/fixed_vec.h"
#include "rules/target.h"

namespace vorlanes {

// Marks an optional integer field that is absent.
constexpr int32_t ABSENT = INT32_MIN;

struct Room {
  int32_t id = 0;
  int32_t hp = 0;
  int32_t max = 0;
  int32_t built = ABSENT;  // turn_count at which a room card built it
  int32_t stun = ABSENT;   // last turn_count of a sabotage
  RoomKind kind = RoomKind::trone;
  int8_t people = 0;
  int8_t cap = 0;
  bool oil = false;

  bool operator==(const Room&) const = default;
};

constexpr int COLS = 4;
constexpr int MAX_ROWS = 6;
using Column = FixedVec<Room, MAX_ROWS>;

// Every card of both sides together; decks and piles never hold more.
constexpr int MAX_CARDS = 240;
using CardList = FixedVec<CardId, MAX_CARDS>;

enum class PowerEffect : uint8_t { none, tithe, prayer, storm, levy, miasma, breath };

// A side's periodic power. The record it was read from (name, text and any other
// key) is kept whole and shared read-only between copies.
struct LordPower {
  PowerEffect effect = PowerEffect::none;
  int every = 0;
  int amount = 0;
  Cls cls = Cls::None;  // levy: only rooms of this class
  std::shared_ptr<const Record> record;

  bool empty() const { return !record; }
  std::string name() const;
  static LordPower from_record(const Record& r);  // the empty record gives no power
  bool operator==(const LordPower& o) const;
};

// Damage by source, in first-damage order: card ids ("c:") and room kinds ("r:").
struct DamageBy {
  struct Entry {
    bool room;  // false: a card id
    uint8_t id;
    int32_t dmg;
    bool operator==(const Entry&) const = default;
  };
  FixedVec<Entry, CARD_COUNT + ROOM_KIND_COUNT> entries;
  void add(bool room, uint8_t id, int dmg);
  int get(bool room, uint8_t id) const;
  bool operator==(const DamageBy&) const = default;
};

struct CastleStats {
  int32_t dmg = 0;
  int32_t built = 0;
  int32_t destroyed = 0;
  int32_t cards = 0;
  int32_t passes = 0;
  // Copy-on-write: shared between copies until one of them writes (the search never
  // does, as it records no events); written in place only when not shared.
  std::shared_ptr<DamageBy> by;

  bool operator==(const CastleStats& o) const;
};

// The triangle kind of the last card played: absent, "" after a pass, or a kind.
enum class LastKind : int8_t { absent = -2, empty = -1, attack = 0, protect, build };
// The last card played: absent, "" after a pass, or a card id.
constexpr int16_t LAST_CARD_ABSENT = -2;
constexpr int16_t LAST_CARD_EMPTY = -1;

struct Castle {
  std::array<Column, COLS> cols;
  int32_t gold = 0;
  CardList hand;
  CardList deck;  // drawn from its end
  CardList discard;
  CastleStats stats;
  LordPower power;
  int32_t power_left = 0;
  int32_t hand_bonus = 0;
  // Per-turn marks.
  LastKind last = LastKind::absent;
  int16_t last_card = LAST_CARD_ABSENT;
  int32_t played_turn = ABSENT;
  bool again = false;
  bool redraw = false;
  bool riposted = false;
  int32_t cry = ABSENT;
  int32_t wall = ABSENT;
  int32_t wall_left = ABSENT;
  int32_t hawked = ABSENT;

  bool operator==(const Castle&) const = default;
};

// The placement bonus of a room of that kind at that position.
int place_bonus_for(RoomKind kind, int col, int row);

// Defined by the computer opponent: its per-side bias and weights, on its copy only.
struct AiProfile;

// A few rooms, cards or alliances returned by the queries.
using RoomRefs = FixedVec<Room*, COLS * MAX_ROWS>;
using ConstRoomRefs = FixedVec<const Room*, COLS * MAX_ROWS>;
using AllianceRefs = FixedVec<const AllianceDef*, 19>;
using IdList = FixedVec<int32_t, COLS * MAX_ROWS>;
using Targets = FixedVec<Target, COLS * MAX_ROWS>;
using IndexList = FixedVec<int16_t, MAX_CARDS>;

// What a card play has struck and built so far: the riposte bonus reads it.
struct PlayTrace {
  int side = 0;
  FixedVec<int32_t, 256> hits_standing;  // opponent rooms hit and not destroyed, in order
  int32_t last_own_room = -1;            // room of the side's last build or people event
};

// The outcome of one hit, for callers that go on.
struct HitResult {
  bool found = false;
  bool destroyed = false;
};

struct Pos {
  int col = -1, row = -1;
  bool operator==(const Pos&) const = default;
};

class GameState {
 public:
  static constexpr int THRONE_COL = 1;
  static constexpr int HAND_SIZE = 7;
  static constexpr int HAND_FLOOR = 4;
  static constexpr int HAND_MAX = 10;
  static constexpr int BASE_INCOME = 10;
  static constexpr int GOLD_CAP = 60;
  static constexpr std::array<int, 2> START_GOLD = {10, 13};
  static constexpr int HIGH_ROW = 2;
  static constexpr int HIGH_BONUS = 1;
  static constexpr int GATE_BONUS = 2;
  static constexpr int BACK_GOLD = 1;
  static constexpr int FLEE_AT = 2;
  static constexpr int WIN_CELLS = 20;
  static constexpr int CHARIVARI_LEAD = 5;
  static constexpr int SLOW_EVERY = 3;
  static constexpr int EXTRA_ROOMS = 3;
  static constexpr int BALLISTA = 3;
  static constexpr int BOLT = 3;
  static constexpr int LAB_DMG = 1;
  static constexpr int HEAL = 4;
  static constexpr int GUARD_BLOCK = 2;
  static constexpr int DRAWBRIDGE = 3;
  static constexpr int BANK_STEP = 5;
  static constexpr int SABOTAGE_TURNS = 3;
  struct StartRoom {
    RoomKind kind;
    int col;
  };
  static constexpr std::array<StartRoom, 7> START_ROOMS = {{
      {RoomKind::trone, 1},
      {RoomKind::chapelle, 1},
      {RoomKind::rempart, 0},
      {RoomKind::grenier, 0},
      {RoomKind::bibliotheque, 2},
      {RoomKind::rempart, 3},
      {RoomKind::caserne, 3},
  }};
  // Bounds on what set-up and a loaded record may ask for.
  static constexpr int DECK_MAX = MAX_CARDS / 2;
  static constexpr int EXTRA_COPIES_MAX = 20;

  std::array<Castle, 2> castles;
  int32_t turn_side = 0;
  int32_t turn_count = 0;
  int32_t winner = -1;
  int32_t next_id = 1;
  Rng rng;
  bool no_draw = false;
  bool no_escalation = false;
  int32_t fled = -1;
  bool _in_play = false;
  // Off on the copies of the computer's search and the solver: no events are built.
  bool record_events = true;
  std::shared_ptr<const AiProfile> ai;
  PlayTrace* _trace = nullptr;  // set while a card is played

  GameState() = default;

  // ---- set-up, ids, shuffle, records
  // Seeds the generator (unpredictably when seed_value < 0) and builds both castles
  // from their options (SideOptions records; a Foe record passes unchanged).
  void setup(int64_t seed_value, const std::array<Record, 2>& foes);
  void setup(int64_t seed_value = -1);  // both sides with the default options
  Room make_room(RoomKind kind);
  void _shuffle(CardList& list);
  Record to_dict() const;
  // Refuses (nullopt) a record that is no game: other than two castles of four columns.
  static std::optional<GameState> from_dict(const Record& record);
  GameState clone() const;

  // ---- placement, alliances and room queries
  Pos locate(int side, int id) const;
  Room* room(int side, int id);
  const Room* room(int side, int id) const;
  RoomRefs all_rooms(int side);
  ConstRoomRefs all_rooms(int side) const;
  const Room* throne(int side) const;
  Room* throne(int side);
  int class_space(int side, Cls cls) const;
  int room_space(int side, Cls cls) const;
  int class_count(int side, Cls cls) const;
  int rooms_left(int side) const;
  int forge_bonus(int side) const;
  int attack_bonus(int side) const;
  int place_bonus(int side, int id) const;
  int place_bonus_at(int side, RoomKind kind, int col) const;
  ConstRoomRefs _neighbors(int side, int col, int row) const;
  AllianceRefs alliances_of(int side, int id) const;
  int alliance_bonus(int side, int id) const;
  int alliance_named(int side, int id, std::string_view name) const;
  // The bonus of ALLIANCES[index] when the room receives it, else 0.
  int alliance_at_index(int side, int id, int index) const;
  AllianceRefs alliances_at(int side, RoomKind kind, int col) const;
  int vault(int side) const;
  int stealable(int side) const;
  int _kept(int side, int wanted, int take) const;
  int revenge_dmg(int side, const CardDef& card) const;
  int income_preview(int side) const;

  // ---- target pickers (-1 or empty when nothing qualifies)
  int arrow_col(int side) const;
  int boulder_col(int side) const;
  int bolt_target(int side) const;
  int tallest_col(int side) const;
  int tallest_top(int side) const;
  IdList potion_targets(int side) const;
  static int move_dest(int col) { return col == 0 ? 1 : col - 1; }
  int betray_dest(int side, Cls cls) const;
  int betray_source(int side, int to_side, ClassSet classes = 0) const;
  int promote_source(int side, const CardDef& card) const;
  int jail_target(int side) const;
  int desert_target(int side) const;
  int coalition_target(int side) const;
  static int plague_loss(int people) { return (people + 1) / 2; }
  int front_ground(int side) const;

  // ---- rule queries
  bool is_fresh(const Room& r) const { return r.built == turn_count; }
  bool stunned(const Room& r) const { return r.stun != ABSENT && r.stun >= turn_count; }
  static bool is_attack_room(const Room& r) { return CardDB::is_attack_kind(r.kind); }
  int cells(int side) const;
  bool cond_met(int side, CardId id) const;
  const CardDef& card_for(int side, CardId id) const;
  static bool slow_ready(int t) { return ((t + 1) / 2) % SLOW_EVERY == 0; }

  // ---- turn start
  Events start_turn(int side);
  int hand_size(int side, bool hawks = true) const;
  int falcons(int side) const;
  bool _falconry_near(int side, int id) const;
  void draw_to(int side, int n);
  void redraw(int side);
  bool take_again(int side);
  Events _power(int side, const LordPower& power);
  int _reinforce_n(const Room& r) const;

  // ---- costs, targets and passing
  int cost_of(int side, CardId id) const;
  int workshop_discount(int side) const;
  bool riposte(int side, CardId id) const;
  bool king_scared(int side) const;
  IndexList attack_rooms_in_deck(int side) const;
  IdList oil_rooms(int side) const;
  bool front_exposed(int side, int col, int row) const;
  Targets targets_for(int side, CardId id) const;
  bool can_play(int side, int index) const;
  bool has_play(int side) const;
  Events pass_turn(int side);

  // ---- card resolution
  // Plays the hand card at index on target, without checks: a match's moves go through
  // play_move (rules/moves.h), which checks them first; the search calls this directly
  // with moves drawn from targets_for. An index outside the hand changes nothing.
  Events play_trusted(int side, int index, const Target& target);
  void check_cells(int side, Events& out);
  std::string end_reason() const;

  // ---- damage
  HitResult _hit(int side, int src, HitFx fx, int tside, int target, int dmg, Events& out);
  int shield(int side, int col) const;
  int throne_guard(int side) const;
  int keep_guard(int side) const;
  int drawbridge(int side) const;
  void _note_dmg(int side, bool by_room, uint8_t id, int before);

  // ---- activation
  IdList activation_order(int side) const;
  RoomActions room_acts(int side, int id, int turn = -1, bool now = false) const {
    RoomActions out;
    room_acts_into(side, id, out, turn, now);
    return out;
  }
  // The same into `out`, which it clears first: a loop that asks room after room reuses one.
  void room_acts_into(int side, int id, RoomActions& out, int turn = -1, bool now = false) const;
  Events do_act(int side, int id, const RoomAction& action, int against = -1);
  IdList _extra_acts(int side, Effect effect) const;
  int _acts_dmg(int side, int id) const;

  // ---- spells
  void _spell(int side, const CardDef& card, const Target& target, Events& out);
  void _surplus(int side, Cls cls, Events& out);

 private:
  void _play_card(int side, int index, const Target& target, Events& out);
  void _riposte_bonus(int side, CardId id, Events& out);
  void _do_act(int side, int id, const RoomAction& action, int against, Events& out);
  void _power_into(int side, const LordPower& power, Events& out);
  void _act_rooms(int side, const IdList& ids, Events& out);
  void _emit(Events& out, const GameEvent& e) {
    if (record_events) out.push_back(e);
  }
  void _gain_gold(int side, int src, int amount, Events& out, bool report_zero = false);
  void _heal(int side, Room& r, int src, int amount, HealFx fx, Events& out);
  void _people(int side, Room& r, int delta, PeopleFx fx, Events& out, int32_t src = NO_VALUE,
               int32_t src_side = NO_VALUE, int32_t jailer = NO_VALUE, int32_t oil_room = NO_VALUE);
  template <class Fn>
  int _top_class_room(int side, Fn test) const;
  int _alliance_bonus_at(int side, RoomKind kind, int col, int row) const;
};

}  // namespace vorlanes
