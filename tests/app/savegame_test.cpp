// The saved game: what reading makes of good, damaged and hostile files, the round trip through
// the controller, the home menu's summary, and "Continuer" on each kind of file.
#include "app/match/savegame.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "campaign/campaign.h"
#include "game.h"
#include "platform/files.h"
#include "platform/kv_file.h"
#include "platform/ui/button.h"
#include "platform/ui/gui.h"
#include "platform/ui/label.h"
#include "temp_home.h"
#include "views/match_look.h"
#include "views/world_view.h"

namespace vorlanes {
namespace {

using test::Game;

// A saved quick duel at turn_count `turns` (the turn of the side that parity gives), with
// `edit` applied to its section.
std::string save_text(int turns, const std::function<void(Record&)>& edit = nullptr) {
  GameState g;
  g.setup(7);
  // The side has to follow the parity of the count, or the state is read as damaged. A count of 7
  // is side 0 in turn 4, and 8 is side 1 in the same turn.
  g.turn_count = turns;
  g.turn_side = turns % 2 == 1 ? 0 : 1;
  SaveContext c;
  c.mode = Mode::Free;
  c.level = 2;
  c.lord = 3;
  c.sky = "nuit";
  c.hp = {{30, 30, 7, 7}, {28, 30, 7, 8}};
  c.log = {"[color=#f5d061]Tour 1[/color]"};
  std::string text = savegame::dump(g.to_dict(), c);
  // Without an edit the text is exactly what dump produced. With one it is parsed, changed and
  // written again, so the result is still a well-formed file and only the edited values are at
  // fault.
  if (!edit) return text;
  KvRead kv = parse_kv(text);
  edit(kv.sections["partie"]);
  return dump_kv(kv.sections);
}

// One text and what parse must make of it. An empty summary means that no line is offered to the
// menu, and a null check means that the action, the summary and the resumable flag say enough.
struct FileCase {
  const char* name;
  std::string text;
  bool resumable;
  const char* action;
  const char* summary;
  std::function<void(const SavedGame&)> check;
};

TEST(SavedGameRead, GoodDamagedAndHostileFiles) {
  const FileCase cases[] = {
      {"a good quick duel", save_text(7), true, "resume", "Reprendre : Partie rapide, tour 4.",
       [](const SavedGame& g) {
         EXPECT_EQ(g.ctx.level, 2);
         EXPECT_EQ(g.ctx.lord, 3);
         EXPECT_EQ(g.ctx.sky, "nuit");
         EXPECT_EQ(g.ctx.hp.size(), 2u);
         EXPECT_EQ(g.ctx.log.size(), 1u);
       }},
      {"turn_count 1 is turn 1", save_text(1), true, "resume", "Reprendre : Partie rapide, tour 1.",
       nullptr},
      {"turn_count 2 is turn 1", save_text(2), true, "resume", "Reprendre : Partie rapide, tour 1.",
       nullptr},
      {"cut short", save_text(7).substr(0, 300), false, "delete", "", nullptr},
      {"no state", save_text(7, [](Record& s) { s.erase("etat"); }), false, "delete", "", nullptr},
      {"a state that is no game",
       save_text(7,
                 [](Record& s) {
                   s["etat"] = Record{{"castles", Record::array({1})}};
                 }),
       false, "delete", "", nullptr},
      {"a state already decided", save_text(7, [](Record& s) { s["etat"]["winner"] = 1; }), false,
       "delete", "", nullptr},
      {"not a key-value file", "\x01\x02garbage", false, "delete", "", nullptr},
      {"lord index 9 is brought back to the last lord",
       save_text(7, [](Record& s) { s["seigneur"] = 9; }), true, "resume",
       "Reprendre : Partie rapide, tour 4.",
       [](const SavedGame& g) { EXPECT_EQ(g.ctx.lord, Campaign::count() - 1); }},
      {"lord index -40 is no lord", save_text(7, [](Record& s) { s["seigneur"] = -40; }), true,
       "resume", "Reprendre : Partie rapide, tour 4.",
       [](const SavedGame& g) { EXPECT_EQ(g.ctx.lord, -1); }},
      {"side 2 is side 1", save_text(8, [](Record& s) { s["camp"] = 2; }), true, "resume",
       "Reprendre : Partie rapide, tour 4.", [](const SavedGame& g) { EXPECT_EQ(g.ctx.side, 1); }},
      {"a side that is not the state's turn is the state's",
       save_text(7, [](Record& s) { s["camp"] = 1; }), true, "resume",
       "Reprendre : Partie rapide, tour 4.", [](const SavedGame& g) { EXPECT_EQ(g.ctx.side, 0); }},
      {"no side in a state at side 1's turn", save_text(8, [](Record& s) { s.erase("camp"); }),
       true, "resume", "Reprendre : Partie rapide, tour 4.",
       [](const SavedGame& g) { EXPECT_EQ(g.ctx.side, 1); }},
      {"level 7, an unknown sky and doctrine",
       save_text(7,
                 [](Record& s) {
                   // Three unusable options do not cost the player the match: level 7 comes down
                   // to 2, the unknown sky falls back to "jour" and the unknown doctrine to none.
                   s["niveau"] = 7;
                   s["ciel"] = "enfer";
                   s["doctrine"] = "dragons";
                 }),
       true, "resume", "Reprendre : Partie rapide, tour 4.",
       [](const SavedGame& g) {
         EXPECT_EQ(g.ctx.level, 2);
         EXPECT_EQ(g.ctx.sky, "jour");
         EXPECT_EQ(g.ctx.doctrine, "");
       }},
      // The game never saves a network game or a puzzle: such a file is damaged, never
      // offered.
      {"a network game is no save", save_text(7, [](Record& s) { s["mode"] = "lan"; }), false,
       "delete", "",
       [](const SavedGame& g) {
         // Being damaged is more than not being resumable: a mode the game knows but does not save
         // is damaged and has an empty summary, while an unknown mode, two rows down, keeps a
         // summary and is refused later.
         EXPECT_TRUE(g.damaged);
         EXPECT_EQ(savegame::lab_line(g)["mode"], Record());
       }},
      {"nor a puzzle", save_text(7, [](Record& s) { s["mode"] = "enigme"; }), false, "delete", "",
       [](const SavedGame& g) { EXPECT_TRUE(g.damaged); }},
      {"nor a mode that is no text", save_text(7, [](Record& s) { s["mode"] = 12; }), false,
       "delete", "Reprendre : partie, tour 4.",
       [](const SavedGame& g) {
         EXPECT_EQ(g.ctx.mode, std::nullopt);
         // The lab distinguishes the cases: null for the known but unsaved mode above, an empty
         // text for a value that is not text, and the file's own word for an unknown name.
         EXPECT_EQ(savegame::lab_line(g)["mode"], "");
       }},
      {"nor a text that names no mode", save_text(7, [](Record& s) { s["mode"] = "chasse"; }),
       false, "delete", "Reprendre : partie, tour 4.",
       [](const SavedGame& g) {
         EXPECT_EQ(g.ctx.mode, std::nullopt);
         EXPECT_EQ(savegame::lab_line(g)["mode"], "chasse");  // the lab shows the file's text
       }},
      {"no mode is the quick duel", save_text(7, [](Record& s) { s.erase("mode"); }), true,
       "resume", "Reprendre : Partie rapide, tour 4.",
       [](const SavedGame& g) {
         // A missing mode is not an unknown one: it is read as the quick duel, and the lab then
         // prints that mode's key although the file has none.
         EXPECT_EQ(g.ctx.mode, Mode::Free);
         EXPECT_EQ(savegame::lab_line(g)["mode"], "libre");
       }},
      {"a siege at wave -3 with no lord",
       save_text(7,
                 [](Record& s) {
                   // Wave -3 is raised to 1 and "x" is no lord's record, so the foe is rebuilt
                   // from the seed and the corrected wave, as siege_foe(55, 1). Using the raw wave
                   // would give the foe of a wave that does not exist.
                   s["mode"] = "siege";
                   s["vague"] = -3;
                   s["siege_seigneur"] = "x";
                   s["siege_graine"] = 55;
                 }),
       true, "resume", "Reprendre : Siège sans fin, tour 4.",
       [](const SavedGame& g) {
         EXPECT_EQ(g.ctx.wave, 1);
         EXPECT_EQ(g.ctx.siege_foe, Campaign::siege_foe(55, 1));
       }},
      {"a daily record with a lord past the list",
       save_text(7,
                 [](Record& s) {
                   s["mode"] = "defi";
                   s["defi"] = Record{{"date", "2024-01-02"}, {"seed", 5}, {"foe", 99}};
                 }),
       true, "resume", "Reprendre : Défi du jour, tour 4.",
       [](const SavedGame& g) {
         // Only the foe index is brought into range, from 99 to the last lord; the date beside it
         // is kept as written.
         EXPECT_EQ(rec_int(g.ctx.daily, "foe", -1), Campaign::count() - 1);
         EXPECT_EQ(rec_str(g.ctx.daily, "date"), "2024-01-02");
       }},
      {"hostile rows, peaks and logs",
       save_text(7,
                 [](Record& s) {
                   // Of the four rows, the one with a single number and the text are dropped, the
                   // row of five is cut to 5, 6, 7, 8, and in the last one -4 becomes 0. Two rows
                   // are left.
                   s["pv"] = Record::array({Record::array({1}), "x", Record::array({5, 6, 7, 8, 9}),
                                            Record::array({-4, 3})});
                   // A peak survives only if its class is known and its value is a number:
                   // "dragon" fails the first test and "noble" the second, leaving "gueux" alone.
                   s["pic"] = Record{{"gueux", 5}, {"dragon", 3}, {"noble", "x"}};
                   Record many = Record::array();
                   for (int i = 0; i < 30; ++i) many.push_back("l" + std::to_string(i));
                   // The number is filtered out before the log is shortened to ten lines.
                   // Shortening first would keep it among the last ten and leave nine lines of
                   // text.
                   many.push_back(4);
                   s["journal"] = many;
                 }),
       true, "resume", "Reprendre : Partie rapide, tour 4.",
       [](const SavedGame& g) {
         // The size is asserted, not merely expected, because the next lines index into the rows.
         ASSERT_EQ(g.ctx.hp.size(), 2u);
         EXPECT_EQ(g.ctx.hp[0], (std::vector<int>{5, 6, 7, 8}));
         EXPECT_EQ(g.ctx.hp[1], (std::vector<int>{0, 3}));
         EXPECT_EQ(g.ctx.peak, (Record{{"gueux", 5}}));
         ASSERT_EQ(g.ctx.log.size(), 10u);
         EXPECT_EQ(g.ctx.log.back(), "l29");
       }},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Parsing works on the text in memory, so this test needs neither a home folder nor a game.
    SavedGame g = savegame::parse(c.text);
    EXPECT_EQ(g.resumable, c.resumable);
    EXPECT_EQ(savegame::lab_line(g)["action"], c.action);
    EXPECT_EQ(g.summary, c.summary);
    if (c.check) c.check(g);
  }
}

class SavedGameTest : public test::TempHome {
 protected:
  // The place where the game itself looks under this test's home, so that a file put here is the
  // one the menu and "Continuer" find.
  std::string save_path() const { return dir + "/data/vorlanes/partie.cfg"; }
  // Creates the folder when needed and replaces any earlier save, which lets one test go through
  // many files.
  void put(const std::string& text) {
    std::filesystem::create_directories(dir + "/data/vorlanes");
    spit(save_path(), text);
  }
};

TEST_F(SavedGameTest, ReadingNeverChangesTheFile) {
  // A save whose action is "delete" is the telling one here: the reader reports what should happen
  // to it, and the deletion is left to "Continuer".
  put(save_text(7, [](Record& s) { s["mode"] = "lan"; }));
  const std::string before = slurp(save_path());
  SavedGame g = savegame::read(save_path());
  EXPECT_EQ(savegame::lab_line(g)["action"], "delete");
  EXPECT_EQ(slurp(save_path()), before);
  // A path with no file gives the action "none", which keeps a missing save apart from a damaged
  // one.
  EXPECT_EQ(savegame::lab_line(savegame::read(dir + "/none.cfg"))["action"], "none");
}

TEST_F(SavedGameTest, TheControllerWritesWhatItResumes) {
  Game g;
  Main& m = *g.main;
  m.state = GameState();
  m.state.setup(11);
  // Count 10 belongs to side 1 and is turn 5, so the side passed to _save_game below agrees with
  // the state; a mismatch would be replaced by the state's side on reading.
  m.state.turn_count = 10;
  m.state.turn_side = 1;
  m.mode = Mode::Siege;
  m.level = 0;
  m.siege_wave = 3;
  m.siege_seed = 77;
  // The foe is the one that seed 77 and wave 3 give, so the stored lord and the stored seed tell
  // the same story when the save is read back.
  m.siege_foe = Lord::of(Campaign::siege_foe(77, 3));
  m.hp_history = {{30, 30, 7, 7}};
  m.class_peak = Record{{"gueux", 4}};
  m.log_history = {"T1 · Bleu bâtit"};
  m._save_game(1);
  ASSERT_TRUE(files::exists(save_path()));
  // Written whole through a temporary file: nothing is left beside it.
  int files_in_dir = 0;
  // Each regular file adds one to the count, so a temporary left beside the save would make it 2.
  for (auto& e : std::filesystem::directory_iterator(dir + "/data/vorlanes"))
    files_in_dir += e.is_regular_file();
  EXPECT_EQ(files_in_dir, 1);
  SavedGame s = savegame::read(save_path());
  ASSERT_TRUE(s.resumable);
  EXPECT_EQ(s.summary, "Reprendre : Siège sans fin, tour 5.");
  EXPECT_EQ(s.ctx.side, 1);
  EXPECT_EQ(s.ctx.wave, 3);
  EXPECT_EQ(s.ctx.siege_seed, 77);
  EXPECT_EQ(s.ctx.siege_foe, m.siege_foe.record);
  EXPECT_EQ(s.ctx.peak, m.class_peak);
  EXPECT_EQ(s.ctx.history, m.log_history);
  EXPECT_EQ(s.state.to_dict(), m.state.to_dict());
  // The fifteen keys, in their order.
  KvRead kv = parse_kv(slurp(save_path()));
  // The keys are gathered by iteration, not looked up, so the comparison fails on a missing key,
  // an extra one or a changed order.
  std::vector<std::string> keys;
  for (auto it = kv.sections["partie"].begin(); it != kv.sections["partie"].end(); ++it)
    keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"etat", "camp", "mode", "niveau", "seigneur", "vague",
                                            "siege_seigneur", "siege_graine", "defi", "doctrine",
                                            "ciel", "pv", "pic", "journal", "historique"}));

  // Puzzles, network games and decided matches are never saved.
  files::remove(save_path());
  // The file was removed just before, so its absence after each call shows that nothing was
  // written, not that an old save was kept.
  for (Mode mode : {Mode::Puzzle, Mode::Lan}) {
    m.mode = mode;
    m._save_game(0);
    EXPECT_FALSE(files::exists(save_path())) << mode_key(mode);
  }
  // Back to a mode that is saved, so that the winner is the only reason left for _save_game to
  // write nothing.
  m.mode = Mode::Free;
  m.state.winner = 0;
  m._save_game(0);
  EXPECT_FALSE(files::exists(save_path()));
}

TEST_F(SavedGameTest, HomeMenuOffersASaveAndContinueResumesIt) {
  // The save is in place before the game is built, as the menu reads it when it shows the home
  // screen.
  put(save_text(7));
  Game g;
  Main& m = *g.main;
  g.host.step(2);
  EXPECT_TRUE(m.menu_buttons["Continuer"]->visible);
  EXPECT_EQ(m.menu_tag->text, "Reprendre : Partie rapide, tour 4.");
  EXPECT_EQ(m.menu_buttons["Continuer"]->tooltip_text, m.menu_tag->text);
  auto* gui = Gui::find(g.host.tree());
  ASSERT_NE(gui, nullptr);
  // With a save to resume, the keyboard starts on "Continuer", so a single confirmation goes on
  // with the match.
  EXPECT_EQ(gui->focus_owner(), m.menu_buttons["Continuer"]);
  // Set to something other than the saved level 2; otherwise the check below would pass even if
  // the level were not taken from the file.
  m.level = 0;
  m._continue_game();
  EXPECT_EQ(m.mode, Mode::Free);
  EXPECT_EQ(m.level, 2);  // the saved level replaces the chosen one
  EXPECT_EQ(m.free_foe, 3);
  // The buttons that "Jouer" and "Rejouer" go by show the saved level and lord.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(m.level_buttons[i]->button_pressed(), i == 2) << i;
  EXPECT_EQ(m.btn_free_foe->text, rec_str(Campaign::FOES[3], "name"));
  EXPECT_NE(m.btn_free_foe->icon, nullptr);
}

// "Continuer" hands the saved match to the new game as it was: its state (the side about to
// act does not start its turn again), the computer's class, the sky, the chart, the peaks and
// both logs. A state saved before side 1's hand bonus was kept gets its level's bonus.
TEST_F(SavedGameTest, ContinueResumesTheSavedMatchAsItWas) {
  // bonus is the value expected after resuming. The first row stores 2 and must get it back; the
  // second stores none, and -1 is what the saved level 2 gives.
  struct Case {
    const char* name;
    int side;
    bool bonus_saved;
    int bonus;  // side 1's hand bonus once resumed
  };
  const Case cases[] = {
      {"side 0 to act, its own hand bonus kept", 0, true, 2},
      {"side 1 to act, an older save takes the level's bonus", 1, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Record saved;
    // Adding the side to 7 keeps the parity right: 7 for side 0 and 8 for side 1, both in turn 4.
    put(save_text(7 + c.side, [&](Record& s) {
      s["camp"] = c.side;
      Record& castle = s["etat"]["castles"][1];
      if (c.bonus_saved)
        castle["hand_bonus"] = 2;
      else
        castle.erase("hand_bonus");
      s["doctrine"] = "noble";
      s["pic"] = Record{{"gueux", 5}};
      s["historique"] = Record::array({"T1 · Bleu bâtit", "T2 · Rouge frappe"});
      // Copied last, after every edit, so that the expected state below is built from exactly what
      // went into the file.
      saved = s;
    }));
    Game g;
    Main& m = *g.main;
    m._continue_game();
    // The match is handed over behind a fade, so nothing of it is checked until the fade has
    // ended. The frame limit turns a fade that never ends into a failed assertion instead of a
    // hang.
    ASSERT_TRUE(m.fading);
    for (int f = 0; f < 200 && m.fading; ++f) g.host.step(1);
    ASSERT_FALSE(m.fading);
    // The pending data must be used up by the resume, or it would still be there for a later new
    // game.
    EXPECT_FALSE(m._resume_data.has_value());
    GameState expected = *GameState::from_dict(saved["etat"]);
    // The bonus is the one field that may differ from the file. Everything else is compared whole,
    // so a turn started twice, with its effects on the state, would show up here.
    expected.castles[1].hand_bonus = c.bonus;
    EXPECT_EQ(m.state.to_dict(), expected.to_dict());
    EXPECT_EQ(m.enemy_doctrine, "noble");
    EXPECT_EQ(m.look->mood, "nuit");
    EXPECT_EQ(m.hp_history, (std::vector<std::vector<int>>{{30, 30, 7, 7}, {28, 30, 7, 8}}));
    EXPECT_EQ(m.class_peak, (Record{{"gueux", 5}}));
    ASSERT_EQ(m.log_lines.size(), 2u);
    EXPECT_EQ(m.log_lines[0], "[color=#f5d061]Tour 1[/color]");
    // One saved line plus the notice of resuming makes two. The full history gains one entry in
    // the same way, from two to three.
    EXPECT_NE(m.log_lines[1].find("Partie reprise."), std::string::npos);
    ASSERT_EQ(m.log_history.size(), 3u);
    EXPECT_EQ(m.log_history[1], "T2 · Rouge frappe");
    // The side about to act is the one whose turn goes on.
    for (int f = 0; f < 3000 && !m.player_turn && m.ai_jobs.empty(); ++f) g.host.step(1);
    // The wait ends as soon as the player's turn or a computer job begins, so a false value here
    // for side 1 means that the computer has taken up its turn or the frame limit was reached.
    EXPECT_EQ(m.player_turn, c.side == 0);
  }
}

TEST_F(SavedGameTest, ContinueRefusesWhatItCannotResume) {
  {
    // A mode this version does not know is offered, and refused.
    put(save_text(7, [](Record& s) { s["mode"] = "chasse"; }));
    Game g;
    Main& m = *g.main;
    // Visible although parse calls such a save not resumable: the menu goes by the damaged flag,
    // and an unknown mode does not set it. The refusal comes with a panel that tells the player
    // the save is gone.
    EXPECT_TRUE(m.menu_buttons["Continuer"]->visible);
    m._continue_game();
    EXPECT_FALSE(files::exists(save_path()));
    EXPECT_TRUE(m.panel_shown());
    EXPECT_EQ(m.panel_title->text, "PARTIE EFFACÉE");
    EXPECT_EQ(m.mode, Mode::Free);  // nothing of the refused file was taken
    m._go_back();
    EXPECT_TRUE(m.menu_root->visible);
    // The file was deleted by the refusal, so the home menu must not offer it again once the panel
    // is left.
    EXPECT_FALSE(m.menu_buttons["Continuer"]->visible);
  }
  // A damaged state record is no save, nor a match of a mode never saved: the menu does not
  // offer it, and "Continuer" (from the campaign map, say) deletes it.
  for (const std::string& text : {save_text(7, [](Record& s) { s["etat"] = "abîmé"; }),
                                  save_text(9, [](Record& s) { s["mode"] = "enigme"; }),
                                  save_text(9, [](Record& s) { s["mode"] = "lan"; })}) {
    // The trace starts at the mode, which leaves out the long state record that comes before it in
    // the file.
    SCOPED_TRACE(text.substr(text.find("mode=")));
    put(text);
    Game g;
    Main& m = *g.main;
    EXPECT_FALSE(m.menu_buttons["Continuer"]->visible);
    EXPECT_EQ(m.menu_tag->text, std::string(TAGLINE));
    m._continue_game();
    EXPECT_FALSE(files::exists(save_path()));
    // Unlike the unknown mode above, a damaged save goes without a word, and the home menu stays
    // on show.
    EXPECT_FALSE(m.panel_shown());
    EXPECT_EQ(m.menu_screen, "home");
  }
}

// The lab's reading of a saved game: its one JSON line.
Record lab_savegame(const std::string& path) {
  // Runs the lab as a separate process and reads its standard output. If it cannot be started the
  // text stays empty, and the checks on the parsed record are what fail.
  std::string out;
  if (FILE* p = popen((std::string(VORLANES_LAB) + " savegame '" + path + "'").c_str(), "r")) {
    // A line longer than the buffer arrives in several pieces that are joined again, so 512 is no
    // limit on the length of the JSON.
    char buf[512];
    while (fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
  }
  return parse_record(out);
}

// States that play never leaves between two actions, which a file can still hold: the menu,
// "Continuer" and the lab treat them as damaged. What loading merely brings into range stays a
// save that resumes.
TEST_F(SavedGameTest, StatesPlayNeverSavesAreDamaged) {
  // The explicit reference type matters: a deduced return type would be a copy, and the edits made
  // through it would never reach the section.
  auto castle = [](Record& s, int side) -> Record& { return s["etat"]["castles"][side]; };
  struct StateCase {
    const char* name;
    std::function<void(Record&)> edit;
    bool resumable;
  };
  const StateCase cases[] = {
      {"two thrones in a castle",
       [&](Record& s) {
         // The castle already has its throne in column 1, so this one in column 2 is the second;
         // its own values are ordinary, leaving the number of thrones as the fault.
         castle(s, 0)["cols"][2].push_back(Record{
             {"id", 50}, {"kind", "trone"}, {"hp", 30}, {"max", 30}, {"people", 1}, {"cap", 1}});
       },
       false},
      {"no throne while the match goes on", [&](Record& s) { castle(s, 1)["cols"][1].erase(0); },
       false},
      {"a room above its maximum hp", [&](Record& s) { castle(s, 0)["cols"][0][1]["hp"] = 99; },
       false},
      {"a side with no card at all",
       [&](Record& s) {
         // All three piles are emptied, since cards left in any one of them would still be cards
         // of that side; a side whose cards are in its discard is accepted in the last row.
         for (const char* pile : {"hand", "deck", "discard"}) castle(s, 1)[pile] = Record::array();
       },
       false},
      {"a hand of 240 cards",
       [&](Record& s) {
         Record hand = Record::array();
         for (int i = 0; i < MAX_CARDS; ++i) hand.push_back("sape");
         castle(s, 0)["hand"] = hand;
       },
       false},
      {"gold past the cap, a room without hp and two rooms of one id",
       [&](Record& s) {
         // These are values that loading can bring into range by itself, so the save resumes;
         // compare the room above its maximum hp, which is refused.
         castle(s, 0)["gold"] = 999;
         castle(s, 1)["cols"][0][0]["hp"] = -5;
         castle(s, 1)["cols"][0][1]["id"] = 1;
       },
       true},
      {"the throne outside its column",
       [&](Record& s) {
         Record& cols = castle(s, 0)["cols"];
         // The throne is copied to column 3 before it is erased from column 1. The castle
         // therefore still has exactly one throne, and only its column is wrong.
         cols[3].push_back(cols[1][0]);
         cols[1].erase(0);
       },
       false},
      {"the side to move against the turn's parity",
       [&](Record& s) {
         // Both the state's side and the saved side are moved, so they agree with each other and
         // the only contradiction is with count 7, which belongs to side 0.
         s["etat"]["turn_side"] = 1;
         s["camp"] = 1;
       },
       false},
      {"turn_count 0, before any turn", [&](Record& s) { s["etat"]["turn_count"] = 0; }, false},
      {"turn_count near a million", [&](Record& s) { s["etat"]["turn_count"] = 999'999; }, false},
      {"a stun of a million turns",
       [&](Record& s) { castle(s, 1)["cols"][3][1]["stun"] = 1'000'000; }, false},
      {"a shield wall of 1000", [&](Record& s) { castle(s, 0)["wall"] = 1000; }, false},
      {"a shield wall for a million turns",
       [&](Record& s) {
         castle(s, 0)["wall"] = 2;
         castle(s, 0)["wall_left"] = 1'000'000;
       },
       false},
      {"a war cry of 1000", [&](Record& s) { castle(s, 1)["cry"] = 1000; }, false},
      {"a power a million turns off",
       [&](Record& s) {
         // A real lord's power is used, so that the countdown is the only impossible value; the
         // accepted row below uses the same power at its full period.
         castle(s, 1)["power"] = rec_obj(Campaign::FOES[0], "power");
         castle(s, 1)["power_left"] = 1'000'000;
       },
       false},
      {"a granary of capacity 2", [&](Record& s) { castle(s, 0)["cols"][0][1]["cap"] = 2; }, false},
      // What play reaches at most: a sabotage just played, the shield wall and the war cry of
      // the cards, a power at its full period; and what loading brings back into that range.
      {"a fresh sabotage, a shield wall, a war cry and a power at its period",
       [&](Record& s) {
         // The stun is set from the save's own turn count, 7 + 5 = 12, and is accepted, while
         // 1,000,000 above is not.
         castle(s, 1)["cols"][3][1]["stun"] = 7 + 5;
         castle(s, 0)["wall"] = 2;
         castle(s, 0)["wall_left"] = 3;
         castle(s, 0)["cry"] = 2;
         const Record power = rec_obj(Campaign::FOES[0], "power");
         castle(s, 1)["power"] = power;
         // Equal to the period, not one less: the upper end of the range has to be allowed, as a
         // power that has just been reset stands there.
         castle(s, 1)["power_left"] = power["every"];
       },
       true},
      {"a capacity above the kind's and a wall long gone",
       [&](Record& s) {
         // Loading deals with a capacity that is too large, whereas the granary's 2 above, which
         // is too small, is refused. The negative wall and stun values are likewise harmless
         // leftovers.
         castle(s, 0)["cols"][0][1]["cap"] = 99;
         castle(s, 1)["wall"] = -4;
         castle(s, 1)["wall_left"] = -1'000'000;
         castle(s, 1)["cols"][3][1]["stun"] = -50;
       },
       true},
      {"a full hand and a side whose cards all wait in its discard",
       [&](Record& s) {
         Record& c = castle(s, 1);
         Record hand = Record::array();
         // The hand is filled from side 1's deck before that deck is emptied, so the order of
         // these steps matters. It holds exactly HAND_MAX cards, the largest hand that must still
         // load.
         for (int i = 0; i < GameState::HAND_MAX; ++i) hand.push_back(c["deck"][i]);
         castle(s, 0)["hand"] = hand;
         c["discard"] = c["deck"];
         c["deck"] = Record::array();
       },
       true},
  };
  std::filesystem::create_directories(dir + "/data/vorlanes");
  // One game serves every row. The save is replaced under it, so the menu has to be shown again
  // before its button says anything about the new file.
  Game g;
  Main& m = *g.main;
  for (const StateCase& c : cases) {
    SCOPED_TRACE(c.name);
    put(save_text(7, c.edit));
    const SavedGame read = savegame::read(save_path());
    EXPECT_EQ(read.resumable, c.resumable);
    EXPECT_EQ(read.damaged, !c.resumable);
    // The lab reads the same file in its own process, and must reach the verdict that the game's
    // reader reached above.
    const Record line = lab_savegame(save_path());
    EXPECT_EQ(line["resumable"], c.resumable) << line.dump();
    EXPECT_EQ(line["action"], c.resumable ? "resume" : "delete");
    // Count 7 is shown as turn 4; a damaged save has a null turn, not a 0 that could be taken for
    // a number.
    EXPECT_EQ(line["turn"], c.resumable ? Record(4) : Record()) << line.dump();
    m._menu_show("home");
    EXPECT_EQ(m.menu_buttons["Continuer"]->visible, c.resumable);
    // Only the refused saves are continued. A good one would start its match in the game that the
    // remaining rows still need at its home menu.
    if (!c.resumable) {
      m._continue_game();
      EXPECT_FALSE(files::exists(save_path()));
      EXPECT_FALSE(m._resume_data.has_value());
      EXPECT_EQ(m.menu_screen, "home");
    }
  }
}

// Saves of each saved mode some turns in, as the game wrote them (the saved game's fuzz
// seeds): every one resumes, and the same file with its state made impossible does not.
TEST(SavedGameRead, TheGamesOwnSaveOfEachModeResumes) {
  const std::filesystem::path corpus =
      std::filesystem::path(VORLANES_SOURCE_DIR) / ".." / "fuzz" / "savegame_corpus";
  // Each edit breaks one rule of a state that is otherwise as the game wrote it: the turn's
  // parity, the throne's column, the length of a stun and the countdown of a power. They use no
  // value specific to one file, so they apply to every seed.
  const std::function<void(Record&)> impossible[] = {
      [](Record& etat) { etat["turn_side"] = 1 - rec_int(etat, "turn_side"); },
      [](Record& etat) {
        Record& cols = etat["castles"][1]["cols"];
        cols[3].push_back(cols[1][0]);
        cols[1].erase(0);
      },
      [](Record& etat) { etat["castles"][0]["cols"][0][0]["stun"] = 1'000'000; },
      [](Record& etat) { etat["castles"][1]["power_left"] = 1'000'000; },
  };
  std::set<Mode> modes;
  for (const auto& e : std::filesystem::directory_iterator(corpus)) {
    SCOPED_TRACE(e.path().filename().string());
    std::ifstream f(e.path(), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    const SavedGame g = savegame::parse(text);
    // Asserted because the mode is dereferenced below, and a save that was refused may have none.
    ASSERT_TRUE(g.resumable);
    EXPECT_EQ(savegame::lab_line(g)["action"], "resume");
    EXPECT_GT(g.state.turn_count, 0);
    modes.insert(*g.ctx.mode);
    for (size_t i = 0; i < std::size(impossible); ++i) {
      // Parsed afresh for each edit; otherwise the faults would pile up, and the first would hide
      // whether the later ones are detected.
      KvRead kv = parse_kv(text);
      impossible[i](kv.sections["partie"]["etat"]);
      EXPECT_TRUE(savegame::parse(dump_kv(kv.sections)).damaged) << "impossible state " << i;
    }
  }
  std::set<Mode> saved;
  for (Mode m : MODES)
    if (traits_of(m).saved) saved.insert(m);
  // The sets must match both ways: a saved mode without a seed file fails, and so does a seed of a
  // mode that is not marked as saved. A new saved mode therefore needs a file in the corpus.
  EXPECT_EQ(modes, saved);
}

TEST_F(SavedGameTest, ACampaignSaveWithoutItsDuelIsDropped) {
  put(save_text(7, [](Record& s) { s["mode"] = "conquete"; }));
  Game g;
  Main& m = *g.main;
  // The precondition of the test: the save says campaign, but the campaign of this new home has no
  // duel under way, so there is nothing to which the match's result could go back.
  ASSERT_TRUE(m.campaign.pending.empty());
  m._continue_game();
  // The state itself is sound, so it is the missing duel that gets the file deleted, with no
  // resume left pending.
  EXPECT_FALSE(files::exists(save_path()));
  EXPECT_FALSE(m._resume_data.has_value());
}

}  // namespace
}  // namespace vorlanes
