// Every screen of the modal panel: the kind it says it is, its title lettered in ash exactly
// when it ends a lost match, and the button the back request presses, which is the one whose
// label names the way out (the first of the second, first, third and fourth buttons that reads
// one of the back words), or none.
#include <unistd.h>

#include <functional>
#include <string>

#include "art/art.h"
#include "campaign/campaign.h"
#include "campaign_steps.h"
#include "game.h"
#include "opponent/puzzles.h"
#include "platform/files.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/texture_rect.h"
#include "temp_home.h"
#include "views/match_look.h"

namespace vorlanes {
namespace {

using test::Game;
using test::past_col;
using test::won;

class PanelTest : public test::TempHome {};

// Buttons in the panel's numeric order. Both labelled_way_out and the press recorder of the test
// index into this list, so a change of order here would shift the numbers they compare and the 1,
// 0, 2, 3 precedence below.
std::vector<Button*> panel_buttons(Main& m) {
  return {m.panel_button, m.panel_button2, m.panel_button3, m.panel_button4};
}

// The whole label has to equal one of BACK_WORDS; a label that merely contains such a word, or
// differs from it in case, is not a way out.
bool back_word(const std::string& text) {
  for (std::string_view w : BACK_WORDS)
    if (text == w) return true;
  return false;
}

// The index into panel_buttons of the screen's way out as its labels name it; -1 for none.
int labelled_way_out(Main& m) {
  // The second button comes first, so when buttons one and two both read a back word the answer is
  // 1, not 0. The fourth counts only if none of the other three qualifies.
  for (int i : {1, 0, 2, 3}) {
    Button* b = panel_buttons(m)[static_cast<size_t>(i)];
    // The text alone is not enough: a button hidden itself or by a parent, or one that is
    // disabled, is passed over even if its label is still a back word.
    if (b->visible_in_tree() && !b->disabled && back_word(b->text)) return i;
  }
  return -1;
}

// Giving rfind the position 0 lets it match only at the very start, so this is a prefix test that
// does not scan the rest of the string.
bool begins(const std::string& s, std::string_view p) { return s.rfind(p, 0) == 0; }

// Joins this machine itself on a port of this process, where nobody listens.
void join(Main& m) {
  // The process id spreads test processes over ports 30000 to 54999, which fit in uint16_t. With
  // pid 1000 the sum is 23101, below the modulus, and the port is 53101.
  m.net.net_port = uint16_t(30000 + (getpid() * 23 + 101) % 25000);
  m._lan_join("127.0.0.1");
}

// A match of that mode decided for `winner` at turn 11, as the turn loop leaves it.
void decided(Main& m, Mode mode, int winner) {
  // The mode and the winner must both be in place before _end_panel is called, since the same
  // winner leads to different screens: side 1 winning gives Lost in Mode::Free but Decided in
  // Mode::Duo. Anything else the end screen needs, such as the siege wave or the campaign foe, is
  // set by the caller beforehand.
  m.mode = mode;
  m.state = GameState();
  m.state.setup(5);
  // Two turn counts make one turn, odd for side 0 and even for side 1, so 21 is side 0's half of
  // turn (21 + 1) / 2 = 11.
  m.state.turn_count = 21;
  m._note_hp();
  m.state.winner = winner;
  m._note_hp();
  m._end_panel();
}

// One row of the table: the name goes into the failure trace, open drives a new game to the
// screen, and kind is what panel_is must then confirm.
struct Screen {
  const char* name;
  PanelKind kind;
  std::function<void(Main&)> open;
};

TEST_F(PanelTest, EachScreenSaysWhatItIsAndIsLeftByTheButtonItNamesAsItsWayOut) {
  const auto campaign = test::on_campaign;
  // A negative index asks for a puzzle at random. The puzzle's panel is opened before the match is
  // decided because decided() only sets the mode and the state; it has no argument to say which
  // puzzle was played.
  auto puzzle = [](int i, bool solved) {
    return [i, solved](Main& m) {
      if (i >= 0)
        m._puzzle_panel(i);
      else
        m._random_puzzle_panel();
      decided(m, Mode::Puzzle, solved ? 0 : 1);
    };
  };
  // Builds a campaign duel that has really been started, so the end screen finds a pending quest
  // and its foe. With last set, the duel is the one of q_dragon.
  auto campaign_duel = [](bool won_it, bool last) {
    return [won_it, last](Main& m) {
      m.campaign = CampaignState::create(7);
      // Wins the main quests one after the other until q_dragon is next. A quest that has choices
      // needs one to be completed, and "peage" is the one given; the others get an empty choice.
      if (last)
        for (std::string q = m.campaign.next_main(); m.campaign.next_main() != "q_dragon";
             q = m.campaign.next_main())
          won(m.campaign, q, rec_find(m.campaign.quest_view(q), "choices") ? "peage" : "");
      // Read after the loop, so it is the first main quest of a new campaign, or q_dragon when the
      // loop ran.
      const std::string q = m.campaign.next_main();
      const std::string b = m.campaign.start(q);
      m.camp_foe = Lord::of(CampaignState::encounter_foe(b));
      decided(m, Mode::Campaign, won_it ? 0 : 1);
    };
  };
  auto lan_end = [](int winner) {
    return [winner](Main& m) {
      // The local player is side 0, which is what makes winner 0 a Won screen and winner 1 a Lost
      // one.
      m.net_side = 0;
      decided(m, Mode::Lan, winner);
    };
  };
  const Screen screens[] = {
      {"the rules", PanelKind::Rules, [](Main& m) { m._rules_panel(); }},
      {"the pause", PanelKind::Pause,
       [](Main& m) {
         m.new_game();
         m._pause();
       }},
      {"the catalogue", PanelKind::Catalogue, [](Main& m) { m._grimoire_from_menu(); }},
      {"the catalogue from the pause", PanelKind::Catalogue,
       [](Main& m) {
         m.new_game();
         m._pause();
         m._press_panel_button(2);  // "Cartes"
       }},
      {"the medals", PanelKind::Feats, [](Main& m) { m._feats_panel(); }},
      {"the quick duel", PanelKind::QuickDuel, [](Main& m) { m._quick_panel(); }},
      {"a saved game that cannot be resumed", PanelKind::SaveErased,
       [](Main& m) {
         SaveContext c;
         c.mode = std::nullopt;  // a mode this version does not know
         GameState g;
         g.setup(3);
         // A saved turn_count of 0 counts as a damaged state, which is deleted without any panel.
         // At 1 the state is sound and only the unknown mode is refused, which is what brings up
         // SaveErased.
         g.turn_count = 1;
         ASSERT_TRUE(savegame::write(m.game_save, g.to_dict(), c));
         m._continue_game();
       }},
      {"the first puzzle", PanelKind::Puzzle, [](Main& m) { m._puzzle_panel(0); }},
      {"a puzzle between two", PanelKind::Puzzle, [](Main& m) { m._puzzle_panel(1); }},
      {"a puzzle at random", PanelKind::Puzzle, [](Main& m) { m._random_puzzle_panel(); }},
      {"the network game", PanelKind::Lan, [](Main& m) { m._lan_panel(); }},
      {"a failed connection", PanelKind::NetError, [](Main& m) { m.net.on_failed(); }},
      {"an address that cannot be joined", PanelKind::NetError,
       [](Main& m) { m._lan_join("300.1.2.3"); }},
      {"the host waiting", PanelKind::NetWaiting,
       [](Main& m) {
         m.net.net_port = 0;  // any free port
         m._lan_host();
       }},
      {"joining", PanelKind::NetJoining, join},
      {"the peer lost before the first match", PanelKind::NetLost,
       [](Main& m) {
         // The connection is begun first and the mode is left alone, so the loss comes before any
         // match; the next row sets Mode::Lan to reach the same kind of panel from within one.
         join(m);
         m.net.on_lost();
       }},
      {"the peer lost in a match", PanelKind::NetLost,
       [](Main& m) {
         m.mode = Mode::Lan;
         m._net_lost_panel();
       }},
      {"out of step", PanelKind::NetDesync, [](Main& m) { m.net.out_of_step(); }},
      {"a rematch asked", PanelKind::NetRematch,
       [](Main& m) {
         join(m);
         m._lan_rematch();
       }},
      {"the campaign map", PanelKind::CampaignMap,
       campaign(nullptr, [](Main& m) { m._campaign_map(); })},
      {"a place with a duel", PanelKind::Place,
       campaign(nullptr, [](Main& m) { m._campaign_place("combes"); })},
      {"a locked place", PanelKind::Place,
       campaign(nullptr, [](Main& m) { m._campaign_place("col"); })},
      {"a done place", PanelKind::Place,
       campaign([](CampaignState& c) { won(c, "q_greniers"); },
                [](Main& m) { m._campaign_place("combes"); })},
      {"a place with a choice", PanelKind::Place,
       campaign(past_col, [](Main& m) { m._campaign_place("pont"); })},
      {"a refused start", PanelKind::NotYet,
       campaign(nullptr, [](Main& m) { m._campaign_fight("q_col", ""); })},
      {"a quest completed at once, a reward waiting", PanelKind::QuestDone,
       campaign(past_col, [](Main& m) { m._campaign_fight("q_pont", "peage"); })},
      {"the reward", PanelKind::Reward,
       campaign(
           [](CampaignState& c) {
             // Starting and winning the quest leaves its reward to be picked, which _campaign_pick
             // then has something to show for.
             c.start("q_greniers");
             c.win();
           },
           [](Main& m) { m._campaign_pick(); })},
      {"the market", PanelKind::Market, campaign(nullptr, [](Main& m) { m._campaign_market(); })},
      {"too poor to ban", PanelKind::NoGold,
       campaign([](CampaignState& c) { c.gold = 0; }, [](Main& m) { m._campaign_ban(); })},
      {"the ban", PanelKind::Ban,
       campaign([](CampaignState& c) { c.gold = 40; }, [](Main& m) { m._campaign_ban(); })},
      {"the domain's hub", PanelKind::Hub, campaign(nullptr, [](Main& m) { m._campaign_hub(); })},
      {"the hub, market open", PanelKind::Hub,
       campaign(past_col, [](Main& m) { m._campaign_hub(); })},
      {"the domain", PanelKind::Domain, campaign(nullptr, [](Main& m) { m._campaign_domain(); })},
      {"the hero", PanelKind::Hero, campaign(nullptr, [](Main& m) { m._campaign_hero(); })},
      {"the journal", PanelKind::Journal,
       campaign(nullptr, [](Main& m) { m._campaign_journal(); })},
      {"the hand-off of a shared screen", PanelKind::HandOff,
       [](Main& m) {
         m.mode = Mode::Duo;
         m.new_game();
       }},
      {"a quick duel won", PanelKind::Won, [](Main& m) { decided(m, Mode::Free, 0); }},
      {"a quick duel lost", PanelKind::Lost, [](Main& m) { decided(m, Mode::Free, 1); }},
      {"a siege wave held", PanelKind::Won,
       [](Main& m) {
         m.siege_wave = 2;
         m.siege_foe = Lord::of(Campaign::siege_foe(5, 2));
         decided(m, Mode::Siege, 0);
       }},
      {"the siege fallen", PanelKind::Lost, [](Main& m) { decided(m, Mode::Siege, 1); }},
      {"the day's challenge won", PanelKind::Won, [](Main& m) { decided(m, Mode::Daily, 0); }},
      {"the day's challenge lost", PanelKind::Lost, [](Main& m) { decided(m, Mode::Daily, 1); }},
      {"two players on one screen", PanelKind::Decided, [](Main& m) { decided(m, Mode::Duo, 1); }},
      {"a puzzle solved", PanelKind::PuzzleSolved, puzzle(0, true)},
      {"the last puzzle solved", PanelKind::PuzzleSolved, puzzle(Puzzles::count() - 1, true)},
      {"a puzzle missed", PanelKind::PuzzleMissed, puzzle(0, false)},
      {"a puzzle at random solved", PanelKind::PuzzleSolved, puzzle(-1, true)},
      {"a puzzle at random missed", PanelKind::PuzzleMissed, puzzle(-1, false)},
      {"a campaign duel won", PanelKind::Won, campaign_duel(true, false)},
      {"a campaign duel lost", PanelKind::Lost, campaign_duel(false, false)},
      {"the campaign's last duel won", PanelKind::Won, campaign_duel(true, true)},
      {"a network match won", PanelKind::Won, lan_end(0)},
      {"a network match lost", PanelKind::Lost, lan_end(1)},
  };
  for (const Screen& s : screens) {
    SCOPED_TRACE(s.name);
    // Each screen gets a new game, so the mode, campaign or connection of one row cannot leak into
    // the next.
    Game g;
    Main& m = *g.main;
    // The home folder is shared by all the rows, unlike the game, so a save left by an earlier row
    // has to go before this one opens.
    files::remove(m.game_save);
    s.open(m);
    g.host.step(1);
    // On the wrong screen the title and button checks would only add noise, so the row ends here,
    // naming the title found, and the loop goes on with the next.
    if (!m.panel_is(s.kind)) {
      ADD_FAILURE() << "the screen on show: " << m.panel_title->text;
      continue;
    }
    const std::string& title = m.panel_title->text;
    const bool ash =
        begins(title, "DÉFAITE") || begins(title, "LE SIÈGE TOMBE") || begins(title, "DÉFI PERDU");
    EXPECT_EQ(m.panel_title_img->texture, m.look->art.title_tex(title, 3, ash)) << title;
    // Every way back a screen names reads one of the back words.
    for (Button* b : m.panel_back) EXPECT_TRUE(back_word(b->text)) << b->text;
    // Worked out before the back request, because the press it causes may change or hide the panel
    // and its labels.
    const int expected = labelled_way_out(m);
    // The value -1 means no button here as it does in labelled_way_out, so a screen without a way
    // out passes only if the request presses nothing.
    int pressed = -1;
    for (int i = 0; i < 4; ++i)
      panel_buttons(m)[static_cast<size_t>(i)]->pressed.connect([&pressed, i] {
        // Only the first press counts: what it opens may reuse the same four buttons.
        if (pressed < 0) pressed = i;
      });
    g.host.tree().back_requested.emit();
    g.host.step(2);
    EXPECT_EQ(pressed, expected) << title;
    // Ends the session that a network row opened, before the next row's game starts; the rows that
    // join use the same port.
    m._net_close();
  }
}

}  // namespace
}  // namespace vorlanes
