// "savegame FILE": reads a saved game exactly as the home menu and "Continuer" do and prints
// one JSON line of what they would make of it. The file is never changed, nor the player's
// settings, which are only read for what the resume takes from them (the chosen level, and
// whether the campaign still waits on a duel).
#include "app/match/savegame.h"

#include <iostream>

#include "app/shell/settings.h"
#include "lab.h"
#include "platform/files.h"
#include "platform/kv_file.h"

using namespace vorlanes;

namespace {

int run(const lab::Args& a) {
  if (a.size() != 1) return lab::fail("usage: savegame FILE");
  Settings s;
  bool campaign = false;
  files::ReadResult r = files::read_whole(settings_path(), SettingsStore::MAX_BYTES);
  if (r.status == files::ReadStatus::Ok)
    campaign = SettingsStore::from_sections(parse_kv(r.text).sections, s);
  const SavedGame g = savegame::read(a[0], s.level, 0);
  Record line = savegame::lab_line(g);
  // A campaign save whose duel the campaign no longer waits on is dropped for the map.
  if (g.resumable && g.ctx.mode == Mode::Campaign && (!campaign || s.campaign.pending.empty())) {
    line["resumable"] = false;
    line["action"] = "delete";
  }
  std::cout << line.dump() << "\n";
  return 0;
}

}  // namespace

LAB_COMMAND("savegame",
            "savegame FILE — how the home menu and the resume read a saved game (one JSON line)",
            run);
