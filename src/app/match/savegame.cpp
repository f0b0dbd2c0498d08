#include "app/match/savegame.h"

#include <algorithm>

#include "app/main.h"
#include "campaign/campaign.h"
#include "platform/files.h"
#include "platform/kv_file.h"
#include "rules/cards.h"
#include "rules/game_state.h"
#include "rules/invariants.h"
#include "views/match_look.h"
#include "views/world_view.h"

namespace vorlanes::savegame {

namespace {

constexpr size_t LOG_MAX = 10;
constexpr size_t HISTORY_MAX = 80;
constexpr size_t HP_ROWS_MAX = 4000;  // two rows a turn: a very long match
constexpr int64_t HP_MAX = 9999;      // far above a throne's hp or a castle's cells
constexpr int64_t WAVE_MAX = 1'000'000;
constexpr int64_t PEAK_MAX = 1000;

bool known_class(std::string_view id) {
  for (Cls c : CardDB::CLASS_ORDER)
    if (CardDB::class_key(c) == id) return true;
  return false;
}

Record text_list(const std::vector<std::string>& v) {
  Record out = Record::array();
  for (const std::string& s : v) out.push_back(s);
  return out;
}

// The last `keep` texts of a list; other values are skipped.
std::vector<std::string> texts(const Record* v, size_t keep) {
  std::vector<std::string> out;
  if (!v || !v->is_array()) return out;
  for (const Record& e : *v) {
    std::string s;
    if (as_str(e, s)) out.push_back(std::move(s));
  }
  if (out.size() > keep) out.erase(out.begin(), out.end() - static_cast<std::ptrdiff_t>(keep));
  return out;
}

// Rows of two to four whole numbers (older saves wrote only the two thrones' hp).
std::vector<std::vector<int>> hp_rows(const Record* v) {
  std::vector<std::vector<int>> out;
  if (!v || !v->is_array()) return out;
  for (const Record& row : *v) {
    if (!row.is_array() || row.size() < 2) continue;
    std::vector<int> r;
    for (const Record& e : row) {
      int64_t n;
      if (r.size() == 4 || !as_int(e, n)) break;
      r.push_back(static_cast<int>(std::clamp<int64_t>(n, 0, HP_MAX)));
    }
    if (r.size() >= 2) out.push_back(std::move(r));
    if (out.size() == HP_ROWS_MAX) break;
  }
  return out;
}

Record peak_record(const Record* v) {
  Record out = Record::object();
  if (!v || !v->is_object()) return out;
  for (auto it = v->begin(); it != v->end(); ++it) {
    int64_t n;
    if (known_class(it.key()) && as_int(it.value(), n))
      out[it.key()] = std::clamp<int64_t>(n, 0, PEAK_MAX);
  }
  return out;
}

// The daily challenge's run: {date, seed, foe}, each checked; the empty record when none.
Record daily_record(const Record* v) {
  if (!v || !v->is_object() || v->empty()) return Record::object();
  Record out = Record::object();
  out["date"] = rec_str(*v, "date");
  out["seed"] = rec_int(*v, "seed", 0);
  out["foe"] = rec_int_in(*v, "foe", 0, 0, Campaign::count() - 1);
  return out;
}

}  // namespace

std::string mode_name(std::optional<Mode> mode) {
  const std::string_view name = mode ? traits_of(*mode).save_name : std::string_view();
  return name.empty() ? "partie" : std::string(name);
}

std::string summary(std::optional<Mode> mode, int turn) {
  return "Reprendre : " + mode_name(mode) + ", tour " + std::to_string(turn) + ".";
}

std::string dump(const Record& state, const SaveContext& c) {
  Record hp = Record::array();
  for (const auto& row : c.hp) {
    Record r = Record::array();
    for (int v : row) r.push_back(v);
    hp.push_back(std::move(r));
  }
  Record sec = Record::object();
  sec["etat"] = state;
  sec["camp"] = c.side;
  sec["mode"] = c.mode ? std::string(mode_key(*c.mode)) : std::string();
  sec["niveau"] = c.level;
  sec["seigneur"] = c.lord;
  sec["vague"] = c.wave;
  sec["siege_seigneur"] = c.siege_foe.is_object() ? c.siege_foe : Record::object();
  sec["siege_graine"] = c.siege_seed;
  sec["defi"] = c.daily.is_object() ? c.daily : Record::object();
  sec["doctrine"] = c.doctrine;
  sec["ciel"] = c.sky;
  sec["pv"] = std::move(hp);
  sec["pic"] = c.peak.is_object() ? c.peak : Record::object();
  sec["journal"] = text_list(c.log);
  sec["historique"] = text_list(c.history);
  Record file = Record::object();
  file[std::string(SECTION)] = std::move(sec);
  return dump_kv(file);
}

SavedGame parse(std::string_view text, int current_level, int64_t current_siege_seed) {
  SavedGame g;
  g.exists = true;
  KvRead kv = parse_kv(text);
  const Record& sec = rec_obj(kv.sections, SECTION);
  const Record* etat = rec_find(sec, "etat");
  // An absent mode is the quick duel; one that is no text is no mode at all.
  const Record* mode = rec_find(sec, "mode");
  g.mode_text = !mode               ? std::string(mode_key(Mode::Free))
                : mode->is_string() ? mode->get<std::string>()
                                    : "";
  const std::optional<Mode> saved_mode = mode_from_key(g.mode_text);
  // A file cut short or scribbled over, or a state that is no game, is no save: only a whole
  // state can be resumed at the action it was saved before. Nor is a state that play never
  // leaves between two actions (two thrones, a room above its maximum, a side without a card),
  // or a match of a mode that is never saved (a puzzle, a network game): the game's own saves
  // never look like that, and the match could not go on from it.
  std::optional<GameState> st;
  if (!kv.damaged && etat && etat->is_object()) st = GameState::from_dict(*etat);
  if (!st || st->winner >= 0 || !resume_fault(*st).empty() ||
      (saved_mode && !traits_of(*saved_mode).saved)) {
    g.mode_text.clear();
    g.damaged = true;
    g.action = SavedGame::Action::Delete;
    return g;
  }
  const Record& castles = rec_list(*etat, "castles");
  g.hand_bonus = castles.size() == 2 && rec_find(castles[1], "hand_bonus");
  g.state = std::move(*st);
  g.turn = std::max<int>(1, (g.state.turn_count + 1) / 2);

  SaveContext& c = g.ctx;
  c.side = static_cast<int>(rec_int_in(sec, "camp", 0, 0, 1));
  // The side about to act is the one whose turn the state is in: a file that says otherwise
  // would hand the action to the other side, whose moves the rules then refuse.
  if (c.side != g.state.turn_side) c.side = g.state.turn_side;
  c.mode = saved_mode;
  c.level = static_cast<int>(rec_int_in(sec, "niveau", std::clamp(current_level, 0, 2), 0, 2));
  c.lord = static_cast<int>(rec_int_in(sec, "seigneur", -1, -1, Campaign::count() - 1));
  c.wave = rec_int_in(sec, "vague", 0, 0, WAVE_MAX);
  const Record* sf = rec_find(sec, "siege_seigneur");
  c.siege_foe = sf && sf->is_object() ? *sf : Record::object();
  c.siege_seed = rec_int_in(sec, "siege_graine", current_siege_seed, INT64_MIN, INT64_MAX);
  c.daily = daily_record(rec_find(sec, "defi"));
  c.doctrine = rec_str(sec, "doctrine");
  if (!known_class(c.doctrine)) c.doctrine.clear();
  c.sky = rec_str(sec, "ciel", "jour");
  if (!WorldView::find_mood(c.sky)) c.sky = "jour";
  c.hp = hp_rows(rec_find(sec, "pv"));
  c.peak = peak_record(rec_find(sec, "pic"));
  c.log = texts(rec_find(sec, "journal"), LOG_MAX);
  c.history = texts(rec_find(sec, "historique"), HISTORY_MAX);
  if (c.mode == Mode::Siege) {
    // A siege is always at a wave, and its lord is the wave's when the file lost it.
    c.wave = std::max<int64_t>(c.wave, 1);
    if (c.siege_foe.empty()) c.siege_foe = Campaign::siege_foe(c.siege_seed, c.wave);
  }

  g.summary = summary(c.mode, g.turn);
  g.resumable = c.mode && traits_of(*c.mode).saved;
  g.action = g.resumable ? SavedGame::Action::Resume : SavedGame::Action::Delete;
  return g;
}

SavedGame read(const std::string& path, int current_level, int64_t current_siege_seed) {
  files::ReadResult r = files::read_whole(path, MAX_BYTES);
  if (r.status == files::ReadStatus::Missing) return SavedGame{};
  if (r.status != files::ReadStatus::Ok) {
    SavedGame g;
    g.exists = true;
    g.damaged = true;
    g.action = SavedGame::Action::Delete;
    return g;
  }
  return parse(r.text, current_level, current_siege_seed);
}

ResumeData resume_data(SavedGame&& g) {
  SaveContext& c = g.ctx;
  ResumeData r;
  r.state = std::move(g.state);
  r.hand_bonus = g.hand_bonus;
  r.side = c.side;
  r.doctrine = std::move(c.doctrine);
  r.mood = std::move(c.sky);
  r.hp = std::move(c.hp);
  r.peak = std::move(c.peak);
  r.log = std::move(c.log);
  r.history = std::move(c.history);
  return r;
}

bool write(const std::string& path, const Record& state, const SaveContext& ctx) {
  return files::write_whole(path, dump(state, ctx));
}

Record lab_line(const SavedGame& g) {
  Record out = Record::object();
  out["resumable"] = g.resumable;
  out["summary"] = g.summary;
  const bool fields = g.exists && !g.damaged;
  out["mode"] = fields ? Record(g.mode_text) : Record();
  out["level"] = fields ? Record(g.ctx.level) : Record();
  out["lord"] = fields ? Record(g.ctx.lord) : Record();
  out["side"] = fields ? Record(g.ctx.side) : Record();
  out["sky"] = fields ? Record(g.ctx.sky) : Record();
  out["wave"] = fields ? Record(g.ctx.wave) : Record();
  out["turn"] = fields ? Record(g.turn) : Record();
  out["action"] = g.action == SavedGame::Action::Resume   ? "resume"
                  : g.action == SavedGame::Action::Delete ? "delete"
                                                          : "none";
  return out;
}

}  // namespace vorlanes::savegame

namespace vorlanes {

// ---- the controller's saved game ----

void Main::_save_game(int side) {
  if (state.winner >= 0 || !_traits().saved) return;
  SaveContext c;
  c.side = side;
  c.mode = mode;
  c.level = level;
  c.lord = free_foe;
  c.wave = siege_wave;
  c.siege_foe = siege_foe.record;
  c.siege_seed = siege_seed;
  c.daily = daily_run;
  c.doctrine = enemy_doctrine;
  c.sky = look->mood;
  c.hp = hp_history;
  c.peak = class_peak;
  c.log = log_lines;
  c.history = log_history;
  // A failed write leaves the last save in place; the match goes on.
  savegame::write(game_save, state.to_dict(), c);
}

void Main::_clear_save() {
  if (!game_save.empty()) files::remove(game_save);
}

bool Main::_has_save() const {
  if (game_save.empty() || !files::exists(game_save)) return false;
  return !savegame::read(game_save, level, siege_seed).damaged;
}

}  // namespace vorlanes
