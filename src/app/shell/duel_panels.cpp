// The screens that lead from the menus into a match: the quick duel's set-up with its level,
// power and lord buttons, the resumption of the saved game, the puzzle panels and the first
// network screen.
#include <algorithm>

#include "app/main.h"
#include "app/match/savegame.h"
#include "art/art.h"
#include "campaign/campaign.h"
#include "platform/files.h"
#include "platform/net_addresses.h"
#include "platform/rng.h"
#include "platform/ui/button.h"
#include "platform/ui/containers.h"
#include "platform/ui/gui.h"
#include "platform/ui/line_edit.h"
#include "views/match_look.h"
#include "views/world_view.h"

namespace vorlanes {

// ---- the quick duel ----

void Main::_quick_panel() {
  _show_panel(
      PanelKind::QuickDuel, "PARTIE RAPIDE",
      "Un duel contre l'IA. Choisis le niveau de l'ennemi, un seigneur de la Campagne déjà vaincu "
      "si tu veux, ton pouvoir, et le ciel de la bataille." +
          _record_text(),
      "Jouer", [this] { _start_free(); }, true, "Retour", [this] { _menu_solo(); });
  _panel_back({panel_button2});
  extra_row->visible = true;
  _refresh_sky_button();
}

// An empty quick_mood and an id that find_mood does not know both end as a null pointer, so both
// show the random sky. The early return keeps the code below free to use m.
void Main::_refresh_sky_button() {
  const Mood* m = quick_mood.empty() ? nullptr : WorldView::find_mood(quick_mood);
  if (!m) {
    btn_sky->text = "Ciel : au hasard";
    btn_sky->icon = look->art.hud_icon_tex("meteo_couchant");
    btn_sky->tooltip_text =
        "Le ciel de la bataille est tiré au hasard (ou celui du seigneur choisi). Il ne change que "
        "le décor.";
    return;
  }
  btn_sky->text = "Ciel : " + std::string(m->label);
  // The icon's name is built from the mood's id, so each mood needs a matching picture: the id
  // "orage" asks for "meteo_orage".
  btn_sky->icon = look->art.hud_icon_tex("meteo_" + std::string(m->id));
  btn_sky->tooltip_text =
      std::string(m->label) + " : le décor de la bataille, sans effet sur les règles.";
}

void Main::_menu_solo() {
  // The title panel comes first and the screen is chosen second, so that the player lands on the
  // solo screen.
  _title_panel();
  _menu_show("solo");
}

// ---- the duel panel's buttons ----

void Main::_on_level(int i) {
  // The clamp keeps the level within the three buttons that _refresh_level_buttons goes through; a
  // level of 5 becomes 2.
  level = std::clamp(i, 0, 2);
  _play("click");
  _refresh_level_buttons();
  _save_settings();
}

// Each press moves one step through "none" (-1) and the powers, then starts again. With four
// powers the order is -1, 0, 1, 2, 3, -1.
void Main::_on_my_power() {
  my_power = my_power + 1 >= static_cast<int>(MY_POWERS.size()) ? -1 : my_power + 1;
  _play("click");
  _refresh_level_buttons();
  _save_settings();
}

void Main::_on_free_foe() {
  // Only beaten lords are offered, and the catalogue's size caps the number, so that free_foe
  // stays a valid index into the lords' table.
  const int known = std::min(lords_beaten, Campaign::count());
  if (known <= 0) {
    free_foe = -1;
    _play("error");
    // This text is set by hand and the method returns at once: _refresh_level_buttons would
    // replace it with "Seigneur : aucun".
    btn_free_foe->text = "Aucun seigneur vaincu";
    return;
  }
  // With three lords beaten the presses give 0, 1, 2, then -1 for no lord. A choice left over from
  // a larger count also falls back to -1.
  free_foe = free_foe + 1 >= known ? -1 : free_foe + 1;
  _play("click");
  _refresh_level_buttons();
}

void Main::_refresh_level_buttons() {
  // The buttons are set without a signal, because this refresh itself runs from the handler of a
  // level change.
  for (int i = 0; i < 3; ++i) level_buttons[i]->set_pressed_no_signal(i == level);
  // A value outside the table counts as "no power", so the index below is always valid.
  if (my_power < 0 || my_power >= static_cast<int>(MY_POWERS.size())) {
    btn_power->text = "Ton pouvoir : aucun";
    btn_power->icon = nullptr;
  } else {
    const MyPower& p = MY_POWERS[static_cast<size_t>(my_power)];
    btn_power->text = "Ton pouvoir : " + std::string(p.name) + " (" + std::string(p.text) + ")";
    // Three effects have their own icon; any other effect gets the storm.
    std::string_view icon = p.effect == "tithe"    ? "or"
                            : p.effect == "prayer" ? "lord_moine"
                            : p.effect == "levy"   ? "lord_soldat"
                                                   : "meteo_orage";
    btn_power->icon = look->art.hud_icon_tex(icon);
  }
  // The limit here is the whole campaign and not lords_beaten, so a lord restored by
  // _continue_game is shown whatever the count of beaten lords.
  if (free_foe < 0 || free_foe >= Campaign::count()) {
    btn_free_foe->text = "Seigneur : aucun";
    btn_free_foe->icon = nullptr;
  } else {
    const Lord& f = Lord::table()[static_cast<size_t>(free_foe)];
    btn_free_foe->text = f.name;
    btn_free_foe->icon = look->art.hud_icon_tex("lord_" + f.portrait);
  }
  // The text is assigned afresh on each call; without that, the sentence appended below would pile
  // up with every refresh.
  btn_free_foe->tooltip_text =
      "En partie libre, affronter un seigneur déjà vaincu en campagne (son ciel, ses cartes, son "
      "pouvoir) au "
      "niveau choisi.";
  if (free_foe < 0) btn_free_foe->tooltip_text += " Sans seigneur, le ciel est tiré au hasard.";
  // The buttons' widths changed: an open panel is centred again once the layout has run.
  if (panel_shown() && tree())
    tree()->call_after_layout([this, alive = std::weak_ptr<const void>(life())] {
      // The call comes later, when the controller may be gone or the panel closed. The life token
      // is tested first, before anything is read through this.
      if (!alive.expired() && panel_shown()) _place_panel();
    });
}

// ---- the saved game ----

void Main::_continue_game() {
  if (fading || game_save.empty() || !files::exists(game_save)) return;
  SavedGame g = savegame::read(game_save, level, siege_seed);
  // The file is cleared before the menu is shown, because _menu_show reads the save again to
  // decide whether "Continuer" appears.
  if (g.damaged) {
    _clear_save();
    _menu_show("home");
    return;
  }
  if (!g.resumable) {
    // A mode this version does not know: nothing this device can pick up again.
    _clear_save();
    _play("error");
    _show_panel(PanelKind::SaveErased, "PARTIE EFFACÉE", std::string(savegame::REFUSED), "Fermer",
                [this] { _title_panel(); });
    _panel_back({panel_button});
    return;
  }
  // c refers to a part of g, so every field must be copied out before g is moved into the resume
  // data below.
  const SaveContext& c = g.ctx;
  // The mode is dereferenced only here, past the refusal of saves that cannot be resumed.
  mode = *c.mode;
  level = c.level;
  free_foe = c.lord;
  camp_foe = Lord{};
  // The level and lord buttons show what "Jouer" and "Rejouer" now start: the saved ones.
  _refresh_level_buttons();
  // A mode may bring its own resumes hook, and having none is allowed. When the hook returns
  // false, the method stops: no resume data is stored and no fade starts.
  if (_traits().entry->resumes && !_traits().entry->resumes(*this)) return;
  siege_wave = static_cast<int>(c.wave);
  siege_foe = Lord::of(c.siege_foe);
  siege_seed = c.siege_seed;
  daily_run = c.daily;
  // The resume data must be in place before the fade, whose callback starts the game.
  _resume_data = savegame::resume_data(std::move(g));
  _fade_to([this] { new_game(); });
}

// ---- the puzzles ----

int Main::_solved_count() const {
  // The loop goes over the catalogue and not over the solved ids, so an id stored twice or no
  // longer in the list cannot push the count above the total.
  int n = 0;
  for (const PuzzleSpec& p : Puzzles::LIST())
    if (std::find(puzzles_solved.begin(), puzzles_solved.end(), p.id) != puzzles_solved.end()) ++n;
  return n;
}

int Main::_first_unsolved() const {
  const auto& list = Puzzles::LIST();
  for (size_t i = 0; i < list.size(); ++i)
    if (std::find(puzzles_solved.begin(), puzzles_solved.end(), list[i].id) == puzzles_solved.end())
      return static_cast<int>(i);
  // With every puzzle solved, the panel opens on the first one again.
  return 0;
}

void Main::_puzzle_panel(int i) {
  const int count = Puzzles::count();
  // The clamp lets callers pass any index: with 12 puzzles, 15 opens the last one, index 11.
  puzzle_i = std::clamp(i, 0, count - 1);
  puzzle_spec = Puzzles::LIST()[puzzle_i];
  // The seed depends on the index alone, so replaying a puzzle uses the same one: index 0 gives
  // 4242, index 3 gives 4245.
  puzzle_seed = 4242 + puzzle_i;
  const bool solved = std::find(puzzles_solved.begin(), puzzles_solved.end(), puzzle_spec.id) !=
                      puzzles_solved.end();
  std::string turns =
      puzzle_spec.turns == 1 ? "un tour" : std::to_string(puzzle_spec.turns) + " tours";
  _show_panel(
      PanelKind::Puzzle, "ÉNIGME " + std::to_string(puzzle_i + 1) + "/" + std::to_string(count),
      "« " + puzzle_spec.name + " »" + (solved ? " — résolue" : "") + "\n" + puzzle_spec.text +
          "\n\nÀ gagner en " + turns +
          ". Pas de pioche : ta main est celle-ci, et l'ennemi n'a que ses salles.",
      "Jouer", [this] { _start_puzzle(); }, false, "Retour", [this] { _menu_solo(); });
  _panel_back({panel_button2});
  // At either end of the list the label is empty, since there is no neighbour to go to. The
  // buttons reopen this same method with the index moved by one.
  _panel_extra(
      puzzle_i > 0 ? "Précédente" : "", [this] { _puzzle_panel(puzzle_i - 1); },
      puzzle_i + 1 < count ? "Suivante" : "", [this] { _puzzle_panel(puzzle_i + 1); });
}

void Main::_random_puzzle_panel() {
  Rng any;  // the program's general random source, never the rules' generator
  puzzle_seed = any.randi_range(1, 99999);
  puzzle_spec = Puzzles::generate(puzzle_seed);
  // A generated puzzle has no place in the list; -1 keeps it apart from the indexes 0 and up.
  puzzle_i = -1;
  _show_panel(
      PanelKind::Puzzle, "ÉNIGME AU HASARD",
      "« " + puzzle_spec.name + " »\n" + puzzle_spec.text +
          "\n\nPas de pioche : ta main est celle-ci, et l'ennemi n'a que ses salles.",
      "Jouer", [this] { _start_puzzle(); }, false, "Retour", [this] { _menu_solo(); });
  _panel_back({panel_button2});
}

// ---- the network game's first screen ----

int Main::_ip_rank(const std::string& a) {
  if (a.rfind("192.168.", 0) == 0) return 0;
  if (a.rfind("10.", 0) == 0) return 1;
  return 2;
}

std::vector<std::string> Main::_local_ips(std::vector<std::string> addresses) {
  std::vector<std::string> out;
  for (std::string& a : addresses) {
    // Three dots mark a dotted IPv4 address; an IPv6 one such as "fe80::1" has none and is
    // dropped.
    if (std::count(a.begin(), a.end(), '.') != 3) continue;
    // 127.x is the machine itself and 169.254.x an address it gave itself for want of a network,
    // so neither helps another player to join.
    if (a.rfind("127.", 0) == 0 || a.rfind("169.254.", 0) == 0) continue;
    if (std::find(out.begin(), out.end(), a) == out.end()) out.push_back(std::move(a));
  }
  // The sort is stable, so addresses of equal rank keep the order in which the system gave them.
  std::stable_sort(out.begin(), out.end(), [](const std::string& x, const std::string& y) {
    return _ip_rank(x) < _ip_rank(y);
  });
  return out;
}

std::vector<std::string> Main::_local_ips() { return _local_ips(local_ipv4_addresses()); }

void Main::_lan_panel() {
  _net_close();
  // machine_addresses, when set, replaces the system's list; the filter and the order apply to
  // both sources.
  std::vector<std::string> ips =
      _local_ips(machine_addresses ? machine_addresses() : local_ipv4_addresses());
  std::string joined;
  for (const std::string& a : ips) joined += (joined.empty() ? "" : ", ") + a;
  _show_panel(
      PanelKind::Lan, "EN RÉSEAU",
      "Joue contre un ami, chacun sur sa machine, sur le même réseau (ou par Internet si le port " +
          std::to_string(NET_PORT) +
          " est ouvert chez l'hôte). L'hôte joue Bleu et commence.\nTon adresse : " +
          (joined.empty() ? std::string("inconnue") : joined),
      "Héberger", [this] { _lan_host(); }, false, "Retour",
      [this] {
        _title_panel();
        _menu_show("multi");
      });
  _panel_back({panel_button2});
  lan_row->visible = true;
  lan_ip->max_length = 15;  // a dotted IPv4 address at most: "255.255.255.255"
}

}  // namespace vorlanes
