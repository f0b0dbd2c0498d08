// The behaviour signature of the search: the one-step score of every candidate, and the
// move chosen at every level from fixed positions without a budget with the simulations
// run for it. A change of the evaluation or of the search (its seeds, its pools, its depth,
// the generator) changes it; a commit that changes it says why.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "opponent/ai.h"
#include "platform/hash.h"
#include "platform/record.h"
#include "rules/moves.h"

using namespace vorlanes;

namespace {

// A middle-game position: `halves` half-turns of a seeded random match, then the next
// side's turn start.
GameState position(int64_t seed, int halves) {
  GameState g;
  g.setup(seed);
  Rng chooser(static_cast<uint64_t>(seed) * 13 + 5);
  play_random_match(g, chooser, 0, halves);
  if (g.winner < 0) g.start_turn(halves % 2);
  return g;
}

}  // namespace

TEST(SearchSignature, MovesAndSimulationsFromFixedPositions) {
  const SearchSettings settings;  // no budget, no bias, the default weights
  std::string trace;
  for (int64_t seed : {2, 5, 8, 13}) {
    for (int variant = 0; variant < 4; ++variant) {
      // Three stages of a match, and the opening with a full treasury: many close
      // candidates, so Facile's pool fills.
      int halves = variant == 3 ? 0 : variant * 6;
      GameState g = position(seed, halves);
      if (g.winner >= 0) continue;
      int side = g.turn_side;
      if (variant == 3) g.castles[side].gold = GameState::GOLD_CAP;
      char score[32];
      for (const Move& m : AI::actions(g, side)) {
        std::snprintf(score, sizeof score, "%.6f ",
                      AI::score(AI::search_copy(g, settings), side, m));
        trace += score;
      }
      trace += "\n";
      for (int level = 0; level < 3; ++level) {
        // Facile draws from its pool: several generators show the pool's size and order.
        for (int draw = 0; draw < (level == 0 ? 6 : 1); ++draw) {
          Rng rng(static_cast<uint64_t>(seed * 100 + halves * 3 + level + draw * 7));
          SearchStats stats;
          Move m = AI::choose(g, side, settings, level, &rng, &stats);
          trace += std::to_string(level) + " " + m.to_record().dump() + " " +
                   std::to_string(stats.candidates) + "/" + std::to_string(stats.iterations) + "/" +
                   std::to_string(stats.simulations) + "\n";
        }
      }
    }
  }
  EXPECT_EQ(hash32(trace), 0xC98E6726u) << trace;
}
