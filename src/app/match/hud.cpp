// The battle HUD rebuilt from the state: each side's plate and its tooltip, the two power
// countdowns, the deck line, the shields on the rooms, the gold on the ground and the triangle.
#include <algorithm>

#include "app/main.h"
#include "app/match/match_util.h"
#include "art/art.h"
#include "campaign/campaign.h"
#include "opponent/ai.h"
#include "platform/ui/containers.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "views/castle_view.h"
#include "views/hud_line.h"
#include "views/match_look.h"
#include "views/room_view.h"
#include "views/triangle_view.h"
#include "views/world_view.h"

namespace vorlanes {

using namespace match;

namespace {

// Text colours of the HUD values: cream for a normal reading, red for one that needs attention,
// orange for the war-cry bonus.
constexpr Color CREAM = rgb(0xf2f0e6), RED = rgb(0xff8a7a), ORANGE = rgb(0xffb05a);

// Moves each channel the fraction f of the way to white and keeps the alpha: a channel of 0.5 with
// f = 0.3 becomes 0.65. With f = 0 the colour is unchanged, with f = 1 it is white.
Color lightened(Color c, float f) {
  return {c.r + (1 - c.r) * f, c.g + (1 - c.g) * f, c.b + (1 - c.b) * f, c.a};
}

// The cast goes through the number, so apart from absent and empty the values of LastKind must
// stay numbered like those of Kind. Reordering one enum without the other would show the wrong
// corner of the triangle.
std::optional<Kind> last_kind(LastKind k) {
  if (k == LastKind::absent || k == LastKind::empty) return std::nullopt;
  return static_cast<Kind>(static_cast<int>(k));
}

// Any number outside 0 to CARD_COUNT - 1 means "no card", so a negative marker never reaches the
// cast.
std::optional<CardId> last_card(int16_t c) {
  if (c < 0 || c >= CARD_COUNT) return std::nullopt;
  return static_cast<CardId>(c);
}

}  // namespace

// Rebuilds the whole HUD from the state instead of patching it, so it can be called after any
// change. The exceptions are the blink sets and the two medal peaks, which carry over from one
// call to the next.
void Main::_refresh_hud() {
  const bool two = _traits().two_players();
  const Lord& foe = _foe();
  const bool has_foe = !foe.empty();
  for (int s = 0; s < 2; ++s) {
    const Castle& c = state.castles[s];
    const Room* th = state.throne(s);
    // A castle without a throne reads 0/0, and 0 > 0 is false, so it is drawn in red.
    const int thp = th ? th->hp : 0, thm = th ? th->max : 0;
    const int rooms = static_cast<int>(state.all_rooms(s).size());
    std::vector<HudItem> items;
    if (s == 0) {
      items.push_back({"blason", two ? "Bleu" : "", Color::white()});
    } else {
      std::string name = _traits().entry->hud_name(*this, foe);
      items.push_back(
          {has_foe ? "lord_" + foe.portrait : "", name, lightened(look->art.BANNER[1][0], 0.3f)});
    }
    items.push_back({"or", fmt("%d (+%d)", c.gold, state.income_preview(s)), Art::GOLD});
    items.push_back({"trone", fmt("%d/%d", thp, thm), thp > 0.3 * thm ? CREAM : RED});
    // Turns red one room before the limit: with exactly FLEE_AT + 1 rooms left the count is
    // already a warning. Without escalation the rule does not apply and the count stays cream.
    bool rooms_ok = state.rooms_left(s) > GameState::FLEE_AT + 1 || state.no_escalation;
    items.push_back({"salles", fmt("%d", rooms), rooms_ok ? CREAM : RED});
    if (!state.no_escalation) {
      int cells = state.cells(s);
      // Gold from three cells below the winning count onwards.
      items.push_back({"cases", fmt("%d/%d", cells, GameState::WIN_CELLS),
                       cells >= GameState::WIN_CELLS - 3 ? Art::GOLD : CREAM});
    }
    if (c.cry != ABSENT && c.cry > 0) items.push_back({"fureur", fmt("+%d", c.cry), ORANGE});
    HudLine* line = side_info[s];
    // Threats are computed only for a side that a person plays: side 0, and side 1 only with two
    // players. The attacker is the opposite side, hence 1 - s.
    if (s == 0 || two) {
      ThreatMap threats = _threats(1 - s);
      int total = 0;
      for (const ThreatEntry& t : threats) total += t.dmg;
      if (total > 0) items.push_back({"menace", fmt("%d", total), RED});
      int share = 0;
      if (th) {
        if (const ThreatEntry* t = threat_of(threats, th->id)) share = t->dmg;
      }
      // Blinks when the damage aimed at the throne alone would use up its remaining points; the
      // total over all rooms does not count here. The blink set outlives the item list, so the
      // mark has to be erased as soon as the danger passes.
      if (share > 0 && share >= thp)
        line->blink.insert("menace");
      else
        line->blink.erase("menace");
    }
    line->set_items(std::move(items));

    std::vector<std::string> tip;
    tip.push_back(two ? fmt("Habitants de %s :", _side_name(s).c_str())
                      : std::string(s == 0 ? "Tes habitants :" : "Habitants ennemis :"));
    for (Cls cls : CardDB::CLASS_ORDER) {
      const ClassDef& cd = CardDB::class_def(cls);
      int count = state.class_count(s, cls);
      // Places are the occupied ones plus the free ones: 3 inhabitants with room for 2 more read
      // "3 / 5".
      tip.push_back(fmt("%s (%s) : %d / %d places", str(cd.name).c_str(),
                        lower_text(cd.role).c_str(), count, count + state.class_space(s, cls)));
    }
    if (s == 1 && !enemy_doctrine.empty())
      tip.push_back(
          fmt("Stratégie ennemie : %s.", Campaign::doctrine_text(enemy_doctrine).c_str()));
    const int played = static_cast<int>(c.discard.size());
    tip.push_back(fmt("Cartes : %d en main, %d dans la pioche, %d déjà jouée%s.",
                      static_cast<int>(c.hand.size()), static_cast<int>(c.deck.size()), played,
                      plural_s(played)));
    if (c.hand_bonus < 0)
      tip.push_back(fmt("Handicap de l'IA : %d carte%s de moins en main.", -c.hand_bonus,
                        c.hand_bonus < -1 ? "s" : ""));
    // It is the other side's falcons that shorten this side's hand.
    int falcons = state.falcons(1 - s);
    if (falcons > 0)
      tip.push_back(fmt("Faucons d'en face : %d carte%s de moins en main (%d au moins).", falcons,
                        falcons > 1 ? "s" : "", GameState::HAND_FLOOR));
    std::string text;
    for (size_t i = 0; i < tip.size(); ++i) text += (i ? "\n" : "") + tip[i];
    PanelContainer* plate = side_title[s];
    plate->tooltip_text = text;
    // The plate is sized before it is placed, because the right-hand one is anchored by its right
    // edge: a plate 200 wide goes to x = 640 - 2 - 200 = 438.
    plate->reset_size();
    plate->position = {s == 0 ? 2.0f : 640 - 2 - plate->size().x, 2};
  }

  // The two power countdowns.
  auto power = [&](Label* label, int s, const char* soon, Color hot_c, Color cold_c, bool& hot) {
    const Castle& c = state.castles[s];
    label->visible = !c.power.empty() && state.winner < 0;
    // Written even when the label ends up hidden, so the caller's flag never keeps a value from an
    // earlier power.
    hot = c.power_left <= 1;
    if (!label->visible) return;
    label->text =
        c.power.name() + " : " + (hot ? std::string(soon) : fmt("dans %d tours", c.power_left));
    label->add_color_override("font_color", hot ? hot_c : cold_c);
    label->reset_size();
  };
  power(power_label, 1, "à son prochain tour !", RED, Color::hex("c8b8e8"), power_hot);
  // Right-aligned like the plate, so it must follow the reset_size inside the lambda; a longer
  // text moves the label's left edge.
  power_label->position = {640 - 4 - power_label->size().x, 17};
  power(my_power_label, 0, "à ton prochain tour !", Color::hex("a8c8f8"), Color::hex("8a9ac8"),
        my_power_hot);
  my_power_label->position = {4, info_panel->position.y + info_panel->size().y + 1};

  const Castle& mine = state.castles[human == 1 ? 1 : 0];
  deck_label->set_items({{"pioche", fmt("%d", static_cast<int>(mine.deck.size())), CREAM},
                         {"defausse", fmt("%d", static_cast<int>(mine.discard.size())), CREAM}});

  // The medals' running maxima.
  int links = 0;
  for (const Room* r : state.all_rooms(0))
    links += static_cast<int>(state.alliances_of(0, r->id).size());
  // Both peaks can only rise here. The second one tracks how many rooms side 0 trails by: 3 rooms
  // against 5 gives 2, and a lead gives a negative number that leaves the maximum alone.
  alliance_peak = std::max(alliance_peak, links);
  behind_peak = std::max(behind_peak, state.rooms_left(1) - state.rooms_left(0));

  for (int s = 0; s < 2; ++s) {
    const Castle& c = state.castles[s];
    // No wall gives 0. A wall with a counter shows that counter, and a wall without one counts as
    // 1. Every room of the castle gets the same value.
    int sh = c.wall != ABSENT ? (c.wall_left != ABSENT ? c.wall_left : 1) : 0;
    for (RoomView* v : castle_views[s]->views) v->shield = sh;
  }
  ground_view->goods = {{{state.castles[0].gold, 0}, {state.castles[1].gold, 0}}};

  tri_view->last = {last_kind(state.castles[0].last), last_kind(state.castles[1].last)};
  tri_view->last_cards = {last_card(state.castles[0].last_card),
                          last_card(state.castles[1].last_card)};
  tri_view->me = human;
  // Cleared once there is a winner, even if player_turn is still set.
  tri_view->my_turn = player_turn && state.winner < 0;
  tri_view->names = two ? std::array<std::string, 2>{"Bleu", "Rouge"}
                        : std::array<std::string, 2>{"Toi", has_foe ? foe.name : "Ennemi"};
  _refresh_playable();
}

}  // namespace vorlanes
