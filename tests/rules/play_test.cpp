/*
 * Plays cards through play_move and checks the refusal, the events and the castle left behind. The
 * single-card tests start from holding(), lay out rooms with castle(), and compare the order of
 * event kinds as one string. The match tests then run whole games with seeded choosers and compare
 * their logs or records, which shows that a game repeats, survives saving and does not depend on
 * event recording. Those comparisons hold only while the two sides of a comparison are given the
 * same choices in the same order.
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

// A state whose side 0 holds exactly `card`, with plenty of gold.
GameState holding(CardId card, int gold = 60) {
  // The card sits at index 0, the index the tests play. Turn 1 is what the built and played_turn
  // checks later read back.
  GameState g = test::empty_state();
  g.turn_count = 1;
  g.castles[0].hand.clear();
  g.castles[0].hand.push_back(card);
  g.castles[0].gold = gold;
  return g;
}

// A play through the one entry; a refused one gives no events.
Events play(GameState& g, int side, int idx, Target t) {
  // The refusal is dropped here, so a play that was refused shows up in the tests as an empty list
  // of kinds.
  return play_move(g, side, Move::play(idx, t)).events;
}

std::string kinds(const Events& e) {
  std::string out;
  // A space follows each kind, the last one included, so expected strings end with a space.
  for (const GameEvent& ev : e) out += ev.to_record()["t"].get<std::string>() + " ";
  return out;
}

}  // namespace

TEST(Play, TheOneEntryRefusesWithAReasonAndChangesNothing) {
  GameState g = holding(CardId::boule_feu);
  castle(g, 1, {{"trone", 1}});
  struct Case {
    int side;
    Move move;
    Refusal why;
    const char* what;
  };
  const Case cases[] = {
      {0, Move::play(1, Target::col(1)), Refusal::no_such_card, "index outside the hand"},
      {0, Move::play(-1, Target::col(1)), Refusal::no_such_card, "negative index"},
      {0, Move::play(0, Target::col(2)), Refusal::bad_target, "an empty column"},
      {0, Move::play(0, Target::room(5)), Refusal::bad_target, "a room for a column spell"},
      {0, Move::pass(), Refusal::must_play, "a pass with a playable card"},
      {2, Move::play(0, Target::col(1)), Refusal::no_such_side, "no such side"},
      {1, Move::pass(), Refusal::not_your_turn, "the other side's turn"},
  };
  // The cases share one state, so a refusal that altered it would also spoil the cases after it.
  // Gold and winner are changed for two more refusals and put back before the comparison with this
  // record.
  Record before = g.to_dict();
  for (const Case& c : cases) {
    MoveResult r = play_move(g, c.side, c.move);
    EXPECT_EQ(r.refusal, c.why) << c.what << ": " << refusal_key(r.refusal);
    EXPECT_TRUE(r.events.empty()) << c.what;
  }
  g.castles[0].gold = 7;
  EXPECT_EQ(play_move(g, 0, Move::play(0, Target::col(1))).refusal, Refusal::too_dear);
  g.castles[0].gold = 60;
  g.winner = 1;
  EXPECT_EQ(play_move(g, 0, Move::play(0, Target::col(1))).refusal, Refusal::match_over);
  g.winner = -1;
  EXPECT_EQ(g.to_dict(), before) << "a refused move changes nothing";

  // The same move that was refused for its price and for a finished match now goes through, so
  // nothing but gold and winner stood in its way.
  MoveResult r = play_move(g, 0, Move::play(0, Target::col(1)));
  EXPECT_TRUE(r.played());
  EXPECT_FALSE(r.events.empty());
  // With no gold left, passing becomes legal; the same pass was refused above while a card could
  // be played. check_move gives the verdict without making the move.
  g.castles[0].gold = 0;
  EXPECT_EQ(check_move(g, 0, Move::pass()), Refusal::none) << "nothing left to play: a pass";
}

TEST(Play, PaysDiscardsAndMarks) {
  GameState g = holding(CardId::recrues, 20);
  castle(g, 0, {{"trone", 1}, {"caserne", 0, 7}});
  Events e = play(g, 0, 0, Target::room(id_of(g, 0, "caserne")));
  EXPECT_EQ(kinds(e), "people ");
  // The barracks takes 8 people and holds 7, so the card adds 1 however many it brings.
  EXPECT_EQ(e[0].delta, 1) << "one free place";
  const Castle& c = g.castles[0];
  // The card costs 16 of the 20 gold.
  EXPECT_EQ(c.gold, 4);
  EXPECT_TRUE(c.hand.empty());
  ASSERT_EQ(c.discard.size(), 1u);
  EXPECT_EQ(c.last, LastKind::build);
  EXPECT_EQ(c.last_card, static_cast<int16_t>(CardId::recrues));
  EXPECT_EQ(c.played_turn, 1);
  EXPECT_TRUE(c.redraw);
  EXPECT_TRUE(c.again);
  EXPECT_EQ(c.stats.cards, 1);
}

TEST(Play, RoomCardsAndTheDrawbridge) {
  GameState g = holding(CardId::pontlevis);
  castle(g, 0, {{"trone", 1}, {"rempart", 3}, {"caserne", 3}});
  Events e = play(g, 0, 0, Target::col(3));
  ASSERT_EQ(kinds(e), "build ");
  // The drawbridge goes in at row 0 of a column that already holds two rooms, pushing them up,
  // where an ordinary append would have put it at row 2.
  EXPECT_EQ(e[0].row, 0);
  EXPECT_EQ(g.castles[0].cols[3][0].kind, RoomKind::pontlevis);
  EXPECT_EQ(g.castles[0].cols[3][0].built, 1);
  EXPECT_EQ(g.castles[0].cols[3].size(), 3u);
  EXPECT_EQ(g.castles[0].stats.built, 1);
}

TEST(Play, SurplusOfPeopleCards) {
  // A levy with every room full charges the front ground room for 5.
  GameState g = holding(CardId::levee);
  castle(g, 0, {{"trone", 1}});
  castle(g, 1, {{"trone", 1}, {"grenier", 3}});
  Events e = play(g, 0, 0, Target::none());
  ASSERT_EQ(kinds(e), "hit ");
  EXPECT_EQ(e[0].fx, HitFx::ram);
  EXPECT_EQ(e[0].dmg, 5);

  g = holding(CardId::p_bourgeois);
  castle(g, 0, {{"trone", 1}});
  e = play(g, 0, 0, Target::none());
  ASSERT_EQ(kinds(e), "gold ");
  EXPECT_EQ(e[0].amount, 6);
  // 60 gold is a full treasury, so the surplus has no room left. _surplus is called directly,
  // without paying for a card, which would have freed some.
  g.castles[0].gold = 60;
  e.clear();
  g._surplus(0, Cls::bourgeois, e);
  ASSERT_EQ(kinds(e), "gold ") << "reported at 0 when the treasury is full";
  EXPECT_EQ(e[0].amount, 0);

  g = holding(CardId::p_chevalier);
  castle(g, 0, {{"trone", 1}});
  // The surplus fortifies by 3: 49 + 3 = 52, and the max ends level with the hp.
  g.throne(0)->hp = 49;
  e = play(g, 0, 0, Target::none());
  EXPECT_EQ(e[0].amount, 3);
  EXPECT_EQ(g.throne(0)->max, 52);
  EXPECT_EQ(e[0].to_record()["fx"], "fortify");
}

TEST(Play, BoostIsReadBeforePaying) {
  GameState g = holding(CardId::pillards, 9);
  castle(g, 0, {{"trone", 1}});
  castle(g, 1, {{"trone", 1}});
  g.castles[1].gold = 10;
  Events e = play(g, 0, 0, Target::none());
  EXPECT_EQ(kinds(e), "boost gold steal ");
  EXPECT_EQ(e[2].amount, 7);
  // The card takes the whole 9 gold; then 2 come from the gold event and 7 are stolen from the
  // enemy's 10.
  EXPECT_EQ(g.castles[0].gold, 0 + 2 + 7);
}

TEST(Play, Ripostes) {
  // Attack: the first hit's room if it stands, else the weakest, the throne included.
  GameState g = holding(CardId::boule_feu);
  castle(g, 1, {{"trone", 1}, {"grenier", 0}, {"rempart", 2}, {"rempart", 2}, {"rempart", 3}});
  // The fireball destroys the granary, so the riposte must look for another room and finds the
  // throne, the weakest at 5 hp. Three ramparts remain beside it, one more than in the flight
  // test, where two rooms beside the throne make the owner flee.
  g.throne(1)->hp = 5;
  g.room(1, id_of(g, 1, "grenier"))->hp = 3;
  // A riposte answers the kind the enemy played last: attack answers build here, and below protect
  // answers attack and build answers protect.
  g.castles[1].last = LastKind::build;
  Events e = play(g, 0, 0, Target::col(0));
  EXPECT_EQ(kinds(e), "riposte hit hit ");
  EXPECT_TRUE(e[1].destroyed);
  EXPECT_EQ(e[2].target, id_of(g, 1, "trone"));
  EXPECT_EQ(e[2].fx, HitFx::riposte);
  EXPECT_EQ(e[2].dmg, 2);

  // Protect with every room intact: the riposte event and no heal.
  g = holding(CardId::fortif);
  castle(g, 0, {{"trone", 1}});
  g.castles[1].last = LastKind::attack;
  e = play(g, 0, 0, Target::none());
  EXPECT_EQ(kinds(e), "riposte heal ") << "fortify's own heal; no riposte heal";

  // A build spell that builds nothing fortifies the most damaged room, else the throne.
  g = holding(CardId::espion);
  castle(g, 0, {{"trone", 1}});
  castle(g, 1, {{"trone", 1}});
  g.castles[1].hand.push_back(CardId::sape);
  g.castles[1].last = LastKind::protect;
  e = play(g, 0, 0, Target::none());
  EXPECT_EQ(kinds(e), "riposte draw heal ");
  EXPECT_EQ(e[2].target, id_of(g, 0, "trone"));
  EXPECT_EQ(g.throne(0)->max, 52);

  // The second card of a turn does not riposte again.
  g.castles[0].hand.push_back(CardId::espion);
  g.castles[1].hand.push_back(CardId::sape);
  e = play(g, 0, 1, Target::none());
  EXPECT_EQ(kinds(e), "draw ");
}

TEST(Play, VictoryByCells) {
  GameState g = holding(CardId::rempart);
  std::vector<test::Spec> rooms = {{"trone", 1}};
  // The throne and 18 ramparts make 19 rooms, one short; the rampart played next makes 20 and ends
  // the match.
  for (int i = 0; i < 18; ++i) rooms.push_back({"rempart", i % 4});
  castle(g, 0, rooms);
  castle(g, 1, {{"trone", 1}});
  Events e = play(g, 0, 0, Target::col(3));
  EXPECT_EQ(kinds(e), "build cells_win ");
  EXPECT_EQ(e[1].cells, 20);
  EXPECT_EQ(g.winner, 0);
  EXPECT_EQ(g.end_reason(), "cells");
  // Winning also cancels the right to another card this turn.
  EXPECT_FALSE(g.take_again(0));
}

TEST(Play, DamageByTheCard) {
  GameState g = holding(CardId::boule_feu);
  castle(g, 1, {{"trone", 1}, {"grenier", 0}});
  play(g, 0, 0, Target::col(0));
  ASSERT_TRUE(g.castles[0].stats.by);
  // The fireball's 8 is read twice, from the tally in memory and under its text key in the saved
  // record, so the two must agree.
  EXPECT_EQ(g.castles[0].stats.by->get(false, static_cast<uint8_t>(CardId::boule_feu)), 8);
  Record r = g.to_dict();
  EXPECT_EQ(r["castles"][0]["stats"]["by"]["c:boule_feu"], 8);
}

namespace {

// Plays a whole match with a seeded chooser, from `g`, returning every event as text.
std::string play_out(GameState g, uint64_t seed, int first_side, int half_turn_limit = 3000) {
  Rng chooser(seed);
  std::vector<Move> moves;
  std::string log;
  auto pick = [&](const GameState& s, int side) {
    legal_moves(s, side, moves);
    // Passing draws nothing from the chooser. Two runs therefore stay in step only if they meet
    // the same lists of moves.
    if (moves.empty()) return Move::pass();
    return moves[static_cast<size_t>(
        chooser.randi_range(0, static_cast<int64_t>(moves.size()) - 1))];
  };
  auto note = [&](const TurnStep& step) {
    // Picks come from legal_moves, so a refused step means that the list and the check disagree.
    EXPECT_NE(step.phase, TurnPhase::refused) << refusal_key(step.refusal);
    for (const GameEvent& ev : step.events) log += ev.to_record().dump() + "\n";
    return true;
  };
  play_match(g, first_side, half_turn_limit, pick, note);
  // The final record closes the log, so two runs must also end in the same state, not just report
  // the same events.
  log += g.to_dict().dump();
  return log;
}

}  // namespace

TEST(Match, SeededMatchesRepeatAndResumeIdentically) {
  for (int64_t seed : {1, 2, 3, 17, 99}) {
    GameState a;
    a.setup(seed);
    GameState b;
    b.setup(seed);
    std::string first = play_out(a, static_cast<uint64_t>(seed), 0);
    EXPECT_EQ(first, play_out(b, static_cast<uint64_t>(seed), 0)) << seed;
    EXPECT_NE(first.find("\"winner\":"), std::string::npos);

    // Resuming from a saved record mid-match gives the same future as the state itself.
    GameState mid;
    mid.setup(seed);
    std::vector<Move> moves;
    auto first_move = [&](const GameState& s, int side) {
      legal_moves(s, side, moves);
      return moves.empty() ? Move::pass() : moves[0];
    };
    // Twelve half-turns of first legal moves reach a mid-match state without using a chooser. That
    // state is then played out with seed 11 from itself, from its saved record and from a clone.
    play_match(mid, 0, 12, first_move, see_nothing);
    auto saved = GameState::from_dict(mid.to_dict());
    ASSERT_TRUE(saved);
    EXPECT_EQ(play_out(mid, 11, 0), play_out(*saved, 11, 0)) << seed;
    EXPECT_EQ(play_out(mid, 11, 0), play_out(mid.clone(), 11, 0)) << seed;
  }
}

TEST(Match, EventsOffChangesNoRule) {
  for (int64_t seed : {4, 5, 6}) {
    GameState on;
    on.setup(seed);
    GameState off = on.clone();
    off.record_events = false;
    // Both copies play the same moves, turn by turn, one with events and one without.
    Rng chooser(static_cast<uint64_t>(seed));
    std::vector<Move> moves;
    std::vector<Move> picked;
    // Index of the next recorded pick to hand to the silent copy.
    size_t replay = 0;
    auto pick_on = [&](const GameState& s, int side) {
      legal_moves(s, side, moves);
      Move m = moves.empty() ? Move::pass()
                             : moves[static_cast<size_t>(
                                   chooser.randi_range(0, static_cast<int64_t>(moves.size()) - 1))];
      picked.push_back(m);
      return m;
    };
    auto pick_off = [&](const GameState&, int) {
      return replay < picked.size() ? picked[replay++] : Move::pass();
    };
    auto silent = [](const TurnStep& step) {
      EXPECT_TRUE(step.events.empty()) << "phase " << static_cast<int>(step.phase);
      return true;
    };
    for (int half = 0; half < 400 && on.winner < 0; ++half) {
      int side = half % 2;
      // The recording copy has to move first: its picks fill the list that the silent copy
      // replays.
      play_turn(on, side, pick_on, see_nothing);
      play_turn(off, side, pick_off, silent);
      // Both copies must have asked for the same number of moves. A silent copy that asks for more
      // gets a pass, and the comparison below would then show the difference.
      ASSERT_EQ(replay, picked.size());
      Record a = on.to_dict(), b = off.to_dict();
      // The damage tally by source is left out of the comparison; everything else in the two
      // records must match.
      for (Record* r : {&a, &b})
        for (auto& c : (*r)["castles"]) c["stats"].erase("by");
      ASSERT_EQ(a, b) << "seed " << seed << " half-turn " << half;
    }
  }
}
