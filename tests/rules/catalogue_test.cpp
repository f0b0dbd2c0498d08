/*
 * Checks the fixed tables of cards, rooms, deck entries and alliances against each other and
 * against known totals. The tests walk whole tables to prove that ids, keys and kinds lead back to
 * the same entry, then try single lookups, including unknown names and empty classes. No game
 * state is involved, so the tests are independent of one another. Adding or changing a card
 * usually means updating the totals here as well.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "rules/cards.h"

using namespace vorlanes;

// Each card must be found again by id and by key, and a room card must also agree with its room
// kind on key, card and kind. A mismatch means two tables have drifted apart.
TEST(Catalogue, CountsAndCrossReferences) {
  int rooms = 0, people = 0, spells = 0;
  std::map<Kind, int> kinds;
  std::set<Effect> effects;
  for (const CardDef& c : CardDB::CARDS) {
    EXPECT_EQ(CardDB::card(c.id).key, c.key);
    EXPECT_EQ(CardDB::find_card(c.key), c.id);
    ++kinds[c.kind];
    if (c.type == CardType::room) {
      ++rooms;
      EXPECT_EQ(CardDB::room_key(c.room), c.key) << "a room card's id is its room kind";
      EXPECT_EQ(CardDB::room_card(c.room), c.id);
      EXPECT_EQ(CardDB::kind(c.room), c.kind);
    }
    if (c.type == CardType::people) ++people;
    if (c.type == CardType::spell) {
      ++spells;
      effects.insert(c.effect);
      EXPECT_FALSE(c.text.empty()) << c.key;
    }
  }
  EXPECT_EQ(rooms, 27);
  EXPECT_EQ(people, 6);
  // The totals cross-check: 27 + 6 + 40 by type and 35 + 16 + 22 by kind both make 73.
  EXPECT_EQ(spells, 40);
  // One fewer than the spells, so exactly one effect is shared by two spell cards.
  EXPECT_EQ(effects.size(), 39u);
  EXPECT_EQ(kinds[Kind::attack], 35);
  EXPECT_EQ(kinds[Kind::protect], 16);
  EXPECT_EQ(kinds[Kind::build], 22);
  // The throne is a room kind without a card, so looking it up as a card finds nothing.
  EXPECT_FALSE(CardDB::find_card("trone"));

  // The attack rooms are exactly the room kinds of attack room cards.
  std::set<RoomKind> attack(CardDB::ATTACK_ROOMS.begin(), CardDB::ATTACK_ROOMS.end());
  for (int k = 0; k < ROOM_KIND_COUNT; ++k) {
    RoomKind kind = static_cast<RoomKind>(k);
    // The throne is ruled out first, so kind() is not asked about a room that has no card.
    bool is_attack = kind != RoomKind::trone && CardDB::kind(kind) == Kind::attack;
    // Comparing both ways catches an attack room missing from the list as well as one that does
    // not belong there.
    EXPECT_EQ(attack.count(kind) == 1, is_attack) << CardDB::room_key(kind);
    EXPECT_EQ(CardDB::is_attack_kind(kind), is_attack);
  }
  int again = 0;
  for (const CardDef& c : CardDB::CARDS) again += c.again;
  EXPECT_EQ(again, 8);
}

// Entries are unrolled in table order, one element for each copy, so the positions checked below
// depend on the order of the deck table as well as on the copies.
TEST(Catalogue, StandardDeck) {
  std::vector<CardId> expanded;
  std::map<Kind, int> kinds;
  for (const DeckEntry& e : CardDB::DECK)
    for (int i = 0; i < e.copies; ++i) {
      expanded.push_back(e.id);
      ++kinds[CardDB::kind(e.id)];
    }
  // Stops the test on a wrong size, because the checks below index up to 91.
  ASSERT_EQ(expanded.size(), 92u);
  EXPECT_EQ(expanded[0], CardId::grenier);
  EXPECT_EQ(expanded[1], CardId::grenier);
  EXPECT_EQ(expanded[91], CardId::sortie);
  EXPECT_EQ(expanded[89], CardId::sortie);
  // Every card but the four class people cards, once in the table.
  std::set<CardId> ids;
  // insert reports false for an id already seen, so a card split over two entries fails here. Its
  // copies must all be in one entry.
  for (const DeckEntry& e : CardDB::DECK) EXPECT_TRUE(ids.insert(e.id).second);
  for (const CardDef& c : CardDB::CARDS) {
    bool class_card = c.type == CardType::people && !c.is_levy;
    EXPECT_EQ(ids.count(c.id) == 0, class_card) << c.key;
  }
  // Equal to the deck size, so no copy falls outside the three kinds.
  EXPECT_EQ(kinds[Kind::attack] + kinds[Kind::protect] + kinds[Kind::build], 92);
}

TEST(Catalogue, Lookups) {
  struct Name {
    const char* cls;
    int n;
    const char* want;
  };
  // The plural starts at a distance of 2 from zero: 0, 1 and -1 stay singular, while 2 and -3 take
  // the plural. "gueux" is the same in both, and an empty or unknown class falls back to
  // "habitant".
  for (const Name& t : std::vector<Name>{{"chevalier", 1, "chevalier"},
                                         {"chevalier", 0, "chevalier"},
                                         {"chevalier", -1, "chevalier"},
                                         {"chevalier", 2, "chevaliers"},
                                         {"chevalier", -3, "chevaliers"},
                                         {"gueux", 5, "gueux"},
                                         {"roi", 2, "rois"},
                                         {"", 1, "habitant"},
                                         {"moine", 4, "habitants"}})
    EXPECT_EQ(CardDB::people_name(t.cls, t.n), t.want) << t.cls << " " << t.n;

  EXPECT_EQ(CardDB::class_rank(""), -1);
  EXPECT_EQ(CardDB::class_rank("noble"), 3);
  // "roi" has a name for its people but is not a ranked class, so it gets -1 like the empty
  // string.
  EXPECT_EQ(CardDB::class_rank("roi"), -1);
  std::vector<RoomKind> knights = {RoomKind::chapelle,  RoomKind::garde,  RoomKind::ecurie,
                                   RoomKind::baliste,   RoomKind::prison, RoomKind::donjon,
                                   RoomKind::cathedrale};
  // Vectors are compared, so the order of the rooms is part of the result.
  EXPECT_EQ(CardDB::class_rooms("chevalier"), knights);
  // An empty class means the rooms that belong to no class, whereas an unknown class such as
  // "moine" gives an empty list.
  EXPECT_EQ(CardDB::class_rooms(""),
            (std::vector<RoomKind>{RoomKind::trone, RoomKind::pontlevis, RoomKind::rempart}));
  EXPECT_TRUE(CardDB::class_rooms("moine").empty());
  EXPECT_EQ(CardDB::room_class(RoomKind::trone), Cls::None);
  EXPECT_TRUE(CardDB::builds_under(RoomKind::pontlevis));
  EXPECT_FALSE(CardDB::builds_under(RoomKind::rempart));
  EXPECT_EQ(CardDB::kind(RoomKind::rempart), Kind::protect);
  for (RoomKind k : {RoomKind::forge, RoomKind::fauconnerie, RoomKind::prison})
    EXPECT_EQ(CardDB::kind(k), Kind::attack);

  const CardDef& levee = CardDB::card(CardId::levee);
  // levy_n gives how many people of one class a card brings, and 0 for a class it does not bring:
  // p_gueux gives 3 gueux but no bourgeois.
  EXPECT_EQ(CardDB::levy_n(levee, Cls::gueux), 2);
  EXPECT_EQ(CardDB::levy_n(CardDB::card(CardId::recrues), Cls::noble), 0);
  EXPECT_EQ(CardDB::levy_n(CardDB::card(CardId::p_gueux), Cls::gueux), 3);
  EXPECT_EQ(CardDB::levy_n(CardDB::card(CardId::p_gueux), Cls::bourgeois), 0);
  EXPECT_EQ(CardDB::levy_n(CardDB::card(CardId::sape), Cls::None), 0);
  // Both levy cards send their surplus to the gueux, while a class card such as p_noble keeps its
  // own class.
  EXPECT_EQ(CardDB::surplus_cls(levee), Cls::gueux);
  EXPECT_EQ(CardDB::surplus_cls(CardDB::card(CardId::recrues)), Cls::gueux);
  EXPECT_EQ(CardDB::surplus_cls(CardDB::card(CardId::p_noble)), Cls::noble);
  for (const CardDef& c : CardDB::CARDS)
    if (c.type == CardType::room) {
      EXPECT_TRUE(CardDB::targets_own(c));
    }
  EXPECT_TRUE(CardDB::targets_own(CardDB::card(CardId::macons)));
  EXPECT_FALSE(CardDB::targets_own(CardDB::card(CardId::sortie)));
  EXPECT_FALSE(CardDB::targets_own(CardDB::card(CardId::tocsin)));

  // The three answers form a closed cycle: each kind appears once as the argument and once as the
  // result.
  EXPECT_EQ(CardDB::beats(Kind::protect), Kind::attack);
  EXPECT_EQ(CardDB::beats(Kind::attack), Kind::build);
  EXPECT_EQ(CardDB::beats(Kind::build), Kind::protect);
}

TEST(Catalogue, BoostedFormsAreCopiesWithTheBoostWrittenOver) {
  // The numbers are the final values of the boosted card, not what the boost adds.
  struct Boost {
    CardId id;
    int dmg, amount;
    ClassSet classes;
  };
  for (const Boost& b : std::vector<Boost>{{CardId::boule_feu, 11, 0, 0},
                                           {CardId::pluie, 6, 0, 0},
                                           {CardId::pillards, 0, 7, 0},
                                           {CardId::trahison, 0, 0, 0},
                                           {CardId::jacquerie, 0, 3, 0},
                                           {CardId::priere, 0, 8, 0}}) {
    const CardDef& base = CardDB::card(b.id);
    const CardDef& up = CardDB::boosted(b.id);
    EXPECT_NE(&base, &up);
    EXPECT_TRUE(up.boosted);
    EXPECT_FALSE(base.boosted);
    EXPECT_EQ(up.dmg, b.dmg) << base.key;
    EXPECT_EQ(up.amount, b.amount) << base.key;
    EXPECT_EQ(up.classes, b.classes) << base.key;
    EXPECT_EQ(up.cost, base.cost);
    EXPECT_EQ(up.again, base.again);
  }
  EXPECT_EQ(CardDB::card(CardId::trahison).classes,
            class_bit(Cls::gueux) | class_bit(Cls::bourgeois));
  EXPECT_EQ(&CardDB::boosted(CardId::sape), &CardDB::card(CardId::sape));
}

TEST(Catalogue, AlliancesReadByName) {
  EXPECT_EQ(CardDB::ALLIANCES[CardDB::ALLIANCE_CHASSE].name, "Chasse à courre");
  EXPECT_EQ(CardDB::ALLIANCES[CardDB::ALLIANCE_MESSAGES].name, "Messages déchiffrés");
  EXPECT_EQ(CardDB::ALLIANCES[CardDB::ALLIANCE_RANCON].name, "Rançon");
}

TEST(Catalogue, RoomInvariants) {
  for (int k = 0; k < ROOM_KIND_COUNT; ++k) {
    const RoomDef& r = CardDB::ROOMS[k];
    EXPECT_EQ(CardDB::find_room(r.key), static_cast<RoomKind>(k));
    EXPECT_LE(r.start, r.cap) << r.key;
    EXPECT_FALSE(r.text.empty());
  }
  EXPECT_EQ(CardDB::room_def(RoomKind::pontlevis).cap, 0);
  EXPECT_EQ(CardDB::room_def(RoomKind::rempart).start, 0);
}
