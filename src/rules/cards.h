#pragma once
// The catalogue: people classes, room kinds, the 73 cards, the standard deck,
// alliances, placement texts and the triangle. Constant tables in written order
// (iterating one follows that order) and pure lookups; nothing here changes.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlanes {

// People classes, in rank order; None for the classless rooms.
enum class Cls : int8_t { None = -1, gueux = 0, bourgeois, chevalier, noble };
constexpr int CLASS_COUNT = 4;

// The triangle kinds of cards and rooms.
enum class Kind : uint8_t { attack, protect, build };
enum class CardType : uint8_t { room, people, spell };

enum class RoomKind : uint8_t {
  trone,
  caserne,
  archers,
  catapulte,
  grenier,
  comptoir,
  forge,
  taverne,
  chapelle,
  garde,
  mage,
  alchimie,
  ecurie,
  chancellerie,
  mine,
  fetes,
  banque,
  baliste,
  bombarde,
  fauconnerie,
  prison,
  donjon,
  bibliotheque,
  atelier,
  arene,
  cathedrale,
  pontlevis,
  rempart,
};
constexpr int ROOM_KIND_COUNT = 28;

// Card ids in catalogue order: 27 room cards, 6 people cards, 40 spells.
enum class CardId : uint8_t {
  grenier,
  comptoir,
  caserne,
  archers,
  catapulte,
  mage,
  chapelle,
  forge,
  taverne,
  alchimie,
  garde,
  ecurie,
  chancellerie,
  rempart,
  mine,
  fetes,
  banque,
  pontlevis,
  baliste,
  bombarde,
  fauconnerie,
  prison,
  donjon,
  bibliotheque,
  atelier,
  arene,
  cathedrale,
  p_gueux,
  p_bourgeois,
  p_chevalier,
  p_noble,
  recrues,
  levee,
  boule_feu,
  sape,
  pluie,
  peste,
  macons,
  pillards,
  belier,
  seisme,
  dragon,
  trahison,
  fortif,
  jacquerie,
  adoubement,
  anoblissement,
  boucliers,
  sortie,
  sabotage,
  priere,
  feu_gregeois,
  revanche,
  huile,
  tocsin,
  architecte,
  charpentiers,
  espion,
  armee,
  assaut,
  incendie,
  benediction,
  desertion,
  conscription,
  trebuchet,
  assassin,
  sommation,
  felonie,
  coalition,
  soubassement,
  ordre,
  cri,
  hourds,
};
constexpr int CARD_COUNT = 73;

enum class Effect : uint8_t {
  none,
  fire,
  sape,
  rain,
  plague,
  repair,
  steal,
  ram,
  quake,
  dragon,
  betray,
  fortify,
  revolt,
  promote,
  shieldwall,
  sally,
  sabotage,
  pray,
  greek,
  revenge,
  oil,
  tocsin,
  fetch_room,
  move_room,
  spy,
  army,
  volley,
  blaze,
  bless,
  desert,
  conscript,
  trebuchet,
  assassin,
  ultimatum,
  turncoat,
  coalition,
  underpin,
  order,
  warcry,
  hourds,
};

enum class TargetKind : uint8_t {
  none,
  enemy_top,
  enemy_ground,
  enemy_people,
  own_damaged,
  enemy_turncoat,
  enemy_attack,
  enemy_room,
  enemy_acting,
  own_promote,
  own_move,
  own_col,
  own_oil,
  own_acting,
};

enum class CondKind : uint8_t { none, room, people, more, poorer, throne_low };

// A set of classes as bits (1 << rank); empty means any class.
using ClassSet = uint8_t;
constexpr ClassSet class_bit(Cls c) { return static_cast<ClassSet>(1u << static_cast<int>(c)); }

struct ClassDef {
  std::string_view key;
  std::string_view name;
  std::string_view role;
  int rank;
  uint32_t color;  // 0xrrggbb
  std::string_view sprite;
  std::string_view text;
};

struct RoomDef {
  std::string_view key;
  std::string_view name;
  int hp;
  int cap;
  Cls cls;
  std::string_view person;
  int start;
  bool under;
  std::string_view text;
};

struct CardCondition {
  CondKind k = CondKind::none;
  RoomKind room = RoomKind::trone;  // "room"
  Cls cls = Cls::None;              // "people", "more"
  int n = 0;                        // "people"
  int hp = 0;                       // "throne_low"
  std::string_view text{};
  std::string_view tag{};
};

// One card. Fields a card does not use keep these defaults; `has_*` tells which
// numbers the card carries where the difference shows (records, texts).
struct CardDef {
  CardId id;
  std::string_view key;
  std::string_view name;
  std::string_view title;  // empty: no shorter face title
  Kind kind;
  CardType type;
  int cost;
  RoomKind room = RoomKind::trone;  // room cards
  Cls cls = Cls::None;              // class people cards
  int n = 0;
  bool is_levy = false;  // "recrues", "levee"
  std::array<int8_t, CLASS_COUNT> levy{};
  bool again = false;
  Effect effect = Effect::none;  // spells
  TargetKind target = TargetKind::none;
  int dmg = 0, amount = 0, bonus = 0, cap = 0, turns = 1;
  ClassSet classes = 0;  // betray: empty means any class
  Cls from = Cls::None, to = Cls::None;
  int take = 0;
  std::string_view text{};  // spells' rules text
  bool has_cond = false;
  CardCondition cond{};
  bool boosted = false;  // this is the boosted form of the card
};

struct AllianceDef {
  RoomKind to;
  RoomKind with;
  std::string_view name;
  int bonus;
  std::string_view text;
};

struct SurplusDef {
  std::string_view tag;
  std::string_view text;
  int dmg, gold, heal, max;
};

struct DeckEntry {
  CardId id;
  int copies;
};

struct PeopleName {
  std::string_view one, many;
};

// Full lower case of the Latin letters of a French text ("Écuries" gives "écuries").
std::string lower_text(std::string_view s);

struct CardDB {
  static const std::array<ClassDef, CLASS_COUNT> CLASSES;
  static const std::array<Cls, CLASS_COUNT> CLASS_ORDER;
  static const std::array<RoomDef, ROOM_KIND_COUNT> ROOMS;
  static const std::array<CardDef, CARD_COUNT> CARDS;
  static const std::array<DeckEntry, 69> DECK;
  static const std::array<AllianceDef, 19> ALLIANCES;
  static const std::array<SurplusDef, CLASS_COUNT> SURPLUS;
  static const std::array<int, CLASS_COUNT> REINFORCE;
  static const std::array<RoomKind, 12> ATTACK_ROOMS;
  static constexpr int RIPOSTE = 2;
  // Indexes of the alliances that rules read by name.
  static constexpr int ALLIANCE_CHASSE = 14;    // "Chasse à courre"
  static constexpr int ALLIANCE_MESSAGES = 15;  // "Messages déchiffrés"
  static constexpr int ALLIANCE_RANCON = 16;    // "Rançon"

  // Ids and their texts.
  static std::string_view card_key(CardId id) { return CARDS[static_cast<int>(id)].key; }
  static std::string_view room_key(RoomKind k) { return ROOMS[static_cast<int>(k)].key; }
  static std::string_view class_key(Cls c);  // "" for None
  static std::string_view kind_key(Kind k);
  static std::string_view type_key(CardType t);
  static std::string_view effect_key(Effect e);
  static std::string_view target_key(TargetKind t);
  static std::optional<CardId> find_card(std::string_view key);
  static std::optional<RoomKind> find_room(std::string_view key);
  // nullopt for a text that is no class id; Cls::None for the empty text.
  static std::optional<Cls> find_class(std::string_view key);
  static std::optional<Kind> find_kind(std::string_view key);

  static const CardDef& card(CardId id) { return CARDS[static_cast<int>(id)]; }
  static const RoomDef& room_def(RoomKind k) { return ROOMS[static_cast<int>(k)]; }
  static const ClassDef& class_def(Cls c) { return CLASSES[static_cast<int>(c)]; }
  // The boosted form of a card with a condition; the card itself otherwise.
  static const CardDef& boosted(CardId id);
  static CardId room_card(RoomKind k);  // not for the throne

  // Placement texts; empty for kinds without one.
  static std::string_view place_text(RoomKind k);
  static std::string_view place_tag(RoomKind k);

  // The triangle: each kind beats one other.
  static Kind beats(Kind k);
  static std::string_view kind_name(Kind k);

  // Lookups.
  static std::string_view people_name(std::string_view cls_or_roi, int n);
  static std::string_view people_name(Cls c, int n) { return people_name(class_key(c), n); }
  static bool builds_under(RoomKind k) { return room_def(k).under; }
  static Cls room_class(RoomKind k) { return room_def(k).cls; }
  static int class_rank(std::string_view cls);
  static int class_rank(Cls c) { return c == Cls::None ? -1 : static_cast<int>(c); }
  static std::vector<RoomKind> class_rooms(Cls c);
  static std::vector<RoomKind> class_rooms(std::string_view cls);
  static Kind kind(CardId id) { return card(id).kind; }
  static Kind kind(RoomKind k);            // not for the throne (build)
  static bool is_attack_kind(RoomKind k);  // the room's card is an attack card
  static bool targets_own(const CardDef& c);
  static int levy_n(const CardDef& c, Cls cls);
  static Cls surplus_cls(const CardDef& c);

  // French texts of the cards.
  static std::string describe(CardId id);
  static std::vector<std::string> alliance_lines(RoomKind k);
  static std::string levy_text(const CardDef& c);
  static std::string stats_line(CardId id);
  static std::string short_text(CardId id);
  static std::string bind_values(std::string_view s);
  static std::string_view face_title(CardId id);
  static std::string_view tiny_title(CardId id);
  static std::string_view short_entry(CardId id);  // the unbound face text, "" when none
};

}  // namespace vorlanes
