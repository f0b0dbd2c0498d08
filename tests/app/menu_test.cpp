// The menu screens and the panels they open: home without a save, the tiles' locks and texts,
// the options, the focus order, the puzzle panels, the sky button and the network panel.
#include <functional>

#include "art/art.h"
#include "campaign/campaign.h"
#include "campaign/campaign_data.h"
#include "game.h"
#include "platform/date.h"
#include "platform/ui/button.h"
#include "platform/ui/containers.h"
#include "platform/ui/gui.h"
#include "platform/ui/label.h"
#include "platform/ui/line_edit.h"
#include "platform/ui/slider.h"
#include "platform/ui/texture_rect.h"
#include "temp_home.h"
#include "views/world_view.h"

namespace vorlanes {
namespace {

using test::Game;

// Drives a whole game through its menus without playing a match, and compares the widgets' texts,
// visibility and focus with what a player should meet. Each test builds its own Game and works on
// the public state of its Main: it sets fields, calls the methods that open a screen or panel, or
// emits a button's pressed signal. Screens and panels take their texts from that state when they
// open, so a test that changes a field opens them again before it reads a label. Checks on the
// focus and on key presses step the host first.
class MenuTest : public test::TempHome {};

// Two lookups: the key gives the tile, the tile gives its parts. at() throws on an unknown key, so
// a misspelt one stops the test here instead of yielding an empty entry.
Label* tile_desc(Main& m, const std::string& key) {
  return m.tile_parts_.at(m.menu_tiles.at(key)).desc;
}

// Counts only direct children of the column that are Buttons; the cast gives null for anything
// else. It reads each button's own flag, so the count does not depend on the column itself being
// shown.
int shown_buttons(VBoxContainer* col) {
  int n = 0;
  for (int i = 0; i < col->child_count(); ++i)
    if (auto* b = dynamic_cast<Button*>(col->child(i)); b && b->visible) ++n;
  return n;
}

TEST_F(MenuTest, HomeWithoutASave) {
  Game g;
  Main& m = *g.main;
  g.host.step(1);
  // The seven are those listed for "home" in the Tab test; "Continuer" is in the column too but
  // hidden, so it is not counted. A new home button changes both places.
  EXPECT_EQ(shown_buttons(m.menu_screens["home"]), 7);
  EXPECT_FALSE(m.menu_buttons["Continuer"]->visible);
  EXPECT_EQ(m.menu_tag->text, "Duel de châteaux sur deux montagnes");
  EXPECT_EQ(Gui::find(g.host.tree())->focus_owner(), m.menu_buttons["Un joueur"]);
  EXPECT_EQ(m.menu_footer->text, "");
  // The home column is centred at its place.
  VBoxContainer* col = m.menu_screens["home"];
  EXPECT_EQ(col->position.y, 64);
  // The floor keeps the column on a whole pixel: a width of 201 leaves 439, half of which is
  // 219.5, so x is 219.
  EXPECT_EQ(col->position.x, std::floor((640 - col->size().x) / 2));
  EXPECT_GE(m.menu_buttons["Quitter"]->size().x, 200);
  // Down the column with the arrow key.
  g.host.feed(InputEvent::key_event(key::Down, true));
  // The release follows the press so that the key is not left held for later events.
  g.host.feed(InputEvent::key_event(key::Down, false));
  g.host.step(1);
  EXPECT_EQ(Gui::find(g.host.tree())->focus_owner(), m.menu_buttons["Multijoueur"]);
}

TEST_F(MenuTest, EachScreenFocusesItsFirstControlAndEscapeLeadsHome) {
  Game g;
  Main& m = *g.main;
  // The pointers are taken before any of these screens is shown, so the test relies on the
  // controls being built with the game and kept, not rebuilt, by _menu_show.
  const std::pair<const char*, UiControl*> screens[] = {{"solo", m.menu_tiles["campagne"]},
                                                        {"multi", m.menu_tiles["deux"]},
                                                        {"options", m.menu_options["son"]}};
  for (const auto& [key, first] : screens) {
    SCOPED_TRACE(key);
    m._menu_show(key);
    g.host.step(1);
    EXPECT_FALSE(m.menu_logo->visible);
    EXPECT_TRUE(m.menu_title->visible);
    EXPECT_EQ(Gui::find(g.host.tree())->focus_owner(), first);
    // Escape also brings the loop back to home, so each screen is entered from the same place.
    g.host.feed(InputEvent::key_event(key::Escape, true));
    g.host.feed(InputEvent::key_event(key::Escape, false));
    g.host.step(1);
    EXPECT_EQ(m.menu_screen, "home");
  }
}

// Tab walks each menu screen from its first control in reading order and comes round to it,
// past the hidden "Continuer" and the locked siege tile; Shift+Tab walks the same way back.
TEST_F(MenuTest, TabGoesRoundEachScreenInReadingOrder) {
  Game g;
  Main& m = *g.main;
  g.host.step(1);
  auto& b = m.menu_buttons;
  auto& t = m.menu_tiles;
  auto& o = m.menu_options;
  // Takes the last child of the screen's column as its back button, so nothing may be added to a
  // column after that button.
  auto back = [&](const char* screen) {
    VBoxContainer* col = m.menu_screens[screen];
    return static_cast<UiControl*>(col->child(col->child_count() - 1));
  };
  // Hidden and locked controls are left out of these lists. In the options the volume slider comes
  // after the back button, so it closes the round.
  const std::pair<const char*, std::vector<UiControl*>> rounds[] = {
      {"home",
       {b["Un joueur"], b["Multijoueur"], b["Cartes"], b["Hauts faits"], b["Options"], b["Règles"],
        b["Quitter"]}},
      {"solo", {t["campagne"], t["rapide"], t["defi"], t["enigmes"], t["hasard"], back("solo")}},
      {"multi", {t["deux"], t["en_ligne"], back("multi")}},
      {"options",
       {o["son"], o["vitesse"], o["secousses"], o["plein_ecran"], back("options"), m.menu_volume}},
  };
  Gui* gui = Gui::find(g.host.tree());
  // One full key stroke and one step. Shift is set on the press alone, which is the event that
  // moves the focus.
  auto tab = [&](bool shift) {
    InputEvent e = InputEvent::key_event(key::Tab, true, phys::Tab);
    e.shift = shift;
    g.host.feed(e);
    g.host.feed(InputEvent::key_event(key::Tab, false, phys::Tab));
    g.host.step(1);
  };
  for (const auto& [screen, order] : rounds) {
    SCOPED_TRACE(screen);
    m._menu_show(screen);
    g.host.step(1);
    // An assertion, since every later expectation counts from this starting control.
    ASSERT_EQ(gui->focus_owner(), order[0]);
    // Runs up to the size itself so that the modulo tests the wrap: with seven controls, Tab 7
    // expects order[0].
    for (size_t i = 1; i <= order.size(); ++i) {
      tab(false);
      EXPECT_EQ(gui->focus_owner(), order[i % order.size()]) << "Tab " << i;
    }
    // The forward walk ended on order[0], so the first Shift+Tab expects the last control and the
    // final one order[0] again. The decrement sits in the condition because i is unsigned and
    // could not go below zero.
    for (size_t i = order.size(); i-- > 0;) {
      tab(true);
      EXPECT_EQ(gui->focus_owner(), order[i]) << "Shift+Tab to " << i;
    }
    EXPECT_EQ(m.menu_screen, screen) << "Tab presses nothing";
  }
}

TEST_F(MenuTest, TileLocksAndRecords) {
  Game g;
  Main& m = *g.main;
  m._menu_show("solo");
  Button* siege = m.menu_tiles["siege"];
  EXPECT_TRUE(siege->disabled);
  // A locked tile refuses the focus as well as the press, which is why the Tab round of "solo" has
  // no siege.
  EXPECT_EQ(siege->focus_mode, FocusMode::None);
  EXPECT_EQ(tile_desc(m, "siege")->text, "Termine la Campagne pour ouvrir ce mode.");
  // Six beaten lords are enough to open the tile; the text then describes the mode and has no
  // record sentence until siege_best is set.
  m.lords_beaten = 6;
  m._menu_show("solo");
  EXPECT_FALSE(siege->disabled);
  EXPECT_EQ(tile_desc(m, "siege")->text, "Des vagues de seigneurs toujours plus forts.");
  m.siege_best = 1;
  m._menu_show("solo");
  EXPECT_EQ(tile_desc(m, "siege")->text,
            "Des vagues de seigneurs toujours plus forts. Record : 1 vague.");
  // The record's noun has to agree: 1 gave "vague", 4 gives "vagues".
  m.siege_best = 4;
  m._menu_show("solo");
  EXPECT_EQ(tile_desc(m, "siege")->text,
            "Des vagues de seigneurs toujours plus forts. Record : 4 vagues.");
  // The daily tile tells the day's best only on its day.
  m.daily_best = Record{{"date", "2001-01-01"}, {"tours", 9}};
  m._menu_show("solo");
  EXPECT_EQ(tile_desc(m, "defi")->text.find("Réussi"), std::string::npos);
  // Only the date changes, so the 9 turns stored above now show up.
  m.daily_best["date"] = local_date();
  m._menu_show("solo");
  EXPECT_NE(tile_desc(m, "defi")->text.find(" Réussi en 9 tours."), std::string::npos);
  // The campaign's count of quests agrees with its noun.
  const std::string quests = " sur " + std::to_string(CampaignData::QUESTS.size()) + ", niveau ";
  m.campaign.done.add("q_greniers");
  m._menu_show("solo");
  EXPECT_NE(tile_desc(m, "campagne")->text.find("Acte I : 1 quête" + quests), std::string::npos)
      << tile_desc(m, "campagne")->text;
  m.campaign.done.add("q_col");
  m._menu_show("solo");
  EXPECT_NE(tile_desc(m, "campagne")->text.find("Acte I : 2 quêtes" + quests), std::string::npos)
      << tile_desc(m, "campagne")->text;
  // The date is still today's from above, so this checks only the singular "tour".
  m.daily_best["tours"] = 1;
  m._menu_show("solo");
  EXPECT_NE(tile_desc(m, "defi")->text.find(" Réussi en 1 tour."), std::string::npos);
  // Puzzles solved, and the footer with two levels.
  EXPECT_NE(tile_desc(m, "enigmes")
                ->text.find(" 0 sur " + std::to_string(Puzzles::count()) + " résolues."),
            std::string::npos);
  m.random_solved = 2;
  // The index is the level and the pair is wins, then losses. Level 1 has no games here and the
  // footer leaves it out; with no games at all the footer is empty, as the first test expects.
  m.record[0] = {1, 0};
  m.record[2] = {0, 3};
  m._menu_show("home");
  EXPECT_EQ(m.menu_footer->text, "Ton bilan (victoires-défaites) : Facile 1-0 · Difficile 0-3.");
  m._menu_show("solo");
  EXPECT_NE(tile_desc(m, "hasard")->text.find(" 2 résolues."), std::string::npos);
}

TEST_F(MenuTest, OptionsTexts) {
  Game g;
  Main& m = *g.main;
  m._menu_show("options");
  EXPECT_EQ(m.menu_options["son"]->text, "Son : oui");
  EXPECT_EQ(m.menu_options["plein_ecran"]->text, "Plein écran : non (F11)");
  const char* speeds[] = {"×2", "×3,5", "×1"};
  for (const char* s : speeds) {
    m.menu_options["vitesse"]->pressed.emit();
    EXPECT_EQ(m.menu_options["vitesse"]->text, std::string("Vitesse des animations : ") + s);
  }
  m.menu_options["secousses"]->pressed.emit();
  EXPECT_EQ(m.menu_options["secousses"]->text, "Secousses et éclairs : non");
  m.menu_options["plein_ecran"]->pressed.emit();
  EXPECT_EQ(m.menu_options["plein_ecran"]->text, "Plein écran : oui (F11)");
  // Moving the menu's slider must reach both the game's volume and the other slider. 0.25 is exact
  // in binary, so it survives being saved and read back.
  m.menu_volume->set_value(0.25);
  EXPECT_DOUBLE_EQ(m.volume, 0.25);
  EXPECT_DOUBLE_EQ(m.volume_slider->value(), 0.25);
  Settings s;
  // A second store reads the same path into fresh settings, so the values come from the file.
  // Nothing here asks for a save: changing an option has to write it.
  SettingsStore(m.settings_store.path()).load(s, 1);
  EXPECT_FALSE(s.shake_on);
  EXPECT_TRUE(s.fullscreen);
  EXPECT_DOUBLE_EQ(s.volume, 0.25);
}

TEST_F(MenuTest, AHandheldHasNoFullscreenButton) {
  Game g(true, true);
  // The button still exists in the map on such a device; it is only hidden.
  EXPECT_FALSE(g.main->menu_options["plein_ecran"]->visible);
}

TEST_F(MenuTest, PuzzlePanels) {
  Game g;
  Main& m = *g.main;
  const int n = Puzzles::count();
  m._puzzle_panel(0);
  // The panel takes an index from 0 while the title counts from 1.
  EXPECT_EQ(m.panel_title->text, "ÉNIGME 1/" + std::to_string(n));
  EXPECT_FALSE(m.panel_button3->visible);
  EXPECT_TRUE(m.panel_button4->visible);
  EXPECT_EQ(m.puzzle_seed, 4242);
  // An index past the end is brought back to the last puzzle. There panel_button4 is hidden and
  // panel_button3 shown, the reverse of the first puzzle.
  m._puzzle_panel(n + 5);
  EXPECT_EQ(m.puzzle_i, n - 1);
  EXPECT_TRUE(m.panel_button3->visible);
  EXPECT_FALSE(m.panel_button4->visible);
  // The turns' sentence, and the mark of a solved one.
  for (int i = 0; i < n; ++i) {
    const PuzzleSpec& p = Puzzles::LIST()[i];
    m._puzzle_panel(i);
    const std::string want = p.turns == 1 ? "À gagner en un tour."
                                          : "À gagner en " + std::to_string(p.turns) + " tours.";
    EXPECT_NE(m.panel_body->text.find(want), std::string::npos) << p.id;
  }
  m.puzzles_solved = {Puzzles::LIST()[0].id};
  m._puzzle_panel(0);
  // rfind with position 0 can match only at the very start, so this tests that the body begins
  // with the name and its mark.
  EXPECT_EQ(m.panel_body->text.rfind("« " + Puzzles::LIST()[0].name + " » — résolue\n", 0), 0u);
  // "Énigmes" opens the first unsolved one, and the first once all are solved.
  EXPECT_EQ(m._first_unsolved(), 1);
  m.puzzles_solved.clear();
  for (const PuzzleSpec& p : Puzzles::LIST()) m.puzzles_solved.push_back(p.id);
  EXPECT_EQ(m._first_unsolved(), 0);
  // The generated one: a seed from 1 to 99999, no turns' sentence.
  m._random_puzzle_panel();
  EXPECT_EQ(m.panel_title->text, "ÉNIGME AU HASARD");
  EXPECT_GE(m.puzzle_seed, 1);
  EXPECT_LE(m.puzzle_seed, 99999);
  // -1 stands for a puzzle outside the list and must replace the index left by the panel opened
  // before.
  EXPECT_EQ(m.puzzle_i, -1);
  EXPECT_EQ(m.panel_body->text.find("À gagner"), std::string::npos);
  EXPECT_FALSE(m.panel_button3->visible);
}

TEST_F(MenuTest, TheSkyButtonCycles) {
  Game g;
  Main& m = *g.main;
  m._quick_panel();
  EXPECT_EQ(m.panel_title->text, "PARTIE RAPIDE");
  EXPECT_TRUE(m.extra_row->visible);
  EXPECT_EQ(m.btn_sky->text, "Ciel : au hasard");
  std::vector<std::string> seen;
  // Six moods and then the random sky again make seven presses.
  for (int i = 0; i < 7; ++i) {
    m.btn_sky->pressed.emit();
    seen.push_back(m.btn_sky->text);
  }
  EXPECT_EQ(seen.back(), "Ciel : au hasard");
  // The random sky holds place 0 of SKY_ORDER, so the first press shows entry 1 and the sixth
  // entry 6.
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(seen[i], "Ciel : " + std::string(WorldView::find_mood(SKY_ORDER[i + 1])->label));
}

// Every control of the quick-duel panel answers a press with the click; "Jouer" comes last,
// since it starts the duel.
TEST_F(MenuTest, EveryControlOfTheQuickDuelPanelClicks) {
  Game g;
  Main& m = *g.main;
  std::vector<std::pair<std::string, double>> sounds;
  m.sound_trace = &sounds;
  m.lords_beaten = 2;  // the lord button has lords to cycle through
  const std::pair<const char*, Button*> controls[] = {
      {"Facile", m.level_buttons[0]},    {"Normal", m.level_buttons[1]},
      {"Difficile", m.level_buttons[2]}, {"the power", m.btn_power},
      {"the lord", m.btn_free_foe},      {"the sky", m.btn_sky},
      {"Retour", m.panel_button2},       {"Jouer", m.panel_button},
  };
  for (const auto& [name, b] : controls) {
    SCOPED_TRACE(name);
    // Opened anew for each control, since a press may leave the panel or change what it shows.
    m._quick_panel();
    g.host.step();
    ASSERT_TRUE(b->visible_in_tree());
    // Cleared after the opening, so that only sounds made by the press are compared; the exact
    // match also fails on a second click.
    sounds.clear();
    b->pressed.emit();
    EXPECT_EQ(sounds, (std::vector<std::pair<std::string, double>>{{"click", 1.0}}));
  }
  // sounds is declared after g and so destroyed first; the game must not keep a pointer to it
  // while it is torn down.
  m.sound_trace = nullptr;
}

// The lord button tells the lords beaten so far each time a panel with the level row opens,
// whatever it said when it was last pressed.
TEST_F(MenuTest, TheLordButtonFollowsTheLordsBeatenWheneverItsRowOpens) {
  Game g;
  Main& m = *g.main;
  const std::string first = rec_str(Campaign::FOES[0], "name");
  const std::pair<const char*, std::function<void()>> ways_in[] = {
      {"the quick-duel panel", [&m] { m._quick_panel(); }},
      {"a quick duel's end panel",
       [&m] {
         // Opens the end panel directly, so no duel has to be played to reach the row.
         m._show_panel(
             PanelKind::Won, "VICTOIRE !", "", "Rejouer", [] {}, true, "Menu",
             [&m] { m._title_panel(); });
       }},
  };
  for (const auto& [name, open] : ways_in) {
    SCOPED_TRACE(name);
    m.lords_beaten = 0;
    // The previous way in left a lord chosen; -1 puts the choice back to none.
    m.free_foe = -1;
    open();
    EXPECT_EQ(m.btn_free_foe->text, "Seigneur : aucun");
    m.btn_free_foe->pressed.emit();
    EXPECT_EQ(m.btn_free_foe->text, "Aucun seigneur vaincu");
    m._title_panel();
    m.lords_beaten = 2;  // two lords beaten in the campaign meanwhile
    open();
    // The button last said "Aucun seigneur vaincu", so this text shows that opening rewrote it.
    // The next press goes from none to the first lord.
    EXPECT_EQ(m.btn_free_foe->text, "Seigneur : aucun");
    m.btn_free_foe->pressed.emit();
    EXPECT_EQ(m.btn_free_foe->text, first);
    m._title_panel();
  }
}

TEST_F(MenuTest, TheNetworkPanelListsTheBestAddressesFirst) {
  // Loopback, link-local and IPv6 entries and the repeated one drop out, leaving three of seven.
  // Private addresses come before the public one, whatever their order in the input.
  EXPECT_EQ(Main::_local_ips({"8.8.4.4", "127.0.0.1", "10.0.0.3", "169.254.2.2", "192.168.1.20",
                              "fe80::1", "10.0.0.3"}),
            (std::vector<std::string>{"192.168.1.20", "10.0.0.3", "8.8.4.4"}));
  Game g;
  Main& m = *g.main;
  // Replaces the machine's real list, so the result does not depend on where the test runs. Its
  // single loopback entry is filtered out, which leaves the address unknown.
  m.machine_addresses = [] { return std::vector<std::string>{"127.0.0.1"}; };
  m._lan_panel();
  EXPECT_EQ(m.panel_title->text, "EN RÉSEAU");
  EXPECT_TRUE(m.lan_row->visible);
  EXPECT_NE(m.panel_body->text.find("port 24816 est ouvert"), std::string::npos);
  EXPECT_NE(m.panel_body->text.find("Ton adresse : inconnue"), std::string::npos);
  m.machine_addresses = [] { return std::vector<std::string>{"10.1.1.1", "192.168.0.4"}; };
  m._lan_panel();
  EXPECT_NE(m.panel_body->text.find("Ton adresse : 192.168.0.4, 10.1.1.1"), std::string::npos);
  // The address part has 15 characters, the longest a dotted one can be, so it must be kept whole
  // while the port is dropped.
  m.lan_ip->set_text("192.168.100.200:24816");
  EXPECT_EQ(m.lan_ip->text(), "192.168.100.200");  // the field holds a dotted address, no more
  // Leads to the screen that holds the network tile, not to home.
  m._go_back();                                    // "Retour"
  EXPECT_EQ(m.menu_screen, "multi");
}

}  // namespace
}  // namespace vorlanes
