#include "opponent/ai.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>

#include "platform/record.h"
#include "rules/moves.h"
#include "support/castles.h"

using namespace vorlanes;
using test::castle;
using test::id_of;

namespace {

// A state with only the rooms given, no gold, no hands, no cells bonus.
GameState bare() {
  GameState g = test::empty_state();
  g.castles[0].gold = 0;
  g.castles[1].gold = 0;
  g.no_escalation = true;
  return g;
}

double value(const GameState& g, int side) { return AI::castle_value(g, side, AI::W_DEFAULT); }

}  // namespace

TEST(Evaluation, Terms) {
  GameState g = bare();
  EXPECT_DOUBLE_EQ(value(g, 0), 0.0);
  g.castles[0].gold = 45;
  EXPECT_NEAR(value(g, 0), 10.2, 1e-9);
  g.castles[0].gold = 0;

  // 14 cells: 16 x 3 x 0.5; every rampart also counts as a room.
  std::vector<test::Spec> walls;
  for (int i = 0; i < 14; ++i) walls.push_back({"rempart", i % 4});
  castle(g, 0, walls);
  // 24 for the cells, 18 per rampart, and the hp of the one ground room in front.
  EXPECT_NEAR(value(g, 0), 24 + 14 * (4 + 20 * 0.7) + 20 * 0.3, 1e-9);
  castle(g, 0, {{"trone", 1}});
  EXPECT_NEAR(value(g, 0), 50 * 6.0 - 6.0, 1e-9) << "a throne exposed on the ground";
  castle(g, 0, {{"trone", 1}, {"rempart", 2}});
  EXPECT_NEAR(value(g, 0), 50 * 6.0 + 4 + 20 * 0.7 + 20 * 0.3, 1e-9);
  castle(g, 0, {{"rempart", 3}, {"trone", 1}, {"rempart", 1}, {"rempart", 1}});
  EXPECT_NEAR(value(g, 0), 300 + 30 * 0.8 + 3 * (4 + 14) + 20 * 0.3, 1e-9)
      << "cover counts 30 at most";

  // A sabotaged barracks keeps room and hp terms but 0.4 of its power.
  castle(g, 0, {{"rempart", 3}, {"caserne", 0, 3}});
  double live = value(g, 0);
  g.castles[0].cols[0][0].stun = 100;
  double stunned = value(g, 0);
  double power = (3 + 2) * 4.0;  // 3 gueux at the gate
  EXPECT_NEAR(live - stunned, power * 0.6, 1e-9);

  // Flight danger: 3 rooms or fewer besides the throne.
  g.no_escalation = false;
  castle(g, 0, {{"trone", 1}, {"rempart", 2}, {"rempart", 3}, {"rempart", 0}});
  double three = value(g, 0);
  g.no_escalation = true;
  EXPECT_NEAR(value(g, 0) - three, 25.0, 1e-9);
}

TEST(Evaluation, RoomPowers) {
  struct Case {
    const char* name;
    std::vector<test::Spec> rooms;
    const char* room;
    int gold;
    double power;
  };
  for (const Case& c : std::vector<Case>{
           {"catapult of 5", {{"catapulte", 1, 5}}, "catapulte", 0, 4.0},
           {"bank of 3 at 12 gold", {{"banque", 1, 3}}, "banque", 12, 2.0},
           {"bank of 3 at 12 gold at the back", {{"banque", 0, 3}}, "banque", 12, 3.0},
           {"mage of 2", {{"mage", 1, 2}}, "mage", 0, 2 * 3 * 1.3},
           {"chapel beside a granary",
            {{"chapelle", 1, 2}, {"grenier", 1}},
            "chapelle",
            0,
            2 * 4 * 0.6 + 2 * 0.6 * 2},
           {"empty mine", {{"mine", 1, 1}}, "mine", 0, 0.0},
       }) {
    GameState g = bare();
    castle(g, 0, c.rooms);
    g.castles[0].gold = c.gold;
    const Room* r = g.room(0, id_of(g, 0, c.room));
    EXPECT_NEAR(AI::room_power(*r, g.attack_bonus(0), g, 0), c.power, 1e-9) << c.name;
  }
}

TEST(Evaluation, SymmetryBiasWallAndDecided) {
  GameState g;
  g.setup(21);
  g.start_turn(0);
  EXPECT_NEAR(AI::evaluate(g, 0), -AI::evaluate(g, 1), 1e-9);

  GameState b = bare();
  castle(b, 1, {{"chapelle", 1, 1}, {"rempart", 3}});
  double plain = value(b, 1);
  auto profile = std::make_shared<AiProfile>();
  profile->bias = {Cls::None, Cls::chevalier};
  b.ai = profile;
  EXPECT_NEAR(value(b, 1) - plain, 4 * 0.6 * 4.0 * 0.5, 1e-9);

  GameState w = bare();
  castle(w, 1, {{"caserne", 0, 2}, {"archers", 1, 1}, {"prison", 2, 2}});
  w.castles[0].wall = 2;
  w.castles[0].wall_left = 3;
  EXPECT_NEAR(value(w, 0), 2 * 1.5 * 3 * 2, 1e-9);

  w.winner = 1;
  EXPECT_EQ(AI::evaluate(w, 1), 100000.0);
  EXPECT_EQ(AI::evaluate(w, 0), -100000.0);
}

TEST(Choice, ActionsSkipDuplicatesAndPassOnlyWithoutAPlay) {
  GameState g;
  g.setup(3);
  g.start_turn(0);
  Castle& c = g.castles[0];
  c.hand.clear();
  for (CardId id : {CardId::rempart, CardId::rempart, CardId::sape}) c.hand.push_back(id);
  c.gold = 60;
  std::vector<Move> moves = AI::actions(g, 0);
  for (const Move& m : moves) EXPECT_NE(m.idx, 1) << "the second rampart is not a candidate";
  EXPECT_EQ(moves.size(), 4u + 4u);
  c.gold = 0;
  moves = AI::actions(g, 0);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0], Move::pass());
  for (int level = 0; level < 3; ++level) EXPECT_EQ(AI::choose(g, 0, {}, level), Move::pass());
}

TEST(Choice, ImmediateWinAtEveryLevel) {
  GameState g = test::empty_state();
  castle(g, 0, {{"trone", 1}});
  castle(g, 1, {{"trone", 1}, {"grenier", 0}, {"grenier", 2}, {"rempart", 3}});
  g.turn_count = 1;
  g.throne(1)->hp = 16;
  Castle& c = g.castles[0];
  for (CardId id : {CardId::rempart, CardId::grenier, CardId::sommation, CardId::macons})
    c.hand.push_back(id);
  c.gold = 60;
  for (int level = 0; level < 3; ++level) {
    Rng rng(5);
    Move m = AI::choose(g, 0, {}, level, &rng);
    EXPECT_EQ(m, Move::play(2, Target::none())) << level;
  }
}

TEST(Choice, FacilePool) {
  // Scores 10, 9, 7, 6.5, 6.2, 3: the pool is the first four.
  std::vector<AI::Scored> s = {{10, Move::play(0, {})},  {9, Move::play(1, {})},
                               {7, Move::play(2, {})},   {6.5, Move::play(3, {})},
                               {6.2, Move::play(4, {})}, {3, Move::play(5, {})}};
  EXPECT_EQ(AI::facile_pool(s), 4u) << "6.2 is near enough but the pool is full";
  s.erase(s.begin() + 1, s.begin() + 3);
  EXPECT_EQ(AI::facile_pool(s), 3u) << "3 is too far below the best";
  // And the real thing: Facile never picks a move far below the best.
  GameState g;
  g.setup(8);
  g.start_turn(0);
  g.castles[0].gold = 60;
  std::vector<AI::Scored> scored;
  for (const Move& m : AI::actions(g, 0)) scored.push_back({AI::score(g, 0, m), m});
  double best = -1e300;
  for (const auto& x : scored) best = std::max(best, x.score);
  for (int i = 0; i < 20; ++i) {
    Rng rng(static_cast<uint64_t>(i));
    Move m = AI::choose(g, 0, {}, 0, &rng);
    double got = -1e300;
    for (const auto& x : scored)
      if (x.move == m) got = x.score;
    EXPECT_GE(got, best - 4.0);
  }
}

TEST(Choice, BudgetPruningWithAFakeClock) {
  GameState g;
  g.setup(12);
  g.start_turn(0);
  g.castles[0].gold = 60;
  std::vector<AI::Scored> scored;
  for (const Move& m : AI::actions(g, 0)) scored.push_back({AI::score(g, 0, m), m});
  ASSERT_GE(scored.size(), 8u);
  std::stable_sort(scored.begin(), scored.end(),
                   [](const AI::Scored& a, const AI::Scored& b) { return a.score > b.score; });
  // Each reading of the clock moves it by 5 s: the first iteration is slower than the budget.
  double now = 0;
  SearchSettings budget;
  budget.clock = [&now] { return now += 5000; };
  budget.time_budget_ms = 3000;
  SearchStats slow;
  AI::_monte_carlo(g, 0, scored, 8, 40, budget, &slow);
  EXPECT_EQ(slow.iterations, 4) << "at least four iterations, then the budget stops it";
  EXPECT_EQ(slow.simulations, 8 + 3 * 2) << "two candidates after the first iteration";
  EXPECT_FALSE(slow.full);

  budget.time_budget_ms = 0;
  SearchStats all;
  AI::_monte_carlo(g, 0, scored, 8, 40, budget, &all);
  EXPECT_EQ(all.iterations, 40);
  EXPECT_EQ(all.simulations, 320);
  EXPECT_TRUE(all.full);
}

TEST(Choice, LeavesItsInputAloneAndPlaysOnlyLegalMoves) {
  for (int64_t seed : {31, 32, 33}) {
    GameState g;
    g.setup(seed);
    Rng rng(static_cast<uint64_t>(seed));
    int half = 0;
    auto pick = [&](const GameState& s, int side) {
      Record before = s.to_dict();
      Move m = AI::choose(s, side, {}, half % 3, &rng);
      EXPECT_EQ(s.to_dict(), before);
      EXPECT_EQ(check_move(s, side, m), Refusal::none) << seed << " " << half;
      return m;
    };
    auto count = [&](const TurnStep& step) {
      EXPECT_NE(step.phase, TurnPhase::refused) << refusal_key(step.refusal);
      if (step.phase == TurnPhase::end) ++half;
      return true;
    };
    play_match(g, 0, 60, pick, count);
  }
}

TEST(Choice, LevelsOneAndTwoAgreeWithoutABudgetAndSearchesRunOnThreads) {
  GameState g;
  g.setup(44);
  g.start_turn(0);
  Rng r1(1), r2(2);
  EXPECT_EQ(AI::choose(g, 0, {}, 2, &r1), AI::choose(g, 0, {}, 2, &r2))
      << "playout seeds ignore the generator";

  // Two searches at once, each on its own copy, the original untouched on this thread.
  Record before = g.to_dict();
  SearchJob a(g, 0, 2, 1, {}), b(g, 0, 2, 2, {});
  while (!a.done() || !b.done()) std::this_thread::yield();
  EXPECT_EQ(a.take(), b.take());
  EXPECT_EQ(g.to_dict(), before);
  EXPECT_EQ(a.stats().simulations, b.stats().simulations);
}

namespace {

// A position with at least eight candidates.
GameState rich_position() {
  GameState g;
  g.setup(12);
  g.start_turn(0);
  g.castles[0].gold = 60;
  return g;
}

// Settings whose budget is measured by the test's own clock.
SearchSettings fake_clock(std::function<double()> clock, int budget) {
  SearchSettings s;
  s.clock = std::move(clock);
  s.time_budget_ms = budget;
  return s;
}

}  // namespace

TEST(SearchJob, ThreadsStopWithinOneSimulation) {
  // The clock never moves, so the budget would let all 40 iterations run; its second
  // reading (after the first iteration) holds the search until the owner has stopped it.
  std::mutex m;
  std::condition_variable cv;
  int readings = 0;
  bool stopped = false;
  const SearchSettings fake = fake_clock(
      [&] {
        std::unique_lock<std::mutex> lock(m);
        if (++readings == 2) {
          cv.notify_all();
          cv.wait(lock, [&] { return stopped; });
        }
        return 0.0;
      },
      3000);
  SearchJob job(rich_position(), 0, 2, 1, fake);
  {
    std::unique_lock<std::mutex> lock(m);
    cv.wait(lock, [&] { return readings == 2; });
    job.stop();
    stopped = true;
  }
  cv.notify_all();
  job.take();
  EXPECT_TRUE(job.done());
  EXPECT_TRUE(job.stats().stopped);
  EXPECT_EQ(job.stats().iterations, 1) << "no simulation after the stop";
  EXPECT_EQ(job.stats().simulations, 8);
  EXPECT_EQ(readings, 2);
}

TEST(SearchJob, ThreadsAreNotWaitedForOnDestruction) {
  // A slow clock: each reading takes 5 ms, so a whole search (41 readings) would take
  // more than 200 ms. Destroying the job at once ends it after a reading or two.
  std::atomic<int> readings{0};
  {
    const SearchSettings fake = fake_clock(
        [&] {
          readings.fetch_add(1);
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
          return 0.0;
        },
        3000);
    SearchJob job(rich_position(), 0, 2, 1, fake);
    while (readings.load() == 0) std::this_thread::yield();
  }
  EXPECT_LT(readings.load(), 10) << "the destructor stopped the search";
}

TEST(SearchJob, ThreadsOfEveryLevelAtOnce) {
  // Two searches of each level at once, each on its own copy with its own generator:
  // the same seed gives the same move, whatever runs beside it.
  GameState g = rich_position();
  Record before = g.to_dict();
  std::vector<std::unique_ptr<SearchJob>> jobs;
  for (int level = 0; level < 3; ++level)
    for (int copy = 0; copy < 2; ++copy)
      jobs.push_back(std::make_unique<SearchJob>(g, 0, level, 77 + level, SearchSettings{}));
  for (int level = 0; level < 3; ++level) {
    Move a = jobs[static_cast<size_t>(2 * level)]->take();
    Move b = jobs[static_cast<size_t>(2 * level + 1)]->take();
    EXPECT_EQ(a, b) << level;
    EXPECT_EQ(check_move(g, 0, a), Refusal::none) << level;
  }
  EXPECT_EQ(g.to_dict(), before);
}

TEST(SearchJob, TwoSearchesAtOnceKeepTheirOwnSettings) {
  GameState g = rich_position();
  // A miser: gold weighs far more than anything it could buy.
  SearchSettings miser;
  miser.weights[0].gold_lo = miser.weights[0].gold_hi = 50;
  Rng r1(3), r2(3);
  const Move plain = AI::choose(g, 0, {}, 0, &r1);
  const Move stingy = AI::choose(g, 0, miser, 0, &r2);
  ASSERT_FALSE(plain == stingy) << "the weights change the choice here";
  // Each reading of this clock moves it by 5 s; only the budgeted search reads it.
  double now = 0;
  SearchJob budgeted(g, 0, 2, 1, fake_clock([&now] { return now += 5000; }, 3000));
  SearchJob unlimited(g, 0, 2, 1, {});
  SearchJob weighed(g, 0, 0, 3, miser), usual(g, 0, 0, 3, {});
  budgeted.take();
  unlimited.take();
  EXPECT_EQ(budgeted.stats().iterations, 4) << "its own budget and clock stopped it";
  EXPECT_EQ(unlimited.stats().iterations, 40) << "no budget of its own, none borrowed";
  EXPECT_EQ(weighed.take(), stingy);
  EXPECT_EQ(usual.take(), plain);
}
