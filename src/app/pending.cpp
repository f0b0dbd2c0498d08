// The campaign screens still to come: each keeps the fields and widgets it names
// consistent, so that a campaign duel runs to its end.
#include <cstdio>

#include "app/main.h"
#include "audio/sfx.h"
#include "campaign/campaign.h"
#include "rules/moves.h"
#include "views/card_view.h"
#include "views/castle_view.h"
#include "views/world_view.h"

namespace vorlanes {

// ---- campaign screens: map, places, fights, rewards, market ----

void Main::_campaign_map() {}
void Main::_campaign_place(const std::string&) {}
void Main::_campaign_fight(const std::string&, const std::string&) {}
void Main::_campaign_retry() {}
void Main::_campaign_after_win() {}
void Main::_campaign_pick() {}
void Main::_campaign_market() {}
void Main::_campaign_ban() {}
void Main::_campaign_restart() {}
void Main::_campaign_backdrop(const Foe&) {}
std::string Main::_campaign_gains(const QuestResult&) const { return ""; }
std::string Main::_campaign_reward_text(const Record&) const { return ""; }
std::vector<int> Main::_campaign_lords() const { return {}; }

}  // namespace vorlanes
