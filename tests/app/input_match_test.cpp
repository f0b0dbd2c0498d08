// Whole matches played on the headless host with nothing but keys, or nothing but gamepad
// buttons, fed into the input stream as a player would press them; one from the title to the
// end panel and back by keys; a quick duel's level chosen by Tab; the pause left by the pad;
// a hidden button that Enter cannot press; Escape that pauses and does not resume at once.
#include <functional>

#include "game.h"
#include "platform/scene_tree.h"
#include "platform/ui/button.h"
#include "platform/ui/gui.h"
#include "platform/ui/label.h"
#include "temp_home.h"

namespace vorlanes {
namespace {

using test::Game;

class InputMatchTest : public test::TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    g = std::make_unique<Game>();
    m = g->main;
  }
  void TearDown() override {
    g.reset();
    TempHome::TearDown();
  }

  // A quick duel against the easiest computer at the fastest speed, from a fixed seed.
  void start_duel(int64_t seed) {
    m->level = 0;
    m->speed_i = 2;
    m->_apply_speed();
    m->forced_seed = seed;
    m->_start_free();
  }
  bool may_act() const { return m->player_turn && !m->busy && !m->panel_shown() && !m->fading; }
  int first_playable() const {
    const int n = static_cast<int>(m->state.castles[0].hand.size());
    for (int i = 0; i < n && i < 10; ++i)
      if (m->state.can_play(0, i)) return i;
    return -1;
  }
  // Runs the match to its end; `act` is called whenever the local player may act and returns
  // true when the input it fed played a card. The number of cards so played.
  int play_out(const std::function<bool()>& act) {
    int played = 0;
    g->host.tree().set_paint_every(16);  // the input and the course of the match are looked at
    for (int f = 0; f < 400000 && m->loops_ended == 0; ++f) {
      g->host.step();
      if (!may_act()) continue;
      const int before = m->actions_done;
      if (!act()) continue;
      g->host.step();
      if (m->actions_done > before) ++played;
    }
    return played;
  }
  void pad(PadButton b) {
    g->host.feed(InputEvent::pad_button(b, true));
    g->host.feed(InputEvent::pad_button(b, false));
  }

  std::unique_ptr<Game> g;
  Main* m = nullptr;
};

TEST_F(InputMatchTest, AWholeMatchPlayedWithKeysOnly) {
  start_duel(17);
  int presses = 0;
  const int played = play_out([&] {
    if (m->selected < 0) {
      const int i = first_playable();
      if (i < 0) return false;  // the turn passes by itself
      // The digit row by its physical keys, as a layout that gives other characters there.
      g->host.key(i == 0 ? '&' : i == 9 ? 0xe0 : 'a' + i, i == 9 ? phys::Digit0 : phys::Digit1 + i);
    } else {
      // Walk the targets once with the arrows, then play the one they stop on.
      if (++presses % 3 == 0) g->host.key(key::Right, phys::Right);
      g->host.key(key::Enter, phys::Enter);
    }
    return true;
  });
  EXPECT_EQ(m->loops_ended, 1);
  EXPECT_GE(m->state.winner, 0);
  EXPECT_GE(played, 5) << "the player's cards were played by the keys";
}

// From the title to the end panel and back with nothing but keys: the menus hold the focus,
// a panel takes it at the first key, the match plays from the digits and Enter.
TEST_F(InputMatchTest, FromTheTitleThroughAWholeMatchAndBackWithKeysOnly) {
  Gui* gui = Gui::find(g->host.tree());
  ASSERT_NE(gui, nullptr);
  m->level = 0;  // the easiest computer at the fastest speed, from a fixed seed
  m->speed_i = 2;
  m->_apply_speed();
  m->forced_seed = 41;
  auto press = [&](int k, int phys_key) {
    g->host.key(k, phys_key);
    g->host.step(2);
  };
  g->host.step();
  ASSERT_EQ(gui->focus_owner(), m->menu_buttons["Un joueur"]);
  press(key::Enter, phys::Enter);
  ASSERT_EQ(m->menu_screen, "solo");
  ASSERT_EQ(gui->focus_owner(), m->menu_tiles["campagne"]);
  press(key::Right, phys::Right);
  ASSERT_EQ(gui->focus_owner(), m->menu_tiles["rapide"]);
  press(key::Enter, phys::Enter);
  ASSERT_TRUE(m->panel_is(PanelKind::QuickDuel));
  EXPECT_EQ(gui->focus_owner(), nullptr);
  press(key::Enter, phys::Enter);  // the first key only gives "Jouer" the focus
  ASSERT_EQ(gui->focus_owner(), m->panel_button);
  EXPECT_TRUE(m->panel_is(PanelKind::QuickDuel));
  press(key::Enter, phys::Enter);
  EXPECT_TRUE(m->fading);

  const int played = play_out([&] {
    if (m->selected < 0) {
      const int i = first_playable();
      if (i < 0) return false;
      g->host.key(i == 9 ? '0' : '1' + i, i == 9 ? phys::Digit0 : phys::Digit1 + i);
    } else {
      g->host.key(key::Enter, phys::Enter);
    }
    return true;
  });
  EXPECT_EQ(m->mode, Mode::Free);
  EXPECT_GE(played, 5) << "the player's cards were played by the keys";
  ASSERT_GE(m->state.winner, 0);
  for (int f = 0; f < 2000 && !m->panel_shown(); ++f) g->host.step();
  ASSERT_TRUE(m->panel_is(m->state.winner == 0 ? PanelKind::Won : PanelKind::Lost));
  ASSERT_EQ(m->panel_button2->text, "Menu");
  press(key::Tab, phys::Tab);  // the focus comes to "Rejouer", the arrow takes it to "Menu"
  ASSERT_EQ(gui->focus_owner(), m->panel_button);
  press(key::Right, phys::Right);
  ASSERT_EQ(gui->focus_owner(), m->panel_button2);
  press(key::Space, phys::Space);
  EXPECT_FALSE(m->panel_shown());
  EXPECT_TRUE(m->menu_root->visible);
  EXPECT_EQ(m->menu_screen, "home");
}

// From the title, by keys alone, the quick panel's level is chosen and the match is played at
// it: Tab walks every control of the panel in reading order and round, Shift+Tab walks back,
// and in the match Tab neither takes the focus nor touches the selection.
TEST_F(InputMatchTest, FromTheTitleAHardQuickDuelChosenAndStartedWithKeysOnly) {
  Gui* gui = Gui::find(g->host.tree());
  ASSERT_NE(gui, nullptr);
  m->level = 0;  // the stored level is not the one the player wants
  m->speed_i = 2;
  m->_apply_speed();
  m->forced_seed = 7;
  auto press = [&](int k, int phys_key, bool shift = false) {
    InputEvent e = InputEvent::key_event(k, true, phys_key);
    e.shift = shift;
    g->host.feed(e);
    g->host.feed(InputEvent::key_event(k, false, phys_key));
    g->host.step(2);
  };
  g->host.step();
  press(key::Enter, phys::Enter);
  ASSERT_EQ(m->menu_screen, "solo");
  press(key::Right, phys::Right);
  ASSERT_EQ(gui->focus_owner(), m->menu_tiles["rapide"]);
  press(key::Enter, phys::Enter);
  ASSERT_TRUE(m->panel_is(PanelKind::QuickDuel));
  press(key::Tab, phys::Tab);  // the first Tab gives "Jouer" the focus
  ASSERT_EQ(gui->focus_owner(), m->panel_button);
  const std::vector<UiControl*> round = {
      m->panel_button2, m->level_buttons[0], m->level_buttons[1], m->level_buttons[2],
      m->btn_free_foe,  m->btn_power,        m->btn_sky,          m->panel_button};
  for (UiControl* c : round) {
    press(key::Tab, phys::Tab);
    ASSERT_EQ(gui->focus_owner(), c);
  }
  for (int i = static_cast<int>(round.size()) - 2; i >= 3; --i) {
    press(key::Tab, phys::Tab, true);
    ASSERT_EQ(gui->focus_owner(), round[static_cast<size_t>(i)]) << "Shift+Tab walks back";
  }
  ASSERT_EQ(gui->focus_owner(), m->level_buttons[2]);
  press(key::Space, phys::Space);
  EXPECT_EQ(m->level, 2);
  EXPECT_TRUE(m->level_buttons[2]->button_pressed());
  EXPECT_FALSE(m->level_buttons[0]->button_pressed());
  EXPECT_EQ(gui->focus_owner(), m->level_buttons[2]) << "the choice keeps the focus";
  EXPECT_TRUE(m->panel_is(PanelKind::QuickDuel));
  // Shift+Tab back round the start to "Jouer", and Enter plays.
  for (int i = 0; i < 4; ++i) press(key::Tab, phys::Tab, true);
  ASSERT_EQ(gui->focus_owner(), m->panel_button);
  press(key::Enter, phys::Enter);
  ASSERT_TRUE(m->fading);
  for (int f = 0; f < 20000 && !may_act(); ++f) g->host.step();
  ASSERT_TRUE(may_act());
  EXPECT_EQ(m->mode, Mode::Free);
  EXPECT_EQ(m->_ai_level(1), 2) << "the computer plays at the level the keys chose";
  // A card that waits for its target, so that the selection stays open.
  int i = -1;
  const auto& hand = m->state.castles[0].hand;
  for (int k = 0; k < static_cast<int>(hand.size()) && k < 10 && i < 0; ++k)
    if (m->state.can_play(0, k) && m->state.targets_for(0, hand[static_cast<size_t>(k)]).size() > 1)
      i = k;
  ASSERT_GE(i, 0) << "seed 7 deals such a card";
  press(i == 9 ? '0' : '1' + i, i == 9 ? phys::Digit0 : phys::Digit1 + i);
  ASSERT_EQ(m->selected, i);
  press(key::Tab, phys::Tab);
  press(key::Tab, phys::Tab, true);
  EXPECT_EQ(m->selected, i);
  EXPECT_EQ(gui->focus_owner(), nullptr);
  EXPECT_FALSE(m->panel_shown());
}

TEST_F(InputMatchTest, AWholeMatchPlayedWithGamepadEventsOnly) {
  start_duel(23);
  int step = 0;
  const int played = play_out([&] {
    if (m->selected < 0) {
      const int i = first_playable();
      if (i < 0) return false;
      // Walk the highlight to the card with the shoulders, then A selects it.
      const int n = static_cast<int>(m->state.castles[0].hand.size());
      for (int k = 0; k < 12 && m->pad_card != i; ++k) {
        pad((i - m->pad_card + n) % n <= n / 2 ? PadButton::RightShoulder
                                               : PadButton::LeftShoulder);
        g->host.step();
      }
      if (m->pad_card != i) return false;
      pad(PadButton::A);
    } else {
      if (++step % 2 == 0) pad(PadButton::DpadRight);
      pad(PadButton::A);
    }
    return true;
  });
  EXPECT_TRUE(m->pad_used);
  EXPECT_EQ(m->loops_ended, 1);
  EXPECT_GE(m->state.winner, 0);
  EXPECT_GE(played, 5) << "the player's cards were played by the gamepad";
}

// Start pauses through Escape; in the pause (where the controller itself stands still) B
// resumes, and the D-pad moves the focus between the pause panel's buttons.
TEST_F(InputMatchTest, TheGamepadPausesAndResumesAndMovesThePauseFocus) {
  start_duel(5);
  for (int f = 0; f < 20000 && !may_act(); ++f) g->host.step();
  ASSERT_TRUE(may_act());
  pad(PadButton::Start);
  g->host.step(2);
  ASSERT_TRUE(g->host.tree().paused());
  ASSERT_TRUE(m->panel_shown());
  Gui* gui = Gui::find(g->host.tree());
  ASSERT_NE(gui, nullptr);
  pad(PadButton::DpadDown);
  g->host.step(2);
  UiControl* first = gui->focus_owner();
  ASSERT_NE(first, nullptr) << "the pad gives the panel's first button the focus";
  pad(PadButton::DpadRight);  // "Reprendre" and "Abandonner" stand side by side
  g->host.step(2);
  EXPECT_NE(gui->focus_owner(), first) << "the D-pad moves the focus in the pause";
  pad(PadButton::B);
  g->host.step(2);
  EXPECT_FALSE(g->host.tree().paused());
  EXPECT_FALSE(m->panel_shown());
}

// One Escape pauses and stays paused: the press that paused never reaches the resume key.
// A button hidden under the focus is no longer pressed by Enter.
TEST_F(InputMatchTest, EscapePausesOnceAndEnterNeverPressesAHiddenButton) {
  start_duel(9);
  for (int f = 0; f < 20000 && !may_act(); ++f) g->host.step();
  ASSERT_TRUE(may_act());
  g->host.key(key::Escape, phys::Escape);
  g->host.step(3);
  EXPECT_TRUE(g->host.tree().paused());
  EXPECT_TRUE(m->panel_shown());
  // Every panel button is hidden under the focus of the first; Enter then presses nothing.
  int pressed = 0;
  Button* b = m->panel_button;
  ASSERT_TRUE(b && b->visible_in_tree());
  b->pressed.connect(m->life(), [&] { ++pressed; });
  b->grab_focus();
  b->visible = false;
  g->host.key(key::Enter, phys::Enter);
  g->host.step(2);
  EXPECT_EQ(pressed, 0);
  Gui* gui = Gui::find(g->host.tree());
  EXPECT_TRUE(!gui || gui->focus_owner() != b);
  b->visible = true;
  g->host.key(key::Escape, phys::Escape);
  g->host.step(3);
  EXPECT_FALSE(g->host.tree().paused());
}

// H asks the computer for a move: the card comes selected with its target and the reason, and
// Enter plays it. A puzzle refuses the hint with its message.
TEST_F(InputMatchTest, TheHintKeySelectsTheAdvisedCardAndEnterPlaysIt) {
  start_duel(31);
  for (int f = 0; f < 20000 && !(may_act() && first_playable() >= 0); ++f) g->host.step();
  ASSERT_TRUE(may_act());
  g->host.key('h', phys::A + ('h' - 'a'));
  g->host.step();
  EXPECT_TRUE(m->hinting);
  EXPECT_EQ(m->msg_label->text, "Conseil : je réfléchis…");
  for (int f = 0; f < 3000 && m->hinting; ++f) g->host.run_for(0.005);
  ASSERT_FALSE(m->hinting);
  ASSERT_GE(m->selected, 0);
  EXPECT_TRUE(m->hint_pick);
  EXPECT_EQ(m->msg_label->text.rfind("Conseil : « ", 0), 0u) << m->msg_label->text;
  EXPECT_NE(m->msg_label->text.find("pour la jouer."), std::string::npos);
  const int before = m->actions_done;
  g->host.key(key::Enter, phys::Enter);
  g->host.step();
  EXPECT_EQ(m->actions_done, before + 1);

  // In a puzzle, at the player's action, the hint is refused at once.
  m->mode = Mode::Puzzle;
  m->player_turn = true;
  m->busy = false;
  m->_hint();
  EXPECT_FALSE(m->hinting);
  EXPECT_EQ(m->msg_label->text,
            "Pas de conseil pour une énigme : la solution, c'est à toi de la trouver !");
}

}  // namespace
}  // namespace vorlanes
