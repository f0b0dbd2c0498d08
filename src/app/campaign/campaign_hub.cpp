// The player's home on the campaign map: the hub that sums up the hero and the domain, the
// domain's buildings, the hero's talents and the journal. Each screen reads the campaign
// afresh when it opens; each change is stored at once and reopens its screen.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/main.h"
#include "app/match/match_util.h"
#include "art/art.h"
#include "campaign/campaign_data.h"
#include "platform/ui/button.h"
#include "platform/ui/containers.h"

namespace vorlanes {

namespace {

// A quest's kind as the journal names it; the empty text for an unknown kind.
std::string quest_kind(std::string_view kind) {
  // The map compares with `std::less<>`, so the view is looked up directly, with no temporary
  // string.
  auto it = Main::QUEST_KIND.find(kind);
  return it == Main::QUEST_KIND.end() ? "" : it->second;
}

const Record& building_def(std::string_view id) { return rec_obj(CampaignData::BUILDINGS, id); }
const Record& talent_def(std::string_view id) { return rec_obj(CampaignData::TALENTS, id); }

}  // namespace

void Main::_campaign_hub() {
  const CampaignState& c = campaign;
  std::vector<std::string> serving;
  for (const std::string& id : c.in_service) {
    // A building in service whose definition gives no name is left out of the list. If that
    // empties it, the body says "aucune".
    const std::string name = rec_str(building_def(id), "name");
    if (!name.empty()) serving.push_back(name);
  }
  std::string body =
      rec_str(rec_obj(CampaignData::LOCATIONS, "vorlane"), "text") + "\n\n" + _campaign_status();
  body += "\nSalles du domaine en service : " +
          (serving.empty() ? std::string("aucune") : match::join(serving, ", ")) + ".";
  if (c.throne > 0)
    body += "\nRemparts : +" + std::to_string(c.throne) + " PV au trône dans chaque duel.";
  _show_panel(
      PanelKind::Hub, "TON VORLANE", body, "Domaine", [this] { _campaign_domain(); }, false,
      "Carte", [this] { _campaign_map(); });
  // The second button, "Carte", is the one that counts as the way back.
  _panel_back({panel_button2});
  // Market and journal share one button. While the market is locked the journal takes it;
  // afterwards the journal is still reached from the map's own buttons.
  if (c.location_state("marche") != "locked")
    _panel_extra(
        "Héros", [this] { _campaign_hero(); }, "Marché", [this] { _campaign_market(); });
  else
    _panel_extra(
        "Héros", [this] { _campaign_hero(); }, "Journal", [this] { _campaign_journal(); });
  // A default Lord means no foe, as on the map, so the castle of a lord visited earlier does not
  // stay behind the hub.
  _campaign_backdrop(Lord{});
}

// Fills two rows: `loot_row` has one button per building, to build it or switch its service, and
// `camp_row` has the level 2 upgrades. A press on either runs this method again, which redraws
// both from the changed campaign.
void Main::_campaign_domain() {
  const CampaignState& c = campaign;
  std::string body =
      "Chaque bâtiment ajoute sa salle à ton château au début des duels ; au niveau 2, elle "
      "commence avec un habitant de plus. En service : " +
      std::to_string(c.in_service.size()) + " sur " + std::to_string(c.slots()) +
      ". Touche un bâtiment pour le bâtir, ou pour le mettre en service ou au repos.";
  // This only adds the explanation; whether a building can be bought is decided by `can_build` on
  // each button.
  if (!c.done.has("q_greniers")) body += "\nLe domaine s'ouvre quand les Combes sont à toi.";
  body +=
      "\nTon or : " + std::to_string(c.gold) + " · essence : " + std::to_string(c.essence) + ".";
  _show_panel(
      PanelKind::Domain, "DOMAINE", body, "Héros", [this] { _campaign_hero(); }, false, "Vorlane",
      [this] { _campaign_hub(); });

  _clear_loot_row();
  for (std::string_view sv : CampaignData::BUILDING_ORDER) {
    const std::string id(sv);
    const Record& def = building_def(id);
    const int64_t lv = c.buildings.get(id);
    // The price of the next level: gold first, then essence. An empty list means there is no price
    // to show.
    const std::vector<int64_t> cost = c.building_cost(id);
    const bool serving =
        std::find(c.in_service.begin(), c.in_service.end(), id) != c.in_service.end();
    std::string text =
        lv == 0 ? "À bâtir : " + std::to_string(cost.empty() ? 0 : cost[0]) + " or"
                : "Niveau " + std::to_string(lv) + ". " + (serving ? "En service" : "Au repos");
    _loot_button(
        rec_str(def, "name"), text, rec_str(def, "room"),
        [this, id, lv] {
          if (!loot_row->visible) return;
          // Either call can refuse. Then nothing is saved, the error sound plays and the screen is
          // redrawn all the same.
          const bool ok = lv == 0 ? campaign.build(id) : campaign.toggle_service(id);
          if (ok) _save_settings();
          _sound(ok ? "build" : "error");
          _campaign_domain();
        },
        lv > 0 || c.can_build(id));
  }
  loot_row->visible = true;

  // The press that led here may come from one of these buttons, so they are queued for freeing
  // instead of being destroyed under their running handler.
  camp_row->queue_free_children();
  int upgrades = 0;
  for (std::string_view sv : CampaignData::BUILDING_ORDER) {
    const std::string id(sv);
    const int64_t lv = c.buildings.get(id);
    const std::vector<int64_t> cost = c.building_cost(id);
    // Unbuilt buildings are bought in the row above, and those without a next price have no
    // upgrade. Past this line the price must hold two entries, since both are read below.
    if (lv <= 0 || cost.empty()) continue;
    auto* b = static_cast<Button*>(camp_row->add_child(std::make_unique<Button>()));
    b->text = rec_str(building_def(id), "name") + " niveau 2 : " + std::to_string(cost[0]) +
              " or, " + std::to_string(cost[1]) + " essence";
    b->focus_mode = FocusMode::None;
    b->custom_minimum_size = {0, 28};
    b->disabled = !c.can_build(id);
    b->pressed.connect(life(), [this, id] {
      // These buttons are not made by `_loot_button`, which checks its row before acting, so the
      // handler makes that check itself.
      if (!camp_row->visible) return;
      // The same call as for a first construction; here the building stands already, so it buys
      // the upgrade.
      const bool ok = campaign.build(id);
      if (ok) _save_settings();
      _sound(ok ? "build" : "error");
      _campaign_domain();
    });
    ++upgrades;
  }
  camp_row->visible = upgrades > 0;
}

void Main::_campaign_hero() {
  const CampaignState& c = campaign;
  _show_panel(
      PanelKind::Hero, "HÉROS",
      _campaign_status() +
          "\nUn point de talent par niveau gagné. Cinq points pour six talents : il faut choisir.",
      "Domaine", [this] { _campaign_domain(); }, false, "Vorlane", [this] { _campaign_hub(); });
  _clear_loot_row();
  // Must follow `_clear_loot_row`, which sets the gap back to 16.
  loot_row->separation = 4;
  for (std::string_view sv : CampaignData::TALENT_ORDER) {
    const std::string id(sv);
    const Record& def = talent_def(id);
    // A learned talent keeps its button enabled, so it shows in gold instead of greyed out; the
    // handler then ignores the press.
    const bool got = std::find(c.talents.begin(), c.talents.end(), id) != c.talents.end();
    const std::string full = rec_str(def, "text");
    // The button shows the short text, or the full one if there is none; the tooltip has the full
    // text in both cases.
    const std::string shown = rec_str(def, "short", full);
    Button* b = _loot_button(
        rec_str(def, "name"), (got ? "Appris. " : "") + shown, "",
        [this, id] {
          if (!loot_row->visible) return;
          if (std::find(campaign.talents.begin(), campaign.talents.end(), id) !=
              campaign.talents.end())
            return;  // already learned: the button only shows it
          if (!campaign.learn(id)) {
            // Only when the campaign changed behind an enabled button: the screen stays.
            _sound("error");
            return;
          }
          _save_settings();
          _sound("coin");
          _campaign_hero();
        },
        got || c.can_learn(id));
    b->tooltip_text = rec_str(def, "name") + " (" + rec_str(def, "branch") + ") : " + full;
    // Every state an enabled button can take is coloured, otherwise the gold would vanish on hover
    // or press.
    if (got)
      for (std::string_view name :
           {"font_color", "font_hover_color", "font_pressed_color", "font_hover_pressed_color"})
        b->add_color_override(name, Art::GOLD);
  }
  loot_row->visible = true;
}

void Main::_campaign_journal() {
  const CampaignState& c = campaign;
  std::vector<std::string> open;
  int finished = 0, quests = 0;
  // One pass counts all quests and the finished ones, and lists only those available now.
  for (const auto& [q, def] : CampaignData::QUESTS.items()) {
    ++quests;
    const std::string st = c.quest_state(q);
    if (st == "done") ++finished;
    if (st != "available") continue;
    const std::string place =
        rec_str(rec_obj(CampaignData::LOCATIONS, rec_str(def, "loc")), "name");
    open.push_back("• " + rec_str(def, "title") + " (" + place + ") — " +
                   quest_kind(rec_str(def, "kind")));
  }
  std::string body =
      "Quêtes ouvertes :\n" + (open.empty() ? std::string("aucune") : match::join(open, "\n"));
  body += "\nQuêtes finies : " + std::to_string(finished) + " sur " + std::to_string(quests) +
          ". Duels : " + std::to_string(c.wins) + " gagnés, " + std::to_string(c.losses) +
          " perdus.";
  // Keeps the last seven entries: with 10, `from` is 3 and entries 3 to 9 are shown. The test
  // comes first because the subtraction is unsigned and would wrap on a shorter journal.
  const size_t from = c.journal.size() > 7 ? c.journal.size() - 7 : 0;
  body += "\n\nDernières nouvelles :\n" +
          match::join(std::vector<std::string>(
                          c.journal.begin() + static_cast<std::ptrdiff_t>(from), c.journal.end()),
                      "\n");
  _show_panel(PanelKind::Journal, "JOURNAL", body, "Carte", [this] { _campaign_map(); });
  _panel_back({panel_button});
}

}  // namespace vorlanes
