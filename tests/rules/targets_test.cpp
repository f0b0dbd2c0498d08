/*
 * Checks what a side may do before anything is played: prices, the riposte, the targets a card
 * offers and when passing is allowed. States are built by hand and queried through cost_of,
 * can_play, riposte and targets_for; only the last test takes a turn's action, through pass_turn.
 * An empty target list means that the card cannot be played now, which differs from a list with
 * one entry that is_none, a play without an aim.
 */
#include <gtest/gtest.h>

#include "platform/record.h"
#include "rules/game_state.h"
#include "support/castles.h"

using namespace vorlanes;
using test::castle;
using test::id_of;

namespace {
Targets targets(const GameState& g, CardId id, int side = 0) { return g.targets_for(side, id); }
}  // namespace

TEST(Costs, WorkshopDiscount) {
  struct Case {
    std::vector<int> workshops;
    CardId card;
    int cost;
  };
  // The workshop without people shows the full price of comptoir, 25. One worker takes off 1 and
  // three take off 2; four workshops of three add up, 25 - 4 * 2 = 17. However large the discount,
  // the price does not fall below 1.
  for (const Case& c : std::vector<Case>{{{1}, CardId::comptoir, 24},
                                         {{3}, CardId::comptoir, 23},
                                         {{3, 3, 3, 3}, CardId::comptoir, 17},
                                         {{0}, CardId::comptoir, 25},
                                         {{3, 3, 3, 3, 3, 3}, CardId::rempart, 1},
                                         {{3}, CardId::sape, 7},
                                         {{3}, CardId::levee, 18}}) {
    GameState g = test::empty_state();
    std::vector<test::Spec> rooms;
    for (size_t i = 0; i < c.workshops.size(); ++i)
      rooms.push_back({"atelier", static_cast<int>(i % 4), c.workshops[i]});
    castle(g, 0, rooms);
    EXPECT_EQ(g.cost_of(0, c.card), c.cost);
  }
}

TEST(Costs, PlayableAtExactlyItsPrice) {
  GameState g;
  g.setup(2);
  g.castles[0].hand.clear();
  g.castles[0].hand.push_back(CardId::caserne);
  g.castles[0].gold = 16;
  EXPECT_TRUE(g.can_play(0, 0));
  g.castles[0].gold = 15;
  EXPECT_FALSE(g.can_play(0, 0));
  EXPECT_FALSE(g.can_play(0, -1));
  EXPECT_FALSE(g.can_play(0, 1));
}

TEST(Costs, Riposte) {
  GameState g;
  g.setup(2);
  // The answer is judged by side 1's last kind: rempart answers an attack, sape a build and
  // grenier a protection.
  g.castles[1].last = LastKind::attack;
  EXPECT_TRUE(g.riposte(0, CardId::rempart));
  EXPECT_FALSE(g.riposte(0, CardId::grenier));
  EXPECT_FALSE(g.riposte(0, CardId::sape));
  g.castles[1].last = LastKind::build;
  EXPECT_TRUE(g.riposte(0, CardId::sape));
  g.castles[1].last = LastKind::protect;
  EXPECT_TRUE(g.riposte(0, CardId::grenier));
  g.castles[0].riposted = true;
  EXPECT_FALSE(g.riposte(0, CardId::grenier)) << "once per turn";
  g.castles[0].riposted = false;
  g.castles[1].last = LastKind::empty;
  EXPECT_FALSE(g.riposte(0, CardId::grenier)) << "after a turn without a card";
}

TEST(Targets, RoomAndPeopleCards) {
  GameState g = test::empty_state();
  castle(g, 0,
         {{"rempart", 3},
          {"rempart", 3},
          {"rempart", 3},
          {"rempart", 3},
          {"rempart", 3},
          {"rempart", 3},
          {"caserne", 0, 8},
          {"grenier", 1, 6}});
  EXPECT_TRUE(targets(g, CardId::pontlevis).empty()) << "column 3 full";
  // Columns 0 to 2 remain, as column 3 has its 6 rooms.
  EXPECT_EQ(targets(g, CardId::grenier).size(), 3u);
  g.castles[0].cols[3].pop_back();
  ASSERT_EQ(targets(g, CardId::pontlevis).size(), 1u);
  EXPECT_EQ(targets(g, CardId::pontlevis)[0], Target::col(3));
  // Everyone the levy could reach is full: the single empty target.
  ASSERT_EQ(targets(g, CardId::levee).size(), 1u);
  EXPECT_TRUE(targets(g, CardId::levee)[0].is_none());
  // caserne holds 8, so at 7 one place opens and the levy must aim at that room instead of at
  // none.
  g.castles[0].cols[0][0].people = 7;
  ASSERT_EQ(targets(g, CardId::levee).size(), 1u);
  EXPECT_EQ(targets(g, CardId::levee)[0], Target::room(id_of(g, 0, "caserne")));
  EXPECT_EQ(targets(g, CardId::p_noble).size(), 1u);
}

TEST(Targets, Oil) {
  GameState g = test::empty_state();
  castle(g, 0,
         {{"rempart", 2},
          {"grenier", 2},
          {"rempart", 3},
          {"rempart", 0},
          {"mage", 0},
          {"rempart", 1},
          {"rempart", 1}});
  // Row 1 of column 2 behind a column 3 of height 1 is exposed; row 0 never is.
  Targets t = targets(g, CardId::huile);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0], Target::room(id_of(g, 0, "grenier")));
  // Column 3 now has height 2, so it covers row 1 of column 2, and its own row 1 is exposed
  // instead.
  g.castles[0].cols[3].push_back(g.make_room(RoomKind::caserne));
  t = targets(g, CardId::huile);
  ASSERT_EQ(t.size(), 1u) << "now only the new top of column 3";
  EXPECT_EQ(t[0], Target::room(id_of(g, 0, "caserne")));
  // The cauldron is on mage in column 0, away from the exposed room, and still blocks the card.
  g.castles[0].cols[0][1].oil = true;
  EXPECT_TRUE(targets(g, CardId::huile).empty()) << "one cauldron per castle";
}

TEST(Targets, CharivariCoalitionAndTurncoat) {
  GameState g = test::empty_state();
  castle(g, 0, {{"trone", 1}});
  castle(g, 1, {{"trone", 1}});
  g.throne(1)->hp = 17;
  EXPECT_TRUE(targets(g, CardId::sommation).empty()) << "17 * 3 > 50";
  g.throne(1)->hp = 16;
  EXPECT_EQ(targets(g, CardId::sommation).size(), 1u);
  // Back to full hp, so that only the lead in cells can open the card.
  g.throne(1)->hp = 50;
  castle(g, 0,
         {{"trone", 1},
          {"rempart", 0},
          {"rempart", 0},
          {"rempart", 2},
          {"rempart", 2},
          {"rempart", 3}});
  EXPECT_EQ(targets(g, CardId::sommation).size(), 1u) << "a lead of 5 cells";
  castle(g, 0, {{"trone", 1}, {"rempart", 0}});
  castle(g, 1, {{"trone", 1}, {"rempart", 0}});
  EXPECT_TRUE(targets(g, CardId::coalition).empty()) << "equal cells";
  g.castles[1].cols[2].push_back(g.make_room(RoomKind::grenier));
  EXPECT_EQ(targets(g, CardId::coalition).size(), 1u);

  castle(g, 1,
         {{"trone", 1},
          {"prison", 0, 2},
          {"forge", 0, 2},
          {"fauconnerie", 2, 2},
          {"caserne", 3, 0},
          {"archers", 2, 2},
          {"mage", 3, 1}});
  // stun is a turn number; 99 lies far ahead, so the room stays out of action.
  g.room(1, id_of(g, 1, "mage"))->stun = 99;
  Targets t = targets(g, CardId::felonie);
  ASSERT_EQ(t.size(), 1u) << "no prison, forge, falconry, sabotaged room or empty barracks";
  EXPECT_EQ(t[0], Target::room(id_of(g, 1, "archers")));
  // All six count here: prison, forge, fauconnerie, the empty caserne, archers and the stunned
  // mage. sortie sets none of the limits that felonie has.
  EXPECT_EQ(targets(g, CardId::sortie).size(), 6u) << "any attack room";
}

TEST(Targets, SpellPreconditions) {
  GameState g = test::empty_state();
  castle(g, 0, {{"trone", 1}, {"caserne", 0, 8}});
  castle(g, 1, {{"trone", 1}, {"grenier", 0, 0}});
  g.castles[1].hand.clear();
  g.castles[0].deck.clear();
  for (CardId id : {CardId::jacquerie, CardId::benediction, CardId::desertion, CardId::espion,
                    CardId::priere, CardId::architecte, CardId::conscription, CardId::trahison})
    EXPECT_TRUE(targets(g, id).empty()) << CardDB::card_key(id);
  // One person in side 1's caserne, one card in its hand, one room card in side 0's deck, one free
  // place in side 0's caserne and 1 hp missing from its throne are enough to open all eight cards.
  castle(g, 1, {{"trone", 1}, {"caserne", 0, 1}});
  g.castles[1].hand.push_back(CardId::sape);
  g.castles[0].deck.push_back(CardId::archers);
  castle(g, 0, {{"trone", 1}, {"caserne", 0, 7}});
  // Must come after castle(), which builds a new throne at full hp.
  g.throne(0)->hp = 49;
  for (CardId id : {CardId::jacquerie, CardId::benediction, CardId::desertion, CardId::espion,
                    CardId::priere, CardId::architecte, CardId::conscription, CardId::trahison})
    EXPECT_EQ(targets(g, id).size(), 1u) << CardDB::card_key(id);
}

TEST(Passing, OnlyWithoutAPlay) {
  GameState g;
  g.setup(4);
  g.start_turn(0);
  g.castles[0].gold = 60;
  ASSERT_TRUE(g.has_play(0));
  EXPECT_TRUE(g.pass_turn(0).empty());
  EXPECT_FALSE(g.castles[0].redraw);
  // No gold and an empty hand leave nothing to play, so the pass is accepted. last is set to
  // attack first to show that the pass replaces it with empty.
  g.castles[0].gold = 0;
  g.castles[0].hand.clear();
  g.castles[0].last = LastKind::attack;
  Events e = g.pass_turn(0);
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].to_record().dump(), R"({"t":"pass","side":0})");
  EXPECT_EQ(g.castles[0].stats.passes, 1);
  EXPECT_EQ(g.castles[0].last, LastKind::empty);
  EXPECT_TRUE(g.castles[0].redraw);
  // A pass after a card in the same turn counts no pass and keeps the last kind.
  g.castles[0].played_turn = g.turn_count;
  g.castles[0].last = LastKind::build;
  g.pass_turn(0);
  EXPECT_EQ(g.castles[0].stats.passes, 1);
  EXPECT_EQ(g.castles[0].last, LastKind::build);
}
