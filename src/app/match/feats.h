#pragma once
// The conditions of the medals, judged for side 0 at the end of a match from what the match
// left behind. Kept apart from the controller so that each condition reads plainly.
#include <array>
#include <string>
#include <vector>

namespace vorlanes {

// People of each class, in the classes' order: gueux, bourgeois, chevaliers, nobles.
constexpr std::array<int, 4> ORDRES = {10, 5, 3, 2};

struct FeatFacts {
  bool won = false;
  int shown_turn = 1;                        // (turn_count + 1) / 2
  bool throne_intact = false;                // side 0's throne stands at its full hp
  int built = 0, destroyed = 0, passes = 0;  // side 0's counts
  int ai_level = 1;                          // the level that played side 1
  bool beat_last_lord = false;  // the opponent bore the name of the campaign's last lord
  bool conquest = false;        // the match was a campaign duel
  int peak_gueux = 0, peak_noble = 0;
  std::array<int, 4> people{};  // side 0's people of each class at the end
  bool foe_fled = false;        // side 1's king fled
  int alliance_peak = 0, behind_peak = 0, revenge_best = 0;
  std::string end_reason;    // "throne", "fled", "cells", "charivari"
  bool all_puzzles = false;  // only the puzzle end panel sets it
};

// The ids of the medals whose conditions hold, in display order.
std::vector<std::string> feats_met(const FeatFacts& f);

}  // namespace vorlanes
