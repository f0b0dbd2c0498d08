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

// ---- campaign hub, domain, hero and journal ----

void Main::_campaign_hub() {}
void Main::_campaign_domain() {}
void Main::_campaign_hero() {}
void Main::_campaign_journal() {}

}  // namespace vorlanes
