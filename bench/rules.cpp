// Rules throughput: the copies and set-ups the computer's search makes by the thousand.
#include <benchmark/benchmark.h>

#include "rules/game_state.h"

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

BENCHMARK_MAIN();
