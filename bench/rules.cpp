// Rules throughput: the copies and set-ups the computer's search makes by the thousand.
#include <benchmark/benchmark.h>

#include "rules/game_state.h"
#include "rules/moves.h"

using namespace vorlanes;

static void BM_Clone(benchmark::State& state) {
  GameState g;
  g.setup(1234);
  for (auto _ : state) {
    GameState c = g.clone();
    benchmark::DoNotOptimize(c);
  }
}
BENCHMARK(BM_Clone);

static void BM_Setup(benchmark::State& state) {
  int64_t seed = 1;
  for (auto _ : state) {
    GameState g;
    g.setup(seed++);
    benchmark::DoNotOptimize(g);
  }
}
BENCHMARK(BM_Setup);

// One random half-turn as the computer's playouts run it: turn start, one random legal
// move, the activation phase, events off. A finished match restarts.
static void BM_RandomHalfTurn(benchmark::State& state) {
  GameState g;
  int64_t seed = 1;
  g.setup(seed);
  g.record_events = false;
  Rng chooser(99);
  std::vector<Move> moves;
  auto pick = [&](const GameState& s, int side) {
    legal_moves(s, side, moves);
    if (moves.empty()) return Move::pass();
    return moves[static_cast<size_t>(
        chooser.randi_range(0, static_cast<int64_t>(moves.size()) - 1))];
  };
  int side = 0;
  for (auto _ : state) {
    if (g.winner >= 0) {
      state.PauseTiming();
      g.setup(++seed);
      side = 0;
      state.ResumeTiming();
    }
    play_turn(g, side, pick, see_nothing, PLAYOUT_TURN);
    side = 1 - side;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RandomHalfTurn);

BENCHMARK_MAIN();
