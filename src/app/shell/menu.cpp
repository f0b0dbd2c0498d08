// The menu layer: the animated logo over the dimmed battlefield and the four screens (home, one
// player, multiplayer, options), each a column that the mouse, the keys and the gamepad use.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/main.h"
#include "app/match/savegame.h"
#include "art/art.h"
#include "campaign/campaign.h"
#include "campaign/campaign_data.h"
#include "platform/date.h"
#include "platform/format.h"
#include "platform/ui/button.h"
#include "platform/ui/containers.h"
#include "platform/ui/gui.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/texture_rect.h"
#include "views/match_look.h"

namespace vorlanes {

namespace {

// A menu screen's column, not yet on the layer.
std::unique_ptr<VBoxContainer> column(int gap) {
  auto col = std::make_unique<VBoxContainer>();
  col->separation = gap;
  return col;
}

}  // namespace

// Lets the keys and the gamepad reach a control and shows where the focus is. The frame draws no
// centre, only a gold line one pixel wide, pushed one pixel outwards so that it surrounds the
// control instead of covering it.
void Main::_menu_focusable(UiControl* c) {
  c->focus_mode = FocusMode::All;
  auto frame = std::make_shared<StyleBoxFlat>();
  frame->draw_center = false;
  frame->border = Art::GOLD;
  frame->border_width = 1;
  frame->expand_margin = Margins::all(1);
  c->add_style_override("focus", frame);
}

void Main::_build_menu(UiControl* root) {
  // The backdrop must come first: it creates menu_root, to which each screen below attaches its
  // column.
  _build_menu_backdrop(root);
  _build_home_screen();
  _build_solo_screen();
  _build_multi_screen();
  _build_options_screen();
}

// The menu layer over the dimmed battlefield: the logo, the screens' title, the footer and the
// version in the corner.
void Main::_build_menu_backdrop(UiControl* root) {
  menu_root = root->add<PlainControl>();
  // The layer covers the whole 640 by 360 view; the same two numbers serve for the centring and
  // the corners further down.
  menu_root->set_size({640, 360});
  // The layer catches the clicks, so that none reaches the battlefield behind it.
  menu_root->mouse_filter = MouseFilter::Stop;
  // The menu must go on answering while the tree is paused.
  menu_root->pause_mode = PauseMode::Always;
  menu_root->visible = false;
  auto* dim = menu_root->add<ColorRect>();
  dim->color = Color(0.04f, 0.02f, 0.08f, 0.55f);
  dim->set_size({640, 360});
  dim->mouse_filter = MouseFilter::Ignore;
  menu_logo = menu_root->add<TextureRect>();
  menu_logo->texture = look->art.logo_tex();
  // The floor keeps the logo on whole pixels: a width of 301 would give 169.5, and the logo is
  // placed at 169.
  menu_logo->position = {std::floor((640 - static_cast<float>(menu_logo->texture->width())) / 2),
                         12};
  // The title has no picture yet; _menu_show gives it one for each screen other than home.
  menu_title = menu_root->add<TextureRect>();
  menu_title->visible = false;
  menu_footer =
      static_cast<Label*>(menu_root->add_child(_label("", 11, {40, 340}, 560, HAlign::Center)));
  menu_footer->autowrap = true;
  menu_footer->add_color_override("font_color", Color::hex("c8b8e8"));
  {
    std::string v = "v" + std::string(program_version());
    menu_version = static_cast<Label*>(
        menu_root->add_child(_label(v, 11, {0, 0}, Art::text_width(v, 11) + 1)));
    menu_version->add_color_override("font_color", Color::hex("8a7aa8"));
    // The label is placed from its own size, 4 pixels from the right edge and 2 from the bottom,
    // so a longer version number grows to the left.
    menu_version->position = {std::floor(640 - 4 - menu_version->size().x),
                              360 - 2 - menu_version->size().y};
  }
}

// Home: the tag line and the eight entries, "Continuer" hidden until a saved game shows it.
void Main::_build_home_screen() {
  auto home_col = column(4);
  // The plain pointer is taken before release() hands the column over; it stays valid because the
  // menu layer then owns the column.
  VBoxContainer* home = home_col.get();
  _add_menu_screen("home", home_col.release(), 64);
  menu_tag = home->add<Label>();
  menu_tag->text = std::string(TAGLINE);
  menu_tag->align = HAlign::Center;
  menu_tag->add_color_override("font_color", Art::GOLD);
  struct Entry {
    const char* text;
    const char* icon;
    Action press;
  };
  // The text is also the button's key in menu_buttons. _menu_show looks up "Continuer" and "Un
  // joueur", so changing either label means changing it there too.
  const Entry entries[] = {
      {"Continuer", "trone", [this] { _continue_game(); }},
      {"Un joueur", "blason", [this] { _menu_show("solo"); }},
      {"Multijoueur", "menace", [this] { _menu_show("multi"); }},
      {"Cartes", "pioche", [this] { _grimoire_from_menu(); }},
      {"Hauts faits", "or", [this] { _feats_panel(); }},
      {"Options", "options", [this] { _menu_show("options"); }},
      {"Règles", "conseil", [this] { _rules_panel(); }},
      {"Quitter", "porte", [this] { _quit(); }},
  };
  for (const Entry& e : entries) {
    auto* b = home->add<Button>();
    b->text = e.text;
    b->font_size = 22;
    b->icon = look->art.hud_icon_big(e.icon, 2);
    b->custom_minimum_size = {200, 30};
    _compact(b, true);
    _menu_focusable(b);
    // The action is copied into the handler, because the table of entries is local and gone by the
    // time a button is pressed.
    b->pressed.connect(life(), [this, press = e.press] {
      _play("click");
      press();
    });
    menu_buttons[e.text] = b;
  }
  // The button starts hidden; each call to _menu_show then decides again from the saved game.
  menu_buttons["Continuer"]->visible = false;
}

// One player: the six tiles of the solo modes.
void Main::_build_solo_screen() {
  auto solo_col = column(8);
  VBoxContainer* solo = solo_col.get();
  _add_menu_screen("solo", solo_col.release(), 62);
  auto* grid = solo->add<GridContainer>();
  // Two tiles of 226 and a gap of 8 make 460 pixels, which fits in the width of 640.
  grid->columns = 2;
  grid->h_separation = grid->v_separation = 8;
  // _refresh_menu finds the tiles by these keys. A key misspelt there would add a null entry to
  // the map, and _set_tile would throw on it.
  menu_tiles["campagne"] = _mode_tile(grid, "Campagne", [this] { _campaign_map(); });
  menu_tiles["rapide"] = _mode_tile(grid, "Partie rapide", [this] { _quick_panel(); });
  menu_tiles["defi"] = _mode_tile(grid, "Défi du jour", [this] { _start_daily(); });
  menu_tiles["siege"] = _mode_tile(grid, "Siège sans fin", [this] { _start_siege(); });
  // The first unsolved puzzle is looked up at each press, not when the menu is built, so it
  // follows the player's progress.
  menu_tiles["enigmes"] = _mode_tile(grid, "Énigmes", [this] { _puzzle_panel(_first_unsolved()); });
  menu_tiles["hasard"] = _mode_tile(grid, "Énigme au hasard", [this] { _random_puzzle_panel(); });
  _back_button(solo);
}

// Multiplayer: two players on one screen, or over the network.
void Main::_build_multi_screen() {
  auto multi_col = column(8);
  VBoxContainer* multi = multi_col.get();
  _add_menu_screen("multi", multi_col.release(), 62);
  auto* grid = multi->add<GridContainer>();
  grid->columns = 2;
  grid->h_separation = grid->v_separation = 8;
  menu_tiles["deux"] = _mode_tile(grid, "Deux joueurs", [this] { _start_duo(); });
  menu_tiles["en_ligne"] = _mode_tile(grid, "En réseau", [this] { _lan_panel(); });
  _back_button(multi);
}

// Options: the volume, then the sound, speed, shake and full-screen switches (no full screen on
// a phone).
void Main::_build_options_screen() {
  auto opt_col = column(5);
  VBoxContainer* opts = opt_col.get();
  _add_menu_screen("options", opt_col.release(), 70);
  auto* row = opts->add<HBoxContainer>();
  row->separation = 8;
  row->alignment = BoxAlign::Center;
  row->size_flags_h = size_flags::ShrinkCenter;
  auto* vol = static_cast<Label*>(row->add_child(_label("Volume", 11, {0, 0}, 0)));
  vol->size_flags_v = size_flags::ShrinkCenter;
  menu_volume = row->add<HSlider>();
  menu_volume->set_range(0, 1, 0.05);
  menu_volume->custom_minimum_size = {150, 14};
  menu_volume->size_flags_v = size_flags::ShrinkCenter;
  _menu_focusable(menu_volume);
  // The starting value is set without a signal: _on_volume would save the settings and play a
  // tick.
  menu_volume->set_value_no_signal(volume);
  // The pause panel's slider follows this one, again without a signal, so that the two cannot set
  // each other off. It is tested first because it may not exist yet.
  menu_volume->value_changed.connect(life(), [this](double v) {
    _on_volume(v);
    if (volume_slider) volume_slider->set_value_no_signal(v);
  });
  struct Opt {
    const char* key;
    Action press;
  };
  const Opt opt_entries[] = {
      {"son", [this] { _on_sound(); }},
      {"vitesse", [this] { _on_speed(); }},
      {"secousses",
       [this] {
         shake_on = !shake_on;
         _refresh_shake_button();
         _save_settings();
       }},
      {"plein_ecran", [this] { _toggle_fullscreen(); }},
  };
  // The action runs before the click sound, unlike on the home screen, so the click already
  // follows the new sound setting. The labels are rewritten last, once the value has changed.
  for (const Opt& o : opt_entries) {
    auto* b = opts->add<Button>();
    b->custom_minimum_size = {200, 22};
    _menu_focusable(b);
    b->pressed.connect(life(), [this, press = o.press] {
      press();
      _play("click");
      _refresh_options();
    });
    menu_options[o.key] = b;
  }
  // On a phone the button is hidden but stays in the map, because _refresh_options writes its text
  // in every case.
  menu_options["plein_ecran"]->visible = !svc.host.is_mobile();
  _back_button(opts);
}

// Takes ownership of the column passed as a plain pointer: the caller must have released it and
// must not delete it. The column starts hidden. Only its height on the screen is stored, since
// _menu_show works out the horizontal place from the width.
void Main::_add_menu_screen(const std::string& key, VBoxContainer* column, float y) {
  column->visible = false;
  menu_root->add_child(std::unique_ptr<VBoxContainer>(column));
  menu_screens[key] = column;
  menu_screen_y[key] = y;
}

Button* Main::_back_button(Node* parent) {
  auto* back = parent->add<Button>();
  back->text = "Retour";
  back->font_size = 22;
  back->custom_minimum_size = {120, 26};
  back->size_flags_h = size_flags::ShrinkCenter;
  _menu_focusable(back);
  back->pressed.connect(life(), [this] {
    _play("click");
    _menu_show("home");
  });
  return back;
}

// A tile is a button whose icon, title and description are child controls. They all ignore the
// mouse, so that a click anywhere on the tile reaches the button itself. Texts and icon are filled
// in later by _set_tile.
Button* Main::_mode_tile(Node* parent, const std::string& title, Action action) {
  auto* tile = parent->add<Button>();
  tile->custom_minimum_size = {226, 70};
  _menu_focusable(tile);
  auto* row = tile->add<HBoxContainer>();
  row->position = {7, 6};
  // The row leaves equal margins inside the tile: 7 + 212 + 7 = 226 across and 6 + 58 + 6 = 70
  // down.
  row->set_size({212, 58});
  row->separation = 6;
  row->mouse_filter = MouseFilter::Ignore;
  auto* icon = row->add<TextureRect>();
  icon->mouse_filter = MouseFilter::Ignore;
  icon->size_flags_v = size_flags::ShrinkCenter;
  auto* col = row->add<VBoxContainer>();
  col->separation = 0;
  col->mouse_filter = MouseFilter::Ignore;
  col->size_flags_h = size_flags::ExpandFill;
  auto* name = col->add<Label>();
  name->text = title;
  name->font_size = 22;
  name->mouse_filter = MouseFilter::Ignore;
  auto* desc = col->add<Label>();
  desc->autowrap = true;
  // The fixed width makes the text wrap. With the gap of 6 it leaves 30 of the row's 212 pixels
  // for the icon.
  desc->custom_minimum_size = {176, 0};
  desc->mouse_filter = MouseFilter::Ignore;
  desc->add_constant_override("line_spacing", -2);
  // The parts are remembered by tile, so that _set_tile can change them without searching the
  // children.
  tile_parts_[tile] = TileParts{icon, name, desc};
  tile->pressed.connect(life(), [this, action = std::move(action)] {
    // During a fade a press does nothing, so that a second game or panel cannot start over the
    // first.
    if (fading) return;
    _play("click");
    action();
  });
  return tile;
}

void Main::_set_tile(Button* tile, const std::string& icon, const std::string& description,
                     bool enabled) {
  // at() throws for a button that _mode_tile did not make, so only tiles may be passed here.
  const TileParts& p = tile_parts_.at(tile);
  p.icon->texture = look->art.hud_icon_big(icon, 3);
  p.desc->text = description;
  tile->disabled = !enabled;
  // A disabled tile also gives up the focus, so that the keys and the gamepad pass over it.
  tile->focus_mode = enabled ? FocusMode::All : FocusMode::None;
  p.title->add_color_override("font_color", enabled ? Art::GOLD : Color::hex("8a8098"));
  p.desc->add_color_override("font_color", enabled ? Color::hex("f2f0e6") : Color::hex("8a8098"));
}

void Main::_refresh_menu() {
  // The campaign: the next main quest and its opponent, or the finished campaign.
  if (campaign.finished()) {
    _set_tile(menu_tiles["campagne"], "trone",
              "Les cimes sont à toi ! Revois ta carte, ou recommence l'acte I.");
  } else {
    std::string next = campaign.next_main();
    // These values stand when there is no next quest; a quest without a battle, or a foe without a
    // portrait, changes the title but keeps the throne.
    std::string icon = "trone", next_title = "la carte";
    if (!next.empty()) {
      Record view = campaign.quest_view(next);
      next_title = rec_str(view, "title", next);
      std::string battle = rec_str(view, "battle");
      if (!battle.empty()) {
        std::string portrait = Lord::of(CampaignState::encounter_foe(battle)).portrait;
        if (!portrait.empty()) icon = "lord_" + portrait;
      }
    }
    int quests = static_cast<int>(CampaignData::QUESTS.size());
    int done = 0;
    // The loop counts over the catalogue of quests, so an id in the campaign's record that is not
    // a quest does not raise the number.
    for (auto q = CampaignData::QUESTS.begin(); q != CampaignData::QUESTS.end(); ++q)
      if (campaign.done.has(q.key())) ++done;
    _set_tile(menu_tiles["campagne"], icon,
              fmt("Acte I : %d quête%s sur %d, niveau %d. Prochain : %s.", done, plural_s(done),
                  quests, campaign.level(), next_title.c_str()));
  }
  _set_tile(menu_tiles["rapide"], "menace",
            "Un duel contre l'IA : choisis son niveau, un seigneur et ton pouvoir.");
  {
    // The clamp keeps the day's foe within the lords' table: with 10 lords, an index of 12 would
    // give the last one, 9.
    const Lord& lord =
        Lord::table()[static_cast<size_t>(std::clamp(_daily_foe(), 0, Campaign::count() - 1))];
    int64_t tours = rec_int(daily_best, "tours", 0);
    // The success is shown only when the stored date is today's and the number of turns is above
    // zero; a win from another day is ignored.
    std::string done =
        rec_str(daily_best, "date") == _today() && tours > 0
            ? fmt(" Réussi en %lld tour%s.", static_cast<long long>(tours), plural_s(tours))
            : "";
    _set_tile(menu_tiles["defi"], "lord_" + lord.portrait,
              "Contre " + lord.name + " : la même bataille pour tous aujourd'hui." + done);
  }
  // The siege opens once every lord of the campaign is beaten. Until then the tile is disabled and
  // its text says how to open it.
  if (lords_beaten >= Campaign::count()) {
    std::string best = siege_best > 0
                           ? fmt(" Record : %lld vague", static_cast<long long>(siege_best)) +
                                 plural_s(siege_best) + "."
                           : "";
    _set_tile(menu_tiles["siege"], "salles", "Des vagues de seigneurs toujours plus forts." + best);
  } else {
    _set_tile(menu_tiles["siege"], "salles", "Termine la Campagne pour ouvrir ce mode.", false);
  }
  _set_tile(menu_tiles["enigmes"], "conseil",
            "Des positions toutes prêtes : trouve le coup gagnant. " +
                std::to_string(_solved_count()) + " sur " + std::to_string(Puzzles::count()) +
                " résolues.");
  // The count of solved random puzzles is added only from the first one on.
  _set_tile(menu_tiles["hasard"], "pioche",
            "Une position tirée au hasard, toujours nouvelle : une seule carte gagne." +
                (random_solved > 0 ? fmt(" %lld résolue", static_cast<long long>(random_solved)) +
                                         plural_s(random_solved) + "."
                                   : std::string()));
  _set_tile(menu_tiles["deux"], "blason",
            "Sur le même écran, chacun son tour : Bleu à gauche, Rouge à droite.");
  _set_tile(menu_tiles["en_ligne"], "menace",
            "Contre un ami, chacun sur sa machine : l'un héberge, l'autre le rejoint.");

  std::string rec = _record_text();
  // The line breaks at both ends are cut off, those inside kept. For "\n\nabc\n", a is 2 and b is
  // 4, which leaves "abc". A text that is empty or made of line breaks alone gives npos and an
  // empty footer.
  size_t a = rec.find_first_not_of("\n"), b = rec.find_last_not_of("\n");
  menu_footer->text = a == std::string::npos ? "" : rec.substr(a, b - a + 1);
  // The height is measured after the text is set, and the footer is placed from the bottom up: 24
  // pixels of text start at 360 - 2 - 24 = 334.
  Vec2 m = menu_footer->minimum_size();
  menu_footer->set_size({560, m.y});
  menu_footer->position = {40, 360 - 2 - m.y};
  _refresh_options();
}

void Main::_refresh_options() {
  // Before the options screen is built the map is empty, and the lookups below would insert null
  // buttons and then use them.
  if (menu_options.empty()) return;
  // Set without a signal, since _on_volume would save and tick again for a value that is already
  // in force.
  menu_volume->set_value_no_signal(volume);
  menu_options["son"]->text = sound_on ? "Son : oui" : "Son : non";
  menu_options["vitesse"]->text = "Vitesse des animations : ×" + speed_text(speeds[speed_i]);
  menu_options["secousses"]->text =
      shake_on ? "Secousses et éclairs : oui" : "Secousses et éclairs : non";
  menu_options["plein_ecran"]->text =
      svc.host.fullscreen() ? "Plein écran : oui (F11)" : "Plein écran : non (F11)";
}

// Shows one screen and hides the others. The saved game is read again on each call, so "Continuer"
// follows a save that was made or erased since. A key without a column hides them all and returns
// before the layout and the focus.
void Main::_menu_show(const std::string& key) {
  // The screen and its texts; the logo on home, the lettered title elsewhere.
  menu_screen = key;
  // The texts must be up to date before the column is measured further down.
  _refresh_menu();
  for (auto& [k, col] : menu_screens) col->visible = k == key;
  menu_logo->visible = key == "home";
  menu_title->visible = key != "home";
  if (key != "home") {
    menu_title->texture = look->art.title_tex(key == "solo"    ? "UN JOUEUR"
                                              : key == "multi" ? "MULTIJOUEUR"
                                                               : "OPTIONS",
                                              3);
    menu_title->position = {
        std::floor((640 - static_cast<float>(menu_title->texture->width())) / 2), 14};
  }
  // "Continuer" and the tag line follow the saved game.
  const SavedGame save =
      game_save.empty() ? SavedGame{} : savegame::read(game_save, level, siege_seed);
  // A damaged save counts as none. One that is intact but cannot be resumed still shows the entry;
  // _continue_game then tells the player and clears it.
  const bool saved = save.exists && !save.damaged;
  // The reference points into save, which lives until the end of the method.
  const std::string& summary = save.summary;
  Button* cont = menu_buttons["Continuer"];
  cont->visible = saved;
  cont->tooltip_text = saved ? summary : "";
  menu_tag->text = saved ? summary : std::string(TAGLINE);
  // The column fitted and centred.
  auto it = menu_screens.find(key);
  if (it == menu_screens.end()) return;
  VBoxContainer* col = it->second;
  // The old size is dropped before measuring, because "Continuer" and the tag line change what the
  // column needs. A column 200 wide is then placed at (640 - 200) / 2 = 220.
  col->reset_size();
  Vec2 s = col->minimum_size();
  col->set_size(s);
  col->position = {std::floor((640 - s.x) / 2), menu_screen_y[key]};
  // The focus on the screen's first control.
  UiControl* first = key == "home"
                         ? static_cast<UiControl*>(saved ? cont : menu_buttons["Un joueur"])
                     : key == "solo"  ? static_cast<UiControl*>(menu_tiles["campagne"])
                     : key == "multi" ? static_cast<UiControl*>(menu_tiles["deux"])
                                      : static_cast<UiControl*>(menu_options["son"]);
  // The focus is asked for later, not at once, as the screen has only just been made visible. On
  // home it goes to "Continuer" if there is a save, otherwise to "Un joueur", since a hidden
  // button could not take it.
  if (first) first->grab_focus_deferred();
}

void Main::_animate_logo() {
  // There is nothing to animate before the menu is built, while it is hidden, or on the screens
  // that show a title in place of the logo.
  if (!menu_logo || !menu_root->visible || !menu_logo->visible) return;
  // A shine crosses the logo at the start of every 4 s; the rest of the time its banners sway
  // every 0.4 s.
  double t = std::fmod(time, 4.0);
  TextureRef want;
  // Each picture of the shine lasts 0.05 s: at t = 0.32 the frame is 6. Once the frames run out,
  // the parity of t / 0.4 picks the picture: 2.9 s gives 7, the swaying logo, and 3.3 s gives 8,
  // the plain one.
  int frame = static_cast<int>(t / 0.05);
  if (frame < Art::SHINE_FRAMES)
    want = look->art.logo_shine_tex(frame);
  else
    want = static_cast<int>(t / 0.4) % 2 == 1 ? look->art.logo_sway_tex() : look->art.logo_tex();
  // Many calls in a row want the same picture, so the texture is assigned only when it differs.
  if (menu_logo->texture != want) menu_logo->texture = want;
}

}  // namespace vorlanes
