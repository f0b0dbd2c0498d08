// The one description of a turn's shape (the stepper) and of the rooms' phase (the
// activation walk), as the rules' driver and the match controller both walk them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/record.h"
#include "rules/moves.h"
#include "support/castles.h"

using namespace vorlanes;
using test::castle;
using test::id_of;
using Step = TurnStepper::Step;

namespace {

// Side 0 at the start of its first turn, with a hand.
GameState started(TurnStepper& turn) {
  GameState g;
  g.setup(5);
  turn.start(g);
  return g;
}

}  // namespace

TEST(TurnStepper, AnActionIsFollowedByAReplayTheRoomsOrTheEnd) {
  struct Case {
    const char* what;
    TurnShape shape;
    bool mark;        // a card granted another action
    bool may_replay;  // false: the action was a refused move
    bool won;         // the action decided the match
    Step next;
    bool mark_left;  // the replay mark is still there for the next turn start
  };
  const Case cases[] = {
      {"a plain action", MATCH_TURN, false, true, false, Step::activation, false},
      {"a card that grants a replay", MATCH_TURN, true, true, false, Step::action, false},
      {"a replay in a playout", PLAYOUT_TURN, true, true, false, Step::activation, true},
      {"a refused move", MATCH_TURN, true, false, false, Step::activation, true},
      {"a winning card that granted a replay", MATCH_TURN, true, true, true, Step::decided, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TurnStepper turn(0, c.shape);
    GameState g = started(turn);
    ASSERT_EQ(turn.step(), Step::action);
    g.castles[0].again = c.mark;
    if (c.won) g.winner = 0;
    turn.acted(g, c.may_replay);
    EXPECT_EQ(turn.step(), c.next);
    EXPECT_EQ(g.castles[0].again, c.mark_left);
  }
}

TEST(TurnStepper, AfterTheRoomsComesTheRedrawUnlessAPlayoutOrAWinner) {
  struct Case {
    const char* what;
    TurnShape shape;
    bool won;
    Step next;
  };
  const Case cases[] = {
      {"a match turn", MATCH_TURN, false, Step::redraw},
      {"a playout half-turn", PLAYOUT_TURN, false, Step::done},
      {"rooms that won the match", MATCH_TURN, true, Step::decided},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TurnStepper turn(0, c.shape);
    GameState g = started(turn);
    turn.acted(g);
    ASSERT_EQ(turn.step(), Step::activation);
    if (c.won) g.winner = 1;
    turn.activated(g);
    EXPECT_EQ(turn.step(), c.next);
  }
  // The redraw deals a new hand and ends the turn.
  TurnStepper turn(0);
  GameState g = started(turn);
  g.castles[0].redraw = true;
  g.castles[0].hand.clear();
  turn.acted(g);
  turn.activated(g);
  turn.redraw(g);
  EXPECT_EQ(turn.step(), Step::done);
  EXPECT_FALSE(g.castles[0].hand.empty());
  EXPECT_FALSE(g.castles[0].redraw);
}

TEST(TurnStepper, AResumedTurnStartsNothingAgain) {
  GameState g;
  g.setup(5);
  g.start_turn(0);
  const Record saved = g.to_dict();
  TurnStepper turn(0);
  turn.resume(g);
  EXPECT_EQ(turn.step(), Step::action);
  EXPECT_EQ(g.to_dict(), saved) << "no income, no draw";
}

namespace {

struct Walked {
  int32_t room;
  bool first;
  Events events;
};

// The whole phase of side 0, one room action at a time.
std::vector<Walked> walk(GameState& g) {
  std::vector<Walked> out;
  for (Activation rooms(g, 0); rooms.next(g);)
    out.push_back({rooms.room(), rooms.first(), rooms.act(g)});
  return out;
}

}  // namespace

// Each room's actions are asked for when its turn comes: a tavern's recruits join the barracks
// beside it before the barracks charges.
TEST(ActivationWalk, EachRoomActsAsItStandsWhenItsTurnComes) {
  GameState g = test::empty_state();
  castle(g, 0, {{"taverne", 0, 2}, {"rempart", 0}, {"caserne", 1, 3}, {"chapelle", 2, 2}});
  castle(g, 1, {{"trone", 1}, {"rempart", 0}, {"rempart", 1}});
  const int tavern = id_of(g, 0, "taverne"), barracks = id_of(g, 0, "caserne"),
            chapel = id_of(g, 0, "chapelle");
  g.room(0, barracks)->hp -= 5;  // something for the chapel to heal
  const std::vector<Walked> w = walk(g);
  std::vector<int32_t> rooms;
  std::string firsts;
  for (const Walked& a : w) {
    rooms.push_back(a.room);
    firsts += a.first ? "1" : "0";
  }
  // One action per tavern keeper and per monk, in a row; the rampart has nothing to do.
  EXPECT_EQ(rooms, (std::vector<int32_t>{tavern, tavern, barracks, chapel, chapel}));
  EXPECT_EQ(firsts, "10110");
  const int recruits = g.room(0, barracks)->people - 3;
  ASSERT_EQ(recruits, 2);
  const GameEvent* charge = nullptr;
  for (const GameEvent& e : w[2].events)
    if (e.t == EventKind::hit && !charge) charge = &e;
  ASSERT_NE(charge, nullptr);
  EXPECT_EQ(charge->to_record()["n"], 3 + recruits) << "the charge counts the recruits";
}

TEST(ActivationWalk, AWinnerStopsThePhaseAndAnEmptyOrderHasNone) {
  GameState g = test::empty_state();
  castle(g, 0, {{"caserne", 0, 3}, {"archers", 1, 2}});
  castle(g, 1, {{"trone", 1}});
  g.throne(1)->hp = 1;
  const std::vector<Walked> w = walk(g);
  ASSERT_EQ(w.size(), 1u) << "the archers never shoot at a fallen throne";
  EXPECT_EQ(w[0].room, id_of(g, 0, "caserne"));
  EXPECT_EQ(g.winner, 0);

  GameState bare = test::empty_state();
  castle(bare, 0, {{"trone", 1}});
  castle(bare, 1, {{"trone", 1}});
  Activation none(bare, 0);
  EXPECT_TRUE(none.empty());
  EXPECT_FALSE(none.next(bare));
}
