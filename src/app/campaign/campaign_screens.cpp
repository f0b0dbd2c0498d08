// The campaign between its duels: the map of the act, the screen of each place with its quest,
// the start of a campaign duel (or the quest completed at once), the reward choice, the market
// and the banning of a card, and the small texts and pictures shared with the hub screens and
// the end panels. Every change to the campaign is written to the settings file at once.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/main.h"
#include "app/match/match_util.h"
#include "app/match/savegame.h"
#include "art/art.h"
#include "audio/sfx.h"
#include "campaign/campaign.h"
#include "campaign/campaign_data.h"
#include "platform/ui/button.h"
#include "platform/ui/containers.h"
#include "platform/ui/texture_rect.h"
#include "platform/utf8.h"
#include "rules/cards.h"
#include "views/campaign_map.h"
#include "views/card_view.h"
#include "views/castle_view.h"
#include "views/fx.h"
#include "views/match_look.h"
#include "views/room_view.h"
#include "views/world_view.h"

namespace vorlanes {

const std::map<std::string, std::string, std::less<>> Main::QUEST_KIND = {
    {"principale", "Quête principale"},
    {"secondaire", "Quête secondaire"},
    {"defi", "Défi"},
    {"choix", "Choix"},
    {"boss", "Boss de l'acte"},
};

namespace {

std::string S(int64_t n) { return std::to_string(n); }

// Capitals of a French text, accented letters included ("Le Pont" gives "LE PONT", "é" "É").
std::string upper_text(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size();) {
    char32_t c = utf8_next(s, i);
    if (c >= U'a' && c <= U'z')
      c -= 32;
    else if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
      c -= 0x20;
    else if (c == 0x153)
      c = 0x152;  // œ
    else if (c == 0xFF)
      c = 0x178;  // ÿ
    utf8_append(out, c);
  }
  return out;
}

const Record& place_of(std::string_view loc) { return rec_obj(CampaignData::LOCATIONS, loc); }

std::string card_key(CardId id) { return std::string(CardDB::card(id).key); }

// A card widget of a screen's row; null for an id the catalogue does not know.
CardView* add_card(HBoxContainer* row, std::string_view id, int index) {
  std::optional<CardId> cid = CardDB::find_card(id);
  if (!cid) return nullptr;
  auto* cv = static_cast<CardView*>(row->add_child(std::make_unique<CardView>()));
  cv->setup(*cid);
  cv->index = index;
  return cv;
}

}  // namespace

// A started duel can be resumed only from the saved game of a campaign match: another mode's
// save (a quick duel played since) holds nothing of it.
bool Main::_campaign_duel_saved() const {
  if (!_has_save()) return false;
  const SavedGame g = savegame::read(game_save, level, siege_seed);
  return g.resumable && g.ctx.mode == Mode::Campaign;
}

void Main::_drop_stale_duel() {
  if (campaign.pending.empty() || _campaign_duel_saved()) return;
  campaign.pending = {};
  _save_settings();
}

// ---- shared texts ----

std::string Main::_campaign_status() const {
  const int next = campaign.next_level_xp();
  const std::string xp =
      next >= 0 ? S(campaign.xp) + "/" + S(next) + " XP" : S(campaign.xp) + " XP";
  std::string s = "Niveau " + S(campaign.level()) + " (" + xp + ") · " + S(campaign.gold) +
                  " or · " + S(campaign.essence) + " essence" + (campaign.essence > 1 ? "s" : "");
  const int points = campaign.talent_points();
  if (points > 0)
    s += " · " + S(points) + " point" + (points > 1 ? "s" : "") + " de talent à dépenser";
  return s;
}

std::string Main::_campaign_gains(const QuestResult& r) const {
  if (r.empty()) return "";
  std::vector<std::string> parts;
  if (r.gold > 0) parts.push_back("+" + S(r.gold) + " or");
  if (r.gold < 0) parts.push_back(S(r.gold) + " or");
  if (r.xp > 0) parts.push_back("+" + S(r.xp) + " XP");
  if (r.essence > 0) parts.push_back("+" + S(r.essence) + " essence");
  std::string text = r.text;
  if (!parts.empty()) text += (text.empty() ? "" : "\n") + match::join(parts, ", ") + ".";
  if (r.levels > 0)
    text += " Niveau " + S(campaign.level()) + " ! Un point de talent à dépenser (Vorlane, Héros).";
  return text;
}

std::string Main::_campaign_reward_text(const Record& r) const {
  std::vector<std::string> parts;
  if (rec_int(r, "gold") > 0) parts.push_back("+" + S(rec_int(r, "gold")) + " or");
  if (rec_int(r, "xp") > 0) parts.push_back("+" + S(rec_int(r, "xp")) + " XP");
  if (rec_int(r, "essence") > 0) parts.push_back("+" + S(rec_int(r, "essence")) + " essence");
  if (rec_bool(r, "pick")) parts.push_back("une récompense au choix (carte, remparts ou trésor)");
  if (rec_bool(r, "control")) parts.push_back("le lieu passe sous ta bannière");
  return parts.empty() ? "" : "Récompense : " + match::join(parts, ", ") + ".";
}

std::vector<int> Main::_campaign_lords() const {
  std::vector<int> out;
  for (const std::string& q : campaign.done) {
    const std::string battle = rec_str(campaign.quest_view(q), "battle");
    const Record* enc = battle.empty() ? nullptr : rec_find(CampaignData::ENCOUNTERS, battle);
    const int64_t lord = enc ? rec_int(*enc, "foe", -1) : -1;
    if (lord >= 0 && lord < Campaign::count() &&
        std::find(out.begin(), out.end(), lord) == out.end())
      out.push_back(static_cast<int>(lord));
  }
  std::sort(out.begin(), out.end());
  return out;
}

Record Main::conquest_deck() const {
  Record deck = Record::object();
  for (const DeckEntry& e : CardDB::DECK) {
    const std::string k = card_key(e.id);
    deck[k] = rec_int(deck, k) + e.copies;
  }
  const Record opts = campaign.player_opts();
  const Record& added = rec_obj(opts, "deck");
  for (auto it = added.begin(); it != added.end(); ++it)
    if (it.value().is_number_integer())
      deck[it.key()] = rec_int(deck, it.key()) + it.value().get<int64_t>();
  for (const Record& b : rec_list(opts, "ban"))
    if (b.is_string()) deck.erase(b.get<std::string>());
  return deck;
}

// ---- the reward row ----

void Main::_clear_loot_row() {
  loot_row->separation = 16;
  for (int i = loot_row->child_count() - 1; i >= 0; --i) {
    Node* c = loot_row->child(i);
    // Freed at the end of the frame: the press that led here may still be running in it.
    c->queue_free();
    if (c->is_canvas_item()) static_cast<Node2D*>(c)->visible = false;
  }
}

Button* Main::_loot_button(const std::string& title, const std::string& text,
                           const std::string& icon, Action action, bool enabled) {
  auto* b = static_cast<Button*>(loot_row->add_child(std::make_unique<Button>()));
  b->custom_minimum_size = CardView::SIZE;
  b->size_flags_v = size_flags::ShrinkBegin;  // as tall as the cards beside it, not the row
  b->focus_mode = FocusMode::None;
  b->icon_place = Button::IconPlace::Top;
  if (icon == "throne" || icon == "gold")
    b->icon = look->art.bonus_icon_tex(icon);
  else if (CardDB::find_room(icon))
    b->icon = look->art.room_tex(icon, 0);
  else if (!icon.empty())
    b->icon = look->art.hud_icon_tex(icon);
  // The description is wrapped to the card's width less 6: the button keeps 3 px inside.
  b->text = title + "\n" + match::join(Art::wrap(text, CardView::SIZE.x - 6, 11), "\n");
  _compact(b);
  b->disabled = !enabled;
  b->pressed.connect(life(), [this, action = std::move(action)] {
    if (loot_row->visible && action) action();
  });
  return b;
}

// ---- the backdrop ----

void Main::_campaign_backdrop(const Lord& foe) {
  match::dress_foe_castle(look->art, foe);
  const std::string& portrait = foe.portrait;
  look->art.set_roof(1, portrait);
  CastleView* cv = castle_views[1];
  cv->throne_person = portrait.empty() ? "roi" : portrait;
  for (RoomView* v : cv->views) {
    if (v->kind == RoomKind::trone) v->person = cv->throne_person;
    v->erase_bake("debris");  // drawn again in the new stone
  }
  cv->sync(state.castles[1], false);
  look->set_mood(foe.mood.empty() ? "couchant" : foe.mood);
  _apply_look();
}

// ---- the map ----

void Main::_campaign_map() {
  // Leave any match.
  look->camp = false;
  _set_battle_hud(false);
  _detach_game();
  fx->clear();
  // A started duel lives only as long as the saved game of its match.
  _drop_stale_duel();
  const bool resumable = !campaign.pending.empty();
  // The status, then what to do next: the duel under way, the epilogue or the next objective.
  const std::string nq = campaign.next_main();
  std::string body = _campaign_status();
  std::string objective;
  if (resumable) {
    body += "\nUn duel est en cours : " +
            rec_str(campaign.quest_view(campaign.pending.quest), "title") + ".";
  } else if (campaign.finished()) {
    body += "\nLes cimes sont à toi. " + campaign.epilogue();
  } else if (!nq.empty()) {
    const Record q = campaign.quest_view(nq);
    objective = rec_str(q, "loc");
    body += "\nObjectif : " + rec_str(q, "title") + " (" + rec_str(place_of(objective), "name") +
            "). Touche un lieu de la carte pour le visiter.";
  }
  // The first button follows the same order.
  std::string first;
  Action go;
  if (resumable) {
    first = "Reprendre le duel", go = [this] { _continue_game(); };
  } else if (!campaign.pick.empty()) {
    body += "\nUne récompense t'attend.";
    first = "Récompense", go = [this] { _campaign_pick(); };
  } else if (campaign.finished()) {
    first = "Recommencer l'acte", go = [this] { _campaign_restart(); };
  } else if (!objective.empty()) {
    first = "Y aller", go = [this, objective] { _campaign_place(objective); };
  } else {
    first = "Vorlane", go = [this] { _campaign_place("vorlane"); };
  }
  _show_panel(PanelKind::CampaignMap, "ACTE I", body, first, std::move(go), false, "Retour",
              [this] { _menu_solo(); });
  _panel_back({panel_button2});
  // Vorlane and the journal are always at hand.
  _panel_extra(
      "Vorlane", [this] { _campaign_place("vorlane"); }, "Journal",
      [this] { _campaign_journal(); });
  // The map, its objective marked.
  camp_map->campaign = &campaign;
  camp_map->target = objective;
  camp_map->hovered.clear();
  camp_map->visible = true;
  // No lord's castle behind the map.
  _campaign_backdrop(Lord{});
}

void Main::_campaign_restart() {
  campaign = CampaignState::create(static_cast<int64_t>(rng.next_u32() % 1000000));
  _save_settings();
  _campaign_map();
}

// ---- a place ----

void Main::_campaign_place(const std::string& loc) {
  const Record* l = rec_find(CampaignData::LOCATIONS, loc);
  if (!l) return;
  const std::string st = campaign.location_state(loc);
  const std::string title = upper_text(rec_str(*l, "name"));
  const std::string text = rec_str(*l, "text");
  Action to_map = [this] { _campaign_map(); };
  // The hub and the market have screens of their own.
  if (rec_str(*l, "kind") == "hub") {
    _campaign_hub();
    return;
  }
  if (loc == "marche" && st != "locked") {
    _campaign_market();
    return;
  }
  // A locked place says what opens it.
  if (st == "locked") {
    _show_panel(PanelKind::Place, title, text + "\n\n" + campaign.location_lock_reason(loc),
                "Carte", to_map);
    _panel_back({panel_button});
    return;
  }
  // The place's quest, under its kind.
  const std::string q = rec_str(*l, "quest");
  const Record v = campaign.quest_view(q);
  auto kind = QUEST_KIND.find(rec_str(v, "kind"));
  std::string heading = kind == QUEST_KIND.end() ? "Quête" : kind->second;
  heading += rec_str(v, "title") == rec_str(*l, "name") ? "." : " : " + rec_str(v, "title") + ".";
  std::string body = text + "\n\n" + heading + "\n" + rec_str(v, "text");
  const std::string reward = _campaign_reward_text(rec_obj(v, "reward"));
  // A quest done tells how it ended.
  if (st == "done" || st == "controlled") {
    body += "\n\nFait. " + rec_str(v, "done_text");
    if (st == "controlled")
      body += "\nTu tiens ce lieu : -" + S(CampaignData::FORT_DISCOUNT) +
              " or sur chaque carte du marché.";
    _show_panel(PanelKind::Place, title, body, "Carte", to_map);
    _panel_back({panel_button});
    _campaign_backdrop(Lord{});
    return;
  }
  // A quest with a choice offers each way through it.
  const Record& choices = rec_list(v, "choices");
  if (choices.is_array() && choices.size() >= 2) {
    for (const Record& c : choices)
      body += "\n• " + rec_str(c, "label") + " : " + rec_str(c, "text");
    if (!reward.empty()) body += "\n\n" + reward;
    auto fight = [this, q](const Record& c) {
      return Action([this, q, id = rec_str(c, "id")] { _campaign_fight(q, id); });
    };
    _show_panel(PanelKind::Place, title, body, rec_str(choices[0], "label"), fight(choices[0]),
                false, rec_str(choices[1], "label"), fight(choices[1]));
    if (choices.size() >= 3)
      _panel_extra(rec_str(choices[2], "label"), fight(choices[2]), "Carte", to_map);
    else
      _panel_extra("", nullptr, "Carte", to_map);
    _panel_back({panel_button4});
    _campaign_backdrop(Lord{});
    return;
  }
  // Otherwise the quest's duel (or its entry) and the lord who waits there.
  const std::string battle = rec_str(v, "battle");
  Lord foe;
  if (!battle.empty()) {
    foe = Lord::of(CampaignState::encounter_foe(battle));
    body += "\n\n" + Campaign::describe_foe(foe.record);
  }
  if (!reward.empty()) body += "\n\n" + reward;
  _show_panel(
      PanelKind::Place, title, body, battle.empty() ? "Entrer" : "À l'assaut !",
      [this, q] { _campaign_fight(q, ""); }, false, "Carte", to_map);
  _panel_back({panel_button2});
  _campaign_backdrop(foe);
  const std::string& portrait = foe.portrait;
  if (!portrait.empty()) {
    panel_portrait_kind = portrait;
    panel_portrait->texture = look->art.portrait_tex(portrait);
    panel_portrait->visible = true;
  }
}

void Main::_blink_panel_portrait() {
  if (!panel_portrait || !panel_portrait->visible || panel_portrait_kind.empty()) return;
  panel_portrait->texture = std::fmod(time, 3.7) < 0.13
                                ? look->art.portrait_blink_tex(panel_portrait_kind)
                                : look->art.portrait_tex(panel_portrait_kind);
}

// ---- quests and duels ----

void Main::_campaign_fight(const std::string& q, const std::string& choice) {
  // One press starts one quest; a duel the saved game no longer holds is forgotten.
  if (fading) return;
  _drop_stale_duel();
  // The quest starts: a duel, or done at once, or refused.
  const bool was_done = campaign.done.has(q);
  const std::string b = campaign.start(q, choice);
  if (b.empty()) {
    // Refused, nothing changed.
    if (was_done || !campaign.done.has(q)) {
      _play("error");
      _show_panel(PanelKind::NotYet, "PAS ENCORE",
                  !campaign.pending.empty()
                      ? "Un duel t'attend déjà : reprends-le avec « Continuer » au menu principal."
                      : "Pas assez d'or pour ce choix.",
                  "Carte", [this] { _campaign_map(); });
      _panel_back({panel_button});
      return;
    }
    // Completed at once.
    _save_settings();
    _play("coin");
    _show_panel(PanelKind::QuestDone,
                upper_text(rec_str(rec_obj(CampaignData::QUESTS, q), "title")),
                _campaign_gains(campaign.last_result),
                campaign.pick.empty() ? "Carte" : "Récompense", [this] { _campaign_after_win(); });
    if (campaign.pick.empty()) _panel_back({panel_button});  // with a reward waiting, no way back
    return;
  }
  // A duel, recorded in the campaign before the match begins.
  camp_foe = Lord::of(CampaignState::encounter_foe(b));
  camp_retry = campaign.pending.to_record();
  _save_settings();
  mode = Mode::Campaign;
  _fade_to([this] { new_game(); });
}

void Main::_campaign_retry() {
  if (!camp_retry.is_object() || camp_retry.empty()) {
    _campaign_map();
    return;
  }
  _campaign_fight(rec_str(camp_retry, "quest"), rec_str(camp_retry, "choice"));
}

void Main::_campaign_after_win() {
  if (!campaign.pick.empty())
    _campaign_pick();
  else
    _campaign_map();
}

// ---- rewards ----

void Main::_campaign_pick() {
  if (campaign.pick.empty()) {
    _campaign_map();
    return;
  }
  _show_panel(PanelKind::Reward, "RÉCOMPENSE",
              "Choisis : une carte rejoint ton paquet en deux exemplaires, ou une amélioration. "
              "Survole les cartes (ou appui long) pour les lire.",
              "Passer", [this] {
                campaign.skip_pick();
                _save_settings();
                _campaign_map();
              });
  _clear_loot_row();
  auto take = [this](int i, const char* sound) {
    if (!campaign.take_pick(i)) return;
    _save_settings();
    _play(sound);
    _campaign_map();
  };
  for (size_t i = 0; i < campaign.pick.size(); ++i) {
    const RewardOffer& o = campaign.pick[i];
    const int idx = static_cast<int>(i);
    if (o.kind == "card") {
      CardView* cv = add_card(loot_row, o.id, idx);
      if (!cv) continue;
      cv->shine = true;
      cv->clicked.connect(life(), [this, take](CardView* c, MouseButton button) {
        if (button != MouseButton::Left || !loot_row->visible || panel_kind != PanelKind::Reward)
          return;
        take(c->index, "build");
      });
    } else if (o.kind == "throne") {
      _loot_button("Remparts", "+" + S(o.amount) + " PV pour ton trône dans chaque duel", "throne",
                   [take, idx] { take(idx, "coin"); });
    } else if (o.kind == "gold") {
      _loot_button("Trésor", "+" + S(o.amount) + " or tout de suite", "gold",
                   [take, idx] { take(idx, "coin"); });
    }
  }
  loot_row->visible = true;
}

// ---- the market and the bans ----

void Main::_campaign_market() {
  std::vector<std::string> lines;
  for (const std::string& id : campaign.market) {
    std::optional<CardId> cid = CardDB::find_card(id);
    lines.push_back((cid ? std::string(CardDB::card(*cid).name) : id) + " : " +
                    S(campaign.market_price(id)) + " or");
  }
  std::string body = rec_str(place_of("marche"), "text") + "\n\n";
  body += lines.empty()
              ? "Plus rien à vendre : les marchands reviendront après ta prochaine victoire."
              : "À vendre (deux exemplaires chacune) : " + match::join(lines, ", ") +
                    ". Touche une carte pour l'acheter.";
  if (campaign.controlled.has("fortin"))
    body += "\nTu tiens le fortin : -" + S(CampaignData::FORT_DISCOUNT) + " or sur chaque carte.";
  body += "\nTon or : " + S(campaign.gold) + ".";
  _show_panel(
      PanelKind::Market, "MARCHÉ", body, "Bannir une carte (" + S(CampaignData::BAN_PRICE) + " or)",
      [this] { _campaign_ban(); }, false, "Carte", [this] { _campaign_map(); });
  _panel_back({panel_button2});
  _clear_loot_row();
  for (size_t i = 0; i < campaign.market.size(); ++i) {
    const std::string& id = campaign.market[i];
    CardView* cv = add_card(loot_row, id, static_cast<int>(i));
    if (!cv) continue;
    cv->too_expensive = campaign.gold < campaign.market_price(id);
    cv->clicked.connect(life(), [this](CardView* c, MouseButton button) {
      if (button != MouseButton::Left || !loot_row->visible || panel_kind != PanelKind::Market)
        return;
      const std::string id = card_key(c->card_id);
      if (!campaign.buy(id)) {
        _play("error");  // the market stays as it is
        return;
      }
      _save_settings();
      _play("coin");
      _campaign_market();
    });
  }
  loot_row->visible = !campaign.market.empty();
}

void Main::_campaign_ban() {
  // A ban is paid before it is chosen.
  if (campaign.gold < CampaignData::BAN_PRICE) {
    _play("error");
    _show_panel(PanelKind::NoGold, "PAS ASSEZ D'OR",
                "Il faut " + S(CampaignData::BAN_PRICE) + " or pour bannir une carte.", "Marché",
                [this] { _campaign_place("marche"); });
    return;
  }
  // Three new candidates at every opening.
  std::vector<std::string> kinds;
  const Record deck = conquest_deck();
  for (auto it = deck.begin(); it != deck.end(); ++it) kinds.push_back(it.key());
  for (size_t i = kinds.size(); i > 1; --i)
    std::swap(kinds[i - 1],
              kinds[static_cast<size_t>(rng.randi_range(0, static_cast<int64_t>(i) - 1))]);
  // The screen, then the candidates as cards.
  _show_panel(PanelKind::Ban, "BANNIR",
              "Bannis une carte de ton paquet (" + S(CampaignData::BAN_PRICE) +
                  " or) : toutes ses copies le quittent. Un paquet plus court pioche plus souvent "
                  "tes meilleures cartes.",
              "Garder mon paquet", [this] { _campaign_market(); });
  _clear_loot_row();
  for (size_t i = 0; i < std::min<size_t>(3, kinds.size()); ++i) {
    CardView* cv = add_card(loot_row, kinds[i], static_cast<int>(i));
    if (!cv) continue;
    cv->clicked.connect(life(), [this](CardView* c, MouseButton button) {
      if (button != MouseButton::Left || !loot_row->visible || panel_kind != PanelKind::Ban) return;
      if (!campaign.ban_card(card_key(c->card_id))) return;
      _save_settings();
      svc.sfx.play("crash", 1.4);
      _campaign_market();
    });
  }
  loot_row->visible = true;
}

}  // namespace vorlanes
