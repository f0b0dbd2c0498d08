// The end of a match: each medal's condition, the end panel of every mode and the records it
// writes to the settings file, the chart's data and the medals panel.
#include <filesystem>

#include "app/match/feats.h"
#include "app/match/savegame.h"
#include "campaign/campaign.h"
#include "campaign/campaign_data.h"
#include "game.h"
#include "platform/date.h"
#include "platform/files.h"
#include "platform/ui/button.h"
#include "platform/ui/containers.h"
#include "platform/ui/label.h"
#include "platform/ui/texture_rect.h"
#include "temp_home.h"

namespace vorlanes {
namespace {

using test::Game;

// One row of the table below. Each row starts from the facts of a plain match, and meet changes
// only what its own medal looks at.
struct FeatCase {
  const char* id;
  std::function<void(FeatFacts&)> meet;  // the least that earns it
  // True when a lost match with the same facts must not earn the medal; false when the deed counts
  // whoever wins.
  bool needs_win;
};

bool has(const std::vector<std::string>& v, const std::string& id) {
  return std::find(v.begin(), v.end(), id) != v.end();
}

// Runs every row twice, won and lost, each time on fresh facts so that no row inherits another's.
// The table has eighteen medals; the nineteenth, "conquerant", is checked at the end because it
// needs two facts at once and "dragon" would come with it.
TEST(Feats, EachConditionEarnsItsMedalAndNoOther) {
  const FeatCase cases[] = {
      {"victoire", [](FeatFacts&) {}, true},
      {"intact", [](FeatFacts& f) { f.throne_intact = true; }, true},
      {"eclair", [](FeatFacts& f) { f.shown_turn = 10; }, true},
      {"batisseur", [](FeatFacts& f) { f.built = 12; }, false},
      {"demolisseur", [](FeatFacts& f) { f.destroyed = 10; }, false},
      {"econome", [](FeatFacts& f) { f.passes = 0; }, true},
      {"maitre", [](FeatFacts& f) { f.ai_level = 2; }, true},
      {"dragon", [](FeatFacts& f) { f.beat_last_lord = true; }, true},
      {"foule", [](FeatFacts& f) { f.peak_gueux = 20; }, false},
      {"cour", [](FeatFacts& f) { f.peak_noble = 4; }, false},
      {"ordres",
       [](FeatFacts& f) {
         // The exact least: the same list with 1 as its last number is refused further down.
         f.people = {10, 5, 3, 2};
       },
       true},
      {"enigmes", [](FeatFacts& f) { f.all_puzzles = true; }, false},
      {"fuite", [](FeatFacts& f) { f.foe_fled = true; }, true},
      {"allies", [](FeatFacts& f) { f.alliance_peak = 3; }, false},
      {"retour", [](FeatFacts& f) { f.behind_peak = 3; }, true},
      {"vengeance", [](FeatFacts& f) { f.revenge_best = 10; }, false},
      {"cimes", [](FeatFacts& f) { f.end_reason = "cells"; }, true},
      {"charivari", [](FeatFacts& f) { f.end_reason = "charivari"; }, true},
  };
  // A plain match: long, with passes, against a normal computer, nothing remarkable.
  auto plain = [] {
    // Each value sits just outside a medal: turn 10 would earn "eclair", no passes "econome",
    // level 2 "maitre", and the other two end reasons "cimes" and "charivari". Moving one of them
    // makes rows fail on a medal they did not ask for.
    FeatFacts f;
    f.shown_turn = 11;
    f.passes = 1;
    f.ai_level = 1;
    f.end_reason = "throne";
    return f;
  };
  // Also shows that the facts start as not won, since a win alone brings "victoire".
  EXPECT_TRUE(feats_met(plain()).empty());
  for (const FeatCase& c : cases) {
    SCOPED_TRACE(c.id);
    for (bool won : {true, false}) {
      FeatFacts f = plain();
      f.won = won;
      c.meet(f);
      std::vector<std::string> got = feats_met(f);
      // For example "foule" with won false expects true, as it needs no win, while "dragon" with
      // won false expects false.
      EXPECT_EQ(has(got, c.id), won || !c.needs_win);
      // Nothing but the medal (and the win's own) comes with it.
      for (const std::string& id : got) EXPECT_TRUE(id == c.id || id == "victoire") << id;
    }
  }
  // The edges: turn 11 is no lightning war; one person short is no order; a lost match built
  // with 12 rooms still builds.
  FeatFacts f = plain();
  // From here the same f is changed step by step, so each check also carries the facts set before
  // it.
  f.won = true;
  f.shown_turn = 11;
  f.people = {10, 5, 3, 1};
  EXPECT_FALSE(has(feats_met(f), "eclair"));
  EXPECT_FALSE(has(feats_met(f), "ordres"));
  // The conquest medal needs the dragon beaten in the campaign.
  f.beat_last_lord = true;
  // A win with beat_last_lord set is not enough; conquest is the one fact that changes before the
  // next check.
  EXPECT_FALSE(has(feats_met(f), "conquerant"));
  f.conquest = true;
  EXPECT_TRUE(has(feats_met(f), "conquerant"));
}

// No turn is played here: finish builds a match, decides it by hand and calls the end panel, then
// the tests look at the panel's widgets and at the files under dir. Several calls on one Main add
// up, as matches in one session do.
class EndPanelTest : public test::TempHome {
 protected:
  std::string save_path() const { return dir + "/data/vorlanes/partie.cfg"; }
  // A decided match of that mode, saved before its end as the turn loop does.
  void finish(Main& m, Mode mode, int winner, int turn_count = 21) {
    m.mode = mode;
    m.state = GameState();
    m.state.setup(5);
    // Counts each side's move, while the panel shows (turn_count + 1) / 2: 21 shows as turn 11, 23
    // as 12 and 27 as 14. The default of 21 therefore stays clear of the "eclair" medal.
    m.state.turn_count = turn_count;
    m._note_hp();
    // The save must exist before the end panel runs, or the checks that it is gone afterwards
    // would prove nothing. It is written while the match has no winner yet.
    if (mode != Mode::Puzzle && mode != Mode::Lan) m._save_game(0);
    m.state.winner = winner;
    m._note_hp();
    m._end_panel();
  }
  // Reads the file into new Settings instead of looking at Main's fields, so a result changed only
  // in memory fails the test.
  Settings stored() {
    Settings s;
    SettingsStore(dir + "/data/vorlanes/vorlanes.cfg").load(s, 1);
    return s;
  }
};

TEST_F(EndPanelTest, AQuickDuelWonAndLost) {
  Game g;
  Main& m = *g.main;
  // The level picks the row of the record: level 2 is "Difficile", kept in record[2] with wins at
  // index 0 and losses at index 1. It also brings the "maitre" medal.
  m.level = 2;
  finish(m, Mode::Free, 0);
  EXPECT_FALSE(files::exists(save_path()));
  EXPECT_EQ(m.panel_title->text, "VICTOIRE !");
  EXPECT_EQ(m.panel_button->text, "Rejouer");
  EXPECT_EQ(m.panel_button2->text, "Menu");
  EXPECT_TRUE(m.level_row->visible);
  EXPECT_NE(m.panel_body->text.find(
                "La salle du trône ennemie s'est effondrée. Les deux montagnes sont à toi."),
            std::string::npos);
  EXPECT_NE(m.panel_body->text.find("\n\nEn 11 tours.\n"), std::string::npos);
  EXPECT_NE(m.panel_body->text.find("Difficile 1-0"), std::string::npos);
  Settings s = stored();
  EXPECT_EQ(s.games_done, 1);
  EXPECT_EQ(s.record[2][0], 1);
  EXPECT_TRUE(has(s.feats, "victoire"));
  EXPECT_TRUE(has(s.feats, "maitre"));
  // The medals come at the end of the frame, with the chart.
  g.host.step(1);
  EXPECT_TRUE(m.medal_row->visible);
  EXPECT_TRUE(m.panel_map->visible);
  // A medal is announced and stored once.
  finish(m, Mode::Free, 1);
  EXPECT_EQ(m.panel_title->text, "DÉFAITE");
  EXPECT_NE(
      m.panel_body->text.find("Ton trône est tombé. L'ennemi plante sa bannière sur ta montagne."),
      std::string::npos);
  s = stored();
  EXPECT_EQ(s.games_done, 2);
  EXPECT_EQ(s.record[2][1], 1);
  EXPECT_EQ(std::count(s.feats.begin(), s.feats.end(), "victoire"), 1);
  g.host.step(1);
  // The lost match earns nothing new, so the row shown after the first one must be hidden again.
  EXPECT_FALSE(m.medal_row->visible);
  m._go_back();  // "Menu"
  EXPECT_TRUE(m.menu_root->visible);
}

TEST_F(EndPanelTest, SiegeWavesAndTheirBest) {
  Game g;
  Main& m = *g.main;
  m.siege_seed = 31;
  m.siege_wave = 3;
  m.siege_foe = Lord::of(Campaign::siege_foe(31, 3));
  finish(m, Mode::Siege, 0);
  EXPECT_EQ(m.panel_title->text, "VAGUE 3 TENUE !");
  Foe next = Campaign::siege_foe(31, 4);
  // The expected gold is 13 plus the next foe's own, held between 0 and 60: a foe with 4 gives 17,
  // one with 60 gives 60 and not 73, one with -20 gives 0.
  int gold = std::clamp<int>(13 + static_cast<int>(rec_int(next, "gold")), 0, 60);
  EXPECT_NE(m.panel_body->text.find("Vague suivante : " + rec_str(next, "name")),
            std::string::npos);
  EXPECT_NE(m.panel_body->text.find(std::to_string(gold) + " or au départ)."), std::string::npos);
  EXPECT_EQ(stored().siege_best, 3);
  // Losing wave 1 means 0 waves held, and the record of 3 from the match before must survive it.
  m.siege_wave = 1;
  finish(m, Mode::Siege, 1);
  EXPECT_EQ(m.panel_title->text, "LE SIÈGE TOMBE");
  EXPECT_NE(m.panel_body->text.find("Tu as tenu 0 vague. Record : 3."), std::string::npos);
  EXPECT_EQ(stored().siege_best, 3);
}

TEST_F(EndPanelTest, TheDailyBestKeepsTheFewestTurns) {
  Game g;
  Main& m = *g.main;
  const std::string today = local_date();
  m.daily_run = Record{{"date", today}, {"seed", 9}, {"foe", 0}};
  // Zero turns stands for no win yet today. It must not be taken as a best of 0, or the 14 below
  // would never replace it.
  m.daily_best = Record{{"date", today}, {"tours", 0}, {"essais", 1}};
  finish(m, Mode::Daily, 0, 27);  // turn 14
  EXPECT_EQ(m.panel_title->text, "DÉFI RÉUSSI !");
  EXPECT_EQ(rec_int(stored().daily_best, "tours"), 14);
  finish(m, Mode::Daily, 0, 23);  // turn 12
  EXPECT_EQ(rec_int(stored().daily_best, "tours"), 12);
  finish(m, Mode::Daily, 0, 27);
  EXPECT_EQ(rec_int(stored().daily_best, "tours"), 12);
  EXPECT_NE(m.panel_body->text.find("Meilleur résultat du jour : 12 tours."), std::string::npos);
  // This match ends on turn 5, fewer than the best of 12, but a defeat must not count as a result.
  finish(m, Mode::Daily, 1, 9);
  EXPECT_EQ(m.panel_title->text, "DÉFI PERDU");
  EXPECT_EQ(rec_int(stored().daily_best, "tours"), 12);
}

TEST_F(EndPanelTest, PuzzlesFixedAndGenerated) {
  Game g;
  Main& m = *g.main;
  m._puzzle_panel(0);
  finish(m, Mode::Puzzle, 0);
  EXPECT_EQ(m.panel_title->text, "ÉNIGME RÉSOLUE !");
  EXPECT_EQ(m.panel_button->text, "Suivante");
  EXPECT_EQ(stored().puzzles_solved, std::vector<std::string>{Puzzles::LIST()[0].id});
  m._press_panel_button(0);
  EXPECT_EQ(m.puzzle_i, 1);
  finish(m, Mode::Puzzle, 1);
  EXPECT_EQ(m.panel_title->text, "ÉNIGME MANQUÉE");
  EXPECT_EQ(m.panel_button2->text, "Énigmes");
  // The last one solved earns the strategist's medal.
  for (const PuzzleSpec& p : Puzzles::LIST())
    if (p.id != Puzzles::LIST().back().id && !has(m.puzzles_solved, p.id))
      m.puzzles_solved.push_back(p.id);
  // Puzzle 1 was lost above, so the loop marks it solved with the others; only the last is then
  // missing, and solving it completes the list. With no puzzle after it, the button leads back to
  // the list.
  m._puzzle_panel(Puzzles::count() - 1);
  finish(m, Mode::Puzzle, 0);
  EXPECT_EQ(m.panel_button->text, "Énigmes");
  EXPECT_TRUE(has(stored().feats, "enigmes"));
  g.host.step(1);
  EXPECT_TRUE(m.medal_row->visible);
  // A generated puzzle: counted when won, its solution named when lost.
  m._random_puzzle_panel();
  finish(m, Mode::Puzzle, 0);
  EXPECT_EQ(stored().random_solved, 1);
  EXPECT_NE(m.panel_body->text.find("1 énigme au hasard résolue."), std::string::npos);
  finish(m, Mode::Puzzle, 1);
  EXPECT_NE(m.panel_body->text.find("La solution : « "), std::string::npos);
  EXPECT_EQ(m.panel_body->text.find("« ? »"), std::string::npos);
  EXPECT_EQ(stored().games_done, 0);  // puzzles keep no win-loss record
}

TEST_F(EndPanelTest, TwoPlayersAndNetworkKeepNoRecord) {
  Game g;
  Main& m = *g.main;
  finish(m, Mode::Duo, 1);
  EXPECT_EQ(m.panel_title->text, "ROUGE L'EMPORTE !");
  EXPECT_EQ(m.panel_button->text, "Revanche");
  EXPECT_FALSE(files::exists(save_path()));
  // The local player holds side 1 here, so the same winner that reads as "ROUGE" on a shared
  // screen is a plain victory.
  m.net_side = 1;
  finish(m, Mode::Lan, 1);
  EXPECT_EQ(m.panel_title->text, "VICTOIRE !");
  EXPECT_EQ(stored().games_done, 0);
  EXPECT_TRUE(stored().feats.empty());
}

TEST_F(EndPanelTest, ACampaignDuelWonAndLost) {
  Game g;
  Main& m = *g.main;
  std::string quest = m.campaign.next_main();
  ASSERT_FALSE(quest.empty());
  std::string battle = rec_str(m.campaign.quest_view(quest), "battle");
  ASSERT_FALSE(battle.empty());
  // Lost: the duel is kept for "Réessayer".
  ASSERT_FALSE(m.campaign.start(quest).empty());
  m.camp_foe = Lord::of(CampaignState::encounter_foe(battle));
  finish(m, Mode::Campaign, 1);
  EXPECT_EQ(m.panel_title->text, "DÉFAITE");
  EXPECT_EQ(m.panel_button->text, "Réessayer");
  EXPECT_EQ(m.panel_button2->text, "Carte");
  EXPECT_FALSE(m.camp_retry.empty());
  // Won: the lord counts as beaten.
  m.campaign.start(quest);
  // The defeat has not used up the quest: it starts again and leaves a duel pending, which the won
  // match below must settle.
  ASSERT_FALSE(m.campaign.pending.empty());
  finish(m, Mode::Campaign, 0);
  EXPECT_EQ(m.panel_title->text, "VICTOIRE !");
  // An encounter without a "foe" number reads as -1 and leaves lords_beaten at 0; lord 0 stores 1,
  // lord 3 stores 4.
  int64_t lord = rec_int(*rec_find(CampaignData::ENCOUNTERS, battle), "foe", -1);
  EXPECT_EQ(stored().lords_beaten, lord >= 0 ? lord + 1 : 0);
  EXPECT_TRUE(m.campaign.pending.empty());
}

TEST_F(EndPanelTest, TheChartFollowsTheWayTheMatchWasWon) {
  Game g;
  Main& m = *g.main;
  m.state = GameState();
  m.state.setup(5);
  m.hp_history = {{30, 30}, {20, 30}};  // rows of an older save: thrones only
  EXPECT_FALSE(m._chart_cells());
  auto [rows, top] = m._chart_data();
  EXPECT_EQ(top, 30);
  EXPECT_EQ(rows.size(), 2u);
  EXPECT_NE(m._stats_text(3).find("La courbe : les PV de chaque trône."), std::string::npos);
  // A note: both thrones' hp and both castles' cells; the peaks only rise.
  m.hp_history.clear();
  // Set well above what a new castle holds, so a note that overwrote the peak instead of keeping
  // the higher value would show.
  m.class_peak = Record{{"gueux", 50}};
  m._note_hp();
  ASSERT_EQ(m.hp_history.size(), 1u);
  const Room* t0 = m.state.throne(0);
  const Room* t1 = m.state.throne(1);
  EXPECT_EQ(m.hp_history[0],
            (std::vector<int>{t0->hp, t1->hp, m.state.cells(0), m.state.cells(1)}));
  EXPECT_EQ(rec_int(m.class_peak, "gueux"), 50);
  // The fallback of -1 can equal no count, so a class that was never noted fails even when its
  // count is 0.
  EXPECT_EQ(rec_int(m.class_peak, "bourgeois", -1), m.state.class_count(0, Cls::bourgeois));
}

TEST_F(EndPanelTest, TheMedalsPanelListsAllNineteen) {
  Game g;
  Main& m = *g.main;
  m.feats = {"victoire", "foule"};
  m.games_done = 4;
  // Three wins and one loss at level 1. The other levels have no matches, and the expected text
  // leaves them out.
  m.record[1] = {3, 1};
  m.siege_best = 1;
  m._feats_panel();
  EXPECT_EQ(m.panel_title->text, "HAUTS FAITS 2/19");
  // rfind from position 0 returns 0 only when the body begins with this text.
  EXPECT_EQ(m.panel_body->text.rfind(
                "Parties jouées : 4. Ton bilan (victoires-défaites) : Normal 3-1.", 0),
            0u);
  EXPECT_NE(m.panel_body->text.find("Siège sans fin : record de 1 vague."), std::string::npos);
  // Medals not yet earned have their place in the grid too: only two are held here.
  EXPECT_EQ(m.feats_grid->child_count(), 19);
  EXPECT_EQ(m.panel_button->text, "Retour");
}

}  // namespace
}  // namespace vorlanes
