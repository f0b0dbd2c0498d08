// The computer's search: one simulation of the Difficile search and one whole decision,
// with the heap allocations each makes.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "opponent/ai.h"
#include "rules/moves.h"

using namespace vorlanes;

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// Counts every allocation; the matching deletes free what malloc gave.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// A middle-game position: a few turns of a seeded match between two Facile players.
GameState position(int64_t seed) {
  GameState g;
  g.setup(seed);
  for (int half = 0; half < 6; ++half) {
    int side = half % 2;
    g.start_turn(side);
    Rng rng(static_cast<uint64_t>(seed * 10 + half));
    play_move(g, side, AI::choose(g, side, SearchSettings{}, 0, &rng));
    activate(g, side);
    if (g.winner < 0) g.redraw(side);
  }
  g.start_turn(0);
  return g;
}

std::vector<AI::Scored> scored_of(const GameState& g) {
  std::vector<AI::Scored> scored;
  for (const Move& m : AI::actions(g, 0)) scored.push_back({AI::score(g, 0, m), m});
  std::stable_sort(scored.begin(), scored.end(),
                   [](const AI::Scored& a, const AI::Scored& b) { return a.score > b.score; });
  return scored;
}

// The Difficile search without a budget: 8 candidates, 40 iterations.
void BM_Simulations(benchmark::State& state) {
  const SearchSettings settings;  // no budget
  GameState g = AI::search_copy(position(3), settings);
  g.record_events = false;
  std::vector<AI::Scored> scored = scored_of(g);
  long sims = 0;
  long before = g_allocations.load();
  for (auto _ : state) {
    SearchStats stats;
    benchmark::DoNotOptimize(AI::_monte_carlo(g, 0, scored, 8, 40, settings, &stats));
    sims += stats.simulations;
  }
  long allocs = g_allocations.load() - before;
  state.SetItemsProcessed(sims);
  state.counters["allocs_per_sim"] = static_cast<double>(allocs) / static_cast<double>(sims);
}
BENCHMARK(BM_Simulations)->Unit(benchmark::kMillisecond);

// One whole Difficile decision without a budget.
void BM_Decision(benchmark::State& state) {
  const SearchSettings settings;  // no budget
  GameState g = position(5);
  long before = g_allocations.load();
  long decisions = 0;
  for (auto _ : state) {
    Rng rng(1);
    benchmark::DoNotOptimize(AI::choose(g, 0, settings, 2, &rng));
    ++decisions;
  }
  state.counters["allocs_per_decision"] =
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(decisions);
}
BENCHMARK(BM_Decision)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
