// "render --scene shell --screen NAME": the real controller on the headless host, opened on one
// of its menu screens or panels, with a made-up end of match for the end panels. The player's
// folders point at a fresh temporary folder, so no file of the player is read or written.
#include <stdlib.h>

#include <filesystem>
#include <map>

#include "app/game_nodes.h"
#include "campaign/campaign.h"
#include "lab.h"
#include "platform/audio_mixer.h"
#include "platform/headless_host.h"

using namespace vorlanes;

namespace {

// A decided match: side `winner` won at turn 12, after a few notes of the chart.
void decided(Main& m, Mode mode, int winner) {
  m.mode = mode;
  m.state = GameState();
  m.state.setup(12);
  m.state.turn_count = 23;
  CastleStats& a = m.state.castles[0].stats;
  CastleStats& b = m.state.castles[1].stats;
  a.dmg = 41, a.built = 7, a.destroyed = 5, a.passes = 1;
  b.dmg = 33, b.built = 6, b.destroyed = 3;
  m.hp_history.clear();
  for (int i = 0; i < 24; ++i)
    m.hp_history.push_back(
        {30 - i / 3, 30 - (i * 5) / 4 > 0 ? 30 - (i * 5) / 4 : 0, 7 + i / 6, 7 + i / 8});
  m.class_peak = Record{{"gueux", 9}, {"bourgeois", 3}, {"chevalier", 2}};
  m.state.winner = winner;
  m._end_panel();
}

int scene_shell(const lab::Args& args, Image& img) {
  bool ok = true;
  const std::string screen = lab::opt(args, "--screen", "home", ok);
  if (!ok) return lab::fail("--screen needs a name");
  ScratchHome home("vorlanes-lab-shell");
  if (home.dir.empty()) return lab::fail("no temporary folder");
  int rc = lab::SCENE_WRITE;
  {
    HeadlessGame game;
    HeadlessHost& host = game.host;
    Main* m = game.main;
    const std::map<std::string, std::function<void()>> screens = {
        {"home", [] {}},
        {"solo", [m] { m->_menu_show("solo"); }},
        {"multi", [m] { m->_menu_show("multi"); }},
        {"options", [m] { m->_menu_show("options"); }},
        {"quick", [m] { m->_quick_panel(); }},
        {"puzzle", [m] { m->_puzzle_panel(0); }},
        {"lan", [m] { m->_lan_panel(); }},
        {"feats",
         [m] {
           m->feats = {"victoire", "intact", "batisseur"};
           m->_feats_panel();
         }},
        {"end-won", [m] { decided(*m, Mode::Free, 0); }},
        {"end-lost", [m] { decided(*m, Mode::Free, 1); }},
        {"end-siege",
         [m] {
           m->siege_seed = 5, m->siege_wave = 2, m->siege_foe = Lord::of(Campaign::siege_foe(5, 2));
           decided(*m, Mode::Siege, 0);
         }},
        {"end-duo", [m] { decided(*m, Mode::Duo, 1); }},
    };
    auto it = screens.find(screen);
    if (it == screens.end()) {
      rc = lab::fail("unknown screen " + screen +
                     " (home, solo, multi, options, quick, puzzle, lan, feats, end-won, end-lost, "
                     "end-siege, end-duo)");
    } else {
      it->second();
      host.step(90);  // the pop-in, the medals and the chart's reveal
      img = host.frame();
    }
  }
  return rc;
}

}  // namespace

LAB_SCENE("shell",
          "--screen NAME   a menu screen or panel of the game (home, solo, quick, end-won, …)",
          {"--screen"}, {}, scene_shell);
