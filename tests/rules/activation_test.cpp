/*
 * Builds small castles by hand and checks which rooms act on a turn, which actions they list and
 * what carrying them out does. Most tests start from an empty state, place rooms with castle(),
 * find a room's id by its key with id_of(), then pass entries of room_acts() to do_act() and read
 * the returned events. Turn numbers, gold, stun and hit points are written straight into the
 * state, so no turns are played to reach a situation. Within a test the state carries over from
 * step to step, so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include "platform/record.h"
#include "rules/game_state.h"
#include "rules/moves.h"
#include "support/castles.h"

using namespace vorlanes;
using test::castle;
using test::id_of;

namespace {
// Checks membership and says nothing about position; the order itself is checked through
// _extra_acts further down.
bool in_order(const GameState& g, int side, int id) {
  for (int x : g.activation_order(side))
    if (x == id) return true;
  return false;
}
}  // namespace

TEST(Activation, FreshAndStunnedWindows) {
  GameState g = test::empty_state();
  castle(g, 0, {{"trone", 1}, {"grenier", 0}, {"caserne", 3}});
  int granary = id_of(g, 0, "grenier");
  // The granary counts as built on turn 5, so it is left out on that turn and is back in the order
  // by turn 7.
  g.room(0, granary)->built = 5;
  g.turn_count = 5;
  EXPECT_FALSE(in_order(g, 0, granary));
  EXPECT_FALSE(in_order(g, 0, id_of(g, 0, "trone")));
  g.turn_count = 7;
  EXPECT_TRUE(in_order(g, 0, granary));

  int barracks = id_of(g, 0, "caserne");
  // stun holds a turn number, not a count of turns left. With 15 the barracks stays out on turns
  // 11, 13 and 15, so the bound is inclusive, and it acts again on 17.
  g.room(0, barracks)->stun = 10 + 5;
  for (int t : {11, 13, 15}) {
    g.turn_count = t;
    EXPECT_FALSE(in_order(g, 0, barracks)) << t;
  }
  g.turn_count = 17;
  EXPECT_TRUE(in_order(g, 0, barracks));
}

// The prison acts on two turns running out of every six: 5 and 6, then nothing from 7 to 10, then
// 11 and 12. Passing true as the last argument of room_acts lifts this rhythm, so the list is
// filled on each turn tried.
TEST(Activation, PrisonSlowTurns) {
  GameState g = test::empty_state();
  castle(g, 0, {{"prison", 0, 2}});
  int prison = id_of(g, 0, "prison");
  for (int t = 5; t <= 12; ++t) {
    g.turn_count = t;
    bool acts = !g.room_acts(0, prison).empty();
    EXPECT_EQ(acts, t == 5 || t == 6 || t == 11 || t == 12) << t;
    EXPECT_FALSE(g.room_acts(0, prison, -1, true).empty()) << "now: any turn";
  }
}

// The numbers a room lists: its people, the forges, the war cry, placement and alliances.
TEST(Activation, ActionFormulas) {
  // Each row is one castle and the exact action list expected from one of its rooms. A spec gives
  // the room's key, its column and, where stated, its people. Rooms of the same column stack
  // upwards in list order, which is how the mage row puts two ramparts under the mage.
  struct Case {
    const char* name;
    std::vector<test::Spec> rooms;
    const char* room;
    int gold;
    std::string want;
  };
  std::vector<Case> cases = {
      {"barracks: 3 + forge 2 + ground 2 + Cavalerie 3",
       {{"caserne", 1, 3}, {"ecurie", 2, 0}, {"forge", 0, 2}},
       "caserne",
       0,
       R"([{"a":"assault","dmg":10,"n":3}])"},
      {"catapult of 5",
       {{"catapulte", 0, 5}},
       "catapulte",
       0,
       R"([{"a":"boulder","dmg":3,"splash":1}])"},
      {"mine of 1 lists nothing", {{"mine", 0, 1}}, "mine", 0, "[]"},
      {"mine of 5", {{"mine", 0, 5}}, "mine", 0, R"([{"a":"mine","dmg":2}])"},
      {"bank at 12 gold in column 0",
       {{"banque", 0, 3}},
       "banque",
       12,
       R"([{"a":"gold","amount":3}])"},
      {"bank at 4 gold", {{"banque", 1, 3}}, "banque", 4, R"([{"a":"gold","amount":0}])"},
      {"tavern beside a granary",
       {{"taverne", 0, 2}, {"grenier", 0}},
       "taverne",
       0,
       R"([{"a":"recruit"},{"a":"recruit"},{"a":"recruit"}])"},
      {"prison beside a guardhouse and a chancellery",
       {{"prison", 1, 2}, {"garde", 0}, {"chancellerie", 2}},
       "prison",
       0,
       R"([{"a":"jail","ransom":2},{"a":"jail","ransom":2},{"a":"jail","ransom":2}])"},
      {"arena with every knights' room full",
       {{"arene", 0, 2}, {"chapelle", 1, 3}},
       "arene",
       0,
       "[]"},
      {"arena with room for a knight",
       {{"arene", 0, 2}, {"chapelle", 1, 1}},
       "arene",
       0,
       R"([{"a":"train"}])"},
      {"chapel of 2",
       {{"chapelle", 0, 2}},
       "chapelle",
       0,
       R"([{"a":"heal","amount":4},{"a":"heal","amount":4}])"},
      {"high mage beside a library",
       {{"rempart", 0},
        {"rempart", 0},
        {"mage", 0, 1},
        {"rempart", 1},
        {"rempart", 1},
        {"bibliotheque", 1}},
       "mage",
       0,
       R"([{"a":"bolt","dmg":5}])"},
      {"archers of 2", {{"archers", 0, 2}}, "archers", 0, R"([{"a":"arrow","dmg":2,"n":2}])"},
      {"stables of 2 on the ground",
       {{"ecurie", 0, 2}},
       "ecurie",
       0,
       R"([{"a":"assault","dmg":8,"n":2,"horse":true}])"},
      {"bombard of 2 on the ground",
       {{"bombarde", 0, 2}},
       "bombarde",
       0,
       R"([{"a":"bombard","dmg":5}])"},
      {"ballista of 2",
       {{"baliste", 0, 2}},
       "baliste",
       0,
       R"([{"a":"ballista","dmg":3},{"a":"ballista","dmg":3}])"},
      {"chancellery of 1",
       {{"chancellerie", 0, 1}},
       "chancellerie",
       0,
       R"([{"a":"tax","amount":2}])"},
      {"laboratory of 2",
       {{"alchimie", 0, 2}},
       "alchimie",
       0,
       R"([{"a":"potion","dmg":1},{"a":"potion","dmg":1}])"},
      {"cathedral of 1",
       {{"cathedrale", 0, 1}},
       "cathedrale",
       0,
       R"([{"a":"bless_all","amount":2}])"},
      {"banquet hall of 2", {{"fetes", 0, 2}}, "fetes", 0, R"([{"a":"court"},{"a":"court"}])"},
  };
  for (const Case& c : cases) {
    GameState g = test::empty_state();
    castle(g, 0, c.rooms);
    // Gold is read by the bank rows. At 4 gold the bank still lists its action with an amount of
    // 0, whereas the mine of 1 lists no action at all.
    g.castles[0].gold = c.gold;
    Record got = Record::array();
    for (const RoomAction& a : g.room_acts(0, id_of(g, 0, c.room))) got.push_back(a.to_record());
    // The comparison is on the dumped text, so key order counts, and so do fields that are left
    // out: the stables row carries "horse" while the barracks row must not.
    EXPECT_EQ(got.dump(), c.want) << c.name;
  }
  GameState g = test::empty_state();
  castle(g, 0, {{"archers", 0, 2}});
  // The same archers of 2 list 2 damage in the table above; a cry of 2 adds to that and gives 4.
  g.castles[0].cry = 2;
  EXPECT_EQ(g.room_acts(0, id_of(g, 0, "archers"))[0].dmg, 4) << "the war cry";
}

// One pair of castles goes through all these steps, and later numbers depend on earlier ones: the
// man the barracks loses to the oil is missing when the tavern's recruits are counted.
TEST(Activation, DoingTheActions) {
  GameState g = test::empty_state();
  castle(g, 0,
         {{"catapulte", 0, 5},
          {"caserne", 1, 3},
          {"chapelle", 2, 2},
          {"taverne", 3, 2},
          {"grenier", 3},
          {"archers", 0, 7}});
  castle(g, 1, {{"trone", 1}, {"rempart", 1}, {"rempart", 3}, {"archers", 3}});
  // The second room of column 3 is the archers standing on the rampart. The oil event must name
  // this room's id.
  g.castles[1].cols[3][1].oil = true;
  int cat = id_of(g, 0, "catapulte");
  Events e = g.do_act(0, cat, g.room_acts(0, cat)[0]);
  // Later lines index the events, so a wrong count has to stop the test here. The boulder's own
  // hit comes first and its splash second.
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].fx, HitFx::boulder);
  EXPECT_EQ(e[0].kind, RoomKind::rempart);
  EXPECT_EQ(e[1].fx, HitFx::splash);
  EXPECT_EQ(e[1].kind, RoomKind::trone);

  // A charge on a castle with boiling oil leaves one attacker behind.
  int barracks = id_of(g, 0, "caserne");
  e = g.do_act(0, barracks, g.room_acts(0, barracks)[0]);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].to_record()["n"], 3) << "a charge's hit counts its attackers";
  EXPECT_EQ(e[1].to_record()["fx"], "oil");
  EXPECT_EQ(e[1].oil_room, g.castles[1].cols[3][1].id);
  // Three men charged and the hit reports 3, although 2 remain afterwards: the event counts the
  // attackers before the oil takes its man.
  EXPECT_EQ(g.room(0, barracks)->people, 2);

  // A volley's hit carries no attacker count.
  int archers = id_of(g, 0, "archers");
  e = g.do_act(0, archers, g.room_acts(0, archers)[0]);
  ASSERT_FALSE(e.empty());
  EXPECT_EQ(e[0].fx, HitFx::arrow);
  EXPECT_FALSE(e[0].to_record().contains("n"));

  // Chapel heals pick the most damaged room again each time.
  g.room(0, cat)->hp = 4;
  // The catapult lacks 8 of 12 and the barracks 3 of 12. After a heal of 4 the catapult still
  // lacks 4, so it is chosen again.
  g.room(0, barracks)->hp = 9;
  int chapel = id_of(g, 0, "chapelle");
  // Both heals are listed before either is done, yet the target is settled in do_act, from the hit
  // points at that moment.
  RoomActions heals = g.room_acts(0, chapel);
  e = g.do_act(0, chapel, heals[0]);
  EXPECT_EQ(e[0].target, cat);
  EXPECT_EQ(e[0].amount, 4);
  e = g.do_act(0, chapel, heals[1]);
  EXPECT_EQ(e[0].target, cat) << "catapult 8/12 still lacks more than the barracks 9/12";
  // Tavern recruits go to the gueux room with room and the fewest people.
  int tavern = id_of(g, 0, "taverne");
  for (const RoomAction& a : g.room_acts(0, tavern)) g.do_act(0, tavern, a);
  // Two were left after the oil, and 2 + 3 = 5.
  EXPECT_EQ(g.room(0, barracks)->people, 5) << "three recruits (Bière du grenier), all to it";

  // Damage done outside a card play lands under the room's kind.
  ASSERT_TRUE(g.castles[0].stats.by);
  // The assertion above stops the test if there is no table, since by is dereferenced here.
  EXPECT_GT(g.castles[0].stats.by->get(true, static_cast<uint8_t>(RoomKind::catapulte)), 0);

  g.winner = 0;
  EXPECT_TRUE(g.do_act(0, barracks, g.room_acts(0, barracks)[0]).empty());
  // The winner is cleared again so that the next empty result comes from the unknown id and not
  // from the finished game.
  g.winner = -1;
  EXPECT_TRUE(g.do_act(0, 999, RoomAction{}).empty()) << "a missing room does nothing";
}

// The tax asks for 2. Here the whole 2 is reported as kept and nothing is taken, but the event is
// still sent. With no gold in the other castle there is no event at all.
TEST(Activation, ChancelleryAgainstAVault) {
  GameState g = test::empty_state();
  castle(g, 0, {{"chancellerie", 0, 1}});
  castle(g, 1, {{"banque", 0}, {"donjon", 0}});
  g.castles[1].gold = 4;
  int ch = id_of(g, 0, "chancellerie");
  Events e = g.do_act(0, ch, g.room_acts(0, ch)[0]);
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].to_record().dump(), R"({"t":"steal","side":0,"amount":0,"got":0,"kept":2,"src":)" +
                                         std::to_string(ch) + "}");
  g.castles[1].gold = 0;
  EXPECT_TRUE(g.do_act(0, ch, g.room_acts(0, ch)[0]).empty());
}

TEST(Activation, ExtraActsForAssaultAndTocsin) {
  GameState g = test::empty_state();
  // Damages 5, 8, 6 and 2 in activation order.
  castle(g, 0,
         {{"archers", 0, 5},
          {"archers", 1, 8},
          {"mage", 2, 2},
          {"caserne", 3, 0},
          {"archers", 3, 2},
          {"garde", 1, 2},
          {"prison", 2, 1},
          {"chapelle", 0, 1}});
  // Three rooms are kept, those with 5, 8 and 6 damage, and the 2 is dropped. The result stays in
  // activation order rather than by damage, otherwise the 8 would come first.
  IdList v = g._extra_acts(0, Effect::volley);
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0], g.castles[0].cols[0][0].id);
  EXPECT_EQ(v[1], g.castles[0].cols[1][0].id);
  EXPECT_EQ(v[2], g.castles[0].cols[2][0].id);
  // Ties at the cut keep the earlier rooms.
  GameState h = test::empty_state();
  castle(h, 0, {{"archers", 0, 3}, {"archers", 1, 3}, {"archers", 2, 3}, {"archers", 3, 3}});
  IdList tie = h._extra_acts(0, Effect::army);
  ASSERT_EQ(tie.size(), 3u);
  // All four rooms deal the same damage, so the one in column 3 is the one cut.
  EXPECT_EQ(tie[2], h.castles[0].cols[2][0].id);
  IdList t = g._extra_acts(0, Effect::tocsin);
  ASSERT_EQ(t.size(), 2u) << "the prison on any turn and the chapel; no guardhouse";
  // The chapel is last in the castle's list but stands in column 0, so it comes before the prison
  // of column 2: the order follows the castle and not the order of building.
  EXPECT_EQ(t[0], id_of(g, 0, "chapelle"));
  EXPECT_EQ(t[1], id_of(g, 0, "prison"));
}
