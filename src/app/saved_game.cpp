// The saved match "partie.cfg": rewritten whole before each action of a local player, through
// a temporary file renamed over the old one, and deleted when a match starts fresh or ends.
#include "app/main.h"
#include "platform/files.h"
#include "platform/kv_file.h"
#include "views/world_view.h"

namespace vorlanes {

std::string Main::_save_path() const { return files::data_path(SAVE_GAME_FILE); }

void Main::_save_game(int side) {
  if (state.winner >= 0 || mode == "enigme" || mode == "lan") return;
  Record p = Record::object();
  p["etat"] = state.to_dict();
  p["camp"] = side == 1 ? 1 : 0;
  p["mode"] = mode;
  p["niveau"] = level;
  p["seigneur"] = free_foe;
  p["vague"] = siege_wave;
  p["siege_seigneur"] = siege_foe;
  p["siege_graine"] = siege_seed;
  p["defi"] = daily_run;
  p["doctrine"] = enemy_doctrine;
  p["ciel"] = WorldView::mood;
  Record pv = Record::array();
  for (const std::vector<int>& row : hp_history) pv.push_back(row);
  p["pv"] = pv;
  p["pic"] = class_peak;
  auto tail = [](const std::vector<std::string>& lines, size_t n) {
    Record a = Record::array();
    for (size_t i = lines.size() > n ? lines.size() - n : 0; i < lines.size(); ++i) a.push_back(lines[i]);
    return a;
  };
  p["journal"] = tail(log_lines, 10);
  p["historique"] = tail(log_history, 80);
  Record sections = Record::object();
  sections["partie"] = p;
  // A failed write leaves the last save as it was; the match goes on.
  files::write_whole(_save_path(), dump_kv(sections));
}

void Main::_clear_save() { files::remove(_save_path()); }

}  // namespace vorlanes
