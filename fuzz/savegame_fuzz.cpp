// Arbitrary bytes as the saved game "partie.cfg". Every input is read as the home menu and
// "Continuer" read it, and reading never changes the file. An input that reads as a save
// (damaged files stop there: the same reader already said all about them) is then put before
// the real controller: the home menu offers it, "Continuer" deletes what it cannot resume,
// and what it resumes is played for two hundred frames (the player's side by the hint and
// Enter), after which the save that the game wrote reads back as a good, resumable one.
#include <cstdint>
#include <string>

#include "app/match/autoplay.h"
#include "app/match/savegame.h"
#include "app/shell/settings.h"
#include "fuzz_game.h"
#include "platform/input.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

using namespace vorlanes;
using fuzz::must;

namespace {

constexpr int FRAMES = 200;

// The settings of a campaign whose next quest's duel was started: a campaign save has a duel
// to go back to.
void campaign_in_a_duel(const std::string& dir) {
  Settings s;
  s.campaign = CampaignState::create(4242);
  const std::string quest = s.campaign.next_main();
  const Record view = s.campaign.quest_view(quest);
  const Record& choices = rec_list(view, "choices");
  s.campaign.start(quest, choices.empty() ? std::string() : rec_str(choices[0], "id"));
  must(!s.campaign.pending.empty(), "the campaign's first duel did not start");
  must(SettingsStore(dir + std::string(SettingsStore::FILE_NAME)).save(s),
       "cannot write the settings");
}

// The player of this device: asks for the hint, then plays the card it picks.
void play_local_side(HeadlessGame& g) {
  Main& m = *g.main;
  autoplay_frame(m);  // the two-player game's hand-off screen
  if (!m.player_turn || m.busy || m.panel_shown()) return;
  if (m.hint_pick)
    g.host.key(key::Enter, phys::Enter);
  else if (!m.hinting)
    g.host.key('h');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string dir = fuzz::fresh_data_dir();
  const std::string path = dir + "partie.cfg";
  fuzz::spit(path, bytes);
  const SavedGame save = savegame::read(path);
  must(save.exists, "a file that is there reads as no save");
  must(fuzz::slurp(path) == bytes, "reading changed the saved game");
  if (save.damaged) return 0;
  if (save.resumable && save.ctx.mode == Mode::Campaign) campaign_in_a_duel(dir);

  HeadlessGame g;
  Main& m = *g.main;
  fuzz::quick_game(g);
  must(m.menu_root->visible && m.menu_screen == "home", "the game did not start on the home menu");
  must(m.menu_buttons["Continuer"]->visible, "the home menu does not offer a save");
  must(m.menu_tag->text == save.summary, "the home menu shows another summary");
  must(fuzz::slurp(path) == bytes, "the home menu changed the saved game");

  m._continue_game();
  if (!save.resumable) {
    must(!files::exists(path), "\"Continuer\" kept a save it cannot resume");
    return 0;
  }
  must(m.mode == save.ctx.mode, "\"Continuer\" resumed another mode");
  for (int f = 0; f < FRAMES && m.loops_ended == 0; ++f) {
    play_local_side(g);
    fuzz::step(g);
  }
  if (files::exists(path)) {
    const SavedGame again = savegame::read(path, m.level, m.siege_seed);
    must(!again.damaged && again.resumable, "the game wrote a save it cannot resume");
    must(again.ctx.mode == m.mode, "the game saved another mode than the one it plays");
  }
  return 0;
}
