/*
 * Drives GameState::_hit directly with a chosen effect, target and amount, then reads the outcome
 * from the last event's record and from the state. The first tests settle how much of a hit
 * guards, throne walls, keep, drawbridge and shield wall hold back, and in what order they are
 * named. Later ones follow a destroyed room into flight, throne loss and the statistics, and the
 * last reads the protection counters without a hit. Several hits often share one state, so hp,
 * shields and stats carry over from one to the next.
 */
#include <gtest/gtest.h>

#include "platform/record.h"
#include "rules/game_state.h"
#include "support/castles.h"

using namespace vorlanes;
using test::castle;
using test::id_of;

namespace {
// Takes the last event, so a test that hits twice clears its Events in between; otherwise a second
// hit that logged nothing would pass off the first one's record as its own.
Record hit_record(const Events& e) { return e.empty() ? Record() : e.back().to_record(); }
}  // namespace

// One arrow of 5 (or another effect) against each protection, alone.
TEST(Damage, EachProtectionInItsPlace) {
  // In each row dmg and blocked add up to the 5 that is sent. Two guards hold 2 x 2 = 4 of an
  // arrow and 1 gets through; a keep with 3 people holds 3 and lets 2 through.
  struct Case {
    const char* name;
    HitFx fx;
    bool on_throne;
    std::vector<test::Spec> defender;
    int wall;
    int dmg, blocked;
    std::vector<std::string> by;
  };
  std::vector<Case> cases = {
      {"guards hold arrows",
       HitFx::arrow,
       false,
       {{"garde", 2, 2}, {"grenier", 2}},
       0,
       1,
       4,
       {"gardes"}},
      {"guards let charges pass",
       HitFx::assault,
       false,
       {{"grenier", 2}, {"garde", 2, 2}},
       0,
       5,
       0,
       {}},
      {"guards only guard their column",
       HitFx::arrow,
       false,
       {{"garde", 1, 2}, {"grenier", 2}},
       0,
       5,
       0,
       {}},
      {"throne walls",
       HitFx::arrow,
       true,
       {{"trone", 1}, {"chapelle", 1}, {"rempart", 1}},
       0,
       3,
       2,
       {"remparts du trône"}},
      {"keep", HitFx::arrow, true, {{"trone", 1}, {"donjon", 0, 3}}, 0, 2, 3, {"donjon"}},
      {"drawbridge",
       HitFx::assault,
       false,
       {{"pontlevis", 3}, {"grenier", 2}},
       0,
       2,
       3,
       {"pont-levis"}},
      {"drawbridge with guards (Herse)",
       HitFx::ram,
       false,
       {{"pontlevis", 3}, {"garde", 2, 0}},
       0,
       1,
       4,
       {"pont-levis"}},
      {"shield wall", HitFx::arrow, false, {{"grenier", 2}}, 2, 3, 2, {"boucliers"}},
      {"the dagger passes the shield wall", HitFx::dagger, true, {{"trone", 1}}, 2, 5, 0, {}},
  };
  for (const Case& c : cases) {
    GameState g = test::empty_state();
    castle(g, 1, c.defender);
    if (c.wall) g.castles[1].wall = c.wall;
    // Off the throne, an arrow is aimed at the granary and other effects at the front ground room.
    // In the charge row the granary is listed before the guards, which makes it the ground room of
    // column 2 and so the target.
    int target = c.on_throne ? id_of(g, 1, "trone")
                             : (c.fx == HitFx::arrow ? id_of(g, 1, "grenier") : g.front_ground(1));
    Events out;
    HitResult r = g._hit(0, -1, c.fx, 1, target, 5, out);
    // An assertion that ends the test: without a target the record below would have no dmg or
    // blocked to compare.
    ASSERT_TRUE(r.found) << c.name;
    Record e = hit_record(out);
    EXPECT_EQ(e["dmg"], c.dmg) << c.name;
    EXPECT_EQ(e["blocked"], c.blocked) << c.name;
    std::vector<std::string> by;
    for (const auto& n : e["blocked_by"]) by.push_back(n.get<std::string>());
    EXPECT_EQ(by, c.by) << c.name;
  }
}

TEST(Damage, SapperOnAShieldedThroneAndTheOrderOfProtections) {
  GameState g = test::empty_state();
  castle(g, 1, {{"trone", 1}, {"chapelle", 1}, {"donjon", 0, 3}});
  g.castles[1].wall = 2;
  Events out;
  // 7 sent: the one room over the throne holds 1, the keep 3 and the shield wall 2, so 6 are
  // blocked and 1 lands.
  g._hit(0, -1, HitFx::sape, 1, id_of(g, 1, "trone"), 7, out);
  Record e = hit_record(out);
  EXPECT_EQ(e["dmg"], 1);
  EXPECT_EQ(e["blocked"], 6);
  EXPECT_EQ(e["blocked_by"].dump(), R"(["remparts du trône","donjon","boucliers"])");

  // A bolt meets guards, walls, keep and shields in that order.
  castle(g, 1, {{"trone", 1}, {"garde", 1, 1}, {"donjon", 0, 1}});
  // castle() has replaced the rooms but left the shield wall of 2 standing, which is why shields
  // still appear in the next hit.
  out.clear();
  g._hit(0, -1, HitFx::bolt, 1, id_of(g, 1, "trone"), 20, out);
  e = hit_record(out);
  EXPECT_EQ(e["blocked_by"].dump(), R"(["gardes","remparts du trône","donjon","boucliers"])");
  // One guard holds 2, the room over the throne 1, the keep's one person 1 and the shields 2, so
  // 14 land.
  EXPECT_EQ(e["dmg"], 20 - 2 - 1 - 1 - 2);

  // The dagger is held by the keep only; the surrender by nothing.
  out.clear();
  g._hit(0, -1, HitFx::dagger, 1, id_of(g, 1, "trone"), 6, out);
  EXPECT_EQ(hit_record(out)["blocked_by"].dump(), R"(["donjon"])");
  out.clear();
  // Read after the bolt and the dagger have hurt this same throne. Sending exactly the hp left
  // means that a single point held back would leave the throne standing.
  int hp = g.throne(1)->hp;
  g._hit(0, -1, HitFx::surrender, 1, id_of(g, 1, "trone"), hp, out);
  EXPECT_EQ(hit_record(out)["destroyed"], true);
  EXPECT_EQ(g.winner, 0);
}

TEST(Damage, MinimumOverkillAndNone) {
  GameState g = test::empty_state();
  castle(g, 1, {{"garde", 2, 3}, {"grenier", 2}, {"rempart", 0}, {"rempart", 0}, {"rempart", 1}});
  Events out;
  // Three guards could hold 6, but a hit of 1 still lands 1, and guards that held nothing are not
  // named.
  g._hit(0, -1, HitFx::arrow, 1, id_of(g, 1, "grenier"), 1, out);
  EXPECT_EQ(hit_record(out)["dmg"], 1);
  EXPECT_TRUE(hit_record(out)["blocked_by"].empty());

  g.room(1, id_of(g, 1, "grenier"))->hp = 3;
  // The arrow above is already in the stats, so the difference is compared. The event reports the
  // full 10, while the attacker is credited with the 3 hp the room had.
  int before = g.castles[0].stats.dmg;
  out.clear();
  g._hit(0, -1, HitFx::sape, 1, id_of(g, 1, "grenier"), 10, out);
  Record e = hit_record(out);
  EXPECT_EQ(e["dmg"], 10);
  EXPECT_EQ(e["hp_after"], 0);
  EXPECT_EQ(e["destroyed"], true);
  EXPECT_EQ(g.castles[0].stats.dmg - before, 3) << "overkill is left out";
  EXPECT_EQ(g.castles[0].stats.destroyed, 1);
  EXPECT_EQ(g.winner, -1) << "no throne: nobody flees";

  out.clear();
  // An unknown room id is not an error: the result says not found and a single "none" event is
  // still logged.
  HitResult r = g._hit(0, -1, HitFx::sape, 1, 999, 3, out);
  EXPECT_FALSE(r.found);
  EXPECT_EQ(hit_record(out).dump(), R"({"t":"none"})");
}

TEST(Damage, FlightAndTheThroneFall) {
  for (bool no_escalation : {false, true}) {
    GameState g = test::empty_state();
    g.no_escalation = no_escalation;
    castle(g, 1, {{"trone", 1}, {"rempart", 0}, {"rempart", 2}, {"grenier", 3}});
    g.room(1, id_of(g, 1, "grenier"))->hp = 1;
    Events out;
    // The granary falls and leaves the throne with two ramparts. That is few enough for the owner
    // to flee, unless no_escalation switches the rule off.
    g._hit(0, -1, HitFx::fire, 1, id_of(g, 1, "grenier"), 4, out);
    if (no_escalation) {
      EXPECT_EQ(g.winner, -1);
      // The key is absent, not false, when nobody flees.
      EXPECT_EQ(hit_record(out).count("flee"), 0u);
    } else {
      EXPECT_EQ(g.winner, 0);
      EXPECT_EQ(g.fled, 1);
      EXPECT_EQ(hit_record(out)["flee"], true);
      EXPECT_EQ(g.throne(1)->people, 0);
      EXPECT_EQ(g.end_reason(), "fled");
    }
  }
  GameState g = test::empty_state();
  castle(g, 1, {{"trone", 0}, {"rempart", 1}, {"rempart", 1}, {"rempart", 2}, {"rempart", 3}});
  g.throne(1)->hp = 2;
  Events out;
  // Four ramparts still stand, so the loss comes from the throne itself. fled stays -1, and that
  // separates the end reason "throne" from "fled".
  g._hit(0, -1, HitFx::sape, 1, id_of(g, 1, "trone"), 5, out);
  EXPECT_EQ(g.winner, 0) << "a fallen throne loses even with rooms left";
  EXPECT_EQ(g.fled, -1);
  EXPECT_EQ(g.end_reason(), "throne");
}

TEST(Damage, ATurnedRoomCreditsTheOneWhoTurnedIt) {
  GameState g = test::empty_state();
  castle(g, 1, {{"trone", 1}, {"caserne", 3, 4}, {"rempart", 0}, {"rempart", 0}, {"grenier", 2}});
  g.room(1, g.castles[1].cols[2][0].id)->hp = 1;
  int before1 = g.castles[1].stats.dmg;
  Events out;
  // Side 1 is both the striker and the owner of the target, as when its barracks has been turned.
  // The credit then goes to side 0: one room destroyed and 1 damage, the hp that was left.
  g._hit(1, id_of(g, 1, "caserne"), HitFx::assault, 1, g.castles[1].cols[2][0].id, 4, out);
  EXPECT_EQ(g.castles[0].stats.destroyed, 1);
  EXPECT_EQ(g.castles[0].stats.dmg, 1);
  EXPECT_EQ(g.castles[1].stats.dmg, before1);
}

TEST(Damage, ProtectionCounters) {
  GameState g = test::empty_state();
  castle(g, 0,
         {{"garde", 0, 2},
          {"ecurie", 0},
          {"trone", 1},
          {"chapelle", 1},
          {"garde", 1, 0},
          {"mage", 1},
          {"donjon", 2, 3},
          {"pontlevis", 3},
          {"pontlevis", 2}});
  EXPECT_EQ(g.shield(0, 0), 2 * 3) << "Patrouille montée: 3 per knight";
  // Three rooms stand over the throne here, yet the counter gives 2.
  EXPECT_EQ(g.throne_guard(0), 2);
  EXPECT_EQ(g.keep_guard(0), 3);
  // Two drawbridges in different columns add up, 3 from each.
  EXPECT_EQ(g.drawbridge(0), 3 + 3);
}
