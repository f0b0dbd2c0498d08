// The daily challenge: the day's lord and the day's set-up, the same for every player of the
// day, at the "Normal" level and without the player's power; its tries and its best result
// are kept for the day.
#include <string>

#include "app/main.h"
#include "app/match/autoplay.h"
#include "app/modes/mode_entry.h"
#include "campaign/campaign.h"
#include "platform/date.h"
#include "platform/hash.h"

namespace vorlanes {

std::string Main::_today() const { return local_date(); }

int64_t Main::daily_seed_of(const std::string& date) {
  // The hash is taken whole and its absolute value in 64 bits, so no date gives a negative
  // or overflowing seed.
  const int64_t h = static_cast<int64_t>(hash32("vorlanes-" + date));
  return h < 0 ? -h : h;
}

int64_t Main::_daily_seed() const { return daily_seed_of(_today()); }

int Main::_daily_foe() const { return static_cast<int>(_daily_seed() % Campaign::count()); }

void Main::_start_daily() {
  if (fading) return;
  mode = Mode::Daily;
  daily_run = Record::object();
  daily_run["date"] = _today();
  daily_run["seed"] = _daily_seed();
  daily_run["foe"] = _daily_foe();
  _play("click");
  _fade_to([this] { new_game(); });
}

namespace {

const Lord& foe(Main& m) {
  const int n = Campaign::count();
  int64_t i = rec_int(m.daily_run, "foe", m._daily_foe());
  if (i < 0 || i >= n) i = m._daily_foe();
  return Lord::table()[static_cast<size_t>(i)];
}

GameState first_state(Main& m, const Record& mine, const Lord& foe) {
  return modes::duel_state(m, rec_int(m.daily_run, "seed", m._daily_seed()), mine, foe);
}

// The day's tries.
void begun(Main& m, bool resuming) {
  if (resuming) return;
  count_daily_try(m.daily_best, rec_str(m.daily_run, "date"));
  m._save_settings();
}

// The day's best.
void records(Main& m, RecordedEnd& r) {
  if (r.won && !rec_str(m.daily_run, "date").empty() &&
      rec_str(m.daily_best, "date") == rec_str(m.daily_run, "date")) {
    int64_t tours = rec_int(m.daily_best, "tours", 0);
    if (tours <= 0 || r.turn < tours) m.daily_best["tours"] = r.turn;
  }
}

void result_panel(Main& m, const RecordedEnd& r) {
  const bool won = r.won;
  int64_t tours = rec_int(m.daily_best, "tours", 0);
  std::string best = tours > 0 ? "Meilleur résultat du jour : " + std::to_string(tours) + " tours."
                               : "Pas encore de victoire aujourd'hui.";
  m._show_panel(
      won ? PanelKind::Won : PanelKind::Lost, won ? "DÉFI RÉUSSI !" : "DÉFI PERDU",
      "Défi du " + rec_str(m.daily_run, "date") + " contre " + r.fname + ".\n" + best + r.stats,
      "Recommencer", [&m] { m._start_daily(); }, false, "Menu", r.menu);
}

void end_panel(Main& m, const MatchEnd& e) { m._recorded_end_panel(e, records, result_panel); }

bool lab_start(Main& m, const AutoplayOptions&, std::string*) {
  m._start_daily();
  return true;
}

}  // namespace

const ModeEntry modes::DAILY = {
    .foe = foe,
    .my_options = modes::no_options,
    .first_state = first_state,
    .begun = begun,
    .first_log = modes::opening_line,
    .hud_name = modes::foe_or_level,
    .end_panel = end_panel,
    .lab_start = lab_start,
};

}  // namespace vorlanes
