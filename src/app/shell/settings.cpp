/*
 * Carries the player's settings between memory and a file of named sections. One table of fields
 * drives both directions: each entry writes its value under a section and key, and reads it back
 * bounded or replaced by a default. The record per level and the campaign are handled beside the
 * table. Loading comes before saving, because a damaged file that cannot be moved aside blocks the
 * later writes of the same store. The day's tries and the text of the record work on the same
 * stored counts.
 */
#include "app/shell/settings.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/constants.h"
#include "campaign/campaign.h"
#include "opponent/ai.h"
#include "opponent/puzzles.h"
#include "platform/files.h"
#include "platform/kv_file.h"

namespace vorlanes {

namespace {

constexpr int64_t COUNT_MAX = 1'000'000'000;  // counts stay far from overflowing when raised

// `out` is overwritten even when the number is not finite, so a caller may use it only after a
// true result.
bool as_real(const Record* v, double& out) {
  if (!v || !v->is_number()) return false;
  out = v->get<double>();
  return std::isfinite(out);
}

// No conversion is made: the number 1 or the text "true" gives `def`.
bool as_bool(const Record* v, bool def) { return v && v->is_boolean() ? v->get<bool>() : def; }

// A list of ids, each kept once and only when `known` accepts it, in the stored order.
template <class Known>
std::vector<std::string> id_list(const Record* v, Known known) {
  std::vector<std::string> out;
  if (!v || !v->is_array()) return out;
  for (const Record& e : *v) {
    std::string id;
    // A bad entry costs only itself; the rest of the list is still read.
    if (!as_str(e, id) || !known(id)) continue;
    if (std::find(out.begin(), out.end(), id) == out.end()) out.push_back(std::move(id));
  }
  return out;
}

// An id no longer in FEATS is dropped at loading, and so is missing from the next file saved.
bool known_feat(const std::string& id) {
  return std::any_of(FEATS.begin(), FEATS.end(), [&](const Feat& f) { return f.id == id; });
}

bool known_puzzle(const std::string& id) {
  const auto& list = Puzzles::LIST();
  return std::any_of(list.begin(), list.end(), [&](const PuzzleSpec& p) { return p.id == id; });
}

// The day's record taken whole, its two counts bounded like every other count.
Record daily_record(const Record* v) {
  if (!v || !v->is_object()) return Record::object();
  Record out = *v;
  // An absent count stays absent, while one that is present but not a number becomes 0.
  for (const char* key : {"tours", "essais"})
    if (const Record* n = rec_find(out, key)) out[key] = settings_int(n, 0, 0, COUNT_MAX);
  return out;
}

Record string_list(const std::vector<std::string>& v) {
  Record out = Record::array();
  for (const auto& s : v) out.push_back(s);
  return out;
}

}  // namespace

// A missing value, a non-number or a non-finite one gives `def`; a number out of range goes to the
// nearest bound instead. With default 1 and range 0 to 2, the text "2" gives 1, the number 7 gives
// 2 and 1.9 gives 1.
int64_t settings_int(const Record* v, int64_t def, int64_t lo, int64_t hi) {
  if (!v || !v->is_number()) return def;
  if (v->is_number_integer()) {
    // Compared as unsigned, since a value above the int64_t maximum would turn negative if
    // converted first. The low bound is not applied on this path, so `lo` must be 0 or less and
    // `hi` not negative.
    if (v->is_number_unsigned())
      return std::min<uint64_t>(v->get<uint64_t>(), static_cast<uint64_t>(hi));
    return std::clamp<int64_t>(v->get<int64_t>(), lo, hi);
  }
  double d = v->get<double>();
  if (!std::isfinite(d)) return def;
  // Bounded while still a double: converting one that does not fit int64_t is undefined behaviour.
  d = std::clamp(std::trunc(d), static_cast<double>(lo), static_cast<double>(hi));
  return static_cast<int64_t>(d);
}

// Adds one try to the day's record. Another date, or a record that is no object, starts afresh: 3
// tries become 4 on the same date, but 1 on a new one, with the turns back to 0.
void count_daily_try(Record& daily_best, const std::string& date) {
  if (!daily_best.is_object() || rec_str(daily_best, "date") != date)
    daily_best = Record{{"date", date}, {"tours", 0}, {"essais", 0}};
  // Bounded before the addition so that it cannot overflow; at COUNT_MAX the count stays there.
  const int64_t tries = std::clamp<int64_t>(rec_int(daily_best, "essais"), 0, COUNT_MAX);
  daily_best["essais"] = std::min(tries + 1, COUNT_MAX);
}

std::string settings_path() { return files::data_path(SettingsStore::FILE_NAME); }

// Every stored field but the record per level and the campaign, in the file's order.
const std::vector<SettingsField>& settings_fields() {
  // Built once, at the first call. Loading runs each reader even when its key is absent, so a
  // reader must always set its field, to a default if need be. A new entry is both loaded and
  // saved with no other change here.
  static const std::vector<SettingsField> fields = {
      {"level", "jeu", "niveau", [](const Settings& s) { return Record(s.level); },
       [](Settings& s, const Record& jeu) {
         s.level = static_cast<int>(settings_int(rec_find(jeu, "niveau"), 1, 0, 2));
       }},
      {"sound_on", "jeu", "son", [](const Settings& s) { return Record(s.sound_on); },
       [](Settings& s, const Record& jeu) { s.sound_on = as_bool(rec_find(jeu, "son"), true); }},
      {"speed_i", "jeu", "vitesse", [](const Settings& s) { return Record(s.speed_i); },
       [](Settings& s, const Record& jeu) {
         s.speed_i = static_cast<int>(settings_int(rec_find(jeu, "vitesse"), 0, 0, 2));
       }},
      {"volume", "jeu", "volume", [](const Settings& s) { return Record(s.volume); },
       [](Settings& s, const Record& jeu) {
         double vol = 0.8;
         // A number out of range is bounded, 1.7 to 1.0, while an unreadable one gives 0.8. The
         // default is repeated here because as_real may have put a non-finite value in `vol`.
         s.volume = as_real(rec_find(jeu, "volume"), vol) ? std::clamp(vol, 0.0, 1.0) : 0.8;
       }},
      {"shake_on", "jeu", "secousses", [](const Settings& s) { return Record(s.shake_on); },
       [](Settings& s, const Record& jeu) {
         s.shake_on = as_bool(rec_find(jeu, "secousses"), true);
       }},
      {"games_done", "jeu", "parties", [](const Settings& s) { return Record(s.games_done); },
       [](Settings& s, const Record& jeu) {
         s.games_done = settings_int(rec_find(jeu, "parties"), 0, 0, COUNT_MAX);
       }},
      {"feats", "jeu", "hauts_faits", [](const Settings& s) { return string_list(s.feats); },
       [](Settings& s, const Record& jeu) {
         s.feats = id_list(rec_find(jeu, "hauts_faits"), known_feat);
       }},
      {"daily_best", "jeu", "defi",
       [](const Settings& s) { return s.daily_best.is_object() ? s.daily_best : Record::object(); },
       [](Settings& s, const Record& jeu) { s.daily_best = daily_record(rec_find(jeu, "defi")); }},
      {"siege_best", "jeu", "siege", [](const Settings& s) { return Record(s.siege_best); },
       [](Settings& s, const Record& jeu) {
         s.siege_best = settings_int(rec_find(jeu, "siege"), 0, 0, COUNT_MAX);
       }},
      {"my_power", "jeu", "pouvoir", [](const Settings& s) { return Record(s.my_power); },
       [](Settings& s, const Record& jeu) {
         // -1 is both the default and the low bound, just outside the indexes of MY_POWERS; the
         // high bound follows the size of that list.
         s.my_power = static_cast<int>(settings_int(rec_find(jeu, "pouvoir"), -1, -1,
                                                    static_cast<int>(MY_POWERS.size()) - 1));
       }},
      {"puzzles_solved", "jeu", "enigmes",
       [](const Settings& s) { return string_list(s.puzzles_solved); },
       [](Settings& s, const Record& jeu) {
         s.puzzles_solved = id_list(rec_find(jeu, "enigmes"), known_puzzle);
       }},
      {"quick_mood", "jeu", "ciel", [](const Settings& s) { return Record(s.quick_mood); },
       [](Settings& s, const Record& jeu) {
         std::string sky;
         const Record* ciel = rec_find(jeu, "ciel");
         const bool known = ciel && as_str(*ciel, sky) &&
                            std::find(SKY_ORDER.begin(), SKY_ORDER.end(), sky) != SKY_ORDER.end();
         // A sky missing from SKY_ORDER is stored as an empty text rather than kept.
         s.quick_mood = known ? sky : std::string();
       }},
      {"random_solved", "jeu", "enigmes_hasard",
       [](const Settings& s) { return Record(s.random_solved); },
       [](Settings& s, const Record& jeu) {
         s.random_solved = settings_int(rec_find(jeu, "enigmes_hasard"), 0, 0, COUNT_MAX);
       }},
      {"fullscreen", "jeu", "plein_ecran", [](const Settings& s) { return Record(s.fullscreen); },
       [](Settings& s, const Record& jeu) {
         s.fullscreen = as_bool(rec_find(jeu, "plein_ecran"), false);
       }},
      // An older file kept the lords beaten as "etape".
      {"lords_beaten", "conquete", "vaincus",
       [](const Settings& s) { return Record(s.lords_beaten); },
       [](Settings& s, const Record& conquete) {
         const int lords = Campaign::count();
         // The older key serves as the default of the newer: "etape" 3 alone gives 3, but a
         // "vaincus" of 5 beside it wins. Saving writes "vaincus" alone, so the old key goes with
         // the next save.
         const int64_t etape = settings_int(rec_find(conquete, "etape"), 0, 0, lords);
         s.lords_beaten =
             static_cast<int>(settings_int(rec_find(conquete, "vaincus"), etape, 0, lords));
       }},
  };
  return fields;
}

// Returns whether a campaign was read. On false, s.campaign is left as it was and the caller has
// to provide one.
bool SettingsStore::from_sections(const Record& sections, Settings& s) {
  for (const SettingsField& f : settings_fields()) f.read(s, rec_obj(sections, f.section));

  const Record& bilan = rec_obj(sections, "bilan");
  for (size_t i = 0; i < AI::LEVEL_NAMES.size(); ++i) {
    // Zeroed first, so a level whose pair is missing or does not hold exactly two values ends at
    // 0-0, not at what `s` held before.
    s.record[i] = {0, 0};
    const Record* pair = rec_find(bilan, AI::LEVEL_NAMES[i]);
    if (pair && pair->is_array() && pair->size() == 2)
      for (size_t k = 0; k < 2; ++k) s.record[i][k] = settings_int(&(*pair)[k], 0, 0, COUNT_MAX);
  }

  const Record* etat = rec_find(rec_obj(sections, "campagne"), "etat");
  // An empty object counts as no campaign, which makes load() create a new one.
  if (etat && etat->is_object() && !etat->empty()) {
    s.campaign = CampaignState::from_dict(*etat);
    return true;
  }
  return false;
}

Record SettingsStore::to_sections(const Settings& s) {
  Record out = Record::object();
  for (const SettingsField& f : settings_fields())
    out[std::string(f.section)][std::string(f.key)] = f.write(s);
  out["campagne"]["etat"] = s.campaign.to_dict();
  // Taken once no other section is left to add to `out`, so no later insertion can move what the
  // reference points to.
  Record& bilan = out["bilan"];
  for (size_t i = 0; i < AI::LEVEL_NAMES.size(); ++i)
    bilan[std::string(AI::LEVEL_NAMES[i])] = Record::array({s.record[i][0], s.record[i][1]});
  return out;
}

// Fills `s` as far as the file allows. When the file is missing or cannot be read, the fields keep
// the values the caller gave and only the campaign is set.
SettingsLoad SettingsStore::load(Settings& s, int64_t new_seed) {
  SettingsLoad out;
  files::ReadResult r = files::read_whole(path_, MAX_BYTES);
  bool damaged = r.status == files::ReadStatus::Unreadable;
  bool campaign_read = false;
  if (r.status == files::ReadStatus::Ok) {
    KvRead kv = parse_kv(r.text);
    // Damage in the text does not stop the reading: the sections that were parsed are still used,
    // and the file is then moved aside.
    damaged = kv.damaged;
    campaign_read = from_sections(kv.sections, s);
  }
  // Must stay ahead of the return for a missing file, or a first start would have no new campaign.
  if (!campaign_read) s.campaign = CampaignState::create(new_seed);
  if (r.status == files::ReadStatus::Missing) return out;
  out.file = damaged ? SettingsFile::Unreadable : SettingsFile::Ok;
  if (damaged) {
    out.moved_to = files::move_aside(path_);
    // The old file keeps the player's progress: no write may replace it.
    if (out.moved_to.empty() && files::exists(path_)) blocked_ = true;
  }
  return out;
}

bool SettingsStore::save(const Settings& s) const {
  // Set by load() and not cleared here, so the refusal lasts and the caller sees false each time.
  if (blocked_) return false;
  return files::write_whole(path_, dump_kv(to_sections(s)));
}

// Gives one "name wins-losses" part per level played. Pairs 3-1, 0-0 and 2-5 show the first and
// third levels, parted by a dot. With no game at all the text is empty, without even the line
// breaks, so it can be appended as it is.
std::string record_text(const std::array<std::array<int64_t, 2>, 3>& record) {
  std::string parts;
  for (size_t i = 0; i < record.size(); ++i) {
    if (record[i][0] + record[i][1] <= 0) continue;
    if (!parts.empty()) parts += " · ";
    parts += std::string(AI::LEVEL_NAMES[i]) + " " + std::to_string(record[i][0]) + "-" +
             std::to_string(record[i][1]);
  }
  if (parts.empty()) return {};
  return "\n\nTon bilan (victoires-défaites) : " + parts + ".";
}

}  // namespace vorlanes
