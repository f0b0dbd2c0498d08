// The table of the modes against what the game does in a match of each: whether the player's
// turn is saved and under which name, whether side 1 is the computer's, whether the player's
// own power is given, who plays on this device, where the computer's level and the sky come
// from, and the trophies.
#include <functional>
#include <string>

#include "art/art.h"
#include "campaign/campaign.h"
#include "game.h"
#include "platform/files.h"
#include "temp_home.h"
#include "views/match_look.h"
#include "views/world_view.h"

namespace vorlanes {
namespace {

using test::Game;

class ModeTest : public test::TempHome {};

enum class SkyIs { Chosen, Net, Lord, Random };

struct ModeCase {
  Mode mode;
  const char* key;
  const char* save_name;  // "" for a mode never saved
  bool saved, computer, my_power, shared_screen, networked;
  int ai_level;  // side 1's level, with "Difficile" chosen in the menus
  SkyIs sky;
  bool trophies;  // the beaten lords' banners hang in the castle
  std::function<void(Main&)> start;
};

TEST_F(ModeTest, EachModesTraitsAreWhatItsMatchDoes) {
  const ModeCase cases[] = {
      {Mode::Free, "libre", "Partie rapide", true, true, true, false, false, 2, SkyIs::Chosen,
       false, [](Main& m) { m._start_free(); }},
      // The first quest's duel, against a lord of level 0, started from the map.
      {Mode::Campaign, "conquete", "Campagne", true, true, true, false, false, 0, SkyIs::Lord,
       false,
       [](Main& m) {
         m._campaign_map();
         m._press_panel_button(0);  // "Y aller"
         m._press_panel_button(0);  // "À l'assaut !"
       }},
      {Mode::Daily, "defi", "Défi du jour", true, true, false, false, false, 1, SkyIs::Lord, false,
       [](Main& m) { m._start_daily(); }},
      // The first wave's lord is of level 0.
      {Mode::Siege, "siege", "Siège sans fin", true, true, true, false, false, 0, SkyIs::Lord, true,
       [](Main& m) {
         m.lords_beaten = Campaign::count();
         m._start_siege();
       }},
      {Mode::Puzzle, "enigme", "", false, false, false, false, false, 2, SkyIs::Random, false,
       [](Main& m) {
         m._puzzle_panel(0);
         m._start_puzzle();
       }},
      {Mode::Duo, "duo", "Deux joueurs", true, false, false, true, false, 2, SkyIs::Random, false,
       [](Main& m) { m._start_duo(); }},
      // The network match's own new game, this machine playing side 1 (no peer is needed
      // before the other side's first move).
      {Mode::Lan, "lan", "", false, false, false, false, true, 2, SkyIs::Net, false,
       [](Main& m) {
         m.mode = Mode::Lan;
         m.net.net_seed = 9;
         m.new_game();
       }},
  };
  ASSERT_EQ(std::size(cases), MODES.size());
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.key);
    const ModeTraits& t = traits_of(c.mode);
    EXPECT_EQ(t.mode, c.mode);
    EXPECT_EQ(t.key, c.key);
    EXPECT_EQ(mode_from_key(c.key), c.mode);
    EXPECT_EQ(t.save_name, c.save_name);
    EXPECT_EQ(t.saved, c.saved);
    EXPECT_EQ(t.computer, c.computer);
    EXPECT_EQ(t.my_power, c.my_power);
    EXPECT_EQ(t.shared_screen, c.shared_screen);
    EXPECT_EQ(t.networked, c.networked);

    Game g;
    Main& m = *g.main;
    m.level = 2;
    m.my_power = 0;  // "La dîme"
    m.quick_mood = "orage";
    m.net.net_mood = "aube";
    m.net_side = 1;
    files::remove(m.game_save);  // the last case's
    c.start(m);
    // To the player's first turn (past the hand-off of a shared screen); the network match
    // waits for the other machine's first move.
    for (int f = 0; f < 3000 && (m.fading || !m.player_turn); ++f) {
      if (!m.fading && m.panel_shown()) m._press_panel_button(0);
      g.host.step(1);
      if (c.networked && !m.fading && f > 60) break;
    }
    ASSERT_FALSE(m.fading);
    ASSERT_EQ(m.mode, c.mode);
    ASSERT_TRUE(m.player_turn || c.networked);

    // The player's turn writes the saved game, which names the mode.
    if (c.networked) m._save_game(m.human);
    EXPECT_EQ(files::exists(m.game_save), c.saved);
    if (c.saved) {
      EXPECT_EQ(savegame::read(m.game_save, m.level, m.siege_seed).summary,
                "Reprendre : " + std::string(c.save_name) + ", tour 1.");
    }
    // The computer's side has its level's hand bonus.
    EXPECT_EQ(m.state.castles[1].hand_bonus != 0, c.computer);
    EXPECT_EQ(m.state.castles[0].power.effect == PowerEffect::tithe, c.my_power);
    EXPECT_EQ(m._is_human(0) && m._is_human(1), c.shared_screen);
    EXPECT_EQ(m.human == 1, c.networked);
    EXPECT_EQ(m._ai_level(1), c.ai_level);
    switch (c.sky) {
      case SkyIs::Chosen:
        EXPECT_EQ(m.look->mood, "orage");
        break;
      case SkyIs::Net:
        EXPECT_EQ(m.look->mood, "aube");
        break;
      case SkyIs::Lord:
        EXPECT_EQ(m.look->mood, rec_str(m._foe().record, "mood"));
        break;
      case SkyIs::Random:
        break;
    }
    // Every lord but the one fought.
    EXPECT_EQ(m.look->art.TROPHIES.size(),
              c.trophies ? static_cast<size_t>(Campaign::count() - 1) : 0u);
  }
}

}  // namespace
}  // namespace vorlanes
