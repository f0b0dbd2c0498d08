#pragma once
// A campaign played on by hand before one of its screens opens.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/main.h"
#include "campaign/campaign_state.h"

namespace vorlanes::test {

// Completes quest q as if its duel (or its choice) had been won, and drops its reward offers
// unless they are to be kept.
inline void won(CampaignState& c, const std::string& q, const std::string& choice = "",
                bool keep_pick = false) {
  const std::string b = c.start(q, choice);
  if (!b.empty()) c.win();
  ASSERT_TRUE(c.done.has(q)) << q;
  if (!keep_pick) c.skip_pick();
}

// The granaries and the pass won: the market is open.
inline void past_col(CampaignState& c) {
  won(c, "q_greniers");
  won(c, "q_col");
}

// Opens a screen on a new campaign of seed 7, once `prepare` (if any) has played it on.
inline std::function<void(Main&)> on_campaign(std::function<void(CampaignState&)> prepare,
                                              std::function<void(Main&)> open) {
  return [prepare, open](Main& m) {
    m.campaign = CampaignState::create(7);
    if (prepare) prepare(m.campaign);
    open(m);
  };
}

}  // namespace vorlanes::test
