/*
 * Answers questions about the fixed card, room and class tables: enum values to text keys and
 * back, which kind beats which, and what a card brings or aims at. Nothing here changes the
 * tables. Lookups by key scan in table order and report an unknown key as an empty optional, which
 * the overloads taking text turn into -1 or an empty list.
 */
#include "rules/cards.h"

#include <algorithm>

namespace vorlanes {

namespace {
// Each of these tables is indexed by the enum's numeric value, so its entries must stay in the
// order of the enumerators.
constexpr std::string_view KIND_KEYS[] = {"attack", "protect", "build"};
constexpr std::string_view KIND_NAMES[] = {"Attaque", "Protection", "Construction"};
constexpr std::string_view TYPE_KEYS[] = {"room", "people", "spell"};
constexpr std::string_view EFFECT_KEYS[] = {
    "",           "fire",       "sape",      "rain",      "plague",   "repair",    "steal",
    "ram",        "quake",      "dragon",    "betray",    "fortify",  "revolt",    "promote",
    "shieldwall", "sally",      "sabotage",  "pray",      "greek",    "revenge",   "oil",
    "tocsin",     "fetch_room", "move_room", "spy",       "army",     "volley",    "blaze",
    "bless",      "desert",     "conscript", "trebuchet", "assassin", "ultimatum", "turncoat",
    "coalition",  "underpin",   "order",     "warcry",    "hourds",
};
constexpr std::string_view TARGET_KEYS[] = {
    "none",           "enemy_top",    "enemy_ground", "enemy_people", "own_damaged",
    "enemy_turncoat", "enemy_attack", "enemy_room",   "enemy_acting", "own_promote",
    "own_move",       "own_col",      "own_oil",      "own_acting",
};
// These catch a missing or surplus key when an enumerator is added, but not two keys in swapped
// places.
static_assert(std::size(EFFECT_KEYS) == static_cast<size_t>(Effect::hourds) + 1);
static_assert(std::size(TARGET_KEYS) == static_cast<size_t>(TargetKind::own_acting) + 1);

struct PeopleEntry {
  std::string_view key;
  PeopleName name;
};
constexpr PeopleEntry PEOPLE[] = {
    {"roi", {"roi", "rois"}},
    {"gueux", {"gueux", "gueux"}},
    {"bourgeois", {"bourgeois", "bourgeois"}},
    {"chevalier", {"chevalier", "chevaliers"}},
    {"noble", {"noble", "nobles"}},
};
}  // namespace

std::string_view CardDB::class_key(Cls c) {
  // None has no row in the class table, so it is answered before indexing; find_class maps the
  // empty key back to it.
  return c == Cls::None ? std::string_view() : CLASSES[static_cast<int>(c)].key;
}
std::string_view CardDB::kind_key(Kind k) { return KIND_KEYS[static_cast<int>(k)]; }
std::string_view CardDB::kind_name(Kind k) { return KIND_NAMES[static_cast<int>(k)]; }
std::string_view CardDB::type_key(CardType t) { return TYPE_KEYS[static_cast<int>(t)]; }
std::string_view CardDB::effect_key(Effect e) { return EFFECT_KEYS[static_cast<int>(e)]; }
std::string_view CardDB::target_key(TargetKind t) { return TARGET_KEYS[static_cast<int>(t)]; }

std::optional<CardId> CardDB::find_card(std::string_view key) {
  for (const CardDef& c : CARDS)
    if (c.key == key) return c.id;
  return std::nullopt;
}

std::optional<RoomKind> CardDB::find_room(std::string_view key) {
  for (int i = 0; i < ROOM_KIND_COUNT; ++i)
    if (ROOMS[i].key == key) return static_cast<RoomKind>(i);
  return std::nullopt;
}

std::optional<Cls> CardDB::find_class(std::string_view key) {
  if (key.empty()) return Cls::None;
  for (int i = 0; i < CLASS_COUNT; ++i)
    if (CLASSES[i].key == key) return static_cast<Cls>(i);
  return std::nullopt;
}

std::optional<Kind> CardDB::find_kind(std::string_view key) {
  for (int i = 0; i < 3; ++i)
    if (KIND_KEYS[i] == key) return static_cast<Kind>(i);
  return std::nullopt;
}

CardId CardDB::room_card(RoomKind k) {
  // Room cards come first and their ids equal their kinds.
  for (int i = 0; i < 27; ++i)
    if (CARDS[i].room == k && CARDS[i].type == CardType::room) return CARDS[i].id;
  // Reached when no room card in the range has this kind, so the caller still gets a valid id.
  return CardId::rempart;
}

// The three kinds form a ring: protect beats attack, attack beats build, build beats protect.
Kind CardDB::beats(Kind k) {
  switch (k) {
    case Kind::protect:
      return Kind::attack;
    case Kind::attack:
      return Kind::build;
    case Kind::build:
      return Kind::protect;
  }
  return Kind::attack;
}

std::string_view CardDB::people_name(std::string_view cls_or_roi, int n) {
  // French uses the singular for 0 as well as 1: 0 or 1 gives "chevalier", 2 gives "chevaliers". A
  // key not in the table falls back to the general word.
  bool one = n >= -1 && n <= 1;
  for (const PeopleEntry& e : PEOPLE)
    if (e.key == cls_or_roi) return one ? e.name.one : e.name.many;
  return one ? "habitant" : "habitants";
}

int CardDB::class_rank(std::string_view cls) {
  auto c = find_class(cls);
  return c ? class_rank(*c) : -1;
}

std::vector<RoomKind> CardDB::class_rooms(Cls c) {
  std::vector<RoomKind> out;
  for (int i = 0; i < ROOM_KIND_COUNT; ++i)
    if (ROOMS[i].cls == c) out.push_back(static_cast<RoomKind>(i));
  return out;
}

std::vector<RoomKind> CardDB::class_rooms(std::string_view cls) {
  auto c = find_class(cls);
  // An unknown key gives no rooms, while an empty one lists the rooms that have no class.
  if (!c) return {};
  return class_rooms(*c);
}

namespace {
// The triangle kind of each room kind's card, in room table order (the throne has none).
constexpr Kind A = Kind::attack, P = Kind::protect, B = Kind::build;
// The throne keeps an entry so that the later indices line up. Too few entries would still
// compile, with the rest filled by the zero value, so a new room kind needs its letter added by
// hand.
constexpr Kind ROOM_CARD_KIND[ROOM_KIND_COUNT] = {
    B, A, A, A, B, B, A, B, P, P, A, A, A, B, A, B, B, A, A, A, A, P, B, B, B, P, P, P,
};
}  // namespace

Kind CardDB::kind(RoomKind k) { return ROOM_CARD_KIND[static_cast<int>(k)]; }

bool CardDB::is_attack_kind(RoomKind k) {
  // The throne is ruled out by name because its table entry stands for no card.
  return k != RoomKind::trone && ROOM_CARD_KIND[static_cast<int>(k)] == Kind::attack;
}

bool CardDB::targets_own(const CardDef& c) {
  // Room and people cards are played on one's own castle. For spells, a new target on the player's
  // side must be added below or it counts as the enemy's.
  if (c.type != CardType::spell) return true;
  switch (c.target) {
    case TargetKind::own_damaged:
    case TargetKind::own_col:
    case TargetKind::own_acting:
    case TargetKind::own_promote:
    case TargetKind::own_move:
    case TargetKind::own_oil:
      return true;
    default:
      return false;
  }
}

int CardDB::levy_n(const CardDef& c, Cls cls) {
  // None is refused here, before the class is used as an index. A levy has a count for each class;
  // another people card brings its n to its own class and 0 to the rest.
  if (c.type != CardType::people || cls == Cls::None) return 0;
  if (c.is_levy) return c.levy[static_cast<int>(cls)];
  return c.cls == cls ? c.n : 0;
}

// A levy mixes classes, so its surplus is counted as gueux.
Cls CardDB::surplus_cls(const CardDef& c) { return c.is_levy ? Cls::gueux : c.cls; }

std::string_view CardDB::face_title(CardId id) {
  const CardDef& c = card(id);
  return c.title.empty() ? c.name : c.title;
}

}  // namespace vorlanes
