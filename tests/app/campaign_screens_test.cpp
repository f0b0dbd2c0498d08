// The campaign screens on the real controller: where each button leads and what the back
// request does there, a duel started from a place and its result reported back, the market's
// refusals, and the campaign read back from the settings file after every step.
#include <cstdlib>
#include <filesystem>
#include <map>

#include "app/shell/settings.h"
#include "campaign/campaign.h"
#include "campaign/campaign_data.h"
#include "campaign_steps.h"
#include "game.h"
#include "platform/files.h"
#include "platform/ui/button.h"
#include "platform/ui/containers.h"
#include "platform/ui/label.h"
#include "platform/ui/texture_rect.h"
#include "rules/cards.h"
#include "temp_home.h"
#include "views/campaign_map.h"
#include "views/card_view.h"

namespace vorlanes {
namespace {

using test::Game;
using test::past_col;
using test::won;

// The position in this list is the index press() hands to _press_panel_button, so the order here
// has to match the controller's numbering of its buttons.
std::vector<Button*> panel_buttons(Main& m) {
  return {m.panel_button, m.panel_button2, m.panel_button3, m.panel_button4};
}

// The texts of the panel's buttons that are shown, in order.
std::vector<std::string> shown_buttons(Main& m) {
  std::vector<std::string> out;
  for (Button* b : panel_buttons(m))
    if (b->visible) out.push_back(b->text);
  return out;
}

// Presses the first visible button with exactly this text, through the controller's own handler. A
// missing button is recorded as a non-fatal failure and the test goes on, so checks that follow
// then read an unchanged screen.
void press(Main& m, const std::string& text) {
  std::vector<Button*> bs = panel_buttons(m);
  for (int i = 0; i < 4; ++i) {
    if (bs[i]->visible && bs[i]->text == text) {
      m._press_panel_button(i);
      return;
    }
  }
  ADD_FAILURE() << "no button " << text << " on " << m.panel_title->text;
}

// The reward and market screens share this row. The cast sorts its children by type, so the same
// row can be asked for its cards or for its buttons, and hidden children are left out. The
// pointers still belong to the row.
template <class T>
std::vector<T*> row_items(Main& m) {
  std::vector<T*> out;
  for (int i = 0; i < m.loot_row->child_count(); ++i)
    if (auto* c = dynamic_cast<T*>(m.loot_row->child(i)); c && c->visible) out.push_back(c);
  return out;
}

// Whether one of the sound node's voices is playing that sound.
bool sounding(Game& g, const std::string& name) {
  const SfxBank& bank = g.sfx->bank();
  // The voices are matched by the stream they play, compared with the bank's own entry for that
  // name.
  for (int i = 0; i < SfxBank::VOICES; ++i)
    if (bank.voice(i).is_playing() && bank.voice(i).stream() == bank.sounds().at(name)) return true;
  return false;
}

// What the screen shows: its title, or "menu" for the one-player menu, or "duel" for a
// campaign duel on its way in.
std::string where(Main& m) {
  // The duel comes first because the panel may still carry the title of the screen it was started
  // from while the fade runs. Campaign mode and a pending battle are both required, so another
  // kind of fade is not taken for a duel.
  if (m.fading && m.mode == Mode::Campaign && !m.campaign.pending.empty()) return "duel";
  // The title label keeps its last text when the panel is hidden, so the menu has to be ruled out
  // before the title is read. The one-player menu comes out as "menu solo".
  if (!m.panel_shown() && m.menu_root->visible) return "menu " + m.menu_screen;
  return m.panel_title->text;
}

// All the files live under the temporary home, so a second Game built in the same test finds what
// the first one wrote. That is how these tests play a restart of the program.
class CampaignScreensTest : public test::TempHome {
 protected:
  std::string cfg() const { return dir + "/data/vorlanes/vorlanes.cfg"; }
  std::string save_file() const { return dir + "/data/vorlanes/partie.cfg"; }
  // The campaign as a new controller reads it from the settings file.
  Record stored() const {
    // Read through a store of its own into blank settings, so a comparison with the controller's
    // campaign checks what reached the file and not what is in memory.
    Settings s;
    SettingsStore(cfg()).load(s, 1);
    return s.campaign.to_dict();
  }
  // Ends the running match at once with that winner, as the turn loop would.
  static void end_match(Main& m, int winner) {
    // The winner is set on a copy that then replaces the whole state, and the end panel is asked
    // for afterwards because it reports on that state. Winner 0 is the player, shown as a victory,
    // and 1 is the foe, shown as a defeat.
    GameState g = m.state.clone();
    g.winner = winner;
    m._replace_state(std::move(g));
    m._end_panel();
  }
};

// A button's text, and what where() must return right after it is pressed.
struct Lead {
  std::string button, to;
};

// One row of the screen table: how to reach the screen, what it must show, and where its exits go.
struct ScreenCase {
  const char* name;
  // Runs once for the back request and once more for each lead, on a new controller each time, so
  // it must build the screen from nothing and keep no state between calls.
  std::function<void(Main&)> open;
  std::string title;
  std::vector<std::string> buttons;
  std::string after_back;  // "" when the back request does nothing
  std::vector<Lead> leads;
};

// Pressing a button can change the campaign, so the back request and each lead are played on
// separate controllers rather than one after another on the same one.
TEST_F(CampaignScreensTest, EachButtonLeadsWhereItSaysAndTheBackRequestLeavesByCarteOrRetour) {
  const auto fresh = test::on_campaign;
  auto finished = [](CampaignState& c) {
    // Wins the main quests one by one until none is left. The loop ends only if each win moves
    // next_main() on, which is why a quest with choices is given one of them, "peage".
    for (std::string q = c.next_main(); !q.empty(); q = c.next_main())
      won(c, q, rec_find(c.quest_view(q), "choices") ? "peage" : "");
    ASSERT_TRUE(c.finished());
  };
  // A screen offering "Carte" or "Retour" gives the back request that same destination. The
  // others, such as the reward choice with its lone "Passer", have an empty after_back, since
  // leaving them takes a decision. Titles and button texts are compared exactly, in order.
  const std::vector<ScreenCase> cases = {
      {"the map of a new campaign",
       fresh(nullptr, [](Main& m) { m._campaign_map(); }),
       "ACTE I",
       {"Y aller", "Retour", "Vorlane", "Journal"},
       "menu solo",
       {{"Y aller", "LES COMBES"}, {"Retour", "menu solo"}}},
      {"the map with a reward waiting",
       fresh([](CampaignState& c) { won(c, "q_greniers", "", true); },
             [](Main& m) { m._campaign_map(); }),
       "ACTE I",
       {"Récompense", "Retour", "Vorlane", "Journal"},
       "menu solo",
       {{"Récompense", "RÉCOMPENSE"}}},
      {"the map of a finished campaign",
       fresh(finished, [](Main& m) { m._campaign_map(); }),
       "ACTE I",
       {"Recommencer l'acte", "Retour", "Vorlane", "Journal"},
       "menu solo",
       {{"Recommencer l'acte", "ACTE I"}}},
      {"a place with a duel",
       fresh(nullptr, [](Main& m) { m._campaign_place("combes"); }),
       "LES COMBES",
       {"À l'assaut !", "Carte"},
       "ACTE I",
       {{"À l'assaut !", "duel"}, {"Carte", "ACTE I"}}},
      {"a locked place",
       fresh(nullptr, [](Main& m) { m._campaign_place("col"); }),
       "LE COL DES LOUPS",
       {"Carte"},
       "ACTE I",
       {{"Carte", "ACTE I"}}},
      {"the market while closed",
       fresh(nullptr, [](Main& m) { m._campaign_place("marche"); }),
       "LE MARCHÉ DE LA VALLÉE",
       {"Carte"},
       "ACTE I",
       {}},
      {"the market once open",
       fresh(past_col, [](Main& m) { m._campaign_place("marche"); }),
       "MARCHÉ",
       {"Bannir une carte (15 or)", "Carte"},
       "ACTE I",
       {{"Carte", "ACTE I"}}},
      {"a done place",
       fresh([](CampaignState& c) { won(c, "q_greniers"); },
             [](Main& m) { m._campaign_place("combes"); }),
       "LES COMBES",
       {"Carte"},
       "ACTE I",
       {{"Carte", "ACTE I"}}},
      {"a place with a choice",
       fresh(past_col, [](Main& m) { m._campaign_place("pont"); }),
       "LE PONT DES CENDRES",
       {"Défendre le convoi", "Prendre ta part", "Payer les deux (20 or)", "Carte"},
       "ACTE I",
       {{"Défendre le convoi", "duel"},
        {"Prendre ta part", "LE PONT DES CENDRES"},
        {"Carte", "ACTE I"}}},
      {"a choice too dear",
       fresh(
           [&](CampaignState& c) {
             // The gold is set after past_col so that it overwrites whatever that leaves. With 5
             // gold against a price of 20 the button is still shown, and pressing it leads to the
             // refusal.
             past_col(c);
             c.gold = 5;
           },
           [](Main& m) { m._campaign_place("pont"); }),
       "LE PONT DES CENDRES",
       {"Défendre le convoi", "Prendre ta part", "Payer les deux (20 or)", "Carte"},
       "ACTE I",
       {{"Payer les deux (20 or)", "PAS ENCORE"}}},
      {"a quest completed at once",
       fresh(past_col, [](Main& m) { m._campaign_fight("q_pont", "peage"); }),
       "LE PONT DES CENDRES",
       {"Récompense"},
       "",
       {{"Récompense", "RÉCOMPENSE"}}},
      {"a refused start",
       fresh(nullptr, [](Main& m) { m._campaign_fight("q_col", ""); }),
       "PAS ENCORE",
       {"Carte"},
       "ACTE I",
       {{"Carte", "ACTE I"}}},
      {"the reward choice",
       fresh([](CampaignState& c) { won(c, "q_greniers", "", true); },
             [](Main& m) { m._campaign_pick(); }),
       "RÉCOMPENSE",
       {"Passer"},
       "",
       {{"Passer", "ACTE I"}}},
      {"the market",
       fresh([](CampaignState& c) { c.gold = 0; }, [](Main& m) { m._campaign_market(); }),
       "MARCHÉ",
       {"Bannir une carte (15 or)", "Carte"},
       "ACTE I",
       {{"Bannir une carte (15 or)", "PAS ASSEZ D'OR"}}},
      {"the market with gold",
       fresh([](CampaignState& c) { c.gold = 40; }, [](Main& m) { m._campaign_market(); }),
       "MARCHÉ",
       {"Bannir une carte (15 or)", "Carte"},
       "ACTE I",
       {{"Bannir une carte (15 or)", "BANNIR"}}},
      {"the ban",
       fresh([](CampaignState& c) { c.gold = 40; }, [](Main& m) { m._campaign_ban(); }),
       "BANNIR",
       {"Garder mon paquet"},
       "",
       {{"Garder mon paquet", "MARCHÉ"}}},
      {"too poor to ban",
       fresh([](CampaignState& c) { c.gold = 14; }, [](Main& m) { m._campaign_ban(); }),
       "PAS ASSEZ D'OR",
       {"Marché"},
       "",
       {{"Marché", "LE MARCHÉ DE LA VALLÉE"}}},
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // The inner block destroys this controller before the leads create theirs, so two runs never
      // share the temporary home at once.
      Game g;
      Main& m = *g.main;
      c.open(m);
      g.host.step(1);
      EXPECT_EQ(m.panel_title->text, c.title);
      EXPECT_EQ(shown_buttons(m), c.buttons);
      // The request is emitted on the tree, where the controller listens for it, and the step
      // after it lets the screen settle.
      g.host.tree().back_requested.emit();
      g.host.step(1);
      // An empty after_back means the title must be the one the screen opened with.
      EXPECT_EQ(where(m), c.after_back.empty() ? c.title : c.after_back);
    }
    for (const Lead& l : c.leads) {
      SCOPED_TRACE(l.button);
      Game g;
      Main& m = *g.main;
      c.open(m);
      g.host.step(1);
      press(m, l.button);
      // Read without a step in between, so that a duel is caught while its fade is still running.
      // Once the match has begun, where() would no longer answer "duel".
      EXPECT_EQ(where(m), l.to);
    }
  }
}

TEST_F(CampaignScreensTest, TheTextsOfTheScreens) {
  Game g;
  Main& m = *g.main;
  m.campaign = CampaignState::create(7);
  // A reference, so what is set through it is what the controller's text methods read. It stays
  // valid when a whole new campaign is assigned to it further down.
  CampaignState& c = m.campaign;
  EXPECT_EQ(m._campaign_status(), "Niveau 1 (0/40 XP) · 0 or · 0 essence");
  // Experience is a running total that a level does not reset: 45 is past the 40 of level 1, so
  // the text shows level 2 with 45 of 100. One essence point more than one also brings the plural.
  c.xp = 45, c.gold = 12, c.essence = 2;
  EXPECT_EQ(m._campaign_status(),
            "Niveau 2 (45/100 XP) · 12 or · 2 essences · 1 point de talent à dépenser");
  c.xp = 500;
  // At 500 the next threshold is gone from the text, and the talent points are one for each level
  // above the first, so 5 at level 6.
  EXPECT_EQ(m._campaign_status(),
            "Niveau 6 (500 XP) · 12 or · 2 essences · 5 points de talent à dépenser");

  struct GainCase {
    QuestResult r;
    std::string text;
  };
  // The numbers are gold, experience, essence and levels gained. Zero amounts are left out, a loss
  // keeps its minus sign, and an empty sentence leaves no blank line before the amounts. The level
  // named in the last case is the campaign's own, 6, as its experience still stands at 500.
  const GainCase gains[] = {
      {{}, ""},
      {{"q", 15, 40, 0, 0, "Fini."}, "Fini.\n+15 or, +40 XP."},
      {{"q", -20, 0, 1, 0, ""}, "-20 or, +1 essence."},
      {{"q", 0, 0, 0, 0, "Rien."}, "Rien."},
      {{"q", 0, 60, 0, 1, "Fini."},
       "Fini.\n+60 XP. Niveau 6 ! Un point de talent à dépenser (Vorlane, Héros)."},
  };
  for (const GainCase& gc : gains) EXPECT_EQ(m._campaign_gains(gc.r), gc.text);

  // A quest without a reward gives no text at all, not a label with nothing after it.
  EXPECT_EQ(m._campaign_reward_text(Record::object()), "");
  EXPECT_EQ(m._campaign_reward_text(rec_obj(rec_obj(CampaignData::QUESTS, "q_fortin"), "reward")),
            "Récompense : +25 or, +70 XP, +1 essence, une récompense au choix (carte, remparts ou "
            "trésor), le lieu "
            "passe sous ta bannière.");

  // A quest titled as its place: the label and a bare full stop.
  c = CampaignState::create(7);
  // This win unlocks the pass, which a new campaign shows as a locked place with nothing but
  // "Carte".
  won(c, "q_greniers");
  m._campaign_place("col");
  EXPECT_EQ(m.panel_title->text, "LE COL DES LOUPS");
  EXPECT_NE(m.panel_body->text.find("\n\nQuête principale : L'embuscade du col.\n"),
            std::string::npos);
  EXPECT_NE(m.panel_body->text.find("\n\nRécompense : +15 or, +40 XP, une récompense au choix"),
            std::string::npos);
  EXPECT_TRUE(m.panel_portrait->visible);
  EXPECT_EQ(m.panel_portrait_kind, "soldat");
  m._campaign_place("combes");
  EXPECT_NE(m.panel_body->text.find("\n\nFait. Les greniers des Combes sont à toi"),
            std::string::npos);
  // The screen before this one showed a portrait, so this checks that a done place hides it again.
  EXPECT_FALSE(m.panel_portrait->visible);
  won(c, "q_col");
  m._campaign_place("pont");
  // This quest has the same title as its place, so the title is not repeated after the label.
  EXPECT_NE(m.panel_body->text.find("\n\nChoix.\n"), std::string::npos);
  EXPECT_NE(m.panel_body->text.find("\n• Prendre ta part : Tu empoches 20 or"), std::string::npos);
  m._campaign_map();
  EXPECT_FALSE(m.panel_portrait->visible);
  // The objective names the quest and then its place in brackets, even when the two are the same.
  EXPECT_NE(m.panel_body->text.find(
                "\nObjectif : Le Pont des Cendres (Le Pont des Cendres). Touche un lieu"),
            std::string::npos);
  EXPECT_EQ(m.camp_map->target, "pont");
  EXPECT_TRUE(m.camp_map->visible);
}

TEST_F(CampaignScreensTest, TheDeckAndTheBeatenLords) {
  Game g;
  Main& m = *g.main;
  m.campaign = CampaignState::create(7);
  // Taken before the campaign gains or bans anything, as the measure for the deck built further
  // down.
  const Record base = m.conquest_deck();
  int64_t total = 0;
  for (const DeckEntry& e : CardDB::DECK) total += e.copies;
  // Counts copies and not kinds of card, so a wrong number on a single card shows up in the sum.
  int64_t counted = 0;
  for (auto it = base.begin(); it != base.end(); ++it) counted += it.value().get<int64_t>();
  EXPECT_EQ(counted, total);
  // Two copies of a reward, every copy of a banned card gone; a new id comes last.
  const std::string first = base.begin().key();
  m.campaign.deck_add.add("dragon", 2);
  m.campaign.ban.push_back(first);
  const Record deck = m.conquest_deck();
  EXPECT_FALSE(rec_find(deck, first));
  // Holds whether or not the starting deck has the card: a missing one counts as 0 and ends at 2.
  EXPECT_EQ(rec_int(deck, "dragon"), rec_int(base, "dragon") + 2);
  // Only a card the starting deck lacks is a new entry, so its place at the end can be checked
  // only then.
  if (!rec_find(base, "dragon")) {
    EXPECT_EQ((--deck.end()).key(), "dragon");
  }

  EXPECT_TRUE(m._campaign_lords().empty());
  won(m.campaign, "q_greniers");  // Gaspard, the first lord
  won(m.campaign, "q_col");       // scouts of their own: no lord
  EXPECT_EQ(m._campaign_lords(), std::vector<int>{0});
}

TEST_F(CampaignScreensTest, ADuelFromAPlaceWonAndLostAndTheCampaignAfterEachRestart) {
  // Carries the campaign as one run left it into the next block, where the new controller must
  // have read the same from the file.
  Record kept;
  {
    Game g;
    Main& m = *g.main;
    m.campaign = CampaignState::create(11);
    m._campaign_map();
    press(m, "Y aller");
    ASSERT_EQ(m.panel_title->text, "LES COMBES");
    press(m, "À l'assaut !");
    // The duel is in the campaign, and in the file, before the match begins.
    ASSERT_EQ(m.campaign.pending, (PendingBattle{"q_greniers", "", "gaspard"}));
    EXPECT_EQ(stored(), m.campaign.to_dict());
    // The id tells the new match from the one the controller already held, as it must have grown
    // once the fade is over.
    const int gid = m.game_id;
    g.host.step(40);
    EXPECT_FALSE(m.fading);
    EXPECT_GT(m.game_id, gid);
    EXPECT_EQ(m.mode, Mode::Campaign);
    // The foe is looked up from the encounter noted in the pending battle, here "gaspard".
    EXPECT_EQ(m._foe().name, rec_str(CampaignState::encounter_foe("gaspard"), "name"));
    EXPECT_FALSE(m.panel_shown());

    // Lost: the quest waits, and "Réessayer" fights it again.
    end_match(m, 1);
    EXPECT_EQ(m.panel_title->text, "DÉFAITE");
    // Winning or losing, the end of the match clears the pending battle. Without that the retry
    // below would be refused as a second duel.
    EXPECT_TRUE(m.campaign.pending.empty());
    EXPECT_EQ(m.campaign.losses, 1);
    EXPECT_EQ(stored(), m.campaign.to_dict());
    press(m, "Réessayer");
    EXPECT_EQ(where(m), "duel");
    EXPECT_EQ(stored(), m.campaign.to_dict());
    g.host.step(40);
    EXPECT_EQ(m.mode, Mode::Campaign);

    // Won: the quest is done, its reward waits.
    end_match(m, 0);
    EXPECT_EQ(m.panel_title->text, "VICTOIRE !");
    EXPECT_EQ(shown_buttons(m), (std::vector<std::string>{"Récompense", "Menu"}));
    EXPECT_TRUE(m.campaign.done.has("q_greniers"));
    EXPECT_EQ(m.campaign.wins, 1);
    EXPECT_FALSE(m.campaign.pick.empty());
    kept = m.campaign.to_dict();
    EXPECT_EQ(stored(), kept);
  }
  {
    // A new run: the reward still waits; a card taken joins the deck twice.
    Game g;
    Main& m = *g.main;
    // Nothing is assigned to the campaign in this block, so what is compared here was loaded by
    // the controller itself.
    ASSERT_EQ(m.campaign.to_dict(), kept);
    m._campaign_map();
    EXPECT_EQ(m.panel_button->text, "Récompense");
    EXPECT_NE(m.panel_body->text.find("\nUne récompense t'attend."), std::string::npos);
    press(m, "Récompense");
    ASSERT_EQ(m.panel_title->text, "RÉCOMPENSE");
    EXPECT_TRUE(m.loot_row->visible);
    // These pointers are used again after the screen has changed, so the row must not free its old
    // cards before the next step.
    std::vector<CardView*> cards = row_items<CardView>(m);
    ASSERT_FALSE(cards.empty());
    // Copied as text before the click, since the choice replaces the screen the card came from.
    const std::string id(CardDB::card(cards[0]->card_id).key);
    const int64_t before = m.campaign.deck_add.get(id);
    // A right click takes nothing.
    cards[0]->clicked.emit(cards[0], MouseButton::Right);
    EXPECT_EQ(m.panel_title->text, "RÉCOMPENSE");
    cards[0]->clicked.emit(cards[0], MouseButton::Left);
    EXPECT_EQ(m.panel_title->text, "ACTE I");
    EXPECT_TRUE(m.campaign.pick.empty());
    EXPECT_EQ(m.campaign.deck_add.get(id), before + 2);
    // The card of a screen no longer shown does nothing.
    cards[0]->clicked.emit(cards[0], MouseButton::Left);
    EXPECT_EQ(m.campaign.deck_add.get(id), before + 2);
    kept = m.campaign.to_dict();
    EXPECT_EQ(stored(), kept);
  }
  {
    Game g;
    Main& m = *g.main;
    ASSERT_EQ(m.campaign.to_dict(), kept);
    m._campaign_map();
    EXPECT_EQ(m.panel_button->text, "Y aller");
    EXPECT_EQ(m.camp_map->target, "col");
  }
}

TEST_F(CampaignScreensTest, APendingDuelLivesOnlyWithItsSavedGame) {
  {
    Game g;
    Main& m = *g.main;
    m.campaign = CampaignState::create(11);
    m._campaign_fight("q_greniers", "");
    // The match must have begun before it can be saved, and 40 steps outlast the fade.
    g.host.step(40);
    m._save_game(0);  // the player's first action
    ASSERT_TRUE(files::exists(save_file()));
  }
  {
    // With its saved game the duel is offered again, and no other quest starts meanwhile.
    Game g;
    Main& m = *g.main;
    ASSERT_FALSE(m.campaign.pending.empty());
    m._campaign_map();
    EXPECT_EQ(m.panel_button->text, "Reprendre le duel");
    EXPECT_NE(m.panel_body->text.find("\nUn duel est en cours : Les greniers des Combes."),
              std::string::npos);
    // Kept to show that the refusal leaves the campaign, pending duel included, exactly as it was.
    const Record before = m.campaign.to_dict();
    m._campaign_fight("q_greniers", "");
    EXPECT_EQ(m.panel_title->text, "PAS ENCORE");
    EXPECT_EQ(m.panel_body->text,
              "Un duel t'attend déjà : reprends-le avec « Continuer » au menu principal.");
    EXPECT_TRUE(sounding(g, "error"));
    EXPECT_EQ(m.campaign.to_dict(), before);
    EXPECT_FALSE(m.fading);
    // A quick duel saved since then holds nothing of the campaign's duel.
    m.mode = Mode::Free;
    // This writes over the campaign's saved game in the same file, while the settings still hold
    // the pending duel. The next run starts from that mismatch.
    m._save_game(0);
  }
  {
    Game g;
    Main& m = *g.main;
    // Loading keeps the pending duel as it was stored. It is opening the map that compares it with
    // the saved game and drops it.
    ASSERT_FALSE(m.campaign.pending.empty());
    m._campaign_map();
    EXPECT_TRUE(m.campaign.pending.empty());
    EXPECT_EQ(m.panel_button->text, "Y aller");
    EXPECT_EQ(stored(), m.campaign.to_dict());
    EXPECT_TRUE(files::exists(save_file()));  // the quick duel's save is left alone
    // A duel started again, and the program closed before the first action.
    m._campaign_fight("q_greniers", "");
    g.host.step(40);
    // The quick duel's save was still there a moment ago. Starting a match removes it, so closing
    // here leaves a pending duel with no saved game behind it.
    EXPECT_FALSE(files::exists(save_file()));
  }
  {
    // Without its saved game, the next map forgets the duel, in the file too.
    Game g;
    Main& m = *g.main;
    ASSERT_FALSE(m.campaign.pending.empty());
    m._campaign_map();
    EXPECT_TRUE(m.campaign.pending.empty());
    EXPECT_EQ(m.panel_button->text, "Y aller");
    EXPECT_EQ(stored(), m.campaign.to_dict());
  }
}

TEST_F(CampaignScreensTest, RestartingTheActKeepsTheBeatenLords) {
  Game g;
  Main& m = *g.main;
  m.campaign = CampaignState::create(7);
  for (std::string q = m.campaign.next_main(); !q.empty(); q = m.campaign.next_main())
    won(m.campaign, q, rec_find(m.campaign.quest_view(q), "choices") ? "peage" : "");
  // The count of beaten lords belongs to the controller and not to the campaign, so replacing the
  // campaign must not touch it.
  m.lords_beaten = 6;
  m._campaign_map();
  EXPECT_NE(m.panel_body->text.find("\nLes cimes sont à toi. "), std::string::npos);
  EXPECT_NE(m.panel_body->text.find(m.campaign.epilogue()), std::string::npos);
  press(m, "Recommencer l'acte");
  EXPECT_TRUE(m.campaign.done.empty());
  // The new campaign's seed has to stay below one million.
  EXPECT_LT(m.campaign.seed, 1000000);
  EXPECT_EQ(m.lords_beaten, 6);
  EXPECT_EQ(m.panel_button->text, "Y aller");
  EXPECT_EQ(stored(), m.campaign.to_dict());
}

TEST_F(CampaignScreensTest, ARefusedPurchaseChangesNothingAndTheMarketStaysAsItIs) {
  Game g;
  Main& m = *g.main;
  m.campaign = CampaignState::create(5);
  ASSERT_FALSE(m.campaign.market.empty());
  m.campaign.gold = 0;
  // Saved by hand because the campaign was set directly. The file must already hold it before its
  // text is kept for the comparison below.
  m._save_settings();
  m._campaign_market();
  std::vector<CardView*> cards = row_items<CardView>(m);
  ASSERT_EQ(cards.size(), m.campaign.market.size());
  for (CardView* cv : cards) EXPECT_TRUE(cv->too_expensive);
  EXPECT_NE(m.panel_body->text.find("\nTon or : 0."), std::string::npos);
  // The first card of the row stands for the first entry of the market, so its name and that
  // entry's price must share a line.
  const std::string price_line = std::string(CardDB::card(cards[0]->card_id).name) + " : " +
                                 std::to_string(m.campaign.market_price(m.campaign.market[0])) +
                                 " or";
  EXPECT_NE(m.panel_body->text.find(price_line), std::string::npos);
  const Record before = m.campaign.to_dict();
  const std::string file_before = slurp(cfg());
  const std::string body_before = m.panel_body->text;
  // However often the card is touched: the error, and the market as it was.
  for (int press = 0; press < 2; ++press) {
    SCOPED_TRACE(press);
    cards[0]->clicked.emit(cards[0], MouseButton::Left);
    EXPECT_TRUE(sounding(g, "error"));
    EXPECT_EQ(m.campaign.to_dict(), before);
    EXPECT_EQ(slurp(cfg()), file_before);
    EXPECT_EQ(m.panel_title->text, "MARCHÉ");
    EXPECT_EQ(m.panel_body->text, body_before);
    // Compares the pointers themselves: the refusal must leave the same card views in the row, not
    // build equal ones.
    EXPECT_EQ(row_items<CardView>(m), cards);
  }

  // Rich enough: the card leaves the market, two copies join the deck, the gold is paid.
  const std::string id = m.campaign.market[0];
  const int64_t price = m.campaign.market_price(id);
  // Exactly the price, the smallest amount that must be accepted, which leaves 0.
  m.campaign.gold = price;
  // Opened again because the cards were marked too expensive when the row was built with no gold.
  m._campaign_market();
  cards = row_items<CardView>(m);
  ASSERT_FALSE(cards[0]->too_expensive);
  cards[0]->clicked.emit(cards[0], MouseButton::Left);
  EXPECT_EQ(m.campaign.gold, 0);
  EXPECT_EQ(m.campaign.deck_add.get(id), 2);
  EXPECT_EQ(std::count(m.campaign.market.begin(), m.campaign.market.end(), id), 0);
  EXPECT_EQ(row_items<CardView>(m).size(), m.campaign.market.size());
  EXPECT_NE(m.panel_body->text.find("\nTon or : 0."), std::string::npos);
  EXPECT_EQ(stored(), m.campaign.to_dict());

  // A ban: every copy leaves the deck, 15 gold paid, back to the market.
  m.campaign.gold = 20;
  m._campaign_ban();
  std::vector<CardView*> candidates = row_items<CardView>(m);
  ASSERT_EQ(candidates.size(), 3u);
  // The middle candidate, so that banning the first one whatever was clicked would be noticed.
  const std::string banned(CardDB::card(candidates[1]->card_id).key);
  candidates[1]->clicked.emit(candidates[1], MouseButton::Left);
  EXPECT_EQ(m.panel_title->text, "MARCHÉ");
  // 20 less the 15 of the ban.
  EXPECT_EQ(m.campaign.gold, 5);
  EXPECT_FALSE(rec_find(m.conquest_deck(), banned));
  EXPECT_EQ(stored(), m.campaign.to_dict());

  // A deck of two kinds left offers only those two.
  const Record deck = m.conquest_deck();
  auto it = deck.begin();
  for (std::advance(it, 2); it != deck.end(); ++it) m.campaign.ban.push_back(it.key());
  m._campaign_ban();
  EXPECT_EQ(row_items<CardView>(m).size(), 2u);
}

TEST_F(CampaignScreensTest, TheRewardRowOffersRampartsAndTreasureAsButtons) {
  Game g;
  Main& m = *g.main;
  m.campaign = CampaignState::create(5);
  // Set by hand to have one reward of each kind, each with its kind, its id and its amount: no
  // amount for the card, 4 for the ramparts, 25 for the gold.
  m.campaign.pick = {{"card", "dragon", 0}, {"throne", "remparts", 4}, {"gold", "tresor", 25}};
  m._campaign_pick();
  // The row must be laid out before the sizes of its buttons are read below.
  g.host.step(2);
  ASSERT_EQ(row_items<CardView>(m).size(), 1u);
  std::vector<Button*> buttons = row_items<Button>(m);
  ASSERT_EQ(buttons.size(), 2u);
  // Only the first line of the button is compared, the part before the line break.
  EXPECT_EQ(buttons[0]->text.substr(0, buttons[0]->text.find('\n')), "Remparts");
  EXPECT_EQ(buttons[1]->text.substr(0, buttons[1]->text.find('\n')), "Trésor");
  // The reward buttons keep the size of a card.
  for (Button* b : buttons) EXPECT_EQ(b->size(), CardView::SIZE);
  // These buttons are in the reward row and not among the panel's four, so press() cannot reach
  // them and the signal is emitted directly.
  buttons[1]->pressed.emit();
  EXPECT_EQ(m.panel_title->text, "ACTE I");
  // A new campaign starts with no gold, so the whole 25 comes from the treasure.
  EXPECT_EQ(m.campaign.gold, 25);
  EXPECT_TRUE(m.campaign.pick.empty());
  EXPECT_EQ(stored(), m.campaign.to_dict());
}

TEST_F(CampaignScreensTest, TheLabRendersEachCampaignScreen) {
  std::map<std::string, std::string> pictures;
  for (const char* screen :
       {"map", "place", "reward", "market", "hub", "domain", "hero", "journal"}) {
    SCOPED_TRACE(screen);
    const std::string out = dir + "/" + screen + ".png";
    // The lab is a separate program whose path the build supplies in VORLANES_LAB. Its normal
    // output is dropped, but its errors stay visible to explain a failed render.
    const std::string cmd = std::string(VORLANES_LAB) +
                            " render --scene campaign --seed 3 --screen " + screen + " --out " +
                            out + " > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    pictures[screen] = slurp(out);
    EXPECT_FALSE(pictures[screen].empty());
  }
  // The screens of this file are each their own picture.
  for (const char* a : {"map", "place", "reward", "market"})
    for (const char* b : {"map", "place", "reward", "market"}) {
      // Takes each pair once and never a picture with itself: four names give six comparisons.
      if (std::string(a) < b) {
        EXPECT_NE(pictures[a], pictures[b]) << a << " " << b;
      }
    }
  // An unknown screen name must end in a failing exit status. The error output is silenced here
  // too, since a message is expected.
  const std::string bad = std::string(VORLANES_LAB) +
                          " render --scene campaign --screen atlas --out " + dir +
                          "/x.png > /dev/null 2>&1";
  EXPECT_NE(std::system(bad.c_str()), 0);
}

}  // namespace
}  // namespace vorlanes
