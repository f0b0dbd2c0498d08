// The campaign's duels: against the lord of the pending quest, with the campaign's deck and
// talents, the beaten lords' banners as trophies; a win moves the campaign on, a defeat keeps
// the quest for another try. The screens between the duels are in src/app/campaign.
#include "campaign/campaign.h"

#include <algorithm>
#include <string>

#include "app/main.h"
#include "app/match/autoplay.h"
#include "app/modes/mode_entry.h"
#include "campaign/campaign_data.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace vorlanes {

namespace {

const Lord& foe(Main& m) {
  if (m.camp_foe.empty() && !m.campaign.pending.empty())
    m.camp_foe = Lord::of(CampaignState::encounter_foe(m.campaign.pending.battle));
  return m.camp_foe.empty() ? Lord::table()[0] : m.camp_foe;
}

Record my_options(Main& m) { return m.campaign.player_opts(); }

GameState first_state(Main& m, const Record& mine, const Lord& foe) {
  return modes::duel_state(m, m.forced_seed, mine, foe);
}

// The campaign moves on: a win with the lords beaten, or the quest kept for another try.
void records(Main& m, RecordedEnd& r) {
  r.campaign_duel = !m.campaign.pending.empty();
  r.campaign_map = true;
  if (!r.campaign_duel) return;
  if (r.won) {
    const Record* enc = rec_find(CampaignData::ENCOUNTERS, m.campaign.pending.battle);
    int64_t lord = enc ? rec_int(*enc, "foe", -1) : -1;
    m.campaign.win();
    if (lord >= 0)
      m.lords_beaten = std::max<int>(
          m.lords_beaten, static_cast<int>(std::min<int64_t>(lord + 1, Campaign::count())));
    if (m.campaign.finished()) m.lords_beaten = Campaign::count();
  } else {
    m.camp_retry = m.campaign.pending.to_record();
    m.campaign.lose();
  }
}

// The end of the campaign, a victory and its gains, or a defeat and its cause.
void result_panel(Main& m, const RecordedEnd& r) {
  const Lord& foe = *r.foe;
  const std::string& fname = r.fname;
  const std::string& reason = r.reason;
  const std::string& L = r.stats;
  if (r.won && m.campaign.finished() && r.campaign_duel) {
    m._show_panel(
        PanelKind::Won, "LES CIMES SONT À TOI !",
        fname + " : « " + foe.says_lose + " »\n" + m.campaign.epilogue() + "\n\n" +
            m._campaign_gains(m.campaign.last_result) + L,
        "Carte", [&m] { m._campaign_map(); }, false, "Menu", r.menu);
  } else if (r.won) {
    m._show_panel(
        PanelKind::Won, "VICTOIRE !",
        fname + " : « " + foe.says_lose + " »\n" + m._campaign_gains(m.campaign.last_result) + L,
        m.campaign.pick.empty() ? "Carte" : "Récompense", [&m] { m._campaign_after_win(); }, false,
        "Menu", r.menu);
  } else {
    std::string why = reason == "fled" || reason == "charivari"
                          ? "Ton roi s'est enfui devant " + fname + "."
                      : reason == "cells" ? fname + " a bâti son château jusqu'à 20 cases."
                                          : fname + " a abattu ton trône.";
    m._show_panel(
        PanelKind::Lost, "DÉFAITE",
        why + "\n" + fname + " : « " + foe.says_win + " »" +
            "\nRien n'est perdu : la quête t'attend, tu peux réessayer ou aller ailleurs." + L,
        "Réessayer", [&m] { m._campaign_retry(); }, false, "Carte", [&m] { m._campaign_map(); });
  }
}

void end_panel(Main& m, const MatchEnd& e) { m._recorded_end_panel(e, records, result_panel); }

// A campaign of the seed, and the duel of its first quest started as a player would: the map's
// "Y aller", then the place's "À l'assaut !".
bool lab_start(Main& m, const AutoplayOptions& o, std::string* error) {
  const uint64_t seed = static_cast<uint64_t>(o.seed);
  m.campaign = CampaignState::create(static_cast<int64_t>(seed % 1000000));
  m._save_settings();
  m._campaign_map();
  for (const char* button : {"Y aller", "À l'assaut !"}) {
    if (!m.panel_shown() || m.panel_button->text != button)
      return modes::refuse(error, std::string("conquete: no \"") + button + "\" on the screen " +
                                      m.panel_title->text);
    m._press_panel_button(0);
  }
  if (!m.fading || m.campaign.pending.empty())
    return modes::refuse(error, "conquete: the quest's duel did not start");
  return true;
}

// A saved duel without its quest is forgotten, and the map opens.
bool resumes(Main& m) {
  if (!m.campaign.pending.empty()) return true;
  m._clear_save();
  m._campaign_map();
  return false;
}

}  // namespace

const ModeEntry modes::CAMPAIGN = {
    .foe = foe,
    .my_options = my_options,
    .first_state = first_state,
    .first_log = modes::opening_line,
    .hud_name = modes::foe_or_level,
    .end_panel = end_panel,
    .lab_start = lab_start,
    .resumes = resumes,
    .conquest = true,
};

}  // namespace vorlanes
