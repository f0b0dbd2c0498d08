// The least of the controller's parts still to come (the overlay and tooltips, hints and
// keys, the campaign screens, the network game): each keeps the fields and widgets it names
// consistent, so that a match runs to its end.
#include <cstdio>

#include "app/main.h"
#include "audio/sfx.h"
#include "campaign/campaign.h"
#include "rules/moves.h"
#include "views/card_view.h"
#include "views/castle_view.h"
#include "views/world_view.h"

namespace vorlanes {

void Main::_dust(Vec2, int) {}

void Main::_campaign_place(const std::string&) {}

// ---- the match's parts still to come ----

void Main::_campaign_map() {}
void Main::_campaign_after_win() {}
void Main::_campaign_retry() {}
std::string Main::_campaign_gains(const QuestResult&) const { return ""; }
std::vector<int> Main::_campaign_lords() const { return {}; }

}  // namespace vorlanes
