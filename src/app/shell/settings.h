#pragma once
// The player's options and progress as the settings file keeps them, under the controller's
// own field names, with the reading and writing of the file.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "campaign/campaign_state.h"
#include "platform/record.h"

namespace vorlanes {

// What the settings file holds. `Main` inherits it, so every Part reads these as its fields.
struct Settings {
  int level = 1;  // computer level, 0 to 2
  bool sound_on = true;
  int speed_i = 0;      // index into the speeds, 0 to 2
  double volume = 0.8;  // master volume, 0 to 1
  bool shake_on = true;
  int64_t games_done = 0;
  std::vector<std::string> feats;        // medal ids, in the order earned
  Record daily_best = Record::object();  // {"date", "tours", "essais"} or empty
  int64_t siege_best = 0;
  int my_power = -1;                        // index into the player's powers, or -1
  std::vector<std::string> puzzles_solved;  // ids of fixed puzzles
  std::string quick_mood;                   // a sky of the quick duel, or empty
  int64_t random_solved = 0;
  bool fullscreen = false;                         // the window mode last asked for
  int lords_beaten = 0;                            // 0 to the number of lords
  std::array<std::array<int64_t, 2>, 3> record{};  // [wins, losses] per level
  CampaignState campaign;
};

// How the file was found at start-up.
enum class SettingsFile { Ok, Missing, Unreadable };

struct SettingsLoad {
  SettingsFile file = SettingsFile::Missing;
  std::string moved_to;  // where an unreadable file was put aside (empty when it stayed)
};

// The file of the settings in the per-user data folder; empty when there is no folder, and
// then no file is read or written.
std::string settings_path();

class SettingsStore {
 public:
  static constexpr std::string_view FILE_NAME = "vorlanes.cfg";
  static constexpr size_t MAX_BYTES = 8u << 20;

  explicit SettingsStore(std::string path) : path_(std::move(path)) {}
  const std::string& path() const { return path_; }

  // Reads the file into `s` (fields it lacks keep their values; a campaign is made from
  // `new_seed` when none is read). An unreadable file is moved aside before anything can
  // write over it; if it cannot be moved, writing stays refused for the run.
  SettingsLoad load(Settings& s, int64_t new_seed);
  // Writes the whole file; false when it was not written.
  bool save(const Settings& s) const;

  // The file's record: sections and keys in writing order.
  static Record to_sections(const Settings& s);
  // Reads the sections into `s`; true when a campaign was read.
  static bool from_sections(const Record& sections, Settings& s);

 private:
  std::string path_;
  bool blocked_ = false;
};

// One stored field: the controller's name for it, where the file keeps it, its stored value,
// and its reading from that section (its default when absent or of the wrong type, its bounds).
struct SettingsField {
  std::string_view name, section, key;
  Record (*write)(const Settings&);
  void (*read)(Settings&, const Record& section);
};
// Every stored field but the record per level ("bilan") and the campaign, in the file's order.
const std::vector<SettingsField>& settings_fields();

// One value converted as the settings read it: an integer (integral or real number) clamped to
// [lo, hi]; `def` for anything else.
int64_t settings_int(const Record* v, int64_t def, int64_t lo, int64_t hi);

// A daily challenge started on `date`: the day's record (a new one on another day) counts one
// more try, up to the bound of every stored count.
void count_daily_try(Record& daily_best, const std::string& date);

// "Ton bilan (victoires-défaites) : Normal 3-1 · Difficile 0-2." after a blank line, or empty.
std::string record_text(const std::array<std::array<int64_t, 2>, 3>& record);

}  // namespace vorlanes
