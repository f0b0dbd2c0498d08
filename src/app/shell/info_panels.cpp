// The panels that tell the player where they stand: the pause with the deck's counts and the
// rules reminder, the rules, and the medals panel with the records.
#include <algorithm>
#include <string>

#include "app/main.h"
#include "app/match/feats.h"
#include "art/art.h"
#include "opponent/puzzles.h"
#include "platform/format.h"
#include "platform/ui/containers.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/slider.h"
#include "platform/ui/texture_rect.h"
#include "rules/cards.h"
#include "views/match_look.h"

namespace vorlanes {

namespace {

std::string S(int64_t n) { return std::to_string(n); }

// The dearest card of the catalogue, so that the rules never promise a lower price.
int highest_price() {
  // Starting from 0 gives an empty catalogue a price of 0.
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

void Main::_pause() {
  // A second pause over an open panel is refused, and so is a pause once a winner is known.
  if (panel_shown() || state.winner >= 0) return;
  // From here the game stands still until _resume lifts the pause.
  tree()->set_paused(true);
  // Only the value 1 picks the second castle; any other value of human shows the first one's deck.
  const Castle& c = state.castles[human == 1 ? 1 : 0];
  int rooms = 0, people = 0, spells = 0;
  // The counts start at zero and follow the order of CLASS_ORDER, which the text below also uses.
  std::array<int, CLASS_COUNT> by_class{};
  // Only the draw pile is sorted by type; the cards already played enter the text as a bare total.
  for (CardId id : c.deck) {
    const CardDef& d = CardDB::card(id);
    if (d.type == CardType::room)
      ++rooms;
    else if (d.type == CardType::people) {
      // One levy card adds one here but may add one to several classes, so the class counts can
      // sum to more than this number.
      ++people;
      for (size_t k = 0; k < CardDB::CLASS_ORDER.size(); ++k)
        // A levy counts under every class it brings in, so the line agrees with the one above.
        if (CardDB::levy_n(d, CardDB::CLASS_ORDER[k]) > 0) ++by_class[k];
    } else {
      ++spells;
    }
  }
  // The format is in printf style, so the sizes are cast to int to match %d. Each count is
  // followed by its own plural ending.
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
  // The reminder starts at the first bullet, so a heading placed before it would be left out.
  // RULES must keep at least one bullet: without it find returns npos and substr throws.
  std::string body = std::string(head) + "\nCartes d'habitants à venir : " + coming +
                     ".\n\nRappel des règles :\n" + RULES.substr(RULES.find("•"));
  _show_panel(
      PanelKind::Pause, "PAUSE", body, "Reprendre", [this] { _resume(); }, false, "Abandonner",
      [this] { _title_panel(); });
  panel_box->custom_minimum_size.x = PAUSE_PANEL_W;
  // The slider takes the current volume without a signal, so that opening the panel does not pass
  // for a change by the player.
  volume_slider->set_value_no_signal(volume);
  volume_row->visible = true;
  _panel_extra("Cartes", [this] {
    // The way back is stored before the card book opens. It clears itself when used, so that it
    // serves for this one visit only.
    grimoire_back = [this] {
      grimoire_back = nullptr;
      // The panel must be hidden before _pause is called again, because _pause returns at once
      // while a panel is shown. The new call also counts the deck afresh.
      panel_root->visible = false;
      _pause();
    };
    _grimoire(0);
  });
}

void Main::_resume() {
  // Undoes both effects of _pause: the panel and the stopped tree.
  panel_root->visible = false;
  tree()->set_paused(false);
}

void Main::_rules_panel() {
  _show_panel(PanelKind::Rules, "RÈGLES", RULES, "Retour", [this] { _title_panel(); });
  _panel_back({panel_button});
}

void Main::_feats_panel() {
  // The text grows piece by piece, and the siege, daily and puzzle lines are added only when there
  // is something to tell.
  std::string text = "Parties jouées : " + S(games_done) + ".";
  std::string rec = _record_text();
  // A record that opens with a blank line is made to follow on the same line here: "\n\nabc"
  // becomes " abc".
  if (rec.rfind("\n\n", 0) == 0) rec = " " + rec.substr(2);
  text += rec;
  if (siege_best > 0)
    text += "\nSiège sans fin : record de " + S(siege_best) + " vague" + plural_s(siege_best) + ".";
  // Only a result from today counts. The second test stops an empty stored date from matching when
  // the current date is unknown.
  if (rec_str(daily_best, "date") == _today() && !_today().empty()) {
    // A number of turns above zero means the challenge was won; otherwise the line gives the
    // number of tries.
    int64_t tours = rec_int(daily_best, "tours", 0);
    text += "\nDéfi du jour : " +
            (tours > 0 ? "réussi en " + S(tours) + " tours"
                       : S(rec_int(daily_best, "essais", 0)) + " essai(s), pas encore réussi") +
            ".";
  }
  if (_solved_count() > 0)
    text += "\nÉnigmes résolues : " + S(_solved_count()) + " sur " + S(Puzzles::count()) + ".";
  _show_panel(PanelKind::Feats,
              "HAUTS FAITS " + S(static_cast<int64_t>(feats.size())) + "/" +
                  S(static_cast<int64_t>(FEATS.size())),
              text, "Retour", [this] { _title_panel(); });
  _panel_back({panel_button});
  // The rows of an earlier visit are removed first. queue_free deletes them only later, so they
  // are also hidden now and take no place beside the new ones. The cast is unchecked: every child
  // of this grid must be a Node2D.
  for (int i = feats_grid->child_count() - 1; i >= 0; --i) {
    Node* c = feats_grid->child(i);
    c->queue_free();
    static_cast<Node2D*>(c)->visible = false;
  }
  for (const Feat& feat : FEATS) {
    // The player's feats are stored by id, so the ids in FEATS must stay stable or earned medals
    // would show as missing.
    const bool earned = std::find(feats.begin(), feats.end(), feat.id) != feats.end();
    auto* row = feats_grid->add<HBoxContainer>();
    row->separation = 4;
    row->mouse_filter = MouseFilter::Ignore;
    auto* img = row->add<TextureRect>();
    img->texture = look->art.medal_tex(feat.id, earned);
    img->size_flags_v = size_flags::ShrinkBegin;
    if (earned)
      img->name =
          "glint:" + std::string(feat.id);  // the per-frame update makes earned medals glint
    auto* l = row->add<Label>();
    l->text = std::string(feat.name) + "\n" + std::string(feat.text);
    l->autowrap = true;
    // A wrapped label needs a width to break its lines; the height of 0 leaves it free to grow
    // with the text.
    l->custom_minimum_size = {150, 0};
    l->size_flags_v = size_flags::ShrinkBegin;
    l->add_color_override("font_color", earned ? Art::GOLD : Color::hex("8a8098"));
  }
  feats_grid->visible = true;
}

}  // namespace vorlanes
