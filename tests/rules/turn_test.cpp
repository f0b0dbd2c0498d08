/*
 * Checks what the start of a turn and a lord's power do to gold, hand, wall and rooms. Tests set
 * up a GameState with a fixed seed, often replace its castles through the helpers in
 * support/castles.h, then compare the state and the returned events. Gold and healing events carry
 * the amount left after the caps, and a gain of nothing sends no event.
 */
#include <gtest/gtest.h>

#include "platform/record.h"
#include "rules/game_state.h"
#include "support/castles.h"

using namespace vorlanes;
using test::castle;
using test::id_of;

TEST(TurnStart, FirstTurnsGoldAndHand) {
  GameState g;
  g.setup(42);
  Events e = g.start_turn(0);
  // turn_count goes up with each side's turn, not once per round: 1 here, 2 after side 1 has
  // begun.
  EXPECT_EQ(g.turn_count, 1);
  EXPECT_EQ(g.castles[0].gold, 20);
  EXPECT_EQ(g.castles[0].hand.size(), 8u) << "7 and the library's noble";
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].to_record().dump(), R"({"t":"gold","side":0,"src":1,"amount":10})");
  g.start_turn(1);
  EXPECT_EQ(g.castles[1].gold, 23);
  EXPECT_EQ(g.turn_count, 2);
}

TEST(TurnStart, IncomeIsCutAtSixty) {
  struct Case {
    int gold;
    bool no_escalation;
    int after;
    size_t events;
  };
  // An income of 10 would take 55 to 65; it is cut at 60 and the event carries the 5 gained. At 60
  // nothing is gained, so no event is sent.
  for (Case c : std::vector<Case>{{55, false, 60, 1}, {60, false, 60, 0}, {30, true, 30, 0}}) {
    GameState g;
    g.setup(1);
    g.no_escalation = c.no_escalation;
    g.castles[0].gold = c.gold;
    Events e = g.start_turn(0);
    EXPECT_EQ(g.castles[0].gold, c.after);
    EXPECT_EQ(e.size(), c.events);
    if (!e.empty()) {
      EXPECT_EQ(e[0].amount, 5);
    }
  }
}

TEST(TurnStart, Falcons) {
  struct Case {
    const char* name;
    int bonus;           // the hawked side's hand_bonus
    int library_people;  // -1: no library
    int falcons;         // enemy falconry people (cap 2, so up to two falconries)
    bool stunned_falconry;
    size_t hand_after;
    int hawked;
  };
  // With one librarian the hand is 7 + 1 = 8. Three falcons leave 5; six would leave 2, but the
  // floor of 4 stops them after four cards. A bonus of -4 gives 7 - 4 = 3, already under the
  // floor, so none is taken.
  for (const Case& c : std::vector<Case>{
           {"8 and 3 falcons", 0, 1, 3, false, 5, 3},
           {"8 and 6 falcons: floor 4", 0, 1, 6, false, 4, 4},
           {"a small hand loses nothing", -4, -1, 2, false, 3, 0},
           {"a sabotaged falconry takes nothing", 0, 1, 2, true, 8, 0},
       }) {
    GameState g;
    g.setup(3);
    castle(g, 0, {{"trone", 1}});
    if (c.library_people >= 0) castle(g, 0, {{"trone", 1}, {"bibliotheque", 2, c.library_people}});
    g.castles[0].hand_bonus = c.bonus;
    std::vector<test::Spec> foe = {{"trone", 1}};
    const int cols[] = {0, 2, 3};
    // Column 1 is left out because the throne stands there. A falconry takes up to 2 people: 3
    // falcons give 2 and 1, 6 give 2, 2 and 2. More than 6 would index past cols.
    for (int left = c.falcons, k = 0; left > 0; ++k) {
      foe.push_back({"fauconnerie", cols[k], std::min(2, left)});
      left -= 2;
    }
    castle(g, 1, foe);
    if (c.stunned_falconry)
      for (Room* r : g.all_rooms(1)) r->stun = 100;
    // Fills the hand for the castle just built, so its size can be compared before start_turn
    // takes the falcons' share.
    g.redraw(0);
    int unhawked = g.hand_size(0, false);
    EXPECT_EQ(static_cast<int>(g.castles[0].hand.size()), unhawked) << c.name;
    g.start_turn(0);
    EXPECT_EQ(g.castles[0].hand.size(), c.hand_after) << c.name;
    EXPECT_EQ(g.castles[0].hawked, c.hawked) << c.name;
  }
}

TEST(TurnStart, LibrariesAndTheirFalconry) {
  GameState g;
  g.setup(3);
  castle(g, 0, {{"bibliotheque", 2, 2}, {"fauconnerie", 3, 1}});
  EXPECT_EQ(g.hand_size(0, false), 7 + 2 + 1) << "Messages déchiffrés";
  g.castles[0].cols[3][0].people = 0;
  EXPECT_EQ(g.hand_size(0, false), 9) << "an empty falconry reads no letters";
  // 7 + 3 x 3 = 16, cut to 10. Even without the first library, stunned below, 7 + 6 = 13 is still
  // over the limit.
  castle(g, 0, {{"bibliotheque", 0, 3}, {"bibliotheque", 1, 3}, {"bibliotheque", 2, 3}});
  EXPECT_EQ(g.hand_size(0, false), 10) << "never above 10";
  g.castles[0].cols[0][0].stun = 50;
  g.turn_count = 10;
  EXPECT_EQ(g.hand_size(0, false), 10);
  castle(g, 1, {{"fauconnerie", 3, 2}, {"ecurie", 2}});
  EXPECT_EQ(g.falcons(1), 3) << "Chasse à courre";
}

TEST(TurnStart, DrawingAndAgain) {
  GameState g;
  g.setup(8);
  g.no_draw = true;
  g.castles[0].redraw = true;
  g.start_turn(0);
  EXPECT_TRUE(g.castles[0].hand.empty());
  EXPECT_FALSE(g.castles[0].redraw);

  GameState h;
  h.setup(8);
  // The discard becomes the deck when the deck runs out.
  Castle& c = h.castles[0];
  while (!c.deck.empty()) {
    c.discard.push_back(c.deck.back());
    c.deck.pop_back();
  }
  h.draw_to(0, 5);
  EXPECT_EQ(c.hand.size(), 5u);
  // All 92 cards are in deck and hand, so the whole discard went back and none was lost.
  EXPECT_EQ(c.deck.size() + c.hand.size(), 92u);
  c.deck.clear();
  c.discard.clear();
  h.draw_to(0, 9);
  EXPECT_EQ(c.hand.size(), 5u) << "nothing left to draw";

  c.again = true;
  EXPECT_TRUE(h.take_again(0));
  EXPECT_FALSE(h.take_again(0));
  c.again = true;
  c.hand.clear();
  // An empty hand refuses the extra play and still uses up the flag.
  EXPECT_FALSE(h.take_again(0));
  EXPECT_FALSE(c.again);
}

TEST(TurnStart, WallAndPowerCountdowns) {
  GameState g;
  g.setup(5, {parse_record(
                  R"({"power": {"name": "La dîme", "effect": "tithe", "every": 2, "amount": 3}})"),
              {}});
  g.castles[0].wall = 2;
  g.castles[0].wall_left = 3;
  std::vector<int> fired;
  // Side 1 plays in between, yet both countdowns move on side 0's own turns: the wall goes 2, 1,
  // gone, and the power with "every" 2 fires on the second.
  for (int t = 0; t < 3; ++t) {
    Events e = g.start_turn(0);
    int walls = g.castles[0].wall == ABSENT ? 0 : g.castles[0].wall_left;
    EXPECT_EQ(walls, 2 - t);
    bool power = false;
    for (const GameEvent& ev : e) power |= ev.t == EventKind::power;
    fired.push_back(power);
    g.start_turn(1);
  }
  EXPECT_EQ(fired, (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(g.castles[0].wall, ABSENT);
}

TEST(Powers, Effects) {
  // Builds a power for _power(), which is called directly here, so no countdown has to run out
  // first.
  auto power = [](const char* effect, int amount, const char* cls = "") {
    Record r = Record::object();
    r["name"] = "P";
    r["effect"] = effect;
    r["every"] = 1;
    r["amount"] = amount;
    if (*cls) r["cls"] = cls;
    return LordPower::from_record(r);
  };
  GameState g = test::empty_state();
  castle(g, 0, {{"trone", 1}, {"grenier", 0}, {"chapelle", 2}, {"caserne", 3, 7}, {"mage", 0}});
  g.throne(0)->hp = 40;
  g.room(0, id_of(g, 0, "grenier"))->hp = 9;
  Events e = g._power(0, power("prayer", 5));
  ASSERT_EQ(e.size(), 2u) << "only damaged rooms";
  EXPECT_EQ(e[0].target, id_of(g, 0, "trone")) << "most damaged first";
  EXPECT_EQ(e[0].amount, 5);
  EXPECT_EQ(e[1].amount, 1);

  e = g._power(0, power("levy", 1));
  ASSERT_EQ(e.size(), 3u) << "granary +1, chapel +1, barracks +1 (its space); nobles take none";
  EXPECT_EQ(g.room(0, id_of(g, 0, "caserne"))->people, 8);
  // The granary still has space (2 of 6) but is a bourgeois room, and the barracks are full at 8,
  // so the class filter leaves nobody to add.
  e = g._power(0, power("levy", 1, "gueux"));
  EXPECT_TRUE(e.empty());

  castle(g, 1,
         {{"trone", 1}, {"caserne", 0, 2}, {"grenier", 2, 1}, {"rempart", 3}, {"rempart", 3}});
  e = g._power(0, power("miasma", 1));
  ASSERT_EQ(e.size(), 1u) << "rooms of one are left alone";
  EXPECT_EQ(e[0].to_record()["fx"], "plague");

  for (Room* r : g.all_rooms(1)) r->hp = 3;
  g.throne(1)->hp = 50;
  e = g._power(0, power("breath", 5));
  // Column 3 falls (king not yet fled: 3 rooms left), then column 2 leaves 2: flight.
  EXPECT_EQ(g.winner, 0);
  EXPECT_EQ(e.size(), 2u) << "the breath stops at the winning hit";

  GameState h = test::empty_state();
  castle(h, 0, {{"trone", 1}});
  h.castles[0].gold = 59;
  e = h._power(0, power("tithe", 3));
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].amount, 1);
  e = h._power(0, power("tithe", 3));
  EXPECT_TRUE(e.empty());
}
