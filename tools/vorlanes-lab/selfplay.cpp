// "selfplay": matches between two computer players, with the decision times of the upper level.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "lab.h"
#include "opponent/ai.h"
#include "rules/moves.h"

using namespace vorlanes;

namespace {

constexpr int HALF_TURN_LIMIT = 400;  // 200 turns

struct Result {
  int winner_level_side = -1;  // 0: a won, 1: b won, -1: unfinished
  std::vector<double> upper_ms;
  long sims = 0, searches = 0, full = 0, illegal = 0;
};

Result play(int64_t seed, int level_a, int level_b, bool a_first, const SearchSettings& settings) {
  Result res;
  GameState g;
  g.setup(seed);
  int upper = std::max(level_a, level_b);
  std::array<int, 2> level =
      a_first ? std::array<int, 2>{level_a, level_b} : std::array<int, 2>{level_b, level_a};
  Rng rng(static_cast<uint64_t>(seed) * 31 + 7);
  auto pick = [&](const GameState& s, int side) {
    SearchStats stats;
    auto t0 = std::chrono::steady_clock::now();
    Move m = AI::choose(s, side, settings, level[side], &rng, &stats);
    double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    // The upper level's figures; a decision with a single candidate runs no search.
    if (level[side] == upper) {
      res.upper_ms.push_back(ms);
      if (level[side] >= 1 && stats.candidates > 0) {
        res.searches += 1;
        res.sims += stats.simulations;
        res.full += stats.full ? 1 : 0;
      }
    }
    return m;
  };
  auto refusals = [&](const TurnStep& step) {
    if (step.phase == TurnPhase::refused) res.illegal += 1;
    return true;
  };
  play_match(g, 0, HALF_TURN_LIMIT, pick, refusals);
  if (g.winner >= 0) {
    int a_side = a_first ? 0 : 1;
    res.winner_level_side = g.winner == a_side ? 0 : 1;
  }
  return res;
}

int cmd_selfplay(const lab::Args& args) {
  std::string bad;
  if (!lab::check_options(args, {"--games", "--a", "--b", "--seed", "--budget", "--jobs"}, {}, bad))
    return lab::fail(bad);
  bool ok = true;
  long long games = lab::opt_int(args, "--games", 10, ok);
  long long a = lab::opt_int(args, "--a", 2, ok);
  long long b = lab::opt_int(args, "--b", 0, ok);
  long long seed = lab::opt_int(args, "--seed", 1, ok);
  long long budget = lab::opt_int(args, "--budget", 3000, ok);
  long long jobs = lab::opt_int(args, "--jobs", 1, ok);
  if (!ok || games < 0 || a < 0 || a > 2 || b < 0 || b > 2 || seed < 0 || budget < 0 || jobs < 1)
    return lab::fail("selfplay: --games N --a 0|1|2 --b 0|1|2 [--seed S] [--budget MS] [--jobs J]");
  SearchSettings settings;
  settings.time_budget_ms = static_cast<int>(budget);

  std::vector<Result> results(static_cast<size_t>(games));
  std::atomic<long long> next{0};
  auto worker = [&] {
    for (long long i; (i = next++) < games;)
      results[static_cast<size_t>(i)] =
          play(seed + i, static_cast<int>(a), static_cast<int>(b), i % 2 == 0, settings);
  };
  std::vector<std::thread> pool;
  for (long long j = 0; j < jobs; ++j) pool.emplace_back(worker);
  for (auto& t : pool) t.join();

  long wins_a = 0, wins_b = 0, unfinished = 0, sims = 0, searches = 0, full = 0, illegal = 0;
  std::vector<double> ms;
  for (const Result& r : results) {
    wins_a += r.winner_level_side == 0;
    wins_b += r.winner_level_side == 1;
    unfinished += r.winner_level_side < 0;
    ms.insert(ms.end(), r.upper_ms.begin(), r.upper_ms.end());
    sims += r.sims;
    searches += r.searches;
    full += r.full;
    illegal += r.illegal;
  }
  std::printf("wins_a: %ld\n", wins_a);
  std::printf("wins_b: %ld\n", wins_b);
  std::printf("unfinished: %ld\n", unfinished);
  std::printf("decision_ms_p50: %.1f\n", lab::percentile(ms, 0.5));
  std::printf("decision_ms_p95: %.1f\n", lab::percentile(ms, 0.95));
  std::printf("decision_ms_max: %.1f\n",
              ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end()));
  std::printf("sims_per_decision: %.1f\n", searches ? static_cast<double>(sims) / searches : 0.0);
  std::printf("full_search_share: %.3f\n", searches ? static_cast<double>(full) / searches : 1.0);
  std::printf("illegal_moves: %ld\n", illegal);
  return 0;
}

LAB_COMMAND(
    "selfplay",
    "--games N --a LEVEL --b LEVEL [--seed S] [--budget MS] [--jobs J]   computer against computer",
    cmd_selfplay);

}  // namespace
