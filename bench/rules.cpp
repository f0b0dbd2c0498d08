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
// move, the activation phase and the redraw, with events off. A finished match restarts.
static void BM_RandomHalfTurn(benchmark::State& state) {
  GameState g;
  int64_t seed = 1;
  g.setup(seed);
  g.record_events = false;
  Rng chooser(99);
  std::vector<Move> moves;
  int side = 0;
  for (auto _ : state) {
    if (g.winner >= 0) {
      state.PauseTiming();
      g.setup(++seed);
      side = 0;
      state.ResumeTiming();
    }
    g.start_turn(side);
    legal_moves(g, side, moves);
    if (moves.empty()) {
      g.pass_turn(side);
    } else {
      const Move& m = moves[chooser.randi_range(0, static_cast<int64_t>(moves.size()) - 1)];
      g.play_trusted(side, m.idx, m.target);
    }
    g.take_again(side);
    activate(g, side);
    if (g.winner < 0) g.redraw(side);
    side = 1 - side;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RandomHalfTurn);

BENCHMARK_MAIN();
