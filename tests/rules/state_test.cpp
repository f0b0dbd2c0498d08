/*
 * Checks how a match is set up and how its state survives being written to a record, read back or
 * cloned. Set-up runs from a seed with optional settings for each castle. Comparing to_dict
 * records stands in for comparing states, and the generators are also compared by drawing from
 * them afterwards. The loading tests take a good record, damage a copy and pass it to from_dict,
 * which returns either nothing or a state with the damaged values pulled back into range.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/record.h"
#include "rules/game_state.h"
#include "support/castles.h"

using namespace vorlanes;

namespace {
Record opts(const char* json) { return parse_record(json); }
int deck_count(const Castle& c, CardId id) {
  int n = 0;
  for (CardId d : c.deck) n += d == id;
  return n;
}
}  // namespace

TEST(Setup, SameSeedSameMatch) {
  GameState a, b;
  a.setup(1234);
  b.setup(1234);
  EXPECT_EQ(a.to_dict(), b.to_dict());
  EXPECT_EQ(a.castles[0].deck.size(), 92u);
  EXPECT_FALSE(a.castles[0].deck == a.castles[1].deck);
  // Room ids follow the building order over both castles.
  EXPECT_EQ(test::id_of(a, 0, "trone"), 1);
  EXPECT_EQ(test::id_of(a, 0, "chapelle"), 2);
  EXPECT_EQ(a.castles[0].cols[0][0].id, 3);
  EXPECT_EQ(a.castles[0].cols[0][1].id, 4);
  EXPECT_EQ(test::id_of(a, 0, "bibliotheque"), 5);
  EXPECT_EQ(a.castles[0].cols[3][1].id, 7);
  EXPECT_EQ(test::id_of(a, 1, "trone"), 8);
  // Each castle is set up with seven rooms, ids 1 to 7 and 8 to 14, so the next is 15. cells gives
  // 6 for the same castle, so it is no plain count of rooms.
  EXPECT_EQ(a.next_id, 15);
  EXPECT_EQ(a.castles[0].gold, 10);
  EXPECT_EQ(a.castles[1].gold, 13);
  EXPECT_EQ(a.cells(0), 6);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(a.rng.next_u32(), b.rng.next_u32());

  GameState c, d;
  // Seed -1 does not repeat: two matches set up with it get different decks.
  c.setup(-1);
  d.setup(-1);
  EXPECT_FALSE(c.castles[0].deck == d.castles[0].deck);
}

TEST(Setup, Options) {
  GameState g;
  // Column 3 starts with 2 rooms, so caserne and three forge fill it to 6 and take ids 8 to 11;
  // the mage gets 12. The room for column 7 and the unknown kind are skipped without an id too.
  g.setup(5, {opts(R"({"rooms": [["caserne", 3], ["forge", 3], ["forge", 3], ["forge", 3],
                                  ["forge", 3], ["mage", 0, 99], ["grenier", 7], ["licorne", 0],
                                  ["trone", 2], ["archers", 2, -3]],
                       "gold": -18, "deck": {"p_gueux": 2, "sape": 1, "macons": 3},
                       "ban": ["macons", "inconnu"], "throne": -80, "hand_bonus": 2})"),
              opts(R"({"gold": 60, "power": {"name": "La dîme", "effect": "tithe", "every": 5,
                                              "amount": 3, "text": "tous les 5 tours, +3 or"}})")});
  const Castle& c = g.castles[0];
  ASSERT_EQ(c.cols[3].size(), 6u) << "the fifth extra room of column 3 is skipped";
  ASSERT_EQ(c.cols[0].size(), 3u);
  EXPECT_EQ(c.cols[0][2].kind, RoomKind::mage);
  EXPECT_EQ(c.cols[0][2].people, 2) << "people are cut to the capacity";
  EXPECT_EQ(c.cols[0][2].id, 12) << "the skipped room used no id";
  EXPECT_EQ(c.cols[2].size(), 2u) << "no second throne; a negative count gives 0";
  EXPECT_EQ(c.cols[2][1].people, 0);
  EXPECT_EQ(c.gold, 0);
  EXPECT_EQ(g.castles[1].gold, 60);
  EXPECT_EQ(deck_count(c, CardId::p_gueux), 2);
  EXPECT_EQ(deck_count(c, CardId::sape), 2);
  EXPECT_EQ(deck_count(c, CardId::macons), 0);
  // The normal deck has 92 cards; 2 p_gueux and 1 sape are added and its 2 macons leave. The ban
  // wins over the 3 extra macons asked for, and an unknown name in it does nothing.
  EXPECT_EQ(c.deck.size(), 92u + 2 + 1 - 2);
  const Room* t = g.throne(0);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->hp, 1) << "a throne keeps at least 1 hp";
  EXPECT_EQ(c.hand_bonus, 2);
  EXPECT_EQ(g.castles[1].power.effect, PowerEffect::tithe);
  EXPECT_EQ(g.castles[1].power_left, 5);
  EXPECT_EQ(g.castles[1].power.name(), "La dîme");
  EXPECT_EQ(c.power_left, 0);
}

TEST(Setup, ExtraCopiesAreBounded) {
  GameState g;
  g.setup(5, {opts(R"({"deck": {"sape": 1000000000, "dragon": 1000000000, "levee": 99}})"), {}});
  EXPECT_LE(g.castles[0].deck.size(), static_cast<size_t>(GameState::DECK_MAX));
  // The normal deck has one sape, and a request for a billion more still gets the full allowance
  // of extra copies.
  EXPECT_EQ(deck_count(g.castles[0], CardId::sape), 1 + GameState::EXTRA_COPIES_MAX);
}

TEST(StateRecord, RoundTripAndGeneratorContinues) {
  GameState g;
  g.setup(77, {opts(R"({"power": {"name": "Orage", "effect": "storm", "every": 3, "amount": 4,
                                   "text": "x"}})"),
               {}});
  // Some play-like changes, so optional keys appear.
  Castle& c = g.castles[0];
  for (int i = 0; i < 7; ++i) {
    c.hand.push_back(c.deck.back());
    c.deck.pop_back();
  }
  c.discard.push_back(CardId::sape);
  c.last = LastKind::attack;
  c.last_card = static_cast<int16_t>(CardId::sape);
  c.played_turn = 3;
  c.again = true;
  c.wall = 2;
  c.wall_left = 3;
  c.cols[1][1].stun = 8;
  c.cols[1][1].oil = true;
  c.cols[3][1].built = 3;
  // The bool tells rooms from cards: false is written with the prefix c:, true with r:.
  auto by = std::make_shared<DamageBy>();
  by->add(false, static_cast<uint8_t>(CardId::sape), 7);
  by->add(true, static_cast<uint8_t>(RoomKind::caserne), 2);
  c.stats.by = by;
  g.castles[1].last = LastKind::empty;
  g.castles[1].last_card = LAST_CARD_EMPTY;
  g.turn_count = 4;
  g.turn_side = 1;
  // One draw moves the generator off its set-up position, so a load that merely seeded it again
  // would be caught below.
  g.rng.next_u32();

  Record r = g.to_dict();
  EXPECT_EQ(r["castles"][0]["stats"]["by"].dump(), R"({"c:sape":7,"r:caserne":2})");
  auto back = GameState::from_dict(r);
  ASSERT_TRUE(back);
  Record expected = r;
  // LAST_CARD_EMPTY writes a last_card key that loading drops, so the round trip differs from its
  // input in this one key.
  expected["castles"][1].erase("last_card");
  EXPECT_EQ(back->to_dict(), expected);
  EXPECT_EQ(back->castles[1].last_card, LAST_CARD_ABSENT) << "an empty last card is removed";
  EXPECT_EQ(back->castles[1].last, LastKind::empty);

  GameState copy = g.clone();
  // Copies are shuffled, so the states keep their decks. Each shuffle draws from its own state's
  // generator, so equal results need both the same deck order and the same generator position.
  CardList a = g.castles[0].deck, b = back->castles[0].deck, d = copy.castles[0].deck;
  g._shuffle(a);
  back->_shuffle(b);
  copy._shuffle(d);
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(a == d);
  for (int i = 0; i < 10; ++i) {
    uint32_t v = g.rng.next_u32();
    EXPECT_EQ(back->rng.next_u32(), v);
    EXPECT_EQ(copy.rng.next_u32(), v);
  }
}

TEST(StateRecord, CloneIsIndependent) {
  GameState g;
  g.setup(3);
  Record before = g.to_dict();
  GameState c = g.clone();
  c.castles[0].cols[1][0].hp = 1;
  c.castles[1].cols[0].clear();
  c.castles[0].gold = 60;
  c.castles[0].hand.push_back(CardId::sape);
  c.castles[0].stats.by = std::make_shared<DamageBy>();
  c.rng.next_u32();
  c.winner = 1;
  EXPECT_EQ(g.to_dict(), before);
  // This flag is not carried over: a clone starts with _in_play false even when its source has it
  // set.
  g._in_play = true;
  EXPECT_FALSE(g.clone()._in_play);
}

TEST(StateRecord, MissingFlagsDefault) {
  GameState g;
  g.setup(9);
  Record r = g.to_dict();
  r.erase("no_draw");
  r.erase("no_escalation");
  r.erase("fled");
  auto back = GameState::from_dict(r);
  ASSERT_TRUE(back);
  EXPECT_FALSE(back->no_draw);
  EXPECT_FALSE(back->no_escalation);
  EXPECT_EQ(back->fled, -1);
}

// Damaged records: refused when they are no game, otherwise repaired into a possible one.
TEST(StateRecord, DamagedRecords) {
  GameState g;
  g.setup(11);
  const Record good = g.to_dict();

  auto refused = [](Record r) { return !GameState::from_dict(r).has_value(); };
  EXPECT_TRUE(refused(Record()));
  EXPECT_TRUE(refused(parse_record("[1,2]")));
  Record one_castle = good;
  one_castle["castles"].erase(1);
  EXPECT_TRUE(refused(one_castle));
  Record three = good;
  three["castles"].push_back(good["castles"][0]);
  EXPECT_TRUE(refused(three));
  Record five_cols = good;
  five_cols["castles"][0]["cols"].push_back(Record::array());
  EXPECT_TRUE(refused(five_cols));
  Record col_not_list = good;
  col_not_list["castles"][1]["cols"][2] = "x";
  EXPECT_TRUE(refused(col_not_list));

  Record r = good;
  // From here one record takes all the damage through references into r, and a single load must
  // repair the whole of it.
  Record& c0 = r["castles"][0];
  c0["hand"] = parse_record(R"(["sape", "licorne", 3, "dragon"])");
  c0["gold"] = 999;
  c0["last_card"] = "licorne";
  Record& col = c0["cols"][2];
  // One room plus 8 copies exceeds the 6 a column holds, and each copy brings id 4, so those that
  // are kept also need new ids.
  for (int i = 0; i < 8; ++i) col.push_back(good["castles"][0]["cols"][0][1]);  // grenier id 4
  col.push_back(parse_record(R"({"id": 50, "kind": "licorne", "hp": 3})"));
  c0["cols"][0][1]["people"] = 40;
  c0["cols"][0][1]["hp"] = -5;
  r["castles"][1]["cols"][0][0]["id"] = 1;  // same id as castle 0's throne
  r["castles"][1]["gold"] = -4;
  r["turn_side"] = 7;
  r["winner"] = "x";
  // This is below ids already in use. Keeping it would give a later room an id that exists, so
  // loading must lift it above the highest.
  r["next_id"] = 2;
  auto back = GameState::from_dict(r);
  ASSERT_TRUE(back);
  const Castle& c = back->castles[0];
  ASSERT_EQ(c.hand.size(), 2u);
  EXPECT_EQ(c.hand[1], CardId::dragon) << "later cards move down";
  EXPECT_EQ(c.gold, 60);
  EXPECT_EQ(back->castles[1].gold, 0);
  EXPECT_EQ(c.last_card, LAST_CARD_ABSENT);
  EXPECT_EQ(c.cols[2].size(), 6u);
  EXPECT_EQ(c.cols[0][1].people, c.cols[0][1].cap);
  EXPECT_GE(c.cols[0][1].hp, 1);
  EXPECT_EQ(back->turn_side, 1);
  EXPECT_EQ(back->winner, -1);
  std::set<int> ids;
  int max_id = 0;
  for (int s = 0; s < 2; ++s)
    for (const Room* room : back->all_rooms(s)) {
      EXPECT_TRUE(ids.insert(room->id).second) << "duplicate id " << room->id;
      max_id = std::max(max_id, room->id);
    }
  EXPECT_GT(back->next_id, max_id);
  EXPECT_EQ(back->room(0, 1)->kind, RoomKind::trone) << "the first holder keeps its id";
}

// Renumbered rooms stay inside the bound ids are read with, so a reload keeps them.
TEST(StateRecord, RenumberedIdsAreAFixedPoint) {
  GameState g;
  g.setup(4);
  Record r = g.to_dict();
  Record& mine = r["castles"][0]["cols"];
  mine[1][0]["id"] = 2;
  mine[2][0]["id"] = 2;
  // Too large an id is cut to 1,000,000. next_id follows as the highest id plus one, 1,000,001,
  // whatever larger number the record asks for.
  r["castles"][1]["cols"][0][0]["id"] = 33333312;
  r["castles"][1]["cols"][1][0]["id"] = -4;
  r["next_id"] = 999999999;
  auto once = GameState::from_dict(r);
  ASSERT_TRUE(once);
  Record saved = once->to_dict();
  // Each round loads the same saved record; one that comes back unchanged will do so however often
  // it is saved and loaded.
  for (int round = 0; round < 3; ++round) {
    auto again = GameState::from_dict(saved);
    ASSERT_TRUE(again);
    ASSERT_EQ(again->to_dict(), saved) << "reload " << round;
  }
  EXPECT_EQ(once->castles[1].cols[0][0].id, 1'000'000);
  EXPECT_EQ(once->next_id, 1'000'001);
}

TEST(StateRecord, HostileNumbersAndPilesStayBounded) {
  GameState g;
  g.setup(2);
  Record r = g.to_dict();
  Record big = Record::array();
  for (int i = 0; i < 5000; ++i) big.push_back("sape");
  for (int s = 0; s < 2; ++s) {
    r["castles"][s]["deck"] = big;
    r["castles"][s]["hand"] = big;
  }
  r["turn_count"] = parse_record("18446744073709551615");
  // The lowest signed 64-bit value, which has no positive counterpart and does not fit a 32-bit
  // int. The turn count above is the highest unsigned 64-bit value, which a signed type of that
  // width cannot hold.
  r["castles"][0]["cols"][0][0]["hp"] = parse_record("-9223372036854775808");
  r["castles"][0]["power"] = parse_record(R"({"effect": "tithe", "every": -9, "amount": -99})");
  auto back = GameState::from_dict(r);
  ASSERT_TRUE(back);
  size_t total = 0;
  for (const Castle& c : back->castles) total += c.hand.size() + c.deck.size() + c.discard.size();
  EXPECT_LE(total, static_cast<size_t>(MAX_CARDS));
  EXPECT_GE(back->castles[0].power.amount, 0);
  EXPECT_GE(back->castles[0].power.every, 0);
  EXPECT_GE(back->castles[0].cols[0][0].hp, 1);
  EXPECT_GE(back->turn_count, 0);
}

// The castles together hold at most MAX_CARDS: each keeps its cards up to what the other leaves
// free and never fewer than set-up deals, so a state of play loads whole and no castle crowds
// the other out.
TEST(StateRecord, EachCastleKeepsItsShareOfCards) {
  GameState g;
  g.setup(3);
  const Record set_up = g.to_dict();
  const size_t dealt = g.castles[1].deck.size();
  auto piles = [](const Castle& c) { return c.hand.size() + c.deck.size() + c.discard.size(); };
  auto sapes = [](int n) {
    Record list = Record::array();
    for (int i = 0; i < n; ++i) list.push_back("sape");
    return list;
  };
  struct Case {
    const char* name;
    int hand0, hand1;  // cards put in each hand besides the dealt decks
    size_t kept0, kept1;
  };
  // With 92 cards dealt and a total of 240, the first castle's 92 + 40 = 132 fits in the 240 - 92
  // = 148 the other leaves, while 92 + 240 = 332 is cut to that 148. When both overflow, each
  // falls back to DECK_MAX.
  const Case cases[] = {
      {"a castle past its set-up share that stole within what the other leaves", 40, 0, dealt + 40,
       dealt},
      {"a hand of 240 cards", MAX_CARDS, 0, MAX_CARDS - dealt, dealt},
      {"both castles crowded", MAX_CARDS, MAX_CARDS, GameState::DECK_MAX, GameState::DECK_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Record r = set_up;
    // Only the hands change. The decks stay at their dealt size, so each castle's record holds the
    // dealt cards plus this hand.
    r["castles"][0]["hand"] = sapes(c.hand0);
    r["castles"][1]["hand"] = sapes(c.hand1);
    auto back = GameState::from_dict(r);
    ASSERT_TRUE(back);
    EXPECT_EQ(piles(back->castles[0]), c.kept0);
    EXPECT_EQ(piles(back->castles[1]), c.kept1);
  }
}
