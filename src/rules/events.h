#pragma once
// What the rules tell the presentation: typed events, and the end-of-turn actions of rooms.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/record_fwd.h"
#include "rules/cards.h"
#include "rules/fixed_vec.h"

namespace vorlanes {

constexpr int32_t NO_VALUE = INT32_MIN;

enum class EventKind : uint8_t {
  gold,
  power,
  heal,
  hit,
  people,
  pass,
  boost,
  riposte,
  build,
  cells_win,
  oil,
  draw,
  turncoat,
  wall,
  stun,
  order,
  cry,
  steal,
  none,
};

// Hit effects: what struck, which decides the protections that apply.
enum class HitFx : uint8_t {
  assault,
  arrow,
  boulder,
  splash,
  bolt,
  potion,
  drip,
  sape,
  fire,
  rain,
  quake,
  dragon,
  greek,
  sally,
  revenge,
  ram,
  dagger,
  demolish,
  surrender,
  riposte,
};

enum class PeopleFx : uint8_t { none, plague, desert, revolt, betray, promote, jail, oil };
enum class HealFx : uint8_t { none, riposte, fortify };

// The protections of a hit, in the order they hold damage back.
enum Protection : uint8_t {
  PROT_GUARDS = 1,
  PROT_THRONE_WALLS = 2,
  PROT_KEEP = 4,
  PROT_DRAWBRIDGE = 8,
  PROT_SHIELDS = 16,
};

struct GameEvent {
  EventKind t = EventKind::none;
  int8_t side = 0;
  // Optional integers are NO_VALUE when absent.
  int32_t src = NO_VALUE;
  int32_t amount = 0;
  int32_t target = 0;
  int32_t hp_after = 0;
  int32_t tside = 0;
  int32_t col = 0, row = 0;
  int32_t dmg = 0;
  int32_t blocked = 0;
  int32_t room = 0;
  int32_t delta = 0;
  int32_t cells = 0;
  int32_t turns = 0;
  int32_t got = 0, kept = 0;
  int32_t from = NO_VALUE;      // draw: the side whose hand lost a card
  int32_t src_side = NO_VALUE;  // people
  int32_t jailer = NO_VALUE;    // people
  int32_t oil_room = NO_VALUE;  // people
  int32_t n = NO_VALUE;         // hit: a charge's attackers
  uint8_t blocked_by = 0;       // Protection bits
  bool destroyed = false, flee = false, horse = false, moved = false;
  HitFx fx = HitFx::assault;
  PeopleFx pfx = PeopleFx::none;
  HealFx hfx = HealFx::none;
  RoomKind kind = RoomKind::trone;  // hit: the room's kind
  Cls cls = Cls::None;              // people: the class
  CardId card = CardId::grenier;    // boost; draw: fetched (when `fetched`)
  bool fetched = false;
  Kind type = Kind::attack, against = Kind::attack;  // riposte
  std::string name;                                  // power

  // Exactly the keys of the kind, "t" first.
  Record to_record() const;
};

using Events = std::vector<GameEvent>;

Record events_record(const Events& events);
std::string_view hit_fx_key(HitFx fx);

enum class ActKind : uint8_t {
  gold,
  assault,
  arrow,
  boulder,
  bolt,
  tax,
  heal,
  recruit,
  mine,
  court,
  ballista,
  bombard,
  jail,
  train,
  bless_all,
  potion,
};

// One unit of a room's end-of-turn work.
struct RoomAction {
  ActKind a = ActKind::gold;
  int32_t amount = 0;  // gold, tax, heal, bless_all
  int32_t dmg = 0;     // assault, arrow, boulder, bolt, mine, ballista, bombard, potion
  int32_t n = 0;       // assault, arrow
  int32_t splash = 0;  // boulder
  int32_t ransom = 0;  // jail
  bool horse = false;  // assault from a stables

  bool operator==(const RoomAction&) const = default;
  Record to_record() const;
  // Refuses an unknown action; numbers are bounded.
  static bool from_record(const Record& r, RoomAction& out);
};

using RoomActions = FixedVec<RoomAction, 16>;

}  // namespace vorlanes
