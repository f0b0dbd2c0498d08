// The endless siege, opened by the finished campaign: wave after wave of lords drawn from the
// run's seed, every lord's banner as a trophy and the besiegers' camp on the battlefield; the
// most waves held is the record.
#include <algorithm>
#include <string>

#include "app/main.h"
#include "app/match/autoplay.h"
#include "app/modes/mode_entry.h"
#include "campaign/campaign.h"
#include "opponent/ai.h"
#include "platform/format.h"

namespace vorlanes {

void Main::_start_siege() {
  if (fading || lords_beaten < Campaign::count()) return;
  siege_seed = static_cast<int64_t>(rng.next_u32());
  siege_wave = 1;
  _begin_wave();
}

void Main::_begin_wave() {
  if (fading) return;
  mode = Mode::Siege;
  siege_foe = _siege_foe_for(siege_wave);
  _play("click");
  _fade_to([this] { new_game(); });
}

Lord Main::_siege_foe_for(int64_t wave) { return Lord::of(Campaign::siege_foe(siege_seed, wave)); }

namespace {

std::string S(int64_t n) { return std::to_string(n); }

const Lord& foe(Main& m) { return m.siege_foe; }

GameState first_state(Main& m, const Record& mine, const Lord& foe) {
  return modes::duel_state(m, m.forced_seed, mine, foe);
}

std::string first_log(Main& m, const Lord& foe) {
  return fmt("Vague %d : %s.", m.siege_wave, foe.name.c_str());
}

// The most waves held.
void records(Main& m, RecordedEnd& r) {
  if (r.won) m.siege_best = std::max<int64_t>(m.siege_best, m.siege_wave);
}

// The wave held, with the next wave's lord; or lost, with the waves held and the record.
void result_panel(Main& m, const RecordedEnd& r) {
  const Lord& foe = *r.foe;
  const std::string& fname = r.fname;
  const std::string& L = r.stats;
  if (r.won) {
    const Lord next = m._siege_foe_for(m.siege_wave + 1);
    const int64_t lvl = next.level;
    const int64_t gold =
        std::clamp<int64_t>(GameState::START_GOLD[1] + next.gold, 0, GameState::GOLD_CAP);
    m._show_panel(
        PanelKind::Won, "VAGUE " + S(m.siege_wave) + " TENUE !",
        fname + " : « " + foe.says_lose + " »\nVague suivante : " + next.name + " (" +
            std::string(AI::LEVEL_NAMES[lvl]) + ", " + S(gold) + " or au départ)." + L,
        "Vague suivante",
        [&m] {
          ++m.siege_wave;
          m._begin_wave();
        },
        false, "Menu", r.menu);
  } else {
    int64_t held = std::max(0, m.siege_wave - 1);
    m._show_panel(
        PanelKind::Lost, "LE SIÈGE TOMBE",
        fname + " : « " + foe.says_win + " »\nTu as tenu " + S(held) + " vague" + plural_s(held) +
            ". Record : " + S(m.siege_best) + "." + L,
        "Recommencer", [&m] { m._start_siege(); }, false, "Menu", r.menu);
  }
}

void end_panel(Main& m, const MatchEnd& e) { m._recorded_end_panel(e, records, result_panel); }

bool lab_start(Main& m, const AutoplayOptions&, std::string*) {
  m.lords_beaten = Campaign::count();
  m._start_siege();
  return true;
}

}  // namespace

const ModeEntry modes::SIEGE = {
    .foe = foe,
    .my_options = modes::no_options,
    .first_state = first_state,
    .first_log = first_log,
    .hud_name = modes::foe_or_level,
    .end_panel = end_panel,
    .lab_start = lab_start,
    .camp = true,
};

}  // namespace vorlanes
