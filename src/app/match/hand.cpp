// The local player's side of a turn: the hand row and its dealing, the marks of the cards,
// the selection with its refusals and prompts, the card's flight, and the play and the pass
// given to the one path of every move.
#include <algorithm>
#include <cmath>

#include "app/main.h"
#include "app/match/match_util.h"
#include "art/art.h"
#include "platform/ui/button.h"
#include "rules/moves.h"
#include "views/card_view.h"
#include "views/castle_view.h"
#include "views/fx.h"
#include "views/layout.h"
#include "views/room_view.h"
#include "views/triangle_view.h"

namespace vorlanes {

using namespace match;

namespace {

// One card's width (72) to the left of x = 0: new cards start here and a replaced hand flies back
// here.
constexpr Vec2 DEAL_POINT{-72, 284};

// The hand row's step and first x for n cards.
std::pair<int, int> hand_layout(int n) {
  // Cards stand 76 apart until the row would grow too wide, then overlap. Eight cards keep 76 and
  // start at x = 18; nine get 560 / 8 = 70, a row 632 wide starting at x = 4.
  int step = 76;
  if (n > 1) step = std::min(76, 560 / (n - 1));
  int total = 72 + std::max(0, n - 1) * step;
  return {step, std::max(4, static_cast<int>(std::floor(320 - total / 2.0)))};
}

bool aims_at_enemy_castle(Effect e) {
  switch (e) {
    case Effect::fire:
    case Effect::sape:
    case Effect::rain:
    case Effect::ram:
    case Effect::quake:
    case Effect::dragon:
    case Effect::plague:
    case Effect::steal:
    case Effect::betray:
    case Effect::revolt:
    case Effect::coalition:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Builds a new view for each card of the hand. fresh_from chooses the animation: 0 sends the old
// hand back to the deck and deals all cards anew, a positive index deals the cards from there on
// and slides the earlier ones, and a negative one puts the cards straight in place.
void Main::_rebuild_hand(int fresh_from) {
  const int me = human == 1 ? 1 : 0;
  std::map<int, float> old_x;
  for (CardView* cv : card_views) {
    // The old places are kept by hand index before the views go, so that a kept card can slide
    // from where the card of that index stood.
    old_x[cv->index] = cv->position.x;
    if (fresh_from == 0) {
      // The old hand flies back to the deck.
      cv->interactive = false;
      cv->face_down = true;
      cv->mouse_filter = MouseFilter::Ignore;
      // card_views is cleared while these views are still flying, so the callback holds a handle,
      // which gives null if the view has been freed first.
      Handle<CardView> h = cv->handle<CardView>();
      TweenRef tw = cv->create_tween();
      tw->set_parallel();
      tw->property(&cv->position, DEAL_POINT, 0.22).set_ease(Ease::QuadIn);
      tw->property(&cv->rotation, -0.35f, 0.22);
      tw->property(&cv->modulate.a, 0.0f, 0.22);
      tw->chain().callback([h] {
        if (CardView* c = h.get()) c->queue_free();
      });
    } else {
      cv->queue_free();
    }
  }
  card_views.clear();

  const CardList& hand = state.castles[me].hand;
  const int n = static_cast<int>(hand.size());
  auto [step, x0] = hand_layout(n);
  for (int i = 0; i < n; ++i) {
    auto* cv = hand_root->add<CardView>();
    cv->setup(hand[i]);
    cv->side = me;
    cv->index = i;
    cv->key = svc.host.is_mobile() ? 0 : i + 1;
    // With a step under 72 the next card covers part of this one, so only the step's width counts
    // as visible; the last card has nothing over it and stays whole.
    cv->compact = step < 72 && i != n - 1;
    cv->visible_w = cv->compact ? static_cast<float>(step) : 72.0f;
    const Vec2 place{static_cast<float>(x0 + i * step), static_cast<float>(HAND_Y)};
    cv->position = place;
    cv->clicked.connect(life(), [this](CardView* c, MouseButton b) { _on_card_clicked(c, b); });
    card_views.push_back(cv);
    if (fresh_from < 0) continue;
    if (i < fresh_from) {
      // A kept card slides only if its place moved by more than half a pixel; otherwise it simply
      // stays at its new place.
      auto it = old_x.find(i);
      if (it != old_x.end() && std::abs(it->second - place.x) > 0.5f) {
        cv->position.x = it->second;
        cv->create_tween()->property(&cv->position.x, place.x, 0.18).set_ease(Ease::QuadOut);
      }
      continue;
    }
    // Dealt in from the deck, face down, turning face up as it lands.
    const double delay = 0.08 * (i - fresh_from);
    // The start of the flight replaces the final place set above. The card takes no clicks until
    // the flip has turned it up.
    cv->position = DEAL_POINT;
    cv->rotation = -0.35f;
    cv->modulate.a = 0;
    cv->face_down = true;
    cv->interactive = false;
    TweenRef tw = cv->create_tween();
    tw->set_parallel();
    tw->property(&cv->position, place, 0.3).set_ease(Ease::QuadOut).set_delay(delay);
    tw->property(&cv->rotation, 0.0f, 0.3).set_ease(Ease::BackOut).set_delay(delay);
    tw->property(&cv->modulate.a, 1.0f, 0.1).set_delay(delay);
    TweenRef flip = cv->create_tween();
    // The flip has its own tween because its steps run in sequence while the flight's run
    // together. It starts 0.02 before the landing: for the third fresh card the delay is 0.16, the
    // flip begins at 0.44 and the flight ends at 0.46.
    flip->interval(delay + 0.28);
    flip->property(&cv->flip, 0.0f, 0.07);
    flip->callback([cv] {
      cv->face_down = false;
      cv->interactive = true;
    });
    flip->property(&cv->flip, 1.0f, 0.07);
  }
  hand_kept[me] = n;
  if (pad_used) _pad_highlight();
  // Comes after the views are built, as it fills their prices, marks and drawing order from the
  // state.
  _refresh_playable();
}

// Brings the views in line with the state and the selection, without changing the rules' state. It
// must run again after a change to the selection, the turn or the gold, or the marks go stale.
void Main::_refresh_playable() {
  const int me = human == 1 ? 1 : 0;
  const bool active = player_turn && !busy;
  tri_view->my_turn = player_turn && state.winner < 0;
  const Castle& c = state.castles[me];
  for (CardView* cv : card_views) {
    const int i = cv->index;
    // A view whose index is no longer in the hand is skipped, so that the hand is never read past
    // its end.
    if (i < 0 || i >= static_cast<int>(c.hand.size())) continue;
    const CardId id = c.hand[i];
    const CardDef& def = CardDB::card(id);
    cv->playable = active && state.can_play(me, i);
    cv->selected = i == selected;
    const int price = state.cost_of(me, id);
    cv->too_expensive = price > c.gold;
    // -1 stands for the printed price; a number is given only when the price differs: a card of
    // cost 5 priced at 4 gets 4.
    cv->cost = price != def.cost ? price : -1;
    cv->riposte = active && state.riposte(me, id);
    std::string tag;
    if (def.effect == Effect::revenge)
      tag = fmt("-%d PV", state.revenge_dmg(me, state.card_for(me, id)));
    if (def.effect == Effect::ultimatum && state.king_scared(1 - me)) tag = "il détale !";
    // The tags are tried in turn and a later one overwrites an earlier one, so a met condition
    // wins over the damage or the king's flight.
    if (def.has_cond && state.cond_met(me, id)) tag = str(def.cond.tag);
    cv->now_tag = tag;
    // -1 means that no space is given. A levy gets 0 only when its sole target is none, that is,
    // when it can be played but has no room to fill; other people cards get the space left for
    // their class.
    cv->space = -1;
    if (def.type == CardType::people) {
      if (def.is_levy) {
        Targets ts = state.targets_for(me, id);
        if (ts.size() == 1 && ts[0].is_none()) cv->space = 0;
      } else {
        cv->space = state.room_space(me, def.cls);
      }
    }
  }
  // Hand order, the selected card last so that it draws on top.
  std::vector<CardView*> order = card_views;
  // When just one of the two is selected, a goes first exactly when b is the selected one, which
  // sends the selected card to the end.
  std::stable_sort(order.begin(), order.end(), [this](CardView* a, CardView* b) {
    bool sa = a->index == selected, sb = b->index == selected;
    if (sa != sb) return sb;
    return a->index < b->index;
  });
  // Old views may still be children while they fly off or wait to be freed. The current cards take
  // the last places, over them: with 12 children and 7 cards they start at 5.
  int base = hand_root->child_count() - static_cast<int>(order.size());
  for (size_t k = 0; k < order.size(); ++k)
    hand_root->move_child(order[k], base + static_cast<int>(k));
  if (btn_hint) btn_hint->disabled = !active || hinting;
}

// Null when nothing is selected or the index has fallen out of the hand; callers must test for it.
const CardDef* Main::_selected_card() const {
  const CardList& hand = state.castles[human == 1 ? 1 : 0].hand;
  if (selected < 0 || selected >= static_cast<int>(hand.size())) return nullptr;
  return &state.card_for(human, hand[selected]);
}

// The side whose castle the selected card aims at; without a selection it is the local side.
int Main::_target_side() const {
  const CardDef* c = _selected_card();
  if (!c || CardDB::targets_own(*c)) return human;
  return 1 - human;
}

void Main::_on_card_clicked(CardView* cv, MouseButton button) {
  if (busy || !player_turn || hinting) return;
  if (button == MouseButton::Right) {
    _cancel_selection();
    return;
  }
  if (button != MouseButton::Left) return;
  _select_card(cv->index);
}

// Explains why a card has no target. A promotion gets its own text only when no room can supply
// the people; if one can, it falls through to the general line at the end.
std::string Main::_no_target_text(const GameState& g, int side, const CardDef& c) {
  const std::string name = str(c.name);
  if (c.effect == Effect::promote && g.promote_source(side, c) < 0)
    return fmt("« %s » : il te faut une salle d'au moins %d %s.", name.c_str(), c.take,
               str(CardDB::people_name(c.from, 2)).c_str());
  if (c.effect == Effect::revolt) return fmt("« %s » : l'ennemi n'a plus de gueux.", name.c_str());
  if (c.effect == Effect::coalition)
    return fmt("« %s » : l'ennemi doit avoir plus de cases que toi (%d contre %d).", name.c_str(),
               g.cells(1 - side), g.cells(side));
  return fmt("« %s » n'a aucune cible possible.", name.c_str());
}

// Room and people cards are settled by their type, before the target kind is looked at; the switch
// serves the others. A card that needs no target gives an empty text.
std::string Main::_target_prompt(const GameState& g, int side, const CardDef& c) {
  if (c.type == CardType::room) {
    std::string s = "Choisis une colonne de ton château : la salle se pose au sommet.";
    std::string_view place = CardDB::place_text(c.room);
    if (!place.empty()) s += " " + str(place);
    return s;
  }
  if (c.type == CardType::people) {
    if (c.is_levy)
      return fmt("Choisis la salle à peupler : %s, selon sa classe.", CardDB::levy_text(c).c_str());
    return fmt("Choisis la salle de %s à peupler.", str(CardDB::people_name(c.cls, 2)).c_str());
  }
  switch (c.target) {
    case TargetKind::enemy_top:
      return "Choisis une colonne ennemie : la salle du sommet est touchée.";
    case TargetKind::enemy_ground:
      return "Choisis une colonne ennemie : la salle du bas est sapée.";
    case TargetKind::enemy_people:
      return "Choisis une salle ennemie habitée.";
    case TargetKind::own_damaged:
      return "Choisis une de tes salles à réparer.";
    case TargetKind::own_col:
      return "Choisis une colonne de ton château : un rempart se glisse dessous.";
    case TargetKind::own_move:
      return "Choisis une colonne : sa salle du sommet passe sur la colonne voisine, vers "
             "l'arrière.";
    case TargetKind::own_oil:
      return "Choisis une de tes salles du 2e étage ou plus, face à l'ennemi : la chaudière "
             "s'installe sur sa façade.";
    case TargetKind::enemy_room:
      if (c.effect == Effect::revenge) {
        const int dmg = g.revenge_dmg(side, c);
        return fmt("Choisis une salle ennemie : ta revanche y fait %d dégât%s, où qu'elle soit.",
                   dmg, plural_s(dmg));
      }
      return "Choisis une salle ennemie : le feu grégeois la frappe, où qu'elle soit.";
    case TargetKind::enemy_acting:
      // The rules stop the room for the opponent's next three turns.
      return "Choisis une salle ennemie à saboter : elle n'agira pas pendant ses trois prochains "
             "tours.";
    case TargetKind::enemy_attack:
      return "Choisis une salle d'attaque ennemie : la garnison y fait une sortie.";
    case TargetKind::enemy_turncoat:
      return "Choisis une salle d'attaque ennemie : un traître la retourne contre son propre "
             "château.";
    case TargetKind::own_promote:
      return fmt("Choisis la salle de %s qui reçoit le promu.",
                 str(CardDB::people_name(c.to, 2)).c_str());
    case TargetKind::own_acting:
      return "Choisis une de tes salles : elle agit tout de suite.";
    case TargetKind::none:
      break;
  }
  return "";
}

void Main::_select_card(int idx) {
  const int me = human == 1 ? 1 : 0;
  const Castle& c = state.castles[me];
  if (idx < 0 || idx >= static_cast<int>(c.hand.size())) return;
  // A second click on the selected card puts it back, unless the selection came from a hint: then
  // it plays the card on the hinted target.
  if (idx == selected) {
    if (hint_pick && kb_target >= 0 && kb_target < static_cast<int>(targets.size()))
      spawn(_play(idx, targets[kb_target]));
    else
      _cancel_selection();
    return;
  }
  const CardId id = c.hand[idx];
  const CardDef& def = state.card_for(me, id);
  const int price = state.cost_of(me, id);
  // The price is checked before the targets, so a card that fails on both reports the gold: price
  // 7 with 5 gold says 2 are missing. Either refusal returns before the selection changes, so a
  // card selected earlier stays selected.
  if (price > c.gold) {
    _sound("error");
    _msg(fmt("« %s » coûte %d or : il t'en manque %d.", str(def.name).c_str(), price,
             price - c.gold));
    return;
  }
  Targets ts = state.targets_for(me, id);
  if (ts.empty()) {
    _sound("error");
    _msg(_no_target_text(state, me, def));
    return;
  }
  _sound("click");
  hint_pick = false;
  selected = idx;
  // _play checks nothing about the target itself; this list, taken from the rules, is what the
  // mouse and the keyboard index choose from.
  targets.assign(ts.begin(), ts.end());
  kb_target = 0;
  _refresh_playable();
  // With a single target there is nothing to choose, so the card is played at once; this includes
  // cards whose only target is none.
  if (targets.size() == 1) {
    spawn(_play(idx, targets[0]));
    return;
  }
  _msg(_target_prompt(state, me, def));
}

void Main::_cancel_selection() {
  // Cleared even when nothing is selected, so that a later second click cannot play a stale hint.
  hint_pick = false;
  if (selected < 0) return;
  selected = -1;
  targets.clear();
  kb_target = -1;
  _refresh_playable();
  // The general hint returns only while the player may act; otherwise it would overwrite the
  // message of the move under way.
  if (player_turn && !busy) _msg(str(HINT));
}

// True when the side's last recorded play was on the present turn. ABSENT is excluded first, so a
// side with no recorded play never counts as stopped. _pass_line uses it to tell an ended turn
// from a skipped one.
bool Main::_stopped(int side) const {
  const Castle& c = state.castles[side == 1 ? 1 : 0];
  return c.played_turn != ABSENT && c.played_turn == state.turn_count;
}

std::string Main::_pass_line(int side) const {
  return _stopped(side) ? "Plus de carte jouable : fin du tour"
                        : "Aucune carte jouable : tour passé";
}

// The local player's moves take the path of every move; one the rules refuse is answered by
// "error", and the player keeps their turn.
Task<void> Main::_human_pass() {
  // Taken before the wait: the match can be replaced while the move is applied, and player_turn
  // would then belong to the new one.
  const MatchToken tok = _token();
  const int me = human == 1 ? 1 : 0;
  const Applied applied = co_await _apply_move(me, Move::pass(), Driver::local);
  if (applied == Applied::refused) {
    _sound("error");
    _cancel_selection();
    co_return;
  }
  if (!_replaced(tok)) player_turn = false;
}

// The target comes by value because targets may be cleared while this coroutine waits. Being busy
// or out of turn leaves the result at refused, so it ends like a move the rules refuse: a sound,
// and the selection dropped.
Task<void> Main::_play(int idx, Target target) {
  const MatchToken tok = _token();
  const int me = human == 1 ? 1 : 0;
  hint_pick = false;
  Applied applied = Applied::refused;
  if (!busy && player_turn)
    applied = co_await _apply_move(me, Move::play(idx, target), Driver::local);
  if (applied == Applied::refused) {
    _sound("error");
    _cancel_selection();
    co_return;
  }
  if (applied == Applied::left || _replaced(tok)) co_return;
  // The turn is closed before the signal, so that whoever it wakes already sees player_turn as
  // false.
  player_turn = false;
  player_done.emit();
}

// Gives the index in targets, or -1. A column is hit at almost any height: only its x range comes
// from the cell, while y runs from 18 to just below the base line. A room needs the mouse inside
// its own view.
int Main::_target_under_mouse(Vec2 screen) const {
  if (targets.empty()) return -1;
  const Vec2 m = stage ? stage->to_local(screen) : screen;
  const int s = _target_side();
  for (size_t i = 0; i < targets.size(); ++i) {
    const Target& t = targets[i];
    if (t.is_col()) {
      Rect2 cell = Layout::cell_rect(s, t.value, 0);
      if (m.x >= cell.x && m.x < cell.x + cell.w && m.y > 18 && m.y < Layout::BASE_Y + 10)
        return static_cast<int>(i);
    } else if (t.is_room() && castle_views[s]) {
      if (RoomView* v = castle_views[s]->view_of(t.value))
        if (v->world_rect().has_point(m)) return static_cast<int>(i);
    }
  }
  return -1;
}

// True means that the press was used here. A left press off every target counts as used too, since
// it cancels the selection.
bool Main::_battlefield_press(const InputEvent& e) {
  if (e.kind != InputEvent::Kind::MouseButton || !e.pressed || selected < 0 || busy) return false;
  if (e.button == MouseButton::Right) {
    _cancel_selection();
    return true;
  }
  if (e.button != MouseButton::Left) return false;
  int i = _target_under_mouse(e.pos);
  if (i < 0)
    _cancel_selection();
  else
    spawn(_play(selected, targets[static_cast<size_t>(i)]));
  return true;
}

// Where a card should fly. A chosen room or column gives its place; without one, a spell that
// strikes the enemy goes to the middle of their castle and anything else to the local throne.
Vec2 Main::_target_point(CardId cid, Target target) const {
  const int me = human == 1 ? 1 : 0;
  const CardDef& c = CardDB::card(cid);
  const int s = CardDB::targets_own(c) ? me : 1 - me;
  if (target.is_room()) return _room_center(s, target.value);
  if (target.is_col()) {
    const int col = std::clamp(target.value, 0, COLS - 1);
    if (s == me) {
      int row = 0;
      // A new room lands above those in the column: with 3 rooms it goes to row 3. A room built
      // underneath, like any other card on an own column, aims at row 0.
      if (c.type == CardType::room && !CardDB::builds_under(c.room))
        row = static_cast<int>(state.castles[me].cols[col].size());
      return rect_center(Layout::cell_rect(me, col, row));
    }
    const Column& column = state.castles[s].cols[col];
    if (column.empty()) return rect_center(Layout::cell_rect(s, col, 0));
    const Room& r = c.target == TargetKind::enemy_ground ? column[0] : column[column.size() - 1];
    return _room_center(s, r.id);
  }
  if (c.type == CardType::spell && aims_at_enemy_castle(c.effect))
    return rect_center(Layout::castle_rect(1 - me));
  return _throne_center(me);
}

Task<void> Main::_fly_to_target(CardId cid, Vec2 from, Vec2 to) {
  auto* fly = show_root->add<CardView>();
  fly->setup(cid);
  fly->side = human;
  fly->interactive = false;
  fly->mouse_filter = MouseFilter::Ignore;
  fly->pivot = CardView::SIZE / 2;
  fly->position = from;
  // The card in the hand is found by its exact position, so from must be that view's own position;
  // it is hidden so that the card is not seen twice.
  for (CardView* cv : card_views)
    if (cv->position == from) cv->visible = false;
  Handle<CardView> h = fly->handle<CardView>();
  Fx* effects = fx;
  TweenRef tw = fly->create_tween();
  tw->set_parallel();
  // The end is the target less half a card, and the pivot is the card's middle, so the shrinking
  // card closes in on the target's centre.
  Vec2 end{std::floor(to.x - CardView::SIZE.x / 2), std::floor(to.y - CardView::SIZE.y / 2)};
  tw->property(&fly->position, end, 0.32).set_ease(Ease::QuadIn);
  tw->property(&fly->scale, Vec2{0.25f, 0.25f}, 0.32).set_ease(Ease::QuadIn);
  tw->property(&fly->modulate.a, 0.0f, 0.12).set_delay(0.2);
  // A trail of gold sparks that drift up, one a frame.
  tw->method<float>(
      [h, effects](float) {
        if (CardView* c = h.get())
          effects->spark(c->position + CardView::SIZE / 2, Art::GOLD, 1, 12, 0.45f, -12);
      },
      0.0f, 1.0f, 0.3);
  tw->chain().callback([h] {
    if (CardView* c = h.get()) c->queue_free();
  });
  // The wait is a little shorter than the flight of 0.32, so the burst meets the card as it fades.
  // The flying view frees itself through its tween, not through this coroutine.
  co_await _wait(0.3);
  fx->spark(to, Color::hex("fff6d8"), 8, 30, 0.4f, 0);
  fx->ring(to, Color::hex("fff6d8"), 10, 0.25f);
}

}  // namespace vorlanes
