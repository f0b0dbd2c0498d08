// The room highlights of the selected card, the effect preview played on a copy of the state,
// and the forecast of the other side's next activation phase with its cache.
#include <algorithm>
#include <cmath>

#include "app/main.h"
#include "app/match/match_util.h"
#include "art/art.h"
#include "campaign/campaign.h"
#include "platform/scene_tree.h"
#include "platform/ui/containers.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/texture_rect.h"
#include "views/card_view.h"
#include "views/castle_view.h"
#include "views/match_look.h"
#include "views/room_view.h"

namespace vorlanes {

using match::str;

// Shows what a card would do to the rooms and what the other side threatens, by playing the rules
// on clones so that the live state stays as it is. _update_highlights clears all marks first, then
// lights the selected card's targets or hands over to _hover_highlights. Both forecasts turn a
// stream of game events into totals per room: effect_preview for a card, threats for a whole
// activation phase. Their results are kept in memos tied to state_serial and the address of state,
// so a rule change that alters neither may still be answered with old text.
const std::vector<std::pair<RoomKind, std::string_view>> Main::THREAT_ACTS = {
    {RoomKind::archers, "volée de flèches"}, {RoomKind::catapulte, "boulet"},
    {RoomKind::caserne, "charge"},           {RoomKind::ecurie, "sortie à cheval"},
    {RoomKind::mine, "sape sous le trône"},  {RoomKind::mage, "éclairs"},
    {RoomKind::alchimie, "fioles"},          {RoomKind::baliste, "carreaux"},
    {RoomKind::bombarde, "tir au pied"},     {RoomKind::fauconnerie, "faucons"},
    {RoomKind::prison, "prisonniers"},
};

// ---- highlights ----

void Main::_update_highlights() {
  // Every mark is wiped before any early return below, so a card that is dropped or can't be
  // resolved leaves nothing lit.
  for (CastleView* cv : castle_views) {
    if (!cv) continue;
    for (RoomView* v : cv->views) v->highlight = 0, v->preview.clear(), v->dim = false;
  }
  if (selected < 0 || targets.empty()) {
    _hover_highlights();
    return;
  }
  const CardDef* card = _selected_card();
  if (!card) return;
  int s = _target_side();
  if (!castle_views[s]) return;
  // The whole target side is dimmed first, and each legal target then lifts its own room out of
  // the dim.
  for (RoomView* v : castle_views[s]->views) v->dim = true;
  int hov = _hovered_target();
  for (int i = 0; i < static_cast<int>(targets.size()); ++i) {
    int id = _target_room_id(s, targets[i], *card);
    if (id < 0) continue;
    if (RoomView* v = castle_views[s]->view_of(id)) {
      v->dim = false;
      // 2 marks the target under the pointer, 1 the other legal ones.
      v->highlight = i == hov ? 2 : 1;
      v->preview = _preview_text(*card, *v);
    }
  }
  // For a spell over a target, the simulated result replaces the estimate of _preview_text and may
  // mark rooms of either castle, even rooms that are not targets themselves.
  if (card->type == CardType::spell && hov >= 0 && hov < static_cast<int>(targets.size())) {
    for (const PreviewMark& mk :
         _effect_preview(selected, state.castles[human].hand[selected], targets[hov])) {
      CastleView* cv = castle_views[mk.side];
      RoomView* v = cv ? cv->view_of(mk.room) : nullptr;
      if (!v) continue;
      v->dim = false;
      // The maximum keeps the hovered target at 2 when it is also among the marked rooms.
      v->highlight = std::max(v->highlight, 1);
      v->preview = mk.text;
    }
  }
}

void Main::_hover_highlights() {
  if (!player_turn || busy) return;
  const auto& hand = state.castles[human].hand;
  // Both lengths are tested because the views and the hand are separate lists, and the index is
  // used in both.
  for (int i = 0; i < static_cast<int>(card_views.size()) && i < static_cast<int>(hand.size());
       ++i) {
    if (!card_views[i]->hovered || !state.can_play(human, i)) continue;
    const CardDef& card = state.card_for(human, hand[i]);
    int s = CardDB::targets_own(card) ? human : 1 - human;
    Targets ts = state.targets_for(human, hand[i]);
    // A single empty target means the spell needs no choice of room, so the rooms it would touch
    // come from the simulation instead of the target list.
    if (card.type == CardType::spell && ts.size() == 1 && ts[0].is_none()) {
      for (const PreviewMark& mk : _effect_preview(i, hand[i], Target::none())) {
        CastleView* cv = castle_views[mk.side];
        if (RoomView* v = cv ? cv->view_of(mk.room) : nullptr)
          v->highlight = 1, v->preview = mk.text;
      }
    } else if (castle_views[s]) {
      for (const Target& t : ts) {
        int id = _target_room_id(s, t, card);
        if (RoomView* v = id >= 0 ? castle_views[s]->view_of(id) : nullptr) v->highlight = 1;
      }
    }
    // The first hovered card that can be played wins; overlapping cards behind it add no marks.
    break;
  }
}

// Plays the card on a clone and adds up its events per side and room. Two hits of 3 and 2 on one
// room that also loses 1 inhabitant give the single mark "-5 -1 hab.".
Main::Preview Main::effect_preview(const GameState& state, int side, int idx,
                                   const Target& target) {
  GameState g = state.clone();
  Events evs = g.play_trusted(side, idx, target);
  struct Sum {
    int side, room, dmg = 0, hab = 0, heal = 0;
  };
  std::vector<Sum> sums;
  // Finds or creates the sum of a room. The reference must be used at once, since the next new
  // room may make the vector move its elements.
  auto at = [&](int s, int room) -> Sum& {
    for (Sum& x : sums)
      if (x.side == s && x.room == room) return x;
    sums.push_back({s, room});
    return sums.back();
  };
  for (const GameEvent& e : evs) {
    if (e.t == EventKind::hit)
      at(e.tside, e.target).dmg += e.dmg;
    else if (e.t == EventKind::people && match::has(e.room))
      at(e.side, e.room).hab += e.delta;
    else if (e.t == EventKind::heal)
      at(e.side, e.target).heal += e.amount;
  }
  Preview out;
  for (const Sum& x : sums) {
    std::string t;
    auto add = [&](const std::string& p) { t += (t.empty() ? "" : " ") + p; };
    if (x.dmg > 0) add(fmt("-%d", x.dmg));
    if (x.heal > 0) add(fmt("+%d PV", x.heal));
    // The people count is a net value with its sign, so a loss of 2 and a gain of 2 cancel out and
    // show nothing.
    if (x.hab != 0) add(fmt("%+d hab.", x.hab));
    if (!t.empty()) out.push_back({x.side, x.room, t});
  }
  return out;
}

// Holds one result, so that redrawing under a still pointer doesn't replay the card. The returned
// reference points to that memo, and a call with another key overwrites it.
const Main::Preview& Main::_effect_preview(int idx, CardId cid, Target target) {
  FxMemoKey k{state_serial,
              &state,
              static_cast<int>(cid),
              idx,
              actions_done,
              state.turn_count,
              static_cast<int>(state.castles[human].hand.size()),
              target};
  if (fx_memo_valid_ && k == _fx_memo_key) return _fx_memo;
  _fx_memo_key = k;
  fx_memo_valid_ = true;
  _fx_memo = effect_preview(state, human, idx, target);
  return _fx_memo;
}

// The wall takes its value off a blow but leaves at least 1: with a wall of 3, a blow of 5 gives 2
// and a blow of 2 gives 1. Blows of 1 or less pass unchanged.
int Main::_walled(int side, int dmg) const {
  int w = state.castles[side].wall;
  if (w != ABSENT && w > 0 && dmg > 1) return std::max(1, dmg - w);
  return dmg;
}

std::string Main::_preview_text(const CardDef& card, const RoomView& v) const {
  const int enemy = 1 - human;
  const Room* r = state.room(v.side, v.room_id);
  if (card.type == CardType::people) {
    Cls cls = CardDB::room_class(v.kind);
    // The levy is cut to the free places: 3 people for a room holding 2 of 4 show as "+2".
    int n = std::min(CardDB::levy_n(card, cls), v.cap - v.people);
    std::string t = fmt("+%d", n);
    if (selected >= 0 && state.riposte(human, state.castles[human].hand[selected]))
      t += fmt(" +%d PV", CardDB::RIPOSTE);
    return t;
  }
  if (card.type != CardType::spell) return "";
  if (card.dmg > 0) {
    int d = card.effect == Effect::revenge ? state.revenge_dmg(human, card) : card.dmg;
    // These three effects meet the shield of the struck column before the wall, each step leaving
    // at least 1. A spell of 6 against a shield of 2 and a wall of 1 shows 6 - 2 = 4, then 3.
    if (card.effect == Effect::fire || card.effect == Effect::rain ||
        card.effect == Effect::dragon) {
      Pos p = state.locate(enemy, v.room_id);
      if (v.side == enemy && p.col >= 0) d = std::max(1, d - state.shield(enemy, p.col));
    }
    // The assassin and the ultimatum are not lowered by the wall.
    if (card.effect != Effect::assassin && card.effect != Effect::ultimatum) d = _walled(enemy, d);
    return fmt("-%d", d);
  }
  if (card.effect == Effect::repair)
    return fmt("+%d PV", std::min(card.amount, r ? v.max_hp - r->hp : v.max_hp - v.hp));
  if (card.effect == Effect::plague)
    return fmt("-%d hab.", GameState::plague_loss(r ? r->people : v.people));
  return "";
}

// ---- the threat forecast ----

const Main::ThreatEntry* Main::threat_of(const ThreatMap& m, int id) {
  // Returns a pointer into the map, so the map must outlive it; null means no threat to that room.
  for (const ThreatEntry& e : m)
    if (e.room == id) return &e;
  return nullptr;
}

// Adds one event to the forecast if it hurts side op, as damage or as lost inhabitants. Newcomers,
// events on the attacker's own side and zero amounts are dropped. The room's totals grow, and src
// keeps one line per event for the tooltip.
void Main::_threat_event(ThreatMap& out, const GameEvent& e, int op, int src,
                         std::string_view kind) {
  int id = 0, dmg = 0, loss = 0;
  if (e.t == EventKind::hit && e.tside == op)
    id = e.target, dmg = e.dmg;
  else if (e.t == EventKind::people && e.side == op && e.delta < 0 && match::has(e.room))
    id = e.room, loss = -e.delta;
  else
    return;
  if (dmg == 0 && loss == 0) return;
  ThreatEntry* t = nullptr;
  for (ThreatEntry& x : out)
    if (x.room == id) t = &x;
  // The pointer is taken after the push, because growing the vector could invalidate an earlier
  // one.
  if (!t) out.push_back(ThreatEntry{id, 0, 0, {}}), t = &out.back();
  t->dmg += dmg;
  t->pois += loss;
  t->src.push_back({src, str(kind), dmg, loss});
}

Main::ThreatMap Main::threats(const GameState& state, int attacker) {
  ThreatMap out;
  if (state.winner >= 0) return out;
  const int op = 1 - attacker;
  GameState g = state.clone();
  // The phase belongs to the attacker's next turn: the current number if that side is playing,
  // otherwise one more, so 7 becomes 8.
  int turn = g.turn_side == attacker ? g.turn_count : g.turn_count + 1;
  const Castle& c = g.castles[attacker];
  if (!c.power.empty() && c.power.every > 0 && g.turn_side != attacker && c.power_left <= 1) {
    // Copied because c refers into g, the very state the power is about to act on.
    LordPower pw = c.power;
    for (const GameEvent& e : g._power(attacker, pw)) _threat_event(out, e, op, -1, "power");
  }
  IdList order = g.activation_order(attacker);
  for (int id : order) {
    if (g.winner >= 0) break;
    const Room* r = g.room(attacker, id);
    // The order is fixed before the first action, so a room listed in it may be gone by the time
    // its turn comes.
    if (!r) continue;
    // The key is taken before the actions run, while r still points to the room.
    std::string kind = str(CardDB::room_key(r->kind));
    for (const RoomAction& act : g.room_acts(attacker, id, turn)) {
      for (const GameEvent& e : g.do_act(attacker, id, act)) _threat_event(out, e, op, id, kind);
      // Leaves the actions of this room; the test at the top of the outer loop then ends the
      // phase.
      if (g.winner >= 0) break;
    }
  }
  return out;
}

Main::ThreatMap Main::_threats(int attacker) { return threats(state, attacker); }

int Main::_throne_danger(int side) {
  const Room* th = state.throne(side == 1 ? 1 : 0);
  if (!th) return 0;
  // Kept in a local so that the entry found in it stays valid until its damage is read.
  const ThreatMap m = _threats(side == 1 ? 0 : 1);
  const ThreatEntry* t = threat_of(m, th->id);
  return t ? t->dmg : 0;
}

const Main::ThreatMap& Main::_threats_cached(int attacker) {
  // Both sides share one stamp, so they are dropped together when the serial or the state object
  // changes, or after 0.1 on the clock. Each side is then computed again when first asked for.
  if (_threat_serial != state_serial || _threat_state != &state || time - _threat_time >= 0.1) {
    _threat_memo[0].reset();
    _threat_memo[1].reset();
    _threat_serial = state_serial;
    _threat_state = &state;
    _threat_time = time;
  }
  auto& slot = _threat_memo[attacker == 1 ? 1 : 0];
  if (!slot) slot = _threats(attacker);
  return *slot;
}

std::string Main::_threat_text(int tside, int id) {
  const int attacker = 1 - tside;
  const ThreatEntry* t = threat_of(_threats_cached(attacker), id);
  if (!t) return "";
  std::string who;
  if (_traits().two_players())
    who = "Au prochain tour de " + _side_name(attacker);
  else
    who = tside == human ? "Au prochain tour ennemi" : "À la fin de ton tour";
  std::string head;
  if (t->dmg > 0) {
    head = fmt("%s, cette salle prendra %d dégât%s", who.c_str(), t->dmg, t->dmg > 1 ? "s" : "");
    if (t->pois > 0) head += fmt(" et perdra %d habitant%s", t->pois, t->pois > 1 ? "s" : "");
  } else {
    // Without damage the heading gives no number; the lines per source below carry the counts.
    head = who + ", cette salle perdra des habitants";
  }
  std::string out = head + " :";
  struct Group {
    int src;
    std::string kind;
    int dmg = 0, loss = 0;
  };
  std::vector<Group> groups;
  // Events of one source are merged into one line: a room that strikes twice for 3 is listed once
  // with 6.
  for (const ThreatSrc& s : t->src) {
    auto it =
        std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.src == s.src; });
    // The push may invalidate iterators, so it is taken again from the new end.
    if (it == groups.end()) groups.push_back(Group{s.src, s.kind, 0, 0}), it = groups.end() - 1;
    it->dmg += s.dmg;
    it->loss += s.loss;
  }
  for (const Group& g : groups) {
    std::string name;
    if (g.src < 0) {
      name = "Pouvoir « " + state.castles[attacker].power.name() + " »";
    } else {
      auto rk = CardDB::find_room(g.kind);
      std::string act;
      // A room kind missing from THREAT_ACTS leaves act empty, and the name then ends in empty
      // brackets.
      for (const auto& [k, a] : THREAT_ACTS)
        if (rk && k == *rk) act = str(a);
      name = fmt("%s (%s)", rk ? match::room_name(*rk).c_str() : g.kind.c_str(), act.c_str());
    }
    std::string parts;
    if (g.dmg > 0) parts += fmt("%d dégât%s", g.dmg, g.dmg > 1 ? "s" : "");
    if (g.loss > 0)
      parts += (parts.empty() ? "" : ", ") + fmt("-%d habitant%s", g.loss, g.loss > 1 ? "s" : "");
    out += "\n· " + name + " : " + parts;
  }
  return out;
}

}  // namespace vorlanes
