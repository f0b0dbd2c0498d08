// The quick duel: against the computer at the chosen level, with a lord the campaign has
// beaten if the player picked one, the chosen sky and the player's power.
#include <string>

#include "app/main.h"
#include "app/match/autoplay.h"
#include "app/modes/mode_entry.h"
#include "campaign/campaign.h"

namespace vorlanes {

void Main::_start_free() {
  if (fading) return;
  mode = Mode::Free;
  _fade_to([this] { new_game(); });
}

namespace {

const Lord& foe(Main& m) {
  static const Lord none;
  const int n = Campaign::count();
  return m.free_foe >= 0 && m.free_foe < n ? Lord::table()[static_cast<size_t>(m.free_foe)] : none;
}

GameState first_state(Main& m, const Record& mine, const Lord& foe) {
  return modes::duel_state(m, m.forced_seed, mine, foe);
}

// How it ended, the statistics and the record, with the level buttons.
void result_panel(Main& m, const RecordedEnd& r) {
  const bool won = r.won;
  const std::string& reason = r.reason;
  std::string head;
  if (won) {
    head = reason == "fled"        ? "Le roi ennemi s'est enfui de son château."
           : reason == "charivari" ? "Le roi ennemi, poule mouillée, a détalé sous les huées."
           : reason == "cells"     ? "Ton château occupe 20 cases : il domine la montagne."
                                   : "La salle du trône ennemie s'est effondrée.";
    head += " Les deux montagnes sont à toi.";
  } else {
    head = reason == "fled"        ? "Ton roi s'est enfui."
           : reason == "charivari" ? "Ton roi a détalé sous les huées."
           : reason == "cells"     ? "Le château ennemi occupe 20 cases."
                                   : "Ton trône est tombé.";
    head += " L'ennemi plante sa bannière sur ta montagne.";
  }
  m._show_panel(
      won ? PanelKind::Won : PanelKind::Lost, won ? "VICTOIRE !" : "DÉFAITE",
      head + r.stats + m._record_text(), "Rejouer", [&m] { m._start_free(); }, true, "Menu",
      r.menu);
}

void end_panel(Main& m, const MatchEnd& e) { m._recorded_end_panel(e, nullptr, result_panel); }

bool lab_start(Main& m, const AutoplayOptions&, std::string*) {
  m._start_free();
  return true;
}

}  // namespace

const ModeEntry modes::FREE = {
    .foe = foe,
    .my_options = modes::no_options,
    .first_state = first_state,
    .first_log = modes::opening_line,
    .hud_name = modes::foe_or_level,
    .end_panel = end_panel,
    .lab_start = lab_start,
};

}  // namespace vorlanes
