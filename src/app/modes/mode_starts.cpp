// The road into every match: the portcullis transition, the starters of the quick duel, the
// daily challenge and the siege waves, the opponent of the current mode, the pause, and the
// small buttons of the duel panel and the actions menu.
#include <algorithm>
#include <cstdio>
#include <string>

#include "app/main.h"
#include "art/art.h"
#include "audio/sfx.h"
#include "campaign/campaign.h"
#include "platform/date.h"
#include "platform/format.h"
#include "platform/hash.h"
#include "platform/ui/button.h"
#include "platform/ui/containers.h"
#include "platform/ui/panel.h"
#include "platform/ui/slider.h"
#include "rules/cards.h"
#include "views/match_look.h"
#include "views/portcullis.h"

namespace vorlanes {

namespace {

// The dearest card of the catalogue, so that the rules never promise a lower price.
int highest_price() {
  int most = 0;
  for (const CardDef& c : CardDB::CARDS) most = std::max(most, c.cost);
  return most;
}

}  // namespace

// A figure and its unit are bound by a no-break space, so that no line ends between them.
const std::string Main::RULES =
    "• Une carte par tour : touche une carte pour la jouer, un appui long la lit. Sans carte "
    "jouable, "
    "le tour passe. Le tour s'arrête aussitôt, sauf après une carte qui fait rejouer.\n"
    "• Ensuite toutes tes salles agissent (or, flèches, rochers, charges, foudre, soins) ; une "
    "salle "
    "bâtie ce tour-ci est en chantier et n'agit qu'à partir du tour suivant.\n"
    "• L'or : +10 par tour, plus ce que rapportent greniers et comptoirs ; une carte coûte ce "
    "qu'elle "
    "vaut, " +
    std::to_string(highest_price()) +
    "\u00a0or au plus ; 1\u00a0or achète 1\u00a0dégât, 1,25\u00a0PV de protection ou 0,75 de "
    "construction.\n"
    "• Les cartes de levée peuplent la salle de ton choix selon sa classe : gueux (attaque), "
    "bourgeois (économie), chevaliers (défense), nobles (magie).\n"
    "• La place compte : archers et mages en hauteur, casernes et écuries au rez-de-chaussée, "
    "greniers à l'arrière ; deux salles voisines forment parfois une alliance (un maillon d'or).\n"
    "• Le triangle : la protection bat l'attaque, l'attaque bat la construction, la construction "
    "bat la protection ; une carte qui répond au dernier type joué par l'adversaire (une riposte) "
    "gagne +2 (dégâts, PV soignés ou PV de la salle).\n"
    "\n"
    "Pour gagner : abats le trône ennemi ; ou réduis le château ennemi à deux salles, et son roi "
    "s'enfuit ; ou bâtis ton propre château jusqu'à 20 cases, où le trône et chaque salle de "
    "protection ou de construction prennent une case, les salles d'attaque aucune. À la fin de "
    "chaque tour, toute la main retourne dans la pioche avec les cartes jouées, la pioche est "
    "mélangée et une nouvelle main est tirée (7 cartes, +1 par noble dans tes bibliothèques, 10 au "
    "plus) : aucune carte ne reste en main pour plus tard.";

// ---- the portcullis ----

void Main::_fade_to(Action action) {
  if (fading) return;
  fading = true;
  auto* gate = static_cast<Portcullis*>(fader);
  gate->mouse_filter = MouseFilter::Stop;
  TweenRef tw = gate->create_tween();
  tw->method<float>([gate](float k) { gate->set_k(k); }, gate->k(), 1.0f, 0.22)
      .set_ease(Ease::QuadIn);
  tw->callback([this] { svc.sfx.play("crash", 1.6); });
  tw->callback([action = std::move(action)] {
    if (action) action();
  });
  tw->callback([this, gate] {
    fading = false;
    gate->mouse_filter = MouseFilter::Ignore;
  });
  tw->interval(0.05);
  tw->method<float>([gate](float k) { gate->set_k(k); }, 1.0f, 0.0f, 0.4).set_ease(Ease::SineInOut);
}

// ---- starters ----

void Main::_start_free() {
  if (fading) return;
  mode = Mode::Free;
  _fade_to([this] { new_game(); });
}

std::string Main::_today() const { return local_date(); }

int64_t Main::daily_seed_of(const std::string& date) {
  // The hash is taken whole and its absolute value in 64 bits, so no date gives a negative
  // or overflowing seed.
  const int64_t h = static_cast<int64_t>(hash32("vorlanes-" + date));
  return h < 0 ? -h : h;
}

int64_t Main::_daily_seed() const { return daily_seed_of(_today()); }

int Main::_daily_foe() const { return static_cast<int>(_daily_seed() % Campaign::count()); }

void Main::_start_daily() {
  if (fading) return;
  mode = Mode::Daily;
  daily_run = Record::object();
  daily_run["date"] = _today();
  daily_run["seed"] = _daily_seed();
  daily_run["foe"] = _daily_foe();
  _play("click");
  _fade_to([this] { new_game(); });
}

void Main::_start_siege() {
  if (fading || lords_beaten < Campaign::count()) return;
  siege_seed = static_cast<int64_t>(rng.next_u32());
  siege_wave = 1;
  _begin_wave();
}

void Main::_begin_wave() {
  if (fading) return;
  mode = Mode::Siege;
  siege_foe = _siege_foe_for(siege_wave);
  _play("click");
  _fade_to([this] { new_game(); });
}

Lord Main::_siege_foe_for(int64_t wave) { return Lord::of(Campaign::siege_foe(siege_seed, wave)); }

// ---- the opponent ----

const Lord& Main::_foe() {
  static const Lord none;
  const std::vector<Lord>& lords = Lord::table();
  const int n = Campaign::count();
  switch (mode) {
    case Mode::Daily: {
      int64_t i = rec_int(daily_run, "foe", _daily_foe());
      if (i < 0 || i >= n) i = _daily_foe();
      return lords[static_cast<size_t>(i)];
    }
    case Mode::Siege:
      return siege_foe;
    case Mode::Campaign:
      if (camp_foe.empty() && !campaign.pending.empty())
        camp_foe = Lord::of(CampaignState::encounter_foe(campaign.pending.battle));
      return camp_foe.empty() ? lords[0] : camp_foe;
    case Mode::Free:
      return free_foe >= 0 && free_foe < n ? lords[static_cast<size_t>(free_foe)] : none;
    case Mode::Puzzle:
    case Mode::Duo:
    case Mode::Lan:
      break;
  }
  return none;
}

// ---- pause ----

void Main::_pause() {
  if (panel_shown() || state.winner >= 0) return;
  tree()->set_paused(true);
  const Castle& c = state.castles[human == 1 ? 1 : 0];
  int rooms = 0, people = 0, spells = 0;
  std::array<int, CLASS_COUNT> by_class{};
  for (CardId id : c.deck) {
    const CardDef& d = CardDB::card(id);
    if (d.type == CardType::room)
      ++rooms;
    else if (d.type == CardType::people) {
      ++people;
      for (size_t k = 0; k < CardDB::CLASS_ORDER.size(); ++k)
        // A levy counts under every class it brings in, so the line agrees with the one above.
        if (CardDB::levy_n(d, CardDB::CLASS_ORDER[k]) > 0) ++by_class[k];
    } else {
      ++spells;
    }
  }
  const std::string head =
      fmt("Ta pioche : %d carte%s (%d salle%s, %d habitant%s, %d sort%s)  ; cartes jouées : %d.",
          static_cast<int>(c.deck.size()), plural_s(static_cast<long long>(c.deck.size())), rooms,
          plural_s(rooms), people, plural_s(people), spells, plural_s(spells),
          static_cast<int>(c.discard.size()));
  std::string coming;
  for (size_t k = 0; k < CardDB::CLASS_ORDER.size(); ++k) {
    if (k) coming += ", ";
    coming += std::string(CardDB::people_name(CardDB::CLASS_ORDER[k], 2)) + " " +
              std::to_string(by_class[k]);
  }
  std::string body = std::string(head) + "\nCartes d'habitants à venir : " + coming +
                     ".\n\nRappel des règles :\n" + RULES.substr(RULES.find("•"));
  _show_panel(
      PanelKind::Pause, "PAUSE", body, "Reprendre", [this] { _resume(); }, false, "Abandonner",
      [this] { _title_panel(); });
  panel_box->custom_minimum_size.x = PAUSE_PANEL_W;
  volume_slider->set_value_no_signal(volume);
  volume_row->visible = true;
  _panel_extra("Cartes", [this] {
    grimoire_back = [this] {
      grimoire_back = nullptr;
      panel_root->visible = false;
      _pause();
    };
    _grimoire(0);
  });
}

void Main::_resume() {
  panel_root->visible = false;
  tree()->set_paused(false);
}

// ---- the duel panel's buttons and the sound button ----

void Main::_on_level(int i) {
  level = std::clamp(i, 0, 2);
  _play("click");
  _refresh_level_buttons();
  _save_settings();
}

void Main::_on_my_power() {
  my_power = my_power + 1 >= static_cast<int>(MY_POWERS.size()) ? -1 : my_power + 1;
  _play("click");
  _refresh_level_buttons();
  _save_settings();
}

void Main::_on_free_foe() {
  const int known = std::min(lords_beaten, Campaign::count());
  if (known <= 0) {
    free_foe = -1;
    _play("error");
    btn_free_foe->text = "Aucun seigneur vaincu";
    return;
  }
  free_foe = free_foe + 1 >= known ? -1 : free_foe + 1;
  _play("click");
  _refresh_level_buttons();
}

void Main::_refresh_level_buttons() {
  for (int i = 0; i < 3; ++i) level_buttons[i]->set_pressed_no_signal(i == level);
  if (my_power < 0 || my_power >= static_cast<int>(MY_POWERS.size())) {
    btn_power->text = "Ton pouvoir : aucun";
    btn_power->icon = nullptr;
  } else {
    const MyPower& p = MY_POWERS[static_cast<size_t>(my_power)];
    btn_power->text = "Ton pouvoir : " + std::string(p.name) + " (" + std::string(p.text) + ")";
    std::string_view icon = p.effect == "tithe"    ? "or"
                            : p.effect == "prayer" ? "lord_moine"
                            : p.effect == "levy"   ? "lord_soldat"
                                                   : "meteo_orage";
    btn_power->icon = look->art.hud_icon_tex(icon);
  }
  if (free_foe < 0 || free_foe >= Campaign::count()) {
    btn_free_foe->text = "Seigneur : aucun";
    btn_free_foe->icon = nullptr;
  } else {
    const Lord& f = Lord::table()[static_cast<size_t>(free_foe)];
    btn_free_foe->text = f.name;
    btn_free_foe->icon = look->art.hud_icon_tex("lord_" + f.portrait);
  }
  btn_free_foe->tooltip_text =
      "En partie libre, affronter un seigneur déjà vaincu en campagne (son ciel, ses cartes, son "
      "pouvoir) au "
      "niveau choisi.";
  if (free_foe < 0) btn_free_foe->tooltip_text += " Sans seigneur, le ciel est tiré au hasard.";
  // The buttons' widths changed: an open panel is centred again once the layout has run.
  if (panel_shown() && tree())
    tree()->call_after_layout([this, alive = std::weak_ptr<const void>(life())] {
      if (!alive.expired() && panel_shown()) _place_panel();
    });
}

void Main::_on_sound() {
  sound_on = !sound_on;
  _apply_sound();
  _refresh_sound_button();
  _save_settings();
  _play("click");  // heard only when the sound has just come on
}

void Main::_refresh_sound_button() {
  if (btn_sound) btn_sound->text = sound_on ? "Son : oui" : "Son : non";
}

void Main::_rules_panel() {
  _show_panel(PanelKind::Rules, "RÈGLES", RULES, "Retour", [this] { _title_panel(); });
  _panel_back({panel_button});
}

}  // namespace vorlanes
