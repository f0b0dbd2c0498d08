// The shell on the headless host: start-up, the back request and the keys on each kind of
// screen, the actions menu, the rules, the catalogue, the system keys and the touch screen's
// long press.
#include <algorithm>
#include <set>

#include "art/art.h"
#include "game.h"
#include "opponent/ai.h"
#include "platform/date.h"
#include "platform/files.h"
#include "platform/kv_file.h"
#include "platform/ui/button.h"
#include "platform/ui/containers.h"
#include "platform/ui/gui.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/rich_label.h"
#include "platform/ui/slider.h"
#include "platform/ui/texture_rect.h"
#include "rules/cards.h"
#include "temp_home.h"
#include "views/card_view.h"
#include "views/castle_view.h"
#include "views/match_look.h"
#include "views/triangle_view.h"

namespace vorlanes {
namespace {

using test::Game;

// Each test builds a whole game on a host without a real window, drives it by calling the shell's
// methods, emitting button signals or feeding input events, and then reads the widgets' state.
// Events and deferred work take effect as the host steps, so most checks come after a step or a
// timed run. The temporary home gives each test its own settings file, which some tests write
// before the game starts and others read back after a key press. Tables of cases cover the ways
// back from panels, by back request and by Escape; the remaining tests cover layout, catalogue
// paging, fullscreen and the long press.
class ShellTest : public test::TempHome {};

// The card widgets the catalogue shows (the ones of an earlier page are already hidden).
std::vector<CardView*> shown_cards(Main& m) {
  std::vector<CardView*> out;
  for (int i = 0; i < m.cards_grid->child_count(); ++i) {
    auto* cv = static_cast<CardView*>(m.cards_grid->child(i));
    // A widget queued for freeing stays in the child list until it is really freed, so counting
    // children alone could mix two pages.
    if (cv->visible && !cv->queued_for_free()) out.push_back(cv);
  }
  return out;
}

// Uses the global rectangle because the mouse events fed to the host take screen positions, not
// ones relative to the parent.
Vec2 centre(const UiControl* c) {
  Rect2 r = c->global_rect();
  return r.pos() + r.size() / 2;
}

TEST_F(ShellTest, StartUpReachesTheTitleOverTheBattlefield) {
  Game g;
  Main& m = *g.main;
  EXPECT_TRUE(m.menu_root->visible);
  EXPECT_EQ(m.menu_screen, "home");
  EXPECT_TRUE(m.menu_logo->visible);
  EXPECT_FALSE(m.panel_root->visible);
  EXPECT_FALSE(m.btn_pause->visible);  // the battle HUD waits for a match
  EXPECT_FALSE(m.tri_view->visible);
  EXPECT_EQ(m.game_id, 1);
  EXPECT_EQ(m.ai_settings.time_budget_ms, 3000);
  EXPECT_FALSE(m.castle_views[0]->views.empty());
  EXPECT_FALSE(m.castle_views[1]->views.empty());
  EXPECT_EQ(m.settings_load.file, SettingsFile::Missing);
  EXPECT_FALSE(files::exists(m.settings_store.path()));  // nothing is written before a change
  EXPECT_EQ(m.settings_store.path(), dir + "/data/vorlanes/vorlanes.cfg");
  EXPECT_FALSE(g.host.cursor.empty());
  EXPECT_EQ(m.menu_version->text, "v" + std::string(program_version()));
  // Something is painted: the frame is not one colour.
  const Image& f = g.host.frame();
  std::set<uint32_t> colours;
  // A sample at every seventh pixel both ways is enough: 52 rows of 92 points, 4784 in all, of
  // which more than 50 colours must differ.
  for (int y = 0; y < 360; y += 7)
    for (int x = 0; x < 640; x += 7) {
      Rgba8 c = f.get(x, y);
      // Packs the three channels into one integer so that the set can compare them; alpha is left
      // out.
      colours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
    }
  EXPECT_GT(colours.size(), 50u);
}

TEST_F(ShellTest, TheCursorGrowsWithTheWindowByWholeSteps) {
  Game g;
  EXPECT_EQ(g.host.cursor.width(), 10);  // a 640 × 360 window: the template's own size
  g.host.set_window_pixels({1920, 1080});
  // The factor is the smaller of width / 640 and height / 360, rounded down. 1920 × 1080 gives 3,
  // so the 10 px template becomes 30.
  EXPECT_EQ(g.host.cursor.width(), 30);
  g.host.set_window_pixels({2000, 1439});
  // 1439 / 360 is just under 4, so the step stays at 3 and the cursor at 30.
  EXPECT_EQ(g.host.cursor.width(), 30);
  g.host.set_window_pixels({1200, 719});
  // 1200 / 640 is 1.875 and 719 / 360 just under 2: both round down to 1.
  EXPECT_EQ(g.host.cursor.width(), 10);
}

TEST_F(ShellTest, StoredOptionsAreAppliedAtStartUp) {
  std::filesystem::create_directories(dir + "/data/vorlanes");
  // The file has to exist before the Game is constructed, because the options are read and applied
  // during start-up.
  spit(dir + "/data/vorlanes/vorlanes.cfg",
       "[jeu]\nvitesse=2\nvolume=0\nson=false\nplein_ecran=true\n");
  Game g;
  EXPECT_DOUBLE_EQ(g.host.tree().clocks().time_scale(), 3.5);
  // Volume 0 has no finite value in decibels, so silence is stood for by the floor of -80.
  EXPECT_DOUBLE_EQ(g.mixer.master_db(), -80.0);
  EXPECT_FALSE(g.sfx->enabled());
  EXPECT_TRUE(g.host.fullscreen());
  EXPECT_EQ(g.main->btn_speed->text, "Vitesse ×3,5");
  EXPECT_EQ(g.main->btn_sound->text, "Son : non");
}

// The actions menu closes on a press of any of its buttons, the emotes of a network game too.
TEST_F(ShellTest, ThePressOfAnyActionsMenuButtonClosesIt) {
  Game g;
  Main& m = *g.main;
  m._set_battle_hud(true);
  // Setting the mode by hand is enough to show the emotes; no network session is opened.
  m.mode = Mode::Lan;  // the emotes are shown
  std::vector<std::pair<std::string, Button*>> buttons = {
      {"hint", m.btn_hint}, {"speed", m.btn_speed}, {"sound", m.btn_sound}};
  for (int i = 0; i < m.emote_grid->child_count(); ++i)
    buttons.emplace_back("emote " + std::to_string(i),
                         static_cast<Button*>(m.emote_grid->child(i)));
  // Guards the loop below: with an empty emote grid it would pass after trying three buttons only.
  ASSERT_EQ(buttons.size(), 3 + EMOTES.size());
  for (const auto& [name, b] : buttons) {
    SCOPED_TRACE(name);
    // The menu is opened again for each button, since the press before it closed the menu.
    m.btn_menu->pressed.emit();
    g.host.step();
    ASSERT_TRUE(m.actions_panel->visible);
    ASSERT_TRUE(b->visible_in_tree());
    b->pressed.emit();
    // Checked without a step in between: the closing belongs to the press itself and does not wait
    // for the next frame.
    EXPECT_FALSE(m.actions_panel->visible);
  }
}

// The rules name the dearest card of the catalogue; the rules panel shows them whole, and the
// pause panel from their first bullet on.
TEST_F(ShellTest, TheRulesNameTheDearestCardsPrice) {
  // The price is worked out from the card table, so a dearer card added without changing the rules
  // text makes this test fail.
  int dearest = 0;
  for (const CardDef& c : CardDB::CARDS) dearest = std::max(dearest, c.cost);
  // The number and its unit are joined by a no-break space; an ordinary space here would not
  // match.
  EXPECT_NE(Main::RULES.find("vaut, " + std::to_string(dearest) + "\u00a0or au plus ;"),
            std::string::npos);
  Game g;
  Main& m = *g.main;
  m._rules_panel();
  EXPECT_EQ(m.panel_title->text, "RÈGLES");
  EXPECT_EQ(m.panel_body->text, Main::RULES);
  m._title_panel();
  m._pause();
  const std::string& body = m.panel_body->text;
  // Compares everything from the reminder's heading to the end, so nothing may follow the rules.
  // What stands before it, the counts of the match, is left unchecked. Without the heading, substr
  // throws and the test fails.
  EXPECT_EQ(body.substr(body.find("\n\nRappel des règles :\n")),
            "\n\nRappel des règles :\n" + Main::RULES);
}

// One screen to go back from: open brings it up, and check runs after the back request. The string
// receives the word of the panel button that got pressed and stays empty if none did.
struct BackCase {
  const char* name;
  std::function<void(Main&, std::string& pressed)> open;
  std::function<void(Main&, const std::string& pressed, Game&)> check;
};

TEST_F(ShellTest, TheBackRequestOnEachKindOfScreen) {
  // Makes a button action that only notes its word. The string is captured by reference, so it
  // must live as long as the action can be called; the word is copied.
  auto recorder = [](std::string& pressed, std::string word) {
    return [&pressed, word] { pressed = word; };
  };
  const BackCase cases[] = {
      {"home menu: the program quits", [](Main&, std::string&) {},
       [](Main&, const std::string&, Game& g) { EXPECT_TRUE(g.host.tree().quit_requested()); }},
      {"options screen: back home", [](Main& m, std::string&) { m._menu_show("options"); },
       [](Main& m, const std::string&, Game& g) {
         EXPECT_EQ(m.menu_screen, "home");
         EXPECT_FALSE(g.host.tree().quit_requested());
       }},
      {"an end panel: Menu is pressed",
       [&](Main& m, std::string& p) {
         m._show_panel(PanelKind::Won, "VICTOIRE !", "", "Rejouer", recorder(p, "Rejouer"), false,
                       "Menu", recorder(p, "Menu"));
         // Names the way back after the panel is shown. Without this call the panel has none, as
         // in the hand-off case below.
         m._panel_back({m.panel_button2});
       },
       [](Main&, const std::string& p, Game&) { EXPECT_EQ(p, "Menu"); }},
      {"the campaign defeat: Carte is pressed",
       [&](Main& m, std::string& p) {
         m._show_panel(PanelKind::Lost, "DÉFAITE", "", "Réessayer", recorder(p, "Réessayer"), false,
                       "Carte", recorder(p, "Carte"));
         m._panel_back({m.panel_button2});
       },
       [](Main&, const std::string& p, Game&) { EXPECT_EQ(p, "Carte"); }},
      {"two ways back: the first named wins",
       [&](Main& m, std::string& p) {
         m._show_panel(PanelKind::Rules, "RÈGLES", "", "Fermer", recorder(p, "Fermer"), false,
                       "Retour", recorder(p, "Retour"));
         // The order of the list is the order of preference: the second button is tried before the
         // first.
         m._panel_back({m.panel_button2, m.panel_button});
       },
       [](Main&, const std::string& p, Game&) { EXPECT_EQ(p, "Retour"); }},
      {"a disabled way back is passed over",
       [&](Main& m, std::string& p) {
         m._show_panel(PanelKind::None, "X", "", "Fermer", recorder(p, "Fermer"), false, "Retour",
                       recorder(p, "Retour"));
         m._panel_back({m.panel_button2, m.panel_button});
         // Disabled only after being named, so the choice has to be made when the request arrives
         // and not when the list is given.
         m.panel_button2->disabled = true;
       },
       [](Main&, const std::string& p, Game&) { EXPECT_EQ(p, "Fermer"); }},
      {"no way back over a running scene: nothing",
       [&](Main& m, std::string& p) {
         m._show_panel(PanelKind::HandOff, "AU TOUR DE Rouge", "", "Prêt", recorder(p, "Prêt"));
       },
       [](Main& m, const std::string& p, Game& g) {
         // The request is swallowed: it neither presses the lone button nor falls through to
         // quitting the program.
         EXPECT_EQ(p, "");
         EXPECT_TRUE(m.panel_root->visible);
         EXPECT_FALSE(g.host.tree().quit_requested());
       }},
      {"the pause panel: the game resumes", [](Main& m, std::string&) { m._pause(); },
       [](Main& m, const std::string&, Game& g) {
         EXPECT_FALSE(g.host.tree().paused());
         EXPECT_FALSE(m.panel_root->visible);
       }},
      {"the catalogue from the pause panel: back to the pause panel",
       [](Main& m, std::string&) {
         m._pause();
         m.panel_button3->pressed.emit();  // "Cartes"
         // Moves on one page first, so the test also shows that going back leaves the catalogue at
         // once and does not turn pages backwards.
         m._grimoire(m.grimoire_page + 1);
       },
       [](Main& m, const std::string&, Game& g) {
         EXPECT_TRUE(m.panel_is(PanelKind::Pause));
         EXPECT_TRUE(g.host.tree().paused());
       }},
      {"the catalogue from the menu: back to the title",
       [](Main& m, std::string&) { m._grimoire_from_menu(); },
       [](Main& m, const std::string&, Game&) {
         EXPECT_FALSE(m.panel_root->visible);
         EXPECT_TRUE(m.menu_root->visible);
         EXPECT_EQ(m.menu_screen, "home");
       }},
      {"while the portcullis is down: nothing",
       [](Main& m, std::string&) {
         m._grimoire_from_menu();
         // Set after the catalogue is open, as if a transition had just begun; the request must
         // then be ignored and the panel stay up.
         m.fading = true;
       },
       [](Main& m, const std::string&, Game&) { EXPECT_TRUE(m.panel_root->visible); }},
  };
  for (const BackCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new game for each case: a quit request, a pause or an open panel from one case would
    // change what the next one sees.
    Game g;
    std::string pressed;
    c.open(*g.main, pressed);
    g.host.step();
    g.host.tree().back_requested.emit();
    g.host.step(2);
    c.check(*g.main, pressed, g);
  }
}

// Escape on a panel over the running scene does what the back request does there.
TEST_F(ShellTest, EscapeOnAPanelPressesItsWayBack) {
  // One panel with one or two buttons. An empty b2 means there is no second button, and an empty
  // pressed means Escape must press nothing.
  struct EscapeCase {
    const char* name;
    const char* b1;
    const char* b2;
    std::vector<int> ways;  // the ways back the screen names: 1 the first button, 2 the second
    bool disable_second, fading;
    const char* pressed;  // "" for none
  };
  const EscapeCase cases[] = {
      {"an end panel: Menu", "Rejouer", "Menu", {2}, false, false, "Menu"},
      {"the campaign defeat: Carte", "Réessayer", "Carte", {2}, false, false, "Carte"},
      {"two ways back: the first named", "Fermer", "Retour", {2, 1}, false, false, "Retour"},
      {"a disabled way back is passed over", "Fermer", "Retour", {2, 1}, true, false, "Fermer"},
      {"a network failure: its one Retour", "Retour", "", {1}, false, false, "Retour"},
      {"no way back: nothing", "Prêt", "", {}, false, false, ""},
      {"while the portcullis falls: nothing", "Rejouer", "Menu", {2}, false, true, ""},
  };
  for (const EscapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    Main& m = *g.main;
    std::string pressed;
    m._show_panel(
        PanelKind::None, "X", "", c.b1, [&pressed, &c] { pressed = c.b1; }, false, c.b2,
        [&pressed, &c] { pressed = c.b2; });
    // Fills the list directly, after the panel is shown, keeping the order of the case: {2, 1}
    // puts the second button first.
    for (int way : c.ways) m.panel_back.push_back(way == 1 ? m.panel_button : m.panel_button2);
    m.panel_button2->disabled = c.disable_second;
    m.fading = c.fading;
    g.host.step();
    // Goes in as a real key event, unlike the back request above, so the shell's own key handling
    // is covered too.
    g.host.key(key::Escape, phys::Escape);
    g.host.step(2);
    EXPECT_EQ(pressed, c.pressed);
    EXPECT_TRUE(m.panel_shown());  // the recorded actions leave the panel up
    EXPECT_FALSE(g.host.tree().quit_requested());
  }
}

// On a panel that nothing holds the focus of, the first arrow, Tab, Enter or Space gives its
// first button the focus and presses nothing; the next Enter presses it.
TEST_F(ShellTest, TheFirstKeyOnAPanelFocusesItsFirstButton) {
  // Pairs of key code and physical key. The keypad's Enter has 0 for the latter, so it must be
  // recognised by its code alone.
  const std::pair<int, int> keys[] = {{key::Left, phys::Left}, {key::Right, phys::Right},
                                      {key::Up, phys::Up},     {key::Down, phys::Down},
                                      {key::Tab, phys::Tab},   {key::Enter, phys::Enter},
                                      {key::KpEnter, 0},       {key::Space, phys::Space}};
  Game g;
  Main& m = *g.main;
  Gui* gui = Gui::find(g.host.tree());
  ASSERT_NE(gui, nullptr);
  // One game serves all the keys, so each new panel must also drop the focus the round before left
  // on a button; the assertion below checks that.
  for (const auto& [k, p] : keys) {
    SCOPED_TRACE(k);
    // New counters for each round. The actions refer to them, and the next round's panel replaces
    // those actions before they could run again.
    int first = 0, second = 0;
    m._show_panel(
        PanelKind::None, "X", "", "Un", [&first] { ++first; }, false, "Deux",
        [&second] { ++second; });
    g.host.step();
    ASSERT_EQ(gui->focus_owner(), nullptr);
    g.host.key(k, p);
    g.host.step();
    EXPECT_EQ(gui->focus_owner(), m.panel_button);
    // Matters most for Enter and Space, which would press a focused button: the key that gives the
    // focus must not press as well.
    EXPECT_EQ(first + second, 0);
    g.host.key(key::Enter, phys::Enter);
    g.host.step();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
  }
}

TEST_F(ShellTest, EscapeLeavesTheCatalogueOpenedFromThePauseAsTheBackRequestDoes) {
  Game g;
  Main& m = *g.main;
  m._pause();
  m.panel_button3->pressed.emit();
  g.host.step();
  ASSERT_TRUE(m.panel_is(PanelKind::Catalogue));
  g.host.key(key::Escape, phys::Escape);
  g.host.step();
  EXPECT_TRUE(m.panel_is(PanelKind::Pause));
  EXPECT_TRUE(g.host.tree().paused());
  // The first Escape only went one level up, so the game is still paused and a second one is
  // needed to resume.
  g.host.key(key::Escape, phys::Escape);  // on the pause panel itself it resumes
  g.host.step();
  EXPECT_FALSE(g.host.tree().paused());
}

// Touching edges count as inside: a box that fills the screen exactly passes.
bool inside(const Rect2& inner, const Rect2& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.end().x <= outer.end().x &&
         inner.end().y <= outer.end().y;
}

// The pause panel, with its counts, the whole rules reminder, the volume row and its three
// buttons, lies on the screen with every control whole; so does the catalogue opened from it,
// and the pause panel it comes back to.
TEST_F(ShellTest, ThePausePanelAndItsCatalogueFitTheScreen) {
  Game g;
  Main& m = *g.main;
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"the pause panel", [&m] { m._pause(); }},
      {"its catalogue", [&m] { m.panel_button3->pressed.emit(); }},            // "Cartes"
      {"back from the catalogue", [&m] { m.panel_button2->pressed.emit(); }},  // "Retour"
  };
  const char* titles[] = {"PAUSE", "CARTES 1/8", "PAUSE"};
  // The three steps depend on their order: each acts on the panel the one before it left open,
  // first pausing, then opening the catalogue, then returning.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(ways[i].first);
    ways[i].second();
    g.host.step(20);  // the pop-in and the settling of the rows
    ASSERT_EQ(m.panel_title->text, titles[i]);
    // While the panel pops in, its scale differs from 1 and the measured rectangles would not be
    // the final ones, so this has to hold before anything is measured.
    ASSERT_EQ(m.panel_box->scale, Vec2(1, 1));
    const Rect2 box = m.panel_box->global_rect();
    EXPECT_TRUE(inside(box, {0, 0, 640, 360}))
        << box.x << " " << box.y << " " << box.w << " " << box.h;
    int shown = 0;
    for (UiControl* c :
         std::initializer_list<UiControl*>{m.panel_button, m.panel_button2, m.panel_button3,
                                           m.panel_button4, m.volume_slider, m.btn_shake}) {
      // The list names every control either panel may use; those the current one hides have no
      // place to check.
      if (!c->visible_in_tree()) continue;
      ++shown;
      const Rect2 r = c->global_rect();
      EXPECT_TRUE(inside(r, box)) << r.x << " " << r.y << " " << r.w << " " << r.h;
    }
    // The pause panel shows three buttons, the volume slider and the shake button, five in all;
    // the catalogue has three buttons. Without the count, a panel with hidden controls would pass
    // unnoticed.
    EXPECT_EQ(shown, i == 1 ? 3 : 5);
  }
}

TEST_F(ShellTest, TheCataloguePagesThroughEveryCard) {
  Game g;
  Main& m = *g.main;
  struct FilterCase {
    const char* filter;
    int cards, pages;
  };
  // The three kinds add up to the whole, 27 + 6 + 40 = 73. Pages hold ten cards: 73 take eight
  // with three on the last, and 40 fill four exactly, with no empty fifth page.
  for (const FilterCase& fc :
       {FilterCase{"", 73, 8}, {"room", 27, 3}, {"people", 6, 1}, {"spell", 40, 4}}) {
    SCOPED_TRACE(fc.filter);
    m.grimoire_filter = fc.filter;
    m._grimoire_from_menu();
    std::vector<CardId> seen;
    for (int p = 0; p < fc.pages; ++p) {
      g.host.step();
      EXPECT_EQ(m.grimoire_page, p);
      std::vector<CardView*> cards = shown_cards(m);
      // Full pages show ten and the last one the remainder: with 73 cards, page 7 leaves 73 - 70 =
      // 3.
      EXPECT_EQ(static_cast<int>(cards.size()), std::min(10, fc.cards - 10 * p));
      for (CardView* cv : cards) seen.push_back(cv->card_id);
      EXPECT_EQ(m.panel_button->text, p == fc.pages - 1 ? "Premières" : "Suivantes");
      // Pressed on the last page as well, where the button reads "Premières" and leads back to
      // page 0, as checked after the loop.
      m.panel_button->pressed.emit();
    }
    g.host.step();
    EXPECT_EQ(m.grimoire_page, 0);  // wrapped to the first page
    std::set<CardId> distinct(seen.begin(), seen.end());
    EXPECT_EQ(static_cast<int>(seen.size()), fc.cards);
    // Together with the total this shows that no card comes up twice, and so that none is missing
    // from the pages.
    EXPECT_EQ(static_cast<int>(distinct.size()), fc.cards);
  }
  // Catalogue order: the levies first, the spells last from the cheapest.
  std::vector<CardId> all = Main::grimoire_cards("");
  EXPECT_TRUE(CardDB::card(all.front()).is_levy);
  EXPECT_EQ(CardDB::card(all.back()).type, CardType::spell);
  // Only neighbours that are both spells are compared, since the order by price is claimed for
  // spells alone. Equal prices are allowed.
  for (size_t i = 1; i < all.size(); ++i) {
    if (CardDB::card(all[i]).type == CardType::spell &&
        CardDB::card(all[i - 1]).type == CardType::spell) {
      EXPECT_LE(CardDB::card(all[i - 1]).cost, CardDB::card(all[i]).cost);
    }
  }
  // The filter button cycles and starts again on page 1; page -1 is the last page.
  m.grimoire_filter = "";
  // Starts on page 3 on purpose: the filter for rooms has only pages 0 to 2, so changing it must
  // reset the page.
  m._grimoire(3);
  EXPECT_EQ(m.panel_button3->text, "Toutes");
  m.panel_button3->pressed.emit();
  EXPECT_EQ(m.grimoire_filter, "room");
  EXPECT_EQ(m.grimoire_page, 0);
  EXPECT_EQ(m.panel_title->text, "CARTES · SALLES 1/3");
  // Page numbers count from 0 and wrap downwards: with three pages, -1 gives 2.
  m._grimoire(-1);
  EXPECT_EQ(m.grimoire_page, 2);
}

TEST_F(ShellTest, PanelTitlesAndRibbon) {
  Game g;
  Main& m = *g.main;
  // Ash lettering is a different picture from gold lettering of the same words.
  m._show_panel(PanelKind::Lost, "DÉFAITE", "", "Menu", [] {});
  TextureRef ash = m.panel_title_img->texture;
  // Asking for the same words and style must give back the very texture the panel shows, which
  // lets the test compare textures instead of pixels.
  EXPECT_EQ(ash, m.look->art.title_tex("DÉFAITE", 3, true));
  m._show_panel(PanelKind::Won, "VICTOIRE !", "", "Menu", [] {});
  EXPECT_EQ(m.panel_title_img->texture, m.look->art.title_tex("VICTOIRE !", 3, false));
  g.host.step(12);
  Rect2 r = m.panel_box->global_rect();
  EXPECT_NEAR(r.x + r.w / 2, 320, 1);         // centred
  EXPECT_EQ(m.panel_box->scale, Vec2(1, 1));  // the pop-in has ended

  m._set_battle_hud(true);
  m.turn_label->text = "Tour 3";
  m._fit_ribbon();
  Rect2 rib = m.turn_ribbon->rect();
  // 320 is the middle of the 640 px wide screen; a short text keeps the ribbon centred there.
  EXPECT_NEAR(rib.x + rib.w / 2, 320, 1);
  m.turn_label->text = "Tour 3 — un texte bien plus long que la place";
  m._fit_ribbon();
  rib = m.turn_ribbon->rect();
  // A long text no longer centres: the right edge is held at 360 and the ribbon grows to the left.
  EXPECT_NEAR(rib.x + rib.w, 360, 1);
}

TEST_F(ShellTest, FullscreenKeysStoreTheModeAskedFor) {
  Game g;
  g.host.key(key::F11, phys::F11);
  g.host.step();
  EXPECT_TRUE(g.host.fullscreen());
  // Read from the file and not from memory, so the key press must have saved the new mode by
  // itself.
  KvRead kv = parse_kv(slurp(g.main->settings_store.path()));
  EXPECT_EQ(kv.sections["jeu"]["plein_ecran"], true);
  InputEvent alt_enter = InputEvent::key_event(key::Enter, true, phys::Enter);
  // key_event is given no modifiers here, so Alt is set by hand; without it this would be a plain
  // Enter.
  alt_enter.alt = true;
  g.host.feed(alt_enter);
  g.host.step();
  EXPECT_FALSE(g.host.fullscreen());
  EXPECT_EQ(parse_kv(slurp(g.main->settings_store.path())).sections["jeu"]["plein_ecran"], false);
}

TEST_F(ShellTest, ALongPressShowsATipAndPressesNothing) {
  Game g(/*touch=*/true, /*mobile=*/true);
  Main& m = *g.main;
  m._show_panel(
      PanelKind::QuickDuel, "PARTIE RAPIDE", "", "Jouer", [] {}, true, "Retour", [] {});
  g.host.step(3);
  Button* hard = m.level_buttons[2];
  Vec2 p = centre(hard);
  // Brings the pointer over the button before the press, so that it is the hovered control when
  // the hold begins.
  g.host.feed(InputEvent::mouse_motion(p));
  InputEvent down = InputEvent::mouse_button(MouseButton::Left, true, p);
  down.touch = true;
  g.host.feed(down);
  // Half a second of holding is long enough for the tip to appear; the button is still down at
  // this point.
  g.host.run_for(0.5);
  EXPECT_TRUE(m.lp_shown);
  EXPECT_TRUE(m.tooltip->visible);
  EXPECT_NE(m.tooltip_label->plain_text().find("Difficile : l'IA réfléchit longuement"),
            std::string::npos);
  EXPECT_EQ(g.host.vibrations, std::vector<int>{20});
  InputEvent up = InputEvent::mouse_button(MouseButton::Left, false, p);
  up.touch = true;
  g.host.feed(up);
  g.host.step(2);
  // The tip uses up the press: neither the button's own state nor the chosen level, still the
  // default 1, may change on release.
  EXPECT_FALSE(hard->button_pressed());  // the release pressed nothing
  EXPECT_EQ(m.level, 1);

  // The same press moved 9 px shows nothing.
  m.tooltip->visible = false;
  g.host.feed(down);
  g.host.step();
  // Cleared by hand, since the first long press set it; if it is true at the end, the second press
  // has set it again.
  m.lp_shown = false;
  InputEvent moved = InputEvent::mouse_motion(p + Vec2(9, 0));
  g.host.feed(moved);
  // Held longer than the 0.5 s that was enough above, so it is the movement and not the time that
  // keeps the tip away.
  g.host.run_for(0.6);
  EXPECT_FALSE(m.lp_shown);
  g.host.feed(up);
  g.host.step();
}

TEST_F(ShellTest, ALongTipKeepsItsFirstAndLastLines) {
  // A touch screen that is not a handheld: the long press works as before, but nothing vibrates.
  Game g(true, false);
  Main& m = *g.main;
  m._show_panel(
      PanelKind::QuickDuel, "PARTIE RAPIDE", "", "Jouer", [] {}, true);
  std::string tip;
  for (int i = 1; i <= 25; ++i)
    tip += (i > 1 ? "\n" : "") + std::string("ligne ") + std::to_string(i);
  // Replaces the button's own tip once the panel is up and before the press, when the text is
  // picked up.
  m.level_buttons[0]->tooltip_text = tip;
  g.host.step(3);
  Vec2 p = centre(m.level_buttons[0]);
  g.host.feed(InputEvent::mouse_button(MouseButton::Left, true, p));
  g.host.run_for(0.5);
  ASSERT_TRUE(m.lp_shown);
  std::string shown = m.tooltip_label->plain_text();
  EXPECT_EQ(shown.rfind("ligne 1\n…\nligne 8\n", 0), 0u);
  EXPECT_NE(shown.find("ligne 25"), std::string::npos);
  EXPECT_EQ(shown.find("ligne 7\n"), std::string::npos);
  EXPECT_TRUE(g.host.vibrations.empty());  // no vibration off a handheld
  g.host.feed(InputEvent::mouse_button(MouseButton::Left, false, p));
  g.host.step();
}

}  // namespace
}  // namespace vorlanes
