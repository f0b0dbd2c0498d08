/*
 * Pairs each medal's id with a condition on the facts of a finished match, then returns the ids
 * that hold, in the order of FEATS rather than of the pairs. Nothing is stored, so medals already
 * owned are returned as well.
 */
#include "app/match/feats.h"

#include <functional>

#include "app/constants.h"

namespace vorlanes {

std::vector<std::string> feats_met(const FeatFacts& f) {
  const bool w = f.won;
  auto ordres = [&] {
    // Each class must reach its own minimum: 10, 5, 3 and 1 people fail on the nobles, who need 2.
    for (size_t i = 0; i < ORDRES.size(); ++i)
      if (f.people[i] < ORDRES[i]) return false;
    return true;
  };
  const std::pair<std::string_view, bool> judged[] = {
      {"victoire", w},
      {"intact", w && f.throne_intact},
      {"eclair", w && f.shown_turn <= 10},
      {"batisseur", f.built >= 12},
      {"demolisseur", f.destroyed >= 10},
      {"econome", w && f.passes == 0},
      {"maitre", w && f.ai_level == 2},
      {"dragon", w && f.beat_last_lord},
      {"conquerant", w && f.beat_last_lord && f.conquest},
      {"foule", f.peak_gueux >= 20},
      {"cour", f.peak_noble >= 4},
      {"ordres", w && ordres()},
      {"enigmes", f.all_puzzles},
      {"fuite", w && f.foe_fled},
      {"allies", f.alliance_peak >= 3},
      {"retour", w && f.behind_peak >= 3},
      {"vengeance", f.revenge_best >= 10},
      {"cimes", w && f.end_reason == "cells"},
      {"charivari", w && f.end_reason == "charivari"},
  };
  std::vector<std::string> out;
  for (const Feat& feat : FEATS)
    for (const auto& [id, ok] : judged)
      if (id == feat.id && ok) out.emplace_back(id);
  return out;
}

}  // namespace vorlanes
