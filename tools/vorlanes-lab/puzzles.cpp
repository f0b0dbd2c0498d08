// "puzzles" solves every fixed puzzle; "generate" makes puzzles for a range of seeds.
#include "opponent/puzzles.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "lab.h"

using namespace vorlanes;

namespace {

// Two commands that run the puzzle solver and the puzzle generator under a steady clock and print
// counts and times as text lines. One walks the fixed list; the other makes a puzzle per seed of a
// range, then solves those that were not fallbacks. Once the arguments are accepted both return 0
// whatever the counts say, so a caller must read the output to notice an unsolved puzzle.
double ms_since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

int cmd_puzzles(const lab::Args& args) {
  if (!args.empty()) return lab::fail("puzzles takes no arguments");
  int solved = 0;
  double total = 0;
  for (int i = 0; i < Puzzles::count(); ++i) {
    const PuzzleSpec& p = Puzzles::LIST()[static_cast<size_t>(i)];
    long nodes = 0;
    auto t0 = std::chrono::steady_clock::now();
    // The seed moves with the index, so the third puzzle is solved with DEFAULT_SEED + 2;
    // reordering the list changes the seeds.
    std::vector<std::string> wins = Puzzles::winning_cards(p, Puzzles::DEFAULT_SEED + i, 0, &nodes);
    double ms = ms_since(t0);
    total += ms;
    std::string list;
    for (const std::string& w : wins) list += (list.empty() ? "" : ",") + w;
    std::printf("%s: wins=%s nodes=%ld ms=%.2f\n", p.id.c_str(), list.empty() ? "-" : list.c_str(),
                nodes, ms);
    // A puzzle with several winning cards still counts once.
    solved += wins.empty() ? 0 : 1;
  }
  std::printf("solved: %d/%d\n", solved, Puzzles::count());
  std::printf("solve_ms_total: %.1f\n", total);
  return 0;
}

int cmd_generate(const lab::Args& args) {
  std::string bad;
  if (!lab::check_options(args, {"--from", "--to"}, {}, bad)) return lab::fail(bad);
  bool ok = true;
  long long from = lab::opt_int(args, "--from", 1, ok);
  long long to = lab::opt_int(args, "--to", 100, ok);
  // Both ends are included, so A = B is one seed and ms is never empty below. With --from 200
  // alone, --to stays 100 and the command fails here.
  if (!ok || from < 0 || to < from) return lab::fail("generate: --from A --to B with 0 <= A <= B");
  long generated = 0, fallback = 0, unique = 0;
  std::vector<double> ms;
  for (long long seed = from; seed <= to; ++seed) {
    bool fell = false;
    auto t0 = std::chrono::steady_clock::now();
    PuzzleSpec p = Puzzles::generate(seed, &fell);
    // Timed before the check below, so the percentiles cover generation alone, fallbacks included.
    ms.push_back(ms_since(t0));
    ++generated;
    if (fell) {
      ++fallback;
      continue;
    }
    std::vector<std::string> wins = Puzzles::winning_cards(p, seed);
    // A lone winner that differs from the puzzle's own solution is not counted; the solution is
    // tested before it is dereferenced.
    if (wins.size() == 1 && p.solution && wins[0] == CardDB::card_key(*p.solution)) ++unique;
  }
  std::printf("generated: %ld\n", generated);
  std::printf("fallback: %ld\n", fallback);
  std::printf("unique_winner: %ld\n", unique);
  std::printf("ms_p50: %.1f\n", lab::percentile(ms, 0.5));
  std::printf("ms_p95: %.1f\n", lab::percentile(ms, 0.95));
  std::printf("ms_max: %.1f\n", ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end()));
  return 0;
}

LAB_COMMAND("puzzles", "          solves every fixed puzzle", cmd_puzzles);
LAB_COMMAND("generate", "--from A --to B   generates a puzzle for every seed from A to B",
            cmd_generate);

}  // namespace
